import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const sourceRoot = fileURLToPath(new URL('..', import.meta.url));

export const digest = (...parts) => parts.reduce((hash, part) => hash.update(part), createHash('sha1')).digest('hex');

/** Every file below a folder, sorted; none when the folder is absent. */
export function listFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.name !== 'node_modules')
    .flatMap((entry) =>
      entry.isDirectory() ? listFiles(path.join(folder, entry.name)) : path.join(folder, entry.name),
    )
    .sort();
}

/** A digest of the names and contents of source files. */
export const digestSources = (files) =>
  digest(...files.flatMap((file) => [path.relative(sourceRoot, file), fs.readFileSync(file)]));

/** Writes through a temporary file, so that neither a running game nor another build sees half of it. */
export function writeFile(file, content) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temporary, content);
  fs.renameSync(temporary, file);
}

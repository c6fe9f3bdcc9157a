// Brings the resource folder up to date with a list of outputs, touching only what changed.
import fs from 'node:fs';
import path from 'node:path';
import { digest, digestSources, listFiles, sourceRoot, writeFile } from './files.mjs';
import { renderAll } from './pool.mjs';

/** Whatever, besides the job itself, decides what a job renders. */
const rendererDigest = () =>
  digestSources([
    ...listFiles(path.join(sourceRoot, 'generator/render')),
    ...['generator/typefaces.mjs', 'package-lock.json'].map((file) => path.join(sourceRoot, file)),
  ]);

function removeStale(root, paths) {
  for (const stale of paths) {
    fs.rmSync(path.join(root, stale), { force: true });
    let folder = path.dirname(path.join(root, stale));
    while (folder !== root && fs.existsSync(folder) && fs.readdirSync(folder).length === 0) {
      fs.rmdirSync(folder);
      folder = path.dirname(folder);
    }
  }
}

/**
 * `previous` maps each path of the last run to the digest of its recipe; the result holds the new map.
 * Rendered files pass through `cache`, where they are named by that digest, so builds may share it.
 */
export async function updateTree(outputs, { root, cache, previous }) {
  const renderer = rendererDigest();
  const keyed = outputs.map((output) => {
    const key = output.job ? digest(renderer, JSON.stringify(output.job)) : digest(output.content);
    return { ...output, key, file: path.join(cache, key) };
  });
  const changed = keyed.filter(
    (output) => previous[output.path] !== output.key || !fs.existsSync(path.join(root, output.path)),
  );
  const uncached = changed.filter(({ job, file }) => job && !fs.existsSync(file));
  await renderAll(uncached);
  for (const output of changed)
    writeFile(path.join(root, output.path), output.job ? fs.readFileSync(output.file) : output.content);

  const files = Object.fromEntries(keyed.map((output) => [output.path, output.key]));
  removeStale(
    root,
    Object.keys(previous).filter((known) => !(known in files)),
  );
  return { files, written: changed.length, rendered: uncached.length };
}

// Usage: node generate.mjs RESOURCE_FOLDER WORK_FOLDER
// Generates the game's resources. The work folder keeps the record of the last run and, unless
// VELMORA_ASSET_CACHE names another place, the cache of rendered files.
import fs from 'node:fs';
import path from 'node:path';
import { digestSources, listFiles, sourceRoot, writeFile } from './generator/files.mjs';

function readRecord(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return { files: {} };
  }
}

async function generate(root, work) {
  const recordFile = path.join(work, 'generated.json');
  const record = readRecord(recordFile);
  const sources = digestSources(listFiles(sourceRoot));
  if (record.sources === sources && Object.keys(record.files).every((file) => fs.existsSync(path.join(root, file))))
    return;

  // Loaded only now, so that a run with nothing to do ends at once.
  const { planEverything } = await import('./generator/plan.mjs');
  const { updateTree } = await import('./generator/tree.mjs');
  const cache = process.env.VELMORA_ASSET_CACHE || path.join(work, 'cache');
  const { files, written, rendered } = await updateTree(await planEverything(), {
    root,
    cache,
    previous: record.files,
  });
  writeFile(recordFile, JSON.stringify({ sources, files }));
  console.log(
    `assets: ${written} of ${Object.keys(files).length} files written, ${rendered} rendered, in ${process.uptime().toFixed(1)} s`,
  );
}

try {
  const folders = process.argv.slice(2);
  if (folders.length !== 2) throw new Error('usage: node generate.mjs RESOURCE_FOLDER WORK_FOLDER');
  await generate(...folders.map((folder) => path.resolve(folder)));
} catch (error) {
  console.error(`assets: ${error.message}`);
  process.exitCode = 1;
}

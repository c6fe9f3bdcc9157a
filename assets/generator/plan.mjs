// From source modules to the list of outputs. An output has a `path` below res_texas/ and either its
// `content` or a `job`: plain data that tells a worker what to render.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { sounds } from '../sounds/index.mjs';
import { packOutputs, pictureOutput, sheetOutput } from './atlases.mjs';
import { fontOutputs } from './bitmapFonts.mjs';
import { Catalogue } from './catalogue.mjs';
import { digestSources, listFiles, sourceRoot } from './files.mjs';
import { layoutOutputs } from './layouts.mjs';
import { imagePath, soundPath } from './paths.mjs';
import { plist } from './plist.mjs';
import { skeletonOutputs } from './skeletons.mjs';
import { languageOutputs } from './texts.mjs';
import { bundledFaces } from './typefaces.mjs';

/** The bundled resources are version 1; anything newer comes from the update server. */
const MANIFEST = {
  path: 'version/project.manifest',
  content: `${JSON.stringify({ version: 1, url: '/update/', files: {} })}\n`,
};

/** The default exports of the modules below a folder. A module without one is a helper of its neighbours. */
export async function loadModules(folder) {
  const files = listFiles(path.join(sourceRoot, folder)).filter((file) => file.endsWith('.mjs'));
  const modules = await Promise.all(files.map(loadModule));
  return modules.filter(({ content }) => content !== undefined);
}

async function loadModule(file) {
  const source = path.relative(sourceRoot, file);
  try {
    return { source, content: (await import(pathToFileURL(file))).default };
  } catch (error) {
    throw new Error(
      `${source}: ${error instanceof SyntaxError ? `${error.message} (node --check tells where)` : error.stack}`,
    );
  }
}

const STANDALONE = {
  sheet: ({ name, frames }) => sheetOutput(name, frames),
  font: ({ name, style }) => fontOutputs(name, style),
  particles: ({ name, settings }) => ({ path: imagePath(name), content: plist(settings) }),
  skeleton: skeletonOutputs,
  text: ({ name, content }) => ({ path: imagePath(name), content }),
};

function enter(catalogue, { type, name, frames, picture, source }) {
  try {
    if (type === 'picture') catalogue.addFile(name, picture, source);
    if (type !== 'pack') return;
    catalogue.addPack(name);
    for (const [frame, look] of Object.entries(frames)) catalogue.addFrame(name, frame, look, source);
  } catch (error) {
    throw new Error(`${source}: ${error.message}`);
  }
}

/** The outputs of screen modules given as { source, content }, with the assets and the catalogue behind them. */
export function planScreens(modules) {
  const assets = modules.flatMap(({ source, content }) =>
    [content].flat(Infinity).map((asset) => ({ ...asset, source })),
  );
  const stray = assets.find(({ type }) => !type);
  if (stray) throw new Error(`${stray.source} exports something that is not an asset`);

  const catalogue = new Catalogue();
  assets.forEach((asset) => enter(catalogue, asset));
  // Layouts come first, since their inline pictures join the catalogue.
  const outputs = [
    layoutOutputs(
      assets.filter(({ type }) => type === 'layout'),
      catalogue,
    ),
    [...catalogue.files].map(([name, { picture }]) => pictureOutput(name, picture)),
    [...catalogue.packs].map(([name, frames]) =>
      packOutputs(
        name,
        [...frames].map(([frame, { picture }]) => [frame, picture]),
      ),
    ),
    assets.map((asset) => STANDALONE[asset.type]?.(asset) ?? []),
  ];
  return { outputs: outputs.flat(Infinity), assets, catalogue };
}

/** A sound is code rather than data, so its job carries a digest of that code. */
function soundOutputs() {
  const sources = digestSources(listFiles(path.join(sourceRoot, 'sounds')));
  return Object.keys(sounds).map((name) => ({ path: soundPath(name), job: { kind: 'sound', name, sources } }));
}

export async function planEverything() {
  const outputs = [
    ...planScreens(await loadModules('screens')).outputs,
    ...languageOutputs(await loadModules('texts')),
    ...Object.entries(bundledFaces).map(([target, file]) => ({ path: target, job: { kind: 'copy', file } })),
    ...soundOutputs(),
    MANIFEST,
  ];
  const paths = new Set();
  for (const output of outputs) {
    if (paths.has(output.path)) throw new Error(`two assets would be written to ${output.path}`);
    paths.add(output.path);
  }
  return outputs;
}

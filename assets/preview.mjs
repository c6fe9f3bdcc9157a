// Usage: node preview.mjs PATTERN SHEET.png   a contact sheet of the frames and pictures whose
//                                             "module pack name" matches the regular expression
//        node preview.mjs --find WORD         the emoji and icons with that word in their name
import path from 'node:path';
import { writeFile } from './generator/files.mjs';
import { loadModules, planScreens } from './generator/plan.mjs';
import { runJob } from './generator/render/jobs.mjs';
import { iconSet } from './generator/render/raster.mjs';
import { draw, picture } from './kit/index.mjs';
import { toSvg } from './kit/picture.mjs';

const SHEET_WIDTH = 1600;
const LARGEST_SIDE = 500;
const GAP = 8;
const CAPTION = { size: 11, height: 16, characterWidth: 6 };

async function findPictures(pattern) {
  const { catalogue, assets } = planScreens(await loadModules('screens'));
  const listed = (group, entries) => [...entries].map(([name, entry]) => ({ group, name, ...entry }));
  return [
    ...[...catalogue.packs].flatMap(([pack, frames]) => listed(pack, frames)),
    ...listed('', catalogue.files),
    ...assets
      .filter(({ type }) => type === 'sheet')
      .flatMap(({ name, frames, source }) => frames.map((frame) => ({ group: name, source, ...frame }))),
  ].filter(({ source = '', group, name }) => pattern.test(`${source} ${group} ${name}`));
}

/** Each picture is rendered alone, as it will be for the game, so that clipped edges show. */
async function cell({ name, picture: look }) {
  const scale = Math.min(1, LARGEST_SIDE / Math.max(look.width, look.height));
  const [width, height] = [look.width * scale, look.height * scale];
  const caption = path.parse(name).name;
  const png = await runJob({ kind: 'png', svg: toSvg(look) });
  const body =
    `<rect width="${width}" height="${height}" fill="#ffffff10"/>` +
    `<image width="${width}" height="${height}" href="data:image/png;base64,${png.toString('base64')}"/>` +
    draw.at(
      0,
      height + CAPTION.height / 2,
      draw.text(caption, CAPTION.size, '#B9C6DC', { anchor: 'start', weight: 600 }),
    );
  return {
    width: Math.ceil(Math.max(width, caption.length * CAPTION.characterWidth)),
    height: Math.ceil(height) + CAPTION.height,
    body,
  };
}

function contactSheet(cells) {
  let [x, y, bottom] = [GAP, GAP, GAP];
  const placed = cells.map(({ width, height, body }) => {
    if (x + width > SHEET_WIDTH) [x, y] = [GAP, bottom];
    const moved = draw.at(x, y, body);
    x += width + GAP;
    bottom = Math.max(bottom, y + height + GAP);
    return moved;
  });
  return picture(
    SHEET_WIDTH,
    bottom,
    draw.box(SHEET_WIDTH, bottom, 0, '#1B3347') + draw.at(-SHEET_WIDTH / 2, -bottom / 2, placed),
  );
}

const [first, second] = process.argv.slice(2);
if (!second) {
  console.error('usage: node preview.mjs PATTERN SHEET.png | --find WORD');
  process.exitCode = 1;
} else if (first === '--find') {
  for (const [kind, prefix] of [
    ['emoji', 'noto'],
    ['icons', 'mdi'],
  ]) {
    console.log(
      `${kind}: ${Object.keys(iconSet(prefix).icons)
        .filter((name) => name.includes(second) && !name.includes('skin-tone'))
        .join(' ')}`,
    );
  }
} else {
  const cells = await Promise.all((await findPictures(new RegExp(first))).map(cell));
  writeFile(path.resolve(second), await runJob({ kind: 'png', svg: toSvg(contactSheet(cells)) }));
  console.log(`${cells.length} pictures in ${second}`);
}

import path from 'node:path';
import { MaxRectsPacker } from 'maxrects-packer/dist/maxrects-packer.mjs';
import { toSvg } from '../kit/picture.mjs';
import { imagePath } from './paths.mjs';
import { plist } from './plist.mjs';

const MAX_SIDE = 2048;

/** Each frame's edge pixels are repeated once around it, so that filtering never picks up a neighbour. */
const BORDER = 1;

/** Places pictures, given as [name, picture], without overlap; equal pictures share a place. */
export function arrange(atlasName, entries) {
  const cells = new Map();
  const frames = entries.map(([name, picture]) => {
    const svg = toSvg(picture);
    if (!cells.has(svg)) cells.set(svg, { width: picture.width + 2 * BORDER, height: picture.height + 2 * BORDER });
    return { name, picture, cell: cells.get(svg) };
  });
  const packer = new MaxRectsPacker(MAX_SIDE, MAX_SIDE, 0, { smart: true, pot: false, square: false });
  packer.addArray([...cells.values()]);
  if (packer.bins.length > 1 || [...cells.values()].some((cell) => cell.oversized)) {
    throw new Error(
      `"${atlasName}" does not fit ${MAX_SIDE} x ${MAX_SIDE}: make its large pictures loose files or nine-slices`,
    );
  }
  return frames.map(({ name, picture, cell }) => ({ name, picture, x: cell.x + BORDER, y: cell.y + BORDER }));
}

/** The picture that holds frames placed as { x, y, picture }. */
export function sheetOutput(name, frames) {
  const places = new Map(frames.map(({ x, y, picture }) => [`${x},${y}`, { x, y, svg: toSvg(picture) }]));
  const width = Math.max(1, ...frames.map(({ x, picture }) => x + picture.width + BORDER));
  const height = Math.max(1, ...frames.map(({ y, picture }) => y + picture.height + BORDER));
  return { path: imagePath(name), job: { kind: 'sheet', width, height, frames: [...places.values()] } };
}

/** A texture pack's picture and its frame list. */
export function packOutputs(pack, entries) {
  const pictureName = `Pack/${pack}.png`;
  const frames = arrange(pictureName, entries);
  const rectangles = frames.map(({ name, x, y, picture }) => [
    name,
    { x, y, width: picture.width, height: picture.height },
  ]);
  const list = plist({
    frames: Object.fromEntries(rectangles),
    metadata: { textureFileName: path.basename(pictureName) },
  });
  return [sheetOutput(pictureName, frames), { path: imagePath(`Pack/${pack}.plist`), content: list }];
}

export const pictureOutput = (name, picture) => ({
  path: imagePath(name),
  job: { kind: name.endsWith('.jpg') ? 'jpeg' : 'png', svg: toSvg(picture) },
});

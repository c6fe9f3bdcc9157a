const GAP = 2;

const apart = (a, b) =>
  a.x >= b.x + b.width + GAP ||
  b.x >= a.x + a.width + GAP ||
  a.y >= b.y + b.height + GAP ||
  b.y >= a.y + a.height + GAP;

/** The topmost, then leftmost free spot. Equal frames thus fall into a grid. */
function freeSpot(frame, placed, sheetWidth) {
  const edges = (far) => [...new Set([GAP, ...placed.map((other) => far(other) + GAP)])].sort((a, b) => a - b);
  const columns = edges(({ x, width }) => x + width).filter((x) => x + frame.width <= sheetWidth);
  return edges(({ y, height }) => y + height)
    .flatMap((y) => columns.map((x) => ({ x, y })))
    .find((spot) => placed.every((other) => apart({ ...frame, ...spot }, other)));
}

/**
 * The frames of one image, sorted by name. `sizes` maps every name to [width, height] and `fixed` some
 * of them to [x, y]; the others fill the gaps of a sheet as wide as the fixed ones need, or `minWidth`.
 */
export function place(image, sizes, fixed, minWidth = 0) {
  const frames = Object.entries(sizes).map(([name, [width, height]]) => ({ name, image, width, height }));
  const placed = frames
    .filter(({ name }) => name in fixed)
    .map((frame) => ({ ...frame, x: fixed[frame.name][0], y: fixed[frame.name][1] }));
  const sheetWidth = Math.max(minWidth, ...placed.map(({ x, width }) => x + width));
  for (const frame of frames.filter(({ name }) => !(name in fixed)))
    placed.push({ ...frame, ...freeSpot(frame, placed, sheetWidth) });
  return placed.sort((a, b) => (a.name < b.name ? -1 : 1));
}

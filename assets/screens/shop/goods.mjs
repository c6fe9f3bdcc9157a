// Piles of chips and diamonds that grow with their level.
import { draw, named, picture, pictures, range } from '#kit';

const { at, ellipse, path, sparkle, stroke } = draw;

const CHIP = { rx: 27, ry: 11, thickness: 8 };

/** A chip lying flat, seen from the side. Every other chip of a stack is turned, so that the edge marks alternate. */
function flatChip(color, turned) {
  const { rx, ry, thickness } = CHIP;
  const fill = draw.chipColors[color];
  const edge = `M${-rx} 0v${thickness}a${rx} ${ry} 0 0 0 ${2 * rx} 0v${-thickness}Z`;
  const onRim = (x) => `${x} ${ry * Math.sqrt(1 - (x / rx) ** 2)}`;
  const below = (x) => `${x} ${ry * Math.sqrt(1 - (x / rx) ** 2) + thickness - 0.5}`;
  const mark = (x) => path(`M${onRim(x - 3.5)}L${onRim(x + 3.5)}L${below(x + 3.5)}L${below(x - 3.5)}Z`, '#EEF1F7');
  return (
    path(edge, fill) +
    (turned ? [-11, 11] : [-20, 0, 20]).map(mark).join('') +
    path(edge, '#00000030', stroke('#000', 0.8, 0.4)) +
    ellipse(rx, ry, fill, stroke('#000', 0.8, 0.3)) +
    ellipse(rx - 4, ry - 1.8, 'none', 'stroke="#fff" stroke-width="2.6" stroke-dasharray="7 7.2"') +
    ellipse(rx * 0.52, ry * 0.5, '#ffffff30', stroke('#fff', 0.8, 0.7))
  );
}

const stack = (color, height) =>
  range(0, height - 1)
    .map((i) => at(0, -CHIP.thickness * i, flatChip(color, i % 2)))
    .join('');

/** From the back to the front: each stack's place, colour, the level at which it appears, and its height then. */
const STACKS = [
  [-30, 24, 'black', 5, 7],
  [28, 22, 'yellow', 4, 7],
  [0, 36, 'red', 1, 4],
  [-52, 44, 'green', 3, 3],
  [52, 46, 'purple', 6, 4],
  [26, 56, 'blue', 2, 2],
  [-26, 59, 'yellow', 7, 2],
];

const glints = (count) =>
  [
    [56, -36, 9],
    [-60, -22, 7],
    [-22, -62, 6],
    [70, -4, 5],
  ]
    .slice(0, Math.max(count, 0))
    .map(([x, y, size]) => at(x, y, sparkle(size, '#FFF3C4')))
    .join('');

/** Levels run from 1 to 8. */
export function chipPile(level, size = 160) {
  const stacks = STACKS.filter(([, , , from]) => from <= level).map(([x, y, color, from, height]) =>
    at(x, y, stack(color, height + Math.floor((level - from) * 0.6))),
  );
  // A small pile is drawn larger, so that none looks lost in its frame.
  const zoom = [1.4, 1.3, 1.12][level - 1] ?? 1;
  const [x, y] = [[0, -28], [-12, -34], [12, -32], [0, -16]][level - 1] ?? [0, -8];
  return at(0, 0, at(0, 0, at(x, y, stacks), `scale(${zoom})`) + glints(level - 3), `scale(${size / 166})`);
}

/** For each level from 1 to 6, the place and size of its stones from the back to the front. */
const GEMS = [
  [[0, 0, 92]],
  [[-22, -10, 84], [30, 20, 70]],
  [[0, -18, 88], [-38, 26, 66], [38, 26, 66]],
  [[-30, -22, 72], [32, -22, 72], [-46, 30, 58], [46, 30, 58], [0, 22, 84]],
  [[0, -44, 64], [-46, -12, 64], [46, -12, 64], [-52, 40, 52], [52, 40, 52], [0, 22, 98]],
  [[-26, -48, 58], [26, -48, 58], [-52, -10, 56], [52, -10, 56], [-54, 44, 50], [54, 44, 50], [0, 16, 120]],
];

export const gemPile = (level) =>
  GEMS[level - 1].map(([x, y, size]) => at(x, y, draw.filtered('lift', draw.emoji('gem-stone', size)))).join('') +
  glints(level - 2);

export default pictures(
  named(range(1, 8), (level) => [`Image/MarketChips/BuyChip${level}.png`, picture(130, 130, chipPile(level, 130))]),
);

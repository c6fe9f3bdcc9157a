// Cards, chips and the brand, as SVG fragments centred on the origin.
import { around, at, box, circle, clipped, filtered, icon, path, stroke, text } from './shapes.mjs';
import { colors } from './theme.mjs';

export const suitColor = (name) => (name === 'heart' || name === 'diamond' ? colors.cardRed : colors.ink);

/** The pip of 'spade', 'heart', 'club' or 'diamond'. */
export const suit = (name, size, color = suitColor(name)) => icon(`cards-${name}`, size, color);

export const cardBlank = (width = 84, height = 116) =>
  box(width, height, width * 0.1, 'paper', stroke(colors.ink, 1, 0.3));

/** A card face of 84 x 116. */
export const card = (rank, suitName) =>
  filtered('lift', cardBlank()) +
  at(-33, -35, text(rank, 36, suitColor(suitName), { anchor: 'start', weight: 800 })) +
  at(-22, -3, suit(suitName, 24)) +
  at(12, 26, suit(suitName, 58));

/** A card back in a theme gradient. */
export function cardBack(color, width = 84, height = 116) {
  const border = Math.max(2.5, width * 0.055);
  const inner = box(width - 2 * border, height - 2 * border, width * 0.06, color);
  const step = Math.max(8, width / 7);
  const lines = Array.from(
    { length: 25 },
    (_, i) => `M${(i - 12) * step - height} ${-height}l${2 * height} ${2 * height}`,
  ).join('');
  const lattice = path(lines, 'none', stroke('#fff', 1, 0.2));
  const medal = circle(width * 0.25, color, stroke('#fff', width * 0.022, 0.9)) + suit('spade', width * 0.33, '#fff');
  return (
    cardBlank(width, height) +
    inner +
    clipped(`back${width}`, inner, lattice + at(0, 0, lattice, 'scale(-1 1)')) +
    medal
  );
}

export const chipColors = {
  blue: '#2A6BDB',
  green: '#169A61',
  black: '#232A3A',
  purple: '#7A4BDB',
  yellow: '#E5A42B',
  red: '#D8283A',
};

/** A chip seen from above, in one of `chipColors`. */
export function chip(color, size = 30) {
  const face =
    circle(14.5, chipColors[color], stroke('#000', 1, 0.55)) +
    around(6, at(0, -11.9, box(5.6, 4.2, 0.8, '#fff'))) +
    circle(7.6, '#ffffff1f', stroke('#fff', 1, 0.7));
  return at(0, 0, face, `scale(${size / 30})`);
}

/** Chips piled upwards from the origin, the first colour at the bottom. */
export const chipStack = (stackColors, size = 30) =>
  stackColors.map((color, i) => at(0, (-size / 7.5) * i, chip(color, size))).join('');

/** The word mark, about 5.3 times as wide as `size`. */
export const logo = (size) => text('VELMORA', size, 'gold', { weight: 900 });

/** The spade medallion that goes with the word mark. */
export const emblem = (size) =>
  at(
    0,
    0,
    circle(48, 'gold') +
      around(8, at(0, -42.5, box(13, 9, 2, '#fff8e2'))) +
      circle(35, 'panel', stroke('#8A5A12', 2)) +
      suit('spade', 50, 'gold'),
    `scale(${size / 100})`,
  );

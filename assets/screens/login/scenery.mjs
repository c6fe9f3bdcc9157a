// What the screens before the lobby share: their backdrops and the brand's crest.
import { colors, draw, range, skin } from '#kit';

const { at, fade } = draw;

/** Spreads things evenly but without a pattern: the fraction of a multiple of an irrational number. */
const scatter = (i, step) => (i * step) % 1;

const lights = range(1, 34).map((i) => {
  const color = ['#FFD45E', '#4F9DF7', '#9B6CF5'][i % 3];
  const [x, y] = [1280 * scatter(i, 0.7549) - 640, 560 * scatter(i, 0.5698) - 360];
  return at(x, y, draw.halo(14 + 40 * scatter(i, 0.618), color, 0.1 + 0.14 * scatter(i, 0.414)));
});

const pips = range(0, 44).map((i) => {
  const [column, row] = [i % 9, Math.floor(i / 9)];
  const name = ['spade', 'heart', 'club', 'diamond'][(i + row) % 4];
  return at(160 * column - 680 + 80 * (row % 2), 160 * row - 320, draw.suit(name, 46, '#ffffff07'), 'rotate(-15)');
});

export const plainBackdrop = skin.background(pips.join('') + at(0, -110, draw.halo(430, '#2259C4', 0.3)));

const tableEdge = at(0, 500, [
  draw.ellipse(1010, 250, 'rail'),
  draw.ellipse(972, 222, 'felt', draw.stroke('#D9962B', 3, 0.8)),
  draw.ellipse(880, 178, 'none', draw.stroke('#fff', 2, 0.12)),
]);

export const casinoBackdrop = skin.background(
  [pips, lights, at(0, -60, draw.halo(520, '#2259C4', 0.25)), tableEdge].flat().join(''),
);

/** The hand behind the emblem. Each card turns about a point below it. */
export const FAN = [
  { rank: 'J', suit: 'club', angle: -33 },
  { rank: 'Q', suit: 'diamond', angle: -11 },
  { rank: 'K', suit: 'heart', angle: 11 },
  { rank: 'A', suit: 'spade', angle: 33 },
];

export const crest = [
  draw.halo(105, colors.glow, 0.35),
  FAN.map(({ rank, suit, angle }) => at(0, 95, at(0, -118, draw.card(rank, suit)), `rotate(${angle})`)),
  at(0, 52, draw.filtered('shadow', draw.emblem(92))),
];

/** A hairline that fades towards both ends, with an ornament in its middle. */
export const flourish = (width, ornament) =>
  `<linearGradient id="hairline"><stop stop-color="${colors.amount}"/><stop offset="1" stop-color="${colors.amount}" stop-opacity="0"/></linearGradient>` +
  fade(0.8, [1, -1].map((side) => at(side * (width / 4 + 11), 0, draw.box(width / 2 - 22, 2, 1, 'url(#hairline)'), `scale(${side} 1)`))) +
  ornament;

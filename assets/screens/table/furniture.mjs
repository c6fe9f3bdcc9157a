// The six tables and the six rooms, as SVG fragments centred on the table, which the look picker shows too.
import { draw, range } from '#kit';
import { FAR_EDGE } from './places.mjs';

const { at, box, circle, fade, path, stroke } = draw;

export const LOOKS = range(1, 6);

/** The felt's middle and edge, and the rail's top and bottom. Each felt sets off its caption colour in TableLook. */
const TABLES = {
  1: { felt: ['#14805A', '#063D2C'], rail: ['#3A4254', '#151A26'] },
  2: { felt: ['#A02A40', '#480C1A'], rail: ['#40343A', '#181114'] },
  3: { felt: ['#5B38AC', '#22124F'], rail: ['#3A3654', '#141222'] },
  4: { felt: ['#1F56B0', '#0A2150'], rail: ['#3A4254', '#151A26'] },
  5: { felt: ['#8A5A2B', '#3A210C'], rail: ['#5A3722', '#24130A'] },
  6: { felt: ['#35414F', '#11171F'], rail: ['#6B4226', '#2A170B'] },
};

const [HALF_WIDTH, HALF_DEPTH] = [548, 220];
const RAIL = 30;

/** The table's outline, `inset` from its edge. In perspective the far side is narrower. */
function outline(inset, flat) {
  const radius = HALF_DEPTH - inset;
  const points = [1, -1].flatMap((side) =>
    range(0, 60).map((step) => {
      const angle = (step / 60 - 0.5) * Math.PI;
      const [x, y] = [side * (HALF_WIDTH - HALF_DEPTH + radius * Math.cos(angle)), side * radius * Math.sin(angle)];
      const widening = flat ? 1 : 1 + (0.1 * y) / HALF_DEPTH;
      return `${(x * widening).toFixed(2)} ${y.toFixed(2)}`;
    }),
  );
  return `M${points.join('L')}Z`;
}

/** Printed on the felt, where the board cards will lie. */
const crest = draw.suit('spade', 76, '#fff') + circle(54, 'none', stroke('#fff', 3));

/** A table of about 1130 x 480. It is symmetrical, because the game mirrors one half. */
export function table(look, flat) {
  const { felt, rail } = TABLES[look];
  const shape = (inset, fill, attributes) => path(outline(inset, flat), fill, attributes);
  const thickness = flat ? 0 : 16;
  const cloth = shape(RAIL, `url(#cloth${look})`);
  return at(0, HALF_DEPTH - FAR_EDGE, [
    draw.radialGradient(`cloth${look}`, ...felt),
    draw.linearGradient(`rail${look}`, ...rail),
    at(0, thickness + 8, draw.filtered('blur', shape(-3, '#00000080'))),
    at(0, thickness, shape(1, '#090C13', stroke('#fff', 1, 0.07))),
    shape(0, `url(#rail${look})`, stroke('#fff', 1.5, 0.13)),
    draw.filtered('blur', shape(RAIL * 0.42, 'none', stroke('#fff', 6, 0.11))),
    cloth,
    draw.clipped(`felt${look}`, cloth, draw.filtered('blur', shape(RAIL, 'none', stroke('#000', 18, 0.32)))),
    shape(RAIL, 'none', stroke('gold', 3)),
    shape(RAIL + 52, 'none', stroke('#fff', 2, 0.08)),
    at(0, -14, fade(0.07, crest)),
  ]);
}

const grid = (stepX, stepY, body) =>
  range(-Math.ceil(360 / stepY), Math.ceil(360 / stepY)).flatMap((row) =>
    range(-Math.floor(640 / stepX), Math.floor(640 / stepX)).map((column) =>
      at(column * stepX, row * stepY, body(column, row)),
    ),
  );

const SUITS = ['spade', 'heart', 'club', 'diamond'];
const suitCarpet = grid(80, 80, (column, row) =>
  (column + row) % 2 ? circle(2.5, '#fff') : draw.suit(SUITS[Math.abs(column + 2 * row) / 2 % 4 | 0], 34, '#fff'),
);
const lattice = grid(64, 90, () => path('M0 -45L32 0L0 45L-32 0Z', 'none', stroke('#FFD96B', 1.5)) + circle(3, '#FFD96B'));
const fans = grid(80, 80, () => [14, 27, 40].map((radius) => circle(radius, 'none', stroke('#fff', 1.2))));
const planks = grid(320, 48, (column, row) =>
  at(row % 2 ? 160 : 0, 0, box(320, 48, 0, (column * 2 + row) % 3 ? '#00000000' : '#ffffff30', stroke('#000', 2))),
);
const stars = range(1, 110).map((i) =>
  at(((i * 467) % 1270) - 635, ((i * i * 131) % 710) - 355, i % 6 ? circle(0.8 + (i % 3) * 0.5, '#fff') : draw.sparkle(7)),
);
const rays = draw.around(24, path('M0 0L-46 -760H46Z', '#fff'));

/** A new player gets the fifth. */
const ROOMS = {
  1: { light: ['#5E3D22', '#150C06'], floor: fade(0.22, planks) },
  2: { light: ['#5E1C2A', '#14060A'], floor: fade(0.09, lattice) },
  3: { light: ['#3A2A72', '#0B0820'], floor: fade(0.55, stars) },
  4: { light: ['#14505A', '#041215'], floor: fade(0.05, fans) },
  5: { light: ['#22375E', '#070C18'], floor: fade(0.03, suitCarpet) },
  6: { light: ['#394150', '#090B10'], floor: fade(0.03, rays) },
};

/** A room of 1280 x 720. */
export const room = (look) =>
  draw.radialGradient(`room${look}`, ...ROOMS[look].light) + box(1280, 720, 0, `url(#room${look})`) + ROOMS[look].floor;

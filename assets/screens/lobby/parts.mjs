// What the lobby and the halls share.
import { colors, draw, named, pack, picture, range, skin } from '#kit';
import texts from '../../texts/lobby.mjs';

const { at, box, fade, halo } = draw;

/** The folders of the per-language pictures, with the language of each. */
const FOLDERS = { ZH: 'zh', ZW: 'zw', EN: 'en', IT: 'it', VN: 'vn', TL: 'th' };

const isHan = (words) => /\p{Script=Han}/u.test(words);

/** Words that fit `width`, as large as `size` allows. */
export function lettering(words, size, width, fill = colors.text) {
  const letters = [...words.replace(/\p{Mark}/gu, '')].length;
  const fitted = Math.min(size, width / (letters * (isHan(words) ? 1 : 0.6)));
  const thin = isHan(words) || /\p{Script=Thai}/u.test(words);
  const attributes = thin ? draw.stroke(fill, fitted / 30) : '';
  return draw.text(words, fitted, fill, { weight: 800, attributes });
}

/** Frames that show texts, in the pack of each language. `frames` maps a name to [text key, words => picture]. */
export const captions = (frames, folders = Object.keys(FOLDERS)) =>
  folders.map((folder) =>
    pack(
      `Language/Language${folder}`,
      named(Object.entries(frames), ([name, [key, paint]]) => [
        `${folder}/${name}.png`,
        paint(texts[key][FOLDERS[folder]]),
      ]),
    ),
  );

/** A caption of light words on a coloured tile. */
export const title = (width, size) => (words) =>
  picture(width, Math.ceil(size * 1.6), draw.filtered('lift', lettering(words, size, width - 8)));

/** The same scatter at every run: a number from 0 to 1. */
export const scatter = (seed) => Math.abs(Math.sin(seed * 12.9898) * 43758.5453) % 1;

/** Lights out of focus, over an area about the origin. */
export const bokeh = (count, width, height, color) =>
  range(1, count)
    .map((i) =>
      at(
        Math.round((scatter(i) - 0.5) * width),
        Math.round((scatter(i + 100) - 0.5) * height),
        draw.circle(
          Math.round(4 + 20 * scatter(i + 200) ** 2),
          color,
          `opacity="${(0.03 + 0.07 * scatter(i + 300)).toFixed(2)}"`,
        ),
      ),
    )
    .join('');

/** Beams from the origin that fade with distance. */
export const rays = (radius, count, opacity) =>
  `<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${radius}"><stop stop-color="#fff" stop-opacity="${opacity}"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>` +
  draw.around(count, draw.path(`M0 0L${(-radius * 1.5) / count} ${-radius}H${(radius * 1.5) / count}Z`, 'url(#rays)'));

/** A faint pattern of suits over the whole screen. */
const wallpaper = fade(
  0.028,
  range(0, 8).flatMap((row) =>
    range(0, 13).map((column) =>
      at(
        96 * column - 648 + 48 * (row % 2),
        86 * row - 344,
        draw.suit(['spade', 'heart', 'club', 'diamond'][(row + column) % 4], 34, '#fff'),
      ),
    ),
  ),
);

/** The ground of these screens: the room, its wallpaper, and a glow of one colour. */
export const salon = (glow, body = '') =>
  skin.background(
    wallpaper + at(0, -20, halo(520, glow, 0.3), 'scale(1.2 .75)') + bokeh(46, 1260, 680, '#FFD96B') + body,
  );

/** A tile in a theme gradient, with something painted on it up to its edge. */
export function paintedTile(width, height, color, body, radius = 22) {
  const shape = box(width, height, radius, color);
  return (
    draw.filtered('lift', shape) +
    draw.clipped('tile', shape, body) +
    box(width - 1.5, height - 1.5, radius - 0.75, 'none', draw.stroke('#fff', 1.5, 0.25))
  );
}

/** Chips in a pile, seen from the side, rising from the origin. */
export function pile(color, count, width = 70) {
  const [rx, ry, thickness] = [width / 2, width / 4.6, width / 7];
  const fill = draw.chipColors[color];
  const edge = `M${-rx} 0v${thickness}a${rx} ${ry} 0 0 0 ${width} 0v${-thickness}Z`;
  const one = (i) =>
    draw.path(edge, fill, draw.stroke('#000', 1, 0.45)) +
    draw.path(
      `M${-rx} ${thickness / 2}a${rx} ${ry} 0 0 0 ${width} 0`,
      'none',
      `stroke="#fff" stroke-width="${thickness * 0.7}" stroke-dasharray="${width / 7} ${width / 5}" stroke-dashoffset="${-width * (0.06 + 0.1 * (i % 2))}"`,
    ) +
    draw.path(edge, '#00000026') +
    at(0, 0, draw.chip(color, width * 1.03), `scale(1 ${ry / rx})`);
  return range(0, count - 1)
    .map((i) => at(0, -thickness * i, one(i)))
    .join('');
}

export const twoAces =
  at(-26, 0, draw.card('A', 'spade'), 'rotate(-13)') + at(28, 2, draw.card('A', 'heart'), 'rotate(11)');

export const backButton = skin.roundButton('arrow-left-thick', 72);
export const addButton = skin.roundButton('plus-thick', 50, 'green');
export const wallet = (body = '') => picture(280, 60, draw.well(280, 60, 30) + body);

// Numbers drawn with pictures. The game stands all glyphs on their bottom edge, side by side.
import { colors, draw, named, pack, picture, pictures, range, tableSheets } from '#kit';

const DIGITS = named(range(0, 9), (digit) => [digit, String(digit)]);
const UNITS = { k: 'K', m: 'M', b: 'B', wan: '万', yi: '亿', wanfan: '萬', yifan: '億' };
const GLYPHS = { ...DIGITS, ...UNITS, dou: ',', dian: '.' };

const isChinese = (character) => /\p{Script=Han}/u.test(character);

/** Width of a glyph as a share of the font size. */
const widthOf = (character) =>
  isChinese(character) ? 1 : ({ ',': 0.34, '.': 0.3, '-': 0.42, M: 0.9, K: 0.7 }[character] ?? 0.64);

/** A glyph whose baseline is `descent` above the bottom of a frame; one too wide for the frame is narrowed. */
function glyph(character, { width, height }, { size, descent, edge }) {
  const chinese = isChinese(character);
  const fontSize = chinese ? size * 0.9 : size;
  const fill = ',.'.includes(character) ? '#EDB94F' : 'gold';
  const layer = (color, thickness) =>
    draw.text(character, fontSize, color, { weight: 800, attributes: thickness ? draw.stroke(color, thickness) : '' });
  const weight = chinese ? size / 26 : 0;
  const narrowing = Math.min(1, (width - 2 * edge) / (fontSize * widthOf(character)));
  return draw.at(
    0,
    height / 2 - descent - size * 0.36,
    layer(colors.onGold, 2 * edge + weight) + layer(fill, weight),
    `scale(${narrowing} 1)`,
  );
}

function looseGlyph(character, style) {
  const frame = {
    width: Math.ceil(style.size * widthOf(character) + 2 * style.edge),
    height: Math.ceil(style.size * 1.1),
  };
  return picture(frame.width, frame.height, glyph(character, frame, style));
}

const LOBBY = { size: 31, descent: 6, edge: 1 };
const TABLE = { size: 33, descent: 8, edge: 3 };

const looseSet = (characters, name, style) =>
  named(Object.entries(characters), ([key, character]) => [name(key), looseGlyph(character, style)]);

export default [
  tableSheets('MoneyNum', (frame) => glyph({ ...GLYPHS, 'CoinNumber/-': '-' }[frame.name], frame, LOBBY)),
  pack(
    'roomNum',
    looseSet({ ...GLYPHS, '+': '+' }, (key) => `${key}.png`, TABLE),
  ),
  pictures(
    looseSet(
      { ...DIGITS, d: ',', p: '.', '-': '-', x: 'x', w: '万', y: '亿' },
      (key) => `CoinNumber/${key}.png`,
      LOBBY,
    ),
  ),
  pictures(
    looseSet({ ...DIGITS, P: '.', J: '-', W: '万', Y: '亿' }, (key) => `RoomNumber/RoomNumber1_${key}.png`, TABLE),
  ),
];

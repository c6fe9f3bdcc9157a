// The number that floats up when chips are won or lost.
import { colors, draw, named, pack, picture, range } from '#kit';

const SIZE = 68;

function glyph(character, fill, edge) {
  const layer = (color, attributes) => draw.text(character, SIZE, color, { weight: 800, attributes });
  return picture(48, 76, draw.filtered('lift', layer(edge, draw.stroke(edge, 5))) + layer(fill));
}

const glyphs = (kind, [signName, sign], fill, edge) =>
  named([[signName, sign], ...range(0, 9).map((digit) => [digit, String(digit)])], ([name, character]) => [
    `AwardNum/${kind}${name}.png`,
    glyph(character, fill, edge),
  ]);

export default pack('SubPack/AwardNum', {
  ...glyphs('win', ['add', '+'], 'gold', colors.onGold),
  ...glyphs('lose', ['min', '−'], colors.soft, colors.night),
});

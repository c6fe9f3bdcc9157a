// The number that floats up when chips are won or lost, and the shower of coins that goes with a reward.
import { colors, draw, named, pack, particles, picture, range, skin } from '#kit';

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

export default [
  pack('SubPack/AwardNum', {
    ...glyphs('win', ['add', '+'], 'gold', colors.onGold),
    ...glyphs('lose', ['min', '−'], colors.soft, colors.night),
  }),
  // The game puts the emitter 80 below the middle of the screen's top edge.
  particles('Anim/particles/particle_money.plist', {
    texture: skin.emoji('coin', 64),
    maxParticles: 90,
    duration: 1.2,
    rate: 60,
    life: 1.7,
    xVariance: 480,
    y: 110,
    angle: -90,
    angleVariance: 20,
    speed: 160,
    speedVariance: 110,
    gravityY: -520,
    startSize: 48,
    startSizeVariance: 14,
    rotationVariance: 180,
    spinVariance: 260,
    fadeOut: 0.2,
  }),
];

// The burst of stars round a trophy that greets the local player's win.
import { colors, draw, named, picture, range, skeleton, skin } from '#kit';

const DURATION = 1.7;
const STARS = range(0, 11);

const appear = [[0, 0], [0.15, 1], [DURATION - 0.4, 1], [DURATION, 0]];

function flight(star) {
  const angle = (star * 2 * Math.PI) / STARS.length;
  const reach = star % 2 ? 130 : 190;
  return {
    x: [[0, 0], [1, 1.4 * reach * Math.cos(angle), 'out']],
    y: [[0, 0], [1, 0.7 * reach * Math.sin(angle), 'out']],
    rotation: [[0, 0], [1.2, 200]],
    alpha: [[0, 0], [0.15, 1], [0.7, 1], [1.2, 0]],
  };
}

const win = {
  duration: DURATION,
  bones: {
    glow: { alpha: appear },
    trophy: { alpha: appear, scale: [[0, 0.2], [0.25, 1.12, 'out'], [0.4, 1, 'inOut']] },
    ...named(STARS, (star) => [`star${star}`, flight(star)]),
  },
};

export default skeleton('Anim/skeleton/YP3', {
  regions: {
    glow: picture(220, 220, draw.halo(110, colors.glow, 0.6)),
    trophy: skin.emoji('trophy', 104),
    star: picture(36, 36, draw.sparkle(17, 'gold')),
  },
  bones: [
    { name: 'centre', y: 170 },
    { name: 'glow', parent: 'centre', region: 'glow', additive: true },
    ...STARS.map((star) => ({ name: `star${star}`, parent: 'centre', region: 'star' })),
    { name: 'trophy', parent: 'centre', region: 'trophy' },
  ],
  // The game picks one by the player's country; a picture without words serves them all.
  animations: { Y0: win, Z0: win, T0: win },
});

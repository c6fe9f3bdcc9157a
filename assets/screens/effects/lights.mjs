// The lights of the table: the winner's ring, the halo of a paid pot and the all-in flame.
import { colors, draw, tableSheets } from '#kit';
import { burst, easeOut, squashed, wave } from './motion.mjs';

const { at, circle, fade, filtered, stroke } = draw;

const glowingRing = (radius, width) =>
  filtered('blur', circle(radius, 'none', stroke(colors.glow, width * 1.8))) +
  circle(radius, 'none', stroke('#FFE9A6', width));

/** The game fits these frames to the winner's head, so the ring runs along their edge. It plays frames 2 to 11 in a loop. */
function winLight({ name, width }) {
  if (name === 'wa_back_light') return draw.halo(width / 2, colors.glow);
  if (name === 'wa_front_light') return glowingRing(width / 2 - 16, 5);
  const t = Number(name.match(/\d+/)) / 10;
  const radius = 97;
  const comet = at(0, -radius + 4, draw.halo(17, '#FFFFFF') + draw.sparkle(14 + 3 * wave(t, 2)));
  const trail = draw.path(
    `M0 ${-radius}A${radius} ${radius} 0 0 0 ${-radius * Math.sin(0.6)} ${-radius * Math.cos(0.6)}`,
    'none',
    stroke('#fff', 7, 0.85),
  );
  return (
    filtered('blur', circle(radius, 'none', stroke('#FFB62E', 13))) +
    circle(radius, 'none', stroke(colors.glow, 8)) +
    at(0, 0, draw.around(3, trail + comet), `rotate(${120 * t})`)
  );
}

function potHalo({ index }) {
  const t = (index + 1) / 16;
  const strength = Math.min(1, 4 * t, 2.5 * (1 - t));
  const ripple = fade(1 - t, circle(48 + 26 * easeOut(t), 'none', stroke('#FFE9A6', 3)));
  const glints = draw.around(10, (i) =>
    at(0, -50 - (i % 2 ? 12 : 20) * easeOut(t), draw.sparkle(5.5 + 3 * wave(t + i / 3, 2), '#FFF3C4')),
  );
  return fade(strength, glowingRing(48, 3.5) + ripple + at(0, 0, glints, `rotate(${40 * t})`));
}

function allInFlame({ index }) {
  const t = index / 10;
  const flame = at(0, -1, squashed(0.07 * wave(t, 2), draw.emoji('fire', 33), 16), `skewX(${6 * wave(t)})`);
  return (
    flame +
    at(0, 9, draw.chip('red', 18)) +
    at(
      0,
      -2,
      burst(t % 1, 4, 17, () => circle(1.3, colors.glow)),
    )
  );
}

export default [
  tableSheets('WinLight', winLight),
  tableSheets('Assign', potHalo),
  tableSheets('AllinAnim', allInFlame),
];

// The six things that players throw. Frame 0 flies across the table; the others play where it lands.
import { draw, range, tableSheets } from '#kit';
import { between, burst, easeOut, scatter, squashed, stream, twinkle, wave } from './motion.mjs';

const { at, circle, emoji, fade, path } = draw;

const scaled = (scale, body) => at(0, 0, body, `scale(${scale})`);
const fadingOut = (t, body) => fade(1 - 0.8 * between(t, 0.75, 1), body);

/** A rounded blot with uneven lobes. */
function splat(radius, fill, seed) {
  const count = 18;
  const points = range(0, count - 1).map((i) => {
    const reach = radius * (i % 2 ? 0.55 + 0.1 * scatter(seed + i) : 0.95 + 0.4 * scatter(seed + i));
    return [reach * Math.cos((2 * Math.PI * i) / count), reach * Math.sin((2 * Math.PI * i) / count)];
  });
  const middle = (i) => points[i % count].map((value, axis) => (value + points[(i + 1) % count][axis]) / 2);
  return path(`M${middle(count - 1)}${points.map((point, i) => `Q${point} ${middle(i)}`).join('')}Z`, fill);
}

const drips = (t, color) =>
  [
    [-22, 30],
    [2, 46],
    [24, 22],
  ]
    .map(([x, length]) => path(`M${x} 10v${14 + length * t}`, 'none', draw.stroke(color, 9)))
    .join('');

function egg(frame) {
  if (frame === 0) return at(0, 0, emoji('egg', 66), 'rotate(25)');
  if (frame === 1) return squashed(0.3, emoji('egg', 70), 0);
  const t = (frame - 1) / 11;
  const yolk = circle(20, 'orange') + circle(17, '#FFC933') + at(-6, -7, draw.ellipse(6, 4, '#FFF0B3'), 'rotate(-35)');
  const mess = drips(t, '#FBF8EE') + splat(54, '#FBF8EE', 3) + at(0, 14 * t, yolk);
  const shell = () => path('M-9 4Q0-12 10 2L5 0L2 6L-3 1Z', '#EBC9A0');
  return fadingOut(t, at(0, 10 * t, scaled(0.5 + 0.5 * easeOut(t * 3), mess))) + burst(t * 1.4, 8, 82, shell, 14);
}

function tomato(frame) {
  if (frame === 0) return emoji('tomato', 68);
  if (frame === 1) return squashed(0.35, emoji('tomato', 74), 0);
  const t = (frame - 1) / 6;
  const seeds = draw.around(7, (i) => at(0, -12 - 12 * scatter(i), draw.ellipse(2.4, 4, '#FFE08A')));
  const stalk = at(8, -30, draw.around(5, path('M0 0Q6-7 0-16Q-6-7 0 0Z', '#4C9A3F')));
  const mess = drips(t, '#D92B21') + splat(56, '#D92B21', 11) + splat(36, '#F4573F', 23) + seeds + stalk;
  return (
    fadingOut(t, at(0, 10 * t, scaled(0.55 + 0.45 * easeOut(t * 2), mess))) +
    burst(t * 1.1, 11, 86, (i) => circle(4 + 4 * scatter(i), '#E5392B'), 10)
  );
}

function bomb(frame) {
  if (frame <= 3) {
    const spark = frame === 0 ? '' : at(26, -26, draw.halo(14 + 6 * frame, '#FFD45E') + draw.sparkle(10 + 4 * frame));
    return at(
      0,
      0,
      draw.halo(52, '#FF7043', 0.25 + frame * 0.2) + emoji('bomb', 74) + spark,
      `rotate(${[0, -9, 9, -5][frame]}) scale(${1 + 0.09 * frame})`,
    );
  }
  const t = (frame - 3) / 7;
  const smoke = burst(
    between(t, 0.15, 1.12),
    9,
    62,
    (i) => circle(20 + 9 * scatter(i), i % 2 ? '#7C8494' : '#59606F'),
    -10,
  );
  const blast = fade(
    1 - between(t, 0.4, 0.75),
    draw.halo(96, '#FFB347') + emoji('collision', 100 + 85 * easeOut(t * 2.5)),
  );
  return fade(1.35 - t, smoke) + blast + burst(t, 12, 90, () => draw.sparkle(8, '#FFD45E'));
}

function flowers(frame) {
  if (frame <= 3) return at(0, 0, emoji('rose', 80), `rotate(${[0, -14, 14, 0][frame]})`);
  const t = (frame - 3) / 18;
  const bouquet = at(0, 6, emoji('bouquet', 70 + 46 * easeOut(t * 4)), `rotate(${7 * wave(t, 2)})`);
  const petals = burst(t, 10, 84, (i) => draw.ellipse(8, 5, i % 2 ? '#FF8FB1' : '#F0506E'), 12);
  const hearts = [-1, 1]
    .map((side) => stream(emoji('red-heart', 30), [30 * side, -10], [66 * side, -76])(t * 1.5 + side / 8))
    .join('');
  const kiss = t > 0.5 ? at(34, 30, emoji('kiss-mark', 58 * easeOut(between(t, 0.45, 0.7)))) : '';
  return fadingOut(t, draw.halo(84, '#FF8FB1', 0.5) + petals + bouquet + hearts + kiss);
}

/** Frames 5 and 6 are the two ends of the shake, and alternate from there on. */
function handshake(frame) {
  if (frame === 0) return emoji('waving-hand', 74);
  if (frame < 4) {
    const gap = frame === 2 ? 48 : 30;
    return at(-gap, 0, emoji('rightwards-hand', 78)) + at(gap, 0, emoji('leftwards-hand', 78));
  }
  const swing = [0, -1, 1][frame - 4];
  const glints = twinkle([
    [-62, -44],
    [60, -50],
    [66, 38],
    [-56, 50],
  ])(frame / 2);
  return draw.halo(88, '#FFD45E', 0.5) + at(0, 8 * swing, emoji('handshake', 116), `rotate(${4 * swing})`) + glints;
}

function toast(frame) {
  if (frame === 0) return emoji('beer-mug', 74);
  const [gap, tilt] = [
    [52, -6],
    [56, -16],
    [40, 4],
    [31, 16],
    [36, 12],
    [39, 8],
    [41, 4],
    [42, 0],
  ][frame - 1];
  const t = between(frame, 3, 8.6);
  const mug = at(gap, 14, emoji('beer-mug', 80), `rotate(${-tilt})`);
  const flash =
    frame === 4 || frame === 5 ? at(0, -22, draw.halo(50, '#FFF3C4') + draw.sparkle(frame === 4 ? 34 : 20)) : '';
  return (
    mug +
    at(0, 0, mug, 'scale(-1 1)') +
    flash +
    at(
      0,
      -34,
      burst(t, 10, 56, (i) => circle(4 + 4 * scatter(i), i % 3 ? '#FFFDF2' : '#FFC933'), 24),
    )
  );
}

export default [egg, bomb, flowers, handshake, toast, tomato].map((paint, i) =>
  tableSheets(`Props${i + 1}`, ({ index }) => paint(index)),
);

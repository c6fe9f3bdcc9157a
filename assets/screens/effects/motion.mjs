// Movement for frame animations. `t` runs from 0 to 1 over one pass; a motion wraps a fragment for that moment.
import { draw, range } from '#kit';

const { at } = draw;

export const wave = (t, cycles = 1) => Math.sin(2 * Math.PI * t * cycles);
export const clamp = (value) => Math.min(1, Math.max(0, value));
export const easeOut = (t) => 1 - (1 - clamp(t)) ** 3;

/** How far `t` has come between two moments, from 0 to 1. */
export const between = (t, from, to) => clamp((t - from) / (to - from));

/** A repeatable number from 0 to 1 that looks random. */
export const scatter = (seed) => Math.abs(Math.sin(seed * 127.1 + 3.7) * 43758.5453) % 1;

/** Flattens a fragment, or stretches it when `amount` is negative, about the floor under a face. */
export const squashed = (amount, body, floor = 36) =>
  at(0, floor, at(0, -floor, body), `scale(${1 + amount} ${1 - amount})`);

export const bounce = (cycles) => (t, body) => {
  const height = Math.abs(Math.sin(Math.PI * t * cycles));
  return at(0, 5 - 13 * height, squashed(0.12 * (1 - height) ** 2 - 0.04 * height, body));
};
export const squash = (cycles) => (t, body) => squashed(0.08 * wave(t + 0.1, cycles), body);
export const shake = (cycles) => (t, body) =>
  at(4 * wave(t + 0.02, cycles), 1.2 * wave(t, cycles + 2), body, `rotate(${3 * wave(t + 0.02, cycles)})`);
export const sway =
  (cycles, degrees = 12) =>
  (t, body) =>
    at(0, 20, at(0, -20, body), `rotate(${degrees * wave(t + 0.1, cycles)})`);
export const pulse = (cycles) => (t, body) => at(0, 0, body, `scale(${1 + 0.08 * wave(t + 0.1, cycles)})`);
export const nod = (cycles) => (t, body) =>
  at(0, 4 * wave(t + 0.1, cycles), body, `scale(1 ${1 - 0.04 * wave(t + 0.1, cycles)})`);
export const spin = (t, body) => at(0, 0, body, `rotate(${360 * t})`);

/** Things that leave `from` one after another, swell, and fade on their way to `to`; `arc` lifts the path's middle. */
export const stream =
  (body, from, to, { count = 2, arc = 0 } = {}) =>
  (t) =>
    range(1, count)
      .map((i) => {
        const age = (t + i / count + 0.2) % 1;
        const [x, y] = from.map((start, axis) => start + (to[axis] - start) * age);
        return draw.fade(
          3 * (1 - age),
          at(x, y - arc * Math.sin(Math.PI * age), body, `scale(${0.45 + 0.55 * easeOut(age)})`),
        );
      })
      .join('');

/** An effect and its mirror image. */
export const mirrored = (effect) => (t) => effect(t) + at(0, 0, effect(t), 'scale(-1 1)');

/** Glints that take turns at the given places. */
export const twinkle =
  (places, color = '#FFF3C4') =>
  (t) =>
    places.map(([x, y], i) => at(x, y, draw.sparkle(6.5 + 4.5 * wave(t + i / places.length + 0.1), color))).join('');

/** `count` pieces that fly outwards to `reach`, sink by `fall` and shrink away; `piece` gets each one's number. */
export const burst = (t, count, reach, piece, fall = 0) =>
  t <= 0 || t >= 1
    ? ''
    : range(1, count)
        .map((i) => {
          const angle = (2 * Math.PI * (i + scatter(i) * 0.7)) / count;
          const distance = reach * (0.6 + 0.4 * scatter(i + 40)) * easeOut(t);
          const turn = `rotate(${360 * scatter(i + 9) + 200 * t}) scale(${1 - t ** 3})`;
          return at(distance * Math.cos(angle), distance * Math.sin(angle) + fall * t * t, piece(i), turn);
        })
        .join('');

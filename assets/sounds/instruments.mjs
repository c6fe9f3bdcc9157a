// Voices. Pitches are MIDI note numbers (60 is middle C); a seed makes one hit differ from the next.
import { TAU, bandNoise, mix, randomSource, struck, voice } from './signal.mjs';

const hertz = (note) => 440 * 2 ** ((note - 69) / 12);

/** A struck body, from the [frequency ratio, level, decay] of its modes. */
function modal(frequency, modes, attack = 0.002) {
  const audible = modes.filter(([ratio]) => ratio * frequency < 14000);
  return mix(
    audible.map(([ratio, level, decay]) => [
      0,
      voice(decay * 6, (t) => Math.sin(TAU * frequency * ratio * t) * struck(t, attack, decay)),
      level,
    ]),
  );
}

export const marimba = (note) =>
  modal(hertz(note), [
    [1, 1, 0.13],
    [4, 0.25, 0.035],
    [9.9, 0.06, 0.012],
  ]);

export const bell = (note, ring = 0.28) =>
  modal(hertz(note), [
    [1, 1, ring],
    [2, 0.28, ring * 0.6],
    [3.01, 0.12, ring * 0.35],
    [5.4, 0.06, ring * 0.15],
  ]);

export function vibraphone(note, seconds) {
  const tone = modal(
    hertz(note),
    [
      [1, 1, 0.9],
      [4, 0.14, 0.2],
      [10, 0.02, 0.04],
    ],
    0.004,
  );
  let i = 0;
  return voice(
    seconds + 0.3,
    (t) => (tone[i++] ?? 0) * (1 - 0.15 * Math.sin(TAU * 4.6 * t)) * Math.exp(-Math.max(0, t - seconds) / 0.1),
  );
}

export function electricPiano(note, seconds) {
  const step = TAU * hertz(note);
  return voice(seconds + 0.25, (t) => {
    const tine = Math.sin(step * t) * (0.25 + 1.1 * Math.exp(-t / 0.3));
    return Math.sin(step * t + tine) * struck(t, 0.006, 1.3) * Math.exp(-Math.max(0, t - seconds) / 0.07);
  });
}

export function bass(note, seconds) {
  const step = TAU * hertz(note);
  const overtones = (t) =>
    0.5 * Math.sin(2 * step * t) * Math.exp(-t / 0.3) + 0.22 * Math.sin(3 * step * t) * Math.exp(-t / 0.14);
  return voice(seconds, (t) => (Math.sin(step * t) + overtones(t)) * struck(t, 0.01, 0.55));
}

/** A burst of noise around a frequency: snaps, brushes and rumbles. */
export function puff(seed, frequency, decay, attack = 0.001) {
  const noise = bandNoise(seed, 1);
  return voice(attack + decay * 6, (t) => noise(frequency) * struck(t, attack, decay));
}

/** Noise that swells and ebbs while it glides between two frequencies: cards and gestures. */
export function swish(seed, from, to, seconds, q = 1.4) {
  const noise = bandNoise(seed, q);
  return voice(seconds, (t) => noise(from * (to / from) ** (t / seconds)) * Math.sin((Math.PI * t) / seconds) ** 2);
}

/** A tone that glides as it dies away: thuds going down, bubbles going up. */
export function glide(from, to, decay) {
  const phase = (t) => to * t + (from - to) * decay * (1 - Math.exp(-t / decay));
  return voice(decay * 6, (t) => Math.sin(TAU * phase(t)) * struck(t, 0.002, decay));
}

export const wood = (frequency, decay = 0.018) =>
  mix([
    [
      0,
      modal(
        frequency,
        [
          [1, 1, decay],
          [1.72, 0.5, decay * 0.6],
          [2.9, 0.3, decay * 0.35],
        ],
        0.0006,
      ),
    ],
    [0, puff(frequency, frequency * 2.5, 0.003), 0.35],
  ]);

/** One clay chip landing on another. */
export function chip(seed) {
  const body = modal(
    2100 + 900 * randomSource(seed)(),
    [
      [1, 1, 0.008],
      [1.58, 0.7, 0.006],
      [2.31, 0.35, 0.004],
      [0.37, 0.35, 0.007],
    ],
    0.0004,
  );
  return mix([
    [0, body],
    [0, puff(seed, 3800, 0.002), 0.5],
  ]);
}

export const coin = (seed) =>
  modal(
    2300 + 1300 * randomSource(seed)(),
    [
      [1, 1, 0.06],
      [1.51, 0.55, 0.045],
      [2.32, 0.3, 0.025],
    ],
    0.0006,
  );

export const glass = (frequency) =>
  modal(
    frequency,
    [
      [1, 1, 0.14],
      [1.006, 0.5, 0.16],
      [2.41, 0.4, 0.06],
      [4.2, 0.15, 0.025],
    ],
    0.0005,
  );

/** `count` hits of `hit(seed)` at uneven times over `seconds`, dying down. */
export function scatter(seed, hit, count, seconds) {
  const random = randomSource(seed);
  return mix(
    Array.from({ length: count }, (_, i) => [
      (seconds * (i + (i ? random() * 0.8 : 0))) / count,
      hit(seed + i * 7.3),
      (0.55 + 0.45 * random()) * (1 - (0.55 * i) / count),
    ]),
  );
}

/** Notes one after another, `step` seconds apart. */
export const run = (instrument, notes, step) => mix(notes.map((note, i) => [i * step, instrument(note)]));

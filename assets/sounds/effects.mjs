// The sound effects, by file name. All tuned ones are in C major, so that they agree with each other and the music.
import {
  bell,
  chip,
  coin,
  electricPiano,
  glass,
  glide,
  marimba,
  puff,
  run,
  scatter,
  swish,
  wood,
} from './instruments.mjs';
import { looped, mix, normalised, reverberate, trimmed } from './signal.mjs';

/** An effect of [seconds, voice, gain] events, at the given peak level and with that much of a room around it. */
const effect = (peak, room, events) => () =>
  normalised([reverberate(mix(events()), room, 0.3 + 2 * room)], peak).map(trimmed);

const chord = (notes, seconds) => run((note) => electricPiano(note, seconds), notes, 0.012);
const knock = () =>
  mix([
    [0, wood(210, 0.028)],
    [0, glide(170, 95, 0.03), 0.7],
  ]);
const splash = (seed, frequency) =>
  mix([
    [0, swish(seed, frequency, frequency / 4, 0.2, 2.5)],
    [0.03, scatter(seed, (s) => glide(250 + (s % 5) * 60, 700, 0.014), 6, 0.3), 0.45],
  ]);
const smooch = () =>
  mix([
    [0, swish(1, 1500, 3400, 0.13, 9), 0.5],
    [0.12, glide(700, 1900, 0.016)],
    [0.12, puff(2, 2400, 0.006), 0.5],
  ]);
const clap = (seed) =>
  mix([
    [0, puff(seed, 1100, 0.006), 0.6],
    [0.009, puff(seed + 1, 1400, 0.022)],
  ]);

/** The wheel's pawl, which speeds up and then runs down with the wheel. */
function ratchet() {
  const ticksPerSecond = (t) => 2 + 24 * Math.min(0.3 + t / 0.5, 1, Math.exp(-2.2 * (t - 0.9)));
  const events = [];
  for (let t = 0; t < 2.8; t += 1 / ticksPerSecond(t)) {
    events.push([t, wood(events.length % 2 ? 980 : 900, 0.009)]);
  }
  return mix(events);
}

const REEL_TICKS = 24;
const REEL_LOOP = 1.6;

function reels() {
  const step = REEL_LOOP / REEL_TICKS;
  const ticks = Array.from({ length: REEL_TICKS }, (_, i) => [i * step, wood([620, 700, 660][i % 3], 0.01), 0.7]);
  const tune = run(marimba, [60, 64, 67, 72, 62, 67, 69, 74], 3 * step);
  return normalised([looped(mix([...ticks, [0, tune, 0.4]]), REEL_LOOP)], 0.26);
}

const interfaceSounds = {
  onclick: effect(0.32, 0.05, () => [
    [0, wood(880, 0.012)],
    [0, glide(520, 330, 0.014), 0.6],
  ]),
  huakuai: effect(0.2, 0.03, () => [[0, wood(1350, 0.006)]]),
  collect_coin: effect(0.42, 0.2, () => [
    [0, scatter(3, coin, 14, 0.7), 0.7],
    [0, run(bell, [79, 84], 0.09), 0.6],
  ]),
  logo: effect(0.45, 0.5, () => [
    [0, swish(4, 500, 3200, 0.5), 0.12],
    [0.3, chord([48, 55, 64, 71, 74], 1.1), 0.4],
    [0.3, run(bell, [76, 79, 83, 86], 0.11), 0.5],
  ]),
  lucktrun_start: effect(0.34, 0.1, () => [
    [0, swish(5, 300, 1500, 0.6), 0.3],
    [0, ratchet()],
  ]),
  lucktrun_end: effect(0.48, 0.35, () => [
    [0, wood(700)],
    [0.08, run(bell, [72, 76, 79, 84], 0.08), 0.7],
    [0.32, chord([60, 64, 67], 0.6), 0.4],
  ]),
};

const tableSounds = {
  dealCard: effect(0.3, 0.04, () => [
    [0, swish(6, 1700, 3900, 0.1)],
    [0.085, puff(7, 900, 0.008), 0.7],
  ]),
  flipCard: effect(0.36, 0.05, () => [
    [0, swish(8, 3200, 1700, 0.07), 0.5],
    [0.065, puff(9, 2100, 0.007)],
    [0.07, glide(260, 150, 0.012), 0.5],
  ]),
  fold: effect(0.28, 0.06, () => [
    [0, swish(10, 2800, 800, 0.24)],
    [0.17, puff(11, 600, 0.015), 0.6],
  ]),
  check: effect(0.52, 0.08, () => [
    [0, knock()],
    [0.14, knock(), 0.85],
  ]),
  addchips: effect(0.42, 0.08, () => [[0, scatter(12, chip, 5, 0.2)]]),
  ydcm: effect(0.4, 0.1, () => [
    [0, scatter(13, chip, 18, 0.55)],
    [0, swish(14, 700, 1300, 0.5), 0.1],
  ]),
  allin: effect(0.55, 0.25, () => [
    [0, glide(130, 55, 0.12)],
    [0, scatter(15, chip, 26, 0.7), 0.6],
    [0.02, chord([45, 52, 60, 64, 71], 0.7), 0.25],
  ]),
  allin_slider: effect(0.36, 0.25, () => [
    [0, swish(16, 600, 3000, 0.24), 0.25],
    [0.04, run(marimba, [69, 76, 81], 0.06)],
  ]),
  youturn: effect(0.42, 0.3, () => [
    [0, run(bell, [76, 81], 0.13)],
    [0, run(marimba, [64, 69], 0.13), 0.5],
  ]),
  time_countdown: effect(0.36, 0.12, () => [
    [0, wood(1040, 0.026)],
    [0, marimba(81), 0.3],
    [0.5, wood(780, 0.026), 0.8],
  ]),
  players_out_of_the_room: effect(0.3, 0.25, () => [[0, run(marimba, [72, 67, 60], 0.11)]]),
  victory: effect(0.48, 0.35, () => [
    [0, run(marimba, [67, 72, 76, 79], 0.085), 0.8],
    [0.34, bell(84, 0.35), 0.7],
    [0.34, chord([48, 60, 64, 67], 0.7), 0.3],
  ]),
  bigwin: effect(0.55, 0.4, () => [
    [0, run(bell, [72, 76, 79, 77, 81, 84, 79, 83, 86, 88], 0.1), 0.6],
    ...[
      [48, 60, 64],
      [53, 60, 69],
      [55, 62, 71],
    ].map((notes, i) => [0.3 * i, chord(notes, 0.26), 0.35]),
    [0.9, chord([48, 64, 67, 72], 1), 0.4],
    [0.9, scatter(17, coin, 20, 1.1), 0.3],
  ]),
  kiss: effect(0.36, 0.2, () => [
    [0, smooch()],
    [0.2, run(bell, [84, 88], 0.08), 0.25],
  ]),
};

// Each starts when its prop lands, and is timed to the frames in screens/effects/props.mjs.
const propSounds = {
  cheers_2: effect(0.42, 0.25, () => [
    [0.1, swish(18, 500, 1200, 0.25), 0.12],
    [0.37, glass(1870)],
    [0.385, glass(2350), 0.7],
    [0.42, puff(19, 5200, 0.12, 0.05), 0.08],
  ]),
  grenades: effect(0.6, 0.3, () => [
    [0, swish(20, 4200, 6000, 0.38), 0.12],
    [0.36, glide(140, 42, 0.16)],
    [0.36, puff(21, 190, 0.17, 0.004), 0.8],
    [0.36, puff(22, 1100, 0.06), 0.5],
  ]),
  eggs: effect(0.45, 0.1, () => [
    [0, scatter(23, (seed) => puff(seed, 2900, 0.004), 5, 0.06)],
    [0.09, glide(220, 100, 0.03), 0.7],
    [0.08, splash(24, 2000), 0.6],
  ]),
  tomato: effect(0.48, 0.1, () => [
    [0, glide(190, 70, 0.045)],
    [0.02, splash(25, 1400), 0.8],
  ]),
  kiss_flowers: effect(0.4, 0.4, () => [
    [0.3, run((note) => bell(note, 0.2), [72, 74, 76, 79, 81, 84, 88], 0.06), 0.5],
    [1.25, smooch()],
  ]),
  friendly: effect(0.42, 0.25, () => [
    [0.05, swish(26, 600, 1400, 0.25), 0.15],
    [0.34, clap(27)],
    [0.46, run(marimba, [72, 76, 72, 79], 0.115), 0.7],
  ]),
};

const slotSounds = {
  SlotStart: effect(0.42, 0.12, () => [
    [0, scatter(28, () => wood(760, 0.008), 5, 0.17), 0.6],
    [0.19, knock()],
    [0.2, swish(29, 400, 1800, 0.3), 0.25],
  ]),
  SlotLoop: reels,
  SlotEnd: effect(0.46, 0.1, () => [
    [0, knock()],
    [0.012, wood(560), 0.6],
    [0, marimba(60), 0.4],
  ]),
  SlotBet: effect(0.36, 0.12, () => [
    [0, coin(30)],
    [0.06, coin(31), 0.5],
    [0, wood(620), 0.6],
  ]),
  SlotAutoBet: effect(0.36, 0.15, () => [
    [0, wood(620), 0.6],
    [0, run(marimba, [72, 79], 0.08)],
  ]),
  SlotWin: effect(0.5, 0.35, () => [
    [0, run(bell, [72, 76, 79, 84, 79, 84, 88], 0.085), 0.6],
    [0.5, chord([48, 64, 67, 72], 0.8), 0.35],
    [0.45, scatter(32, coin, 16, 0.9), 0.3],
  ]),
};

export const effects = { ...interfaceSounds, ...tableSounds, ...propSounds, ...slotSounds };

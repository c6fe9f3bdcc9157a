// Signal processing. A voice is a Float32Array of samples; a sound is a list of channels.

export const RATE = 44100;
export const TAU = 2 * Math.PI;

const samplesIn = (seconds) => Math.round(seconds * RATE);

/** A repeatable source of numbers from 0 to 1, so that every build sounds the same. */
export function randomSource(seed) {
  let state = Math.imul(Math.round(seed * 1000) + 1, 2654435761) >>> 0;
  return () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0) / 2 ** 32;
}

/** A voice from a function of time. Its last moments fade, so that it never ends in a click. */
export function voice(seconds, sampleAt) {
  const samples = new Float32Array(samplesIn(seconds));
  const release = Math.min(0.04, seconds / 4);
  for (let i = 0; i < samples.length; i++)
    samples[i] = sampleAt(i / RATE) * Math.min(1, (seconds - i / RATE) / release);
  return samples;
}

/** The level of something struck: a rise over `attack`, then a decay with the time constant `decay`. */
export const struck = (t, attack, decay) => Math.min(1, t / attack) * Math.exp(-t / decay);

/** A function that gives the next sample of noise around a frequency, which may change; a higher `q` is narrower. */
export function bandNoise(seed, q) {
  const random = randomSource(seed);
  let [low, band] = [0, 0];
  return (frequency) => {
    const g = Math.tan((Math.PI * frequency) / RATE);
    const out = (band + g * (random() * 2 - 1 - low)) / (1 + g * (g + 1 / q));
    band = 2 * out - band;
    low += 2 * g * out;
    // Narrow and low bands hold less of the noise's power; this evens them out.
    return out * Math.sqrt(RATE / (8 * frequency * q));
  };
}

/** Adds [seconds, voice, gain] events up. */
export function mix(events) {
  const samples = new Float32Array(Math.max(...events.map(([start, part]) => samplesIn(start) + part.length)));
  for (const [start, part, gain = 1] of events) {
    const offset = samplesIn(start);
    for (let i = 0; i < part.length; i++) samples[offset + i] += part[i] * gain;
  }
  return samples;
}

function allPass(samples, delay) {
  const line = new Float32Array(delay);
  for (let i = 0; i < samples.length; i++) {
    const delayed = line[i % delay];
    line[i % delay] = samples[i] + delayed * 0.5;
    samples[i] = delayed - line[i % delay] * 0.5;
  }
}

/** The voice in a soft room whose echo dies away in `seconds`; another `spread` is another place in that room. */
export function reverberate(dry, amount, seconds, spread = 0) {
  const wet = new Float32Array(dry.length + samplesIn(seconds));
  for (const delay of [1117, 1277, 1423, 1559, 1709, 1867].map((length) => length + spread)) {
    const line = new Float32Array(delay);
    const feedback = 0.001 ** (delay / RATE / seconds);
    let dulled = 0;
    for (let i = 0; i < wet.length; i++) {
      dulled += (line[i % delay] - dulled) * 0.55;
      line[i % delay] = (i < dry.length ? dry[i] : 0) + dulled * feedback;
      wet[i] += dulled / 6;
    }
  }
  [557, 341, 227].forEach((delay) => allPass(wet, delay + spread));
  return mix([
    [0, dry],
    [0, wet, amount],
  ]);
}

/** A loop of the given length: whatever rings on past its end sounds at its start. */
export function looped(samples, seconds) {
  const loop = new Float32Array(samplesIn(seconds));
  samples.forEach((sample, i) => (loop[i % loop.length] += sample));
  return loop;
}

export function normalised(channels, peak) {
  const loudest = Math.max(
    ...channels.map((samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0)),
  );
  return channels.map((samples) => samples.map((sample) => (sample * peak) / loudest));
}

/** The voice without its inaudible end. */
export const trimmed = (samples) =>
  samples.subarray(0, samples.findLastIndex((sample) => Math.abs(sample) > 0.0005) + 1);

// The lobby's music: sixteen bars of slow lounge swing for electric piano, bass, brushes and vibraphone.
import { bass, electricPiano, puff, swish, vibraphone } from './instruments.mjs';
import { looped, mix, normalised, randomSource, reverberate } from './signal.mjs';

const BEAT = 60 / 88;
const SWING = 0.64;

/** Each chord's bass root and piano voicing. */
const CHORDS = {
  Cmaj9: [36, [52, 55, 59, 62]],
  Am9: [45, [55, 59, 60, 64]],
  Dm9: [38, [53, 57, 60, 64]],
  G13: [43, [53, 57, 59, 64]],
  Em7: [40, [55, 59, 62, 64]],
  A7: [45, [55, 58, 61, 64]],
  Fmaj9: [41, [52, 57, 60, 67]],
  Fm6: [41, [53, 56, 60, 62]],
};

/** A bar is a chord and its melody, as [beat, note, beats held]. */
const BARS = [
  [
    'Cmaj9',
    [
      [0.5, 76, 0.5],
      [1, 79, 1],
      [2.5, 74, 1.5],
    ],
  ],
  [
    'Am9',
    [
      [1, 72, 0.5],
      [1.5, 71, 0.5],
      [2, 72, 0.5],
      [2.5, 76, 1.5],
    ],
  ],
  [
    'Dm9',
    [
      [0.5, 77, 0.5],
      [1, 81, 1],
      [2.5, 76, 1.5],
    ],
  ],
  ['G13', [[1, 74, 2.5]]],
  [
    'Em7',
    [
      [0.5, 74, 0.5],
      [1, 79, 1],
      [2.5, 83, 1.5],
    ],
  ],
  [
    'A7',
    [
      [0.5, 81, 0.5],
      [1, 79, 0.5],
      [1.5, 76, 1],
      [3, 73, 1],
    ],
  ],
  [
    'Dm9',
    [
      [0, 74, 1.5],
      [1.5, 77, 0.5],
      [2.5, 76, 1.5],
    ],
  ],
  ['G13', [[0.5, 71, 2]]],
  [
    'Fmaj9',
    [
      [0, 69, 0.5],
      [0.5, 72, 0.5],
      [1, 76, 0.5],
      [1.5, 79, 2.5],
    ],
  ],
  [
    'Fm6',
    [
      [0.5, 80, 1],
      [1.5, 79, 0.5],
      [2, 77, 0.5],
      [2.5, 74, 1.5],
    ],
  ],
  [
    'Em7',
    [
      [0, 76, 1.5],
      [1.5, 79, 0.5],
      [2.5, 71, 1.5],
    ],
  ],
  [
    'A7',
    [
      [1, 73, 0.5],
      [1.5, 76, 0.5],
      [2.5, 79, 1.5],
    ],
  ],
  [
    'Dm9',
    [
      [0, 77, 1],
      [1.5, 76, 0.5],
      [2, 74, 0.5],
      [2.5, 69, 1.5],
    ],
  ],
  [
    'G13',
    [
      [0.5, 71, 0.5],
      [1, 74, 0.5],
      [1.5, 76, 1],
      [3, 74, 1],
    ],
  ],
  ['Cmaj9', [[0, 72, 3.5]]],
  ['G13', []],
];

/** The piano's rhythm in odd and even bars, as [beat, beats held]. */
const COMPING = [
  [
    [0, 1.3],
    [1.5, 2.2],
  ],
  [
    [0, 2.2],
    [2.5, 1.2],
  ],
];

/** The time of a beat in a bar; off-beats come late. */
const timeOf = (bar, beat) => (4 * bar + Math.floor(beat) + (beat % 1 ? SWING : 0)) * BEAT;

const pianoPart = (bar, random) =>
  COMPING[bar % 2].flatMap(([beat, held]) =>
    CHORDS[BARS[bar][0]][1].map((note, i) => [
      timeOf(bar, beat) + i * 0.011,
      electricPiano(note, held * BEAT),
      0.085 + 0.025 * random(),
    ]),
  );

/** Root, fifth, and a step up to the next bar's root. */
function bassPart(bar) {
  const [root, next] = [bar, (bar + 1) % BARS.length].map((index) => CHORDS[BARS[index][0]][0]);
  const fifth = root + (root > 41 ? -5 : 7);
  return [
    [0, root, 1.9, 0.34],
    [2, fifth, 1.5, 0.28],
    [3.5, next - 1, 0.34, 0.18],
  ].map(([beat, note, held, gain]) => [timeOf(bar, beat), bass(note, held * BEAT), gain]);
}

const brushPart = (bar, random) => [
  ...[0, 1, 1.5, 2, 3, 3.5].map((beat) => [
    timeOf(bar, beat),
    puff(random(), 7000, beat % 2 === 1 ? 0.05 : 0.025, 0.004),
    beat % 2 === 1 ? 0.035 : 0.02,
  ]),
  ...[0, 2].map((beat) => [timeOf(bar, beat + 0.5) - 0.2, swish(random(), 2200, 3600, 0.6), 0.012]),
];

const melodyPart = (bar, random) =>
  BARS[bar][1].map(([beat, note, held]) => [timeOf(bar, beat), vibraphone(note, held * BEAT), 0.19 + 0.05 * random()]);

export function lobbyMusic() {
  const random = randomSource(1);
  const [piano, low, brushes, melody] = [pianoPart, bassPart, brushPart, melodyPart].map((part) =>
    mix(BARS.flatMap((_, bar) => part(bar, random))),
  );
  // The piano sits a little to the left, the vibraphone and the brushes to the right; the bass stays dry.
  const channel = (side, spread) => {
    const band = mix([
      [0, piano, 1 - side],
      [0, melody, 1 + side],
      [0, brushes, 1 + side],
    ]);
    return looped(
      mix([
        [0, reverberate(band, 0.45, 1.8, spread)],
        [0, low],
      ]),
      timeOf(BARS.length, 0),
    );
  };
  return normalised([channel(-0.22, 0), channel(0.22, 23)], 0.55);
}

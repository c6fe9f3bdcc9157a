// The pieces that the game composes card faces from.
import { colors, draw, tableSheets } from '#kit';

const { at, box, circle, path, stroke } = draw;

const INKS = { black: colors.ink, red: colors.cardRed, club: '#148A57', diamond: '#2259C4' };
const CAP_HEIGHT = 0.727;

/** Width of the widest ranks, as a share of their font size; they are narrowed to fit their frame. */
const RANK_WIDTHS = { 10: 1.2, Q: 0.76, A: 0.76, J: 0.56 };

function rank(value, ink, width, height) {
  const size = (height - 2.5) / CAP_HEIGHT;
  const narrowing = Math.min(1, (width - 1) / (size * (RANK_WIDTHS[value] ?? 0.68)));
  const glyph = draw.text(value, size, ink, {
    weight: 800,
    attributes: value === '10' ? `letter-spacing="${-size * 0.05}"` : '',
  });
  // The queen's tail needs room below the line.
  return value === 'Q'
    ? at(0, -0.8, glyph, `scale(${narrowing} 0.92)`)
    : at(value === '10' ? 1.5 : 0, 0, glyph, `scale(${narrowing} 1)`);
}

const outlined = (outline, fill) => path(outline, fill, stroke('#8A5A12', 1));

const HEADWEAR = {
  king: (jewel) =>
    outlined('M-16 6L-19-13L-9-4L0-17L9-4L19-13L16 6Q0 2-16 6Z', 'gold') + at(0, -2.5, circle(2.8, jewel)),
  queen: (jewel) =>
    outlined('M-13 5L-16-7L-7-2L0-12L7-2L16-7L13 5Q0 1-13 5Z', 'gold') +
    [
      [-16, -8],
      [0, -13],
      [16, -8],
    ]
      .map(([x, y]) => at(x, y, circle(2.3, jewel)))
      .join(''),
  prince: (cloth) =>
    outlined('M7-3Q10-18 24-18Q22-6 7-3Z', 'gold') +
    path('M-17 7Q-25-4-8-9Q14-13 18 0L17 7Q0 2-17 7Z', cloth) +
    path('M-16 6.5Q0 1.5 16 6.5', 'none', stroke('#E5A42B', 3)),
};

const LOOKS = {
  king: { top: ['shortRound'], facialHair: ['beardMajestic'], facialHairProbability: 100, mouth: ['twinkle'] },
  queen: { top: ['straight01'], mouth: ['twinkle'] },
  prince: { top: ['shortFlat'], mouth: ['smile'] },
};

const HAIR = {
  red_king: 'b7b0ad',
  black_king: '4a312c',
  red_queen: 'd6a04a',
  black_queen: '2c1b18',
  red_prince: 'a55728',
  black_prince: '2c1b18',
};

/** A bust in the lower right, clear of the rank and the small pip that lie over the frame's top left. */
function figure(color, role, width, height) {
  const cloth = color === 'red' ? '#C42536' : '#27407A';
  const hair = [HAIR[`${color}_${role}`]];
  const bust = draw.person(role, 88, {
    ...LOOKS[role],
    eyes: ['default'],
    eyebrows: ['defaultNatural'],
    skinColor: ['edb98a'],
    hairColor: hair,
    facialHairColor: hair,
    clothing: ['shirtCrewNeck'],
    clothesColor: [cloth.slice(1)],
  });
  const chain = path('M-17 25Q0 47 17 25', 'none', stroke('#F2C14E', 2.5)) + at(0, 37, circle(3.6, 'gold'));
  const body = at(role === 'queen' ? 4 : 6, height / 2 - 44, bust + chain + at(0, -28, HEADWEAR[role](cloth)));
  return draw.clipped('figure', box(width - 2, height, 6, '#000'), body);
}

function piece({ name, width, height }) {
  const [first, second] = name.split('_');
  if (name === 'card_bg') return draw.cardBlank(width - 2, height - 2);
  if (second === 'small') return at(0, height > 30 ? 1 : 0, draw.suit(first, Math.min(height * 1.1, 27)));
  if (second === 'big') return at(5, 2, draw.suit(first, 64));
  if (second in LOOKS) return figure(first, second, width, height);
  return rank(second, INKS[first], width, height);
}

export default ['CommonCard', 'PinePoker', 'HandlCard', 'HandrCard'].map((table) => tableSheets(table, piece));

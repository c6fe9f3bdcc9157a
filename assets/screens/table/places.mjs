// Where things lie at each of the nine places, in design pixels from the table's centre, with y pointing up.
import { range } from '#kit';

export const PLACES = range(1, 9);

/** The right half and the bottom place; places 6 to 9 mirror 4 to 1. `seat` repeats CRoomConfig::m_seatPos. */
const RIGHT_HALF = {
  1: { seat: [268, 268], cards: [166, 196], bet: [272, 138], button: [334, 122] },
  2: { seat: [470, 190], cards: [384, 150], bet: [366, 72], button: [424, 62] },
  3: { seat: [540, -2], cards: [450, 10], bet: [386, -12], button: [434, -58] },
  4: { seat: [439, -168], cards: [350, -146], bet: [330, -64], button: [388, -84] },
  5: { seat: [0, -180], cards: [86, -146], bet: [-30, -92], button: [-76, -94] },
};

export const mirrored = ([x, y]) => [-x, y];

/** One of a place's points: 'seat', 'cards' (face down), 'bet' or 'button' (the dealer's). */
export const spot = (place, what) => (place <= 5 ? RIGHT_HALF[place][what] : mirrored(RIGHT_HALF[10 - place][what]));

/** Where place 1's bet makes way to when the row of pots reaches it. */
export const BET_BESIDE_POTS = [214, 156];

/** The middle of the board cards, as they are drawn. */
export const BOARD_Y = 22;

/** The table's far edge, behind which the dealer stands. */
export const FAR_EDGE = 228;

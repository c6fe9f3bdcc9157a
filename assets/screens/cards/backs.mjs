// Card backs, the blanks under board cards, their highlights and the frames of a card turning over.
import { colors, draw, named, pack, picture, range } from '#kit';

const { at, box, stroke } = draw;

/** The colour words of the file names, and their gradients. */
const BACKS = Object.entries({ bule: 'blue', red: 'red', gold: 'amber' });

const HAND_CARD = [88, 122];
const FLAT_CARD = [104, 138];

// In the raised view the game lifts a board card's face by 28, shifts it by 2 and leans it towards the
// table's middle. The pictures under the face carry the same lift, shift and lean.
const BOARD_CARD = [92, 124];
const LIFT = 28;
const LEANS = [5, 3, -1, -6, -9];

function onBoard(index, body) {
  const lean = (LEANS[index - 1] * Math.PI) / 180;
  return picture(
    140,
    208,
    at(index <= 3 ? 2 : -2, -LIFT, body, `matrix(1 0 ${-Math.sin(lean)} ${Math.cos(lean)} 0 0)`),
  );
}

const perBoardPlace = (name, body) => named(range(1, 5), (index) => [name(index), onBoard(index, body)]);

const filling = ([width, height], paint) => picture(width, height, paint(width - 2, height - 2));

const goldEdge = (width, height) => box(width, height, width * 0.1, 'none', stroke(colors.glow, 3.5));
const glowingEdge = (width, height) =>
  draw.fade(0.9, draw.filtered('blur', box(width + 4, height + 4, width * 0.1, 'none', stroke(colors.glow, 6)))) +
  goldEdge(width, height);

/** A card seen part of the way round, `share` of its width showing. */
const turning = (share, body) =>
  picture(100, 146, at(0, 0, body, `scale(${share} ${1 + (1 - share) * 0.08}) skewY(${(1 - share) * 8})`));

export default [
  pack('Poker/pokerbg', {
    ...named(BACKS, ([word, color]) => [
      `pokerbg/card_back_${word}.png`,
      filling(HAND_CARD, (w, h) => draw.cardBack(color, w, h)),
    ]),
    ...named(BACKS, ([word, color]) => [
      `pokerbg/card_back_${word}_small.png`,
      picture(38, 50, draw.filtered('lift', draw.cardBack(color, 32, 44))),
    ]),
    ...Object.assign(
      {},
      ...BACKS.map(([word, color]) =>
        perBoardPlace((i) => `pokerbg/public_bg_${word}_${i}.png`, draw.cardBack(color, ...BOARD_CARD)),
      ),
    ),
    // The face's pieces are placed from the corner of these two, so their sizes centre the face on its blank.
    'pokerbg/card_front.png': filling([86, 116], draw.cardBlank),
    'pokerbg/card_front_n.png': filling(FLAT_CARD, draw.cardBlank),
    // The game shows this one 1 to the left of the card and 3 below it.
    'cardpoker/high_light_bg.png': picture(92, 129, at(1, -3, goldEdge(84.5, 118.5))),
    'cardpoker/high_light_bg_n.png': picture(132, 166, glowingEdge(FLAT_CARD[0] - 2, FLAT_CARD[1] - 2)),
  }),
  pack('Poker/PublicCard', {
    ...perBoardPlace((i) => `publiccard/public_blank_${i}.png`, draw.filtered('lift', draw.cardBlank(...BOARD_CARD))),
    ...perBoardPlace((i) => `publiccard/high_light_frame/public_card_frame_${i}h.png`, glowingEdge(...BOARD_CARD)),
    // The flat view uses the same shade under a card that is not lifted by 28, so it stays low and soft.
    ...named(range(1, 5), (i) => [
      `publiccard/public_blank_shade_${i}.png`,
      picture(112, 124, at(0, 30, draw.filtered('blur', box(84, 36, 10, '#00000066')))),
    ]),
    ...Object.assign(
      {},
      ...BACKS.map(([word, color]) =>
        named([0.92, 0.62, 0.22].entries(), ([i, share]) => [
          `turncard/ani_turncard_${word}_${i}.png`,
          turning(share, draw.cardBack(color, ...BOARD_CARD)),
        ]),
      ),
    ),
    'turncard/ani_turncard_3.png': turning(0.35, draw.cardBlank(...BOARD_CARD)),
    'turncard/ani_turncard_4.png': turning(0.8, draw.cardBlank(...BOARD_CARD)),
  }),
];

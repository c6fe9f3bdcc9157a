// The frame tables that are compiled into the game. Both the C++ data (emit.mjs) and the pictures
// (sheets.mjs) come from here. This folder uses no packages, so that compiling never waits for npm.
import { named, range } from '../kit/assets.mjs';
import { place } from './place.mjs';

const padded = (number, digits) => String(number).padStart(digits, '0');
const sized = (names, width, height) => named(names, (name) => [`${name}.png`, [width, height]]);

export const RANKS = [...range(2, 10), 'J', 'Q', 'K', 'A'];
export const SUITS = ['club', 'diamond', 'heart', 'spade'];

const ranks = (...sets) => sets.flatMap((set) => RANKS.map((rank) => `${set}_${rank}`));
const pips = (size) => SUITS.map((suit) => `${suit}_${size}`);
const figures = (figure) => [`black_${figure}`, `red_${figure}`];

/** The places of frames whose names end in .png. */
const spots = (entries) => named(Object.entries(entries), ([name, spot]) => [`${name}.png`, spot]);

/** An animation of equal frames numbered from `first`; `fixed` gives the places of some by their number. */
function animation(image, { prefix, digits, first, count, size, fixed }) {
  const name = (number) => `${prefix}${padded(number, digits)}`;
  const names = range(first, first + count - 1).map(name);
  return place(
    image,
    sized(names, ...size),
    spots(named(Object.entries(fixed), ([number, spot]) => [name(number), spot])),
  );
}

const expression = (id, count, fixed) =>
  animation(`Anim/expressionuseface/expression${id}_pin.png`, {
    prefix: `expression${id}`,
    digits: 2,
    first: 1,
    count,
    size: [165, 165],
    fixed,
  });

const prop = (number, count, fixed) =>
  animation(`Anim/prop/props${number}_pin.png`, {
    prefix: `props${number}`,
    digits: 3,
    first: 0,
    count,
    size: [200, 200],
    fixed,
  });

const handCards = (image, { ten, jack, pip }, fixed) =>
  place(
    image,
    {
      ...sized(['card_bg'], 200, 119),
      ...sized(ranks('black', 'red'), 32, jack[1]),
      ...sized(['black_10', 'red_10'], ...ten),
      ...sized(['black_J', 'red_J'], ...jack),
      ...sized(pips('small'), ...pip),
    },
    spots({ card_bg: [2, 2], ...fixed }),
  );

const wholeImage = (name) => ({ name: `${name}.png`, image: `Pack/${name}.png`, x: 0, y: 0, width: 38, height: 39 });

/** Each table is a list of { name, image, x, y, width, height }. Frames with one place show one picture. */
export const tables = {
  WinLight: place(
    'UI/UISmall/Pack/win_light_pin.png',
    {
      wa_back_light: [190, 190],
      wa_front_light: [160, 160],
      ...named(range(1, 12), (n) => [`wa_light_${n}`, [220, 220]]),
    },
    {
      wa_back_light: [2, 2],
      wa_front_light: [194, 2],
      wa_light_1: [356, 2],
      wa_light_3: [446, 224],
      wa_light_9: [2, 668],
    },
    890,
  ),
  CommonCard: place(
    'Pack/Poker/common_card_pin.png',
    {
      ...sized(['card_bg'], 88, 122),
      ...sized(figures('king'), 79, 100),
      ...sized(figures('queen'), 77, 100),
      ...sized(figures('prince'), 79, 99),
      ...sized(pips('big'), 64, 62),
      ...sized(pips('small'), 34, 34),
      ...sized(ranks('black', 'red'), 32, 27),
    },
    spots({ card_bg: [2, 2], red_king: [92, 2], spade_big: [2, 228], heart_small: [104, 307], red_10: [138, 398] }),
    256,
  ),
  PinePoker: place(
    'Pack/Poker/pine_poker_pin.png',
    {
      ...sized(['card_bg'], 80, 108),
      ...sized(ranks('black', 'club', 'diamond', 'red'), 44, 60),
      ...sized(pips('small'), 28, 28),
    },
    spots({ card_bg: [2, 2], club_A: [94, 154], heart_small: [482, 64] }),
  ),
  HandlCard: handCards(
    'Pack/Poker/handl_card_pin.png',
    { ten: [49, 44], jack: [18, 45], pip: [25, 24] },
    { red_10: [204, 2], black_J: [65, 251], heart_small: [229, 165] },
  ),
  HandrCard: handCards(
    'Pack/Poker/handr_card_pin.png',
    { ten: [47, 40], jack: [20, 43], pip: [24, 22] },
    { red_10: [258, 2], black_J: [236, 48], heart_small: [485, 42] },
  ),
  Assign: animation('Pack/assign_pin.png', {
    prefix: 'assign_',
    digits: 2,
    first: 1,
    count: 15,
    size: [160, 160],
    fixed: { 1: [164, 650], 2: [2, 812], 15: [2, 2] },
  }),
  AllinAnim: animation('Pack/SubPack/allin_anim_pin.png', {
    prefix: 'allin_',
    digits: 2,
    first: 1,
    count: 15,
    size: [40, 38],
    fixed: { 1: [44, 162], 2: [2, 202], 15: [2, 2] },
  }),
  MoneyNum: [
    ...place(
      'Pack/money_num_pin.png',
      {
        ...sized(['wan', 'yi'], 38, 36),
        ...sized([...range(0, 9), 'b', 'k', 'm'], 22, 34),
        ...sized(['dou'], 12, 16),
        ...sized(['dian'], 10, 12),
        // The counters ask for the minus by the name of the loose picture, which no set of sheet glyphs replaces.
        ...sized(['CoinNumber/-'], 16, 34),
      },
      spots({ 0: [2, 112], dian: [106, 20], dou: [106, 2], wan: [42, 2] }),
    ),
    wholeImage('wanfan'),
    wholeImage('yifan'),
  ],
  ExpressionIcon: animation('Anim/expression_icon_pin.png', {
    prefix: 'expression_button',
    digits: 1,
    first: 1,
    count: 27,
    size: [80, 80],
    fixed: { 9: [2, 2], 8: [2, 84], 1: [412, 166], 10: [330, 166], 24: [412, 2] },
  }),
  Expression10: expression(10, 2, { 1: [2, 169], 2: [2, 2] }),
  Expression50: expression(50, 2, { 1: [2, 169], 2: [2, 2] }),
  Expression90: expression(90, 3, { 1: [2, 336], 2: [2, 169], 3: [2, 2] }),
  Expression170: expression(170, 3, { 1: [2, 336], 2: [2, 169], 3: [2, 2] }),
  Expression220: expression(220, 10, {
    ...named([1, 3, 5], (n) => [n, [169, 2]]),
    ...named([2, 4], (n) => [n, [2, 336]]),
    6: [2, 169],
    ...named(range(7, 10), (n) => [n, [2, 2]]),
  }),
  Expression250: expression(250, 4, { 1: [169, 169], 2: [2, 169], 3: [169, 2], 4: [2, 2] }),
  Props1: prop(1, 13, { 0: [204, 810], 1: [204, 608], 4: [810, 2], 12: [2, 2] }),
  Props2: prop(2, 11, { 0: [204, 406], 2: [810, 2], 10: [2, 2] }),
  Props3: prop(3, 22, { 0: [810, 406], 2: [406, 810], 3: [810, 406], 21: [2, 2] }),
  Props4: prop(4, 15, { 0: [204, 406], 1: [204, 406], ...named(range(5, 14), (n) => [n, n % 2 ? [204, 2] : [2, 2]]) }),
  Props5: prop(5, 9, { 0: [204, 608], 1: [2, 810], 8: [2, 2] }),
  Props6: prop(6, 8, { 0: [2, 810], 2: [204, 406], 7: [2, 2] }),
};

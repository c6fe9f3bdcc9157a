// The expressions of the chat board's three pages, and those that are played at a seat.
import { draw, named, pack, picture, range, tableSheets } from '#kit';
import { FACE_SIZE, MOOD_SIZE, animalMoods, moods } from './moods.mjs';

const { at, emoji } = draw;

/** An expression's number joins the digits of its page and of its place there: 19 is followed by 110. */
const numberOf = (page, index) => `${page}${index + 1}`;

const moment = (mood, t, size) => at(0, 0, mood.moment(t), `scale(${size / MOOD_SIZE})`);

/** The first page with the frame counts that the game plays; each pass lasts a second. */
const FACES = Object.entries({
  happy: 13,
  laughing: 20,
  inLove: 23,
  cool: 17,
  crying: 23,
  angry: 15,
  shocked: 12,
  thinking: 19,
  sleeping: 29,
  rich: 21,
  dizzy: 36,
  kissing: 33,
  nervous: 17,
  partying: 36,
  rolling: 23,
  teasing: 25,
}).map(([name, count]) => [moods[name], count]);

const ANIMALS = animalMoods.map((mood) => [mood, 4]);

function animatedPage(page, items, { buttonSize, frameSize }) {
  const button = ([mood], index) => [
    `expression_btn_${numberOf(page, index)}.png`,
    picture(buttonSize, buttonSize, emoji(mood.face, buttonSize)),
  ];
  const animation = ([mood, count], index) => {
    const name = `expression${numberOf(page, index)}`;
    const frame = (i) => [`${name}_${i}.png`, picture(frameSize, frameSize, moment(mood, (i - 1) / count, frameSize))];
    return pack(`SubPack/expressions/${name}`, named(range(1, count), frame));
  };
  return [pack(`SubPack/expressionsbtns_${page}`, named(items, button)), items.map(animation)];
}

/** The third page: wide stills, each a remark in two emoji. */
const STICKERS = [
  ['smiling-face-with-smiling-eyes', 'waving-hand'],
  ['beaming-face-with-smiling-eyes', 'thumbs-up'],
  ['unamused-face', 'thumbs-down'],
  ['star-struck', 'clapping-hands'],
  ['relieved-face', 'ok-hand'],
  ['winking-face', 'victory-hand'],
  ['pleading-face', 'folded-hands'],
  ['face-with-steam-from-nose', 'flexed-biceps'],
  ['slightly-smiling-face', 'handshake'],
  ['grimacing-face', 'crossed-fingers'],
  ['smiling-face-with-halo', 'four-leaf-clover'],
  ['money-mouth-face', 'money-bag'],
  ['loudly-crying-face', 'money-with-wings'],
  ['smiling-face-with-sunglasses', 'crown'],
  ['partying-face', 'trophy'],
  ['smiling-face-with-horns', 'fire'],
  ['cold-face', 'snowflake'],
  ['yawning-face', 'alarm-clock'],
  ['face-with-rolling-eyes', 'snail'],
  ['face-with-monocle', 'magnifying-glass-tilted-left'],
  ['lying-face', 'joker'],
  ['smirking-face', 'tropical-fish'],
  ['fearful-face', 'shark'],
  ['face-with-hand-over-mouth', 'baby-chick'],
  ['exploding-head', 'bomb'],
  ['face-with-crossed-out-eyes', 'white-flag'],
  ['crying-face', 'broken-heart'],
  ['smiling-face-with-hearts', 'rose'],
  ['woozy-face', 'clinking-beer-mugs'],
  ['face-savoring-food', 'popcorn'],
  ['sleepy-face', 'hot-beverage'],
  ['nerd-face', 'light-bulb'],
  ['cowboy-hat-face', 'bullseye'],
  ['zany-face', 'game-die'],
  ['grinning-squinting-face', 'rocket'],
];

/** Hides the head over which a sticker is shown. */
const plate = draw.box(196, 112, 44, 'slate', draw.stroke('gold', 3));

const sticker = ([face, thing], index) => [
  `expression_btn_${numberOf(3, index)}.png`,
  picture(200, 116, plate + at(-42, 0, emoji(face, 94)) + at(48, 0, emoji(thing, 76))),
];

/** Seat expressions by item id, with the moment of the mood that each frame shows. */
const SEAT = {
  10: [moods.happy, [0, 0.5]],
  50: [moods.laughing, [0.03, 0.78]],
  90: [moods.inLove, [0, 1 / 3, 2 / 3]],
  170: [moods.crying, [0.35, 0.55, 0.8]],
  220: [moods.angry, [0.05, 0.22, 0.05, 0.22, 0.05, 0.4, 0.9, 0.9, 0.9, 0.9]],
  250: [moods.rich, [0, 0.27, 0.5, 0.77]],
};

/** Icon n stands for item id 10 n; those without a seat expression borrow the stickers' faces. */
const iconFace = (number) => SEAT[number * 10]?.[0].face ?? STICKERS[number][0];

export default [
  // At these frame sizes a face just covers the head under it.
  animatedPage(1, FACES, { buttonSize: FACE_SIZE - 6, frameSize: 146 }),
  // The game enlarges this page's buttons by 1.2 and its animations by 1.4.
  animatedPage(2, ANIMALS, { buttonSize: 64, frameSize: 104 }),
  pack('SubPack/expressionsbtns_3', named(STICKERS, sticker)),
  Object.entries(SEAT).map(([id, [mood, moments]]) =>
    tableSheets(`Expression${id}`, ({ index, width }) => moment(mood, moments[index], width)),
  ),
  tableSheets('ExpressionIcon', ({ name }) => emoji(iconFace(Number(name.match(/\d+/))), 76)),
];

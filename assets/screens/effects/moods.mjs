// A mood draws one moment of an animated face, in a square of 120.
import { draw } from '#kit';
import { bounce, mirrored, nod, pulse, shake, spin, squash, stream, sway, twinkle } from './motion.mjs';

const { at, emoji } = draw;

export const MOOD_SIZE = 120;
export const FACE_SIZE = 82;

/** `faces` are shown in turn; the last is the one on the mood's button. */
function mood(faces, motion, ...effects) {
  const names = [faces].flat();
  const moment = (t) =>
    motion(t, emoji(names[Math.floor(t * names.length + 1e-6)], FACE_SIZE)) +
    effects.map((effect) => effect(t)).join('');
  return { face: names.at(-1), moment };
}

const tears = mirrored(stream(emoji('droplet', 19), [26, 0], [50, 30], { arc: 14 }));
const sweat = stream(emoji('droplet', 19), [30, -30], [48, -4], { count: 1, arc: 8 });
const hearts = mirrored(stream(emoji('red-heart', 22), [34, -8], [46, -47]));
const kisses = stream(emoji('red-heart', 28), [18, 16], [44, -38]);
const steam = mirrored(stream(at(0, 0, emoji('dashing-away', 28), 'rotate(-40)'), [30, -24], [45, -44]));
const snores = stream(draw.text('Z', 24, '#9CCBFF', { weight: 900 }), [22, -22], [48, -48], { count: 3 });
const coins = mirrored(stream(emoji('coin', 22), [30, -30], [48, 40], { arc: 34 }));
const notes = stream(draw.icon('music', 26, '#9CCBFF'), [30, -10], [46, -46]);
const question = stream(draw.text('?', 32, 'gold', { weight: 900 }), [36, -22], [46, -44], { count: 1 });
const alarm = mirrored(stream(draw.text('!', 30, 'red', { weight: 900 }), [38, -20], [49, -42], { count: 1 }));
const glints = twinkle([
  [-44, -38],
  [46, -26],
  [40, 42],
]);
const stars = (t) =>
  [0, 1, 2]
    .map((i) => {
      const angle = 2 * Math.PI * (t + i / 3);
      return at(38 * Math.cos(angle), -40 + 8 * Math.sin(angle), emoji('star', 18 + 4 * Math.sin(angle)));
    })
    .join('');
const confetti = ['#F06468', '#4F9DF7', '#35C98A'].map((color, i) =>
  mirrored(
    stream(
      at(0, 0, draw.box(9, 5, 1, color), `rotate(${50 * i + 20})`),
      [12 + 14 * i, -54 + 5 * i],
      [54 - 5 * i, -20 + 32 * i],
    ),
  ),
);

export const moods = {
  happy: mood(['grinning-face-with-big-eyes', 'beaming-face-with-smiling-eyes'], bounce(1), glints),
  laughing: mood('face-with-tears-of-joy', sway(2), tears),
  inLove: mood('smiling-face-with-heart-eyes', pulse(2), hearts),
  cool: mood('smiling-face-with-sunglasses', nod(2), glints),
  crying: mood(['crying-face', 'loudly-crying-face', 'loudly-crying-face'], squash(3), tears),
  angry: mood(['angry-face', 'enraged-face', 'enraged-face'], shake(3), steam),
  shocked: mood(['astonished-face', 'face-screaming-in-fear'], pulse(1), alarm),
  thinking: mood('thinking-face', sway(1, 8), question),
  sleeping: mood('sleeping-face', squash(1), snores),
  rich: mood('money-mouth-face', bounce(2), coins),
  dizzy: mood('face-with-spiral-eyes', sway(2, 14), stars),
  kissing: mood(['kissing-face-with-closed-eyes', 'face-blowing-a-kiss', 'face-blowing-a-kiss'], sway(1, 8), kisses),
  nervous: mood(['grimacing-face', 'anxious-face-with-sweat'], shake(4), sweat),
  partying: mood('partying-face', bounce(3), ...confetti),
  rolling: mood('rolling-on-the-floor-laughing', spin, tears),
  teasing: mood(['face-with-tongue', 'winking-face-with-tongue'], sway(2), notes),
};

/** Animals, for loops of only four frames. */
export const animalMoods = [
  mood(['grinning-cat', 'grinning-cat-with-smiling-eyes'], bounce(1), glints),
  mood('cat-with-tears-of-joy', sway(1), tears),
  mood('smiling-cat-with-heart-eyes', pulse(1), hearts),
  mood('cat-with-wry-smile', nod(1), glints),
  mood('kissing-cat', sway(1, 8), kisses),
  mood('weary-cat', shake(1), alarm),
  mood('crying-cat', squash(1), tears),
  mood('pouting-cat', shake(1), steam),
  mood(['monkey-face', 'see-no-evil-monkey'], sway(1), sweat),
  mood('hear-no-evil-monkey', sway(1), notes),
  mood('speak-no-evil-monkey', squash(1), question),
  mood('dog-face', bounce(1), hearts),
  mood('pig-face', bounce(1), coins),
  mood('panda', squash(1), snores),
  mood('fox', nod(1), glints),
  mood('tiger-face', shake(1), steam),
  mood('frog', bounce(1), notes),
  mood('chicken', sway(1), stars),
];

// The treasure box over the action buttons, and the board that opens beside it.
import { button, colors, draw, image, label, layout, named, node, picture, skeleton, skin, sprite } from '#kit';

const { at, box, circle, path, stroke } = draw;

const BUTTON = { at: [-58, 148], size: [96, 112] };

const wood = draw.linearGradient('wood', '#B8683A', '#6E3418');
const outline = stroke('#3A1A0A', 2);
const straps = (y, height) => [-25, 25].map((x) => at(x, y, box(10, height, 2, 'gold'))).join('');

const base = picture(
  84,
  44,
  wood +
    box(76, 38, 6, 'url(#wood)', outline) +
    path('M-37 0H37M-37 9H37', 'none', stroke('#3A1A0A', 1, 0.4)) +
    straps(0, 37) +
    at(0, -16, box(80, 7, 3, 'gold', stroke('#8A5A12', 1))) +
    at(0, -8, box(18, 21, 5, 'gold', stroke('#8A5A12', 1.2)) + at(0, -2, circle(3, '#3A1A0A')) + path('M0 -1V5', 'none', stroke('#3A1A0A', 2.6))),
);

const LID = 'M-38 14V4Q-38 -14 -20 -14H20Q38 -14 38 4V14Z';
const lid = picture(
  84,
  34,
  wood +
    path(LID, 'url(#wood)', outline) +
    draw.clipped('lid', path(LID, '#000'), straps(0, 28) + at(0, -8, box(56, 3, 1.5, '#ffffff38'))) +
    at(0, 12, box(80, 7, 3, 'gold', stroke('#8A5A12', 1))),
);

const coins = picture(72, 34, [[-22, 5], [22, 5], [-9, -2], [10, -3], [0, 6]].map(([x, y]) => at(x, y, draw.emoji('coin', 24))).join(''));

const GLINTS = [[-38, 34], [36, 42], [4, 58]];
const hidden = { alpha: [[0, 0]] };

const waiting = {
  duration: 3,
  bones: {
    glow: hidden,
    coins: hidden,
    chest: { rotation: [[0, 0], [2.4, 0], [2.55, -4], [2.7, 4], [2.85, -2], [3, 0]] },
    ...named([...GLINTS.keys()], (index) => [`glint${index}`, hidden]),
  },
};

const ready = {
  duration: 1.4,
  bones: {
    glow: { alpha: [[0, 0.55], [0.6, 1, 'inOut'], [1.4, 0.55, 'inOut']] },
    chest: { y: [[0, 0], [0.2, 9, 'out'], [0.4, 0, 'in']] },
    lid: {
      y: [[0, 38], [0.35, 47, 'back'], [1, 45], [1.4, 38, 'inOut']],
      rotation: [[0, -6], [0.35, -20, 'back'], [1, -17], [1.4, -6, 'inOut']],
    },
    ...named([...GLINTS.keys()], (index) => [
      `glint${index}`,
      { scale: [[0, 0], [0.1 + 0.25 * index, 0], [0.45 + 0.25 * index, 1, 'out'], [0.9 + 0.25 * index, 0, 'in']] },
    ]),
  },
};

const chest = skeleton('Anim/skeleton/baoxiang', {
  regions: { base, lid, coins, glow: picture(140, 140, draw.halo(70, colors.glow, 0.8)), glint: picture(22, 22, draw.sparkle(10, '#FFF3C4')) },
  bones: [
    // The game puts the origin (52, 28) from the button's bottom-left corner; the chest stands on the countdown.
    { name: 'floor', x: BUTTON.size[0] / 2 - 52, y: 2 },
    { name: 'glow', parent: 'floor', region: 'glow', y: 36, additive: true },
    { name: 'chest', parent: 'floor' },
    { name: 'lid', parent: 'chest', region: 'lid', x: -38, y: 36, pivot: [4 / 84, 0] },
    { name: 'coins', parent: 'chest', region: 'coins', y: 42 },
    { name: 'base', parent: 'chest', region: 'base', y: 20 },
    ...GLINTS.map(([x, y], index) => ({ name: `glint${index}`, parent: 'floor', region: 'glint', x, y: y + 22 })),
  ],
  animations: { 1: ready, 2: waiting },
});

const arrow = picture(24, 36, path('M-8 -15L8 0L-8 15', '#1A253E', draw.rim) + at(-9, 0, box(4, 28, 0, '#1A253E')));

const board = node('BaoXiangBoardNode', { at: [-256, 178] }, [
  image('BaoXiangBoardBG', skin.panel(120, 120), { size: [272, 176] }, [
    image('BaoXiangIndexArrow', arrow, { at: [140, -14] }),
    sprite('ClockLogo', skin.emoji('alarm-clock', 48), { at: [-88, 42] }),
    label('ClockLeftTime', { at: [30, 42], fontSize: 34, maxWidth: 170 }),
    label('ClockRewardNums', { at: [0, -34], fontSize: 32, color: 'amount', maxWidth: 232 }),
    button('BaoXiangGetRewardBtn', 'ComUI/btn_small_yellow.png', { at: [0, -34], text: 'Claim' }),
  ]),
]);

export default [
  chest,
  layout(
    'RoomScene.json',
    [
      button('BaoXiangBtn', skin.blank(...BUTTON.size), { at: BUTTON.at }, [
        label('BaoXiangLeftTime', { at: [0, -40], fontSize: 20, color: 'amount' }),
      ]),
    ],
    { pack: 'SubPack/showCard' },
  ),
  layout('RoomScene.json', [board], { pack: 'SubPack/subView' }),
];

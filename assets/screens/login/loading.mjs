// The loading screen: the brand, with a hand of cards that breathes behind it.
import { colors, draw, label, layout, named, node, picture, pictures, skeleton, skin, sprite } from '#kit';
import { FAN, plainBackdrop } from './scenery.mjs';

const SECONDS = 3.2;
const CARD_SCALE = 1.3;
const GLINTS = [
  [-232, 34],
  [150, 196],
  [244, -18],
  [-140, 176],
];

const swell = (rest, peak) => [
  [0, rest],
  [SECONDS / 2, peak, 'inOut'],
  [SECONDS, rest, 'inOut'],
];

function twinkle(i) {
  const start = (i * SECONDS) / GLINTS.length;
  const keys = [
    [start, 0],
    [start + 0.3, 1, 'out'],
    [start + 0.75, 0, 'in'],
  ];
  return { scaleX: keys, scaleY: keys };
}

const logo = skeleton('Anim/skeleton/denglu', {
  regions: {
    glow: picture(200, 200, draw.halo(100, colors.glow, 0.4)),
    ...named(FAN, ({ rank, suit }) => [rank, picture(116, 158, draw.at(0, 0, draw.card(rank, suit), `scale(${CARD_SCALE})`))]),
    emblem: picture(144, 144, draw.filtered('shadow', draw.emblem(116))),
    word: skin.logo(88),
    glint: picture(48, 48, draw.halo(20, colors.glow, 0.7) + draw.sparkle(22)),
  },
  bones: [
    // The game puts the skeleton 88 left of the screen's centre and 38 below it.
    { name: 'brand', x: 88, y: 38 },
    { name: 'glow', parent: 'brand', region: 'glow', y: 140, scale: 2.4, additive: true },
    FAN.map(({ rank, angle }) => ({ name: rank, parent: 'brand', region: rank, y: 56, rotation: angle, pivot: [0.5, -0.45] })),
    { name: 'emblem', parent: 'brand', region: 'emblem', y: 116 },
    { name: 'word', parent: 'brand', region: 'word' },
    GLINTS.map(([x, y], i) => ({ name: `glint${i}`, parent: 'brand', region: 'glint', x, y, scale: 0 })),
  ].flat(),
  animations: {
    2: {
      duration: SECONDS,
      bones: {
        glow: { alpha: swell(0.6, 1) },
        ...named(FAN, ({ rank, angle }) => [rank, { rotation: swell(angle * 0.85, angle * 1.1) }]),
        ...named(GLINTS.keys(), (i) => [`glint${i}`, twinkle(i)]),
      },
    },
  },
});

export default [
  logo,
  layout('LoginScene.json', [
    sprite('BgScene', 'UI/UISmall/MainScene/LoginScene/bg_loading.jpg', { cover: true }),
    node('LoadingNode', { pin: 'center', at: [0, -128] }, [label('LoadText', { at: [0, -90], color: 'soft', maxWidth: 900 })]),
  ]),
  pictures({ 'UI/UISmall/MainScene/LoginScene/bg_loading.jpg': plainBackdrop }),
];

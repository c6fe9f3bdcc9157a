// The choice between chip and diamond tables. The buttons are invisible; a skeleton draws each.
import { button, draw, label, layout, named, node, picture, pictures, skeleton, skin, sprite } from '#kit';
import { captions, paintedTile, pile, rays, salon, title } from './parts.mjs';

const { at, emoji } = draw;

const BACKGROUND = 'MainScene/SumScene/choose_game_bg.jpg';
const SIZE = [420, 500];
const LOGO_Y = 62;
const GLINTS = [
  [-140, 170],
  [146, 130],
  [120, -30],
  [-150, 0],
];

const tile = (color) =>
  picture(
    ...SIZE,
    paintedTile(
      SIZE[0] - 8,
      SIZE[1] - 8,
      color,
      at(0, 186, draw.box(SIZE[0], 130, 0, '#00000040')) +
        draw.box(SIZE[0] - 30, SIZE[1] - 30, 22, 'none', draw.stroke('#FFD96B', 1.5, 0.55)),
      32,
    ),
  );

const animation = (shown) => ({
  duration: 6,
  bones: {
    [shown]: { alpha: [[0, 1]] },
    rays: {
      rotation: [
        [0, 0],
        [6, 60],
      ],
    },
    ...named(GLINTS.keys(), (i) => [
      `glint${i}`,
      {
        scale: [
          [0, 0],
          [0.1 + 1.4 * i, 0],
          [0.7 + 1.4 * i, 1, 'out'],
          [1.5 + 1.4 * i, 0, 'in'],
        ],
      },
    ]),
  },
});

const chips = picture(
  320,
  260,
  at(-70, 40, pile('black', 8, 116)) + at(74, 50, pile('yellow', 6, 116)) + at(-4, 84, pile('red', 4, 116)),
);
const diamonds = picture(
  340,
  260,
  at(-108, 62, emoji('gem-stone', 92), 'rotate(-20)') +
    at(110, 66, emoji('gem-stone', 80), 'rotate(18)') +
    at(0, 4, emoji('gem-stone', 216)),
);

export default [
  pictures({ [BACKGROUND]: salon('#3D6FD0') }),
  captions(
    {
      'Font/texas_font_blue': ['str_lobby_chip_tables', title(380, 42)],
      'Font/texas_font': ['str_lobby_diamond_tables', title(380, 42)],
    },
    ['ZH', 'EN'],
  ),
  skeleton('Anim/skeleton/XZAN', {
    regions: {
      chips: tile('blue'),
      diamonds: tile('violet'),
      rays: picture(380, 380, rays(186, 12, 0.5)),
      glint: picture(36, 36, draw.sparkle(18)),
    },
    bones: [
      { name: 'root', x: SIZE[0] / 2, y: SIZE[1] / 2 },
      { name: 'chips', parent: 'root', region: 'chips', alpha: 0 },
      { name: 'diamonds', parent: 'root', region: 'diamonds', alpha: 0 },
      { name: 'rays', parent: 'root', region: 'rays', y: LOGO_Y },
      ...GLINTS.map(([x, y], i) => ({ name: `glint${i}`, parent: 'root', region: 'glint', x, y })),
    ],
    animations: { 1: animation('chips'), 2: animation('diamonds') },
  }),
  layout('ChooseGameScene.json', [
    node('CenterNode', { pin: 'center' }, [
      sprite('ChooseGameBG', BACKGROUND, { tags: ['autoScaleX', 'autoScaleY'] }),
      sprite('ChooseGameLogo', skin.logo(44), { at: [0, 296] }),
      button('ChipsTexas', skin.blank(), { at: [-240, -14], size: SIZE }, [
        sprite('ChipsLogo', chips, { at: [0, LOGO_Y] }),
        sprite('ChipsTexasFont', 'EN/Font/texas_font_blue.png', { at: [0, -170] }),
      ]),
      button('DiamonTexas', skin.blank(), { at: [240, -14], size: SIZE }, [
        sprite('DiamonLogo', diamonds, { at: [0, LOGO_Y] }),
        sprite('DiamonTexasFont', 'EN/Font/texas_font.png', { at: [0, -170] }),
        label('DiamonText', { at: [0, -212], fontSize: 20, color: 'amount', maxWidth: 360 }),
      ]),
    ]),
  ]),
];

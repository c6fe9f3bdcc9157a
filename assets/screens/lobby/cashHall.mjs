// The cash-game hall: its bars, and the card that the room list is made of.
import {
  bitmapFont,
  button,
  colors,
  draw,
  image,
  label,
  layout,
  node,
  picture,
  pictures,
  scrollView,
  skin,
  sprite,
} from '#kit';
import { addButton, backButton, captions, lettering, salon, wallet } from './parts.mjs';

const { at, box, emoji, stroke } = draw;

const BACKGROUND = 'MainScene/GameHall/bg_private_bg2.jpg';

const LEVELS = [
  { node: 'BtnChuJi', key: 'str_gamehall_level_primary', color: 'green' },
  { node: 'BtnZhongJi', key: 'str_gamehall_level_intermediate', color: 'blue' },
  { node: 'BtnGaoJi', key: 'str_gamehall_level_senior', color: 'violet' },
];

const tab = (ground, color) => (words) => picture(236, 70, ground + lettering(words, 27, 206, color));
const tabs = LEVELS.map(({ key, color }, i) =>
  captions({
    [`gameLobby/channel_${i + 1}_selected`]: [key, tab(draw.tile(230, 64, color, 18), colors.text)],
    [`gameLobby/channel_${i + 1}_unselected`]: [key, tab(draw.well(230, 64, 18), colors.soft)],
  }),
);

const flourish = at(-190, 0, box(170, 2, 1, '#FFD96B88')) + at(-88, 0, draw.sparkle(9, colors.amount));
const diamondLogo = picture(
  560,
  100,
  flourish + at(0, 0, flourish, 'scale(-1 1)') + draw.halo(50, '#8FD0FF', 0.6) + emoji('gem-stone', 76),
);

const cardFoot = picture(
  352,
  200,
  draw.path('M-176 -100H176V76Q176 100 152 100H-152Q-176 100 -176 76Z', 'panel') +
    at(0, -99, box(352, 2, 0, '#FFD96B99')) +
    at(0, 44, box(304, 1.5, 0, '#ffffff22')),
);

const card = button('NewRoomLevel1', picture(376, 474, draw.filtered('shadow', box(355, 443, 25, '#4A5A7E'))), {}, [
  node('NewRoomInfoNode', {}, [
    sprite('NewRoomCardTop', 'texas_hall_primary_1.png', { at: [0, 100] }),
    sprite('NewRoomCardButtom', cardFoot, { at: [0, -120] }),
    image('NewOnlineNumsBG', picture(104, 36, draw.pill(104, 36) + at(-31, 0, draw.icon('account-multiple', 24))), {
      at: [-110, 188],
    }),
    label('NewDescOnlineNew', { at: [-94, 188], fontSize: 20, maxWidth: 60 }),
    sprite('NewQuickTimeLogo', picture(48, 48, draw.circle(23, '#030A13a0') + emoji('high-voltage', 32)), {
      at: [138, 184],
    }),
    node('NewMaxBuyInNew', { at: [0, -62] }),
    label('NewDescMaxNew', { at: [0, -112], fontSize: 26, maxWidth: 316 }),
    label('NewDescBuyInNew', { at: [0, -143], fontSize: 19, color: 'soft', maxWidth: 316 }),
    label('NewDescEnterlimitNew', { at: [0, -191], fontSize: 19, color: 'soft', maxWidth: 320 }),
    sprite(
      'NewRoomPointer',
      picture(392, 480, draw.filtered('glow', box(356, 444, 26, 'none', stroke(colors.amount, 5)))),
    ),
  ]),
]);

export default [
  pictures({ [BACKGROUND]: salon('#2F8FB0') }),
  bitmapFont('Fonts/ChooseRoomFont.fnt', { size: 64, characters: '$-0123456789.,KMB' }),
  tabs,
  layout(
    'GameHallScene.json',
    [
      node('CenterNode', { pin: 'center' }, [
        node('ChuJiNode', { at: [0, 10] }, [
          scrollView('NewRoomScrollView', { size: [1280, 488], anchor: [0.5, 0.5], direction: 'horizontal' }),
        ]),
      ]),
      card,
    ],
    { pack: 'SubPack/texas_hall_texture' },
  ),
  layout(
    'GameHallScene.json',
    [
      sprite('BgScene', BACKGROUND, { cover: true }),
      node('TopNode', { pin: 'top' }, [
        LEVELS.map((level, i) =>
          button(level.node, `EN/gameLobby/channel_${i + 1}_unselected.png`, { at: [246 * (i - 1), -60] }),
        ),
        sprite('DiamonGameLogo', diamondLogo, { at: [0, -60] }),
      ]),
      node('TopLeftNode', { pin: 'top-left' }, [button('BtnBack', backButton, { at: [64, -60] })]),
      node('TopRightNode', { pin: 'top-right' }, [
        button('TopMenuBtn', skin.roundButton('menu', 72), { at: [-64, -60] }),
        label('OnlineNums', { at: [-110, -60], fontSize: 18, align: 'right', maxWidth: 150 }),
      ]),
      node('SecondTopNode', { pin: 'top' }),
      node('BottomNode', { pin: 'bottom' }, [
        sprite('BgCoin', wallet(), { at: [-458, 58] }, [
          sprite('CoinTypeLogo', 'coin.png', { at: [-106, 0] }),
          button('AddCoinBtn', addButton, { at: [110, 0] }),
        ]),
        node('CoinNode', { at: [-534, 58] }),
        button('QuickStartTopBtn', 'ComUI/btn_big_yellow.png', {
          at: [0, 58],
          size: [328, 126],
          text: 'Quick start',
          fontSize: 32,
        }),
      ]),
      node('RightBottomNode', { pin: 'bottom' }, [
        button('GameHallHelpBtn1', skin.roundButton('information-variant', 72, 'slate'), { at: [564, 58] }),
        button('ChangeDiamondBtn', 'ComUI/btn_small_blue.png', { at: [434, 58], text: 'Exchange', fontSize: 24 }),
      ]),
    ],
    { pack: 'GameHall' },
  ),
];

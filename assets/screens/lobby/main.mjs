// The main lobby: its bars and its three ways to a game. The ranking and the figure have modules of their own.
import {
  button,
  draw,
  emitter,
  gradients,
  image,
  label,
  layout,
  node,
  particles,
  picture,
  pictures,
  skeleton,
  skin,
  sprite,
} from '#kit';
import { captions, lettering, paintedTile, pile, rays, salon, title, twoAces } from './parts.mjs';

const { at, box, circle, emoji, halo, path, stroke } = draw;

const BACKGROUND = 'MainScene/SumScene/main_hall_bg.jpg';
const SPARKS = 'Anim/particles/lobby_sparks.plist';
const BURST = 'Anim/particles/lobby_burst.plist';

/** An arched alcove with a light in it, where the figure stands. It is long enough for a tablet. */
const arch = (radius) => `M${-radius} 400V-210a${radius} ${radius} 0 0 1 ${2 * radius} 0V400`;
const alcove = picture(380, 800, [
  path(arch(176), '#2B4C8C55'),
  draw.clipped('alcove', path(arch(176), '#fff'), at(0, -190, halo(300, '#6FA8FF', 0.55) + rays(420, 18, 0.16))),
  path(arch(176), 'none', stroke('#FFD96B', 2.5, 0.6)),
  path(arch(186), 'none', stroke('#FFD96B', 1, 0.3)),
]);

// The bottom bar

const BAR_BUTTON = [104, 88];
const barPlace = (index) => ({ at: [-94 + 109 * index, 54] });
const barLook = (body) =>
  picture(...BAR_BUTTON, body, { pressed: picture(...BAR_BUTTON, draw.row(...BAR_BUTTON) + body) });
const barButton = (name, icon, index, children) =>
  button(name, barLook(at(0, -13, emoji(icon, 50))), barPlace(index), children);
const barCaption = (name) => label(name, { at: [0, -28], fontSize: 18, maxWidth: 104 });

const bar = node('ButtomNode', { pin: 'bottom' }, [
  image('BgBottom', skin.panel(80, 80, { radius: 26 }), { at: [0, 40], size: [1238, 140] }),
  button('UserHeaderBtn', picture(86, 86, circle(41, 'gold')), { at: [-560, 54] }),
  sprite('UserHeaderSprite', skin.blank(76, 76), { at: [-560, 54] }),
  label('UserNameLabel', { at: [-504, 76], fontSize: 24, align: 'left', maxWidth: 300 }),
  sprite('UserCoinLogo', skin.emoji('coin', 34), { at: [-490, 36] }),
  node('CoinNode', { at: [-468, 36] }),
  sprite('UserDiamonLogo', skin.emoji('gem-stone', 34), { at: [-314, 36] }),
  node('DiamondNode', { at: [-292, 36] }),
  // In the place of both balances, while a purchase is being confirmed.
  label('PurchaseConfirming', { at: [-466, 36], fontSize: 22, color: 'soft', align: 'left', maxWidth: 300 }),
  button('StoreBtn', skin.blank(...BAR_BUTTON), barPlace(0), [barCaption('StoreCaption')]),
  barButton('GiftBtn', 'wrapped-gift', 1, [sprite('MsgNoticeLogo', skin.badge(), { at: [28, 30] })]),
  barButton('RankBtn', 'sports-medal', 2),
  barButton('FriendBtn', 'handshake', 3, [barCaption('BarCaption')]),
  barButton('MsgBtn', 'envelope', 4),
  barButton('FeedBackBtn', 'star', 5),
  barButton('SettingBtn', 'gear', 6),
]);

const shopButton = skeleton('Anim/skeleton/datinganniu', {
  regions: {
    glow: picture(84, 84, halo(42, '#FFD45E', 0.6)),
    bags: skin.emoji('shopping-bags', 54),
    glint: picture(24, 24, draw.sparkle(12)),
  },
  bones: [
    { name: 'root', x: BAR_BUTTON[0] / 2, y: BAR_BUTTON[1] / 2 + 13 },
    { name: 'glow', parent: 'root', region: 'glow' },
    { name: 'bags', parent: 'root', region: 'bags', y: 22, pivot: [0.5, 0.9] },
    { name: 'glint', parent: 'root', region: 'glint', x: 24, y: 16 },
  ],
  animations: {
    5: {
      duration: 3,
      bones: {
        glow: {
          alpha: [
            [0, 0.4],
            [0.6, 1, 'inOut'],
            [1.8, 0.4, 'inOut'],
          ],
        },
        bags: {
          rotation: [
            [0, 0],
            [0.25, 10, 'out'],
            [0.6, -8, 'inOut'],
            [0.95, 4, 'inOut'],
            [1.3, 0, 'inOut'],
          ],
        },
        glint: {
          scale: [
            [0, 0],
            [0.9, 0],
            [1.2, 1, 'out'],
            [1.6, 0, 'in'],
          ],
          rotation: [
            [0.9, 0],
            [1.6, 90],
          ],
        },
      },
    },
  },
});

// The small games, in a row under the large ones

const SMALL = [130, 116];
const smallTile = (body = '') => skin.button(...SMALL, 'panel', { radius: 20, body: at(0, -15, body) });
const smallPlace = (index, dx = 0, dy = 0) => ({ at: [554 - 129 * index + dx, -181 + dy] });
const smallCaption = (name) => label(name, { at: [0, -37], fontSize: 18, maxWidth: 112 });

const SECTORS = ['red', 'paper', 'blue', 'paper', 'green', 'paper', 'violet', 'paper'];
const wheel =
  circle(34, 'gold') +
  draw.around(8, (i) => path('M0 0L-11.1 -26.8A29 29 0 0 1 11.1 -26.8Z', gradients[SECTORS[i]][0])) +
  draw.around(8, at(0, -31.5, circle(1.7, '#fff'))) +
  circle(7, 'gold', stroke('#8A5A12', 1.5));

const fan = ['violet', 'red', 'blue']
  .map((color, i) => at(0, 44, at(0, -44, draw.cardBack(color, 40, 56)), `rotate(${22 * (i - 1)})`))
  .join('');

const corner = node('ButtomRightNode', { pin: 'center' }, [
  sprite('ZhuanPanBG', smallTile(), smallPlace(0), [smallCaption('ZhuanPanCaption')]),
  button('ZhuanPanBtn', picture(104, 104, at(0, 0, wheel, 'scale(.92)')), smallPlace(0, 0, 14)),
  sprite('ZhuanPanNoticeLogo', skin.badge(), smallPlace(0, 44, 38)),
  button('SlotMerchineBtn', smallTile(emoji('slot-machine', 64)), smallPlace(1), [smallCaption('CornerCaption')]),
  button('PalluxBtn', smallTile(fan), smallPlace(2)),
]);

// The three large buttons

function gameTile(width, height, color, body) {
  const face = paintedTile(width - 6, height - 6, color, body);
  return picture(width, height, face, {
    pressed: picture(width, height, face + box(width - 6, height - 6, 22, '#00000038')),
  });
}

const effects = (name) => [emitter(`Particle${name}`, SPARKS), emitter(`ParticleClick${name}`, BURST)];

const quickStartLogo = picture(
  300,
  130,
  at(0, 4, twoAces, 'scale(.95)') + at(-104, 38, pile('red', 5, 56)) + at(104, 38, pile('yellow', 4, 56)),
);
const hallLogo = picture(
  150,
  112,
  at(-34, 10, pile('black', 6, 60)) + at(36, 14, pile('green', 4, 60)) + at(0, 30, pile('red', 3, 60)),
);

const games = node('CenterRightNode', { at: [425, 0] }, [
  button('BtnQuickStart', gameTile(388, 202, 'felt', at(0, -24, rays(260, 16, 0.2))), { at: [0, 150] }, [
    effects('BtnQuick'),
    sprite('QuickStartLogo', quickStartLogo, { at: [0, 28] }),
    sprite('QuickStartFontSprite', 'EN/Font/StartFont.png', { at: [0, -56] }),
  ]),
  button('BtnHall', gameTile(194, 172, 'blue', at(0, -20, rays(150, 12, 0.26))), { at: [-97, -37] }, [
    effects('BtnHall'),
    sprite('HallLogo', hallLogo, { at: [0, 23] }),
    sprite('HallFontSprite', 'EN/Font/HallFont.png', { at: [0, -56] }),
  ]),
  button('BtnClub', gameTile(194, 172, 'violet', at(0, -20, rays(150, 12, 0.26))), { at: [97, -37] }, [
    effects('BtnClub'),
    sprite('ClubLogo', skin.emoji('trophy', 100), { at: [0, 20] }),
    sprite('ClubFontSprite', 'EN/Font/MatchFont.png', { at: [0, -56] }),
  ]),
]);

const spark = { texture: picture(32, 32, halo(16, '#FFF3C4', 0.7) + draw.sparkle(14)), additive: true, fadeOut: 0.5 };

export default [
  pictures({ [BACKGROUND]: salon('#3D6FD0') }),
  shopButton,
  particles(SPARKS, {
    ...spark,
    maxParticles: 4,
    life: 2.4,
    xVariance: 80,
    y: 10,
    yVariance: 40,
    speed: 10,
    startSize: 20,
    startSizeVariance: 6,
    spin: 40,
    fadeIn: 0.4,
  }),
  particles(BURST, {
    ...spark,
    maxParticles: 24,
    burst: 24,
    rate: 0,
    duration: 0.05,
    life: 0.6,
    angleVariance: 180,
    speed: 330,
    speedVariance: 120,
    drag: 3,
    startSize: 28,
    endSize: 10,
  }),
  captions({
    'Font/StartFont': [
      'str_gamehall_quickstart',
      (words) => picture(276, 66, draw.tile(270, 58, 'gold', 18) + lettering(words, 30, 240, '#3A2400')),
    ],
    'Font/HallFont': ['str_lobby_cash_games', title(176, 24)],
    'Font/MatchFont': ['str_lobby_tournaments', title(176, 24)],
  }),
  layout(
    'SumHallScene.json',
    [
      sprite('BgScene', BACKGROUND, { cover: true }),
      sprite('BgAlcove', alcove, { pin: 'center', at: [32, -56] }),
      bar,
      corner,
      node('CenterNode', { pin: 'center' }, [games, node('CenterLeftNode', { at: [-395, 0] })]),
      node('LeftTopNode', { pin: 'top-left' }, [
        sprite('LogoIcon', 'logo/logo_1.png', { at: [166, -56], scale: 0.62 }),
      ]),
      node('RightTopNodeX', { pin: 'top-right' }, [
        label('OnlineCount', { at: [-28, -56], fontSize: 22, color: 'soft', align: 'right', maxWidth: 250 }),
      ]),
    ],
    { pack: 'SumHall' },
  ),
];

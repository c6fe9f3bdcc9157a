// The tournament hall.
import { button, colors, draw, label, layout, node, pack, picture, pictures, sprite } from '#kit';
import { addButton, backButton, pile, rays, salon, wallet } from './parts.mjs';

const { at } = draw;

const BACKGROUND = 'MainScene/MatchScene/bg_mp.jpg';
const BANNER = 'MainScene/MatchScene/img_bgLine.png';

const trophy = at(
  0,
  -30,
  rays(380, 18, 0.16) +
    draw.halo(210, colors.glow, 0.35) +
    at(0, 136, draw.ellipse(230, 26, '#00000050')) +
    draw.emoji('trophy', 270) +
    at(-150, 120, pile('purple', 6, 76)) +
    at(150, 120, pile('red', 4, 76)),
);

const tab = (name, icon, selected) => {
  const color = selected ? colors.text : colors.soft;
  const ground = selected ? draw.tile(194, 62, 'violet', 16) : draw.row(194, 62, 16);
  return picture(
    200,
    68,
    ground + at(-52, 0, draw.icon(icon, 32, color)) + at(20, 0, draw.text(name, 30, color, { weight: 800 })),
  );
};

export default [
  pictures({
    [BACKGROUND]: salon('#8A5CF0', trophy),
    [BANNER]: picture(16, 104, draw.box(16, 104, 0, '#070C18b0') + at(0, 51, draw.box(16, 2, 0, '#FFD96B55'))),
  }),
  pack('Match', {
    'Match/SngTitle.png': tab('SNG', 'account-group', true),
    'Match/SngTitle_gray.png': tab('SNG', 'account-group', false),
    'Match/MttTitle.png': tab('MTT', 'tournament', true),
    'Match/MttTitle_gray.png': tab('MTT', 'tournament', false),
  }),
  layout(
    'MatchHallScene.json',
    [
      sprite('BgScene', BACKGROUND, { cover: true }),
      node('TopNode', { pin: 'top' }, [
        sprite('BgTopBanner', BANNER, { at: [0, -52], scale: [160, 1] }),
        button('BtnBack', backButton, { at: [-580, -52] }),
        button('SngBtn', 'Match/SngTitle.png', { at: [-106, -52] }),
        button('MttBtn', 'Match/MttTitle_gray.png', { at: [106, -52] }),
        sprite('BgCoin', wallet(at(-110, 0, draw.emoji('coin', 40))), { at: [476, -52] }, [
          button('AddCoinBtn', addButton, { at: [110, 0] }),
        ]),
        node('CoinNode', { at: [480, -50] }),
      ]),
      node('CenterNode', { pin: 'center' }, [
        label('TipAddRoom', { at: [0, -238], stretch: 'y', fontSize: 28, size: [1000, 100] }),
      ]),
    ],
    { pack: 'Match' },
  ),
];

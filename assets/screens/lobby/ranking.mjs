// The richest players, on the left of the main lobby. The board hangs from its top edge, since it grows on a tablet.
import { bitmapFont, button, colors, draw, image, label, layout, named, node, pack, picture, scrollView, skin, sprite } from '#kit';

const METALS = { first: '#FFD45E', second: '#D5DEEB', third: '#E0955A' };
const ring = (color) => picture(68, 68, draw.circle(30.5, 'none', draw.stroke(color, 4)));

const row = node('RankingItemNode', {}, [
  sprite('RankSplitLine', skin.row(340, 76)),
  sprite('RankingIcon', 'ranking_icon_1.png', { at: [-140, 0] }),
  node('RankingText', { at: [-140, 0] }),
  sprite('RankUserHeader', skin.blank(58, 58), { at: [-80, 0] }),
  sprite('RankUserHeaderFrame', 'ranking/hall_rank_first.png', { at: [-80, 0] }),
  label('RankingUserName', { at: [-38, 14], fontSize: 20, align: 'left', maxWidth: 136 }),
  label('RankingUserScore', { at: [-38, -14], fontSize: 20, color: 'amount', align: 'left', maxWidth: 136 }),
  button('TableGPS', skin.roundButton('eye', 52, 'green'), { at: [134, 0] }),
]);

export default [
  bitmapFont('Fonts/hall_ranking.fnt', { size: 26, fill: colors.soft, characters: '0123456789' }),
  pack('SumHall', {
    ...named(Object.entries(METALS), ([place, color]) => [`ranking/hall_rank_${place}.png`, ring(color)]),
    ...named(['1st', '2nd', '3rd'].entries(), ([i, place]) => [`ranking_icon_${i + 1}.png`, skin.emoji(`${place}-place-medal`, 46)]),
  }),
  layout(
    'SumHallScene.json',
    [
      node('RankingNode', { at: [0, 251], scale: 1.2 }, [
        image('RankingBG', skin.panel(120, 120), { anchor: [0.5, 1], size: [368, 378] }),
        scrollView('TopTenScrollView', { at: [-174, -72], anchor: [0, 1], size: [348, 294] }),
        image('RankTitleBG', picture(340, 64, draw.at(0, 31, draw.box(340, 2, 1, '#FFD96B55'))), { at: [0, -36] }, [
          sprite('AddFriendLogo', skin.emoji('crown', 38), { at: [-142, 3] }),
          label('RankTitleFont', { at: [-114, 0], fontSize: 22, align: 'left', maxWidth: 196 }),
          image('AddFriendRewardBG', skin.pill(78, 30), { at: [129, 0] }),
          label('AddFriendRewardText', { at: [129, 0], text: '1–10', fontSize: 17, color: 'amount' }),
        ]),
        row,
      ]),
    ],
    { pack: 'SumHall' },
  ),
];

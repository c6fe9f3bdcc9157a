// The richest players, on the left of the main lobby. The board hangs from its top edge, since it grows on a tablet.
import {
  bitmapFont,
  button,
  colors,
  draw,
  image,
  label,
  layout,
  named,
  node,
  pack,
  picture,
  scrollView,
  skin,
  sprite,
} from '#kit';

/** The game gives the board and its rows their sizes; this makes it as tall as the column of games. */
const ZOOM = 1.29;
/** Places a part in screen units and undoes the zoom for it, so that it stays sharp. */
const sharp = (x, y) => ({ at: [x / ZOOM, y / ZOOM], scale: 1 / ZOOM });

const METALS = { first: '#FFD45E', second: '#D5DEEB', third: '#E0955A' };
const ring = (color) => picture(84, 84, draw.circle(39.5, 'none', draw.stroke(color, 4)));

const row = node('RankingItemNode', {}, [
  sprite('RankSplitLine', picture(404, 100, draw.row(404, 100, 18)), sharp(0, 0)),
  sprite('RankingIcon', 'ranking_icon_1.png', sharp(-164, 0)),
  node('RankingText', sharp(-164, 0)),
  sprite('RankUserHeader', skin.blank(76, 76), sharp(-90, 0)),
  sprite('RankUserHeaderFrame', 'ranking/hall_rank_first.png', sharp(-90, 0)),
  label('RankingUserName', { ...sharp(-36, 17), fontSize: 24, align: 'left', maxWidth: 156 }),
  label('RankingUserScore', { ...sharp(-36, -17), fontSize: 24, color: 'amount', align: 'left', maxWidth: 156 }),
  button('TableGPS', skin.roundButton('eye', 62, 'green'), sharp(158, 0)),
]);

const title = image('RankTitleBG', picture(404, 80, draw.at(0, 39, draw.box(404, 2, 1, '#FFD96B55'))), sharp(0, -46), [
  sprite('AddFriendLogo', skin.emoji('crown', 46), { at: [-168, 4] }),
  label('RankTitleFont', { at: [-132, 0], fontSize: 27, align: 'left', maxWidth: 236 }),
  image('AddFriendRewardBG', skin.pill(84, 36), { at: [158, 0] }),
  label('AddFriendRewardText', { at: [158, 0], text: '1–10', fontSize: 20, color: 'amount' }),
]);

export default [
  bitmapFont('Fonts/hall_ranking.fnt', { size: 24, fill: colors.soft, characters: '0123456789' }),
  pack('SumHall', {
    ...named(Object.entries(METALS), ([place, color]) => [`ranking/hall_rank_${place}.png`, ring(color)]),
    ...named(['1st', '2nd', '3rd'].entries(), ([i, place]) => [
      `ranking_icon_${i + 1}.png`,
      skin.emoji(`${place}-place-medal`, 56),
    ]),
  }),
  layout(
    'SumHallScene.json',
    [
      node('RankingNode', { at: [0, 252], scale: ZOOM }, [
        image('RankingBG', skin.panel(120, 120, { radius: 18 }), {
          anchor: [0.5, 1],
          size: [368, 378],
          scale: [0.93, 1],
        }),
        scrollView('TopTenScrollView', { at: [-174, -71], anchor: [0, 1], size: [348, 294] }),
        title,
        row,
      ]),
    ],
    { pack: 'SumHall' },
  ),
];

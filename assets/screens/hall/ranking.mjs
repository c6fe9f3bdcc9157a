// The money ranking: the own values on the left, the list on the right.
import { button, colors, draw, label, layout, named, node, pack, picture, scrollView, skin, sprite } from '#kit';
import { USUAL_NAMES, frame, titlePicture } from './frame.mjs';

const { at } = draw;

const MEDALS = Object.entries({ one: ['1st', colors.glow], two: ['2nd', '#D5DEEA'], three: ['3rd', '#E0955A'] });
const LIST_X = 133;

const ownBlock = node('MyRankingNode', { at: [-452, -34] }, [
  sprite(
    'MyRankBG',
    picture(256, 546, [
      draw.tile(250, 540, 'slate', 18),
      at(0, -164, draw.halo(104, colors.glow, 0.45) + draw.emoji('trophy', 124)),
      at(0, 92, draw.pill(214, 48) + at(-82, 0, draw.emoji('coin', 32))),
      at(0, 146, draw.box(200, 2, 1, '#ffffff22')),
    ]),
  ),
  label('RankingMyName', { at: [0, 52], color: 'soft', maxWidth: 214 }),
  label('RankingMyScore', { at: [0, -12], fontSize: 68, maxWidth: 214 }),
  label('RankingMyMoney', { at: [16, -92], color: 'amount', maxWidth: 156 }),
  label('RankingMyScoreHistory1', { at: [0, -180], fontSize: 22, color: 'soft', maxWidth: 214 }),
  label('RankingMyScoreHistory2', { at: [0, -224], fontSize: 36 }),
]);

/** The game puts a row's node 76 to the right of the list's middle. */
const inRow = (x, y = 0) => [x - 76, y];

const row = node('ItemNode', {}, [
  sprite('ItemBG', skin.row(890, 106, { body: at(-208, 22, draw.emoji('coin', 28)) }), { at: inRow(0) }),
  sprite('MsgIogo', 'ranklistPop/num_one_icon.png', { at: inRow(-388) }),
  label('UserRankingString', { at: inRow(-388), fontSize: 34, color: 'soft', maxWidth: 84 }),
  sprite('UserHeaderBG', 'ranklistPop/num_one_bg.png', { at: inRow(-286) }),
  sprite('UserHeaderSprite', skin.blank(84, 84), { at: inRow(-286) }),
  label('MsgContent', { at: inRow(-222, 20), align: 'left', fontSize: 28, maxWidth: 430 }),
  label('MsgData', { at: inRow(-186, -22), align: 'left', fontSize: 26, color: 'amount', maxWidth: 400 }),
  button('TableGPS', skin.button(184, 66, 'green'), { at: inRow(334), text: 'Follow', fontSize: 24 }),
]);

export default [
  pack('SubPack/ranklistPop', {
    ...named(MEDALS, ([word, [place]]) => [`ranklistPop/num_${word}_icon.png`, skin.emoji(`${place}-place-medal`, 72)]),
    ...named(MEDALS, ([word, [, color]]) => [`ranklistPop/num_${word}_bg.png`, picture(96, 96, draw.circle(46.5, color))]),
  }),
  layout(
    'RankingPopu.json',
    [
      node('CenterNode', { pin: 'center' }, [
        frame([1220, 680], USUAL_NAMES, titlePicture('billboardicon')),
        sprite('RankingTitleBG', skin.emoji('money-bag', 40), { at: [-284, 212] }),
        label('RankingFont', { at: [-252, 212], align: 'left', fontSize: 26, maxWidth: 540 }),
        button('WorldSelect', skin.tab(240, 56, true), { at: [460, 212], text: 'World', fontSize: 24 }),
        ownBlock,
        scrollView('ContentScrollView', { at: [LIST_X - 449, -308], size: [898, 488] }, [row]),
        label('NoRankingTip', { at: [LIST_X, -50], fontSize: 28, color: 'muted', maxWidth: 800 }),
      ]),
    ],
    { pack: 'SubPack/ranklistPop' },
  ),
];

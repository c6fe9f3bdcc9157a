// The friends panel: three tabs on the left; on the right a fixed text, or the invitations and their rewards.
import { button, colors, draw, image, label, layout, node, picture, range, skin, sprite } from '#kit';
import { frame } from './frame.mjs';

const { at } = draw;

const TABS = ['MyCareFriendsBtn', 'FriendsCardMeBtn', 'MoreFriendBtn'];
const TAB = [260, 84];
const tabPlace = (index) => [-396, 152 - 96 * index];
const CONTENT_X = 150;

const invitation = (name, tipName, x, color, icon) =>
  button(name, skin.button(370, 150, color, { radius: 20, body: at(-126, 0, draw.emoji(icon, 72)) }), { at: [x, 118] }, [
    label(tipName, { at: [-76, 36], align: 'left', fontSize: 26, maxWidth: 240 }),
    label(`${tipName}Detail`, { at: [-76, -22], align: 'left', fontSize: 19, size: [240, 76] }),
  ]);

/** The friends to invite for each step of the ladder, and its prize. */
const STEPS = [[0], [1, 'coin'], [3, 'money-bag'], [5, 'wrapped-gift'], [10, 'gem-stone'], [20, 'crown']];
const stepX = (step) => (step - 2.5) * 132;
const LADDER_Y = -92;

const ladder = [
  sprite(
    'ProcessBG',
    picture(700, 32, [draw.well(660, 14, 7), STEPS.map((_, step) => at(stepX(step), 0, draw.circle(12, step ? 'slate' : 'gold', draw.rim)))]),
    { at: [0, LADDER_Y] },
  ),
  range(1, 5).map((step) => sprite(`AddFriendGift${step}`, skin.emoji(STEPS[step][1], 66), { at: [stepX(step), LADDER_Y + 60] })),
  STEPS.map(([friends], step) => label(`AddFriendNum${step}`, { at: [stepX(step), LADDER_Y - 36], text: `${friends}`, color: 'soft' })),
  label('RewardRule', { at: [-366, -216], align: 'left', fontSize: 22, color: 'soft', size: [520, 84] }),
  image('RewardBG', skin.pill(196, 56, at(-68, 0, draw.emoji('coin', 36))), { at: [270, -216] }, [
    label('RewardTipText', { at: [18, 0], text: '+10,000', fontSize: 26, color: 'amount' }),
  ]),
];

export default layout(
  'UserFriendBoard.json',
  [
    node('CenterNode', { pin: 'center' }, [
      frame([1140, 610], { board: 'UserFriendBG', title: 'TitleText', close: 'CloseBtn', icon: 'TitleBG' }, 'handshake'),
      TABS.map((name, index) => button(name, skin.blank(...TAB), { at: tabPlace(index), text: name })),
      image('TabsBG', skin.field(40, 40), { at: [tabPlace(0)[0], -34], size: [TAB[0] + 20, 476] }),
      node('ArrowNode', { at: tabPlace(0) }, [
        sprite('BigArrow', skin.tab(...TAB, true)),
        sprite('SmallArrow', skin.icon('menu-right', 52, colors.amount), { at: [150, 0] }),
      ]),
      label('ContentText', { at: [CONTENT_X, -84], fontSize: 28, color: 'soft', size: [660, 84] }, [
        sprite('ContentPicture', skin.emoji('people-hugging', 150), { at: [0, 136] }),
      ]),
      node('MoreFriendNode', { at: [CONTENT_X, 0] }, [
        invitation('FaceBookFriendBtn', 'FaceBookTip', -190, 'blue', 'globe-with-meridians'),
        invitation('CodeShareFriendBtn', 'CodeShareTip', 190, 'violet', 'ticket'),
        ladder,
      ]),
    ]),
  ],
  { pack: 'SubPack/dialog_friend' },
);

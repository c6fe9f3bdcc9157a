// The daily login reward, and the list of free rewards.
import { button, colors, draw, image, label, layout, named, node, pack, picture, pictures, range } from '#kit';
import { scrollView, skin, sprite } from '#kit';
import texts from '../../texts/rewards.mjs';
import { chipPile } from './goods.mjs';

const { at, box, circle, stroke } = draw;

const DAY = [176, 250];
const TITLE_Y = 236;

const titlePath = (language) => `Language/${language.toUpperCase()}/SubTitle/login_title.png`;

function title(language) {
  // Only the Latin face has a heavy weight.
  const attributes = language === 'en' ? '' : stroke('gold', 1.2);
  const words = draw.text(texts.str_login_reward_title[language], 38, 'gold', { weight: 800, attributes });
  return picture(420, 68, draw.filtered('lift', words));
}

const titleGround = picture(
  620,
  60,
  [-1, 1].map((side) => at(side * 240, 0, draw.emoji('wrapped-gift', 46)) + at(side * 286, -8, draw.sparkle(9, colors.amount))),
);

const dayParts = [
  image('ItemBG', 'loginRewardItemBgB.png', { size: DAY }),
  image('HightLightBG', picture(216, 290, draw.filtered('glow', box(DAY[0] - 4, DAY[1] - 4, 21, 'none', stroke('#FFF0B8', 4))))),
  image('DayTopBg', skin.pill(140, 40), { at: [0, 90] }),
  label('DayText', { at: [0, 90], maxWidth: 120 }),
  sprite('LoginChipIcon', 'Image/MarketChips/BuyChip1.png', { at: [0, 0] }),
  label('RewardText', { at: [0, -90], fontSize: 26, maxWidth: 152 }),
];

const loginReward = node('CenterNode', { pin: 'center' }, [
  image('LoginRewardBG', skin.edgedPopup(), { size: [1060, 572] }),
  button('CloseBtn', skin.closeButton(), { at: [472, TITLE_Y] }),
  ['Zh', 'Other'].map((kind) => [
    sprite(`TitleBG${kind}`, titleGround, { at: [0, TITLE_Y] }),
    sprite(`Title${kind}Font`, titlePath(kind === 'Zh' ? 'zh' : 'en'), { at: [0, TITLE_Y] }),
  ]),
  image('CenterBG', skin.solid(60, 60, '#070C1880', 24), { at: [0, 36], size: [984, 290] }),
  label('RewardTip', { at: [0, -140], color: 'soft', maxWidth: 940 }),
  button('GetBtn', skin.button(300, 78), { at: [0, -212], text: 'Collect', fontSize: 32 }),
  image('GetChipLogo', picture(76, 76, circle(34, 'green', stroke('#fff', 3)) + draw.icon('check-bold', 44, '#fff')), {
    at: [0, -212],
  }),
  range(1, 5).map((day) => node(`ItemNode${day}`, { at: [192 * (day - 3), 36] }, day === 1 ? dayParts : [])),
]);

/** The list never has more than two rows, which leaves the foot of its panel to these. */
const presents =
  at(0, 190, draw.halo(110, colors.glow, 0.25), 'scale(3.2 .9)') +
  [-1, 1].map((side) => at(side * 150, 206, chipPile(side < 0 ? 4 : 6, 140)) + at(side * 270, 226, chipPile(2, 84))).join('') +
  at(0, 190, draw.emoji('wrapped-gift', 160));

const rowHalf = picture(520, 116, at(260, 0, draw.row(1040, 116, 20)));

const giftList = node('CenterNode', { pin: 'center' }, [
  sprite('SubBG', skin.popup(1124, 616, { body: presents }), { file: true }),
  sprite('SubTitleBG', skin.emoji('party-popper', 44), { at: [-500, 258] }),
  label('SubTitle', { at: [0, 258], fontSize: 32, maxWidth: 800 }),
  button('CloseBtn', skin.closeButton(), { at: [504, 258] }),
  label('NoRewardNowTip', { at: [0, 50], fontSize: 30, color: 'soft', size: [900, 120] }),
  scrollView('ContentScrollView', { at: [-525, -280], size: [1052, 488] }, [
    node('ItemNode', {}, [
      sprite('ItemBGLeft', rowHalf, { at: [-260, 0] }),
      sprite('ItemBGRight', rowHalf, { at: [260, 0], flipX: true }),
      sprite('MsgIogo', skin.emoji('money-bag', 76), { at: [-450, 0] }),
      label('MsgContent', { at: [-388, 0], fontSize: 28, align: 'left', size: [660, 100] }),
      button('GetBtn', skin.button(204, 76), { at: [396, 0] }, [
        label('GetBtnFont', { fontSize: 28, color: 'onGold', maxWidth: 172 }),
      ]),
    ]),
  ]),
]);

export default [
  pictures(named(['zh', 'zw', 'th', 'en'], (language) => [titlePath(language), title(language)])),
  pack('SubPack/loginReward', {
    'loginRewardItemBgB.png': skin.tile(...DAY, 'slate'),
    'loginRewardItemBgY.png': skin.tile(...DAY, 'amber'),
  }),
  layout('LoginReward.json', [loginReward], { pack: 'SubPack/loginReward' }),
  layout('GiftPopu.json', [giftList], { pack: 'SubPack/message' }),
];

// The own profile: the head and the account on the left, the nickname, the sex and the record on the right.
import { button, colors, draw, editBox, label, layout, node, pack, picture, skin, sprite } from '#kit';
import { frame } from './frame.mjs';

const { at, circle } = draw;

const LEFT = -322;
const HEAD = [LEFT, 92];
const CAPTION_X = -140;

const head = [
  button('UserHeaderBtn', picture(216, 216, draw.filtered('lift', circle(103, 'gold'))), { at: HEAD }),
  sprite('UserHeader', skin.blank(196, 196), { at: HEAD }),
  sprite('ChangeHeaderLogo', picture(60, 60, draw.filtered('lift', circle(26, 'blue', draw.stroke('#fff', 2.5))) + draw.icon('camera', 30, '#fff')), {
    at: [HEAD[0] + 72, HEAD[1] - 72],
  }),
  label('ChangeHeaderString', { at: [LEFT, -34], fontSize: 20, color: 'soft', maxWidth: 270 }),
];

const account = [
  label('GameIDLabel', { at: [LEFT, -82], fontSize: 26, maxWidth: 270 }),
  label('LoginTypeLabel', { at: [LEFT, -116], fontSize: 20, color: 'muted', maxWidth: 270 }),
  button('ChangeCountBtn', skin.button(272, 64, 'slate'), { at: [LEFT, -172] }, [label('ChangeCountText', { maxWidth: 236 })]),
  button('BindCountBtn', skin.button(272, 60, 'gold'), { at: [LEFT, -238], text: 'Bind', fontSize: 24 }),
];

const caption = (name, y) => label(name, { at: [CAPTION_X, y], align: 'left', color: 'soft', maxWidth: 150 });

const sex = (who, x, icon, color) => [
  node(`UserSex${who}Radio`, { at: [x, 78], scale: 1.15 }),
  sprite(`UserSex${who}Logo`, skin.icon(icon, 34, color), { at: [x + 48, 78] }),
  label(`UserSex${who}Font`, { at: [x + 70, 78], align: 'left', maxWidth: 116 }),
];

const choices = [
  caption('UserNameLabel', 160),
  editBox('UserNameInputField', { at: [228, 160], size: [400, 62], fontSize: 28, maxLength: 30 }),
  // The pencil opens the field; the button is as tall as the field, so that a finger finds it.
  button('UserNameLogo', picture(56, 62, draw.icon('pencil', 28, colors.soft)), { at: [456, 160] }),
  caption('UserSexLabel', 78),
  sex('Man', 52, 'gender-male', '#6FB4FF'),
  sex('Woman', 266, 'gender-female', '#FF8FB8'),
];

const TILE = [298, 132];
const RECORD = [164, -122];
/** Caption, value and icon of each tile, row by row. The coin is a node of its own. */
const STATS = [
  ['UserMoneyLabel', 'UserMoneyString'],
  ['UserLevelLabel', 'UserLevelString', 'glowing-star'],
  ['UserWinRatioLabel', 'UserWinRatioString', 'trophy'],
  ['UserWinRatioLabel2', 'UserWinRatioString2', 'bullseye'],
];
const tileOffset = (index) => [(index % 2 ? 1 : -1) * (TILE[0] / 2 + 7), (index < 2 ? 1 : -1) * (TILE[1] / 2 + 7)];
const onTile = (index, x, y) => tileOffset(index).map((offset, axis) => RECORD[axis] + offset + [x, y][axis]);

const tiles = STATS.map(([, , icon], index) => {
  const [x, y] = tileOffset(index);
  return at(x, -y, draw.row(...TILE, 16) + (icon ? at(-108, -26, draw.emoji(icon, 40)) : ''));
});

const record = [
  sprite('RecordBG', picture(2 * TILE[0] + 14, 2 * TILE[1] + 14, tiles), { at: RECORD }),
  sprite('UserMoneyLogo', skin.emoji('coin', 40), { at: onTile(0, -108, 26) }),
  STATS.map(([name, value], index) => [
    label(name, { at: onTile(index, -76, 26), align: 'left', fontSize: 22, color: 'soft', maxWidth: 206 }),
    label(value, { at: onTile(index, -128, -28), align: 'left', fontSize: 30, color: index ? 'text' : 'amount', maxWidth: 258 }),
  ]),
];

export default [
  pack('SubPack/userInfo', { 'userInfo/input_bg.png': skin.field(120, 62) }),
  layout(
    'HallUserInfo.json',
    [
      node('CenterNode', { pin: 'center' }, [
        frame([1030, 610], { board: 'InfoBG', title: 'TitleText', close: 'CloseBtn', icon: 'SubTitle' }, 'identification-card'),
        head,
        account,
        choices,
        record,
      ]),
    ],
    { pack: 'SubPack/userInfo' },
  ),
];

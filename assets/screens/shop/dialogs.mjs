// What the shop opens: the confirmation, the records, the keypad and the payment page.
import { area, button, colors, draw, image, label, layout, listView, named, node, pack, picture, range } from '#kit';
import { skin, sprite } from '#kit';
import { closeCross } from '../common/closeCross.mjs';

const answer = (name, color, x) =>
  button(name, `newMarket/btn_big_${color}.png`, { at: [x, -122], size: [318, 126], text: name, fontSize: 32 });

const confirmation = node('BuyCenterNode', { pin: 'center' }, [
  image('BuyTigBG', skin.edgedPopup(), { size: [740, 430] }),
  image('BuyDividingLine', skin.divider(16), { at: [0, -50], size: [612, 2] }),
  label('BuyTitleText', { at: [0, 165], fontSize: 32, maxWidth: 540 }),
  label('BuyContentText', { at: [0, 40], fontSize: 30, size: [620, 150] }),
  closeCross('BuyPopCloseBtn', [314, 165]),
  answer('BuyCancleBtn', 'blue', -160),
  answer('BuySureBtn', 'green', 160),
]);

const records = node('RecordCenterNode', { pin: 'center' }, [
  sprite('BuyRecordBG', skin.popup(940, 600), { file: true }),
  sprite('BuyRecordTitleBG', skin.emoji('receipt', 44), { at: [-410, 250] }),
  label('BuyRecordTitle', { at: [0, 250], fontSize: 32, maxWidth: 700 }),
  button('BuyRecordCloseBtn', skin.closeButton(), { at: [412, 250] }),
  label('BuyRecordNoTip', { at: [0, -36], fontSize: 28, color: 'soft', maxWidth: 800 }),
  listView('BuyRecordListView', { at: [-420, -270], size: [840, 476] }, [
    area('BuyRecordListItem', { size: [840, 76] }, [
      sprite('BuyRecordType', 'coin.png', { at: [32, 38] }),
      label('BuyRecordCount', { at: [68, 38], fontSize: 28, color: 'amount', align: 'left', maxWidth: 200 }),
      label('BuyRecordMoney', { at: [410, 38], fontSize: 26, maxWidth: 240 }),
      label('BuyRecordTime', { at: [828, 38], color: 'muted', align: 'right', maxWidth: 280 }),
      image('BuyRecordDivision', skin.divider(16), { at: [420, 1], size: [840, 2] }),
    ]),
  ]),
]);

const KEYS = 'dialogs/keyboard/keyboard_';
const KEY_ROWS = [
  [1, 2, 3],
  [4, 5, 6],
  [7, 8, 9],
  ['Del', 0, 'Enter'],
];
const { pressed: keyPressed, ...keyNormal } = skin.button(184, 90, 'slate');

// It hangs under the shop's card fields, from whose left edge it is placed.
const keypad = node('KeyboardNode', { at: [320, -262] }, [
  image('KeyboardBG', skin.edgedPopup({ titled: false }), { size: [644, 448] }),
  KEY_ROWS.map((keys, row) =>
    keys.map((key, column) =>
      button(`KeyboardBtn${key}`, `${KEYS}num_btn_normal.png`, {
        at: [192 * (column - 1), 147 - 98 * row],
        pressed: `${KEYS}num_btn_pressed.png`,
      }, key === 0 ? [sprite('KeyBoardLogo', `${KEYS}0.png`)] : []),
    ),
  ),
]);

const paymentPage = node('CenterNode', { pin: 'center' }, [
  image('ViewBG', skin.edgedPopup(), { size: [820, 560] }, [
    image('ViewInter', skin.field(40, 40), { at: [0, -36], size: [744, 412] }),
  ]),
  label('ViewTitleText', { at: [0, 230], text: 'Velmora Pay', fontSize: 32 }),
  closeCross('CloseBtn', [354, 230]),
]);

export default [
  layout('TexasShopScene.json', [confirmation, records], { pack: 'SubPack/store_texture' }),
  pack('SubPack/dialog_keyboard_texture', {
    [`${KEYS}num_btn_normal.png`]: keyNormal,
    [`${KEYS}num_btn_pressed.png`]: keyPressed,
    [`${KEYS}del_icon.png`]: skin.icon('backspace-outline', 46, colors.bad),
    [`${KEYS}enter_icon.png`]: skin.icon('check-bold', 46, colors.good),
    ...named(range(0, 9), (digit) => [`${KEYS}${digit}.png`, picture(46, 46, draw.text(digit, 42))]),
  }),
  layout('TexasShopScene.json', [keypad], { pack: 'SubPack/dialog_keyboard_texture' }),
  layout('WebPayView.json', [paymentPage], { pack: 'SubPack/subView' }),
];

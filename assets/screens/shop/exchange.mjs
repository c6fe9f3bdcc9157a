// The diamond exchange: three tabs on the left, and a form of up to three lines for each.
import { button, draw, editBox, image, label, layout, node, picture, skin, sprite } from '#kit';
import { closeCross } from '../common/closeCross.mjs';

const FIELD = { left: -130, width: 470, height: 68 };
const lineY = (line) => 150 - 88 * line;

const heading = (name, line, left = -340) =>
  label(name, { at: [left, lineY(line)], fontSize: 26, color: 'soft', align: 'left', maxWidth: 194 });

const ground = (name, line, look) =>
  image(name, look, { at: [FIELD.left + FIELD.width / 2, lineY(line)], size: [FIELD.width, FIELD.height] });
const field = (name, line) => ground(name, line, skin.field(40, 40));
const plate = (name, line) => ground(name, line, skin.row(40, 40));

const value = (name, line, { indent = 20, color } = {}) =>
  label(name, { at: [FIELD.left + indent, lineY(line)], fontSize: 26, color, align: 'left', maxWidth: FIELD.width - indent - 20 });

const input = (name, line) =>
  editBox(name, { at: [FIELD.left + FIELD.width / 2, lineY(line)], size: [FIELD.width - 24, FIELD.height], fontSize: 26 });

const tip = (name, y) => label(name, { at: [0, y], fontSize: 22, color: 'muted', size: [680, 64] });

const submit = (name) =>
  button(name, 'ComUI/btn_small_green.png', { at: [0, -208], size: [248, 94], text: name, fontSize: 28 });

const tab = (name, index) =>
  button(name, 'subView/pop_left_tab_normal.png', { at: [-378, 146 - 90 * index], text: name, fontSize: 26 });

const contactRows = picture(
  700,
  400,
  ['chat', 'message-text', 'phone'].map((icon, line) =>
    draw.at(0, -lineY(line), draw.row(696, 76) + draw.at(-308, 0, draw.circle(24, 'green') + draw.icon(icon, 26, '#fff'))),
  ),
);

const contact = (name, line) => [heading(`Other${name}Desc`, line, -270), value(`Other${name}Text`, line, { indent: 60 })];

const page = (name, children) => node(name, { at: [116, 0] }, children);

export default layout(
  'ChangeDiamondBoard.json',
  [
    node('CentorNode', { pin: 'center' }, [
      image('DiamondBG', skin.popup(200, 200), { size: [1030, 590] }),
      image('TitleSplitLine', skin.divider(2, 16), { at: [-260, -36], size: [2, 450] }),
      label('ChangeDiamondTitle', { at: [0, 245], fontSize: 32, maxWidth: 760 }),
      closeCross('CloseBtn', [459, 245]),
      ['BindAliPayBtn', 'GetMoneyAliPayBtn', 'GetMoneyOtherBtn'].map(tab),
      page('BindAliPayNode', [
        ['Account', 'Name'].map((name, line) => [
          field(`BindInputAliPay${name}BG`, line),
          heading(`BindAliPay${name}Desc`, line),
          input(`BindAli${name}Edit`, line),
          value(`BindAli${name}Text`, line, { color: 'good' }),
        ]),
        tip('BindAliPayTip', -40),
        submit('BindSubAliPayBtn'),
      ]),
      page('AliPayDuiHuanNode', [
        plate('DuiHuanDiamondABG', 0),
        heading('DuiHuanDiamondDesc', 0),
        sprite('DuiHuanDiamondLogo', 'common_diamond_icon.png', { at: [FIELD.left + 38, lineY(0)] }),
        value('DuiHuanDiamondText', 0, { indent: 70, color: 'amount' }),
        plate('DuiHuanAliPayBG', 1),
        heading('DuiHuanAliPayDesc', 1),
        value('DuiHuanAliPayText', 1),
        field('DuiHuanInputDiamondNumBG', 2),
        heading('DuiHuanInputDesc', 2),
        input('DuiHuanInputDiamondEdit', 2),
        tip('DuiHuanAliPayTip', -116),
        submit('DuiHuanAliPayBtn'),
      ]),
      page('OtherDuiHuanNode', [
        sprite('OtherContactsBG', contactRows, { file: true }),
        ['WeChat', 'LineAccount', 'WhatsApp'].map(contact),
        tip('OtherDuiHuanTipDesc', -130),
      ]),
    ]),
  ],
  { pack: 'SubPack/subView' },
);

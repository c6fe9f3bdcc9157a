// The options for entering a room, and the banner of the cash-game hall that leads to them.
import { button, colors, draw, image, label, layout, node, picture, skin, sprite } from '#kit';
import { frame } from './frame.mjs';

const ROWS = [72, -36];

const choice = (name, column, row) => [
  node(`${name}Radio`, { at: [[-196, 70][column], ROWS[row]], scale: 1.25 }),
  label(`${name}Font`, { at: [[-156, 110][column], ROWS[row]], align: 'left', fontSize: 28, maxWidth: column && row ? 150 : 180 }),
];

const bands = ['account-group', 'timer-outline'].map((icon, row) =>
  draw.at(0, row ? 54 : -54, draw.row(660, 94, 16) + draw.at(-280, 0, draw.icon(icon, 42, colors.amount))),
);

// The enter button sits on the lower edge of the board, which so has no gap when the button is hidden.
const options = layout('LimitSelectConfig.json', [
  node('CenterNode', { pin: 'center', at: [0, 40] }, [
    frame([750, 460], { board: 'LimitBG', title: 'LimitTitle' }),
    sprite('OptionRows', picture(660, 204, bands), { at: [0, (ROWS[0] + ROWS[1]) / 2] }),
    choice('NinePeo', 0, 0),
    choice('FivePeo', 1, 0),
    choice('NormalSuDu', 0, 1),
    choice('QuickSuDu', 1, 1),
    sprite('QuickSuDuLogo', skin.emoji('high-voltage', 40), { at: [290, ROWS[1]] }),
    button('DefaultCheckBox', 'check_bg.png', { at: [-280, -130], scale: 1.2 }),
    label('DefaultConfigFont', { at: [-236, -130], align: 'left', color: 'soft', size: [560, 66] }),
    button('SureBtn', skin.button(340, 80, 'green'), { at: [0, -216], text: 'Enter', fontSize: 32 }),
  ]),
]);

const entry = (name, x, icon, children) =>
  button(name, skin.button(384, 84, 'rail', { body: icon ? draw.at(-146, 0, draw.emoji(icon, 46)) : '' }), { at: [x, 58] }, children);
const entryText = (name, maxWidth) => label(name, { at: [-108, 0], align: 'left', fontSize: 26, maxWidth });

const banner = layout('GameHallScene.json', [
  node('BottomNodePop', { pin: 'bottom' }, [
    image('BgBottomBanner', skin.panel(80, 80, { radius: 26 }), { at: [0, 42], size: [1240, 164] }),
    entry('PersionalTailorBtn', -400, 'artist-palette', [entryText('PersionalBtnText', 274)]),
    entry('SwitchServer', 0, null, [
      sprite('PlaneLogo', skin.emoji('airplane', 46), { at: [-146, 0] }),
      entryText('SelectServer', 236),
      sprite('ChangeServerLogo', skin.icon('swap-horizontal', 34), { at: [156, 0] }),
    ]),
    entry('ConfigStatePeople', 400, 'seat', [
      label('ConfigPeople9', { at: [18, 0], align: 'right', fontSize: 26, maxWidth: 126 }),
      label('ConfigPeopleSplit', { at: [33, 0], text: '/', fontSize: 26, color: 'muted' }),
      label('ConfigPeople5', { at: [48, 0], align: 'left', fontSize: 26, maxWidth: 126 }),
    ]),
  ]),
]);

export default [options, banner];

// The settings: two switches, the version, and the way to the look of the table.
import { button, draw, label, layout, node, pack, picture, skin, sprite } from '#kit';
import { USUAL_NAMES, frame, titlePicture } from './frame.mjs';

const ROWS = [120, 24, -72];
const SWITCH = [124, 60];
/** The knob's picture is a whole switch, so that the track changes its colour too. */
const KNOB = { at: [0, 0] };

const caption = (name, y) => label(name, { at: [-238, y], align: 'left', fontSize: 28, maxWidth: y === ROWS[2] ? 170 : 380 });
const line = (name, y) => sprite(name, skin.divider(620), { at: [0, y - 48] });
const icons = ['music', 'volume-high', 'information-outline'].map((name, row) =>
  draw.at(0, ROWS[1] - ROWS[row], draw.circle(27, 'slate') + draw.icon(name, 30)),
);

export default [
  pack('SubPack/setting', {
    'setting/swithopen.png': skin.toggle(true, ...SWITCH),
    'setting/swithclose.png': skin.toggle(false, ...SWITCH),
  }),
  layout(
    'SettingPopu.json',
    [
      node('CenterNode', { pin: 'center' }, [
        frame([740, 540], USUAL_NAMES, titlePicture('setting')),
        sprite('RowIcons', picture(56, 250, icons), { at: [-282, ROWS[1]] }),
        caption('YinYueLabel', ROWS[0]),
        button('SoundBtn', skin.blank(...SWITCH), { at: [248, ROWS[0]] }, [
          sprite('CloseSwitch', 'setting/swithclose.png', KNOB),
          node('OpenSwitch', KNOB),
        ]),
        line('SplitLine1', ROWS[0]),
        caption('YinXiaoLabel', ROWS[1]),
        button('EffectBtn', skin.blank(...SWITCH), { at: [248, ROWS[1]] }),
        line('SplitLine2', ROWS[1]),
        caption('VersionLabel', ROWS[2]),
        label('VersionString', { at: [310, ROWS[2]], align: 'right', fontSize: 26, color: 'soft' }),
        button('UpdateBtn', skin.button(200, 60, 'green'), { at: [80, ROWS[2]] }, [label('UpdateBtnText', { maxWidth: 170 })]),
        button(
          'PersionalTailorBtn',
          skin.button(440, 80, 'gold', { body: draw.at(-168, 0, draw.icon('palette', 40, '#3A2400')) }),
          { at: [0, -182] },
          [label('PersionalBtnText', { at: [20, 0], fontSize: 28, color: 'onGold', maxWidth: 310 })],
        ),
      ]),
    ],
    { pack: 'SubPack/setting' },
  ),
];

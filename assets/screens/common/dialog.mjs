// The question with two buttons.
import { button, image, label, layout, node, skin } from '#kit';
import { closeCross } from './closeCross.mjs';

const answer = (name, color, x) =>
  button(name, `ComUI/btn_big_${color}.png`, { at: [x, -122], text: name, fontSize: 32 });

export default layout(
  'SubDialog.json',
  [
    node('CenterNode', { pin: 'center' }, [
      image('TigBG', skin.edgedPopup(), { size: [740, 430] }),
      image('DividingLine', skin.divider(16), { at: [0, -50], size: [612, 2] }),
      label('TitleText', { at: [0, 165], fontSize: 32, maxWidth: 540 }),
      label('ContentText', { at: [0, 40], fontSize: 30, size: [620, 150] }),
      closeCross('CloseBtn', [314, 165]),
      answer('CancleBtn', 'blue', -160),
      answer('SureBtn', 'green', 160),
    ]),
  ],
  { pack: 'SubPack/subView' },
);

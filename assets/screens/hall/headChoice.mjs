// The choice of the head picture, and the confirmation of a new photo. Each hides the popup under it.
import { button, draw, label, layout, node, picture, scrollView, skin, sprite } from '#kit';
import { frame } from './frame.mjs';

const source = (name, x, icon) =>
  button(`${name}Btn`, skin.button(330, 80, 'blue'), { at: [x, -216] }, [
    sprite(`${name}Logo`, skin.icon(icon, 40, '#fff'), { at: [-116, 0] }),
    label(`${name}Font`, { at: [26, 0], fontSize: 26, maxWidth: 216 }),
  ]);

const answer = (name, x, color) =>
  button(`${name}Btn`, skin.button(250, 80, color), { at: [x, -216] }, [label(`${name}BtnFont`, { fontSize: 28, maxWidth: 210 })]);

const BOARD = [1160, 610];
const PHOTO_Y = 22;

/** Dims the corners, which a round head leaves out. */
const roundWindow = picture(
  320,
  320,
  draw.path('M-156 -156H156V156H-156ZM-154 0a154 154 0 1 0 308 0a154 154 0 1 0 -308 0Z', '#070C18c0', 'fill-rule="evenodd"') +
    draw.circle(154, 'none', draw.stroke('gold', 5)),
);

export default layout(
  'AlterScene.json',
  [
    node('AlterNode', { pin: 'center' }, [
      frame(BOARD, { board: 'AlterBg', title: 'AlterTitle', close: 'CloseBtn', icon: 'AlterLabel' }, 'framed-picture'),
      scrollView('HeaderSelector', { at: [-564, PHOTO_Y - 161], size: [1128, 322], direction: 'horizontal' }),
      source('Camera', -180, 'camera'),
      source('Album', 180, 'image-multiple'),

      frame(BOARD, { board: 'SureBoardBG', title: 'SureTitle' }),
      sprite('UserHeaderSprite', skin.blank(), { at: [0, PHOTO_Y] }),
      sprite('UserHeaderFrame', roundWindow, { at: [0, PHOTO_Y] }),
      answer('Cancle', -140, 'slate'),
      answer('Sure', 140, 'green'),
    ]),
  ],
  { pack: 'SubPack/uploadIcon' },
);

// The board over the show-cards button, on which the player picks the hole cards to show.
import { button, colors, draw, image, layout, picture, skin } from '#kit';

const eye = picture(48, 48, draw.filtered('lift', draw.circle(21, 'green', draw.stroke('#fff', 2))) + draw.icon('eye', 28, colors.text));

const card = (number, x) => [
  button(`ShowBoardCardNew${number}`, skin.blank(104, 160), { at: [x, 8] }),
  image(`ShowEyeLogo${number}`, eye, { at: [x, -58] }),
];

export default layout(
  'RoomScene.json',
  [image('ShowCardWindowNew', skin.panel(120, 120), { at: [-130, 178], size: [244, 188] }, [card(1, -53), card(2, 53)])],
  { pack: 'SubPack/showCard' },
);

// The figure in the middle of the main lobby. The game moves some of them on a tablet, so those pictures reach
// below the edge of a 16:9 screen.
import { button, colors, draw, image, layout, named, picture, pictures, skin, sprite } from '#kit';

const WIDTH = 526;
/** Where the eyes are on the screen, counted from the middle of its bottom edge. */
const EYES = [34, 562];

/** A picture's height, and the place of the eyes from its bottom left corner. */
const STANDARD = { height: 720, eyes: [258, 562] };
const TABLET = { height: 960, eyes: [271, 798] };
const LONG = { height: 838, eyes: [258, 680] };

const placed = ({ height, eyes }, body) =>
  picture(WIDTH, height, draw.at(eyes[0] - WIDTH / 2, height / 2 - eyes[1], body));

const standing = ({ eyes }, eyeLevel) => ({
  anchor: [eyes[0] / WIDTH, 0],
  position: [640 + EYES[0], eyeLevel - eyes[1]],
  stretch: 'x',
});

const bubble = picture(
  120,
  90,
  draw.path(
    'M-41 -43H41Q58 -43 58 -26V6Q58 23 41 23H-16L-46 42L-39 23H-41Q-58 23 -58 6V-26Q-58 -43 -41 -43Z',
    '#16213B',
    draw.stroke(colors.amount, 2),
  ),
  { slice: [50, 42] },
);

function hostess(name, suffix, file, { eyes }, placement) {
  const fromEyes = (x, y) => [eyes[0] + x, eyes[1] + y];
  return sprite(name, `hallGirlAnim/${file}.png`, placement, [
    button(`GirlChestTouch${suffix}`, skin.blank(), { position: fromEyes(0, -215), size: [150, 100] }),
    image(`GirlChatBg${suffix}`, bubble, { position: fromEyes(66, 30), anchor: [0, 0] }),
  ]);
}

const { mouth, wink, blink, blush } = draw.hostessFace;
const OVERLAYS = {
  mouthClose: mouth(0),
  mouthHalf: mouth(3.5),
  mouthOpen: mouth(7),
  OneEyeOpen: wink(0.5),
  OneEyeClose: wink(1),
  redFace: blush(),
};
const overlays = (frame, suffix) =>
  named(Object.entries(OVERLAYS), ([name, body]) => [`hallGirlAnim/anim/${name}${suffix}.png`, placed(frame, body)]);

export default [
  pictures({
    'hallGirlAnim/hallGirl_tw.png': placed(STANDARD, draw.hostessFigure('cd')),
    'hallGirlAnim/hallGirl_tw_ipad.png': placed(TABLET, draw.hostessFigure('cd')),
    'hallGirlAnim/hallGirl_tl.png': placed(LONG, draw.hostessFigure('tl')),
    'hallGirlAnim/hallGirl_de2.png': placed(TABLET, draw.hostessFigure('de')),
    'hallGirlAnim/eye/girl_eye1.png': picture(200, 200, blink(0.5)),
    'hallGirlAnim/eye/girl_eye2.png': picture(200, 200, blink(1)),
    ...overlays(STANDARD, ''),
    ...overlays(TABLET, '_ipad'),
  }),
  layout('SumHallScene.json', [
    hostess('HallGirl_cd', '', 'hallGirl_tw', STANDARD, standing(STANDARD, EYES[1])),
    // A tablet's screen reaches 120 further up from its middle, and the game lowers her by 128.
    hostess('HallGirl_cd_ipad', '_ipad', 'hallGirl_tw_ipad', TABLET, standing(TABLET, EYES[1] + 120 + 128)),
    hostess('HallGirl_tl', '_tl', 'hallGirl_tl', LONG, standing(LONG, EYES[1])),
    // The game leaves her where she is, so she hangs from the middle of the screen.
    hostess('HallGirl_de', '_de', 'hallGirl_de2', TABLET, {
      pin: 'center',
      anchor: [TABLET.eyes[0] / WIDTH, TABLET.eyes[1] / TABLET.height],
      at: [EYES[0], EYES[1] - 360],
    }),
    sprite('HallMan', placed(LONG, draw.hostFigure()), standing(LONG, EYES[1])),
  ]),
];

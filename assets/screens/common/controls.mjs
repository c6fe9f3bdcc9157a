// Buttons, tabs and icons that many screens share. "Com" and "SubPack/ComUI" stay loaded from the login on.
import { colors, draw, gradients, named, pack, picture, skin } from '#kit';

// The blue ones are the second choice wherever they stand, so they get the quiet look.
const FACES = { blue: 'slate', green: 'green', yellow: 'gold' };

// The pressed picture is larger by `glow` on every side; the face keeps its size in both.
const SHAPES = {
  big: { size: [318, 126], face: [294, 88], radius: 20, glow: 10, slice: [50, 54] },
  small: { size: [168, 94], face: [146, 64], radius: 16, glow: 5, slice: [38, 40] },
};

function stockButton(shapeName, colorName) {
  const { size, face, radius, glow, slice } = SHAPES[shapeName];
  const color = FACES[colorName];
  const name = `ComUI/btn_${shapeName}_${colorName}`;
  const body = draw.tile(...face, color, radius);
  const halo = draw.filtered('blur', draw.box(face[0] + glow, face[1] + glow, radius + glow / 2, gradients[color][0]));
  const options = { slice, titleColor: color === 'gold' ? colors.onGold : colors.text };
  return {
    [`${name}.png`]: picture(...size, body, { ...options, pressed: `${name}_down.png` }),
    [`${name}_down.png`]: picture(size[0] + 2 * glow, size[1] + 2 * glow, draw.fade(0.7, halo) + body, options),
  };
}

const cross = draw.tile(52, 52, 'slate', 26) + draw.icon('close', 27, colors.text);

const TAB = [208, 90];
const tabFace = [TAB[0] - 8, TAB[1] - 12];

export default [
  Object.keys(SHAPES).map((shape) => Object.keys(FACES).map((color) => pack('SubPack/ComUI', stockButton(shape, color)))),
  pack('SubPack/subView', {
    'subView/btn_close.png': picture(58, 58, cross, { pressed: 'subView/btn_close_down.png' }),
    'subView/btn_close_down.png': picture(138, 138, draw.halo(56, gradients.blue[0], 0.8) + cross),
    ...named(
      Object.entries({
        normal: draw.well(...tabFace, 14),
        pressed: draw.tile(...tabFace, 'slate', 14),
        selected: draw.tile(...tabFace, 'blue', 14),
      }),
      ([state, body]) => [`subView/pop_left_tab_${state}.png`, picture(...TAB, body)],
    ),
  }),
  pack('Com', {
    'coin.png': skin.emoji('coin', 40),
    'common_diamond_icon.png': skin.emoji('gem-stone', 40),
    'chack_off.png': skin.radio(false),
    'check_on.png': skin.radio(true),
    'check.png': skin.checkBox(true),
    'check_bg.png': skin.checkBox(false),
  }),
];

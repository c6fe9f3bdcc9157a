// For each kind of layout node: the options it takes, and a function from the node to its own keys,
// its size and its default anchor. `images.any` resolves a picture; `images.file` keeps it out of packs;
// `images.beside` keeps it where another one is.
import { colors } from '../kit/theme.mjs';
import { choose, pair } from './placement.mjs';

const HORIZONTAL = { left: ['HT_Left', 0], center: ['HT_Center', 0.5], right: ['HT_Right', 1] };
const VERTICAL = { top: ['VT_Top', 1], center: ['VT_Center', 0.5], bottom: ['VT_Bottom', 0] };
const DIRECTIONS = { vertical: 'Vertical', horizontal: 'Horizontal', both: 'Both' };

const sizeOf = ({ picture }) => [picture.width, picture.height];
const reference = ({ name, pack }) => ({ Type: pack ? 'PlistSubImage' : 'Normal', Path: name });
const flips = ({ flipX, flipY }) => ({ ...(flipX && { FlipX: true }), ...(flipY && { FlipY: true }) });

function rgb(color) {
  const hex = colors[color] ?? color;
  if (!/^#[0-9a-f]{6}$/i.test(hex)) throw new Error(`"${color}" is neither a theme colour nor #RRGGBB`);
  const [R, G, B] = [1, 3, 5].map((start) => parseInt(hex.slice(start, start + 2), 16));
  // The game swaps pure white for its cream default.
  return { R, G, B: R + G + B === 3 * 255 ? 254 : B };
}

function nineSlice({ picture: { slice, width, height } }) {
  if (slice === undefined) return {};
  const [x, y] = pair(slice);
  return {
    Scale9Enable: true,
    Scale9OriginX: x,
    Scale9OriginY: y,
    Scale9Width: width - 2 * x,
    Scale9Height: height - 2 * y,
  };
}

function required(size) {
  if (!size) throw new Error('it needs a size');
  return size;
}

function container(node, images, keys) {
  const background = node.background && { FileData: reference(images.file(node.background)) };
  return { size: required(node.size), anchor: [0, 0], isContainer: true, keys: { ...background, ...keys } };
}

function sprite(node, images) {
  const look = (node.file || node.cover ? images.file : images.any)(node.look);
  return { size: sizeOf(look), keys: { FileData: reference(look), ...flips(node) } };
}

function image(node, images) {
  const look = (node.file ? images.file : images.any)(node.look);
  return { size: node.size ?? sizeOf(look), keys: { FileData: reference(look), ...nineSlice(look), ...flips(node) } };
}

function button(node, images) {
  const normal = (node.file ? images.file : images.any)(node.look);
  const pressedLook = node.pressed ?? normal.picture.pressed;
  // The game loads both pictures the way it loads the normal one, so they are kept together.
  const pressed = pressedLook ? images.beside(normal, pressedLook) : normal;
  if (Boolean(pressed.pack) !== Boolean(normal.pack))
    throw new Error('its two pictures must both be frames or both be files');
  const title = node.text && {
    ButtonText: node.text,
    FontSize: node.fontSize ?? 26,
    TextColor: rgb(node.color ?? normal.picture.titleColor ?? 'text'),
  };
  return {
    size: node.size ?? sizeOf(normal),
    keys: {
      NormalFileData: reference(normal),
      PressedFileData: reference(pressed),
      ...nineSlice(normal),
      ...flips(node),
      ...title,
    },
  };
}

function label({ text = '', fontSize = 24, color = 'text', align = 'center', valign = 'center', size, maxWidth }) {
  const [horizontal, anchorX] = choose(HORIZONTAL, align);
  const [vertical, anchorY] = choose(VERTICAL, valign);
  return {
    size,
    anchor: [anchorX, anchorY],
    keys: {
      LabelText: text,
      FontSize: fontSize,
      CColor: rgb(color),
      HorizontalAlignmentType: horizontal,
      VerticalAlignmentType: vertical,
      ...(size && { IsCustomSize: true }),
      ...(maxWidth && { MaxWidth: maxWidth }),
    },
  };
}

function slider({ look, size, percent = 0, ...node }, images) {
  const [track, fill, knob] = [look.track, look.fill, look.knob].map((part) => images.any(part));
  const ball = reference(knob);
  return {
    size: size ?? sizeOf(track),
    keys: {
      BackGroundData: reference(track),
      ProgressBarData: reference(fill),
      BallNormalData: ball,
      BallPressedData: ball,
      PercentInfo: percent,
      ...flips(node),
    },
  };
}

const editBox = ({ size, placeholder = '', maxLength = 64, fontSize = 24, color = 'text' }) => ({
  size: required(size),
  keys: { PlaceHolderText: placeholder, MaxLengthText: maxLength, FontSize: fontSize, CColor: rgb(color) },
});

function scrollView(node, images) {
  const [Width, Height] = node.innerSize ?? required(node.size);
  return container(node, images, {
    InnerNodeSize: { Width, Height },
    ScrollDirectionType: choose(DIRECTIONS, node.direction ?? 'vertical'),
  });
}

const listView = (node, images) =>
  container(node, images, { DirectionType: choose(DIRECTIONS, node.direction ?? 'vertical') });

const PICTURED = ['look', 'flipX', 'flipY', 'file'];

export const WIDGETS = {
  node: { options: [], build: () => ({ keys: {} }) },
  emitter: { options: ['look'], build: ({ look }) => ({ keys: { FileData: reference({ name: look }) } }) },
  sprite: { options: PICTURED, build: sprite },
  image: { options: [...PICTURED, 'size'], build: image },
  button: { options: [...PICTURED, 'size', 'pressed', 'text', 'fontSize', 'color'], build: button },
  label: { options: ['text', 'fontSize', 'color', 'align', 'valign', 'size', 'maxWidth'], build: label },
  slider: { options: ['look', 'flipX', 'flipY', 'size', 'percent'], build: slider },
  editBox: { options: ['size', 'placeholder', 'maxLength', 'fontSize', 'color'], build: editBox },
  scrollView: { options: ['size', 'innerSize', 'direction', 'background'], build: scrollView },
  listView: { options: ['size', 'direction', 'background'], build: listView },
  area: { options: ['size'], build: (node, images) => container(node, images, {}) },
};

// Finished pictures of the interface. Each is exactly as large as asked, its shadow included.
import * as draw from './draw.mjs';
import { picture } from './picture.mjs';
import { colors } from './theme.mjs';

const { at, box, circle, stroke } = draw;

/** Room kept on every side of a raised surface for its shadow. */
const MARGIN = 3;
const POPUP_MARGIN = 14;

/** Height of a popup's title bar, measured from the top of its picture; the title sits 50 below the top. */
const TITLE_BAR = 86;

const sliced = (width, height, border, body, options) =>
  picture(width, height, body, {
    slice: [width, height].map((side) => Math.min(Math.ceil(border), Math.floor((side - 1) / 2))),
    ...options,
  });

export const blank = (width = 4, height = 4) => picture(width, height);

export const solid = (width, height, color, radius = 0) =>
  sliced(width, height, radius + 1, box(width, height, radius, color));

export const background = (body = '') => picture(1280, 720, draw.room() + body);

export const tile = (width, height, color, { radius = 20, body = '' } = {}) =>
  sliced(width, height, radius + MARGIN, draw.tile(width - 2 * MARGIN, height - 2 * MARGIN, color, radius) + body);

export const panel = (width, height, options) => tile(width, height, 'panel', options);

/** A popup's frame, with a title bar unless `titled` is false. */
export function popup(width, height, { titled = true, body = '' } = {}) {
  const [w, h] = [width - 2 * POPUP_MARGIN, height - 2 * POPUP_MARGIN];
  const shape = box(w, h, 24, 'panel');
  const bar = TITLE_BAR - POPUP_MARGIN;
  const title = at(0, (bar - h) / 2, box(w, bar, 0, '#ffffff0f')) + at(0, bar - h / 2 - 1, box(w, 2, 0, '#FFD96B66'));
  const frame =
    draw.filtered('shadow', shape) +
    (titled ? draw.clipped('popup', shape, title) : '') +
    box(w - 1.5, h - 1.5, 23, 'none', draw.rim);
  return sliced(width, height, TITLE_BAR + 2, frame + body);
}

/** With nothing dimmed beneath it, a popup needs a bright edge to stand out. For an `image` node of any size. */
export const edgedPopup = (options) =>
  popup(200, 200, { ...options, body: box(170, 170, 23, 'none', stroke(colors.amount, 2, 0.75)) });

/** A button in a theme gradient, with its `pressed` picture; 'grey' is the disabled look, 'slate' the quiet one. */
export function button(width, height, color = 'gold', { radius = 16, body = '' } = {}) {
  const [w, h] = [width - 2 * MARGIN, height - 2 * MARGIN];
  const corner = Math.min(radius, w / 2, h / 2);
  const face = draw.tile(w, h, color, corner) + body;
  const pressed = sliced(width, height, corner + MARGIN, face + box(w, h, corner, '#00000040'));
  return sliced(width, height, corner + MARGIN, face, {
    pressed,
    titleColor: color === 'gold' ? colors.onGold : colors.text,
  });
}

export const roundButton = (iconName, size = 66, color = 'panel') =>
  button(size, size, color, {
    radius: size / 2,
    body: draw.icon(iconName, size * 0.47, color === 'gold' ? colors.onGold : colors.text),
  });

export const closeButton = (size = 58) => roundButton('close', size, 'slate');

/** A tab; light text reads on both states. */
export const tab = (width, height, selected) =>
  selected
    ? button(width, height, 'blue', { radius: 14 })
    : sliced(width, height, 14 + MARGIN, draw.row(width - 2 * MARGIN, height - 2 * MARGIN));

export const pill = (width, height, body = '') => sliced(width, height, height / 2, draw.pill(width, height) + body);

export const field = (width, height, body = '') => sliced(width, height, 14, draw.well(width, height) + body);

export const row = (width, height, { selected = false, body = '' } = {}) =>
  sliced(
    width,
    height,
    16,
    (selected ? box(width - 2, height - 2, 14, '#FFD96B1f', stroke(colors.amount, 2, 0.8)) : draw.row(width, height)) +
      body,
  );

export const divider = (width, height = 2) => solid(width, height, '#ffffff22');

export const knob = (size = 44) =>
  picture(size, size, draw.filtered('lift', circle(size / 2 - MARGIN, 'paper')) + circle(size * 0.17, 'gold'));

/** The three pictures of a slider, as the slider() layout node takes them. */
export const slider = (width, { height = 16, color = 'gold', knobSize = 44 } = {}) => ({
  track: sliced(width, height, height / 2, draw.well(width, height, height / 2)),
  fill: sliced(width, height, height / 2, box(width - 2, height - 2, height / 2 - 1, color)),
  knob: knob(knobSize),
});

export function toggle(on, width = 92, height = 48) {
  const track = on
    ? box(width - 2, height - 2, height / 2 - 1, 'green', draw.rim)
    : draw.well(width, height, height / 2);
  const travel = ((width - height) / 2) * (on ? 1 : -1);
  return picture(
    width,
    height,
    track + at(travel, 0, draw.filtered('lift', circle(height / 2 - 6, on ? 'paper' : colors.muted))),
  );
}

export const radio = (on, size = 44) =>
  picture(
    size,
    size,
    circle(size / 2 - 3, '#070C18b0', stroke(on ? colors.amount : colors.muted, 2.5)) +
      (on ? circle(size * 0.26, 'gold') : ''),
  );

export const checkBox = (on, size = 44) =>
  picture(
    size,
    size,
    on
      ? draw.tile(size - 6, size - 6, 'green', 9) + draw.icon('check-bold', size * 0.62, '#fff')
      : box(size - 7, size - 7, 9, '#070C18b0', stroke(colors.muted, 2.5)),
  );

/** The red dot that marks something new. */
export const badge = (size = 22) => picture(size, size, circle(size / 2 - 1.5, 'red', stroke('#fff', 2)));

export const emoji = (name, size) => picture(size, size, draw.emoji(name, size));

export const icon = (name, size, color) => picture(size, size, draw.icon(name, size, color));

export const logo = (size) =>
  picture(Math.ceil(size * 5.6), Math.ceil(size * 1.2), draw.filtered('lift', draw.logo(size)));

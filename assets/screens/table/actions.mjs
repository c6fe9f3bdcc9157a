// The controls at the bottom right: action buttons, choices made ahead of the turn, and the raise popup above them.
import { button, colors, draw, label, layout, node, pack, picture, range, skin, slider, sprite } from '#kit';

const { at, box, filtered, stroke } = draw;

const BUTTON = [176, 68];
const COLUMNS = [-464, -284, -104];
const ROW_Y = 46;

/** By the word in the frames' names: the theme gradient of the action, and the accent of the choice made ahead. */
const COLORS = { red: ['red', colors.bad], green: ['green', colors.good], yellow: ['gold', colors.amount] };

function choice(accent, selected) {
  const [w, h] = BUTTON.map((side) => side - 8);
  const face = filtered('lift', box(w, h, 15, 'panel'));
  if (!selected) return picture(...BUTTON, face + box(w, h, 15, 'none', stroke(accent, 1.5, 0.5)));
  const tick = at(w / 2 - 9, 9 - h / 2, draw.circle(12, accent) + draw.icon('check-bold', 16, colors.night));
  return picture(...BUTTON, face + box(w, h, 15, `${accent}48`, stroke(accent, 3.5)) + tick);
}

function frames([word, [gradient, accent]]) {
  const action = skin.button(...BUTTON, gradient);
  return [
    [`BetbtnNew/${word}Gamenor.png`, action],
    [`BetbtnNew/${word}Gamehi.png`, action.pressed],
    [`BetbtnNew/${word}nor.png`, choice(accent, false)],
    [`BetbtnNew/${word}hi.png`, choice(accent, true)],
  ];
}

const action = (name, word, column, children) =>
  button(
    name,
    `BetbtnNew/${word}Gamenor.png`,
    { at: [COLUMNS[column], ROW_Y], pressed: `BetbtnNew/${word}Gamehi.png` },
    children,
  );

const panel = node('OperateNode', {}, [
  action('BtnFold', 'red', 0, [label('BtnFoldText', { fontSize: 26, maxWidth: 150 })]),
  action('BtnFollow', 'green', 1),
  action('BtnRaise', 'yellow', 2),
  button('BBtnChangeTable', skin.button(236, BUTTON[1], 'blue'), { at: [-134, ROW_Y] }, [
    label('BBtnChangeTableFont', { fontSize: 26, maxWidth: 206 }),
  ]),
]);

// The popup has the quick amounts in its left column, and the stack of marks over its two steps in the right one.
const [LEFT, RIGHT] = [-278, -114];
const quickRow = (row) => 138 + 76 * row;
const TRACK = [140, 224];
const TRACK_Y = 286;
/** The game lays a mark every 18 from MinSeek to one above MaxSeek. */
const [MARK_PITCH, MARKS] = [18, 12];
const markY = (mark) => TRACK_Y + (mark - (MARKS - 1) / 2) * MARK_PITCH;

/** A chip seen from its edge. */
const mark = picture(
  116,
  18,
  box(116, 18, 0, '#0C1425') + box(110, 14, 6, 'gold') + [-36, 0, 36].map((x) => at(x, 0, box(13, 14, 0, '#FFF8E6d0'))).join(''),
);

const track = picture(
  ...TRACK,
  draw.well(...TRACK, 14) +
    range(0, MARKS - 1)
      .map((level) => at(0, TRACK_Y - markY(level), box(110, 14, 6, '#ffffff12')))
      .join('') +
    at(0, -72, draw.fade(0.7, draw.icon('gesture-swipe-up', 48, colors.soft))),
);

const blaze = picture(
  TRACK[0] + 24,
  TRACK[1] + 24,
  filtered('blur', box(...TRACK, 14, 'none', stroke('#FF5A1F', 8))) + box(...TRACK, 14, 'none', stroke('#FFAE57', 3)),
);

const quick = (name, row, color) =>
  button(name, skin.button(160, 70, color), { at: [LEFT, quickRow(row)], text: name, fontSize: 24 });
const step = (name, side, icon) =>
  button(name, skin.button(72, 70, 'slate', { body: draw.icon(icon, 32, colors.text) }), {
    at: [RIGHT + side * 37, quickRow(0)],
  });

const popup = [
  sprite('RaiseBG', skin.popup(384, 356, { titled: false }), { at: [-198, 252] }),
  sprite('BarBG', track, { at: [RIGHT, TRACK_Y] }),
  slider(
    'SliderRaise',
    { track: skin.blank(), fill: skin.blank(), knob: skin.blank(24, TRACK[0]) },
    { at: [RIGHT, TRACK_Y], size: [TRACK[1] - 16, TRACK[0]], rotation: -90 },
  ),
  sprite('MinSeek', mark, { at: [RIGHT, markY(0)] }),
  node('MaxSeek', { at: [RIGHT, markY(MARKS - 2)] }),
  sprite('AllInStart', blaze, { at: [RIGHT, TRACK_Y] }),
  sprite('AllInIconTag', skin.emoji('fire', 64), { at: [RIGHT, TRACK_Y + TRACK[1] / 2 + 20] }),
  step('SubSpriteBtn', -1, 'minus-thick'),
  step('AddSpriteBtn', 1, 'plus-thick'),
  quick('BtnAllIn', 3, 'orange'),
  quick('Btn5Raise', 2, 'slate'),
  quick('Btn4Raise', 1, 'slate'),
  quick('Btn3Raise', 0, 'slate'),
];

export default [
  pack('SubPack/BetbtnNew', Object.fromEntries(Object.entries(COLORS).flatMap(frames))),
  layout('RoomScene.json', [panel], { pack: 'SubPack/BetbtnNew' }),
  layout('RoomScene.json', popup, { pack: 'SubPack/RoomRaiseSlider' }),
];

// A seat: its chair or head, its plate, the masks of its states, and the tags of a winner.
import { button, colors, draw, image, label, layout, node, pack, picture, skin, sprite } from '#kit';
import { PLACES, spot } from './places.mjs';

const { at, box, circle, fade, filtered, stroke } = draw;

const HEAD = 96;
const OWN_HEAD = 122;

const disc = (size, body) => picture(size, size, body(size / 2));

/** The head covers all of this but its rim. */
const headRing = (size, fill) => disc(size, (r) => circle(r - 0.5, fill));

const freeSeat = (body, opacity) =>
  disc(HEAD, (r) =>
    fade(opacity, circle(r - 4, '#070C18c0', `${stroke('#DCE6F5', 2.5, 0.7)} stroke-dasharray="6.5 7.3"`) + body),
  );

/** Shades the face and rings it in the colour of its tag. */
const stateMask = (color, darkness = '20') =>
  disc(OWN_HEAD, (r) => circle(r - 1, `#050A14${darkness}`) + circle(r - 2.75, 'none', stroke(color, 5.5)));

/** The game tints it. */
const stateTag = picture(32, 28, box(30, 26, 13, 'paper', stroke('#0C101A', 1.5)), { slice: [15, 13] });

/** The all-in marks are shown this much larger than the head. */
const MARK = 170;
const MARK_RADIUS = OWN_HEAD / 2;
const emberRing = picture(
  MARK,
  MARK,
  filtered('blur', circle(MARK_RADIUS + 5, 'none', stroke('#FF5A1F', 9))) +
    circle(MARK_RADIUS + 1, 'none', stroke('#FF8A3D', 4)),
);
const flare = (r) =>
  draw.path(`M0 ${-r}A${r} ${r} 0 0 0 ${-r * Math.sin(0.7)} ${-r * Math.cos(0.7)}`, 'none', stroke('#FFE08A', 4)) +
  at(0, -r, draw.halo(13, '#FFE9A6') + draw.sparkle(10));

const tag = (width, height, color) =>
  picture(width, height, draw.tile(width - 4, height - 4, color, (height - 4) / 2));

/** Plates and tags hang from a point just inside the head's lower edge. */
const underHead = { position: [HEAD / 2, 9], anchor: [0.5, 1] };

const award = (stem) =>
  sprite(`${stem}BG`, tag(140, 30, 'gold'), { ...underHead, position: [HEAD / 2, 13] }, [
    label(`${stem}Text`, { fontSize: 18, color: 'onGold', maxWidth: 124 }),
  ]);

const pointer = picture(
  44,
  40,
  filtered('lift', draw.path('M-16 -13H16L0 13Z', 'gold', stroke('#FFF3C4', 3))),
);

/** The flag stands at the head's outer edge, under the tag. */
function allInFlag(place) {
  const [x, y] = spot(place, 'seat');
  const reach = place === 5 ? 68 : place === 1 || place === 9 ? 48 : 56;
  return sprite(`AllInSprite${place}`, 'userstate/allin_flag.png', { at: [x + (x > 0 ? reach : -reach), y] });
}

export default [
  pack('SubPack/RoomPlayer', {
    'RoomPlayer/seatdown.png': freeSeat(draw.icon('plus-thick', 40, colors.amount), 1),
    'RoomPlayer/img_invite.png': freeSeat(draw.icon('account', 44), 0.55),
    'RoomPlayer/other_bg.png': headRing(HEAD, colors.icon),
    'RoomPlayer/myself_com_bg.png': headRing(OWN_HEAD, 'gold'),
  }),
  pack('SubPack/userstate', {
    'userstate/fold_mask.png': stateMask('#566074', 'e0'),
    'userstate/call_check_mask.png': stateMask('#00C9EC'),
    'userstate/raise_mask.png': stateMask('#FFA920'),
    'userstate/allin_mask.png': stateMask('#FF722C'),
    'userstate/ALLIN_1.png': emberRing,
    'userstate/ALLIN_2.png': picture(MARK, MARK, draw.around(3, flare(MARK_RADIUS + 2))),
    'userstate/allin_flag.png': picture(40, 38, at(0, -1, draw.emoji('fire', 33)) + at(0, 9, draw.chip('red', 18))),
  }),
  pack('SubPack/RoomSprite', {
    'RoomSprite/assign_halo.png': picture(150, 150, filtered('blur', circle(52, 'none', stroke(colors.glow, 12, 0.8)))),
  }),
  layout(
    'RoomScene.json',
    [
      node(
        'SeatNode',
        {},
        PLACES.map((place) => button(`Seat1${place}`, 'RoomPlayer/seatdown.png', { at: spot(place, 'seat') })),
      ),
      sprite('SeatLabelBG6', skin.panel(130, 56, { radius: 12 }), underHead, [
        label('SeatLabelText61', { at: [0, 12], fontSize: 20, color: 'soft', maxWidth: 114 }),
        label('SeatLabelText62', { at: [0, -11], fontSize: 21, color: 'amount', maxWidth: 110 }),
      ]),
      PLACES.map(allInFlag),
      sprite('SeatPointer', pointer, { at: [0, spot(5, 'seat')[1] + OWN_HEAD / 2 + 20] }),
      image('StateTag', stateTag),
      image('ChipInBG', skin.pill(60, 28), { anchor: [0, 0.5] }),
      award('WinUserInfo'),
      award('MyWinUserInfo'),
      sprite('CardTypeBG', picture(188, 40, filtered('lift', box(182, 33, 16.5, 'panel', stroke(colors.amount, 2)))), {}, [
        // Readable at the smallest seat, which draws it at 0.7.
        label('CardTypeFont', { fontSize: 26, color: 'amount', maxWidth: 164 }),
      ]),
    ],
    { pack: 'SubPack/RoomPlayer' },
  ),
];

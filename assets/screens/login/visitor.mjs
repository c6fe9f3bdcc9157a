// The board on which a new visitor chooses his head, sex and nickname.
import { button, colors, draw, editBox, image, label, layout, named, node, pack, picture, pictures, range, skin, sprite } from '#kit';
import { plainBackdrop } from './scenery.mjs';

const { at } = draw;

const HEAD = { at: [-250, 62], size: 210 };
const FORM = { x: 150, width: 460 };
const SEX = { y: 108, size: [220, 128] };
const NAME_Y = -22;

const SEXES = {
  female: { node: 'Female', emoji: 'woman', color: 'violet', x: FORM.x - 120 },
  male: { node: 'Male', emoji: 'man', color: 'blue', x: FORM.x + 120 },
};

function sexTile(sex, chosen) {
  const { emoji, color } = SEXES[sex];
  const [width, height] = SEX.size.map((side) => side - 6);
  const figure = at(-36, 0, draw.emoji(emoji, 88)) + at(52, 0, draw.icon(`gender-${sex}`, 56, colors.text));
  return picture(
    ...SEX.size,
    chosen
      ? [draw.tile(width, height, color), draw.box(width, height, 18, 'none', draw.stroke(colors.amount, 3)), figure]
      : [draw.row(width, height, 18), draw.fade(0.5, figure)],
  );
}

/** The pips of each face, on a grid of three by three. */
const PIPS = [[4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]];

const dice = (face) =>
  picture(72, 72, [
    draw.tile(54, 54, 'paper', 12),
    PIPS[face - 1].map((cell) =>
      at(14 * ((cell % 3) - 1), 14 * (Math.floor(cell / 3) - 1), face === 1 ? draw.circle(8, colors.cardRed) : draw.circle(5, colors.ink)),
    ),
  ]);

const roundBadge = (size, color, iconName, ink) =>
  picture(size, size, draw.circle(size / 2 - 2, color, draw.stroke('#16203A', 3)) + draw.icon(iconName, size * 0.55, ink));

const head = [
  sprite('HeaderRing', picture(236, 236, draw.circle(HEAD.size / 2 + 3, 'none', draw.stroke('gold', 10))), { at: HEAD.at }),
  sprite('UserHeader', skin.blank(HEAD.size, HEAD.size), { at: HEAD.at }),
  sprite('ChangeHeaderLogo', roundBadge(64, 'gold', 'camera', colors.onGold), { at: [HEAD.at[0] + 78, HEAD.at[1] - 78] }),
  label('ChangeHeaderString', { at: [HEAD.at[0], -84], color: 'soft', maxWidth: 280 }),
  button('ChangeHeaderBtn', skin.blank(), { at: [HEAD.at[0], HEAD.at[1] - 26], size: [230, 280] }),
];

const form = [
  Object.entries(SEXES).map(([sex, { node: name, x }]) => [
    button(`${name}Btn`, `VisitorLogin/${sex}_uncheck.png`, { at: [x, SEX.y] }),
    sprite(`${name}Check`, roundBadge(42, 'green', 'check-bold', '#fff'), { at: [x + 98, SEX.y + 54] }),
  ]),
  sprite('NickNameBG', skin.field(FORM.width, 80), { at: [FORM.x, NAME_Y] }, [
    button('ShaiZi', 'dice/dice_5.png', { at: [FORM.width / 2 - 42, 0] }),
  ]),
  editBox('NickNameInput', { at: [FORM.x - 34, NAME_Y], size: [FORM.width - 96, 72], fontSize: 28 }),
];

export default [
  pictures({ 'UI/UISmall/Image/pop_bg.jpg': plainBackdrop }),
  pack('SubPack/dice', named(range(1, 6), (face) => [`dice/dice_${face}.png`, dice(face)])),
  Object.keys(SEXES).map((sex) =>
    pack('SubPack/VisitorLogin', {
      [`VisitorLogin/${sex}_check.png`]: sexTile(sex, true),
      [`VisitorLogin/${sex}_uncheck.png`]: sexTile(sex, false),
    }),
  ),
  layout(
    'VisitorLoginBoard.json',
    [
      sprite('VisitorBG', 'UI/UISmall/Image/pop_bg.jpg', { cover: true }),
      node('RightTopNode', { pin: 'top-right' }, [button('CloseBtn', skin.closeButton(66), { at: [-56, -56] })]),
      node('VisitorLoginNode', { pin: 'center' }, [
        image('BoardPanel', skin.popup(200, 200), { at: [0, 16], size: [900, 570] }),
        label('BoardTitle', { at: [0, 251], fontSize: 32, maxWidth: 780 }),
        head,
        form,
        button('SureBtn', skin.button(380, 88, 'gold', { radius: 22 }), { at: [0, -180], text: 'Start', fontSize: 34 }),
      ]),
    ],
    { pack: 'SubPack/VisitorLogin' },
  ),
];

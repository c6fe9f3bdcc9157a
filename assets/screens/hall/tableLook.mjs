// The look of the table: two miniatures, the four buttons under them, and the pickers that open under those.
import { area, button, draw, image, label, layout, named, node, pack, picture, pictures, range, scrollView, skin, sprite } from '#kit';
import { LOOKS, room, table } from '../table/furniture.mjs';
import { BOARD_Y, FAR_EDGE, spot } from '../table/places.mjs';
import { frame } from './frame.mjs';

const { at } = draw;

const PREVIEW = [520, 292];
/** A miniature's size beside the real table's. */
const SCALE = 0.38;
const small = (point) => point.map((value) => value * SCALE);

const roomFile = (look) => `Image/preview/bg_preview_${look}.jpg`;
const tableFrame = (name) => `preview/table_preview_${name}.png`;
const sign = (color) => `UI/UISmall/Image/Button/sign_${color}.png`;

const halfTable = (look, flat) => picture(218, 198, at(109, 0, table(look, flat), `scale(${SCALE})`));
const halves = (names, options) =>
  names.map((name, side) => sprite(name, tableFrame(1), { anchor: [1 - side, 0.5], flipX: side === 1, ...options }));

const tick = picture(48, 48, draw.circle(21, 'green', draw.stroke('#fff', 3)) + draw.icon('check-bold', 28, '#fff'));

const miniature = node('ViewXDNode', {}, [
  sprite('SceneXDSelectBG', roomFile(1)),
  halves(['TableLeft', 'TableRight']),
  sprite('HeGuan', 'RoomSprite/roomgirlen.png', { at: small([0, FAR_EDGE + 64]), scale: SCALE }),
  range(1, 5).map((card) => [
    sprite(`Public3DCard${card}`, `pokerbg/public_bg_bule_${card}.png`, { at: small([(card - 3) * 102, BOARD_Y - 28]), scale: SCALE }),
    sprite(`Public2DCard${card}`, 'pokerbg/card_back_bule.png', { at: small([(card - 3) * 110, BOARD_Y]), scale: 0.43 }),
  ]),
  sprite('MySeatSprite', skin.blank(44, 44), { at: [-4, -87] }),
  sprite('OtherSeat', skin.blank(120, 120), { at: small(spot(2, 'seat')) }),
  sprite('SceneXDSelectFontBG', skin.pill(164, 38), { at: [-168, 118] }),
  label('SceneXDString', { at: [-168, 118], fontSize: 20, maxWidth: 140 }),
  sprite('SceneXDGou', tick, { at: [228, 114] }),
]);

const viewGround = picture(PREVIEW[0] + 22, PREVIEW[1] + 22, draw.tile(PREVIEW[0] + 16, PREVIEW[1] + 16, 'slate', 12));

const CONTENT_WIDTH = 1144;
const columnX = (column) => (column - 1.5) * 280;
const signPicture = (color) => skin.button(266, 70, color, { body: at(106, 0, draw.icon('chevron-down', 28, '#fff')) });

const board = [
  frame([1220, 716], { board: 'BGBoard', title: 'TitleBoard', close: 'CloseBtn', icon: 'TitleBG' }, 'artist-palette'),
  scrollView('TailorScrollView', { at: [-CONTENT_WIDTH / 2, -296], size: [CONTENT_WIDTH, 564] }, [
    button('Scene3DSelectBtn', viewGround, { at: [288, 392] }, [miniature]),
    button('Scene2DSelectBtn', viewGround, { at: [856, 392] }),
    ['BG', 'Table', 'Poker', 'View'].map((name, column) =>
      button(
        `${name}SelectBtn`,
        sign('blue'),
        { at: [CONTENT_WIDTH / 2 + columnX(column), 188] },
        column === 0 ? [label('BgSelectBtnFont', { at: [-12, 0], maxWidth: 196 })] : [],
      ),
    ),
  ]),
  button('StartBtn', skin.button(360, 88, 'gold'), { at: [0, -246] }, [label('StartBtnFont', { fontSize: 32, color: 'onGold', maxWidth: 310 })]),
];

const PICKER = [470, 200];
const PAGE = [300, 190];
/** The middle of a page, which leaves the lowest 30 to the dots. */
const ON_PAGE = [PAGE[0] / 2, (PAGE[1] - 30) / 2];

const pickerGround = picture(80, 80, draw.tile(74, 74, 'slate', 18) + draw.box(73, 73, 18, 'none', draw.stroke('#FFD96B', 2, 0.8)), { slice: 24 });
const picker = (name, x, children) => image(name, pickerGround, { at: [x, -240], size: PICKER }, children);
const pages = (name, children) => area(name, { at: [-PAGE[0] / 2, -PAGE[1] / 2], size: PAGE }, children);
const turn = (name, side, icon) => button(name, skin.roundButton(icon, 62), { at: [side * 190, 12] });

/** The near edge of a table, with the own cards at `x`. */
const handPlace = (x) =>
  picture(280, 140, [
    draw.box(280, 140, 12, 'room'),
    draw.clipped('edge', draw.box(280, 140, 12, '#fff'), at(0, -52, table(1, true), 'scale(.42)')),
    x === 0 ? '' : at(0, 32, draw.circle(27, 'gold') + draw.circle(24, 'slate') + draw.icon('account', 38)),
    at(x - 14, 28, draw.card('A', 'heart'), 'rotate(-9) scale(.56)'),
    at(x + 16, 28, draw.card('A', 'spade'), 'rotate(9) scale(.56)'),
  ]);

const cardBack = (name, color, column, children) =>
  button(name, picture(120, 164, draw.filtered('lift', draw.cardBack(color, 112, 156))), { at: [75 + 145 * column, 95] }, children);

const pickers = [
  picker('BGSelectorNewBG', -338, [
    pages('BGPageView', [sprite('RoomBgSpriteNew', roomFile(1), { at: ON_PAGE, scale: 0.48 })]),
    turn('PagePrevBtn', -1, 'chevron-left'),
    turn('PageNextBtn', 1, 'chevron-right'),
  ]),
  picker('TableSelectorNewBG', -118, [
    pages('TablePageView', halves(['TableBGItemLeftLayout', 'TableBGItemRightLayout'], { at: ON_PAGE, scale: 0.66 })),
  ]),
  picker('PokerSelectorBG', 118, [
    scrollView('PokerSelectorScrollView', { at: [-220, -95], size: [440, 190] }, [
      cardBack('PokerBuleBtn', 'blue', 0, [sprite('PokerSelectGou', tick, { at: [42, -60] })]),
      cardBack('PokerRedBtn', 'red', 1),
      cardBack('PokerGoldBtn', 'amber', 2),
    ]),
  ]),
  picker('ViewSelectorNewBG', 338, [pages('ViewPageView', [sprite('ViewSelectSprite', 'preview/myTexasRight.png', { at: ON_PAGE })])]),
];

export default [
  pictures({
    ...named(LOOKS, (look) => [roomFile(look), picture(...PREVIEW, at(0, 0, room(look), `scale(${PREVIEW[0] / 1280})`))]),
    [sign('blue')]: signPicture('blue'),
    [sign('yellow')]: signPicture('amber'),
  }),
  pack('SubPack/preview', {
    ...named(LOOKS, (look) => [tableFrame(look), halfTable(look, false)]),
    [tableFrame('1_2d')]: halfTable(1, true),
    ...named(Object.entries({ Right: 80, Left: -80, Middle: 0 }), ([side, x]) => [`preview/myTexas${side}.png`, handPlace(x)]),
    'preview/icon_diaan.png': picture(14, 14, draw.circle(6, '#fff')),
  }),
  layout('PersionalTailor.json', [node('CenterNode', { pin: 'center' }, [board, pickers])], { pack: 'SubPack/preview' }),
];

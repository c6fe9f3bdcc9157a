// The table scene: the room, the table, the dealer, every place on the felt, and the buttons in the corners.
import { button, colors, draw, image, label, layout, named, node, pack, picture, pictures, range, skin, sprite } from '#kit';
import { LOOKS, room, table } from './furniture.mjs';
import { BET_BESIDE_POTS, BOARD_Y, FAR_EDGE, PLACES, mirrored, spot } from './places.mjs';

const tableFile = (name) => `UI/UISmall/RoomSceneImg/table_${name}.png`;
const roomFile = (look) => `UI/UISmall/RoomSceneImg/bg_view_${look}.jpg`;

const leftHalf = (width, height, body) => picture(width, height, draw.at(width / 2, 0, body));
const halfTable = (look, flat) => leftHalf(572, 520, table(look, flat));
/** The second room is laid out as two mirrored halves. */
const roomPicture = (look) => (look === 2 ? leftHalf(640, 720, room(look)) : picture(1280, 720, room(look)));

/** What covers a table until its players have arrived. */
const blurredRoom = picture(
  1280,
  720,
  '<filter id="haze"><feGaussianBlur stdDeviation="14"/></filter>' +
    draw.room() +
    draw.fade(0.6, draw.filtered('haze', table(1, false))),
);

const furniture = [
  sprite('RoomBG', roomFile(1), { cover: true }),
  sprite('RoomBGLeft', roomFile(2), { cover: true, anchor: [1, 0.5] }),
  sprite('RoomBGRight', roomFile(2), { cover: true, anchor: [0, 0.5], flipX: true }),
  sprite('halftableleft', tableFile(1), { anchor: [1, 0.5] }),
  sprite('halftableright', tableFile(1), { anchor: [0, 0.5], flipX: true }),
  image('BlindBG', skin.solid(40, 26, '#030A1390', 13), { at: [0, -57] }),
  label('LableBlind', { at: [0, -57], fontSize: 18, maxWidth: 460 }),
];

const DEALER_HEIGHT = 128;
const bowTie = draw.path('M0 0L-11 -6V6ZM0 0L11 -6V6Z', colors.cardRed) + draw.circle(2.6, '#8F1625');
const dealer = (options) =>
  picture(136, DEALER_HEIGHT, draw.at(0, -4, draw.dealer(136, { eyes: ['happy'], ...options })) + draw.at(0, 48, bowTie));
const besideDealer = (side) => ({ at: [side * 112, FAR_EDGE + 36] });
const dealerButton = (body) => skin.button(56, 56, 'panel', { radius: 28, body });

const dealerNodes = [
  button('heguan', 'RoomSprite/roomgirlen.png', { at: [0, FAR_EDGE + DEALER_HEIGHT / 2] }),
  button('DealerFeeBtn', dealerButton(draw.icon('hand-heart', 30, '#FF8FA3')), besideDealer(1)),
  button(
    'BuyInBtn',
    dealerButton(draw.chipStack(['red'], 32) + draw.at(12, 12, draw.circle(9, 'green') + draw.icon('plus-thick', 13, '#fff'))),
    besideDealer(-1),
  ),
  node('sbgc00', { at: [0, FAR_EDGE - 30] }),
  node('FoldEndPos', { at: [0, FAR_EDGE - 40] }),
];

/** Raised board cards are drawn 28 above their node. */
const board = [
  node('TurnCardNode'),
  range(1, 5).map((card) => [
    node(`PublicCard${card}`, { at: [(card - 3) * 102, BOARD_Y - 28] }),
    node(`PublicCard2d${card}`, { at: [(card - 3) * 110, BOARD_Y + 3] }),
  ]),
];

/** A bet's amount stands beside its chips, towards the middle of the table. */
function bet(place, suffix, [x, y]) {
  const leftwards = place < 5;
  return [
    node(`chip_5_pos${place}${suffix}`, { at: [x, y] }),
    label(`ChipIn${place}Label${suffix}`, {
      at: [x + (leftwards ? -22 : 22), y],
      align: leftwards ? 'right' : 'left',
      fontSize: 22,
      color: 'amount',
      maxWidth: 72,
    }),
  ];
}

const bets = [
  node('ChipPosNode'),
  range(2, 8).map((place) => bet(place, '', spot(place, 'bet'))),
  [1, 9].map((place) => bet(place, '_fix', spot(place, 'bet'))),
  bet(1, '', BET_BESIDE_POTS),
  bet(9, '', mirrored(BET_BESIDE_POTS)),
];

const marker = picture(
  38,
  38,
  draw.filtered('lift', draw.circle(16, 'paper')) +
    draw.circle(13, 'none', draw.stroke('#D9962B', 1.2)) +
    draw.text('D', 18, colors.ink, { weight: 800 }),
);

const BEAM = 300;
const beam = picture(
  BEAM,
  130,
  '<linearGradient id="beam"><stop offset=".3" stop-color="#FFF3C8" stop-opacity="0"/>' +
    '<stop offset=".82" stop-color="#FFF3C8" stop-opacity=".2"/><stop offset="1" stop-color="#FFF3C8" stop-opacity="0"/></linearGradient>' +
    draw.filtered('blur', draw.path(`M${-BEAM / 2} 0L${BEAM / 2 - 4} -54V54Z`, 'url(#beam)')),
);

function place(number) {
  const [x, y] = spot(number, 'cards');
  const [seatX, seatY] = spot(number, 'seat');
  return [
    sprite(`sb2gc${number}0`, 'RoomSprite/no_card.png', { at: [x - 8, y], rotation: -10 }),
    sprite(`sb2gc${number}1`, 'RoomSprite/no_card.png', { at: [x + 8, y], rotation: 10 }),
    sprite(`bankerSprite${number}`, marker, { at: spot(number, 'button') }),
    sprite(`Light_${number}`, 'RoomLight/beam.png', {
      anchor: [0, 0.5],
      scale: [Math.hypot(seatX, seatY) / BEAM, 1],
      rotation: (-Math.atan2(seatY, seatX) * 180) / Math.PI,
    }),
  ];
}

/** Five pots stand in a row over the board, from the middle outwards; the last three lie under it. */
const POTS = [[0, 122], [-126, 122], [126, 122], [-252, 122], [252, 122], [0, -72], [-126, -72], [126, -72]];

const pots = node('PoolNode', {}, [
  label('PoolBaseLabel', { at: [0, 166], fontSize: 22, maxWidth: 210 }),
  POTS.map(([x, y], id) => [
    sprite(`pool${id}`, skin.pill(116, 32), { at: [x, y] }),
    node(`pool${id}chip`, { at: [x - 43, y] }),
    label(`pool${id}label`, { at: [x + 14, y], fontSize: 22, color: 'amount', maxWidth: 74 }),
  ]),
]);

const corners = [
  node('TopLeftNode', { pin: 'top-left' }, [
    button('BackHallBtn', skin.roundButton('menu'), { at: [48, -48] }),
    image('SystemTimeBG', skin.solid(40, 40, '#030A1370', 14), { at: [138, -48], size: [94, 58] }),
    label('SystemTimeFont', { at: [138, -35], fontSize: 20, color: 'icon' }),
    node('StatusGauges', { at: [97, -60] }),
  ]),
  node('TopRightNode', { pin: 'top-right' }, [button('StoreRechangeBtn', skin.roundButton('cart'), { at: [-48, -48] })]),
  node('LeftBottomNode', { pin: 'bottom-left' }, [button('RoomChatBtn', skin.roundButton('message-text'), { at: [48, 48] })]),
  node('RightButtomNode', { pin: 'bottom-right' }, [
    button('ShowCardBtnNew', skin.blank(176, 68), { at: [-104, 46] }, [label('ShowCardFont', { maxWidth: 150 })]),
  ]),
];

export default [
  pictures({
    ...named(LOOKS, (look) => [tableFile(look), halfTable(look, false)]),
    'ZZRoomUI/YuYin/icon_gantanhao.png': skin.icon('alert-circle', 96, colors.amount),
    'UI/UISmall/RoomSceneImg/bg_fusszy.jpg': blurredRoom,
    [tableFile('1_2d')]: halfTable(1, true),
    ...named(LOOKS, (look) => [roomFile(look), roomPicture(look)]),
  }),
  pack('SubPack/RoomSprite', {
    'RoomSprite/roomgirl.png': dealer({ hairColor: ['2c1b18'], skinColor: ['ffdbb4'] }),
    'RoomSprite/roomgirlen.png': dealer(),
    'RoomSprite/no_card.png': skin.blank(38, 50),
  }),
  pack('SubPack/RoomLight', { 'RoomLight/beam.png': beam }),
  layout(
    'RoomScene.json',
    [
      node('TableNode', { pin: 'center' }),
      furniture,
      dealerNodes,
      board,
      bets,
      pots,
      corners,
      node('BankerNode'),
      node('BackCardNode', {}, [node('PCBG1', { at: [-22, -180] }), node('PCBG2', { at: [22, -180] })]),
      PLACES.map(place),
      label('TalkTooShortText', { at: [141, 33], text: '说话时间太短', fontSize: 23 }),
      sprite('TalkTooShortIcon', 'ZZRoomUI/YuYin/icon_gantanhao.png', { at: [141, 170] }),
      label('UserLevelFontPiao', { fontSize: 30, color: 'amount' }),
    ],
    { pack: 'SubPack/commonroom_texture' },
  ),
];

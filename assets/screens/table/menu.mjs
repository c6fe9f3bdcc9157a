// The table's menu and the ranking of the hands, which both hang on its top-left corner.
import { button, colors, draw, image, label, layout, node, picture, skin, sprite } from '#kit';

const { at, box, fade, stroke } = draw;

const ITEMS = [
  ['BtnLeaveRoom', 'LeaveNor', 'BtnLabelLeavel', 'exit-run'],
  ['BtnStandUp', 'StandUpNor', 'BtnLabelStandUp', 'human-handsup'],
  ['BtnChangeRoom', 'ChangeRoomNor', 'BtnLabelChangeRoom', 'swap-horizontal-bold'],
  ['BtnRuleHelp', 'RuleHelpNor', 'BtnLabelRuleHelp', 'cards-playing'],
];
const [MENU_WIDTH, ITEM_HEIGHT] = [340, 84];

function item([touchArea, icon, caption, symbol], index) {
  const y = (1.5 - index) * ITEM_HEIGHT;
  return [
    button(touchArea, skin.blank(), { at: [0, y], size: [MENU_WIDTH - 24, ITEM_HEIGHT] }),
    sprite(`SelectBGHI${index + 1}`, skin.row(MENU_WIDTH - 28, ITEM_HEIGHT - 8, { selected: true }), { at: [0, y] }),
    sprite(icon, skin.icon(symbol, 40, colors.amount), { at: [-116, y] }),
    label(caption, { at: [-76, y], align: 'left', fontSize: 28, maxWidth: 220 }),
    index > 0 ? sprite(`Splander${index}`, skin.divider(MENU_WIDTH - 56), { at: [0, y + ITEM_HEIGHT / 2] }) : [],
  ];
}

// It hangs beside the menu button (room.mjs), which it must never cover: a second tap there, to close the menu, is then
// a tap outside it, and cannot land on "Leave table".
const menu = sprite(
  'RoomMenuBG',
  skin.panel(MENU_WIDTH, 4 * ITEM_HEIGHT + 24),
  { at: [88, -10], anchor: [0, 1] },
  ITEMS.map(item),
);

/** An example of each hand, and how many of its cards make it. */
const HANDS = [
  ['As Ks Qs Js 10s', 5],
  ['9h 8h 7h 6h 5h', 5],
  ['Qs Qh Qc Qd 4s', 4],
  ['Kh Kc Kd 8s 8h', 5],
  ['Ad Jd 8d 6d 2d', 5],
  ['10c 9d 8s 7h 6c', 5],
  ['7s 7h 7c Kd 3s', 3],
  ['Jh Jc 5d 5s Ah', 4],
  ['10s 10h Kc 6d 2c', 2],
  ['Ah Qc 9d 5s 3h', 1],
];
const SUITS = { s: 'spade', h: 'heart', c: 'club', d: 'diamond' };
const [BOARD_WIDTH, ROW_HEIGHT, ROWS_Y] = [392, 62, -30];
const rowY = (index) => (4.5 - index) * ROW_HEIGHT;

function smallCard(card) {
  const suit = SUITS[card.at(-1)];
  return (
    box(33, 48, 5, 'paper') +
    at(0, -11, draw.text(card.slice(0, -1), 20, draw.suitColor(suit), { weight: 800 })) +
    at(0, 11, draw.suit(suit, 21))
  );
}

const example = ([cards, made], index) =>
  at(0, -rowY(index), [
    index % 2 ? '' : draw.row(BOARD_WIDTH - 24, ROW_HEIGHT - 4, 10),
    ...cards.split(' ').map((card, i) => at(-159 + 36 * i, 0, fade(i < made ? 1 : 0.4, smallCard(card)))),
  ]);

const bar = picture(BOARD_WIDTH - 20, ROW_HEIGHT, box(BOARD_WIDTH - 24, ROW_HEIGHT - 4, 10, '#FFD96B26', stroke('gold', 3)));
const titleRule = at(0, -287, box(BOARD_WIDTH - 8, 2, 0, '#FFD96B66'));

const ranking = sprite('ruleBoard', skin.panel(BOARD_WIDTH, 708, { body: titleRule }), { at: [6, -6], anchor: [0, 1] }, [
  label('HelpTitleFont', { at: [0, 319], fontSize: 28, maxWidth: 340 }),
  image('HelpTipImg', picture(BOARD_WIDTH - 20, 10 * ROW_HEIGHT, HANDS.map(example).join('')), { at: [0, ROWS_Y] }),
  HANDS.map((_, index) => {
    const y = ROWS_Y + rowY(index);
    return [
      index ? node(`RuleHightLight${index + 1}`, { at: [0, y] }) : sprite('RuleHightLight1', bar, { at: [0, y] }),
      label(`CardType${index + 1}`, { at: [14, y], align: 'left', fontSize: 22, size: [164, ROW_HEIGHT - 4] }),
    ];
  }),
]);

export default [
  layout('RoomScene.json', [menu], { pack: 'SubPack/RoomMenu' }),
  layout('RoomScene.json', [ranking], { pack: 'SubPack/RoomRule' }),
];

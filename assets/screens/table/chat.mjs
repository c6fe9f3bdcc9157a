// The chat board: two tabs on the left, the expressions or the quick phrases beside them, and the input under both.
import { area, button, colors, draw, editBox, image, label, layout, listView, node, pack, picture, scrollView, skin, sprite } from '#kit';

const { at, box, emoji } = draw;

// The game fixes the sizes of the tabs, the panels and the input; they add up to this height.
const [WIDTH, HEIGHT] = [516, 650];
const TAB = [112, 168];
const PANEL = { x: 116, width: 388 };
const PANEL_MIDDLE = PANEL.x + PANEL.width / 2;
const INPUT_HEIGHT = 112;
const PAGES_HEIGHT = 90;
const PHRASE = [PANEL.width, 108];

const frame = (name) => `dialogs/chat/room_chat_${name}.png`;
const tabFace = (body) => picture(...TAB, at(3, 3, body));
const tabLogos = (name, icon) => ({
  [frame(name)]: skin.icon(icon, 52, colors.muted),
  [frame(`${name}_select`)]: skin.icon(icon, 52, colors.text),
});

const tab = (name, logo, look) =>
  button(name, frame('left_bg'), { anchor: [0, 1] }, [sprite(logo, frame(look), { at: [3, -3] })]);

/** A touch area that lights up under the finger. */
const touchArea = (name, size, options, children) =>
  button(name, skin.blank(...size), { pressed: picture(...size, box(size[0] - 6, size[1] - 6, 14, '#ffffff1c')), ...options }, children);

const phrases = [
  listView('ChatListView', { at: [PANEL.x, HEIGHT], anchor: [0, 1], size: [PANEL.width, HEIGHT - INPUT_HEIGHT] }),
  area('ChatItemBG', { size: PHRASE }, [
    touchArea('ChatItemBtn', PHRASE, { at: [PHRASE[0] / 2, PHRASE[1] / 2] }),
    image('ChatItemDivide', skin.divider(20), { at: [PHRASE[0] / 2, 1], size: [PHRASE[0] - 24, 2] }),
    label('ChatItemText', { at: [20, PHRASE[1] / 2], align: 'left', fontSize: 26, size: [PHRASE[0] - 40, 84] }),
  ]),
];

const PAGE_FACES = [
  emoji('grinning-face-with-big-eyes', 46),
  emoji('grinning-cat', 46),
  at(-20, 0, emoji('winking-face', 42)) + at(22, 0, emoji('victory-hand', 38)),
];

const expressions = [
  PAGE_FACES.map((body, index) =>
    button(`FaceBtnTop${index + 1}`, skin.button(122, 70, 'slate', { body }), {
      at: [PANEL_MIDDLE + 128 * (index - 1), HEIGHT - 47],
    }),
  ),
  image('DivideLineExp', skin.divider(20), { at: [PANEL_MIDDLE, HEIGHT - PAGES_HEIGHT + 1], size: [PANEL.width - 12, 2] }),
  scrollView('FaceScrollView', {
    at: [PANEL.x, HEIGHT - PAGES_HEIGHT],
    anchor: [0, 1],
    size: [PANEL.width, HEIGHT - PAGES_HEIGHT - INPUT_HEIGHT],
  }),
  touchArea('FaceInterBtn1', [96, 96], { at: [52, 0] }, [sprite('FaceInterBtnLogo', skin.blank())]),
];

const FIELD = { at: [196, 57], size: [348, 64] };

const input = [
  image('ChatBottomBG', skin.solid(60, 60, '#070C1866', 16), { at: [WIDTH / 2, 57], size: [WIDTH - 20, 94] }),
  image('ChatInputBG', skin.field(60, 60), FIELD),
  editBox('EditTextField', { ...FIELD, size: [324, 64] }),
  button('ChatSendBtn', skin.button(122, 70, 'gold'), { at: [437, 57], text: 'Send' }),
];

export default [
  pack('SubPack/dialog_room_chat', {
    [frame('left_bg')]: tabFace(draw.row(92, 148, 16)),
    [frame('left_middle')]: tabFace(draw.tile(92, 148, 'blue', 16)),
    ...tabLogos('exp', 'emoticon-happy'),
    ...tabLogos('fast', 'message-text'),
  }),
  layout(
    'RoomScene.json',
    [
      node('ChatFunBoard', { at: [6, 6] }, [
        image('RoomChatBG', skin.panel(120, 200), { anchor: [0, 0], size: [WIDTH, HEIGHT] }, [
          image('RoomChatBGCorner', picture(80, 80, draw.fade(0.12, draw.emblem(76))), { at: [59 - WIDTH / 2, 168 - HEIGHT / 2] }),
        ]),
        tab('FaceAnimBtn', 'FaceAnimLogo', 'exp'),
        image('LeftSplitLine', picture(TAB[0], 2, at(3, 0, box(60, 2, 1, '#ffffff14'))), { anchor: [0, 0] }),
        tab('ChatListBtn', 'ChatAnimLogo', 'fast'),
        node('ChatMsgNode', {}, [phrases, expressions]),
        input,
      ]),
    ],
    { pack: 'SubPack/dialog_room_chat' },
  ),
];

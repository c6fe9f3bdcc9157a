// The two panels that offer props: the one under the dealer, and a player's card.
import { button, colors, draw, label, layout, node, picture, skin, sprite } from '#kit';

const { at, box, emoji } = draw;

/** In the order of their ids. */
const PROPS = ['beer-mug', 'bomb', 'egg', 'rose', 'handshake', 'tomato'];

/** The light keeps the dark props apart from their buttons. */
const icon = (name, size) => draw.halo(size * 0.66, '#C9DBFF', 0.55) + emoji(name, size);

const slot = (index, pitch) => ({ at: [(index - (PROPS.length - 1) / 2) * pitch, 0] });

/** Pressing a cover must not seem to do anything. */
const cover = (name, look, options, children) => button(name, look, { pressed: look, ...options }, children);

const pointer = draw.path('M-16 1L0 -14L16 1', '#22304D', draw.rim) + at(0, 2, box(29, 4, 0, '#22304D'));

const dealerPanel = node('DearProp', { at: [0, 156] }, [
  sprite('DearPropBG', picture(600, 152, draw.filtered('shadow', draw.panel(576, 116, 22)) + at(0, -57, pointer))),
  PROPS.map((name, index) =>
    button(`PropItemDealer${index + 1}`, skin.button(88, 92, 'slate', { body: icon(name, 58) }), slot(index, 92)),
  ),
  cover('DearPropBGCD', skin.solid(574, 114, '#070C18c4', 21), {}, [label('DearCDText', { fontSize: 44, color: 'amount' })]),
]);

// A narrow screen moves the column of figures 60 to the left, so that much is kept free beside the head.
const CARD = { at: [-272, 300], size: [544, 432] };
const HEAD = { at: [-170, 76], size: 124 };
const [COLUMN_X, COLUMN_WIDTH] = [-30, 268];
const ROW_Y = -142;

const onCard = ([x, y]) => [CARD.at[0] + x, CARD.at[1] + y];
const line = (name, y, options) =>
  label(name, { at: onCard([COLUMN_X, y]), align: 'left', color: 'soft', fontSize: 22, maxWidth: COLUMN_WIDTH, ...options });

const headRing = at(HEAD.at[0], -HEAD.at[1], draw.halo(88, colors.glow, 0.4) + draw.circle(HEAD.size / 2 + 5, 'gold'));

const playerCard = node('UserInfoNode', {}, [
  sprite('UserInfoBG', skin.popup(...CARD.size, { titled: false, body: headRing }), { at: CARD.at }),
  sprite('UserInfoHeader', picture(HEAD.size, HEAD.size, draw.circle(HEAD.size / 2, 'panel')), { at: onCard(HEAD.at) }),
  line('UserInfoName', 164, { fontSize: 26, color: 'text' }),
  line('UserInfoGameID', 126),
  line('UserInfoExpGameCount', 92),
  line('UserInfoWinLoseGameCount', 58),
  line('UserInfoWinRatio', 24),
  node('UserInfoSumCoinNode', { at: onCard([COLUMN_X, -24]) }, [
    sprite('UserInfoCoinLogo', 'coin.png', { at: [18, 0], scale: 0.9 }),
    label('UserInfoSumCoin', { at: [46, 0], align: 'left', fontSize: 30, color: 'amount', maxWidth: COLUMN_WIDTH - 46 }),
  ]),
  node(
    'DearPropUserNode',
    { at: onCard([0, ROW_Y]) },
    PROPS.map((name, index) =>
      button(`PropItem${index + 1}`, skin.button(80, 88, 'slate'), slot(index, 82), [
        sprite(`PropItemLogo${index + 1}`, picture(102, 102, icon(name, 76)), { scale: 0.74 }),
      ]),
    ),
  ),
  cover('UserPropCD', skin.solid(498, 96, '#000000', 18), { at: onCard([0, ROW_Y]) }),
  label('UserPropCDText', { at: onCard([0, -76]), fontSize: 28, color: 'amount' }),
]);

export default [
  layout('RoomScene.json', [dealerPanel], { pack: 'SubPack/dealer' }),
  // Both panels hang their buttons on a "PropItem".
  layout('RoomScene.json', [playerCard, node('PropItem')], { pack: 'SubPack/showCard' }),
];

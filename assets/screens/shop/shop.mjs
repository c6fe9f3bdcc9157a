// The shop. Everything hangs from the middle of the top edge; the bars behind it run on to the edges of any screen.
import { area, bitmapFont, button, colors, draw, gradients, image, label, layout, listView } from '#kit';
import { named, node, pack, picture, range, skin, sprite } from '#kit';
import { chipPile, gemPile } from './goods.mjs';

const { at, box } = draw;

const LIST = { left: -300, width: 934, row: 194 };
const LIST_CENTRE = LIST.left + LIST.width / 2;
const COLUMN = { left: -640, width: 328 };
const COLUMN_CENTRE = COLUMN.left + COLUMN.width / 2;
const BAR_Y = -48;

/** The pressed picture is larger by its glow; the face keeps its size in both. */
function bigButton(color) {
  const name = `newMarket/btn_big_${color}`;
  const face = draw.tile(244, 86, color === 'blue' ? 'slate' : color, 20);
  const glow = draw.fade(0.7, draw.filtered('blur', box(254, 96, 25, gradients[color][0])));
  return {
    [`${name}.png`]: picture(268, 126, face, { slice: [50, 54], pressed: `${name}_down.png` }),
    [`${name}_down.png`]: picture(288, 146, glow + face, { slice: [50, 54] }),
  };
}

function roundButton(name, icon) {
  const { pressed, ...normal } = skin.roundButton(icon, 68, 'slate');
  return { [`store/${name}.png`]: { ...normal, pressed: `store/${name}_down.png` }, [`store/${name}_down.png`]: pressed };
}

/** The night-blue ground, of which each half of the screen shows one side. */
const backgroundHalf = (name, flipX) =>
  sprite(name, picture(160, 180, at(80, 0, draw.room(320, 180))), {
    file: true,
    flipX,
    scale: 4,
    anchor: [flipX ? 0 : 1, 0.5],
    tags: ['autoScaleX', 'autoScaleY'],
  });

const tab = (name, index) => {
  const place = [LIST.left + 128 + 224 * index, BAR_Y];
  return [
    label(`Buy${name}SelectText`, { at: place, fontSize: 28, color: 'soft', maxWidth: 196 }),
    button(`Buy${name}SelectBtn`, skin.button(224, 66, 'gold', { radius: 30 }), { at: place, text: name, fontSize: 28 }),
  ];
};

// A balance that is not known yet may have a word in its place, on up to two lines.
const balance = (box, icon, holder, amount, word, picture, y) =>
  image(box, skin.field(296, 58), { at: [COLUMN_CENTRE, y] }, [
    sprite(icon, picture, { at: [-114, 0] }),
    node(holder, { at: [-82, 0] }, [
      label(amount, { fontSize: 28, color: 'amount', align: 'left', maxWidth: 214 }),
      label(word, { fontSize: 22, color: 'soft', align: 'left', size: [214, 54] }),
    ]),
  ]);

const cardField = (name, text, left, width) =>
  button(name, skin.field(80, 80), { at: [left + width / 2, 0], size: [width, 80] }, [
    label(text, { at: [20 - width / 2, 0], fontSize: 28, align: 'left', maxWidth: width - 40 }),
  ]);

const itemRow = area('ListChipsBuyItem', { size: [LIST.width, LIST.row] }, [
  image('ListChipsDivisionLine', skin.panel(80, 80), { at: [LIST.width / 2, 92], size: [LIST.width - 16, 184] }),
  sprite('ChipLight', picture(200, 176, at(0, 0, draw.halo(100, colors.glow, 0.4), 'scale(1 .88)')), { at: [130, 92] }),
  sprite('ChipLogoNew', 'newMarket/chips_1.png', { at: [130, 92] }),
  node('ChipCountNew', { at: [264, 116] }),
  label('ChipDescNew', { at: [266, 58], fontSize: 28, color: 'good', align: 'left', maxWidth: 350 }),
  button('BuyBtnNew', 'newMarket/btn_big_green.png', { at: [770, 92], text: '0', fontSize: 31 }),
]);

export default [
  bitmapFont('Fonts/shangcheng.fnt', { size: 60 }),
  bitmapFont('Fonts/shangcheng2.fnt', {
    size: 42,
    fill: colors.text,
    weight: 700,
    characters: '0123456789 .,$¥฿ABCDEFGHIJKLMNOPQRSTUVWXYZ',
  }),
  pack('SubPack/newMarket', {
    ...bigButton('green'),
    ...bigButton('blue'),
    ...named(range(1, 6), (n) => [`newMarket/chips_${n}.png`, picture(168, 168, chipPile([1, 2, 3, 4, 6, 8][n - 1]))]),
    ...named(range(1, 6), (n) => [`newMarket/diamonds_${n}.png`, picture(168, 168, gemPile(n))]),
  }),
  pack('SubPack/store_texture', { ...roundButton('btn_close', 'close'), ...roundButton('btn_record', 'history') }),
  layout(
    'TexasShopScene.json',
    [
      node('CenterNodeNew', { pin: 'center' }, [backgroundHalf('StoreBGLeft', false), backgroundHalf('StoreBGRight', true)]),
      node('StoreTopNode', { pin: 'top' }, [
        sprite('TopBGBanker', picture(16, 96, box(16, 96, 0, '#0D1528') + at(0, 47, box(16, 2, 0, '#FFD96B66'))), {
          at: [0, BAR_Y],
          scale: [200, 1],
        }),
        button('TopCloseBtn', 'store/btn_close.png', { at: [590, BAR_Y] }),
        button('BuyRecordBtn', 'store/btn_record.png', { at: [504, BAR_Y] }),
        image('TopSwitchBG', skin.solid(72, 70, '#1F2D4B', 34), { at: [LIST.left + 352, BAR_Y], size: [678, 70] }),
        ['Chip', 'Diamon', 'Prop'].map(tab),
        listView('ChouMaListView', { at: [LIST.left, -98], size: [LIST.width, 618], anchor: [0, 1] }, [itemRow]),
        sprite('ShopEmptyLogo', skin.emoji('shopping-bags', 150), { at: [LIST_CENTRE, -370] }, [
          label('ShopEmptyTip', { at: [0, -120], fontSize: 28, color: 'soft', maxWidth: 800 }),
        ]),
        node('TopUpNode', { at: [LIST.left, -160] }, [
          image('InputDivisionLine', skin.divider(16), { at: [LIST.width / 2, -59], size: [LIST.width - 22, 2] }),
          button('TopUpBuyBtnNew', 'newMarket/btn_big_green.png', { at: [770, 0], text: 'Top up', fontSize: 32 }),
          cardField('TopUpInputBtn', 'TopInputPlaceHold', 12, 616),
          cardField('TopUpInputCardNoBtn', 'TopInputCardNoPlaceHold', 12, 302),
          cardField('TopUpInputSerNoBtn', 'TopInputSerNoPlaceHold', 326, 302),
        ]),
      ]),
      node('StoreLeftNode', { pin: 'top' }, [
        sprite('StoreBGLeftPant', skin.solid(16, 16, '#070C1890'), {
          at: [COLUMN.left + COLUMN.width, -96],
          anchor: [1, 1],
          scale: 100,
        }),
        sprite('StoreTopLogoNew', skin.logo(44), { at: [COLUMN_CENTRE, BAR_Y] }),
        balance('StoreUserMoneyNew', 'ChipIcon', 'UserMoneyTextNodeNew', 'UserMoneyTextNew', 'UserMoneyWord', 'coin.png', -140),
        balance('StoreUserDiamonNew', 'DiamonIcon', 'UserDiamonTextNodeNew', 'UserDiamonTextNew', 'UserDiamonWord', 'common_diamond_icon.png', -208),
        listView('ChannelList', { at: [COLUMN.left, -252], size: [COLUMN.width, 468], anchor: [0, 1] }, [
          area('ListItem', { size: [COLUMN.width, 86] }, [
            button('ButtonSelect', 'store/tab1.png', { at: [COLUMN.width / 2, 43] }, [
              sprite('IconButton', 'store/channel_sms.png'),
            ]),
            image('DivisionLine', skin.blank()),
          ]),
        ]),
      ]),
    ],
    { pack: 'SubPack/store_texture' },
  ),
];

// The slot machine and its pay table. The code fixes the reels' window, 952 x 376 around the origin.
import { bitmapFont, button, colors, draw, image, label, layout, node, pack, picture, range, skin, sprite } from '#kit';

const { at, box, circle, stroke } = draw;
const CABINET = [1110, 696];
const REEL = [292, 376];
const REEL_SPACING = 330;

const SEVEN = 'M-58 -76H62V-46Q14 10 6 80H-42Q-32 14 12 -38H-58Z';
const seven = (fill) =>
  draw.filtered('lift', draw.path(SEVEN, 'gold', stroke('#B97818', 15))) +
  draw.path(SEVEN, fill, stroke('#FFE9A8', 6)) +
  draw.path('M-50 -68H54V-60H-50Z', '#ffffff55');
const bar = box(176, 84, 14, 'rail', stroke('#D9962B', 7)) + draw.text('BAR', 62, 'gold', { weight: 900 });
const fruit = (name) => draw.emoji(name, 180);

// Each is drawn to fill 200 x 200.
const symbols = {
  red7: seven('red'),
  bule7: seven('blue'),
  diamond: fruit('gem-stone'),
  bin: fruit('crown'),
  cherry: fruit('cherries'),
  ling: fruit('bell'),
  orange: fruit('tangerine'),
  watermelon: fruit('watermelon'),
  lemon: fruit('lemon'),
  bar,
};
const wildcard = (sign, fill) => circle(82, fill, stroke('#fff', 5, 0.3)) + draw.text(sign, 124, '#fff', { weight: 800 });
const wildcards = { any: wildcard('?', 'grey'), same: wildcard('=', 'green') };

const frames = (prefix, size, drawings) =>
  Object.fromEntries(
    Object.entries(drawings).map(([name, body]) => [
      `${prefix}_${name}.png`,
      picture(size, size, at(0, 0, body, `scale(${size / 200})`)),
    ]),
  );

const gradient = (id, top, bottom) =>
  `<linearGradient id="${id}" x2="0" y2="1"><stop ${top}/><stop offset="1" ${bottom}/></linearGradient>`;

const cabinet = picture(
  ...CABINET,
  gradient('body', 'stop-color="#4A2A9C"', 'stop-color="#1A1148"') +
    box(CABINET[0] - 8, CABINET[1] - 8, 44, 'gold') +
    box(CABINET[0] - 20, CABINET[1] - 20, 38, 'url(#body)') +
    at(0, -250, draw.halo(300, '#9B6CF5', 0.55), 'scale(1.6 0.3)') +
    at(0, 8, box(996, 420, 26, 'gold') + box(980, 404, 19, '#0B0824')) +
    [-1, 1].map((side) => at(side * 522, 8, draw.path('M-12 -18L14 0L-12 18Z', 'gold'), `scale(${-side} 1)`)).join(''),
);

const drums = picture(
  952,
  REEL[1],
  range(-1, 1)
    .map((i) => at(i * REEL_SPACING, 0, box(...REEL, 4, 'paper')))
    .join('') + box(952, 3, 0, '#D8283A55'),
);

const shade = picture(
  8,
  96,
  gradient('shade', 'stop-color="#0B0824" stop-opacity=".85"', 'stop-color="#0B0824" stop-opacity="0"') +
    box(8, 96, 0, 'url(#shade)'),
);

/** A row of bulbs of which every other one is lit. */
const lights = (phase) =>
  picture(
    1000,
    36,
    range(0, 24)
      .filter((i) => Math.abs(i - 12) > 2)
      .map((i) =>
        at((i - 12) * 40, 0, i % 2 === phase ? draw.halo(18, colors.glow) + circle(6, '#FFF8DC') : circle(5, '#8A6A3A')),
      )
      .join(''),
  );

const title = picture(
  200,
  70,
  range(-1, 1)
    .map((i) => at(i * 50, 0, seven('red'), 'scale(0.3)'))
    .join(''),
);

const machine = node('SlotNode', { at: [0, -8] }, [
  sprite('SlotBG', cabinet, { at: [0, 8], file: true }),
  sprite('SlotTitle', title, { at: [0, 314] }),
  range(1, 2).map((i) => sprite(`SlotTopLight${i}`, lights(i - 1), { at: [0, 322] })),
  image('SlotTopBG', skin.pill(120, 52), { at: [50, 248], size: [540, 52] }),
  sprite('SlotTopHightBG', skin.emoji('trophy', 38), { at: [-186, 248] }),
  label('SlotTopFontTip', { at: [68, 248], fontSize: 25, maxWidth: 460 }),
  sprite('SlotTopUserMoneyBG', skin.pill(250, 52, at(-98, 0, draw.emoji('coin', 38))), { at: [-372, 248] }),
  label('SlotTopUserMoneyFont', { at: [-354, 248], fontSize: 27, color: 'amount', maxWidth: 180 }),
  button('SlotHelp', skin.roundButton('help', 62, 'slate'), { at: [390, 248] }),
  button('SlotClose', skin.closeButton(62), { at: [468, 248] }),

  sprite('SlotContentBG', drums, { file: true }),
  range(1, 3).map((i) => [
    image(`SlotTopShadeBG${i}`, shade, { at: [(i - 2) * REEL_SPACING, 140], size: [REEL[0], 96] }),
    image(`SlotBottomShadeBG${i}`, shade, { at: [(i - 2) * REEL_SPACING, -140], size: [REEL[0], 96], flipY: true }),
  ]),

  image('SlotBetFrame', skin.pill(200, 88), { at: [-290, -270], size: [416, 88] }),
  sprite('SlotBetFontBG', skin.field(240, 60), { at: [-290, -270] }),
  button('SlotMinBtn', skin.roundButton('minus', 74, 'blue'), { at: [-454, -270] }),
  button('SlotAddBtn', skin.roundButton('plus', 74, 'blue'), { at: [-126, -270] }),
  sprite('SlotBetFont', picture(40, 40, draw.chip(colors.cardRed, 38)), { at: [-378, -270] }),
  label('SlotChipIn', { at: [-272, -270], fontSize: 34, color: 'amount', maxWidth: 170 }),
  button('SlotAutoBtn', 'slot_auto_off.png', { at: [80, -270], text: 'Auto', fontSize: 32 }),
  button('SlotSpinBtn', skin.button(296, 92, 'gold', { radius: 24 }), { at: [352, -270], text: 'Spin', fontSize: 40 }),
]);

const rowParts = (size, { left, spacing, scale, right, fontSize }) => [
  range(1, 3).map((i) =>
    sprite(`${size}ItemSprite${i}`, 'slot_help_element_any.png', { at: [left + (i - 1) * spacing, 0], scale }),
  ),
  label(`${size}ItemText`, { at: [right, 0], align: 'right', fontSize, color: 'amount', maxWidth: right + 14 }),
];

const help = node('SlotHelpNode', {}, [
  sprite('SlotHelpBG', skin.popup(1140, 720), { file: true }),
  label('SlotHelpTitleText', { at: [0, 310], fontSize: 32, maxWidth: 800 }),
  button('SlotHelpCloseBtn', skin.closeButton(), { at: [508, 310] }),
  image('SlotHelpContentBG', skin.field(60, 60), { at: [0, -2], size: [1070, 524] }),
  range(1, 2).map((i) =>
    image(
      `SlotItemBig${i}`,
      skin.row(60, 60, { selected: true }),
      { at: [(i - 1.5) * 528, 212], size: [520, 78] },
      i === 1 ? rowParts('Big', { left: -208, spacing: 68, scale: 1, right: 236, fontSize: 34 }) : [],
    ),
  ),
  range(1, 3).map((i) =>
    image(
      `SlotItemSmall${i}`,
      skin.row(54, 54),
      { at: [(i - 2) * 352, 136], size: [344, 54] },
      i === 1 ? rowParts('Small', { left: -138, spacing: 50, scale: 0.72, right: 156, fontSize: 24 }) : [],
    ),
  ),
  label('SlotHelpTipText1', { at: [0, -288], fontSize: 20, color: 'soft', maxWidth: 1060 }),
  label('SlotHelpTipText2', { at: [0, -318], fontSize: 22, color: 'amount', maxWidth: 1060 }),
]);

export default [
  pack('slot_texture', {
    ...frames('slot_element', 200, symbols),
    ...frames('slot_help_element', 64, { ...symbols, ...wildcards }),
    'slot_auto_off.png': skin.button(220, 92, 'slate', { radius: 24 }),
    'slot_auto_on.png': skin.button(220, 92, 'green', { radius: 24 }),
  }),
  layout('SlotMerchine.json', [node('CenterNode', { pin: 'center' }, [machine, help])], { pack: 'slot_texture' }),
  bitmapFont('Fonts/xiaohuang.fnt', { size: 24 }),
  bitmapFont('Fonts/xiaohong.fnt', { size: 24, fill: colors.bad }),
];

// The buy-in popup.
import { button, draw, image, label, layout, node, picture, skin, slider, sprite } from '#kit';

const { at } = draw;

/** The game moves the bubble along this length. */
const SLIDER_LENGTH = 429;
const SLIDER_Y = 8;

const bubble = picture(
  164,
  66,
  draw.filtered('lift', draw.path('M-11 18L0 31L11 18Z', '#D9962B') + at(0, -5, draw.box(158, 50, 14, 'gold'))),
);

const piles =
  at(-13, 9, draw.chipStack(['blue', 'blue', 'blue', 'blue'], 32)) + at(12, 12, draw.chipStack(['red', 'red'], 32));

const bound = (name, x) => [
  label(`BuyIn${name}Count`, { at: [x, SLIDER_Y + 2], fontSize: 28, color: 'amount', maxWidth: 104 }),
  label(`BuyIn${name}CountText`, { at: [x, SLIDER_Y - 28], fontSize: 20, color: 'soft', maxWidth: 104 }),
];

const preference = (name, y) => [
  button(`BuyIn${name}DefaultBtn`, 'check_bg.png', { at: [-310, y] }),
  label(`DefaultBuyIn${name}Title`, { at: [-274, y], align: 'left', fontSize: 24, maxWidth: 604 }),
];

export default layout(
  'BuyInPop.json',
  [
    node('CenterNode', { pin: 'center' }, [
      sprite('BuyInBG', skin.popup(800, 620, { body: at(0, 114, draw.well(692, 116, 14)) }), { file: true }),
      sprite('BuyInTitleBG', picture(64, 60, piles), { at: [-330, 260] }),
      label('TitleText', { at: [0, 260], fontSize: 32, maxWidth: 540 }),
      button('CloseBtn', skin.closeButton(), { at: [344, 260] }),

      label('UserMoneyTitle', { at: [-344, 174], align: 'left', fontSize: 26, color: 'soft', maxWidth: 360 }),
      sprite('CoinBg', skin.field(290, 60), { at: [201, 174] }, [
        label('UserMoneyCount', { at: [-26, 0], fontSize: 30, color: 'amount', maxWidth: 200 }),
        button('BuyInRechangeBtn', skin.roundButton('plus-thick', 52, 'green'), { at: [114, 0] }),
      ]),

      image('SliderGrayBG', skin.row(60, 60), { at: [0, 42], size: [692, 172] }),
      bound('Min', -288),
      bound('Max', 288),
      slider('ChipSlider', skin.slider(SLIDER_LENGTH, { height: 18, knobSize: 52 }), { at: [0, SLIDER_Y - 8] }, [
        sprite('SliderIndecator', bubble, { at: [0, 66] }, [
          label('BuyInCurValue', { at: [0, 5], fontSize: 30, color: 'onGold', maxWidth: 140 }),
        ]),
      ]),

      preference('Min', -88),
      preference('Max', -140),
      button('SureBtn', skin.button(340, 82, 'green'), { at: [0, -232], text: 'Buy in', fontSize: 32 }),
    ]),
  ],
  { pack: 'SubPack/buyin' },
);

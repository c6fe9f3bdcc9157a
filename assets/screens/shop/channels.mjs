// The pay channels: a plain sign and the name of each, and the three looks of the button behind them.
import { colors, draw, gradients, pack, picture, pictures } from '#kit';

const { at, box, stroke } = draw;

/** One flat colour in every state, because some of the signs are pictures without transparency. */
const FACE = '#1F2D4B';

const sign = (name, icon, color, ground = '') =>
  picture(
    256,
    52,
    ground +
      at(-102, 0, box(46, 46, 12, color) + draw.icon(icon, 28, '#fff')) +
      at(-64, 0, draw.text(name, 26, colors.text, { anchor: 'start' })),
  );

const card = (name, color, ground) => sign(name, 'credit-card', color, ground);
const opaqueCard = (name, color) => card(name, color, box(256, 52, 0, FACE));

const face = (edge) => picture(304, 78, box(298, 72, 16, FACE, edge));

export default [
  pack('SubPack/store_texture', {
    'store/tab1.png': face(draw.rim),
    'store/tab2.png': face(stroke(gradients.blue[0], 3)),
    'store/tab3.png': face(stroke(colors.amount, 4)),
    'store/channel_appstore.png': sign('App Store', 'shopping', 'blue'),
    'store/channel_googleplay.png': sign('Google Play', 'shopping', 'green'),
    'store/channel_sms.png': sign('SMS', 'message-text', 'violet'),
    'store/channel_true_money.png': card('TrueMoney', 'orange'),
    'store/channel_12call.png': card('1-2-Call', 'green'),
    'store/channel_bulecoins.png': card('BlueCoins', 'blue'),
  }),
  pack('SubPack/newMarket', { 'newMarket/wePay_ch.png': sign('Velmora Pay', 'web', 'amber') }),
  pictures({
    'Image/Store/bluep_logo_vinaphone.jpg': opaqueCard('VinaPhone', 'blue'),
    'Image/Store/bluep_logo_mobifone.jpg': opaqueCard('MobiFone', 'orange'),
    'Image/Store/bluep_logo_viettel.jpg': opaqueCard('Viettel', 'red'),
    'Image/Store/bluep_logo_vtc.jpg': opaqueCard('VTC', 'green'),
    'Image/Store/bluep_logo_mogplay.jpg': opaqueCard('MogPlay', 'violet'),
  }),
];

// A few lines of help, over the request for a rating or, without it, a picture.
import { button, colors, draw, image, label, layout, node, picture, range, skin, sprite } from '#kit';
import { frame } from './frame.mjs';

const { at } = draw;

const LINE_ICONS = ['high-voltage', 'wrapped-gift', 'artist-palette', 'coin'];
const LINES_Y = 110;
const lineOffset = (index) => (1.5 - index) * 56;

const helpGround = picture(880, 248, [
  draw.row(880, 248, 18),
  LINE_ICONS.map((icon, index) => at(-398, -lineOffset(index), draw.emoji(icon, 36))),
]);

const stillLife = picture(520, 270, [
  draw.halo(134, colors.glow, 0.25),
  at(-42, -4, draw.card('A', 'spade'), 'rotate(-12) scale(1.55)'),
  at(46, -4, draw.card('A', 'heart'), 'rotate(11) scale(1.55)'),
  at(-172, 62, draw.chipStack(['black', 'black', 'red', 'red'], 74)),
  at(172, 62, draw.chipStack(['blue', 'green', 'yellow'], 74)),
]);

const rateButton = (name, textName, x, color, textColor) =>
  button(name, skin.button(310, 78, color), { at: [x, -248] }, [label(textName, { fontSize: 28, color: textColor, maxWidth: 270 })]);

export default layout('RateRanking.json', [
  node('PhoneLoginNode', { pin: 'center' }, [
    frame([970, 670], { board: 'Bg', title: 'TilteFont', close: 'Close' }),
    sprite('BgLabel', helpGround, { at: [0, LINES_Y] }),
    range(1, 4).map((line) =>
      label(`RateContent${line}`, { at: [-362, LINES_Y + lineOffset(line - 1)], align: 'left', fontSize: 22, size: [780, 54] }),
    ),
    sprite('HelpPicture', stillLife, { at: [0, -168] }),
    range(1, 5).map((star) => image(`RateStar${star}`, skin.emoji('star', 72), { at: [(star - 3) * 88, -78] })),
    label('RateContent', { at: [0, -160], color: 'soft', size: [840, 66] }),
    rateButton('Register', 'RegistFont', -170, 'slate', 'text'),
    rateButton('Login', 'LoginFont', 170, 'gold', 'onGold'),
  ]),
]);

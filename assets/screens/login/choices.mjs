// The login choices: a column of logo and buttons, which the game moves aside when the hostess shows.
import { button, colors, draw, label, layout, node, pack, picture, pictures, skin, sprite } from '#kit';
import { casinoBackdrop, crest, flourish } from './scenery.mjs';

const [WIDTH, HEIGHT] = [440, 92];
const [UPPER, LOWER] = [-44, -182];

const face = (color, iconName, ink = colors.text) =>
  picture(WIDTH, HEIGHT, [
    draw.tile(WIDTH - 6, HEIGHT - 6, color, 22),
    draw.at(54 - WIDTH / 2, 0, draw.circle(29, '#00000022') + draw.icon(iconName, 38, ink)),
  ]);

const caption = (name, color = 'text') => label(name, { at: [30, 0], fontSize: 32, color, maxWidth: WIDTH - 130 });

const social = face('blue', 'account-group');

/** `below` more of her reaches under the screen's edge. */
const hostess = (name, look, below = 0) =>
  sprite(name, picture(526, 720 + below, draw.at(0, -below / 2, draw.hostess(look))), {
    pin: 'bottom',
    at: [-290, 360 - below / 2],
    file: true,
  });

export default [
  pictures({ 'UI/UISmall/MainScene/LoginScene/bg_laga.jpg': casinoBackdrop }),
  pack('SubPack/login', { 'login/btn_fb2.png': social }),
  layout(
    'LoginScene.json',
    [
      node('TopNode', { pin: 'center' }, [
        sprite('LogoCrest', picture(280, 230, crest), { at: [0, 218] }),
        sprite('LogoIcon', 'logo/logo_1.png', { at: [0, 72] }),
      ]),
      node('CenterNode', { pin: 'center' }, [
        button('VisitorLoginBtn', face('gold', 'play', colors.onGold), { at: [0, UPPER] }, [caption('GuessBtnLabel', 'onGold')]),
        sprite('SplitLine', picture(WIDTH, 24, flourish(WIDTH, draw.suit('diamond', 22, colors.amount))), {
          at: [0, (UPPER + LOWER) / 2],
        }),
        button('FBLoginBtn', social, { at: [0, LOWER] }, [caption('FBBtnLabel')]),
        button('QvLoginBtn', face('green', 'cellphone'), { at: [0, LOWER] }, [caption('QvBtnLabel')]),
        button(
          'SwitchServer',
          skin.button(230, 62, 'slate', { radius: 28, body: draw.at(-82, 0, draw.icon('earth', 32)) }),
          { at: [505, 310], stretch: true },
          [label('SelectServer', { at: [18, 0], fontSize: 22, maxWidth: 154 })],
        ),
      ]),
      // The game lifts this one on a narrow screen.
      hostess('GirlSprite', 'cd', 180),
      hostess('GirlSprite_tl', 'tl'),
      hostess('GirlSprite_de', 'de'),
    ],
    { pack: 'SubPack/login' },
  ),
];

// Login, registration and password reset of the phone accounts. These exist in mainland China only, so their words are
// Chinese whatever the language.
import { button, draw, editBox, image, label, layout, node, picture, skin, sprite } from '#kit';

const [WIDTH, HEIGHT] = [760, 540];
const TITLE_Y = HEIGHT / 2 - 50;
const FIELD = { left: -190, width: 500, height: 72 };
const BUTTON_Y = -186;

function popup(file, root, title, nodes) {
  const frame = [
    sprite('Bg', skin.popup(WIDTH, HEIGHT), { file: true }),
    sprite('BgLabel', picture(44, 44, draw.icon('cellphone-key', 40)), { at: [-316, TITLE_Y] }),
    label(title.name, { at: [0, TITLE_Y], fontSize: 32, text: title.text }),
    button('Close', skin.closeButton(), { at: [324, TITLE_Y] }),
  ];
  return layout(file, [node(root, { pin: 'center' }, [frame, nodes])], { pack: 'SubPack/userInfo' });
}

/** A caption with its field; `names` are those of the caption, the field's ground and the field. */
function row(names, y, text, placeholder, width = FIELD.width) {
  const at = [FIELD.left + width / 2, y];
  return [
    label(names[0], { at: [-310, y], align: 'left', fontSize: 28, color: 'soft', text }),
    image(names[1], skin.field(48, 48), { at, size: [width, FIELD.height] }),
    editBox(names[2], { at, size: [width - 24, FIELD.height], fontSize: 28, placeholder, maxLength: 32 }),
  ];
}

const phoneRow = (y) => row(['AccountLabel', 'AccountBg', 'AccountField'], y, '手机号', '请输入手机号码');

const action = (name, color, x, caption, text) =>
  button(name, skin.button(64, 64, color), { at: [x, BUTTON_Y], size: [300, 80] }, [
    label(caption, { fontSize: 32, color: color === 'gold' ? 'onGold' : 'text', text }),
  ]);

const smsForm = (password, confirm) => [
  phoneRow(122),
  row(['AuthCodeLabel', 'CodeBg', 'AuthCodeField'], 28, '验证码', '短信验证码', 280),
  button('GetCode', skin.button(64, 64, 'blue'), { at: [208, 28], size: [210, 76], text: '获取验证码' }),
  row(['PassWordLabel', 'PassWordBg', 'PassWordField'], -66, password, '最多20个字符'),
  action('Ensure', 'gold', 0, 'EnsureString', confirm),
];

export default [
  popup('PhoneLogin.json', 'PhoneLoginNode', { name: 'TitleFontString', text: '手机号码登录' }, [
    phoneRow(116),
    row(['PasswordLabel', 'PasswordBg', 'PasswordField'], 18, '密码', '请输入密码'),
    button('RememberPassword', skin.blank(), { at: [-100, -72], size: [190, 60] }, [
      sprite('CheckBg', skin.checkBox(false), { at: [-70, 0] }, [
        label('RememberLabel', { at: [32, 0], align: 'left', color: 'soft', text: '记住密码' }),
      ]),
      sprite('CheckGou', skin.checkBox(true), { at: [-70, 0] }),
    ]),
    button('ForgetPassWord', skin.blank(), { at: [240, -72], size: [160, 60] }, [
      label('ForgetLabel', { at: [70, 0], align: 'right', color: 'amount', text: '忘记密码？' }),
    ]),
    action('Register', 'slate', -163, 'RegistFont', '注 册'),
    action('Login', 'gold', 163, 'LoginFont', '登 录'),
  ]),
  popup('RegisterScene.json', 'RegistNode', { name: 'TitleFontString' }, smsForm('密码')),
  popup('ForgetPassWord.json', 'ForgetNode', { name: 'ForgetPasswordTitle', text: '重设密码' }, smsForm('新密码', '确 定')),
];

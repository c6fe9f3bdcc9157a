// The personal messages and the server's notices, under the switch between them.
import { button, draw, label, layout, node, pack, picture, scrollView, skin, sprite } from '#kit';
import { USUAL_NAMES, frame, titlePicture } from './frame.mjs';

const switchPicture = (side) => picture(560, 58, draw.well(560, 58, 29) + draw.at(side * 138, 0, draw.tile(274, 48, 'blue', 24)));
const halfRow = picture(520, 118, draw.at(260, 0, draw.row(1040, 118, 18)));

export default [
  pack('SubPack/message', {
    'message/switch_left.png': switchPicture(-1),
    'message/switch_right.png': switchPicture(1),
    'message/img_mail_off.png': skin.emoji('love-letter', 64),
    'message/img_lala.png': skin.emoji('megaphone', 64),
  }),
  layout(
    'MessagePopu.json',
    [
      node('CenterNode', { pin: 'center' }, [
        frame([1130, 680], USUAL_NAMES, titlePicture('img_title')),
        button('SwitchBtn', 'message/switch_left.png', { at: [0, 212] }, [
          label('PersionalMsgText', { at: [-138, 0], maxWidth: 240 }),
          label('SysMsgText', { at: [138, 0], maxWidth: 240 }),
        ]),
        scrollView('ContentScrollView', { at: [-526, -312], size: [1052, 488] }, [
          node('ItemNode', {}, [
            sprite('ItemBGLeft', halfRow, { anchor: [1, 0.5] }),
            sprite('ItemBGRight', halfRow, { anchor: [0, 0.5], flipX: true }),
            sprite('MsgIogo', 'message/img_mail_off.png', { at: [-456, 0] }),
            label('MsgContent', { at: [-396, 0], align: 'left', size: [760, 100] }),
            label('MsgData', { at: [494, 0], align: 'right', fontSize: 22, color: 'muted', maxWidth: 120 }),
          ]),
        ]),
        label('NoMessageTip', { at: [0, -140], fontSize: 28, color: 'soft', size: [900, 50] }, [
          sprite('NoMessagePicture', skin.emoji('open-mailbox-with-lowered-flag', 150), { at: [0, 124] }),
        ]),
      ]),
    ],
    { pack: 'SubPack/message' },
  ),
];

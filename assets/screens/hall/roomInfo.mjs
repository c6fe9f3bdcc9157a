// The help page of the cash-game hall: the levels on the left, their blinds and fees on the right.
import { button, colors, image, label, layout, node, scrollView, skin, sprite } from '#kit';
import { closeCross } from '../common/closeCross.mjs';
import { frame } from './frame.mjs';

const TABS = ['FirstInfoBtn', 'SecondInfoBtn', 'ThirdInfoBtn', 'DiamondInfoBtn'];
/** The game puts the first row's node 88 from the list's left and top. */
const inRow = (x, y = 0) => [x - 88, y + 36];

export default layout(
  'GameRoomTaxInfo.json',
  [
    node('CenterNode', { pin: 'center' }, [
      frame([1020, 570], { board: 'CommonBG', title: 'TitleText' }),
      closeCross('CloseBtn', [452, 235]),
      TABS.map((name, index) =>
        button(name, 'ComUI/btn_big_blue.png', { at: [-340, 130 - 110 * index], size: [280, 118], text: name, fontSize: 26 }),
      ),
      sprite('BigArrow', skin.icon('menu-right', 64, colors.amount), { at: [-190, 130] }),
      image('SplitLineChui', skin.divider(2, 16), { at: [-160, -35], size: [2, 420] }),
      scrollView('TaxScrollView', { at: [-132, -265], size: [600, 448] }, [
        node('ItemGroup', {}, [
          sprite('ItemBG', skin.row(596, 90), { at: inRow(300) }),
          sprite('IconLogoUI', 'coin.png', { at: inRow(46) }),
          label('TitleInfoTextBlind', { at: inRow(88, 17), align: 'left', fontSize: 26, maxWidth: 490 }),
          label('TitleInfoTextTax', { at: inRow(88, -19), align: 'left', fontSize: 21, color: 'soft', maxWidth: 490 }),
        ]),
      ]),
    ]),
  ],
  { pack: 'SubPack/subView' },
);

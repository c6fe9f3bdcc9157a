// The choice of the server area. The game lays the buttons out itself, in two columns.
import { button, draw, label, layout, pack, picture, scrollView, skin, sprite } from '#kit';

const TOP = 340;

const tile = skin.button(380, 140, 'slate', { radius: 20, body: draw.at(-132, 0, draw.emoji('globe-with-meridians', 60)) });

export default [
  pack('SubPack/VisitorLogin', {
    'VisitorLogin/check.png': skin.radio(true, 48),
    'VisitorLogin/uncheck.png': skin.radio(false, 48),
  }),
  layout(
    'LoginScene.json',
    [
      sprite('ServerEreaBg', skin.popup(900, 2 * TOP), { file: true }),
      sprite('ServerAreaTitieBg', picture(44, 44, draw.icon('earth', 40)), { at: [-390, TOP - 50] }),
      label('ServerAreaString', { at: [0, TOP - 50], fontSize: 32, maxWidth: 680 }),
      // High enough for a fourth row to peek in, which shows that the list scrolls.
      scrollView('ContentScrollView', { at: [-468, -312], size: [936, 556] }, [
        button('ServerAreaBtn', tile, {}, [
          label('BtnContentName', { at: [-86, 0], align: 'left', fontSize: 30, maxWidth: 190 }),
          sprite('SelectCheck', 'VisitorLogin/uncheck.png', { at: [140, 0] }),
        ]),
      ]),
    ],
    { pack: 'SubPack/VisitorLogin' },
  ),
];

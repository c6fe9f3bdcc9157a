// The notice of a new version. It has no pack, since it may open over any scene.
import { button, draw, image, label, layout, node, scrollView, skin, sprite } from '#kit';

const NOTES = { at: [0, 16], size: [618, 270] };

const well = draw.at(0, -NOTES.at[1], draw.well(NOTES.size[0] + 32, NOTES.size[1] + 16, 16));

const answer = (name, color, x) =>
  button(`${name}Btn`, skin.button(300, 80, color), { at: [x, -192] }, [
    label(`${name}Font`, { fontSize: 30, color: color === 'gold' ? 'onGold' : 'text', maxWidth: 264 }),
  ]);

export default layout('UpdateTipScene.json', [
  node('UpdateCenterNode', { pin: 'center' }, [
    sprite('UpdateBg', skin.popup(740, 540, { body: well })),
    image('TitleBG', skin.emoji('rocket', 48), { at: [-306, 220] }),
    label('TitleUpdate', { at: [0, 220], fontSize: 32, maxWidth: 520 }),
    scrollView('UpdateScrollView', { at: NOTES.at.map((value, axis) => value - NOTES.size[axis] / 2), size: NOTES.size }, [
      label('UpdateText', { at: [8, 0], align: 'left', valign: 'top', fontSize: 26, maxWidth: NOTES.size[0] - 16 }),
    ]),
    answer('Cancle', 'slate', -166),
    answer('Sure', 'gold', 166),
  ]),
]);

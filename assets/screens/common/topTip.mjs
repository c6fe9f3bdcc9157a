// The banner for short notices. Its picture is a loose file, because it may show before any pack is loaded.
import { colors, draw, label, layout, node, picture, sprite } from '#kit';

const [WIDTH, HEIGHT] = [720, 56];
const CENTRE = [0, -36];

const plate =
  draw.filtered('shadow', draw.box(WIDTH, HEIGHT, HEIGHT / 2, 'panel')) +
  draw.box(WIDTH - 2, HEIGHT - 2, HEIGHT / 2 - 1, 'none', draw.stroke(colors.amount, 2, 0.7));

export default layout('LoginScene.json', [
  node('TipNode', { pin: 'top' }, [
    sprite('TipBG', picture(WIDTH + 28, HEIGHT + 32, plate), { at: CENTRE }),
    label('TipString', { at: CENTRE, fontSize: 23, size: [WIDTH - 48, HEIGHT - 6] }),
  ]),
]);

// The word mark as an animation: a gleam crosses it, and then it rests.
import { draw, named, pack, picture, range } from '#kit';

const FRAMES = 15;
const GLEAM_FRAMES = 8;
const SIZE = 80;

function gleam(frame) {
  const x = -230 + (460 * (frame - 1)) / (GLEAM_FRAMES + 1);
  const band = draw.at(x, 0, draw.filtered('blur', draw.box(34, 130, 0, '#ffffffb0')), 'skewX(-20)');
  return draw.clipped('word', draw.logo(SIZE), band);
}

const frameOf = (frame) =>
  picture(460, 110, [draw.filtered('shadow', draw.logo(SIZE)), frame > 1 && frame <= GLEAM_FRAMES + 1 ? gleam(frame) : '']);

export default pack('logo', named(range(1, FRAMES), (frame) => [`logo/logo_${frame}.png`, frameOf(frame)]));

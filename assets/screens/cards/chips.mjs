import { draw, named, pack, picture } from '#kit';

export default pack(
  'SubPack/RoomSprite',
  named(Object.keys(draw.chipColors), (color) => [
    `RoomSprite/chips/chip_${color}.png`,
    picture(36, 36, draw.filtered('lift', draw.chip(color, 31))),
  ]),
);

// The game reads these places at start-up, so they must exist before the table does.
import { layout, node, range } from '#kit';

export default layout('RoomScene.json', [
  range(1, 5).map((card) => [node(`PublicCard${card}`), node(`PublicCard2d${card}`)]),
  [...range(1, 9), '1_fix', '9_fix'].map((place) => node(`chip_5_pos${place}`)),
]);

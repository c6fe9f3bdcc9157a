// Packs that the loading scene fetches although no screen takes a frame from them. They exist so that an update can
// fill them.
import { pack, skin } from '#kit';

const reserve = (name) => pack(name, { [`${name}/blank.png`]: skin.blank() });

export default [
  reserve('Lobby'),
];

// The loading scene fetches this pack although no screen takes a frame from it. It exists so that an update can fill it.
import { pack, skin } from '#kit';

export default pack('Lobby', { 'Lobby/blank.png': skin.blank() });

// The table loads this pack, whose popup has yet to be drawn.
import { pack, skin } from '#kit';

export default pack('SubPack/showCard', { 'showCard/blank.png': skin.blank() });

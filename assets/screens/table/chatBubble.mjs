// The speech bubbles over the seats. The game stretches the 5 x 20 pixels at (40, 30), so the tail stays left of them.
import { draw, pack, picture } from '#kit';

const OUTLINE = 'M-17-34H16A16 16 0 0 1 32-18V7A16 16 0 0 1 16 23H0L-19 34L-16 23H-17A16 16 0 0 1-33 7V-18A16 16 0 0 1-17-34Z';

const bubble = (fill, edge) => picture(70, 74, draw.filtered('lift', draw.path(OUTLINE, fill, draw.stroke(edge, 2))));

export default pack('SubPack/RoomMenu', {
  'RoomMenu/chat_bubble1.png': bubble('#E8F2FF', '#7FB4F5'),
  'RoomMenu/chat_bubble2.png': bubble('#FFF9EA', '#E8B63E'),
});

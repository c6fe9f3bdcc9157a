// The own hole cards, which stand in their plate as in a rack. The places are those of the view in the middle.
import { colors, draw, label, layout, node, pack, picture, skin, sprite } from '#kit';

const CARDS_Y = -196;
/** The cards are cut off this far below their area's centre, where the plate begins. */
const WINDOW = 78;
const PLATE = [176, 60];
const PLATE_Y = CARDS_Y - WINDOW - PLATE[1] / 2 + 5;

/** The rack's golden lip, and its shadow on the cards. */
const lip = picture(
  PLATE[0],
  32,
  '<linearGradient id="shade" x2="0" y2="1"><stop stop-opacity="0"/><stop offset="1" stop-opacity=".3"/></linearGradient>' +
    draw.at(0, -8, draw.box(152, 16, 0, 'url(#shade)')) +
    draw.filtered('lift', draw.box(PLATE[0] - 6, 5, 2.5, 'gold')),
);

export default [
  pack('SubPack/RoomSprite', { 'RoomSprite/cardView.png': skin.solid(240, 2 * WINDOW, colors.night) }),
  layout(
    'RoomScene.json',
    [
      node('ViewMyCard', { at: [0, CARDS_Y] }),
      sprite('UserMask5', lip, { at: [0, CARDS_Y - WINDOW] }),
      sprite('MyselfChipInfo', skin.panel(...PLATE, { radius: 10 }), { at: [0, PLATE_Y] }),
      label('MyselfChipInfoText1', { at: [0, PLATE_Y + 10], fontSize: 19, maxWidth: 156 }),
      label('MyselfChipInfoText2', { at: [0, PLATE_Y - 13], fontSize: 21, color: 'amount', maxWidth: 156 }),
    ],
    { pack: 'SubPack/RoomSprite' },
  ),
];

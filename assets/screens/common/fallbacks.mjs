// Pictures that the widget builders name themselves.
import { colors, draw, picture, pictures, skin } from '#kit';

export default pictures({
  'Default/Sprite.png': picture(48, 48, draw.well(48, 48) + draw.icon('image-off-outline', 28, colors.muted)),
  'Image/blank.png': skin.blank(12, 12),
  'ZZAccount/blank.png': skin.blank(12, 12),
  'ZZButton/btn_bg_round.png': skin.radio(false),
  'ZZButton/btn_icon_round.png': skin.radio(true),
  'ZZButton/bg_hui_yuanniu.png': picture(44, 44, draw.fade(0.4, skin.radio(false).body)),
  'ZZButton/btn_bg_circle.png': skin.checkBox(false),
  'ZZButton/btn_icon_gouxuan.png': skin.checkBox(true),
});

// The spinner that shows while a scene loads. Its pictures are loose files, because it shows before any pack is loaded.
import { colors, draw, layout, picture, sprite } from '#kit';

const RADIUS = 40;
const DOTS = 12;

/** The dots swell and brighten towards the head of the ring, which turns clockwise. */
const ring = Array.from({ length: DOTS }, (_, i) => {
  const weight = (i + 1) / DOTS;
  const angle = (2 * Math.PI * i) / DOTS;
  const dot = draw.fade(weight, draw.circle(2 + 3 * weight, colors.amount));
  return draw.at(RADIUS * Math.sin(angle), -RADIUS * Math.cos(angle), dot);
});

const centre = draw.fade(0.8, draw.circle(RADIUS + 12, 'panel')) + draw.icon('cards-spade', 42, colors.amount);

export default layout('LoginScene.json', [
  sprite('LoadCenter', picture(108, 108, centre)),
  sprite('LoadOutSide', picture(96, 96, ring.join(''))),
]);

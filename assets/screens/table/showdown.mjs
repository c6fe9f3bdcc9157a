// The turn's countdown ring, the banner that names the winning hand, and the dealer's heart.
import { colors, draw, label, layout, named, pack, picture, pictures, range, skin, sprite } from '#kit';

const { at, box, circle, fade, halo, sparkle, stroke } = draw;

/** The ring is white, because the game tints it as the time runs out. */
const ring = (color, width) => picture(170, 170, circle(85 - width / 2 - 0.5, 'none', stroke(color, width)));

const SPARKLE_FRAMES = 24;
const SPARKS = 7;

/** Sparks that stream away to the left of the star, along the ring. */
function trail(frame) {
  const sparks = range(0, SPARKS - 1).map((spark) => {
    const age = (frame / SPARKLE_FRAMES + spark / SPARKS) % 1;
    const scatter = (((spark * 5) % SPARKS) - 3) * 2.2;
    return at(26 - 44 * age, age * (6 * age + scatter), fade(1 - age, sparkle(7 - 3 * age, '#FFF6D0')));
  });
  return picture(60, 30, sparks.join(''));
}

const BANNER_Y = 204;
const TILE = 30;

const banner = [
  sprite('WinCardTypeBG', picture(380, 44, box(378, 42, 21, 'panel', stroke('gold', 2))), { at: [0, BANNER_Y] }),
  label('WinCardTypeBackFont', { at: [-88, BANNER_Y], fontSize: 24, color: 'amount', maxWidth: 170 }),
  sprite('WinCardValueBG', picture(TILE, 32, box(TILE, 32, 6, 'paper')), { at: [21, BANNER_Y] }),
  label('WinCardValueFont', { at: [21, BANNER_Y], fontSize: 21, color: 'ink', maxWidth: TILE - 3 }),
];

export default [
  pack('SubPack/Waiting', {
    'Waiting/player_count_down_outround.png': ring(`${colors.night}b0`, 13),
    'Waiting/progress_img_big.png': ring('#fff', 10),
    'Waiting/big_star.png': picture(40, 40, halo(20, '#FFF3C8', 0.9) + sparkle(17)),
    ...named(range(1, SPARKLE_FRAMES), (frame) => [`Waiting/star/star_${frame}.png`, trail(frame)]),
  }),
  pictures({ 'Anim/dealer/large_heart.png': skin.emoji('red-heart', 72) }),
  layout('RoomScene.json', banner, { pack: 'SubPack/cardtype' }),
];

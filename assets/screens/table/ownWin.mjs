// The confetti that greets the local player's win. It hides neither the cards nor the pots.
import { draw, named, picture, range, skeleton } from '#kit';

const DURATION = 2;
const PIECES = range(0, 43);
const REGIONS = {
  star: picture(30, 30, draw.sparkle(14, 'gold')),
  ...named(['gold', 'red', 'blue', 'violet'], (color) => [color, picture(18, 12, draw.box(15, 8, 2, color))]),
};

/** Evenly spread numbers from 0 to 1 that look unordered. */
const scatter = (piece, step) => (piece * step) % 1;

/** Up from the bottom of the table, and fluttering down again. */
function flight(piece) {
  const reach = 860 * (scatter(piece, 0.618) - 0.5);
  const height = 170 + 260 * scatter(piece, 0.755);
  const top = 0.5 + 0.25 * scatter(piece, 0.57);
  return {
    x: [[0, 0], [DURATION, reach, 'out']],
    y: [[0, 0], [top, height, 'out'], [DURATION, height - 240, 'in']],
    rotation: [[0, 37 * piece], [DURATION, 37 * piece + (piece % 2 ? 640 : -520)]],
    alpha: [[0, 0], [0.1, 1], [DURATION - 0.6, 1], [DURATION, 0]],
  };
}

const win = { duration: DURATION, bones: named(PIECES, (piece) => [`piece${piece}`, flight(piece)]) };
const kinds = Object.keys(REGIONS);

export default skeleton('Anim/skeleton/YP3', {
  regions: REGIONS,
  bones: [
    { name: 'fountain', y: -170 },
    ...PIECES.map((piece) => ({ name: `piece${piece}`, parent: 'fountain', region: kinds[piece % kinds.length] })),
  ],
  // The game picks one by the player's country; without words, one animation serves them all.
  animations: { Y0: win, Z0: win, T0: win },
});

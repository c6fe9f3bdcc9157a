// The pictures on the room cards: a landmark before a skyline, by day, at dusk and by night as the stakes rise.
import { draw, named, pack, picture, range } from '#kit';
import { rays, scatter } from './parts.mjs';

const { at, box, path } = draw;

/** A level with more rooms than landmarks starts over. */
const MAX_ROOMS = 12;

const LEVELS = {
  primary: {
    sky: ['#12806A', '#8FE0B0'],
    town: '#0B5A4B',
    sights: ['beach-with-umbrella', 'sailboat', 'circus-tent', 'ferris-wheel'],
  },
  intermediate: {
    sky: ['#1F4FB4', '#8CCBFA'],
    town: '#173C86',
    sights: ['tokyo-tower', 'statue-of-liberty', 'classical-building', 'japanese-castle'],
  },
  senior: {
    sky: ['#3D1F8C', '#E58BD0'],
    town: '#2E1768',
    sights: ['passenger-ship', 'castle', 'small-airplane', 'crown'],
  },
};

function skyline(seed, color, tallest, lit) {
  return range(0, 11).map((i) => {
    const height = Math.round(tallest * (0.35 + 0.65 * scatter(seed + i)));
    const windows = range(1, Math.floor(height / 12))
      .filter((floor) => lit && scatter(seed + 7 * i + 31 * floor) > 0.45)
      .map((floor) => at(floor % 2 ? -6 : 6, 12 * floor - height / 2, box(4, 5, 1, '#FFE9A8b0')));
    return at(32 * i - 176 + (lit ? 0 : 14), 120 - height / 2, [box(29, height, 2, color), windows]);
  });
}

function venue({ sky, town, sights }, index) {
  const shape = path('M-176 120V-96Q-176 -120 -152 -120H152Q176 -120 176 -96V120Z', 'url(#sky)');
  const scene = [
    at(0, 30, rays(260, 16, 0.28)),
    skyline(20 * index, `${town}55`, 130, false),
    skyline(20 * index + 300, town, 80, true),
    at(0, 20, draw.halo(120, '#FFF6D8', 0.5)),
    at(0, 28, draw.filtered('shadow', draw.emoji(sights[index], 176))),
  ];
  return picture(352, 240, draw.linearGradient('sky', ...sky) + shape + draw.clipped('venue', shape, scene));
}

export default Object.entries(LEVELS).map(([name, level]) =>
  pack(
    'SubPack/texas_hall_city_texture',
    named(range(1, MAX_ROOMS), (n) => [`texas_hall_${name}_${n}.png`, venue(level, (n - 1) % level.sights.length)]),
  ),
);

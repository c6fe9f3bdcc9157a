import { pictures, sheet } from '../kit/assets.mjs';
import { picture } from '../kit/picture.mjs';
import { tables } from './tables.mjs';

/**
 * The pictures that a frame table cuts its frames from. `paint` gets a frame's { name, width, height },
 * the name without its ending, and its `index` in the table, and returns its SVG. Of frames that
 * share a place the first is painted.
 */
export function tableSheets(table, paint) {
  const frames = tables[table]
    .map((frame, index) => ({ ...frame, index }))
    .filter(
      (frame, index, all) =>
        all.findIndex(({ image, x, y }) => image === frame.image && x === frame.x && y === frame.y) === index,
    )
    .map((frame) => ({
      ...frame,
      picture: picture(frame.width, frame.height, paint({ ...frame, name: frame.name.replace(/\.png$/, '') })),
    }));
  return [...new Set(frames.map(({ image }) => image))].map((image) => {
    const own = frames.filter((frame) => frame.image === image);
    return own[0].x === 0 ? pictures({ [image]: own[0].picture }) : sheet(image, own);
  });
}

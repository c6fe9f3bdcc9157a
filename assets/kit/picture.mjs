import { definitions } from './theme.mjs';

/**
 * A picture of whole pixels. `body` is SVG drawn around the picture's centre, y downwards.
 * Options: `slice`, the border that a nine-slice keeps unstretched (a number or [x, y]), and
 * `pressed`, the picture that a button shows while it is held.
 */
export function picture(width, height, body = '', options = {}) {
  if (![width, height].every((side) => Number.isInteger(side) && side > 0)) {
    throw new Error(`a picture needs a size in whole pixels, not ${width} x ${height}`);
  }
  return { width, height, body: [body].flat(Infinity).join(''), ...options };
}

/** The picture as an SVG document, with those theme definitions that it uses. */
export function toSvg({ width, height, body }) {
  const used = Object.keys(definitions).filter((id) => body.includes(`url(#${id})`));
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" height="${height}" ` +
    `viewBox="${-width / 2} ${-height / 2} ${width} ${height}"><defs>${used.map((id) => definitions[id]).join('')}</defs>${body}</svg>`
  );
}

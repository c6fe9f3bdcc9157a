// SVG fragments, each centred on the origin. Join them with + and move them with at().
import { colors, paint } from './theme.mjs';

const join = (body) => [body].flat(Infinity).join('');

export const escapeXml = (text) =>
  String(text).replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');

/** Moves a fragment; `more` is a further transform such as 'rotate(10) scale(2)'. */
export const at = (x, y, body, more = '') => `<g transform="translate(${x} ${y}) ${more}">${join(body)}</g>`;

export const fade = (opacity, body) => (opacity > 0 ? `<g opacity="${Math.min(opacity, 1)}">${join(body)}</g>` : '');

/** Applies a theme filter: 'shadow', 'lift' (a tight shadow), 'glow' or 'blur'. */
export const filtered = (name, body) => `<g filter="url(#${name})">${join(body)}</g>`;

/** Shows only the part of `body` inside `shape`; `id` must be unique within the picture. */
export const clipped = (id, shape, body) =>
  `<clipPath id="${id}">${shape}</clipPath><g clip-path="url(#${id})">${join(body)}</g>`;

export const stroke = (color, width, opacity = 1) =>
  `stroke="${paint(color)}" stroke-width="${width}" stroke-opacity="${opacity}" stroke-linecap="round" stroke-linejoin="round"`;

export const box = (width, height, radius, fill, attributes = '') =>
  `<rect x="${-width / 2}" y="${-height / 2}" width="${width}" height="${height}" rx="${radius}" fill="${paint(fill)}" ${attributes}/>`;

export const circle = (radius, fill, attributes = '') => `<circle r="${radius}" fill="${paint(fill)}" ${attributes}/>`;

export const ellipse = (rx, ry, fill, attributes = '') =>
  `<ellipse rx="${rx}" ry="${ry}" fill="${paint(fill)}" ${attributes}/>`;

export const path = (outline, fill, attributes = '') => `<path d="${outline}" fill="${paint(fill)}" ${attributes}/>`;

/** Light that fades out from the centre. */
export function halo(radius, color, opacity = 1) {
  const id = `halo${color.slice(1)}`;
  const stop = (offset, alpha) => `<stop offset="${offset}" stop-color="${color}" stop-opacity="${alpha}"/>`;
  return `<radialGradient id="${id}">${stop(0, 1)}${stop(0.45, 0.45)}${stop(1, 0)}</radialGradient>${fade(opacity, circle(radius, `url(#${id})`))}`;
}

/** A four-pointed glint. */
export const sparkle = (r, fill = '#fff') => path(`M0 ${-r}Q0 0 ${r} 0Q0 0 0 ${r}Q0 0 ${-r} 0Q0 0 0 ${-r}Z`, fill);

/** `count` copies of a fragment, turned evenly about the origin; `body` may be a function of the index. */
export const around = (count, body) =>
  Array.from({ length: count }, (_, i) =>
    at(0, 0, typeof body === 'function' ? body(i) : body, `rotate(${(360 * i) / count})`),
  ).join('');

/** Lettering, for the brand, digits and symbols only: words belong in the language files. */
export const text = (content, size, fill = colors.text, { anchor = 'middle', weight = 700, attributes = '' } = {}) =>
  `<text y="${size * 0.36}" font-size="${size}" font-weight="${weight}" fill="${paint(fill)}" text-anchor="${anchor}" ${attributes}>${escapeXml(content)}</text>`;

// Emoji and icons are references that the renderer resolves, so that describing the assets never loads their large sets.

/** A Noto colour emoji by name, such as 'wrapped-gift'. */
export const emoji = (name, size) => at(-size / 2, -size / 2, `<use href="#noto:${name}"/>`, `scale(${size / 128})`);

/** A Material Design icon by name, such as 'cog'. */
export const icon = (name, size, color = colors.icon) =>
  at(-size / 2, -size / 2, `<use href="#mdi:${name}" fill="${paint(color)}"/>`, `scale(${size / 24})`);

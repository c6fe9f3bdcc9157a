import { createRequire } from 'node:module';
import { Resvg } from '@resvg/resvg-js';
import { facesFor } from '../typefaces.mjs';

const require = createRequire(import.meta.url);

/** The icon set 'noto' or 'mdi'. */
export const iconSet = (prefix) => require(`@iconify-json/${prefix}/icons.json`);

function iconBody(prefix, name) {
  const { icons, aliases = {} } = iconSet(prefix);
  const found = icons[name] ?? icons[aliases[name]?.parent];
  if (!found)
    throw new Error(`there is no ${prefix === 'noto' ? 'emoji' : 'icon'} "${name}" (search with preview.mjs --find)`);
  // Without a fill of its own an icon takes that of the reference, which may be a gradient.
  return prefix === 'mdi' ? found.body.replaceAll('fill="currentColor"', '') : found.body;
}

function withIcons(svg) {
  const ids = new Set(svg.match(/(?<=href="#)(noto|mdi):[^"]+/g));
  const groups = [...ids].map((id) => `<g id="${id}">${iconBody(...id.split(':'))}</g>`);
  return svg.replace('<defs>', () => `<defs>${groups.join('')}`);
}

const parse = (svg) =>
  new Resvg(withIcons(svg), { font: { loadSystemFonts: false, fontFiles: facesFor(svg), defaultFontFamily: 'Inter' } });

export const inkWidth = (svg) => parse(svg).getBBox().width;

/** The { width, height, data } of an SVG document, as RGBA with straight alpha. */
export function rasterise(svg) {
  const { width, height, pixels: data } = parse(svg).render();
  for (let i = 0; i < data.length; i += 4) {
    const alpha = data[i + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = i; channel < i + 3; channel++)
      data[channel] = Math.min(255, Math.round((data[channel] * 255) / alpha));
  }
  return { width, height, data };
}

/** Copies a frame into a sheet, and its edge pixels once more around it. */
export function blit(sheet, frame, x, y) {
  const stride = frame.width * 4;
  for (let row = -1; row <= frame.height; row++) {
    const from = Math.min(Math.max(row, 0), frame.height - 1) * stride;
    const to = ((y + row) * sheet.width + x) * 4;
    frame.data.copy(sheet.data, to, from, from + stride);
    frame.data.copy(sheet.data, to - 4, from, from + 4);
    frame.data.copy(sheet.data, to + stride, from + stride - 4, from + stride);
  }
}

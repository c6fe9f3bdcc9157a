import { escapeXml } from '../kit/shapes.mjs';

function element(value, indent) {
  if (typeof value === 'boolean') return `<${value}/>`;
  if (typeof value === 'number')
    return Number.isInteger(value) ? `<integer>${value}</integer>` : `<real>${value}</real>`;
  if (typeof value === 'string') return `<string>${escapeXml(value)}</string>`;
  const inner = `${indent} `;
  if (Array.isArray(value))
    return `<array>\n${value.map((item) => `${inner}${element(item, inner)}\n`).join('')}${indent}</array>`;
  const entries = Object.entries(value).map(
    ([key, item]) => `${inner}<key>${escapeXml(key)}</key>${element(item, inner)}\n`,
  );
  return `<dict>\n${entries.join('')}${indent}</dict>`;
}

/** An XML property list. */
export const plist = (root) =>
  `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${element(root, '')}\n</plist>\n`;

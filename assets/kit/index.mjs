// Everything that a screen module needs: import { ... } from '#kit'.
export { tableSheets } from '../frames/sheets.mjs';
export * from './assets.mjs';
export * as draw from './draw.mjs';
export * from './nodes.mjs';
export { picture } from './picture.mjs';
export * as skin from './skin.mjs';
export { colors, gradients } from './theme.mjs';

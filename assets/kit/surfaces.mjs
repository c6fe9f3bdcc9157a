// The surfaces of the interface, as SVG fragments centred on the origin.
import { box, filtered, stroke } from './shapes.mjs';
import { rim } from './theme.mjs';

/** A raised surface in a theme gradient: the body of panels, tiles and buttons. */
export const tile = (width, height, color, radius = 18) =>
  filtered('lift', box(width, height, radius, color)) + box(width - 1.5, height - 1.5, radius - 0.75, 'none', rim);

export const panel = (width, height, radius = 18) => tile(width, height, 'panel', radius);

/** The dark lozenge behind amounts. */
export const pill = (width, height) => box(width, height, height / 2, '#030A13a0');

/** A sunken area: input fields, tracks and the ground of lists. */
export const well = (width, height, radius = 12) =>
  box(width - 1.5, height - 1.5, radius, '#070C18b0', stroke('#fff', 1.5, 0.14));

/** A faint band: one row of a list. */
export const row = (width, height, radius = 14) => box(width, height, radius, '#ffffff10');

/** The night-blue ground of every screen. */
export const room = (width = 1280, height = 720) => box(width, height, 0, 'room');

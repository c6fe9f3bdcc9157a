// The one palette. Pictures refer to its gradients and filters by name: fill="url(#gold)".

export const colors = {
  text: '#F4F7FB',
  soft: '#B9C6DC',
  muted: '#8FA2C0',
  icon: '#DCE6F5',
  amount: '#FFD96B',
  onGold: '#3A2400',
  good: '#6BE58F',
  bad: '#FF8087',
  glow: '#FFD45E',
  night: '#070C18',
  ink: '#161B26',
  cardRed: '#D8283A',
};

/** Top and bottom colour of each vertical gradient. */
export const gradients = {
  gold: ['#FFE08A', '#D9962B'],
  green: ['#35C98A', '#148A57'],
  red: ['#F06468', '#B22C38'],
  blue: ['#4F9DF7', '#2259C4'],
  violet: ['#9B6CF5', '#5430B0'],
  orange: ['#FFAE57', '#DD6420'],
  amber: ['#E8B63E', '#A56A12'],
  grey: ['#667085', '#434B5C'],
  slate: ['#3A4D75', '#25345A'],
  panel: ['#22304D', '#121B30'],
  rail: ['#3A4254', '#10141E'],
  paper: ['#FFFFFF', '#E6EAF1'],
};

export const linearGradient = (id, top, bottom) =>
  `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>`;

export const radialGradient = (id, inner, outer) =>
  `<radialGradient id="${id}" cy=".42" r=".72"><stop stop-color="${inner}"/><stop offset="1" stop-color="${outer}"/></radialGradient>`;

const filter = (id, effect) =>
  `<filter id="${id}" x="-40%" y="-40%" width="180%" height="190%" color-interpolation-filters="sRGB">${effect}</filter>`;

export const definitions = {
  ...Object.fromEntries(Object.entries(gradients).map(([id, stops]) => [id, linearGradient(id, ...stops)])),
  room: radialGradient('room', '#22375E', '#070C18'),
  felt: radialGradient('felt', '#1FA274', '#084B37'),
  shadow: filter('shadow', '<feDropShadow dx="0" dy="4" stdDeviation="5" flood-opacity=".5"/>'),
  lift: filter('lift', '<feDropShadow dx="0" dy="1.2" stdDeviation="1" flood-opacity=".5"/>'),
  glow: filter('glow', `<feDropShadow dx="0" dy="0" stdDeviation="7" flood-color="${colors.glow}"/>`),
  blur: filter('blur', '<feGaussianBlur stdDeviation="4"/>'),
};

/** The faint light edge of panels and buttons. */
export const rim = 'stroke="#fff" stroke-opacity=".16" stroke-width="1.5"';

/** A gradient's name becomes a reference to it; any other colour stays as it is. */
export const paint = (color) => (color in definitions ? `url(#${color})` : color);

export * from './casino.mjs';
export * from './hosts.mjs';
export * from './people.mjs';
export * from './shapes.mjs';
export * from './surfaces.mjs';
export { linearGradient, radialGradient, rim } from './theme.mjs';

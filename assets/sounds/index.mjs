import { effects } from './effects.mjs';
import { lobbyMusic } from './music.mjs';

/** Every sound by its path below Sound/, as a function that gives its channels. */
export const sounds = {
  ...Object.fromEntries(Object.entries(effects).map(([name, render]) => [`effect/${name}`, render])),
  'bg/back_music': lobbyMusic,
};

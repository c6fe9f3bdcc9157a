// What a screen module may export, in a (nested) array. Names are those that the game asks for.

/** Nodes for a layout file. Pictures given inline become frames of `pack`, or loose files without one. */
export const layout = (name, nodes, { pack } = {}) => ({ type: 'layout', name, nodes, pack });

/** Frames, name to picture, for the texture pack "Pack/<name>". */
export const pack = (name, frames) => ({ type: 'pack', name, frames });

/** Loose pictures, path to picture; a path ends in .png or .jpg. */
export const pictures = (entries) =>
  Object.entries(entries).map(([name, picture]) => ({ type: 'picture', name, picture }));

/** A picture whose frames lie at given places: `frames` is a list of { name, x, y, picture }. */
export const sheet = (name, frames) => ({ type: 'sheet', name, frames });

/** A bitmap font. Style: `size`, `fill`, `outline` (a colour), `weight`, `characters`. */
export const bitmapFont = (name, style) => ({ type: 'font', name, style });

/** A particle description (see docs/formats.md) whose `texture` may be a picture instead of a file's name. */
export function particles(name, settings) {
  if (typeof settings.texture === 'string') return { type: 'particles', name, settings };
  const texture = name.replace(/\.plist$/, '.png');
  return [pictures({ [texture]: settings.texture }), particles(name, { ...settings, texture })];
}

/** "<name>.json", its atlas and the atlas's picture: `regions` maps names to pictures; see docs/formats.md for the rest. */
export const skeleton = (name, { regions, bones, animations }) => ({
  type: 'skeleton',
  name,
  regions,
  bones,
  animations,
});

/** A file with the given text. */
export const textFile = (name, content) => ({ type: 'text', name, content });

/** The numbers from `first` to `last`. */
export const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

/** An object from a list and a function that gives each item's [key, value]. */
export const named = (items, entry) => Object.fromEntries(Array.from(items, entry));

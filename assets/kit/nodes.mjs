// The nodes of a layout. Each takes its name, its picture where it has one, options, and child nodes.
// docs/assets.md lists the options; generator/layouts.mjs turns them into the game's format.

const plain =
  (kind) =>
  (name, options = {}, children = []) => ({ kind, name, ...options, children });
const pictured =
  (kind) =>
  (name, look, options = {}, children = []) => ({ kind, name, look, ...options, children });

export const node = plain('node');
export const label = plain('label');
export const editBox = plain('editBox');
export const scrollView = plain('scrollView');
export const listView = plain('listView');
/** A page view or a layout panel: a size and nothing else. */
export const area = plain('area');

export const sprite = pictured('sprite');
export const image = pictured('image');
export const button = pictured('button');
export const slider = pictured('slider');
export const emitter = pictured('emitter');

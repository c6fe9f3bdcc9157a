import { layoutPath } from './paths.mjs';
import { PLACEMENT_OPTIONS, placement } from './placement.mjs';
import { WIDGETS } from './widgets.mjs';

/** One node's description in the game's format, and the point from which its children's `at` counts. */
function describe({ kind, name, children, ...node }, origin, images) {
  const { options, build } = WIDGETS[kind];
  const unknown = Object.keys(node).find((option) => !options.includes(option) && !PLACEMENT_OPTIONS.includes(option));
  if (unknown) throw new Error(`a ${kind} has no option "${unknown}"`);
  const { keys, size, anchor, isContainer } = build(node, images);
  return {
    description: {
      Name: name,
      ...placement(node, { size, anchor, origin }),
      ...(size && { Size: { X: size[0], Y: size[1] } }),
      ...keys,
    },
    childOrigin: size && !isContainer ? size.map((side) => side / 2) : [0, 0],
  };
}

function addNodes(file, nodes, origin, context) {
  for (const node of nodes.flat(Infinity)) {
    const { description, childOrigin } = explainFailure(node, context, () => {
      if (file.has(node.name)) throw new Error(`the name is already taken in ${file.get(node.name).source}`);
      return describe(node, origin, context.images);
    });
    file.set(node.name, { description, source: context.source });
    addNodes(file, node.children, childOrigin, context);
  }
}

function explainFailure(node, { source }, action) {
  try {
    return action();
  } catch (error) {
    throw new Error(`${source}: node "${node.name}": ${error.message}`);
  }
}

/**
 * The layout files, merged from every module's share. They are written flat: the game finds nodes
 * by name alone, and would store a nested node once more for each of its ancestors.
 */
export function layoutOutputs(layouts, catalogue) {
  const files = new Map();
  for (const { name, nodes, pack, source } of layouts) {
    if (!files.has(name)) files.set(name, new Map());
    const images = {
      any: (look) => catalogue.resolve(look, pack),
      file: (look) => catalogue.resolve(look),
      beside: (other, look) => catalogue.resolve(look, other.pack),
    };
    addNodes(files.get(name), nodes, [0, 0], { images, source });
  }
  return [...files].map(([name, nodes]) => {
    const children = [...nodes.values()].map(({ description }) => JSON.stringify(description)).join(',\n');
    const title = JSON.stringify(name.replace(/\.json$/, ''));
    return {
      path: layoutPath(name),
      content: `{"Name":${title},"Content":{"Content":{"ObjectData":{"Children":[\n${children}\n]}}}}\n`,
    };
  });
}

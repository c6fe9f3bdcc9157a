// Position, anchor and scale of a layout node.

const DESIGN_SIZE = [1280, 720];

const PINS = {
  center: [0.5, 0.5],
  left: [0, 0.5],
  right: [1, 0.5],
  top: [0.5, 1],
  bottom: [0.5, 0],
  'top-left': [0, 1],
  'top-right': [1, 1],
  'bottom-left': [0, 0],
  'bottom-right': [1, 0],
};

const STRETCH_TAGS = { true: 'autoLayout', x: 'autoLayoutX', y: 'autoLayoutY' };

export const PLACEMENT_OPTIONS = ['at', 'position', 'pin', 'stretch', 'cover', 'anchor', 'scale', 'rotation', 'tags'];

export const pair = (value) => (Array.isArray(value) ? value : [value, value]);

export function choose(table, key) {
  if (!(key in table)) throw new Error(`"${key}" is not one of ${Object.keys(table).join(', ')}`);
  return table[key];
}

/**
 * The game can only multiply a position by the ratio of screen to design size, which keeps a node on
 * a corner, an edge's middle or the centre, but not at a fixed distance from there. So a pinned node
 * sits on that very point and its anchor carries the distance. A node without a size has no anchor
 * to move, and keeps its distance in proportion instead.
 */
function pinned(pin, offset, anchor, extent) {
  const point = choose(PINS, pin).map((share, axis) => share * DESIGN_SIZE[axis]);
  if (!extent) return { position: point.map((value, axis) => value + offset[axis]), anchor };
  return { position: point, anchor: anchor.map((value, axis) => value - offset[axis] / extent[axis]) };
}

/** The keys that place a node of the given size (if it has one), with `at` counted from `origin`. */
export function placement(node, { size, anchor: defaultAnchor = [0.5, 0.5], origin }) {
  const { at = [0, 0], pin = node.cover ? 'center' : undefined, rotation } = node;
  const scale = pair(node.scale ?? 1);
  const wanted = pair(node.anchor ?? defaultAnchor);
  const { position, anchor } = pin
    ? pinned(
        pin,
        at,
        wanted,
        size?.map((side, axis) => side * scale[axis]),
      )
    : { position: node.position ?? at.map((value, axis) => value + origin[axis]), anchor: wanted };
  if (![...position, ...anchor, ...scale].every(Number.isFinite))
    throw new Error('its position, anchor or scale is not a number');

  const stretch = pin ? true : node.stretch;
  const tags = [
    ...(stretch ? [choose(STRETCH_TAGS, stretch)] : []),
    ...(node.cover ? ['autoScaleX', 'autoScaleY'] : []),
    ...(node.tags ?? []),
  ];
  return {
    Position: { X: position[0], Y: position[1] },
    AnchorPoint: { ScaleX: anchor[0], ScaleY: anchor[1] },
    Scale: { ScaleX: scale[0], ScaleY: scale[1] },
    ...(rotation && { RotationSkewX: pair(rotation)[0], RotationSkewY: pair(rotation)[1] }),
    ...(tags.length > 0 && { UserData: tags.join(';') }),
  };
}

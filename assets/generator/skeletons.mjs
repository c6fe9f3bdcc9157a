import path from 'node:path';
import { arrange, sheetOutput } from './atlases.mjs';
import { imagePath } from './paths.mjs';

function check({ name, regions, bones, animations }) {
  const known = new Set();
  const refuse = (what) => {
    throw new Error(`skeleton "${name}" has no ${what}`);
  };
  for (const bone of bones) {
    if (bone.region && !regions[bone.region]) refuse(`region "${bone.region}"`);
    if (bone.parent && !known.has(bone.parent)) refuse(`bone "${bone.parent}" before "${bone.name}"`);
    known.add(bone.name);
  }
  for (const animated of Object.values(animations).flatMap((animation) => Object.keys(animation.bones))) {
    if (!known.has(animated)) refuse(`bone "${animated}"`);
  }
}

/** A skeleton, its atlas and the atlas's picture. */
export function skeletonOutputs(skeleton) {
  check(skeleton);
  const { name, regions, bones, animations } = skeleton;
  const frames = arrange(name, Object.entries(regions));
  const atlas = {
    image: `${path.basename(name)}.png`,
    regions: Object.fromEntries(
      frames.map((frame) => [frame.name, [frame.x, frame.y, frame.picture.width, frame.picture.height]]),
    ),
  };
  return [
    sheetOutput(`${name}.png`, frames),
    { path: imagePath(`${name}.atlas`), content: JSON.stringify(atlas) },
    { path: imagePath(`${name}.json`), content: JSON.stringify({ bones, animations }) },
  ];
}

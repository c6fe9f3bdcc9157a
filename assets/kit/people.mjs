import * as avataaars from '@dicebear/avataaars';
import { createAvatar } from '@dicebear/core';
import { at } from './shapes.mjs';

const AVATAR_SIZE = 280;

const friendly = {
  mouth: ['smile', 'default', 'twinkle'],
  eyes: ['default', 'happy'],
  eyebrows: ['defaultNatural', 'raisedExcitedNatural'],
  skinColor: ['edb98a', 'ffdbb4', 'd08b5b', 'ae5d29'],
  facialHairProbability: 0,
  accessoriesProbability: 0,
};

/** Head and shoulders. The seed picks whatever `options` (those of DiceBear's Avataaars style) leave open. */
export function person(seed, size, options = {}) {
  const svg = createAvatar(avataaars, { seed, ...friendly, ...options }).toString();
  const drawing = svg.match(/<g mask="url\(#viewboxMask\)">(.*)<\/g><\/svg>$/s)[1];
  return at(-size / 2, -size / 2, drawing, `scale(${size / AVATAR_SIZE})`);
}

export const dealer = (size, options = {}) =>
  person('d', size, {
    top: ['straight02'],
    hairColor: ['4a312c'],
    clothing: ['blazerAndShirt'],
    skinColor: ['edb98a'],
    mouth: ['smile'],
    ...options,
  });

// The pictures on the title bars of the ranking, the messages and the settings.
import { named, pictures, skin } from '#kit';
import { ICON_SIZE, titlePicture } from './frame.mjs';

const ICONS = Object.entries({ billboardicon: 'trophy', img_title: 'envelope', setting: 'gear' });

export default ['EN', 'VN'].map((folder) =>
  pictures(named(ICONS, ([name, emoji]) => [titlePicture(name, folder), skin.emoji(emoji, ICON_SIZE)])),
);

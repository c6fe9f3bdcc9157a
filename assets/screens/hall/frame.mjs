// What the hall's popups have in common: the board, and the icon, title and close button on its title bar.
import { button, image, label, skin, sprite } from '#kit';

export const ICON_SIZE = 46;

/** `names` are those of the nodes; only `board` and `title` are required. `icon` is an emoji, or a finished picture's name. */
export function frame([width, height], { board, title, close, icon: iconNode }, icon) {
  const [x, y] = [width / 2 - 58, height / 2 - 50];
  return [
    image(board, skin.popup(200, 200), { size: [width, height] }),
    label(title, { at: [0, y], fontSize: 32, maxWidth: width - 220 }),
    iconNode ? sprite(iconNode, icon.endsWith('.png') ? icon : skin.emoji(icon, ICON_SIZE), { at: [-x, y] }) : [],
    close ? button(close, skin.closeButton(), { at: [x, y] }) : [],
  ];
}

/** The node names that most of them use. */
export const USUAL_NAMES = { board: 'SubBG', title: 'TitleText', close: 'CloseBtn', icon: 'SubTitle' };

/** The file of a title picture. It is an icon; the words beside it are a label, so that every language has them. */
export const titlePicture = (name, folder = 'EN') => `Language/${folder}/SubTitle/${name}.png`;

import { button } from '#kit';

/** The game gives this button a size of 38, so it is scaled up to match the other close buttons. */
export const closeCross = (name, at) => button(name, 'subView/btn_close.png', { at, size: [38, 38], scale: 58 / 38 });

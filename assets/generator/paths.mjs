// Where things lie below res_texas/, given the search paths that the game sets at start-up.

/** The game names pictures relative either to the image root or to the folder two above it. */
export const imageName = (name) => name.replace(/^UI\/UISmall\//, '');

export const imagePath = (name) => `Assert/UI/UISmall/${imageName(name)}`;
export const layoutPath = (name) => `Assert/ZConfig/SD1B1D7/${name}`;
export const languagePath = (language) => `Assert/Language/language_${language}.xml`;
export const soundPath = (name) => `Assert/Sound/${name}.mp3`;

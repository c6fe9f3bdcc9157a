// Packs that the loading scene fetches although no screen takes a frame from them: words are drawn as text, so the
// languages need no pictures. They exist so that an update can fill them.
import { pack, pictures, skin } from '#kit';

const reserve = (name) => pack(name, { [`${name}/blank.png`]: skin.blank() });

export default [
  ['ZH', 'ZW', 'EN', 'IT', 'VN', 'TL'].map((language) => reserve(`Language/Language${language}`)),
  reserve('Lobby'),
  reserve('SubPack/setting'),
  reserve('SumHall'),
  pictures({ 'UI/UISmall/MainScene/SumScene/main_hall_bg.jpg': skin.background() }),
];

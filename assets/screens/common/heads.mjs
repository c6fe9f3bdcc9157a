// The built-in head pictures and their masks.
import { colors, draw, named, picture, pictures, range } from '#kit';

/** The size at which the head chooser shows them. */
const SIZE = 312;
const MASK_SIZE = 200;

const SKIN = { light: 'ffdbb4', fair: 'edb98a', tan: 'd08b5b', brown: 'ae5d29', dark: '8a5433' };
const HAIR = {
  black: '2c1b18',
  brown: '4a312c',
  chestnut: '724133',
  auburn: 'a55728',
  blond: 'd6b370',
  red: 'c93305',
  silver: 'e8e1e1',
  pink: 'f59797',
};
const GROUNDS = [
  ['#C9ECFA', '#7FC3E8'],
  ['#FFDDE3', '#F5A3B5'],
  ['#FFE8C9', '#F6BE7E'],
  ['#D9CCF5', '#A48BDD'],
  ['#CFF3DE', '#7FD3A6'],
];
const CLOTHES = ['2259c4', 'b22c38', '148a57', '262e33', '5430b0', 'e5a42b', '25557c'];

// Hair or hat, hair colour, skin, clothing, glasses, beard. Men and women take turns, beginning with a man: the server
// gives a new player who chooses none the first of his sex.
const PEOPLE = [
  ['shaggy', 'chestnut', 'fair', 'hoodie'],
  ['straight01', 'chestnut', 'light', 'shirtScoopNeck'],
  ['shortCurly', 'black', 'brown', 'hoodie', null, 'beardLight'],
  ['curvy', 'blond', 'fair', 'shirtVNeck'],
  ['theCaesar', 'black', 'tan', 'blazerAndSweater', 'wayfarers'],
  ['bob', 'black', 'light', 'collarAndSweater'],
  ['shortWaved', 'silver', 'fair', 'blazerAndShirt', 'prescription02', 'beardMedium'],
  ['fro', 'black', 'dark', 'shirtCrewNeck'],
  ['shortRound', 'auburn', 'light', 'collarAndSweater', null, 'beardMajestic'],
  ['bun', 'brown', 'tan', 'blazerAndSweater', 'round'],
  ['dreads01', 'black', 'dark', 'shirtVNeck'],
  ['longButNotTooLong', 'red', 'light', 'overall'],
  ['hat', 'brown', 'fair', 'blazerAndShirt', null, 'moustacheMagnum'],
  ['hijab', 'black', 'tan', 'shirtCrewNeck'],
  ['shaggyMullet', 'blond', 'light', 'hoodie'],
  ['bigHair', 'auburn', 'brown', 'shirtScoopNeck', 'sunglasses'],
  ['turban', 'black', 'tan', 'collarAndSweater', null, 'beardMedium'],
  ['miaWallace', 'pink', 'light', 'hoodie'],
  ['frizzle', 'black', 'fair', 'shirtCrewNeck', 'prescription01'],
  ['curly', 'auburn', 'fair', 'blazerAndShirt'],
  ['shortFlat', 'brown', 'brown', 'blazerAndShirt'],
];

const ground = (stops) => draw.linearGradient('ground', ...stops) + draw.box(SIZE, SIZE, 0, 'url(#ground)');

function head([top, hair, skin, clothing, glasses, beard], index) {
  const person = draw.person(`head${index}`, SIZE, {
    top: [top],
    hairColor: [HAIR[hair]],
    hatColor: [CLOTHES[(index + 3) % CLOTHES.length]],
    skinColor: [SKIN[skin]],
    clothing: [clothing],
    clothesColor: [CLOTHES[index % CLOTHES.length]],
    ...(glasses && { accessories: [glasses], accessoriesColor: ['262e33'], accessoriesProbability: 100 }),
    ...(beard && { facialHair: [beard], facialHairColor: [HAIR[hair]], facialHairProbability: 100 }),
  });
  return picture(SIZE, SIZE, ground(GROUNDS[index % GROUNDS.length]) + person);
}

const silhouette = draw.at(0, -30, draw.circle(62, colors.icon)) + draw.at(0, 150, draw.ellipse(112, 102, colors.icon));
const tick = draw.circle(30, 'green', draw.stroke('#fff', 4)) + draw.icon('check-bold', 38, '#fff');

export default pictures({
  ...named(range(1, PEOPLE.length), (id) => [`ZZHeader/bg_h${id}.jpg`, head(PEOPLE[id - 1], id - 1)]),
  ...named(range(1, PEOPLE.length), (id) => [`ZZHeader/touxiang_${id}.png`, head(PEOPLE[id - 1], id - 1)]),
  'ZZHeader/default_head.jpg': picture(SIZE, SIZE, ground(['#6F88B8', '#3A4D75']) + silhouette),
  // The masks are black because any other colour would leave a fringe around the head.
  'ZZHeader/circle.png': picture(MASK_SIZE, MASK_SIZE, draw.circle(MASK_SIZE / 2 - 1, '#000')),
  'ZZHeader/circle_sq.png': picture(MASK_SIZE, MASK_SIZE, draw.box(MASK_SIZE - 2, MASK_SIZE - 2, 28, '#000')),
  'ZZHeader/icon_sel_touxiangkuang.png': picture(
    SIZE + 8,
    SIZE + 8,
    draw.box(SIZE - 2, SIZE - 2, 4, 'none', draw.stroke('gold', 10)) + draw.at(108, 108, tick),
  ),
});

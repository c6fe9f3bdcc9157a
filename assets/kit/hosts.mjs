// The people who greet the player. Each is drawn around the point between the eyes, down to 840 below it.
import { card } from './casino.mjs';
import { around, at, circle, clipped, ellipse, emoji, fade, halo, path, sparkle, stroke } from './shapes.mjs';

const mirrored = (body) => body + at(0, 0, body, 'scale(-1 1)');
const line = (outline, color, width, opacity) => path(outline, 'none', stroke(color, width, opacity));
const tilted = (body) => at(0, 0, body, 'rotate(4)');

/** A limb through joints [x, y, radius]. */
function limb(joints, fill) {
  return joints
    .map(([x, y, r], i) => {
      const joint = at(x, y, circle(r, fill));
      if (i === 0) return joint;
      const [px, py, pr] = joints[i - 1];
      const length = Math.hypot(x - px, y - py);
      const [nx, ny] = [(py - y) / length, (x - px) / length];
      const side = (cx, cy, radius) => `${(cx + nx * radius).toFixed(1)} ${(cy + ny * radius).toFixed(1)}`;
      return joint + path(`M${side(px, py, pr)}L${side(x, y, r)}L${side(x, y, -r)}L${side(px, py, -pr)}Z`, fill);
    })
    .join('');
}

/** A gradient for cloth that is lit from the left. */
const satin = (id, [dark, mid, light]) =>
  `<linearGradient id="${id}"><stop stop-color="${dark}"/><stop offset=".34" stop-color="${light}"/><stop offset=".62" stop-color="${mid}"/><stop offset="1" stop-color="${dark}"/></linearGradient>`;

const GOLD = '#F3C562';
const LASH = '#2A1618';

const LOOKS = {
  cd: {
    skin: ['#FBD9C0', '#EBB396'],
    hair: ['#2B1D27', '#171018', '#66506A'],
    iris: '#5B3420',
    lips: '#D5303F',
    dress: ['#86101F', '#C81F33', '#EA4450'],
    glove: '#FBF1E4',
  },
  tl: {
    skin: ['#EFC098', '#D69B70'],
    hair: ['#33201A', '#1E1210', '#75503C'],
    iris: '#4A2A18',
    lips: '#C9454F',
    dress: ['#07584A', '#0F9076', '#2CBF9B'],
    glove: '#FBF1E4',
  },
  de: {
    skin: ['#FCDCC6', '#EDB59B'],
    hair: ['#D99A45', '#A5662A', '#FBD88A'],
    iris: '#2F7FA8',
    lips: '#D23A4B',
    dress: ['#7A0F28', '#BC1C3E', '#E4405E'],
    glove: '#F3F1F8',
  },
};

// The face

const EYE = 'M-13 3C-9 -9 7 -11 15 -2C10 8 -6 9 -13 3Z';
const eyeAt = (side, body) => at(25 * side, 0, body, `scale(${side} 1)`);

function openEye({ iris, skin }, side) {
  const ball = circle(8, iris) + circle(4, LASH) + at(-2.6 * side, -3, circle(2.3, '#fff'));
  return eyeAt(
    side,
    line('M-10 -8C-3 -15 9 -15 15 -9', skin[1], 1.6) +
      path(EYE, '#fff') +
      clipped(`eye${side}`, path(EYE, '#fff'), at(0.5, -1, ball)) +
      path('M-14 4C-10 -12 8 -13 16 -5L22 -8C20 -3 18 -1 15 0C7 -9 -8 -8 -14 4Z', LASH) +
      line('M-7 7C0 9 9 7 14 1', LASH, 1, 0.35),
  );
}

/** An eye whose lid has come down by `closed`, 0.5 or 1, drawn over the open one. */
function loweredEye({ skin }, side, closed) {
  const lid =
    closed < 1
      ? path('M-16 3C-14 -18 14 -18 24 -9L16 0C6 -3 -6 -3 -16 3Z', skin[0]) +
        path('M-14 4C-7 -4 7 -5 16 -3L22 -5C20 -1 18 1 15 1C6 -1 -6 0 -14 4Z', LASH)
      : at(3, -2, ellipse(21, 13.5, skin[0])) +
        path('M-14 2C-6 7 7 7 15 0L22 -2C20 2 18 4 15 5C6 11 -7 10 -14 2Z', LASH);
  return eyeAt(side, lid);
}

/** Smiling lips, parted by `gap`. */
function mouth({ lips }, gap) {
  const low = 4 + gap;
  return at(
    0,
    44,
    path(`M-19 -2C-11 -3 -6 -7 0 -4C6 -7 11 -3 19 -2C14 ${low + 11} -14 ${low + 11} -19 -2Z`, lips) +
      path(`M-17 -1.5Q0 3 17 -1.5C10 ${low + 2} -10 ${low + 2} -17 -1.5Z`, '#7E1A28') +
      (gap > 0 ? path('M-14.5 -0.8Q0 3 14.5 -0.8C8 7 -8 7 -14.5 -0.8Z', '#fff') : '') +
      at(-2, low + 4, ellipse(5, 1.2, '#ffffff55')),
  );
}

const cheeks = (strength) => mirrored(at(33, 27, halo(19, '#F2707A', strength), 'scale(1 .7)'));
const nose = (skin) => line('M-6 26Q0 31 6 26', skin[1], 2.4) + line('M4 8Q4 17 7 22', skin[1], 1.6, 0.5);

function face(look) {
  const { skin, hair } = look;
  const earring = at(55, 22, circle(3, GOLD) + path('M0 3L6 17L0 26L-6 17Z', 'gold'));
  return (
    mirrored(at(53, 8, ellipse(8, 14, skin[1])) + earring) +
    path(
      'M0 -84C32 -84 56 -62 54 -16C54 12 51 31 38 50C27 65 12 75 0 75S-27 65 -38 50C-51 31 -54 12 -54 -16C-56 -62 -32 -84 0 -84Z',
      skin[0],
    ) +
    cheeks(0.4) +
    mirrored(path('M11 -19C20 -26 34 -29 44 -19C34 -24 22 -22 12 -16Z', hair[1])) +
    openEye(look, 1) +
    openEye(look, -1) +
    nose(skin) +
    mouth(look, 1)
  );
}

// Hair, as what lies behind the body and what lies over it

const blossom = (size, color) =>
  at(0, 0, around(5, at(0, -6, ellipse(4.2, 5.6, color))) + circle(2.6, GOLD), `scale(${size / 22})`);

const PARTED =
  'M-14 -62C-24 -40 -42 -26 -52 -14C-54 -6 -54 2 -53 10C-74 -24 -70 -72 -34 -92C-14 -103 22 -103 44 -87C72 -66 72 -22 54 10C55 -4 53 -16 48 -28C26 -32 0 -44 -14 -62Z';
const parted = ([base, , shine]) =>
  path(PARTED, base) +
  line('M-8 -76C10 -60 34 -52 54 -40M0 -88C22 -84 44 -70 56 -52M-24 -76C-36 -64 -50 -50 -57 -32', shine, 2.6, 0.6);

const HAIR = {
  cd: ({ hair }) => [
    at(50, 34, circle(40, hair[1]) + line('M8 -26C30 -18 34 12 14 28M4 -12C18 -6 20 10 8 18', hair[2], 2.4, 0.5)) +
      at(0, -22, ellipse(64, 74, hair[1])),
    parted(hair) +
      line('M-52 -10C-60 20 -50 40 -56 66', hair[0], 3.5) +
      at(62, -30, blossom(36, '#EA4450')) +
      at(74, -4, blossom(24, '#FFF1E0')),
  ],
  tl: ({ hair }) => [
    path('M0 -98C56 -98 74 -56 74 0C74 60 92 120 84 230L-84 230C-92 120 -74 60 -74 0C-74 -56 -56 -98 0 -98Z', hair[1]),
    path('M56 -30C62 20 50 50 46 84C42 130 62 170 54 236C84 196 90 150 80 100C74 60 80 10 66 -44Z', hair[0]) +
      line('M66 0C68 50 56 80 62 124C66 150 70 170 66 196', hair[2], 2.4, 0.5) +
      parted(hair) +
      at(-56, -44, emoji('hibiscus', 50)),
  ],
  de: ({ hair }) => [
    path(
      'M0 -100C58 -100 78 -58 76 -12C76 16 98 34 90 66C86 88 108 108 92 150L-86 140C-104 108 -82 88 -88 62C-94 34 -74 16 -76 -12C-78 -58 -56 -100 0 -100Z',
      hair[1],
    ),
    path(
      'M54 -34C60 0 62 22 52 50C40 82 62 98 50 128C40 156 48 186 70 198C64 180 92 166 88 136C86 112 98 100 88 74C82 56 90 36 78 10C72 -6 74 -30 64 -52Z',
      hair[0],
    ) +
      path(
        'M-54 -24C-62 6 -64 26 -58 50C-52 76 -66 90 -56 116C-84 104 -80 80 -82 62C-86 36 -70 16 -70 -6C-70 -24 -68 -40 -62 -54Z',
        hair[0],
      ) +
      line(
        'M66 -10C74 20 72 36 68 56C64 82 80 98 70 126C64 144 62 160 64 174M-65 4C-74 34 -68 50 -69 84',
        hair[2],
        2.8,
        0.7,
      ) +
      parted(hair),
  ],
};

// The gown

const GOWN =
  'M-21 92L21 92C30 122 48 160 70 180C82 200 82 228 70 256C62 280 54 304 56 330C60 368 98 398 102 460C106 540 76 640 76 710C76 760 100 800 112 840L-100 840C-88 800 -64 760 -66 710C-68 640 -96 540 -92 462C-88 402 -56 368 -53 330C-52 304 -62 280 -70 256C-82 228 -82 200 -70 180C-48 160 -30 122 -21 92Z';

const belt = path('M-55 312Q0 326 56 312L57 336Q0 351 -54 336Z', 'gold');

const TRIMS = {
  cd: () =>
    line('M0 104C4 140 34 158 66 182', GOLD, 3.5) +
    [
      [8, 128],
      [28, 153],
      [52, 172],
    ]
      .map(([x, y]) => at(x, y, line('M-7 6L7 -6', GOLD, 3) + circle(4, GOLD)))
      .join('') +
    line(
      'M84 520C30 470 44 420 4 372C-16 346 -10 310 -30 282M38 440C10 440 -16 428 -36 404M-60 720C0 660 -30 600 30 560',
      GOLD,
      2,
      0.75,
    ) +
    [
      [-30, 278, 28],
      [-8, 330, 18],
      [8, 376, 34],
      [-40, 400, 24],
      [44, 448, 38],
      [-44, 226, 16],
      [-10, 640, 34],
      [32, 556, 26],
    ]
      .map(([x, y, size]) => at(x, y, blossom(size, '#FFE3A3')))
      .join(''),
  tl: () =>
    path('M8 92L40 130C14 210 -24 270 -56 316L-76 250C-40 210 -8 150 8 92Z', 'gold') +
    line('M22 116C0 186 -30 236 -62 280', '#A56A12', 3, 0.6) +
    path('M-14 340L18 340L36 840L-26 840Z', 'gold') +
    line('M-4 346L-8 840M8 346L16 840', '#A56A12', 1.6, 0.6) +
    belt +
    at(1, 331, blossom(38, '#FFF1C4')),
  de: ({ dress }) =>
    line(
      'M-8 108C-16 160 -34 200 -52 226M8 108C16 160 34 200 52 226M20 346C0 400 -40 440 -84 470M26 348C26 420 0 500 -60 600M34 348C60 420 62 520 40 660',
      dress[0],
      2.6,
      0.5,
    ) +
    belt +
    at(24, 329, circle(14, 'gold') + circle(8.5, '#fff')) +
    [
      [-34, 200, 6],
      [-18, 262, 4],
      [30, 244, 4],
      [-40, 400, 6],
      [62, 430, 5],
      [-20, 520, 6],
      [20, 640, 5],
    ]
      .map(([x, y, r]) => at(x, y, sparkle(r, '#FFE9EC')))
      .join(''),
};

function body(name, look) {
  const { skin, dress } = look;
  const shoulders =
    'M-18 50L18 50C18 76 18 96 28 106C44 118 70 120 88 126L76 220L-76 220L-88 126C-70 120 -44 118 -28 106C-18 96 -18 76 -18 50Z';
  const shading = mirrored(line('M24 258Q50 262 68 242', dress[0], 6, 0.18)) + TRIMS[name](look);
  return (
    path(shoulders, skin[0]) +
    path('M-18 56L18 56L19 78Q0 96 -19 80Z', skin[1]) +
    mirrored(line('M40 134Q54 131 68 135', skin[1], 2, 0.7)) +
    limb(
      [
        [82, 148, 24],
        [112, 220, 19],
      ],
      skin[0],
    ) +
    limb(
      [
        [-82, 148, 24],
        [-100, 232, 19],
      ],
      skin[0],
    ) +
    satin('gown', dress) +
    path(GOWN, 'url(#gown)') +
    clipped('gownEdge', path(GOWN, '#fff'), shading) +
    mirrored(line('M22 98C31 124 48 160 70 180', GOLD, 2.5)) +
    path('M-21 86Q0 97 21 86L24 103Q0 116 -24 103Z', name === 'cd' ? dress[1] : 'gold', stroke(GOLD, 2.5))
  );
}

const aces = ['club', 'diamond', 'spade', 'heart']
  .map((suit, i) => at(0, 0, at(0, -56, card('A', suit)), `rotate(${-33 + 20 * i}) scale(.62)`))
  .join('');

/** Long gloves: one hand on the hip, the other holding up the cards. */
function gloves({ glove }) {
  const crease = '#3A1408';
  const cuff = (x, y, turn) => at(x, y, path('M-20 -4Q0 2 20 -4L20 3Q0 9 -20 3Z', 'gold'), `rotate(${turn})`);
  const sleeve = (x, y, turn, length) =>
    at(x, y, path(`M-19.5 0Q0 6 19.5 0L16 ${length}L-16 ${length}Z`, glove), `rotate(${turn})`);
  return (
    sleeve(112, 220, -24, 74) +
    limb(
      [
        [142, 288, 16],
        [122, 324, 15],
        [92, 368, 10],
      ],
      glove,
    ) +
    path(
      'M98 376C90 388 74 402 54 408C48 408 48 403 52 400C44 402 41 396 47 392C41 391 42 386 48 383C60 376 70 364 86 360Z',
      glove,
    ) +
    line('M52 400L70 389M47 392L66 381', crease, 1.3, 0.4) +
    cuff(112, 220, -24) +
    sleeve(-100, 232, 11, 76) +
    cuff(-100, 232, 11) +
    limb(
      [
        [-115, 308, 16],
        [-128, 268, 15.5],
        [-140, 206, 10],
      ],
      glove,
    ) +
    line('M-108 286L-118 244', crease, 1.6, 0.35) +
    at(-142, 172, aces) +
    path(
      'M-150 208C-152 196 -160 188 -160 176C-160 166 -152 164 -147 170L-143 156C-140 148 -132 151 -133 158L-132 172C-124 180 -126 194 -130 206Z',
      glove,
      stroke(crease, 1, 0.3),
    ) +
    limb(
      [
        [-139, 212, 10],
        [-141, 200, 9],
      ],
      glove,
    )
  );
}

/** A hostess: 'cd' for the Chinese-speaking areas, 'tl' for Thailand and Vietnam, 'de' for everywhere else. */
export function hostessFigure(name) {
  const look = LOOKS[name];
  const [behind, over] = HAIR[name](look);
  return tilted(behind) + body(name, look) + gloves(look) + tilted(face(look) + over);
}

/** What is laid over the face of the 'cd' hostess to move it. */
export const hostessFace = {
  mouth: (gap) => tilted(at(0, 48, ellipse(22, 13, LOOKS.cd.skin[0])) + mouth(LOOKS.cd, gap)),
  wink: (closed) => tilted(loweredEye(LOOKS.cd, 1, closed)),
  blink: (closed) => tilted(loweredEye(LOOKS.cd, 1, closed) + loweredEye(LOOKS.cd, -1, closed)),
  blush: () => tilted(cheeks(0.75)),
};

/** The host, in a dinner jacket. */
export function hostFigure() {
  const skin = ['#EFC09C', '#D69C76'];
  const [hair, cloth, dark] = ['#35231C', '#39466B', '#1A2138'];
  const jacket =
    'M-34 96L34 96C60 114 96 120 116 132C112 220 92 290 92 350C94 400 102 450 104 490L8 500L0 440L-8 500L-104 490C-102 450 -94 400 -92 350C-92 290 -112 220 -116 132C-96 120 -60 114 -34 96Z';
  const eye =
    path('M-12 2C-7 -7 7 -7 13 1C7 7 -6 7 -12 2Z', '#fff') +
    circle(5.8, '#4A3020') +
    circle(3, LASH) +
    line('M-12 2C-7 -7 7 -7 13 1', LASH, 2.4);
  const head =
    mirrored(at(55, 8, ellipse(9, 16, skin[1]))) +
    path(
      'M0 -84C36 -84 56 -62 55 -14C55 14 54 36 44 54C34 68 18 79 0 79S-34 68 -44 54C-54 36 -55 14 -55 -14C-56 -62 -36 -84 0 -84Z',
      skin[0],
    ) +
    fade(0.2, path('M-54 16C-48 36 -34 44 -24 37Q0 28 24 37C34 44 48 36 54 16C52 54 28 79 0 79S-52 54 -54 16Z', hair)) +
    mirrored(at(24, 0, eye) + line('M12 -15Q26 -22 40 -15', hair, 5)) +
    [-26, 22].map((x) => at(x, -2, circle(1.7, '#fff'))).join('') +
    nose(skin) +
    path('M-20 43Q0 49 20 42C13 59 -13 59 -20 43Z', '#fff', stroke('#A65B4C', 2.4)) +
    path(
      'M-55 8C-66 -20 -68 -56 -50 -74C-44 -100 0 -114 34 -98C66 -90 68 -36 55 8L49 -22C48 -36 44 -46 38 -54C12 -44 -20 -46 -38 -56C-46 -46 -48 -34 -49 -22Z',
      hair,
    ) +
    line('M-36 -68C-16 -90 14 -94 36 -84M-18 -62C2 -76 26 -78 46 -68', '#75503C', 2.6, 0.7);
  return (
    path('M-94 470L94 470L80 840L12 840L0 560L-12 840L-80 840Z', dark) +
    limb(
      [
        [104, 158, 31],
        [126, 310, 27],
        [116, 456, 22],
      ],
      '#2A3554',
    ) +
    limb(
      [
        [-104, 158, 31],
        [-122, 316, 27],
      ],
      '#2A3554',
    ) +
    at(113, 494, ellipse(17, 28, skin[0])) +
    path('M-26 50L26 50L28 110L-28 110Z', skin[1]) +
    satin('jacket', ['#232C48', cloth, '#46557F']) +
    path(jacket, 'url(#jacket)') +
    path('M-30 88L0 104L30 88L38 110L0 310L-38 110Z', 'paper') +
    mirrored(path('M32 94L62 140L52 154L72 160C54 230 26 290 0 334L0 300C18 240 34 170 32 94Z', dark)) +
    mirrored(path('M4 110L30 98Q35 116 30 134L4 122Z', '#C81F33')) +
    at(0, 116, ellipse(7, 9, '#86101F')) +
    [168, 206, 244].map((y) => at(0, y, circle(3.2, dark))).join('') +
    line('M0 334L0 440', dark, 2.5) +
    at(0, 346, circle(6, 'gold')) +
    path('M64 212L74 192L82 204L90 194L96 210Z', GOLD) +
    at(-146, 186, aces) +
    limb(
      [
        [-124, 318, 27],
        [-141, 244, 21],
      ],
      cloth,
    ) +
    at(-143, 228, path('M-18 -6L18 -10L20 6L-17 10Z', '#fff')) +
    limb(
      [
        [-145, 210, 14],
        [-147, 194, 17],
        [-138, 168, 6],
      ],
      skin[0],
    ) +
    tilted(head)
  );
}

/** A hostess for a picture of 526 x 720, whose bottom edge cuts her. */
export const hostess = (name) => at(-5, -202, hostessFigure(name));

// The lucky wheel. Sector 1 is at the top, under the pointer, and the others follow clockwise.
import { bitmapFont, button, colors, draw, image, label, layout, node, picture, range, skin, sprite } from '#kit';
import { chipPile } from './goods.mjs';

const { around, at, circle, path, stroke } = draw;

const RADIUS = 256;
const SECTORS = 8;
const DEGREES = 360 / SECTORS;
const WHEEL = [-236, -6];
const SIDE_X = 304;
const SECTOR_COLORS = ['#C9303E', '#2459BD', '#12845A', '#6238BF'];

/** A point of the wheel in a layout, where y points up; the angle runs clockwise from the top. */
const polar = (radius, degrees) => [Math.sin, Math.cos].map((along) => radius * along((degrees * Math.PI) / 180));

/** The outline of the sector at the top. */
function wedge(radius) {
  const [x, y] = polar(radius, DEGREES / 2);
  return `M0 0L${-x} ${-y}A${radius} ${radius} 0 0 1 ${x} ${-y}Z`;
}

const face =
  around(SECTORS, (i) => path(wedge(RADIUS), SECTOR_COLORS[i % SECTOR_COLORS.length])) +
  draw.halo(RADIUS, '#070C18', 0.55) +
  around(SECTORS, path(wedge(RADIUS), 'none', stroke(colors.amount, 2.5)));

/** The face is the same after half a turn, so two quarters serve for four. */
const quarter = (index) => {
  const side = index % 2 ? -1 : 1;
  return sprite(`LuckBoard${index + 1}`, picture(RADIUS + 2, RADIUS + 2, at((-side * RADIUS) / 2, RADIUS / 2, face)), {
    at: [((index < 2 ? side : -side) * RADIUS) / 2, ((index < 2 ? 1 : -1) * RADIUS) / 2],
    rotation: index < 2 ? 0 : 180,
  });
};

const prize = (sector) => {
  const degrees = DEGREES * (sector - 1);
  return [
    sprite(`LuckGift${sector}`, picture(92, 92, draw.filtered('lift', chipPile(SECTORS + 1 - sector, 88))), {
      at: polar(152, degrees),
      rotation: degrees,
    }),
    node(`LuckGiftNum${sector}`, { at: polar(214, degrees) }),
  ];
};

const bulb = (size, color) => draw.halo(size * 2.2, color, 0.8) + circle(size, '#FFFBEA');

const rim = picture(
  600,
  600,
  circle(RADIUS + 14, 'none', stroke('#000', 40, 0.35)) +
    circle(RADIUS + 13, 'none', stroke('gold', 32)) +
    circle(RADIUS + 13, 'none', stroke('#8A5A12', 20)) +
    around(24, at(0, -RADIUS - 13, bulb(5.5, colors.glow))),
);

const pointer = picture(
  76,
  84,
  draw.filtered('shadow', path('M0 30L-19 -6A21 21 0 1 1 19 -6Z', 'red', stroke('#FFF0B8', 3.5))) + at(0, -15, circle(7, '#FFF0B8')),
);

/** Lies on the top sector, from the hub to the rim. */
const onTopSector = (name, body, [x, y] = [0, 0]) =>
  sprite(name, picture(240, RADIUS + 40, at(0, RADIUS / 2, body)), { position: [x, y], anchor: [0.5, 20 / (RADIUS + 40)] });

const sectorLight = (name, color) =>
  onTopSector(name, draw.filtered('glow', path(wedge(RADIUS - 6), 'none', stroke(color, 6))), WHEEL);

const hub = picture(132, 132, draw.filtered('lift', circle(60, '#8A5A12', stroke('gold', 4))) + draw.emblem(84));
const hubLights = (color, size) => picture(132, 132, around(12, at(0, -51, bulb(size, color))));

const arrow = (name, side) =>
  sprite(name, skin.icon('chevron-double-right', 48, colors.amount), { at: [side * 172, 0], flipX: side > 0 });

export default [
  bitmapFont('Fonts/luckturn_time.fnt', { size: 56, fill: '#FFF3C4', outline: '#1B1230', characters: '0123456789:' }),
  bitmapFont('Fonts/luckturn_free.fnt', { size: 24, fill: '#FFFFFF', characters: '0123456789-' }),
  layout(
    'LuckTurn.json',
    [
      node('CenterView', { pin: 'center' }, [
        node('CenterViewLuck', {}, [
          image('LuckTurnBg', skin.popup(200, 200, { titled: false }), { size: [1124, 668] }),
          button('BtnClose', skin.closeButton(), { at: [502, 274] }),
          label('LuckTitle', { at: [SIDE_X, 204], fontSize: 46, color: 'amount', maxWidth: 400 }),
          label('RuleFont', { at: [SIDE_X, 152], color: 'soft', maxWidth: 410 }),
          label('LuckTip1', { at: [SIDE_X, 72], fontSize: 30, size: [410, 84] }),
          label('LuckTip2', { at: [SIDE_X, 16], fontSize: 32, color: 'good', maxWidth: 410 }),
          image('LeftTimeBg', skin.solid(60, 60, '#070C1880', 20), { at: [SIDE_X, -220], size: [380, 132] }),
          label('LeftTimeTitle', { at: [SIDE_X, -184], fontSize: 22, color: 'muted', maxWidth: 340 }),
          node('LeftTimeLabel', { at: [SIDE_X, -238] }),
          node('FreeBtnNode', { at: [SIDE_X, -76] }, [
            button('FreeBtn', skin.button(280, 92, 'gold', { radius: 22 }), { text: 'Spin', fontSize: 36 }),
            sprite('FreeBadge', skin.badge(44), { at: [128, 38] }),
            node('FreeLabel', { at: [128, 38] }),
            arrow('Arrow1', -1),
            arrow('Arrow2', 1),
          ]),
          node('TurnNode', { at: WHEEL }, [
            range(0, 3).map(quarter),
            onTopSector('SelectedFrame', path(wedge(RADIUS), '#FFE08A60')),
            range(1, SECTORS).map(prize),
          ]),
          sectorLight('SelectedLight_1', colors.glow),
          sectorLight('SelectedLight_2', '#FFFBEA'),
          sprite('RotatoFrame1', rim, { at: WHEEL, file: true }),
          sprite('RotatoFrame2', pointer, { at: [WHEEL[0], WHEEL[1] + RADIUS + 8] }),
          node('MiddleNormalLight', { at: WHEEL }, [
            sprite('middle_light_1', hub),
            sprite('middle_light_2', hubLights(colors.glow, 3)),
          ]),
          node('MiddleTurnLight', { at: WHEEL }, [
            sprite('middle_turn_1', hub),
            sprite('middle_turn_2', hubLights('#FFFFFF', 4.5)),
          ]),
        ]),
      ]),
    ],
    { pack: 'dialog_luckturn_texture' },
  ),
];

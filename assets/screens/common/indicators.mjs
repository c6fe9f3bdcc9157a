// The signal and battery gauges of the table's status bar. Together they span x 0 to 80 of their parent, centred on y 0.
import { colors, draw, image, layout, node, picture, range, skin, sprite } from '#kit';

const LEVELS = range(1, 4);

const mobileBar = (level) => draw.at(7 * level - 17.5, 10 - 2.5 * level, draw.box(5, 5 * level, 1.5, colors.icon));

function wifiArc(level) {
  if (level === 1) return draw.at(0, 8, draw.circle(2.4, colors.icon));
  const radius = 5.4 * level - 4.4;
  const reach = radius * Math.SQRT1_2;
  const arc = `M${-reach} ${8 - reach}A${radius} ${radius} 0 0 1 ${reach} ${8 - reach}`;
  return draw.path(arc, 'none', draw.stroke(colors.icon, 2.6));
}

/** The first bar is always lit, so it also carries the faint outline of the others. */
const bars = (name, bar) =>
  LEVELS.map((level) =>
    sprite(`${name}${level}`, picture(30, 24, (level === 1 ? draw.fade(0.25, LEVELS.map(bar)) : '') + bar(level))),
  );

const battery =
  draw.box(32, 16, 4, 'none', draw.stroke(colors.icon, 1.8)) + draw.at(18.5, 0, draw.box(2.5, 6, 1, colors.icon));

export default layout(
  'RoomScene.json',
  [
    node('WifiNode', { at: [15, 0] }, bars('WifiSignalNo', wifiArc)),
    node('SignalNode', { at: [15, 0] }, bars('SignalNo', mobileBar)),
    node('BattleNode', { at: [60, 0] }, [
      sprite('BattleSignalNo1', picture(42, 20, battery)),
      image('BattleSignalNo2', skin.solid(26, 10, colors.good, 2), { at: [-13, 0], anchor: [0, 0.5] }),
    ]),
  ],
  { pack: 'Com' },
);

import path from 'node:path';
import { picture, toSvg } from '../kit/picture.mjs';
import { filtered, stroke, text } from '../kit/shapes.mjs';
import { arrange, sheetOutput } from './atlases.mjs';
import { imagePath } from './paths.mjs';
import { inkWidth } from './render/raster.mjs';

const AMOUNT_CHARACTERS = '0123456789 +-.,:/%$xKMB万亿萬億';

const measured = new Map();

/** The advance of a character at size 1: what it adds to the width of a line. */
function advanceOf(character, weight) {
  const key = `${weight}${character}`;
  const width = (line) => inkWidth(toSvg(picture(400, 200, text(line, 100, '#000', { weight }))));
  if (!measured.has(key))
    measured.set(key, /\p{Script=Han}/u.test(character) ? 1 : (width(`|${character}|`) - width('||')) / 100);
  return measured.get(key);
}

/** A font in the text .fnt format, and its page. */
export function fontOutputs(name, { size, fill = 'gold', outline, weight = 800, characters = AMOUNT_CHARACTERS }) {
  const edge = outline ? size / 14 : 0;
  const padding = Math.ceil(edge) + 3;
  const lineHeight = Math.ceil(size * 1.2);
  const advances = new Map(
    [...characters].map((character) => [character, Math.round(advanceOf(character, weight) * size + edge / 2)]),
  );
  const glyph = (character) => {
    // The Chinese face has one weight; a stroke in the fill colour makes it as heavy as the digits.
    const heavier = /\p{Script=Han}/u.test(character) ? stroke(fill, size / 28) : '';
    const under = outline ? text(character, size, outline, { weight, attributes: stroke(outline, 2 * edge) }) : '';
    const body = under + text(character, size, fill, { weight, attributes: heavier });
    return picture(
      advances.get(character) + 2 * padding,
      lineHeight + 2 * padding,
      character === ' ' ? '' : filtered('lift', body),
    );
  };
  const pageName = name.replace(/\.fnt$/, '.png');
  const frames = arrange(
    name,
    [...advances.keys()].map((character) => [character, glyph(character)]),
  );
  const page = sheetOutput(pageName, frames);
  const lines = [
    `info face="Inter" size=${size} bold=1 italic=0 charset="" unicode=1 padding=0,0,0,0 spacing=2,2`,
    `common lineHeight=${lineHeight} base=${Math.round(lineHeight / 2 + size * 0.36)} scaleW=${page.job.width} scaleH=${page.job.height} pages=1 packed=0`,
    `page id=0 file="${path.basename(pageName)}"`,
    `chars count=${frames.length}`,
    ...frames.map(
      ({ name: character, x, y, picture: { width, height } }) =>
        `char id=${character.codePointAt(0)} x=${x} y=${y} width=${width} height=${height} ` +
        `xoffset=${-padding} yoffset=${-padding} xadvance=${advances.get(character)} page=0 chnl=15`,
    ),
  ];
  return [page, { path: imagePath(name), content: `${lines.join('\n')}\n` }];
}

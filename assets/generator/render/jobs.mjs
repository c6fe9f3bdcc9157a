import fs from 'node:fs';
import jpeg from 'jpeg-js';
import { PNG } from 'pngjs';
import { sounds } from '../../sounds/index.mjs';
import { encodeMp3 } from './mp3.mjs';
import { blit, rasterise } from './raster.mjs';

const JPEG_QUALITY = 94;
const SUB_FILTER = 1;

const encodePng = (image) => PNG.sync.write(image, { filterType: SUB_FILTER, deflateLevel: 5, deflateStrategy: 0 });

function sheet({ width, height, frames }) {
  const image = { width, height, data: Buffer.alloc(width * height * 4) };
  for (const { svg, x, y } of frames) blit(image, rasterise(svg), x, y);
  return encodePng(image);
}

const JOBS = {
  sheet,
  png: ({ svg }) => encodePng(rasterise(svg)),
  jpeg: ({ svg }) => jpeg.encode(rasterise(svg), JPEG_QUALITY).data,
  sound: ({ name }) => encodeMp3(sounds[name]()),
  copy: ({ file }) => fs.readFileSync(file),
};

/** The bytes of the file that a job describes. */
export const runJob = async (job) => JOBS[job.kind](job);

import assert from 'node:assert/strict';
import test from 'node:test';
import { PNG } from 'pngjs';
import { skin } from '#kit';
import { tables } from '../frames/tables.mjs';
import { arrange, sheetOutput } from '../generator/atlases.mjs';
import { runJob } from '../generator/render/jobs.mjs';

test('frames keep their straight colour, out to one pixel around them', async () => {
  const expected = { red: [255, 0, 0, 255], blue: [0, 0, 255, 128], same: [255, 0, 0, 255] };
  const frames = arrange('test', [
    ['red', skin.solid(9, 5, '#ff0000')],
    ['blue', skin.solid(4, 7, '#0000ff80')],
    ['same', skin.solid(9, 5, '#ff0000')],
  ]);
  const { width, data } = PNG.sync.read(await runJob(sheetOutput('test.png', frames).job));
  for (const { name, x, y, picture } of frames) {
    for (let row = y - 1; row <= y + picture.height; row++) {
      for (let column = x - 1; column <= x + picture.width; column++) {
        const start = (row * width + column) * 4;
        assert.deepEqual([...data.subarray(start, start + 4)], expected[name], `${name} at ${column}, ${row}`);
      }
    }
  }
  assert.deepEqual([frames[2].x, frames[2].y], [frames[0].x, frames[0].y]);
});

test('frames of a built-in table lie two pixels apart, unless they are the same frame', () => {
  const sharing = { Expression220: 6, Props3: 1, Props4: 9 };
  for (const [table, frames] of Object.entries(tables)) {
    const distinct = [...new Map(frames.map((frame) => [[frame.image, frame.x, frame.y].join(), frame])).values()];
    assert.equal(frames.length - distinct.length, sharing[table] ?? 0, table);
    distinct.forEach((a, i) => {
      for (const b of distinct.slice(i + 1).filter(({ image }) => image === a.image)) {
        const gap = Math.max(a.x - b.x - b.width, b.x - a.x - a.width, a.y - b.y - b.height, b.y - a.y - a.height);
        assert.ok(gap >= 2, `${table}: ${a.name} and ${b.name}`);
      }
    });
  }
});

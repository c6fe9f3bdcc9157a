import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { skin } from '#kit';
import { pictureOutput } from '../generator/atlases.mjs';
import { listFiles } from '../generator/files.mjs';
import { updateTree } from '../generator/tree.mjs';

/** A function that updates a fresh tree, each time from where the last update left it. */
function freshTree(context) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-assets-'));
  context.after(() => fs.rmSync(folder, { recursive: true }));
  const state = { root: path.join(folder, 'res'), cache: path.join(folder, 'cache'), previous: {} };
  const update = async (...outputs) => {
    const { files, written, rendered } = await updateTree(outputs, state);
    state.previous = files;
    return [written, rendered];
  };
  return { root: state.root, update };
}

test('only what changed is written, only what is new is rendered, and what is gone is removed', async (context) => {
  const { root, update } = freshTree(context);
  const dot = (color) => pictureOutput('dot.png', skin.solid(2, 2, color));
  const note = { path: 'notes/a.txt', content: 'a' };

  assert.deepEqual(await update(dot('#f00'), note), [2, 1]);
  assert.deepEqual(await update(dot('#f00'), note), [0, 0]);
  assert.deepEqual(await update(dot('#00f'), note), [1, 1]);
  assert.deepEqual(await update(dot('#f00'), note), [1, 0]);
  fs.rmSync(path.join(root, dot('#f00').path));
  assert.deepEqual(await update(dot('#f00')), [1, 0]);
  assert.deepEqual(listFiles(root), [path.join(root, dot('#f00').path)]);
});

test('a picture that cannot be rendered is named', async (context) => {
  await assert.rejects(
    freshTree(context).update(pictureOutput('bad.png', skin.emoji('no-such', 8))),
    /bad\.png: there is no emoji "no-such"/,
  );
});

import assert from 'node:assert/strict';
import test from 'node:test';
import { effects } from '../sounds/effects.mjs';

test('every effect is audible, soft, and free of a click at its end', () => {
  for (const [name, render] of Object.entries(effects)) {
    const [samples] = render();
    const peak = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    assert.ok(peak > 0.1 && peak < 0.7, `${name} peaks at ${peak}`);
    assert.ok(Math.abs(samples.at(-1) - samples[0]) < 0.02, `${name} ends abruptly`);
  }
});

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { RATE } from '../../sounds/signal.mjs';

/** Encodes one or two channels of samples between -1 and 1. */
export function encodeMp3(channels) {
  const pcm = Buffer.alloc(channels[0].length * channels.length * 2);
  channels.forEach((samples, channel) =>
    samples.forEach((sample, i) => pcm.writeInt16LE(Math.round(sample * 32767), (i * channels.length + channel) * 2)),
  );

  // Only into a real file does lame write the header that lets a loop play without a gap.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-sound-'));
  try {
    const [raw, file] = ['sound.raw', 'sound.mp3'].map((name) => path.join(folder, name));
    fs.writeFileSync(raw, pcm);
    const format = ['-r', '-s', String(RATE / 1000), '-m', channels.length === 1 ? 'm' : 'j'];
    execFileSync('lame', ['--quiet', ...format, '-V', '4', raw, file], { stdio: 'pipe' });
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

import { fork } from 'node:child_process';
import os from 'node:os';

const MAX_WORKERS = 8;

/** Starting a worker costs about as much as this many small pictures. */
const TASKS_PER_WORKER = 4;

function runTask(worker, { path, job, file }) {
  return new Promise((resolve, reject) => {
    const fail = (reason) => reject(new Error(`${path}: ${reason}`));
    worker
      .removeAllListeners('exit')
      .once('exit', () => fail('the renderer crashed (is something drawn far outside the picture?)'));
    worker.once('message', ({ error }) => (error ? fail(error) : resolve()));
    worker.send({ job, file });
  });
}

/**
 * Renders tasks of the form { path, job, file } into their files. The workers are processes rather than
 * threads because the SVG renderer aborts on some input, and the message should still name the picture.
 */
export async function renderAll(tasks) {
  const queue = [...tasks];
  const drain = async () => {
    const worker = fork(new URL('worker.mjs', import.meta.url), { serialization: 'advanced', execArgv: [] });
    try {
      while (queue.length > 0) await runTask(worker, queue.pop());
    } finally {
      queue.length = 0;
      worker.kill();
    }
  };
  const count = Math.min(MAX_WORKERS, os.availableParallelism(), Math.ceil(tasks.length / TASKS_PER_WORKER));
  await Promise.all(Array.from({ length: count }, drain));
}

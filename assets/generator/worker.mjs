import { writeFile } from './files.mjs';
import { runJob } from './render/jobs.mjs';

process.on('message', async ({ job, file }) => {
  try {
    writeFile(file, await runJob(job));
    process.send({});
  } catch (error) {
    process.send({ error: error.message });
  }
});

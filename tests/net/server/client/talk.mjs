// Talks to the echoing test host on the given port, and prints "done" when every answer was right.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { once } from 'node:events';
import WebSocket from 'ws';

const socket = new WebSocket(`ws://127.0.0.1:${process.argv[2]}/`, ['first', 'second']);
await once(socket, 'open');
assert.equal(socket.protocol, 'first');

async function expectEcho(payload) {
    assert.deepEqual(await once(socket, 'message'), [Buffer.from(payload), typeof payload !== 'string']);
}

// One for each form of the length.
for (const payload of ['héllo', randomBytes(300), randomBytes(70000)]) {
    socket.send(payload);
    await expectEcho(payload);
}

socket.send('', { fin: false });
socket.send('frag', { fin: false });
socket.ping('between');
assert.equal(String((await once(socket, 'pong'))[0]), 'between');
socket.send('ments');
await expectEcho('fragments');

socket.pong();
socket.close();
await once(socket, 'close');
console.log('done');

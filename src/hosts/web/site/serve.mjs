// Serves a folder on loopback, as any static host would.
// Usage: node serve.mjs FOLDER [PORT]

import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const host = '127.0.0.1';
/** Saves belong to an address, so it should be the same every time. */
const usualPort = 8134;
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

/** Port 0 is any free one. */
export async function serve(folder, port) {
  const server = createServer(async (request, response) => {
    try {
      // A URL's path has no ".." left in it, and it is not decoded, so it cannot lead out of the folder.
      const path = new URL(request.url, `http://${host}`).pathname.replace(/\/$/, '/index.html');
      const bytes = await readFile(join(folder, path));
      response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' }).end(bytes);
    } catch {
      response.writeHead(404).end('Not found');
    }
  });
  await once(server.listen(port, host), 'listening');
  return { address: `http://${host}:${server.address().port}/`, close: () => server.close() };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  try {
    const { address } = await (port ? serve(folder, Number(port))
      : serve(folder, usualPort).catch(() => serve(folder, 0)));
    console.log(`Quarvel is at ${address} (Ctrl+C stops it)`);
  } catch (error) {
    console.error(`Cannot serve the site: ${error.message}`);
    process.exitCode = 1;
  }
}

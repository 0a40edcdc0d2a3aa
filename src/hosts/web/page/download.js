// Fetches the game's large files, and opens the pack of pictures, sounds and levels.

import { Failure } from './cover.js';

/** The bytes of the site's files of these names. `onProgress` is given the count received so far. */
export function download(names, version, onProgress) {
  let received = 0;
  const count = (bytes) => onProgress((received += bytes));
  return Promise.all(names.map((name) => fetchBytes(`${name}?v=${version}`, count).catch((error) => {
    throw new Failure(`The file ${name} could not be loaded (${error.message}). Please reload the page.`);
  })));
}

async function fetchBytes(address, count) {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`error ${response.status}`);
  const chunks = [];
  const reader = response.body.getReader();
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    chunks.push(part.value);
    count(part.value.length);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

/** A Map from names to bytes. A pack is one line of JSON, `[[name, size], ...]`, then the files in turn. */
export function unpack(pack) {
  const files = new Map();
  let offset = pack.indexOf('\n'.charCodeAt(0)) + 1;
  try {
    for (const [name, size] of JSON.parse(new TextDecoder().decode(pack.subarray(0, offset))))
      files.set(name, pack.subarray(offset, (offset += size)));
    if (offset === pack.length) return files;
  } catch {
    // Some hosts answer with a page of their own where a file is missing.
  }
  throw new Failure('The file quarvel.data is damaged. Please reload the page.');
}

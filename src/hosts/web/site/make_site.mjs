// Puts the static site together from the page, the linked program and the resources, and weighs it.
// Usage: node make_site.mjs PROGRAM_FOLDER SITE_FOLDER PORTAL_KEY

import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { filesBelow, reachableResources } from './resources.mjs';

const root = fileURLToPath(new URL('../../../..', import.meta.url));
const page = fileURLToPath(new URL('../page', import.meta.url));

/** In bytes, gzipped. */
const limits = { site: 5_000_000, program: 600_000 };

const read = (...path) => readFileSync(join(...path));

function checkPortal(key) {
  const table = read(root, 'src/platform/portal.h').toString().match(/tableSiteAPI\{([^}]*)\}/)[1];
  const keys = JSON.parse(`[${table}]`);
  if (!keys.includes(key)) throw new Error(`There is no portal "${key}"; there are: ${keys.join(', ')}.`);
}

/** The form that page/download.js unpacks. */
function pack(names) {
  const contents = names.map((name) => read(root, name));
  const index = JSON.stringify(names.map((name, i) => [name, contents[i].length]));
  return Buffer.concat([Buffer.from(`${index}\n`), ...contents]);
}

// Every address carries the site's version, so that a browser never mixes files of two builds.
function fillInPage(files, portal) {
  const hash = createHash('sha256');
  files.forEach((bytes) => hash.update(bytes));
  const version = hash.digest('hex').slice(0, 10);
  const scripts = [...files.keys()].filter((name) => name.endsWith('.js'));
  const imports = Object.fromEntries(scripts.map((name) => [`./${name}`, `./${name}?v=${version}`]));
  const downloadSize = files.get('quarvel.wasm').length + files.get('quarvel.data').length;
  const values = { portal, version, downloadSize, importMap: JSON.stringify({ imports }) };
  return Buffer.from(files.get('index.html').toString().replace(/\{\{(\w+)\}\}/g, (_, name) => values[name]));
}

function gather(programFolder, portal) {
  const program = read(programFolder, 'quarvel.wasm');
  const files = new Map([
    ...filesBelow(page, '.').map((name) => [name, read(page, name)]),
    ['icon.png', read(root, 'assets/img/icon.png')],
    ['quarvel.js', read(programFolder, 'quarvel.js')],
    ['quarvel.wasm', program],
    ['quarvel.data', pack(reachableResources(root, program))],
  ]);
  return files.set('index.html', fillInPage(files, portal));
}

function weigh(files) {
  const sizes = new Map([...files].map(([name, bytes]) => [name, gzipSync(bytes).length]));
  const weights = { site: [...sizes.values()].reduce((a, b) => a + b), program: sizes.get('quarvel.wasm') };
  const figure = (part) => `${Math.ceil(weights[part] / 1000)} of ${limits[part] / 1000} KB`;
  console.log(`A first visit loads, gzipped, ${figure('site')}; the WebAssembly is ${figure('program')}.`);
  if (weights.site > limits.site || weights.program > limits.program) throw new Error('The site is too heavy.');
}

function write(files, siteFolder) {
  rmSync(siteFolder, { recursive: true, force: true });
  for (const [name, bytes] of files) {
    mkdirSync(dirname(join(siteFolder, name)), { recursive: true });
    writeFileSync(join(siteFolder, name), bytes);
  }
}

try {
  const [programFolder, siteFolder, portal] = process.argv.slice(2);
  checkPortal(portal);
  const files = gather(programFolder, portal);
  weigh(files);
  write(files, siteFolder);
} catch (error) {
  console.error(error.message);
  process.exitCode = 1;
}

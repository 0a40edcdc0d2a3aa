// Downloads the game, starts it, and passes on what happens to the page.

import { createContext, fillPage, watchContext, watchPointer } from './canvas.js';
import { Failure, showCover, showFailure, showNotice, showProgress, uncover } from './cover.js';
import { download, unpack } from './download.js';
import { takeTurn } from './lock.js';
import { Loop } from './loop.js';
import { openPortal } from './portal.js';
import createProgram from './quarvel.js';
import { Speaker } from './speaker.js';

const { portal: website, downloadSize } = document.documentElement.dataset;
const version = new URL(import.meta.url).searchParams.get('v');
const loop = new Loop();

async function play() {
  if (!(await takeTurn())) {
    showNotice('Quarvel is open in another tab or window. Close it there, then reload this page.');
    return;
  }
  if (!globalThis.WebAssembly) throw new Failure('Quarvel needs WebAssembly, which this browser lacks.');
  const context = createContext();
  const updateLifeCycle = followPage(context);

  const [wasmBinary, pack] = await download(['quarvel.wasm', 'quarvel.data'], version,
    (received) => showProgress(received / downloadSize));
  if (!WebAssembly.validate(wasmBinary))
    throw new Failure('The file quarvel.wasm is damaged. Please reload the page.');
  const files = unpack(pack);
  const { Game, TouchPhase } = await createProgram({ wasmBinary });
  // At once, or the wiped canvas would flash.
  await fillPage(() => loop.run(redraw));

  const speaker = new Speaker(files);
  const game = Game.open({ context, files, speaker, website, portal: openPortal(website, loop, speaker) });
  if (!game) throw new Failure('The game’s font is damaged. Please reload the page.');
  watchPointer({
    onTouch: (phase, x, y) => loop.run(() => game.touch(TouchPhase[phase], x, y)),
    onWheel: (x, y, distance) => loop.run(() => game.wheel(x, y, distance)),
  });
  loop.start(game);
  loop.run(reveal);
  updateLifeCycle();
}

function redraw(game) {
  game.invalidate();
  game.draw();
}

function reveal(game) {
  redraw(game);
  uncover();
}

/**
 * Suspends the game, which makes it save, whenever the player cannot see it. Returns the function that
 * brings the game in line with the page.
 */
function followPage(context) {
  let hasLeft = false;
  const update = () => {
    const isLost = context.isContextLost();
    if (isLost) showNotice('The browser has taken away the game’s graphics. If they do not return, reload the page.');
    loop.run((game) => (hasLeft || document.hidden || isLost ? game.suspend() : game.resume()));
  };
  document.addEventListener('visibilitychange', update);
  for (const type of ['pagehide', 'pageshow']) {
    addEventListener(type, () => {
      hasLeft = type === 'pagehide';
      update();
    });
  }
  watchContext({
    onLost() {
      loop.run((game) => game.dropRenderer());
      update();
    },
    onRestored() {
      loop.run(reveal);
      update();
    },
  });
  return update;
}

// A browser may keep a page that was left and show it again on back. It may have lost its turn then, as WebKit
// releases its locks, and another page may have played meanwhile: it loads again, to take its turn (or show the
// notice) and read the records anew. What it read before is stale, and its game saved when the page was left:
// it lets go of that game at once, so that nothing that comes before the reload (a tap, a timer, the portal, the
// page being hidden or left again) can wake it and save the stale records over what the other page played.
addEventListener('pageshow', (event) => {
  if (!event.persisted) return;
  loop.end();
  showCover();
  location.reload();
});
play().catch(showFailure);

// The built site, played in a real browser. Run from the project's root, after the web and release builds.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { reachableResources } from '../../src/hosts/web/site/resources.mjs';
import { Visit, desktop, openBrowser, phone } from './visit.mjs';

const globalFrame = (frame) => ({ image: 'globalSheet.png', frame });
const button = {
  back: globalFrame(12),
  help: { image: 'playNextLevelBttn.png' },
  skins: globalFrame(18),
  skinVideo: globalFrame(19),
  skip: globalFrame(30),
  gameSettings: globalFrame(15),
  soundOn: globalFrame(5),
  classic: { text: 'Classic' },
};

async function skipTutorial(visit) {
  await visit.press(button.classic);
  await visit.press(button.skip);
  await visit.wait(3000);
  assert.equal((await visit.driver.send('stage')).scene, 'game');
}

/** The first moves of the first Classic level's winning line. */
async function playPairs(visit, count) {
  const cells = (await visit.driver.findAll({ image: 'textureNumeros1.png' })).sort((a, b) => a.y - b.y || a.x - b.x);
  const moves = readFileSync('tests/solutions/levels1.txt', 'utf8').split(' ', count);
  for (const tile of moves.flatMap((move) => move.split('-'))) await visit.tap(cells[tile - 1]);
  await visit.wait(3000);
}

describe('The site', () => {
  let site;
  before(async () => (site = await openBrowser()));
  after(() => site.close());

  for (const [name, device] of Object.entries({ desktop, phone })) {
    test(`is played on a ${name}, and has board and score again after a reload`, async (t) => {
      const visit = await Visit.begin(t, site, { device });
      await visit.assertPicture(`${name}-menu`);
      await skipTutorial(visit);
      await playPairs(visit, 2);
      await visit.assertPicture(`${name}-board`);
      assert.ok((await visit.probes()).sounds >= 4);

      await visit.load();
      assert.ok((await visit.stored('preferences')).score1 > 0);
      assert.equal((await visit.stored('board1')).strLevel.match(/0/g).length, 4);
      await visit.press(button.classic);
      await visit.wait(5000);
      await visit.assertPicture(`${name}-board-again`);
    });
  }

  for (const [locale, classic] of [['ru-RU', 'Классический'], ['ja-JP', 'Classic']]) {
    test(`says "${classic}" to a visitor from ${locale}`, async (t) => {
      const visit = await Visit.begin(t, site, { locale });
      assert.notEqual((await visit.driver.findAll({ text: classic })).length, 0);
      await visit.assertPicture(locale);
    });
  }

  test('reads the board back from the canvas for the picture at game over', async (t) => {
    const visit = await Visit.prepare(t, site);
    await visit.store({ preferences: { primeraVez: 0 }, board1: { strLevel: '1234', adds: 0, hints: 3 } });
    await visit.load();
    await visit.press(button.classic);
    await visit.wait(10_000);
    assert.deepEqual(await visit.stored('board1'), {});
    await visit.assertPicture('game-over');
  });

  test('saves and stands still while hidden, and draws nothing while nothing changes', async (t) => {
    const visit = await Visit.begin(t, site);
    const drawsDuring = async (milliseconds) => {
      const { draws } = await visit.probes();
      await visit.wait(milliseconds);
      return (await visit.probes()).draws - draws;
    };
    await visit.press(button.help);
    assert.equal(await drawsDuring(10_000), 0);

    await visit.press(button.back);
    await visit.press(button.classic);
    // Every change of screen saves; hiding the page must save again.
    assert.equal(Object.keys(await visit.stored('preferences')).length, 30);
    await visit.frame.evaluate(() => localStorage.removeItem('quarvel.preferences'));
    await visit.setHidden(true);
    assert.equal(Object.keys(await visit.stored('preferences')).length, 30);
    await visit.wait(100);
    assert.equal(await drawsDuring(10_000), 0);
    await visit.setHidden(false);
    assert.notEqual(await drawsDuring(1000), 0);
  });

  test('in an iframe, keeps the wheel and a drag from the page around it', async (t) => {
    const visit = await Visit.prepare(t, site, { device: { ...desktop, hasTouch: true } });
    const outerPage = `${site.address}outer.html`;
    await visit.page.route(outerPage, (route) => route.fulfill({
      contentType: 'text/html',
      body: `<body style="margin: 0; height: 300vh">
        <iframe src="${visit.address}" style="border: 0; width: 100vw; height: 100vh"></iframe>`,
    }));
    await visit.load(outerPage);
    await visit.press(button.help);

    const [from, to] = [{ x: 384, y: 650 }, { x: 384, y: 500 }];
    const input = await visit.page.context().newCDPSession(visit.page);
    const finger = async (type, command, place) => {
      const touchPoints = type === 'touchEnd' ? [] : [visit.onPage(place)];
      await input.send('Input.dispatchTouchEvent', { type, touchPoints });
      await visit.driver.send(`${command} ${place.x} ${place.y}`);
      await visit.wait(500);
    };
    await finger('touchStart', 'down', from);
    await finger('touchMove', 'move', to);
    await finger('touchEnd', 'up', to);
    await visit.wait(2000);
    await visit.assertPicture('dragged');

    const { draws } = await visit.probes();
    await visit.page.mouse.move(640, 400);
    const wheeled = visit.frame.evaluate(() => new Promise((done) => addEventListener('wheel', () => done())));
    await visit.page.mouse.wheel(0, 120);
    await wheeled;
    await visit.wait(1000);
    assert.ok((await visit.probes()).draws > draws);
    assert.equal(await visit.page.evaluate(() => scrollY), 0);
  });

  test('keeps its shape and its aim when the page is resized', async (t) => {
    const visit = await Visit.begin(t, site);
    await visit.page.setViewportSize({ width: 640, height: 760 });
    await visit.page.waitForFunction(() => document.querySelector('canvas').height === 760);
    const [help] = await visit.driver.findAll(button.help);
    const { x, y } = visit.onPage(help);
    await visit.page.mouse.click(x / 2, 200 + y / 2);
    await visit.driver.send(`tap ${help.x} ${help.y}`);
    await visit.page.setViewportSize(desktop.viewport);
    await visit.page.waitForFunction(() => document.querySelector('canvas').height === 720);
    await visit.wait(1500);
    await visit.assertPicture('resized');
  });

  test('saves when the WebGL context is lost, and goes on when it returns', async (t) => {
    const visit = await Visit.begin(t, site);
    await visit.press(button.help);
    const extension = await visit.page.evaluateHandle(
      () => document.querySelector('canvas').getContext('webgl').getExtension('WEBGL_lose_context'));
    await extension.evaluate((context) => context.loseContext());
    await visit.page.getByText('graphics').waitFor();
    assert.notEqual(await visit.stored('preferences'), null);
    visit.faults = visit.faults.filter((fault) => !fault.includes('CONTEXT_LOST_WEBGL'));

    await extension.evaluate((context) => context.restoreContext());
    await visit.page.waitForSelector('#cover', { state: 'hidden' });
    await visit.press(button.back);
    await visit.assertPicture('restored');
  });

  test('plays in one page at a time, so that a page opened later undoes no progress of the first, ' +
    'and lets a reload play as the first is closed', async (t) => {
    const visit = await Visit.begin(t, site);
    const context = visit.page.context();
    const later = await context.newPage();
    const downloads = [];
    later.on('request', (request) => /\/quarvel\.(wasm|data)\b/.test(request.url()) && downloads.push(request.url()));
    await later.goto(visit.address);
    // It waits a moment for a turn that a page being closed would let go of.
    await context.clock.runFor(2000);
    await later.getByText('open in another tab or window').waitFor();

    await skipTutorial(visit);
    await playPairs(visit, 1);
    await visit.press(button.gameSettings);
    await visit.press(button.soundOn);
    assert.deepEqual(downloads, []);
    // A closed page lets go of its turn a moment later, and the reload that the notice asks for may come first.
    await later.reload();
    await visit.page.close();
    await later.waitForSelector('#cover', { state: 'hidden' });
    await later.close();
    const [{ localStorage }] = (await context.storageState()).origins;
    const preferences = JSON.parse(localStorage.find(({ name }) => name === 'quarvel.preferences').value);
    assert.ok(preferences.score1 > 0);
    assert.equal(preferences.soundIndex, 0);
  });

  test('loads again when brought back from the back-forward cache, and keeps what was played meanwhile', async (t) => {
    const visit = await Visit.begin(t, site);
    let loads = 0;
    visit.page.on('load', () => ++loads);
    const dispatch = (type, persisted) => visit.page.evaluate(
      ([type, persisted]) => dispatchEvent(new PageTransitionEvent(type, { persisted })), [type, persisted]);
    await dispatch('pageshow', false);
    await visit.press(button.help);
    await visit.assertPicture('shown-again');
    assert.equal(loads, 0);
    await visit.press(button.back);

    // As WebKit keeps a page: it is left whole, and its lock is released while another page plays.
    await dispatch('pagehide', true);
    const preferences = await visit.stored('preferences');
    const progress = JSON.stringify({ ...preferences, score1: preferences.score1 + 100 });
    await visit.page.evaluate((record) => localStorage.setItem('quarvel.preferences', record), progress);
    // Shown again, it waits for its reload, which is slow to come, and the player taps a button and presses a key.
    // Playwright's calls would wait for the reload, so the page tells at the key what it shows.
    await visit.page.evaluate(() => addEventListener('keydown', () =>
      console.log(`covered: ${document.getElementById('cover').checkVisibility()}`)));
    const help = visit.onPage((await visit.driver.findAll(button.help))[0]);
    let answerReload, shown;
    const isAnswered = new Promise((resolve) => (answerReload = resolve));
    await visit.page.route(visit.address, (route) => isAnswered.then(() => route.continue()), { times: 1 });
    await visit.load(visit.address, async () => {
      const loaded = visit.page.waitForEvent('load');
      await dispatch('pageshow', true);
      await visit.page.mouse.click(help.x, help.y);
      const telling = { predicate: (message) => message.text().startsWith('covered') };
      [shown] = await Promise.all([visit.page.waitForEvent('console', telling), visit.page.keyboard.press('Escape')]);
      answerReload();
      await loaded;
    });
    assert.equal(loads, 1);
    await visit.setHidden(true);
    assert.equal((await visit.stored('preferences')).score1, preferences.score1 + 100);
    assert.equal(shown.text(), 'covered: true');
  });

  const brokenStorages = {
    refused: () => Object.defineProperty(globalThis, 'localStorage', {
      get() { throw new DOMException('', 'SecurityError'); },
    }),
    full: () => (Storage.prototype.setItem = () => { throw new DOMException('', 'QuotaExceededError'); }),
  };
  for (const [name, prepare] of Object.entries(brokenStorages)) {
    test(`plays on when the storage is ${name}, and keeps the board for the visit`, async (t) => {
      const visit = await Visit.begin(t, site, { prepare });
      await skipTutorial(visit);
      await playPairs(visit, 1);
      await visit.press(button.skins);
      await visit.press(button.back);
      await visit.wait(5000);
      await visit.assertPicture(`storage-${name}`);
      assert.equal(visit.console.filter((line) => line.includes('storage is refused or full')).length, 1);
    });
  }

  const mishaps = [
    { notice: 'needs WebGL', prepare: () => (HTMLCanvasElement.prototype.getContext = () => null) },
    { notice: 'quarvel.wasm could not be loaded', file: 'quarvel.wasm', answer: { status: 404 } },
    { notice: 'quarvel.data is damaged', file: 'quarvel.data', answer: { body: '<html>\n</html>' } },
    { notice: 'scripts could not be loaded', file: 'speaker.js', answer: { status: 404 } },
  ];
  for (const { notice, prepare, file, answer } of mishaps) {
    test(`says plainly: "${notice}"`, async (t) => {
      const visit = await Visit.prepare(t, site, { prepare });
      if (file) await visit.page.route(`**/${file}?v=*`, (route) => route.fulfill(answer));
      await visit.page.goto(visit.address);
      await visit.page.getByText(notice).waitFor();
      visit.faults = [];
    });
  }

  test('on poki, talks to the SDK and gives what a video has earned', async (t) => {
    const prepare = () => {
      const calls = (globalThis.calls = []);
      const record = (name, result) => async (onStart) => {
        calls.push(name);
        onStart?.();
        return result;
      };
      const names = ['init', 'gameLoadingFinished', 'gameplayStart', 'gameplayStop', 'commercialBreak',
        'rewardedBreak'];
      globalThis.PokiSDK = Object.fromEntries(names.map((name) => [name, record(name, true)]));
    };
    const visit = await Visit.begin(t, site, { portal: 'poki', prepare });
    await skipTutorial(visit);
    await visit.press(button.skins);
    await visit.press(button.skinVideo);
    await visit.setHidden(true);
    assert.match((await visit.stored('preferences')).tilesLocked, /^t002*12*$/);
    assert.deepEqual(await visit.page.evaluate(() => globalThis.calls),
      ['init', 'gameLoadingFinished', 'commercialBreak', 'gameplayStart', 'gameplayStop', 'rewardedBreak']);
  });

  test('on poki without its SDK, plays and gives nothing for a video', async (t) => {
    const visit = await Visit.begin(t, site, { portal: 'poki' });
    await skipTutorial(visit);
    await visit.press(button.skins);
    await visit.press(button.skinVideo);
    const messageBox = 'FFA657';
    assert.equal(await visit.commonestColor(), messageBox);
    await visit.setHidden(true);
    assert.equal((await visit.stored('preferences')).tilesLocked, 't0022222');
  });

  test('is not built without a picture that the program has come to use', () => {
    const program = readFileSync('build/web/quarvel.wasm');
    assert.ok(!reachableResources('.', program).includes('assets/img/avion1.png'));
    const withPlane = Buffer.concat([program, Buffer.from('assets/img/avion{}.png')]);
    assert.throws(() => reachableResources('.', withPlane), /avion.*no longer true/);
  });
});

// A visit to the site in headless Chromium, on a clock that moves only when the test says so.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { accessSync, constants, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

import { serve } from '../../src/hosts/web/site/serve.mjs';
import { Driver } from './driver.mjs';

const driverProgram = process.env.QUARVEL_DRIVE ?? 'build/release/quarvel-drive';
/** Holds a site for each portal, and the pictures that the tests take. */
const workFolder = 'build/web/test';
const date = '2026-03-05T12:00:00';
const loadingTime = 3500;

export const desktop = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 };
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

/** The sites lie under sub-paths. */
export async function openBrowser() {
  // Else each visit would wait for an answer that never comes.
  try {
    accessSync(driverProgram, constants.X_OK);
  } catch {
    throw new Error(`The tests play ${driverProgram} beside the browser; build it first (cmake --preset release).`);
  }
  rmSync(workFolder, { recursive: true, force: true });
  mkdirSync(workFolder);
  const makeSite = 'src/hosts/web/site/make_site.mjs';
  for (const portal of ['none', 'poki'])
    execFileSync(process.execPath, [makeSite, 'build/web', `${workFolder}/${portal}`, portal]);
  const server = await serve(workFolder, 0);
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  return { browser, address: server.address, close: () => browser.close().finally(server.close) };
}

/** Runs in every page before its own scripts. */
function installProbes() {
  const probes = (globalThis.probes = { draws: 0, sounds: 0 });
  const count = (type, method, name) => {
    const original = type.prototype[method];
    type.prototype[method] = function (...values) {
      ++probes[name];
      return original.apply(this, values);
    };
  };
  count(WebGLRenderingContext, 'drawArrays', 'draws');
  count(AudioBufferSourceNode, 'start', 'sounds');
}

export class Visit {
  /** The lines of the page's console. */
  console = [];
  /** Errors of the page, files it missed and requests to other hosts. There must be none in the end. */
  faults = [];
  page;
  /** The frame that holds the game. */
  frame;
  driver;
  #settings;
  #data = mkdtempSync(join(tmpdir(), 'quarvel-'));

  /** Opens a fresh browser profile, which lasts until `test` ends. `prepare` runs in the page before the game. */
  static async prepare(test, site, { device = desktop, locale = 'en-US', portal = 'none', prepare } = {}) {
    const visit = new Visit();
    visit.#settings = { device, locale, portal };
    visit.address = `${site.address}${portal}/`;
    const context = await site.browser.newContext({ ...device, locale, timezoneId: 'UTC' });
    context.setDefaultTimeout(120_000);
    await context.clock.install({ time: '2026-03-05T00:00:00Z' });
    await context.clock.pauseAt(`${date}Z`);
    await context.addInitScript(installProbes);
    if (prepare) await context.addInitScript(prepare);
    visit.page = await context.newPage();
    visit.#watch(site.address);
    test.after(async () => {
      await Promise.all([context.close(), visit.driver?.close()]);
      rmSync(visit.#data, { recursive: true });
      assert.deepEqual(visit.faults, []);
    });
    return visit;
  }

  /** Goes as far as the menu. */
  static async begin(test, site, settings) {
    const visit = await Visit.prepare(test, site, settings);
    await visit.load();
    return visit;
  }

  #watch(ownHost) {
    this.page.on('pageerror', (error) => this.faults.push(error.stack));
    this.page.on('request', (request) => request.url().startsWith(ownHost) || this.faults.push(request.url()));
    this.page.on('console', (message) => {
      this.console.push(message.text());
      if (message.type() === 'error' || /^(Cannot|File error|WebGL:)/.test(message.text()))
        this.faults.push(message.text());
    });
  }

  /** Opens the page, or opens it again, and waits for the menu. `open` may load it in another way. */
  async load(address = this.address, open = () => this.page.goto(address)) {
    await this.driver?.send('suspend');
    await this.driver?.close();
    const { device: { viewport, deviceScaleFactor }, locale, portal } = this.#settings;
    const screen = { width: viewport.width * deviceScaleFactor, height: viewport.height * deviceScaleFactor };
    this.driver = new Driver(driverProgram, { screen, locale, portal, date, data: this.#data });

    await open();
    this.frame = this.page.frames().at(-1);
    await this.frame.waitForSelector('#cover', { state: 'hidden' });
    await this.wait(loadingTime);
  }

  /** Skips all frames but the last few, in which what has moved comes to rest. */
  async wait(milliseconds) {
    const drawn = 50;
    await this.page.clock.fastForward(milliseconds - drawn);
    await this.page.clock.runFor(drawn);
    await this.driver.send(`wait ${milliseconds}`);
  }

  /** In the page's own pixels. */
  onPage(place) {
    const { x, y } = this.driver.onScreen(place);
    const { width, height } = this.#settings.device.viewport;
    return { x: x * width, y: y * height };
  }

  /** With a finger or the mouse, whichever the device has. Then waits for what it starts. */
  async tap(place) {
    const { x, y } = this.onPage(place);
    await (this.#settings.device.hasTouch ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
    await this.driver.send(`tap ${place.x} ${place.y}`);
    await this.wait(1500);
  }

  async press(query) {
    const found = await this.driver.findAll(query);
    assert.ok(found.length > 0, `${JSON.stringify(query)} is not on the screen`);
    await this.tap(found.at(-1));
  }

  probes() {
    return this.frame.evaluate(() => globalThis.probes);
  }

  /** Lays records into the storage of the page and of the driver, before load(). */
  async store(records) {
    for (const [key, record] of Object.entries(records)) {
      const json = JSON.stringify(record);
      writeFileSync(join(this.#data, `portal-${key}`), json);
      await this.page.addInitScript((entry) => localStorage.setItem(...entry), [`quarvel.${key}`, json]);
    }
  }

  /** A record of the browser's storage, or null. */
  async stored(key) {
    return JSON.parse(await this.frame.evaluate((name) => localStorage.getItem(name), `quarvel.${key}`));
  }

  async setHidden(isHidden) {
    await this.frame.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, isHidden);
    await this.driver.send(isHidden ? 'suspend' : 'resume');
  }

  /** As "RRGGBB". */
  async commonestColor() {
    const input = await this.page.screenshot();
    const histogram = execFileSync('convert', ['-', '-format', '%c', 'histogram:info:'], { input, maxBuffer: 1e8 });
    const lines = histogram.toString().trim().split('\n').sort((a, b) => parseInt(b) - parseInt(a));
    return lines[0].match(/#(\w{6})/)[1];
  }

  /** The page must show what the driver draws, pixel for pixel. Both pictures are left in the work folder. */
  async assertPicture(name) {
    const [shown, expected] = ['', '-expected'].map((ending) => `${workFolder}/${name}${ending}.png`);
    await Promise.all([this.page.screenshot({ path: shown }), this.driver.send(`shot ${expected}`)]);
    // The two rasterisers round colours and edges differently.
    const { stderr } = spawnSync('compare', ['-metric', 'AE', '-fuzz', '15%', shown, expected, 'null:']);
    const allowance = 20 * this.#settings.device.deviceScaleFactor ** 2;
    assert.ok(parseFloat(stderr) <= allowance, `${shown} differs from ${expected} in ${stderr} pixels`);
  }
}

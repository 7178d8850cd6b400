// The browser build, played as a person on a phone would: the page served on 127.0.0.1 and
// opened in Debian's headless Chromium with a touch screen; START tapped where the page says it
// is, the rocket steered by holding a finger on either half, the tab hidden (the flight pauses)
// and RESUME tapped, the flight flown to its end, and the page reloaded to see that the coins
// were kept. Buttons are found by their handlers, never by pixels.
//
//   node --test tests/web/          (after scripts/build-web; scripts/test-web does both)
// SKYWARD_SITE picks another built page, SKYWARD_CHROMIUM another browser, SKYWARD_SHOTS a
// folder for the screenshots taken on the way.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.SKYWARD_SITE || path.resolve(here, '../../build/web/site');
const shots = process.env.SKYWARD_SHOTS || '';
const phone = { width: 390, height: 844 };

function browserPath() {
  const candidates = [process.env.SKYWARD_CHROMIUM, '/usr/bin/chromium-headless-shell', '/usr/bin/chromium'];
  const found = candidates.find((p) => p && existsSync(p));
  assert.ok(found, 'no Chromium found: scripts/install-web-deps installs it');
  return found;
}

// Polls `probe` in the page until it returns something truthy; fails with `what` after `ms`.
async function until(page, what, probe, arg, ms = 20000) {
  const handle = await page.waitForFunction(probe, arg, { timeout: ms, polling: 100 }).catch((e) => {
    throw new Error(`timed out waiting for ${what}: ${e.message.split('\n')[0]}`);
  });
  return handle.jsonValue();
}

const dump = (page, target) => page.evaluate((t) => window.skyward.dump(t), target);

// A finger on the touch screen, in CSS pixels: down, held, up.
class Finger {
  constructor(cdp) {
    this.cdp = cdp;
  }
  down(x, y) {
    return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  }
  up() {
    return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  async tap(x, y) {
    await this.down(x, y);
    await this.up();
  }
}

async function shot(page, name) {
  const png = await page.screenshot();
  if (shots) {
    mkdirSync(shots, { recursive: true });
    writeFileSync(path.join(shots, name), png);
  }
  return png;
}

// Opens the page and waits for its first frame; returns the milliseconds that took.
async function open(page) {
  const started = Date.now();
  await page.goto(server.url + 'index.html');
  await until(page, 'the first frame', () => window.skyward && window.skyward.firstFrameMs() !== null, null, 60000);
  const ms = Date.now() - started;
  await until(page, 'the loading screen to go', () => document.getElementById('loading').hidden);
  return ms;
}

let server;

test('a flight steered by touch ends with its coins kept across a reload', async (t) => {
  assert.ok(existsSync(path.join(site, 'skyward.wasm')), `no page built in ${site}: run scripts/build-web`);
  server = await serveFolder(site);
  const browser = await chromium.launch({
    executablePath: browserPath(),
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const context = await browser.newContext({ viewport: phone, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
  });
  const finger = new Finger(await context.newCDPSession(page));

  const firstFrameMs = await open(page);
  t.diagnostic(`first frame ${firstFrameMs} ms after navigation`);
  const storage = await page.evaluate(() => window.skyward.storage());
  assert.equal(storage.persistent, true, 'the data folder is on IndexedDB');
  assert.equal((await dump(page, 'scene')).index, 0, 'the game starts in the main menu');
  const menuShot = await shot(page, 'menu.png');

  // START, tapped where the page says the button is. (Headless Chromium lets a page play sound
  // before any gesture, so only the sound running after it can be checked here.)
  const start = await page.evaluate(() => window.skyward.button('WS_MenuMain.On_StartGame'));
  assert.ok(start, 'the main menu shows a START button');
  await finger.tap(start.x, start.y);
  await until(page, 'the flight scene', () => window.skyward.dump('scene').index === 4);
  const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  assert.equal(sound, 'running', 'the sound plays');
  await until(page, 'the rocket to climb', () => window.skyward.dump('rocket').y > 1);

  // A finger held on the left half turns the nose left (counter-clockwise), on the right half
  // back to the right.
  const straight = (await dump(page, 'rocket')).rotation;
  await finger.down(phone.width * 0.2, phone.height * 0.6);
  await page.waitForTimeout(700);
  const leftTurn = (await dump(page, 'rocket')).rotation;
  await finger.up();
  assert.ok(leftTurn > straight + 5, `holding the left half turns left: ${straight} -> ${leftTurn}`);
  const flightShot = await shot(page, 'flight.png');
  assert.notDeepEqual(flightShot, menuShot, 'the canvas shows the flight, not the menu');

  await finger.down(phone.width * 0.8, phone.height * 0.6);
  await page.waitForTimeout(700);
  const rightTurn = (await dump(page, 'rocket')).rotation;
  assert.ok(rightTurn < leftTurn - 5, `holding the right half turns right: ${leftTurn} -> ${rightTurn}`);

  // The tab hidden with the finger still down: the flight pauses itself, as on the desktop's
  // focus loss, and stays paused with the page shown again until RESUME is tapped.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await until(page, 'the pause of a hidden page', () => window.skyward.dump('scene').timeScale === 0);
  await finger.up();
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const paused = await dump(page, 'rocket');
  await page.waitForTimeout(500);
  assert.deepEqual([(await dump(page, 'rocket')).y, (await dump(page, 'scene')).timeScale], [paused.y, 0],
                   'the flight stays paused');
  await shot(page, 'paused.png');
  const resume = await page.evaluate(() => window.skyward.button('GP_PauseMenu.OnClick_Resume'));
  assert.ok(resume, 'the pause panel offers to resume');
  await finger.tap(resume.x, resume.y);
  await until(page, 'the flight to resume', () => window.skyward.dump('scene').timeScale === 1);

  // Frame rate while flying, from the engine's frame counter.
  const a = await dump(page, 'scene');
  const aAt = Date.now();
  await page.waitForTimeout(3000);
  const b = await dump(page, 'scene');
  t.diagnostic(`${((b.frame - a.frame) * 1000 / (Date.now() - aAt)).toFixed(1)} frames per second in flight`);

  // The flight ends on its own once the fuel is gone; its coins are saved and stored.
  await until(page, 'the end of the flight', () => window.skyward.dump('rocket').active === false, null, 90000);
  const coins = (await dump(page, 'GLB_PlayerInfo')).TotalCoins;
  assert.ok(coins >= 5, `a flight earns at least the height coins (${coins})`);
  await until(page, 'the saves to reach IndexedDB', () => {
    const s = window.skyward.storage();
    return s.writes > 0 && s.stored === s.writes && !s.flushing;
  });
  await until(page, 'the end-of-flight panel', () => window.skyward.button('GP_MenuControl.OnClick_Restart') !== null);
  await page.waitForTimeout(2500);  // the tally counts up
  await shot(page, 'end.png');

  // MENU, low on the left of the panel: a tap far from the middle lands on its button too.
  const menu = await page.evaluate(() => window.skyward.button('GP_MenuControl.OnClick_MainMenu'));
  await finger.tap(menu.x, menu.y);
  await until(page, 'the main menu', () => window.skyward.dump('scene').index === 0);

  await open(page);
  await until(page, 'the profile', () => window.skyward.dump('GLB_PlayerInfo') !== null);
  assert.equal((await dump(page, 'GLB_PlayerInfo')).TotalCoins, coins, 'the coins survive a reload');
  await shot(page, 'reloaded.png');

  assert.deepEqual(problems, [], 'no errors on the page');
});

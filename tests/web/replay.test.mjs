// The browser build replays a flight exactly: a flight steered by touch at the browser's own,
// uneven frame steps, then WATCH on the records screen flies its record again and the tally
// shows the same figures, while the coins and records stay as the flight left them.
//
//   node --test tests/web/          (after scripts/build-web; scripts/test-web does both)
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.SKYWARD_SITE || path.resolve(here, '../../build/web/site');
const phone = { width: 390, height: 844 };

function browserPath() {
  const candidates = [process.env.SKYWARD_CHROMIUM, '/usr/bin/chromium-headless-shell', '/usr/bin/chromium'];
  const found = candidates.find((p) => p && existsSync(p));
  assert.ok(found, 'no Chromium found: scripts/install-web-deps installs it');
  return found;
}

async function until(page, what, probe, arg, ms = 20000) {
  const handle = await page.waitForFunction(probe, arg, { timeout: ms, polling: 100 }).catch((e) => {
    throw new Error(`timed out waiting for ${what}: ${e.message.split('\n')[0]}`);
  });
  return handle.jsonValue();
}

const dump = (page, target) => page.evaluate((t) => window.skyward.dump(t), target);

async function tapButton(page, cdp, handler) {
  const at = await until(page, handler, (h) => window.skyward.button(h), handler);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function tallyAtTheEnd(page) {
  await until(page, 'the end of the flight', () => window.skyward.dump('rocket').active === false, null, 90000);
  await until(page, 'the end-of-flight panel', () => window.skyward.dump('GP_PanelMenu') !== null);
  const p = await dump(page, 'GP_PanelMenu');
  return { MaxHeight: p.MaxHeight, CoinsTotal: p.CoinsTotal, EnemiesDestroyed: p.EnemiesDestroyed, DmgTaken: p.DmgTaken };
}

test('a flight watched again on the records screen ends with the same figures', async (t) => {
  assert.ok(existsSync(path.join(site, 'skyward.wasm')), `no page built in ${site}: run scripts/build-web`);
  const server = await serveFolder(site);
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
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });

  await page.goto(server.url + 'index.html');
  await until(page, 'the first frame', () => window.skyward && window.skyward.firstFrameMs() !== null, null, 60000);
  await tapButton(page, cdp, 'WS_MenuMain.On_StartGame');
  await until(page, 'the rocket to climb', () => window.skyward.dump('rocket').y > 1);
  await touch('touchStart', phone.width * 0.2, phone.height * 0.6);
  await page.waitForTimeout(600);
  await touch('touchEnd');
  await page.waitForTimeout(400);
  await touch('touchStart', phone.width * 0.8, phone.height * 0.6);
  await page.waitForTimeout(900);
  await touch('touchEnd');
  const flown = await tallyAtTheEnd(page);
  const files = await dump(page, 'files');
  assert.ok(files['best-flight.rec'] > 0, `the flight was kept: ${JSON.stringify(files)}`);

  await tapButton(page, cdp, 'GP_MenuControl.OnClick_MainMenu');
  await until(page, 'the main menu', () => window.skyward.dump('scene').index === 0);
  const coins = (await dump(page, 'GLB_PlayerInfo')).TotalCoins;
  await tapButton(page, cdp, 'WS_MenuMain.OnClick_Records');
  await until(page, 'the records screen', () => window.skyward.dump('scene').index === 3);
  await tapButton(page, cdp, 'WS_MenuRecords.OnClick_TopRecords');
  await tapButton(page, cdp, 'BestFlightWatch.OnClick_Watch');
  await until(page, 'the replay', () => window.skyward.dump('scene').index === 4);
  const watched = await tallyAtTheEnd(page);
  t.diagnostic(`flown ${JSON.stringify(flown)}, watched ${JSON.stringify(watched)}`);
  assert.deepEqual(watched, flown, 'the replay ends with the flight\'s figures');
  assert.equal((await dump(page, 'GLB_PlayerInfo')).TotalCoins, coins, 'watching earns no coins');

  await tapButton(page, cdp, 'GP_ReplayExit.OnClick_Exit');
  await until(page, 'the way back to the records', () => window.skyward.dump('scene').index === 3);
  assert.deepEqual(problems, [], 'no errors on the page');
});

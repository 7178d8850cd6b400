// What every browser test of the page shares: the served site, Debian's headless Chromium, a page
// that records its errors, a finger on a touch screen, screenshots, and waiting on the game.
// SKYWARD_CHROMIUM picks another browser, SKYWARD_SHOTS a folder for the screenshots.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serveSite } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = path.resolve(here, '../../build/web/site');
const shots = process.env.SKYWARD_SHOTS || '';

function browserPath() {
  const candidates = [process.env.SKYWARD_CHROMIUM, '/usr/bin/chromium-headless-shell', '/usr/bin/chromium'];
  const found = candidates.find((p) => p && existsSync(p));
  assert.ok(found, 'no Chromium found: scripts/install-web-deps installs it');
  return found;
}

// The server and the browser for one test file; `args` are extra Chromium switches, `folder`
// a copy of the page to serve instead of the built one.
export async function launch(t, args = [], folder = undefined) {
  assert.ok(existsSync(path.join(site, 'skyward.wasm')), `no page built in ${site}: run scripts/build-web`);
  const server = await serveSite(folder);
  const browser = await chromium.launch({
    executablePath: browserPath(),
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...args],
  });
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  return { server, browser };
}

// A phone: a portrait touch screen.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Every page error, console error and failed request of a page is kept in `problems`.
export function watch(page, problems) {
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
  });
  page.on('response', (r) => {
    if (r.status() >= 400) problems.push(`${r.status()} for ${r.url()}`);
  });
  return page;
}

// Polls `probe` in the page until it returns something truthy; fails with `what` after `ms`.
export async function until(page, what, probe, arg, ms = 20000) {
  const handle = await page.waitForFunction(probe, arg, { timeout: ms, polling: 100 }).catch((e) => {
    throw new Error(`timed out waiting for ${what}: ${e.message.split('\n')[0]}`);
  });
  return handle.jsonValue();
}

export const dump = (page, target) => page.evaluate((t) => window.skyward.dump(t), target);
export const shown = (page, id) => page.evaluate((i) => !document.getElementById(i).hidden, id);

// Opens the page and waits for its first frame; returns the milliseconds that took.
export async function open(page, url) {
  const started = Date.now();
  await page.goto(url + 'index.html');
  await until(page, 'the first frame', () => window.skyward && window.skyward.firstFrameMs() !== null, null, 60000);
  const ms = Date.now() - started;
  await until(page, 'the loading screen to go', () => document.getElementById('loading').hidden);
  return ms;
}

// A finger on the touch screen, in CSS pixels: down, held, up.
export class Finger {
  constructor(cdp) {
    this.cdp = cdp;
  }
  static async on(context, page) {
    return new Finger(await context.newCDPSession(page));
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
  // Taps the button bound to `handler` where the page says it is.
  async press(page, handler) {
    const at = await page.evaluate((h) => window.skyward.button(h), handler);
    assert.ok(at, `a button for ${handler} shows`);
    await this.tap(at.x, at.y);
  }
}

export async function shot(page, name) {
  const png = await page.screenshot();
  if (shots) {
    mkdirSync(shots, { recursive: true });
    writeFileSync(path.join(shots, name), png);
  }
  return png;
}

// The page hidden (a tab switched away from) or shown again, as the browser reports it.
export function setHidden(page, hidden) {
  return page.evaluate((h) => {
    if (h) {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

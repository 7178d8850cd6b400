// The page against an empty SDL page built from the same libraries with the same flags
// (web/floor/, in build/web/empty-page): how long each takes to its first frame in a fresh
// headless Chromium context, and how many bytes each downloads, raw and gzipped. Both pages are
// loaded alternately, so they see the same machine; the figures are medians and ratios, printed
// and never a pass/fail gate. The test fails only when a page shows no frame at all.
//
//   node --test tests/web/perf.test.mjs      (after scripts/build-web; scripts/test-web runs it)
// SKYWARD_SITE and SKYWARD_EMPTY_PAGE pick other built pages, SKYWARD_CHROMIUM another browser.
import assert from 'node:assert/strict';
import { createReadStream, existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { chromium } from 'playwright-core';


const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.SKYWARD_SITE || path.resolve(here, '../../build/web/site');
const emptyPage = process.env.SKYWARD_EMPTY_PAGE || path.resolve(here, '../../build/web/empty-page');
const rounds = 7;

function browserPath() {
  const candidates = [process.env.SKYWARD_CHROMIUM, '/usr/bin/chromium-headless-shell', '/usr/bin/chromium'];
  const found = candidates.find((p) => p && existsSync(p));
  assert.ok(found, 'no Chromium found: scripts/install-web-deps installs it');
  return found;
}

// Both pages are served alike, as plain files without compression or caching, so neither gains
// from the way it is served: { url, close() } once listening.
function servePlain(root) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm' };
  const base = path.resolve(root);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.resolve(base, '.' + (name === '/' ? '/index.html' : name));
    let size = -1;
    try {
      if (file.startsWith(base + path.sep) && statSync(file).isFile()) size = statSync(file).size;
    } catch {
      size = -1;
    }
    if (size < 0) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-store',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
    }));
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Bytes of the files a page downloads, raw and as gzip -9 sends them.
function sizes(folder, files) {
  let raw = 0, gzipped = 0;
  for (const f of files) {
    const bytes = readFileSync(path.join(folder, f));
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzipped };
}

// Milliseconds from the navigation's start to the page's first frame, in a fresh context (no
// cache, no offline copy).
async function firstFrame(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, serviceWorkers: 'block',
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    const handle = await page.waitForFunction(
      () => window.skyward && window.skyward.firstFrameMs() !== null && window.skyward.firstFrameMs(),
      null, { timeout: 60000, polling: 10 });
    return await handle.jsonValue();
  } finally {
    await context.close();
  }
}

test('the page against an empty SDL page: first frame and download', async (t) => {
  for (const [folder, file] of [[site, 'skyward.wasm'], [emptyPage, 'empty_page.wasm']])
    assert.ok(existsSync(path.join(folder, file)), `no ${file} in ${folder}: run scripts/build-web`);
  const game = await servePlain(site);
  const floor = await servePlain(emptyPage);
  const browser = await chromium.launch({
    executablePath: browserPath(),
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  t.after(async () => {
    await browser.close();
    await game.close();
    await floor.close();
  });

  const gameMs = [], floorMs = [];
  for (let i = 0; i < rounds; ++i) {
    floorMs.push(await firstFrame(browser, floor.url));
    gameMs.push(await firstFrame(browser, game.url));
  }
  const gameSize = sizes(site, ['index.html', 'skyward.js', 'skyward.wasm', 'skyward.data']);
  const floorSize = sizes(emptyPage, ['index.html', 'empty_page.js', 'empty_page.wasm']);
  const lines = [
    `first frame: page ${median(gameMs).toFixed(0)} ms, empty page ${median(floorMs).toFixed(0)} ms, ` +
      `ratio ${(median(gameMs) / median(floorMs)).toFixed(2)} (medians of ${rounds}, fresh contexts)`,
    `download: page ${gameSize.raw} bytes (${gameSize.gzipped} gzipped), empty page ${floorSize.raw} ` +
      `(${floorSize.gzipped} gzipped), gzipped ratio ${(gameSize.gzipped / floorSize.gzipped).toFixed(2)}`,
  ];
  for (const line of lines) t.diagnostic(line);
});

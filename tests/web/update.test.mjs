// A new build replaces the offline copy of the old one whole: after a visit the old build's
// cache is the only one; once the server has a new build, the next check installs its cache and
// deletes the old, and the page still starts.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { brotliCompressSync, gzipSync } from 'node:zlib';

import { dump, launch, open, phone, site, until, watch } from './page.mjs';

const caches = (page) => page.evaluate(async () => (await window.caches.keys()).sort());

test('a new build replaces the offline copy of the old one', async (t) => {
  const copy = mkdtempSync(path.join(tmpdir(), 'skyward-site-'));
  t.after(() => rmSync(copy, { recursive: true, force: true }));
  cpSync(site, copy, { recursive: true });
  const { server, browser } = await launch(t, [], copy);
  const context = await browser.newContext(phone);
  const problems = [];
  const page = watch(await context.newPage(), problems);

  await open(page, server.url);
  await until(page, 'the offline copy', () => navigator.serviceWorker.controller !== null);
  const before = await caches(page);
  assert.equal(before.length, 1, `one build's cache: ${before}`);

  // The next build: another service worker (as finish-site names it by the build's hash).
  const sw = readFileSync(path.join(copy, 'sw.js'), 'utf8').replace(/const BUILD = '[^']*'/, "const BUILD = 'next-build'");
  writeFileSync(path.join(copy, 'sw.js'), sw);
  writeFileSync(path.join(copy, 'sw.js.gz'), gzipSync(sw));
  writeFileSync(path.join(copy, 'sw.js.br'), brotliCompressSync(sw));
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await until(page, 'the new build to take over', async () => {
    const keys = await window.caches.keys();
    return keys.length === 1 && keys[0] === 'skyward-next-build';
  });
  await open(page, server.url);
  assert.equal((await dump(page, 'scene')).index, 0, 'the new build starts');
  assert.deepEqual(problems, [], 'no errors on the page');
});

// What a first visit costs over the network: the bytes on the wire (compressed as serve-web
// sends them) and the time to the first frame on a fast link and on a slow mobile one
// (1.6 Mbit/s down, 150 ms latency, through Chromium's own throttling). The times are printed,
// not judged: they depend on the machine; the size is held to its budget.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { launch, phone, until, watch } from './page.mjs';

const budgetBytes = 750 * 1024;
const links = [
  { name: 'fast link', conditions: null },
  { name: '1.6 Mbit/s, 150 ms', conditions: { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 } },
];

test('a first visit is small on the wire and quick to its first frame', async (t) => {
  const { server, browser } = await launch(t);
  const problems = [];
  for (const link of links) {
    await t.test(link.name, async () => {
      // A first visit: no cache, no offline copy.
      const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
      const page = watch(await context.newPage(), problems);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
      if (link.conditions) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...link.conditions });
      let wire = 0;
      cdp.on('Network.loadingFinished', (e) => { wire += e.encodedDataLength; });
      const started = Date.now();
      await page.goto(server.url + 'index.html');
      await until(page, 'the first frame', () => window.skyward && window.skyward.firstFrameMs() !== null, null, 90000);
      const ms = Date.now() - started;
      await page.waitForLoadState('networkidle');
      t.diagnostic(`${link.name}: first frame ${ms} ms after navigation, ${(wire / 1024).toFixed(0)} KB over the wire`);
      assert.ok(wire <= budgetBytes, `at most ${budgetBytes / 1024} KB over the wire: ${(wire / 1024).toFixed(0)} KB`);
      await context.close();
    });
  }
  assert.deepEqual(problems, [], 'no errors on the pages');
});

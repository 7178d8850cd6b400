// The page on the screens players have: tall phones filled without a bar, a desktop window
// boxed with the sky in the bars, a phone on its side asked to turn back (and its flight
// paused), a browser without IndexedDB that still plays, and the manifest an install reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { readPng } from './png.mjs';
import { dump, Finger, launch, open, phone, shot, shown, until, watch } from './page.mjs';

// How much of a screenshot's row is black (0..1).
function blackShare(png, y) {
  let black = 0;
  for (let x = 0; x < png.width; x++) {
    const [r, g, b] = png.at(x, y);
    if (r + g + b < 30) black++;
  }
  return black / png.width;
}

test('the page fits the screens players have', async (t) => {
  const { server, browser } = await launch(t);
  const problems = [];

  const screens = [
    { name: 'phone-390x844', options: phone, filled: true },
    { name: 'phone-412x915', options: { ...phone, viewport: { width: 412, height: 915 } }, filled: true },
    { name: 'desktop-1280x800', options: { viewport: { width: 1280, height: 800 } }, filled: false },
  ];
  for (const screen of screens) {
    await t.test(`${screen.name}: ${screen.filled ? 'no bar' : 'boxed, the sky in the bars'}`, async () => {
      const context = await browser.newContext(screen.options);
      const page = watch(await context.newPage(), problems);
      await open(page, server.url);
      const { view, drawable } = await page.evaluate(() => window.skyward.view());
      if (screen.filled) {
        assert.deepEqual(view, drawable, 'the game view is the whole canvas');
      } else {
        assert.ok(view.w < drawable.w, `a wide window is boxed: ${JSON.stringify(view)}`);
      }
      assert.ok(view.w <= 1080, `the view needs no more than 1080 pixels across: ${view.w}`);
      const png = readPng(await shot(page, `${screen.name}.png`));
      for (const [where, y] of [['top', 0], ['bottom', png.height - 1]]) {
        assert.ok(blackShare(png, y) < 0.05, `the ${where} row shows the scene, not black`);
      }
      if (!screen.filled) assert.deepEqual(png.at(5, png.height >> 1), png.at(png.width - 5, png.height >> 1), 'both bars alike');
      const heap = await page.evaluate(() => window.Module.HEAP8.length);
      t.diagnostic(`${screen.name}: drawing buffer ${drawable.w}x${drawable.h}, view ${view.w}x${view.h}, ` +
                   `wasm heap ${(heap / 1048576).toFixed(0)} MB in the menu`);
      await context.close();
    });
  }

  await t.test('a notch and a home bar are kept clear of the interface', async () => {
    const context = await browser.newContext(phone);
    const page = watch(await context.newPage(), problems);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
    await open(page, server.url);
    const { view, safe } = await page.evaluate(() => window.skyward.view());
    const perPoint = view.w / phone.viewport.width;
    assert.ok(Math.abs(safe.y - 34 * perPoint) < 1, `the home bar's height is left free at the bottom: ${safe.y}`);
    assert.ok(Math.abs(view.h - safe.y - safe.h - 47 * perPoint) < 1, `the notch's at the top: ${JSON.stringify(safe)}`);
    await shot(page, 'phone-notch.png');
    await context.close();
  });

  await t.test('a phone on its side shows "turn your phone" and pauses the flight', async () => {
    const context = await browser.newContext(phone);
    const page = watch(await context.newPage(), problems);
    const finger = await Finger.on(context, page);
    await open(page, server.url);
    assert.equal(await shown(page, 'turn'), false, 'upright, the game shows');
    await finger.press(page, 'WS_MenuMain.On_StartGame');
    await until(page, 'the flight', () => window.skyward.dump('scene').index === 4 && window.skyward.dump('rocket').y > 1);
    await page.setViewportSize({ width: 844, height: 390 });
    await until(page, 'the turn screen', () => !document.getElementById('turn').hidden);
    await until(page, 'the pause', () => window.skyward.dump('scene').timeScale === 0);
    await shot(page, 'landscape.png');
    await page.setViewportSize(phone.viewport);
    await until(page, 'the game again', () => document.getElementById('turn').hidden);
    assert.equal((await dump(page, 'scene')).timeScale, 0, 'the flight waits for RESUME');
    assert.ok(await page.evaluate(() => window.skyward.button('GP_PauseMenu.OnClick_Resume')), 'the pause panel shows');
    await context.close();
  });

  await t.test('a phone opened on its side asks to be turned, a desktop window never does', async () => {
    for (const [options, turned] of [[{ ...phone, viewport: { width: 844, height: 390 } }, true],
                                     [{ viewport: { width: 844, height: 390 } }, false]]) {
      const context = await browser.newContext(options);
      const page = watch(await context.newPage(), problems);
      await page.goto(server.url + 'index.html');
      await until(page, 'the game to load', () => window.skyward && window.skyward.firstFrameMs() !== null, null, 60000);
      assert.equal(await shown(page, 'turn'), turned, options.hasTouch ? 'a phone' : 'a desktop window');
      await context.close();
    }
  });

  await t.test('without IndexedDB the game plays, with a notice that progress is not kept', async () => {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { configurable: true, value: undefined }));
    const page = watch(await context.newPage(), problems);
    await open(page, server.url);
    assert.equal((await dump(page, 'scene')).index, 0, 'the main menu');
    assert.equal((await page.evaluate(() => window.skyward.storage())).persistent, false);
    assert.match(await page.textContent('#notice'), /progress/);
    await context.close();
  });

  await t.test('without Web Locks the newest tab owns the saves and an older one stops at its next save', async () => {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { configurable: true, get: () => undefined }));
    const older = watch(await context.newPage(), problems);
    await open(older, server.url);
    const newer = watch(await context.newPage(), problems);
    await open(newer, server.url);
    await older.bringToFront();
    const before = (await older.evaluate(() => window.skyward.storage())).stored;
    const finger = await Finger.on(context, older);
    await finger.press(older, 'WS_MenuMain.On_Audio_Manage');  // the sound switch saves the options
    await until(older, 'the older tab to stop', () => window.skyward.storage().stopped === true);
    const after = await older.evaluate(() => window.skyward.storage());
    assert.ok(after.writes > before && after.stored === before, `it stored nothing more: ${JSON.stringify(after)}`);
    assert.equal(await shown(older, 'elsewhere'), true, 'it says another tab plays');
    await context.close();
  });

  await t.test('the manifest names the game and its icons of both sizes', async () => {
    const context = await browser.newContext();
    const page = watch(await context.newPage(), problems);
    await page.goto(server.url + 'index.html');
    const manifest = await page.evaluate(async () => {
      const href = document.querySelector('link[rel=manifest]').href;
      return (await fetch(href)).json();
    });
    assert.equal(manifest.short_name, 'Skyward');
    assert.equal(manifest.orientation, 'portrait');
    for (const size of ['192x192', '512x512']) {
      const icon = manifest.icons.find((i) => i.sizes === size);
      assert.ok(icon, `an icon of ${size}`);
      const answer = await page.evaluate(async (src) => {
        const r = await fetch(src);
        const bitmap = await createImageBitmap(await r.blob());
        return [r.headers.get('Content-Type'), `${bitmap.width}x${bitmap.height}`];
      }, icon.src);
      assert.deepEqual(answer, ['image/png', size]);
    }
    await context.close();
  });

  assert.deepEqual(problems, [], 'no errors on the pages');
});

// The browser build, played as a person on a phone would: the page served by scripts/serve-web
// and opened in Debian's headless Chromium with a touch screen. The sound is suspended as a
// phone's browser starts it (headless Chromium itself lets a page play at once). START tapped where the page says it is, the rocket steered by holding a
// finger on either half, the tab hidden (the flight pauses, the sound stops) and RESUME tapped,
// the flight flown to its end; the page reloaded to see that the coins were kept; a second tab
// that must not play over the first; and the page reloaded offline. Buttons are found by their
// handlers, never by pixels. Each step below leaves the page as the next one expects it.
//
//   node --test tests/web/          (after scripts/build-web; scripts/test-web does both)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { dump, Finger, launch, open, phone, setHidden, shot, shown, until, watch } from './page.mjs';

const audioState = (page) => page.evaluate(() => (window.Module.skywardAudio ? window.Module.skywardAudio.state : null));
const coinsOf = async (page) => (await dump(page, 'GLB_PlayerInfo')).TotalCoins;

test('a phone plays a flight by touch and keeps its progress, in one tab at a time and offline', async (t) => {
  const { server, browser } = await launch(t);
  const context = await browser.newContext(phone);
  // The phone's vibrator, as the page reaches it.
  await context.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (ms) => {
      window.vibrations.push(ms);
      return true;
    };
  });
  const problems = [];
  const page = watch(await context.newPage(), problems);
  const finger = await Finger.on(context, page);
  const { width, height } = phone.viewport;
  let coins = 0;

  await t.test('the main menu opens on the stored saves, with no EXIT in a page', async () => {
    t.diagnostic(`first frame ${await open(page, server.url)} ms after navigation`);
    const storage = await page.evaluate(() => window.skyward.storage());
    assert.equal(storage.persistent, true, 'the data folder is on IndexedDB');
    assert.equal((await dump(page, 'scene')).index, 0, 'the game starts in the main menu');
    assert.equal(await page.evaluate(() => window.skyward.button('WS_MenuMain.On_ExitGame')), null, 'no EXIT button');
    await shot(page, 'menu.png');
  });

  await t.test('every tap wakes the sound until it runs', async () => {
    for (const [what, x, y] of [['an empty spot', width * 0.5, height * 0.05], ['the sky again', width * 0.1, height * 0.1]]) {
      await page.evaluate(() => window.Module.skywardAudio.suspend());
      assert.equal(await audioState(page), 'suspended');
      await finger.tap(x, y);
      await until(page, `the sound to run after a tap on ${what}`, () => window.Module.skywardAudio.state === 'running');
    }
    assert.equal((await dump(page, 'scene')).index, 0, 'the taps pressed nothing');
  });

  await t.test('one tap on START starts the flight and the sound', async () => {
    await finger.press(page, 'WS_MenuMain.On_StartGame');
    await until(page, 'the flight scene', () => window.skyward.dump('scene').index === 4);
    await until(page, 'the sound to run', () => window.Module.skywardAudio.state === 'running');
    await until(page, 'the rocket to climb', () => window.skyward.dump('rocket').y > 1);
    assert.equal(await page.evaluate(() => window.skyward.keepAwake()), true, 'the screen is kept on in flight');
    const heap = await page.evaluate(() => window.Module.HEAP8.length);
    const buffer = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    t.diagnostic(`wasm heap ${(heap / 1048576).toFixed(0)} MB in flight, drawing buffer ${buffer.join('x')}`);
    assert.ok(buffer[0] <= 1080, `the drawing buffer is no wider than 1080 pixels: ${buffer}`);
  });

  await t.test('a finger held on either half turns the rocket that way', async () => {
    const straight = (await dump(page, 'rocket')).rotation;
    await finger.down(width * 0.2, height * 0.6);
    await page.waitForTimeout(700);
    const leftTurn = (await dump(page, 'rocket')).rotation;
    await finger.up();
    assert.ok(leftTurn > straight + 5, `holding the left half turns left: ${straight} -> ${leftTurn}`);
    await shot(page, 'flight.png');
    await finger.down(width * 0.8, height * 0.6);
    await page.waitForTimeout(700);
    const rightTurn = (await dump(page, 'rocket')).rotation;
    assert.ok(rightTurn < leftTurn - 5, `holding the right half turns right: ${leftTurn} -> ${rightTurn}`);
  });

  await t.test('a hidden tab pauses the flight and its sound until RESUME', async () => {
    // Hidden with the finger still down: the flight pauses itself, as on the desktop's focus
    // loss, and stays paused with the page shown again until RESUME is tapped.
    await setHidden(page, true);
    await until(page, 'the pause of a hidden page', () => window.skyward.dump('scene').timeScale === 0);
    await until(page, 'the sound to stop', () => window.Module.skywardAudio.state === 'suspended');
    await finger.up();
    await setHidden(page, false);
    const paused = await dump(page, 'rocket');
    await page.waitForTimeout(500);
    assert.deepEqual([(await dump(page, 'rocket')).y, (await dump(page, 'scene')).timeScale], [paused.y, 0],
                     'the flight stays paused');
    assert.equal(await page.evaluate(() => window.skyward.keepAwake()), false, 'a paused flight lets the screen sleep');
    await shot(page, 'paused.png');
    await finger.press(page, 'GP_PauseMenu.OnClick_Resume');
    await until(page, 'the flight to resume', () => window.skyward.dump('scene').timeScale === 1);
    await until(page, 'the sound to run again', () => window.Module.skywardAudio.state === 'running');
  });

  await t.test('the flight ends on its own and its coins are stored', async () => {
    const a = await dump(page, 'scene');
    const aAt = Date.now();
    await page.waitForTimeout(3000);
    const b = await dump(page, 'scene');
    t.diagnostic(`${((b.frame - a.frame) * 1000 / (Date.now() - aAt)).toFixed(1)} frames per second in flight`);
    await until(page, 'the end of the flight', () => window.skyward.dump('rocket').active === false, null, 90000);
    coins = await coinsOf(page);
    assert.ok(coins >= 5, `a flight earns at least the height coins (${coins})`);
    assert.ok((await page.evaluate(() => window.vibrations)).length >= 1, 'the end of the flight vibrates the phone');
    await until(page, 'the saves to reach IndexedDB', () => {
      const s = window.skyward.storage();
      return s.writes > 0 && s.stored === s.writes && !s.flushing;
    });
    await until(page, 'the end-of-flight panel', () => window.skyward.button('GP_MenuControl.OnClick_Restart') !== null);
    await page.waitForTimeout(2500);  // the tally counts up
    await shot(page, 'end.png');
    // MENU, low on the left of the panel: a tap far from the middle lands on its button too.
    await finger.press(page, 'GP_MenuControl.OnClick_MainMenu');
    await until(page, 'the main menu', () => window.skyward.dump('scene').index === 0);
  });

  await t.test('the coins survive a reload', async () => {
    await open(page, server.url);
    await until(page, 'the profile', () => window.skyward.dump('GLB_PlayerInfo') !== null);
    assert.equal(await coinsOf(page), coins);
    await shot(page, 'reloaded.png');
  });

  await t.test('a second tab does not play until asked, and then the first stops saving', async () => {
    const second = watch(await context.newPage(), problems);
    await second.goto(server.url + 'index.html');
    await until(second, 'the open-elsewhere screen', () => !document.getElementById('elsewhere').hidden, null, 60000);
    await shot(second, 'second-tab.png');
    assert.equal(await second.evaluate(() => window.skyward.firstFrameMs()), null, 'the second tab does not play');
    assert.equal(await shown(page, 'elsewhere'), false, 'the first tab plays on');
    assert.equal(await coinsOf(page), coins, 'the first tab keeps its coins');

    await second.click('#elsewhereButton');
    await until(second, 'the second tab to play', () => window.skyward.firstFrameMs() !== null, null, 60000);
    await until(second, 'its profile', () => window.skyward.dump('GLB_PlayerInfo') !== null);
    assert.equal(await coinsOf(second), coins, 'the second tab reads what the first stored');
    await until(page, 'the first tab to stop', () => window.skyward.storage().stopped === true);
    assert.equal(await shown(page, 'elsewhere'), true, 'the first tab says it stopped');
    await shot(page, 'first-tab-stopped.png');
    await page.close();

    // Back in the tab that plays now: offline after one visit, a reload still reaches the menu.
    await until(second, 'the offline copy', async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && navigator.serviceWorker.controller);
    });
    await context.setOffline(true);
    await open(second, server.url);
    assert.equal((await dump(second, 'scene')).index, 0, 'offline, the page reaches the main menu');
    assert.equal(await coinsOf(second), coins, 'with the coins');
    await context.setOffline(false);
  });

  assert.deepEqual(problems, [], 'no errors on the page');
});

// The browser build played by gamepad: the page's Gamepad API is given a standard pad (the kind
// SDL maps itself), which plugs in, presses START with the d-pad and A, steers left with the
// stick, pauses and resumes with Start, and is pulled out mid-flight, which pauses the flight.
//
//   node --test tests/web/          (after scripts/build-web; scripts/test-web does both)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { dump, launch, open, until, watch } from './page.mjs';

// Before the page's own scripts: navigator.getGamepads() answers with a pad the test holds
// (window.testPad), plugged in and pulled out by the Gamepad API's own events.
function fakeGamepadApi() {
  const pad = {
    id: 'Skyward test pad (STANDARD GAMEPAD)',
    index: 0,
    connected: false,
    mapping: 'standard',
    timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  const changed = () => {
    pad.timestamp += 1;
  };
  const announce = (type) => {
    const event = new Event(type);
    Object.defineProperty(event, 'gamepad', { value: pad });
    window.dispatchEvent(event);
  };
  navigator.getGamepads = () => [pad.connected ? pad : null, null, null, null];
  window.testPad = {
    plug() {
      pad.connected = true;
      changed();
      announce('gamepadconnected');
    },
    unplug() {
      pad.connected = false;
      changed();
      announce('gamepaddisconnected');
    },
    button(i, pressed) {
      pad.buttons[i] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
      changed();
    },
    axis(i, value) {
      pad.axes[i] = value;
      changed();
    },
  };
}

// The standard mapping's buttons.
const A = 0, START = 9, DPAD_DOWN = 13;

test('a flight started, steered, paused and resumed by gamepad; pulling it out pauses', async (t) => {
  const { server, browser } = await launch(t);
  const page = await (await browser.newContext({ viewport: { width: 390, height: 844 } })).newPage();
  const problems = [];
  watch(page, problems);
  if (process.env.SKYWARD_PAGE_LOG) page.on('console', (m) => console.log(`page: ${m.text()}`));
  await page.addInitScript(fakeGamepadApi);
  await open(page, server.url);
  // A press held long enough for a frame or two to see it.
  const press = async (button) => {
    await page.evaluate((b) => window.testPad.button(b, true), button);
    await page.waitForTimeout(150);
    await page.evaluate((b) => window.testPad.button(b, false), button);
    await page.waitForTimeout(150);
  };

  await page.evaluate(() => window.testPad.plug());
  await page.waitForTimeout(300);
  await press(DPAD_DOWN);  // the focus ring shows on START
  await press(A);
  await until(page, 'the flight scene', () => window.skyward.dump('scene').index === 4);
  await until(page, 'the rocket to climb', () => window.skyward.dump('rocket').y > 1);

  // SDL takes the first value a stick reports as its resting place (a real stick is never quite
  // still, so that is a value near the middle): a stir inside the dead zone comes first.
  await page.evaluate(() => window.testPad.axis(0, 0.02));
  await page.waitForTimeout(150);
  const straight = (await dump(page, 'rocket')).rotation;
  await page.evaluate(() => window.testPad.axis(0, -1));
  await page.waitForTimeout(700);
  await page.evaluate(() => window.testPad.axis(0, 0));
  const leftTurn = (await dump(page, 'rocket')).rotation;
  assert.ok(leftTurn > straight + 5, `the stick to the left turns left: ${straight} -> ${leftTurn}`);

  await press(START);
  await until(page, 'the pause by Start', () => window.skyward.dump('scene').timeScale === 0);
  await press(START);
  await until(page, 'the flight to resume by Start', () => window.skyward.dump('scene').timeScale === 1);

  await page.evaluate(() => window.testPad.unplug());
  await until(page, 'the pause of a pad pulled out', () => window.skyward.dump('scene').timeScale === 0);
  assert.deepEqual(problems, [], 'no errors on the page');
});

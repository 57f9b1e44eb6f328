// Keys the program gives no meaning to stay the browser's (zoom, full screen, the developer tools,
// Tab where no entry line takes it); the bell is heard from the first one, one tone at a time.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, stats, waitForRow } from "./browser.mjs";
import { FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// Whether the page cancelled the key's default (a listener on the window hears it last).
async function cancelled(page, modifiers, key) {
  await page.evaluate(() => {
    window.lastKey = null;
    window.addEventListener("keydown", (ev) => { window.lastKey = ev.defaultPrevented; }, { once: true });
  });
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
  return page.evaluate(() => window.lastKey);
}

test("zoom, F11, F12, the developer tools and Tab on a menu stay the browser's", async () => {
  const page = await openPage(session);
  const browsers = [[["Control"], "Equal"], [["Control"], "Minus"], [["Control"], "Digit0"], [["Control"], "NumpadAdd"],
                    [[], "F11"], [[], "F12"], [["Control", "Shift"], "KeyI"], [["Control", "Shift"], "KeyJ"], [[], "Tab"]];
  for (const [mods, key] of browsers) assert.equal(await cancelled(page, mods, key), false, `${mods.join("+")}+${key}`);
  // The program's own keys are still its own: a menu letter, F1, and Tab at an entry line.
  assert.equal(await cancelled(page, [], "KeyA"), true);
  assert.equal(await cancelled(page, [], "F1"), true);
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  assert.equal(await cancelled(page, [], "Tab"), true);
  assert.equal(await cancelled(page, ["Control"], "Minus"), false);
  await page.close();
});

test("the first bell is heard; a run of bells plays one tone at a time", async () => {
  const page = await openPage(session);
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.press("ArrowUp"); // no meaning at an entry line: the bell
  await page.waitForFunction(() => window.torvexStats.bells === 1);
  assert.equal((await stats(page)).tones.length, 1);
  await new Promise((r) => setTimeout(r, 200));
  for (let i = 0; i < 40; i++) await page.keyboard.press("ArrowUp");
  await page.waitForFunction(() => window.torvexStats.bells === 41);
  const { tones } = await stats(page);
  for (let i = 1; i < tones.length; i++) assert.ok(tones[i][0] >= tones[i - 1][1], JSON.stringify(tones));
  assert.ok(tones.length >= 2 && tones.length < 20, `${tones.length} tones`);
  await page.close();
});

// Keys the program gives no meaning to on the screen shown stay the browser's (zoom, full screen, the
// developer tools, reload, the history; find, print, save and Tab where no entry line takes them); the bell is heard from the first one, one tone at a time.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, stats, waitForRow } from "./browser.mjs";
import { FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// Whether the page cancelled the key's default. A listener on the window hears a key last; it notes
// the key itself (not the modifiers pressed before it) and then cancels it, so that the browser does
// not reload or print during the test.
async function cancelled(page, modifiers, key) {
  await page.evaluate((code) => {
    window.lastKey = null;
    if (!window.keyNoter) {
      window.keyNoter = (ev) => {
        if (ev.code !== window.keyCode) return;
        window.lastKey = ev.defaultPrevented;
        ev.preventDefault();
      };
      window.addEventListener("keydown", window.keyNoter);
    }
    window.keyCode = code;
  }, key);
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
  return page.evaluate(() => window.lastKey);
}

// [modifiers, key, the browser's on a menu, the browser's at an entry line]
const KEYS = [
  [["Control"], "Equal", true, true], // zoom
  [["Control"], "Minus", true, true],
  [["Control"], "Digit0", true, true],
  [["Control"], "NumpadAdd", true, true],
  [[], "F11", true, true], // full screen
  [[], "F12", true, true], // the developer tools
  [["Control", "Shift"], "KeyI", true, true],
  [["Control", "Shift"], "KeyJ", true, true],
  [[], "F5", true, true], // reload
  [["Control"], "F5", true, true],
  [["Alt"], "ArrowLeft", true, true], // back and forward
  [["Alt"], "ArrowRight", true, true],
  [["Control"], "KeyR", true, false], // reload; Ins at an entry line
  [["Control"], "KeyF", true, false], // find; a word to the right
  [["Control"], "KeyP", true, false], // print; a control character typed
  [["Control"], "KeyS", true, false], // save
  [["Control"], "KeyL", true, false], // the address bar; the bell
  [["Alt"], "KeyF", true, false], // the browser's menu; the bell
  [[], "Tab", true, false],
  [["Control"], "KeyC", false, false], // the break key (no selection)
  [[], "KeyA", false, false],
  [[], "F1", false, false],
  [[], "Enter", false, false],
];

test("each key the program does not use on the screen shown stays the browser's", async () => {
  const page = await openPage(session);
  const wrong = [];
  const check = async (where, column) => {
    for (const row of KEYS) {
      const [mods, key] = row;
      // Keys that change the screen are left for last on the menu.
      if (where === "menu" && ["KeyA", "KeyC", "Enter"].includes(key)) continue;
      if (where === "entry" && ["KeyC", "Enter"].includes(key)) continue;
      const got = !(await cancelled(page, mods, key));
      if (got !== row[column]) wrong.push(`${where}: ${[...mods, key].join("+")} ${got ? "the browser's" : "the program's"}`);
    }
  };
  await check("menu", 2);
  assert.equal(await cancelled(page, [], "KeyA"), true);
  await waitForRow(page, 5, (r) => r.includes("A)")); // the menu of L and C
  assert.equal(await cancelled(page, [], "KeyA"), true);
  await waitForRow(page, 6, FR_PROMPT);
  await check("entry", 3);
  assert.deepEqual(wrong, []);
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

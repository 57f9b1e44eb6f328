// The farewell screen ends on a key or after its ten seconds, with two bells either way; then the
// screen stays as the console left it (mode 0, cleared, the cursor shown at the top left), a line
// under it says so, and the next key or a tap anywhere starts the program again.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { cellLook, cursor, openBrowser, openPage, rows, screenshot, stats, waitForRow } from "./browser.mjs";
import { FAREWELL, FIRST_SCREEN } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

async function farewell(page) {
  await page.keyboard.press("x");
  await waitForRow(page, 4, FAREWELL[4]);
  assert.equal((await rows(page))[1], FAREWELL[2]);
  return Date.now();
}

async function endedScreen(page) {
  await page.waitForFunction(() => window.torvexStats.exits.length === 1, { timeout: 15000 });
  const screen = await rows(page);
  return { blank: screen.every((row) => row === ""), bg: (await cellLook(page, 1, 1)).bg,
           cursor: await cursor(page), running: await page.evaluate(() => window.torvex.running),
           note: await page.evaluate(() => document.getElementById("status").textContent) };
}

const ENDED_NOTE = "Il programma è terminato: premere un tasto o toccare lo schermo per avviarlo di nuovo.";

test("a key ends the farewell screen at once; the next key starts again", async () => {
  const page = await openPage(session);
  await farewell(page);
  await page.keyboard.press("Enter");
  const screen = await endedScreen(page);
  assert.deepEqual(screen, { blank: true, bg: "rgb(0, 0, 0)", cursor: [1, 1, true], running: false, note: ENDED_NOTE });
  await screenshot(page, "ended");
  const s = await stats(page);
  assert.deepEqual([s.exits, s.bells], [[0], 2]);
  await page.keyboard.press("a"); // starts a new run, and is not a key of it
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(await rows(page), FIRST_SCREEN);
  assert.equal((await stats(page)).runs, 2);
  await page.close();
});

test("keys that give no character leave it; ten seconds end it; a tap on the page starts again", async () => {
  const page = await openPage(session, { viewport: { width: 390, height: 844 }, touch: true });
  const shown = await farewell(page);
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("F1");
  await page.waitForFunction(() => window.torvexStats.exits.length === 1, { timeout: 15000 });
  const waited = Date.now() - shown;
  assert.ok(waited >= 9500 && waited < 12000, `ended after ${waited} ms`);
  assert.equal((await stats(page)).bells, 2);
  assert.equal((await endedScreen(page)).note, ENDED_NOTE);
  await screenshot(page, "ended_phone");
  // A tap on the black band below the grid, far from it: the focus stays on the input (the soft
  // keyboard stays open) and a new run starts.
  await page.touchscreen.tap(200, 780);
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.equal((await stats(page)).runs, 2);
  assert.equal(await page.evaluate(() => document.activeElement.id), "input");
  assert.equal(await page.evaluate(() => window.torvex.running), true);
  await page.close();
});

// The farewell screen ends on a key or after its ten seconds, with two bells either way; then the
// screen stays as the console left it (mode 0, cleared, the cursor shown at the top left) and the
// next key or tap starts the program again.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, rows, stats, waitForRow } from "./browser.mjs";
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
  return page.evaluate(() => {
    const t = window.term;
    const cell = t.buffer.active.getLine(0).getCell(0);
    const core = t._core; // the cursor's visibility is not in the public API
    return { blank: t.buffer.active.getLine(0).translateToString(true).trim() === "",
             bg: cell.getBgColor(),
             cursor: [t.buffer.active.cursorY, t.buffer.active.cursorX],
             cursorShown: core ? !core.coreService.isCursorHidden : null };
  });
}

test("a key ends the farewell screen at once; the next key starts again", async () => {
  const page = await openPage(session);
  await farewell(page);
  await page.keyboard.press("Enter");
  const screen = await endedScreen(page);
  assert.deepEqual(screen, { blank: true, bg: 0x000000, cursor: [0, 0], cursorShown: true });
  const s = await stats(page);
  assert.deepEqual([s.exits, s.bells], [[0], 2]);
  await page.keyboard.press("a"); // starts a new run, and is not a key of it
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(await rows(page), FIRST_SCREEN);
  assert.equal((await stats(page)).runs, 2);
  await page.close();
});

test("keys that give no character leave it; ten seconds end it; a tap starts again", async () => {
  const page = await openPage(session, { touch: true });
  const shown = await farewell(page);
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("F1");
  await page.waitForFunction(() => window.torvexStats.exits.length === 1, { timeout: 15000 });
  const waited = Date.now() - shown;
  assert.ok(waited >= 9500 && waited < 12000, `ended after ${waited} ms`);
  assert.equal((await stats(page)).bells, 2);
  await page.tap(".xterm-screen");
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.equal((await stats(page)).runs, 2);
  await page.close();
});

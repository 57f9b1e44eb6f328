// Copy and paste as in any other page: a double click selects a result, Ctrl+C with a selection
// copies it (and is not the break key), Ctrl+V, Shift+Insert and the paste event give the clipboard's
// text to the program as typed keys.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, rows, waitForRow, waitForScreen } from "./browser.mjs";
import { C_PROMPT, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

async function atFrPrompt() {
  const page = await openPage(session);
  await page.browserContext().overridePermissions(session.url, ["clipboard-read", "clipboard-write",
                                                                "clipboard-sanitized-write"]);
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  return page;
}

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());
const setClipboard = (page, text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);

// The centre of the cell at row, col (1-based), in the page's pixels.
const cellCentre = (page, row, col) => page.evaluate((row, col) => {
  const r = document.querySelectorAll("#grid .row")[row - 1].getBoundingClientRect();
  const w = r.width / 80;
  return { x: r.left + w * (col - 0.5), y: r.top + r.height / 2 };
}, row, col);

async function chord(page, modifier, key, commands) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key, commands ? { commands } : {});
  await page.keyboard.up(modifier);
}

test("a double click selects the result; Ctrl+C copies it and the program goes on", async () => {
  const page = await atFrPrompt();
  await page.keyboard.type("7000\n100\n");
  await waitForRow(page, 9, " 5.169388 µH");
  const at = await cellCentre(page, 9, 5);
  await page.mouse.click(at.x, at.y, { clickCount: 2 });
  assert.equal(await page.evaluate(() => String(window.getSelection())), "5.169388");
  await chord(page, "Control", "c");
  assert.equal(await clipboard(page), "5.169388");
  assert.equal(await page.evaluate(() => window.torvex.running), true);
  // A wider selection: whole rows, without the blanks that end them.
  await page.evaluate(() => {
    const rows = document.querySelectorAll("#grid .row");
    window.getSelection().setBaseAndExtent(rows[7], 0, rows[8], rows[8].childNodes.length);
  });
  await chord(page, "Control", "c");
  assert.equal(await clipboard(page), "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di\n 5.169388 µH");
  // Without a selection Ctrl+C is the break key again.
  await page.evaluate(() => window.getSelection().removeAllRanges());
  await page.keyboard.press("n");
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  await chord(page, "Control", "c");
  await waitForScreen(page, "*Interruzione*");
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("Ctrl+V, Shift+Insert and a paste event type the clipboard's text", async () => {
  const page = await atFrPrompt();
  await setClipboard(page, "70");
  await chord(page, "Control", "v", ["paste"]);
  await waitForRow(page, 6, FR_PROMPT + " 70");
  await setClipboard(page, "00\n");
  await chord(page, "Shift", "Insert", ["paste"]);
  await waitForRow(page, 7, C_PROMPT);
  assert.equal((await rows(page))[5], FR_PROMPT + " 7000");
  // A paste from the context menu, or by a page that embeds this one.
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "100\r\n");
    document.getElementById("input").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
  });
  await waitForRow(page, 9, " 5.169388 µH");
  // Ctrl+V is never a key of the program (it typed a glyph once).
  assert.ok(!(await rows(page)).join("").includes("▬"));
  assert.deepEqual(page.problems, []);
  await page.close();
});

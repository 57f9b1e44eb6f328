// The row of keys a soft keyboard lacks: shown only on a touch-only device, and there for good; its
// keys reach the program as the real keys do.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, waitForRow, waitForScreen } from "./browser.mjs";
import { C_PROMPT, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const rowShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById("keys")).display !== "none");
const tap = (page, key) => page.tap(`#keys button[data-key="${key}"]`);

test("not shown where there is a mouse and a keyboard", async () => {
  const page = await openPage(session);
  assert.equal(await rowShown(page), false);
  await page.close();
});

test("on a touch screen: Enter, Backspace, Esc, Left, Del and Ctrl+C from the row", async () => {
  const page = await openPage(session, { viewport: { width: 844, height: 390 }, touch: true, landscape: true });
  assert.equal(await rowShown(page), true);
  const fits = await page.evaluate(() => document.getElementById("grid").getBoundingClientRect().bottom
                                         <= document.getElementById("keys").getBoundingClientRect().top);
  assert.ok(fits);
  await page.keyboard.sendCharacter("a"); // a soft keyboard's text, through the input
  await page.keyboard.sendCharacter("a");
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.sendCharacter("1234");
  await tap(page, "Backspace");
  await waitForRow(page, 6, FR_PROMPT + " 123");
  await tap(page, "Escape");
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.sendCharacter("750");
  await tap(page, "ArrowLeft");
  await tap(page, "ArrowLeft");
  await tap(page, "Delete");
  await waitForRow(page, 6, FR_PROMPT + " 70");
  await tap(page, "Enter");
  await waitForRow(page, 7, C_PROMPT);
  // A key with a physical position does not put the row away on a touch-only device.
  await page.keyboard.press("Shift");
  await page.keyboard.press("9");
  await waitForRow(page, 7, C_PROMPT + " 9");
  assert.equal(await rowShown(page), true);
  await page.tap('#keys button[data-ctrl="1"]');
  await waitForScreen(page, "*Interruzione*");
  assert.equal(await page.evaluate(() => document.activeElement.id), "input");
  await page.close();
});

// The row of keys a touch keyboard lacks: shown only on a touch-only device, its keys reach the
// program as the real keys do, and a physical keyboard's first key puts it away.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, waitForRow, waitForScreen } from "./browser.mjs";
import { FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const rowShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById("keys")).display !== "none");

test("not shown where there is a mouse and a keyboard", async () => {
  const page = await openPage(session);
  assert.equal(await rowShown(page), false);
  await page.close();
});

test("on a touch screen: Esc, Left and Ctrl+C from the row", async () => {
  const page = await openPage(session, { viewport: { width: 390, height: 844 }, touch: true });
  assert.equal(await rowShown(page), true);
  // The grid still fits above the row.
  const fits = await page.evaluate(() => window.term.element.querySelector(".xterm-screen").getBoundingClientRect().bottom
                                         <= document.getElementById("keys").getBoundingClientRect().top);
  assert.ok(fits);
  await page.keyboard.sendCharacter("a"); // a touch keyboard's text, through the terminal
  await page.keyboard.sendCharacter("a");
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.sendCharacter("123");
  await waitForRow(page, 6, FR_PROMPT + " 123");
  await page.tap('#keys button[data-key="Escape"]');
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.sendCharacter("70");
  await page.tap('#keys button[data-key="ArrowLeft"]');
  await page.keyboard.sendCharacter("9");
  await waitForRow(page, 6, FR_PROMPT + " 79");
  await page.tap('#keys button[data-ctrl="1"]');
  await waitForScreen(page, "*Interruzione*");
  // A key with a physical position: a keyboard is attached after all.
  await page.keyboard.press("Shift");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => getComputedStyle(document.getElementById("keys")).display === "none");
  await page.close();
});

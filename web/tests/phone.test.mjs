// A phone: in portrait a hint to turn it, and pinch-zoom; in landscape with the soft keyboard open
// (a short window) the text keeps the size the width gives and the entry line is in view; the soft
// keyboard on digits at a number prompt (a key of the touch row switches to letters), on letters on
// the menus.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, screenshot, waitForRow } from "./browser.mjs";
import { C_PROMPT, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const PORTRAIT = { width: 390, height: 844 };
const LANDSCAPE = { width: 844, height: 390 };
const inputMode = (page) => page.evaluate(() => document.getElementById("input").inputMode);

test("portrait: a hint to turn the phone, and pinch-zoom that works", async () => {
  const page = await openPage(session, { viewport: PORTRAIT, touch: true });
  const hint = await page.evaluate(() => {
    const e = document.getElementById("turn");
    return getComputedStyle(e).display === "none" ? null : e.textContent;
  });
  assert.equal(hint, "Ruotare il telefono in orizzontale: le 80 colonne si leggono meglio.");
  const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
  assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
  await screenshot(page, "phone_portrait");
  const cdp = await page.createCDPSession();
  await cdp.send("Input.synthesizePinchGesture", { x: 195, y: 300, scaleFactor: 2.5 });
  assert.ok(await page.evaluate(() => window.visualViewport.scale) > 1.5);
  await page.close();
});

test("landscape: no hint; with the soft keyboard open the entry line stays in view", async () => {
  const page = await openPage(session, { viewport: LANDSCAPE, touch: true, landscape: true });
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "none");
  await page.keyboard.sendCharacter("a");
  await page.keyboard.sendCharacter("b");
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.sendCharacter("7000\r");
  await waitForRow(page, 7, (r) => r.endsWith("?")); // the inductance's prompt
  await screenshot(page, "phone_landscape");
  // The soft keyboard takes most of the height: the window is 844 x 200.
  await page.setViewport({ ...LANDSCAPE, height: 200, hasTouch: true, isMobile: true, isLandscape: true });
  await page.keyboard.sendCharacter("12");
  await waitForRow(page, 7, (r) => r.endsWith("? 12"));
  const view = await page.evaluate(() => {
    const screen = document.getElementById("screen").getBoundingClientRect();
    const row = document.querySelectorAll("#grid .row")[window.torvex.cursor()[0] - 1].getBoundingClientRect();
    const grid = document.getElementById("grid").getBoundingClientRect();
    return { inView: row.top >= screen.top && row.bottom <= screen.bottom, width: grid.width, rowHeight: row.height };
  });
  assert.ok(view.inView, JSON.stringify(view));
  assert.ok(view.width > LANDSCAPE.width * 0.9, JSON.stringify(view)); // not shrunk to the short height
  await screenshot(page, "phone_keyboard_open");
  await page.close();
});

test("the soft keyboard: digits at a number prompt, letters on a menu and after the ABC key", async () => {
  const page = await openPage(session, { viewport: LANDSCAPE, touch: true, landscape: true });
  assert.equal(await inputMode(page), "text");
  await page.keyboard.sendCharacter("a");
  await page.keyboard.sendCharacter("a");
  await waitForRow(page, 6, FR_PROMPT);
  assert.equal(await inputMode(page), "decimal");
  await page.tap("#letters");
  assert.equal(await inputMode(page), "text");
  assert.equal(await page.evaluate(() => document.activeElement.id), "input");
  await page.keyboard.sendCharacter("&H1B58\r"); // 7000 in hexadecimal
  await waitForRow(page, 7, C_PROMPT);
  assert.equal(await inputMode(page), "decimal"); // each entry starts on digits
  await page.keyboard.sendCharacter("100\r");
  await waitForRow(page, 9, " 5.169388 µH");
  assert.equal(await inputMode(page), "text"); // the yes/no question is a menu
  await page.close();
});

test("a soft keyboard's composition is typed as it goes, its corrections as Backspaces", async () => {
  const page = await openPage(session, { viewport: LANDSCAPE, touch: true, landscape: true });
  const cdp = await page.createCDPSession();
  const compose = (text) => cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
  await compose("a"); // a menu's letter, while the keyboard still composes its word
  await waitForRow(page, 5, (r) => r.includes("A)"));
  await compose("aa");
  await waitForRow(page, 6, FR_PROMPT);
  await cdp.send("Input.insertText", { text: "" }); // the keyboard ends its word
  await compose("7");
  await compose("70");
  await compose("79"); // the keyboard's correction of its last character
  await compose("790");
  await waitForRow(page, 6, FR_PROMPT + " 790");
  await cdp.send("Input.insertText", { text: "7900" });
  await waitForRow(page, 6, FR_PROMPT + " 7900");
  assert.deepEqual(page.problems, []);
  await page.close();
});

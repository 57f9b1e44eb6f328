// A phone: upright, the program's lines in a legible size, wrapped at the width, the value being typed
// under them, and pinch-zoom; turned, the grid of the same run; in landscape with the soft keyboard open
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

// The page's lines as they are shown: their text, their font size, whether they fit the width.
const shownLines = (page) => page.evaluate(() => {
  const box = document.getElementById("lines");
  const lines = [...box.querySelectorAll("p")];
  const grid = document.getElementById("grid").getBoundingClientRect();
  return {
    text: lines.map((p) => p.textContent.trim()).filter(Boolean),
    sizes: [...new Set(lines.map((p) => parseFloat(getComputedStyle(p).fontSize)))],
    wraps: box.scrollWidth <= box.clientWidth && lines.every((p) => p.getBoundingClientRect().right <= innerWidth),
    linesShown: box.getBoundingClientRect().width > 100,
    gridShown: grid.width > 100 && getComputedStyle(document.getElementById("grid")).opacity !== "0",
    entry: document.getElementById("entry").textContent,
    entrySize: parseFloat(getComputedStyle(document.getElementById("entry")).fontSize),
    entryBelow: document.getElementById("entry").getBoundingClientRect().top >= box.getBoundingClientRect().bottom - 1,
  };
});

test("upright: the program's lines at a legible size with the value typed below; turned, the grid of the same run", async () => {
  const page = await openPage(session, { viewport: PORTRAIT, touch: true });
  let view = await shownLines(page);
  assert.ok(view.linesShown && !view.gridShown, JSON.stringify(view));
  assert.ok(view.text.includes("MENU PRINCIPALE") && view.text.includes("A)  Determina L e C per una determinata FR"),
            JSON.stringify(view.text));
  assert.ok(view.text.every((line) => !/[░▒▓╔═║]/.test(line)), JSON.stringify(view.text));
  assert.ok(view.sizes.every((size) => size >= 16) && view.entrySize >= 16, JSON.stringify(view));
  assert.ok(view.wraps, JSON.stringify(view));
  const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
  assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
  await page.keyboard.sendCharacter("a");
  await page.keyboard.sendCharacter("a");
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.sendCharacter("7000");
  await page.waitForFunction(() => document.getElementById("entry").textContent === "7000 ");
  view = await shownLines(page);
  assert.equal(view.text.at(-1), FR_PROMPT.trim());
  assert.ok(view.entryBelow, JSON.stringify(view));
  await screenshot(page, "phone_upright");
  await page.keyboard.sendCharacter("\r");
  await waitForRow(page, 7, (r) => r.endsWith("?"));
  view = await shownLines(page);
  assert.equal(view.text.at(-2), FR_PROMPT.trim() + " 7000");
  // Turned: the grid again, at the same prompt; the lines stay for assistive technology.
  await page.setViewport({ ...LANDSCAPE, hasTouch: true, isMobile: true, isLandscape: true });
  await page.waitForFunction(() => !document.body.classList.contains("upright"));
  view = await shownLines(page);
  assert.ok(view.gridShown && !view.linesShown, JSON.stringify(view));
  await page.keyboard.sendCharacter("12\r");
  await waitForRow(page, 11, "Vuoi calcolare la bobina? (S/N)");
  await page.setViewport({ ...PORTRAIT, hasTouch: true, isMobile: true });
  await page.waitForFunction(() => document.body.classList.contains("upright"));
  view = await shownLines(page);
  assert.ok(view.text.some((line) => line.endsWith("? 12")), JSON.stringify(view.text));
  const cdp = await page.createCDPSession();
  await cdp.send("Input.synthesizePinchGesture", { x: 195, y: 300, scaleFactor: 2.5 });
  assert.ok(await page.evaluate(() => window.visualViewport.scale) > 1.5);
  await page.close();
});

test("landscape: with the soft keyboard open the entry line stays in view", async () => {
  const page = await openPage(session, { viewport: LANDSCAPE, touch: true, landscape: true });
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

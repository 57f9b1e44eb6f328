// A calculation typed with real key events: the inductance for FR 7000 kHz and C 100 pF, the line
// editor's keys on the way, and the fatal report when FR is 0.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { cursor, openBrowser, openPage, rows, screenshot, stats, waitForRow, waitForScreen } from "./browser.mjs";
import { BANNER, C_PROMPT, FIRST_SCREEN, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// The cursor's shape as drawn.
const cursorStyle = (page) => page.evaluate(() => (document.getElementById("cursor").className === "underline" ? "underline" : "block"));

// Keys one at a time, as a person types them: each one waits for the screen it leads to.
async function keys(page, ...names) {
  for (const name of names) await page.keyboard.press(name);
}

// A new page at the FR prompt of the inductance for a capacitance, reached with the given menu keys.
async function atFrPrompt(...menuKeys) {
  const page = await openPage(session);
  await keys(page, ...menuKeys);
  await waitForRow(page, 6, FR_PROMPT);
  return page;
}

test("L for C 100 pF at 7000 kHz is 5.169388 µH", async () => {
  const page = await atFrPrompt("a", "A"); // a menu key matches in either case
  await page.keyboard.type("7000");
  await waitForRow(page, 6, FR_PROMPT + " 7000");
  await keys(page, "Enter");
  await waitForRow(page, 7, C_PROMPT);
  await page.keyboard.type("100");
  await keys(page, "Enter");
  await waitForRow(page, 11, "Vuoi calcolare la bobina? (S/N)");
  const screen = await rows(page);
  assert.deepEqual(screen.slice(0, 11), [
    BANNER,
    "",
    " Determina L e C per una determinata FR",
    "",
    " Calcola L per un determinato valore di C",
    FR_PROMPT + " 7000",
    C_PROMPT + " 100",
    "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di",
    " 5.169388 µH",
    "",
    "Vuoi calcolare la bobina? (S/N)",
  ]);
  assert.deepEqual(page.problems, []);
  // The picture of the page in the README.
  await screenshot(page, "l_calc");
  await page.close();
});

test("the line editor's Esc, Home, Ins and Left", async () => {
  const page = await atFrPrompt("a", "a");
  await page.keyboard.type("95");
  await waitForRow(page, 6, FR_PROMPT + " 95");
  await keys(page, "Escape"); // erases the line
  await waitForRow(page, 6, FR_PROMPT);
  await page.keyboard.type("000");
  await keys(page, "Home", "Insert", "7"); // insert mode: the 7 goes in before the zeros
  await waitForRow(page, 6, FR_PROMPT + " 7000");
  assert.equal(await cursorStyle(page), "underline"); // the insert mode's cursor
  assert.deepEqual(await cursor(page), [6, FR_PROMPT.length + 3, true]); // after the 7
  await keys(page, "Enter");
  await waitForRow(page, 7, C_PROMPT);
  await page.keyboard.type("190");
  await keys(page, "ArrowLeft", "ArrowLeft", "0"); // overwrite mode again: the 0 replaces the 9
  await waitForRow(page, 7, C_PROMPT + " 100");
  assert.equal(await cursorStyle(page), "block"); // a new entry starts in overwrite mode
  await keys(page, "Enter");
  await waitForRow(page, 9, " 5.169388 µH");
  await page.close();
});

test("FR 0 ends with the fatal report; a key after the end starts again", async () => {
  const page = await atFrPrompt("a", "a");
  await keys(page, "0", "Enter");
  await waitForRow(page, 7, C_PROMPT);
  await page.keyboard.type("100");
  await keys(page, "Enter");
  const report = "Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028";
  const screen = await waitForScreen(page, "Premere un tasto per tornare al sistema");
  const at = screen.indexOf(report);
  assert.deepEqual(screen.slice(at - 1, at + 3), ["", report, "", "Premere un tasto per tornare al sistema"]);
  // Keys typed in the first 300 ms after the prompt are dropped, as typed ahead.
  await new Promise((r) => setTimeout(r, 400));
  await keys(page, "Enter");
  await page.waitForFunction(() => window.torvexStats.exits.length === 1);
  assert.deepEqual((await stats(page)).exits, [1]);
  // The last screen stays until a key starts a new run.
  assert.ok((await rows(page)).includes(report));
  await keys(page, "z");
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(await rows(page), FIRST_SCREEN);
  assert.equal((await stats(page)).runs, 2);
  await page.close();
});

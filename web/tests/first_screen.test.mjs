// The page at load: the first screen in the terminal's buffer, in the console's colours, the grid
// 80x25 however large the window, the keyboard focus on the terminal, and the site alone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, rows, screenshot, waitForRow } from "./browser.mjs";
import { FIRST_SCREEN } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

test("the first screen shows the title and the main menu", async () => {
  const page = await openPage(session);
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(await rows(page), FIRST_SCREEN);
  // Light cyan on the background of colour value 17 (red 0, green 85, blue 170), in 24-bit colour.
  const look = await page.evaluate(() => {
    const line = window.term.buffer.active.getLine(15);
    const cell = line.getCell(30); // the M of MENU PRINCIPALE
    const blank = window.term.buffer.active.getLine(24).getCell(0);
    return { ch: cell.getChars(), fgRgb: cell.isFgRGB(), fg: cell.getFgColor(), bg: cell.getBgColor(),
             blankBg: blank.getBgColor(), focused: document.activeElement === window.term.textarea,
             font: [...document.fonts].some((f) => f.family.replace(/"/g, "") === "TORVEX cp437" && f.status === "loaded") };
  });
  assert.deepEqual(look, { ch: "M", fgRgb: true, fg: 0x55ffff, bg: 0x0055aa, blankBg: 0x0055aa, focused: true,
                           font: true });
  await screenshot(page, "first_screen");
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the grid stays 80x25 and fits windows large and small", async () => {
  for (const viewport of [{ width: 1600, height: 1000 }, { width: 800, height: 600 }, { width: 390, height: 844 }]) {
    const page = await openPage(session, { viewport });
    const fit = await page.evaluate(() => {
      const r = window.term.element.querySelector(".xterm-screen").getBoundingClientRect();
      return { cols: window.term.cols, rows: window.term.rows, right: r.right, bottom: r.bottom,
               width: r.width, font: window.term.options.fontSize };
    });
    assert.equal(fit.cols, 80);
    assert.equal(fit.rows, 25);
    assert.ok(fit.right <= viewport.width && fit.bottom <= viewport.height, JSON.stringify({ viewport, fit }));
    // The cells fill the window's width or height, less at most one step of the font size.
    assert.ok(fit.width >= viewport.width * 0.9 || fit.bottom >= viewport.height * 0.85, JSON.stringify({ viewport, fit }));
    await page.close();
  }
});

test("nothing but the site is fetched", async () => {
  const page = await session.browser.newPage();
  const foreign = [];
  page.on("request", (r) => { if (!r.url().startsWith(session.url) && !r.url().startsWith("data:")) foreign.push(r.url()); });
  await page.goto(session.url, { waitUntil: "networkidle0" });
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(foreign, []);
  await page.close();
});

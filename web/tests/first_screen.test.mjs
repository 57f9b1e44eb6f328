// The page at load: the first screen as the page's own text, in the console's colours and its font,
// the grid 80x25 however large the window, the keyboard focus on the page's input, and the site alone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { cellLook, openBrowser, openPage, painted, rows, screenshot, waitForRow } from "./browser.mjs";
import { FIRST_SCREEN } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

test("the first screen shows the title and the main menu", async () => {
  const page = await openPage(session);
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(await rows(page), FIRST_SCREEN);
  // Light cyan on the background of colour value 17 (red 0, green 85, blue 170).
  assert.deepEqual(await cellLook(page, 16, 31), { ch: "M", fg: "rgb(85, 255, 255)", bg: "rgb(0, 85, 170)" });
  assert.deepEqual((await cellLook(page, 25, 1)).bg, "rgb(0, 85, 170)");
  const look = await page.evaluate(() => ({
    focused: document.activeElement === document.getElementById("input"),
    font: [...document.fonts].some((f) => f.family.replace(/"/g, "") === "TORVEX cp437" && f.status === "loaded"),
    loading: Boolean(document.getElementById("loading")),
    running: window.torvex.running,
  }));
  assert.deepEqual(look, { focused: true, font: true, loading: false, running: true });
  await screenshot(page, "first_screen");
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the grid stays 80x25 and fits windows large and small", async () => {
  for (const viewport of [{ width: 1600, height: 1000 }, { width: 800, height: 600 }, { width: 640, height: 360 }]) {
    const page = await openPage(session, { viewport });
    const fit = await page.evaluate(() => {
      const rows = [...document.querySelectorAll("#grid .row")];
      const r = document.getElementById("grid").getBoundingClientRect();
      return { rows: rows.length, room: document.getElementById("screen").getBoundingClientRect().height, widths: [...new Set(rows.map((row) => row.textContent.length))],
               right: r.right, bottom: r.bottom, width: r.width, height: r.height,
               heights: [...new Set(rows.map((row) => row.getBoundingClientRect().height))] };
    });
    assert.equal(fit.rows, 25);
    assert.deepEqual(fit.widths, [80]);
    // Whole pixels per row: the rows' backgrounds meet without a seam.
    assert.equal(fit.heights.length, 1);
    assert.ok(Number.isInteger(fit.heights[0]), JSON.stringify(fit));
    assert.ok(fit.right <= viewport.width && fit.bottom <= viewport.height, JSON.stringify({ viewport, fit }));
    // The cells fill the window's width or the height left by the line under them, less at most one
    // row's height.
    assert.ok(fit.width >= viewport.width * 0.9 || fit.height >= fit.room - 2 * fit.heights[0],
              JSON.stringify({ viewport, fit }));
    await page.close();
  }
});

// The size a glyph of the grid is drawn at, in the screen's pixels, and whether the screen scrolls.
const glyphs = (page) => page.evaluate(() => {
  const screen = document.getElementById("screen");
  return { px: parseFloat(getComputedStyle(document.getElementById("grid")).fontSize) * devicePixelRatio,
           scrolls: getComputedStyle(screen).overflow === "auto" &&
                    (screen.scrollWidth > screen.clientWidth || screen.scrollHeight > screen.clientHeight) };
});

test("the browser's zoom makes the text larger, and the screen scrolls where the grid no longer fits", async () => {
  const page = await openPage(session, { viewport: { width: 1050, height: 800 } });
  const normal = await glyphs(page);
  assert.equal(normal.scrolls, false);
  // What zoom does to a page: its pixels grow 1.75 times, the window in them shrinks as much.
  await page.setViewport({ width: 600, height: 457, deviceScaleFactor: 1.75 });
  await page.waitForFunction(() => devicePixelRatio === 1.75);
  await painted(page);
  const zoomed = await glyphs(page);
  assert.ok(zoomed.px > normal.px * 1.6, JSON.stringify({ normal, zoomed }));
  assert.equal(zoomed.scrolls, true);
  await page.keyboard.press("a");
  await waitForRow(page, 5, (r) => r.includes("A)")); // the keys still reach the program
  await page.setViewport({ width: 1050, height: 800, deviceScaleFactor: 1 });
  await page.waitForFunction(() => devicePixelRatio === 1);
  await painted(page);
  assert.ok(Math.abs((await glyphs(page)).px - normal.px) < 1);
  await page.close();
});

test("nothing but the site is fetched", async () => {
  const foreign = [];
  const page = await openPage(session, {
    intercept: (r) => {
      if (!r.url().startsWith(session.url) && !r.url().startsWith("data:")) foreign.push(r.url());
      r.continue();
    },
  });
  await page.waitForNetworkIdle();
  assert.deepEqual(foreign, []);
  await page.close();
});

// Before the program runs and when it cannot: "Caricamento…" while it loads, keys typed meanwhile
// kept for it, failures said in words (a missing file, the page opened from the disk, scripts off),
// and torvex.html, the whole program in one file, opened from the disk.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { SITE } from "../serve.mjs";
import { openBrowser, openPage, rows, stats, waitForRow } from "./browser.mjs";
import { C_PROMPT, FIRST_SCREEN, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const wasmRequest = (r) => r.url().endsWith("/torvex.wasm");
const shown = (page, id) => page.evaluate((id) => {
  const e = document.getElementById(id);
  if (!e || getComputedStyle(e).display === "none") return null;
  const s = getComputedStyle(e);
  return { text: e.textContent, color: s.color, bg: s.backgroundColor };
}, id);

test("keys typed while the program loads reach it in order, once it runs", async () => {
  let release;
  const held = new Promise((r) => { release = r; });
  const page = await openPage(session, {
    wait: false,
    intercept: async (r) => {
      if (wasmRequest(r)) await held;
      r.continue();
    },
  });
  await page.waitForFunction(() => window.torvex && document.fonts.status === "loaded");
  assert.equal((await shown(page, "loading")).text, "Caricamento…");
  await page.keyboard.press("a");
  await page.keyboard.press("A");
  await page.keyboard.type("7000");
  await page.keyboard.press("Enter");
  await page.keyboard.type("12");
  assert.equal(await page.evaluate(() => window.torvex.running), false);
  release();
  await waitForRow(page, 7, C_PROMPT + " 12");
  assert.equal((await rows(page))[5], FR_PROMPT + " 7000");
  assert.equal(await shown(page, "loading"), null);
  assert.equal((await stats(page)).runs, 1);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("a missing torvex.wasm is named with the server's answer, in readable colours", async () => {
  const page = await openPage(session, {
    wait: false,
    intercept: (r) => (wasmRequest(r) ? r.respond({ status: 404, contentType: "text/plain", body: "no" }) : r.continue()),
  });
  await page.waitForFunction(() => document.getElementById("status").textContent !== "");
  const status = await shown(page, "status");
  assert.match(status.text, /^Impossibile caricare torvex\.wasm: il server risponde 404/);
  assert.deepEqual([status.color, status.bg], ["rgb(255, 255, 85)", "rgb(170, 0, 0)"]);
  assert.equal(await shown(page, "loading"), null);
  // A key does not start anything.
  await page.keyboard.press("a");
  assert.deepEqual([(await stats(page)).runs, await page.evaluate(() => window.torvex.running)], [0, false]);
  await page.close();
});

test("a font that does not come leaves the system's monospace font, and the program runs", async () => {
  for (const refuse of [(r) => r.respond({ status: 404, contentType: "text/plain", body: "no" }),
                        (r) => r.abort("blockedbyclient")]) {
    const page = await openPage(session, {
      intercept: (r) => (r.url().endsWith(".woff2") ? refuse(r) : r.continue()),
    });
    assert.deepEqual(await rows(page), FIRST_SCREEN);
    const look = await page.evaluate(() => ({
      status: document.getElementById("status").textContent,
      font: getComputedStyle(document.getElementById("grid")).fontFamily,
      fits: document.getElementById("grid").getBoundingClientRect().right <= innerWidth,
    }));
    assert.equal(look.status, "");
    assert.ok(look.fits);
    assert.match(look.font, /monospace$/);
    await page.keyboard.press("a");
    await page.keyboard.press("a");
    await waitForRow(page, 6, FR_PROMPT);
    await page.close();
  }
});

test("opened from the disk: the page says how to open it; torvex.html just works", async () => {
  const page = await openPage(session, { wait: false, url: pathToFileURL(join(SITE, "index.html")).href });
  await page.waitForFunction(() => document.getElementById("status").textContent !== "");
  assert.match((await shown(page, "status")).text, /server web.*torvex\.html/s);
  await page.close();

  const single = await openPage(session, { url: pathToFileURL(join(SITE, "torvex.html")).href });
  assert.deepEqual(await rows(single), FIRST_SCREEN);
  await single.keyboard.press("a");
  await single.keyboard.press("a");
  await waitForRow(single, 6, FR_PROMPT);
  assert.deepEqual(single.problems, []);
  await single.close();
});

test("with scripts off the page says that it needs them", async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(session.url);
  const text = await page.evaluate(() => document.body.innerText);
  assert.match(text, /TORVEX ha bisogno di JavaScript/);
  await context.close();
});

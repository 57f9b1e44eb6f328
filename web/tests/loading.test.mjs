// Before the program runs and when it cannot: "Caricamento…" while it loads, keys typed meanwhile
// kept for it from the first moment, every failure said in the page's words (a file missing, damaged
// or cut off, the page's own script among them, a font that does not come, the page opened from the
// disk, scripts off),
// and torvex.html, the whole program in one file, opened from the disk.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { SITE } from "../serve.mjs";
import { openBrowser, openPage, rows, stats, waitForRow } from "./browser.mjs";
import { C_PROMPT, FIRST_SCREEN, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const shown = (page, id) => page.evaluate((id) => {
  const e = document.getElementById(id);
  if (!e || getComputedStyle(e).display === "none") return null;
  const s = getComputedStyle(e);
  return { text: e.textContent, color: s.color, bg: s.backgroundColor };
}, id);

test("keys typed while torvex.js and then the program download reach it in order, once it runs", async () => {
  const held = {};
  const release = {};
  for (const file of ["torvex.js", "torvex.wasm"]) held[file] = new Promise((r) => { release[file] = r; });
  const page = await openPage(session, {
    wait: "start",
    intercept: async (r) => {
      const file = new URL(r.url()).pathname.slice(1);
      if (held[file]) await held[file];
      r.continue();
    },
  });
  await page.waitForFunction(() => window.torvexBoot && document.getElementById("input"));
  assert.equal((await shown(page, "loading")).text, "Caricamento…");
  await page.keyboard.press("a");
  await page.keyboard.press("A");
  await page.keyboard.type("7000");
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => window.torvex), undefined); // the page's script has not run
  release["torvex.js"]();
  await page.waitForFunction(() => window.torvex);
  await page.keyboard.type("12");
  assert.equal(await page.evaluate(() => window.torvex.running), false);
  release["torvex.wasm"]();
  await waitForRow(page, 7, C_PROMPT + " 12");
  assert.equal((await rows(page))[5], FR_PROMPT + " 7000");
  assert.equal(await shown(page, "loading"), null);
  assert.equal((await stats(page)).runs, 1);
  assert.deepEqual(page.problems, []);
  await page.close();
});

const WASM = readFileSync(join(SITE, "torvex.wasm"));
// [file, the answer to it, the language chosen, what the page says]
const FAILURES = [
  ["torvex.wasm", { status: 404, contentType: "text/plain", body: "no" }, "it",
   /^Impossibile caricare torvex\.wasm: il server risponde 404 Not Found\. Ricaricare la pagina per riprovare\.$/],
  ["torvex.wasm", { status: 200, contentType: "application/wasm", body: WASM.subarray(0, 4000) }, "it",
   /^Impossibile caricare torvex\.wasm: il file è arrivato danneggiato o incompleto\. Ricaricare/],
  ["torvex.wasm", { status: 200, contentType: "text/html", body: "<!doctype html><p>Not here</p>" }, "it",
   /^Impossibile caricare torvex\.wasm: il file è arrivato danneggiato/],
  ["torvex.js", { status: 404, contentType: "text/plain", body: "no" }, "it",
   /^Impossibile caricare torvex\.js: il server risponde 404 Not Found\. Ricaricare/],
  ["torvex-page.js", { status: 404, contentType: "text/plain", body: "no" }, "it",
   /^Impossibile caricare torvex-page\.js: il server risponde 404 Not Found\. Ricaricare/],
  ["torvex-page.js", { status: 200, contentType: "text/javascript", body: "this is not a script {" }, "it",
   /^Impossibile caricare torvex-page\.js: il file è arrivato ma non funziona/],
  ["torvex-page.js", "abort", "it", /^Impossibile caricare torvex-page\.js: errore di rete\. Ricaricare/],
  ["torvex.wasm", { status: 200, contentType: "application/wasm", body: WASM.subarray(0, 4000) }, "en",
   /^Could not load torvex\.wasm: the file arrived damaged or incomplete\. Reload the page to try again\.$/],
  ["torvex-page.js", { status: 404, contentType: "text/plain", body: "no" }, "en",
   /^Could not load torvex-page\.js: the server answers 404 Not Found\. Reload/],
];

test("every failure to load says, in the page's language, which file failed and what to do", async () => {
  for (const [file, answer, lang, says] of FAILURES) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument((lang) => localStorage.setItem("torvex-lang", lang), lang);
    await page.setRequestInterception(true);
    page.on("request", (r) => {
      if (!r.url().endsWith("/" + file)) return r.continue();
      return answer === "abort" ? r.abort("failed") : r.respond(answer);
    });
    await page.goto(session.url, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => document.getElementById("status").textContent !== "", { timeout: 10000 });
    const status = await shown(page, "status");
    assert.match(status.text, says, `${file} ${lang}`);
    assert.deepEqual([status.color, status.bg], ["rgb(255, 255, 85)", "rgb(170, 0, 0)"]);
    assert.equal(await shown(page, "loading"), null);
    // A key does not start anything.
    await page.keyboard.press("a");
    assert.equal(await page.evaluate(() => window.torvex && window.torvex.running), file === "torvex-page.js" ? undefined : false);
    await context.close();
  }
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

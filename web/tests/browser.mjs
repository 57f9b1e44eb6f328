// The browser side of the tests and the benchmark: the site served on the loopback address, Debian's
// chromium driven headless through puppeteer-core, and readers of the page's terminal.
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

import { serve } from "../serve.mjs";

const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";

// A browser with a profile of its own, the site's address and its server (an http.Server: its
// "request" events are every request the site is asked). close() ends the browser and the server.
export async function openBrowser({ root } = {}) {
  const { server, url } = await serve(root);
  const profile = mkdtempSync(join(tmpdir(), "torvex-chromium-"));
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-gpu", `--user-data-dir=${profile}`];
  // The sandbox needs user namespaces that root does not get here.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  return {
    browser,
    url,
    server,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new page showing the program, in a browser context of its own (no cache, no service worker, no
// permission of an earlier page); resolves once its first screen is complete (wait false: once the
// document is parsed; "start": once it is asked for). With intercept, every request goes to it first
// (puppeteer's request interception).
export async function openPage(session, { viewport = { width: 1024, height: 768 }, touch = false, landscape = false,
                                          url = session.url, intercept = null, wait = true } = {}) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") problems.push(m.text()); });
  page.on("response", (r) => { if (r.status() >= 400) problems.push(`${r.status()} ${r.url()}`); });
  page.problems = problems;
  const close = page.close.bind(page);
  page.close = async () => { await close(); await context.close(); };
  await page.setViewport({ ...viewport, hasTouch: touch, isMobile: touch, isLandscape: landscape });
  if (intercept) {
    await page.setRequestInterception(true);
    page.on("request", intercept);
  }
  // "start": the navigation is not waited for (the deferred scripts hold DOMContentLoaded back).
  const going = page.goto(url, { waitUntil: wait === true ? "load" : "domcontentloaded" });
  if (wait === "start") going.catch(() => {});
  else await going;
  if (wait === true) await waitForRow(page, 16, (row) => row.includes("MENU PRINCIPALE"));
  return page;
}

// The 25 rows as the page shows them, trailing blanks trimmed.
export function rows(page) {
  return page.evaluate(() => window.torvex.rows().map((row) => row.replace(/ +$/, "")));
}

// [row, column, shown] of the cursor.
export function cursor(page) {
  return page.evaluate(() => window.torvex.cursor());
}

// The character and colours that the cell at row, col (1-based) is drawn in, read from the page.
export function cellLook(page, row, col) {
  return page.evaluate((row, col) => {
    const line = document.querySelectorAll("#grid .row")[row - 1];
    let at = 0;
    for (const span of line.children) {
      if (col - 1 < at + span.textContent.length) {
        const style = getComputedStyle(span);
        return { ch: span.textContent[col - 1 - at], fg: style.color, bg: style.backgroundColor };
      }
      at += span.textContent.length;
    }
    return null;
  }, row, col);
}

// rows() gives the program's last frame at once; the page draws it, and announces it, at the next
// animation frame. Resolves once that has run.
export function painted(page) {
  return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
}

// Waits until the row (1..25) passes test, a string to equal or a function (with any, until some row
// does), and the page has drawn it. Fails with the screen in the message.
export async function waitForRow(page, row, test, { timeout = 10000, any = false } = {}) {
  const ok = typeof test === "function" ? test : (text) => text === test;
  const deadline = Date.now() + timeout;
  let last = [];
  while (Date.now() < deadline) {
    last = await rows(page).catch(() => []);
    if (any ? last.some(ok) : last.length && ok(last[row - 1])) {
      await painted(page);
      return last;
    }
    await new Promise((r) => setTimeout(r, 20));
  }
  throw new Error(`row ${row} never became ${test}; the screen:\n` + last.map((r, i) => `${i + 1}: ${r}`).join("\n"));
}

export async function waitForScreen(page, text, options) {
  return waitForRow(page, 0, (row) => row.includes(text), { ...options, any: true });
}

// The program's figures kept by the page (bells, runs, exit statuses, timings).
export function stats(page) {
  return page.evaluate(() => JSON.parse(JSON.stringify(window.torvexStats)));
}

// Saves a picture of the page as build-web/screenshots/NAME.png (`scripts/web test --pictures` copies
// them into docs/).
export async function screenshot(page, name) {
  const dir = new URL("../../build-web/screenshots/", import.meta.url);
  mkdirSync(dir, { recursive: true });
  await page.screenshot({ path: new URL(`${name}.png`, dir).pathname });
}

// The browser side of the tests and the benchmark: the site served on the loopback address, Debian's
// chromium driven headless through puppeteer-core, and readers of the page's terminal.
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

import { serve } from "../serve.mjs";

const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";

// A browser with a profile of its own, and the site's address. close() ends both and the server.
export async function openBrowser() {
  const { server, url } = await serve();
  const profile = mkdtempSync(join(tmpdir(), "torvex-chromium-"));
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-gpu", `--user-data-dir=${profile}`];
  // The sandbox needs user namespaces that root does not get here.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  return {
    browser,
    url,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new page showing the program; resolves once its first screen is complete.
export async function openPage(session, { viewport = { width: 1024, height: 768 }, touch = false } = {}) {
  const page = await session.browser.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") problems.push(m.text()); });
  page.on("response", (r) => { if (r.status() >= 400) problems.push(`${r.status()} ${r.url()}`); });
  page.problems = problems;
  await page.setViewport({ ...viewport, hasTouch: touch, isMobile: touch });
  await page.goto(session.url, { waitUntil: "load" });
  await waitForRow(page, 24, (row) => row.length > 0, { any: true });
  return page;
}

// The 25 rows of the terminal's buffer, trailing blanks trimmed.
export function rows(page) {
  return page.evaluate(() => {
    const buffer = window.term.buffer.active;
    const out = [];
    for (let y = 0; y < window.term.rows; y++) out.push(buffer.getLine(y).translateToString(true).replace(/ +$/, ""));
    return out;
  });
}

// Waits until the row (1..25) passes test, a string to equal or a function; with any, until some
// row does. Fails with the screen in the message.
export async function waitForRow(page, row, test, { timeout = 5000, any = false } = {}) {
  const ok = typeof test === "function" ? test : (text) => text === test;
  const deadline = Date.now() + timeout;
  let last = [];
  while (Date.now() < deadline) {
    last = await rows(page).catch(() => []);
    if (any ? last.some(ok) : last.length && ok(last[row - 1])) return last;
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

// Figures of the web page (scripts/web bench): the site's size, the time from the start of the page's
// load to its first complete frame, key to echo in a numeric entry, and the processor time of the
// page while the farewell screen waits. Medians over several runs; nothing here fails on a figure.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { SITE } from "./serve.mjs";
import { openBrowser, stats, waitForRow } from "./tests/browser.mjs";

const LOADS = 15;
const ECHOES = 40;
const IDLE_RUNS = 3;
const IDLE_MS = 3000;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
const ms = (x) => `${x.toFixed(1)} ms`;

function siteSize() {
  let plain = 0;
  let gzip = 0;
  const rows = [];
  for (const name of readdirSync(SITE).sort()) {
    const body = readFileSync(join(SITE, name));
    const packed = gzipSync(body, { level: 9 }).length;
    plain += body.length;
    gzip += packed;
    rows.push(`| ${name} | ${kib(body.length)} | ${kib(packed)} |`);
  }
  console.log("| file | plain | gzip -9 |\n|---|---|---|");
  console.log(rows.join("\n"));
  console.log(`| **site** | **${kib(plain)}** (${plain} bytes; goal ≤ 1024 KiB) | **${kib(gzip)}** |\n`);
}

// Each load in a fresh browser context, so that nothing comes from the cache of an earlier one.
async function firstFrames(session) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(session.url);
    await page.waitForFunction(() => window.torvexStats && window.torvexStats.firstFrameMs !== null);
    times.push((await stats(page)).firstFrameMs);
    await context.close();
  }
  return times;
}

// Digits typed one at a time at the FR prompt, each after the last one's echo was on screen.
async function echoes(session) {
  const page = await session.browser.newPage();
  await page.goto(session.url);
  await waitForRow(page, 16, (row) => row.includes("MENU PRINCIPALE"));
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await waitForRow(page, 6, (row) => row.startsWith(" Frequenza"));
  // Two animation frames: the menu keys' echoes are all counted before the counts start again.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.evaluate(() => { window.torvexStats.echoMs.length = 0; window.torvexStats.echoParsedMs.length = 0; });
  for (let i = 0; i < ECHOES; i++) {
    await page.keyboard.press(String(i % 10));
    await page.waitForFunction((n) => window.torvexStats.echoMs.length > n, {}, i);
  }
  const { echoMs, echoParsedMs } = await stats(page);
  await page.close();
  return { painted: echoMs, parsed: echoParsedMs };
}

// While the farewell screen waits for its ten seconds: the time spent running the page's script and
// the program (ScriptDuration), and all the main thread's tasks, the browser's own included.
async function farewellIdle(session) {
  const script = [];
  const tasks = [];
  for (let i = 0; i < IDLE_RUNS; i++) {
    const page = await session.browser.newPage();
    await page.goto(session.url);
    await waitForRow(page, 16, (row) => row.includes("MENU PRINCIPALE"));
    await page.keyboard.press("x");
    await waitForRow(page, 4, (row) => row.includes("∙"));
    await new Promise((r) => setTimeout(r, 300)); // the frame and the bell settle
    const before = await page.metrics();
    await new Promise((r) => setTimeout(r, IDLE_MS));
    const after = await page.metrics();
    script.push((after.ScriptDuration - before.ScriptDuration) * 1000);
    tasks.push((after.TaskDuration - before.TaskDuration) * 1000);
    await page.close();
  }
  return { script, tasks };
}

const session = await openBrowser();
try {
  siteSize();
  const frames = await firstFrames(session);
  const keys = await echoes(session);
  const idle = await farewellIdle(session);
  console.log("| figure | median | range |\n|---|---|---|");
  console.log(`| page load to first complete frame (${LOADS} loads; goal ≤ 300 ms) | ${ms(median(frames))} | ` +
              `${ms(Math.min(...frames))} – ${ms(Math.max(...frames))} |`);
  console.log(`| key to echo in the terminal's buffer (${keys.parsed.length} keys) | ${ms(median(keys.parsed))} | ` +
              `90th percentile ${ms(percentile(keys.parsed, 0.9))} |`);
  console.log(`| key to echo painted, at the next animation frame | ${ms(median(keys.painted))} | ` +
              `90th percentile ${ms(percentile(keys.painted, 0.9))} |`);
  const wait = `${IDLE_MS / 1000} s of the farewell wait (${IDLE_RUNS} runs)`;
  console.log(`| script and program time in ${wait} | ${ms(median(idle.script))} | ` +
              `${ms(Math.min(...idle.script))} – ${ms(Math.max(...idle.script))} |`);
  console.log(`| all main-thread tasks in ${wait}, the browser's own included | ${ms(median(idle.tasks))} | ` +
              `${ms(Math.min(...idle.tasks))} – ${ms(Math.max(...idle.tasks))} |`);
} finally {
  await session.close();
}

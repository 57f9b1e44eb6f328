// The language: a control on the page chooses Italian or English for the page's words and the
// program's screens (a new run starts in it at once), and the choice is remembered for the next visit.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, stats, waitForRow, waitForScreen } from "./browser.mjs";
import { FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const words = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  chosen: document.getElementById("lang").value,
  heading: document.querySelector("h1").textContent,
  lines: document.getElementById("lines").getAttribute("aria-label"),
  enter: document.querySelector('#keys [data-key="Enter"]').textContent,
  control: document.getElementById("language").textContent.trim(),
}));

test("the language is chosen on the page and remembered between visits", async () => {
  const page = await openPage(session);
  assert.deepEqual(await words(page), { lang: "it", chosen: "it", heading: "TORVEX v.1.4 – Calcolo delle trappole per antenne",
                                        lines: "TORVEX, le righe del programma", enter: "Invio", control: "Lingua ItalianoEnglish" });
  await page.select("#lang", "en");
  const english = { lang: "en", chosen: "en", heading: "TORVEX v.1.4 – Antenna trap calculator", lines: "TORVEX, the program's lines",
                    enter: "Enter", control: "Language ItalianoEnglish" };
  assert.deepEqual(await words(page), english);
  assert.equal(await page.evaluate(() => document.activeElement.id), "input"); // the keys are the program's again
  await waitForRow(page, 16, (row) => row.includes("MAIN MENU"));
  await page.keyboard.press("a"); // the same keys do the same things
  await page.keyboard.press("a");
  await waitForRow(page, 6, (row) => row.includes("Resonant frequency FR in kHz"));
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.torvex && window.torvex.running);
  assert.deepEqual(await words(page), english);
  await waitForScreen(page, "MAIN MENU");
  assert.equal((await stats(page)).runs, 1);
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await page.keyboard.type("7000");
  await waitForRow(page, 6, (row) => row.endsWith("? 7000"));
  // Chosen in the middle of a run: the run starts again in the language chosen; the keys go to it.
  await page.select("#lang", "it");
  assert.equal((await words(page)).heading, "TORVEX v.1.4 – Calcolo delle trappole per antenne");
  await waitForRow(page, 16, (row) => row.includes("MENU PRINCIPALE"));
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  assert.deepEqual([(await stats(page)).runs, (await stats(page)).exits], [2, []]);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// What a screen reader finds: the program's lines (those of its plain face: no boxes, no shading) in
// place of the grid, Italian labels, a level-one heading, each new line announced through a polite
// live region (the prompt once asked, then with its value when Enter takes it), and the entry line as
// the input's text, with the caret where the cursor is.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, painted, waitForRow } from "./browser.mjs";
import { C_PROMPT, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const said = (page) => page.evaluate(() => [...document.getElementById("announce").children].map((p) => p.textContent));

test("the accessibility tree reads the program's lines, not the grid's boxes, with the page's labels", async () => {
  const page = await openPage(session);
  const tree = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false }));
  assert.match(tree, /MENU PRINCIPALE/);
  assert.match(tree, /A\)  Determina L e C per una determinata FR/);
  assert.doesNotMatch(tree, /[░▒▓╔═║╗╚╝]/);
  const labels = await page.evaluate(() => [document.getElementById("input").getAttribute("aria-label"),
                                            document.getElementById("lines").getAttribute("aria-label"),
                                            document.documentElement.lang,
                                            document.getElementById("announce").getAttribute("aria-live"),
                                            document.querySelector("h1").textContent]);
  assert.deepEqual(labels, ["Tastiera di TORVEX", "TORVEX, le righe del programma", "it", "polite",
                            "TORVEX v.1.4 – Calcolo delle trappole per antenne"]);
  assert.ok((await said(page))[0].includes("MENU PRINCIPALE"));
  await page.close();
});

test("the prompts and the result of L_CALC are announced; the entry line is the input's text", async () => {
  const page = await openPage(session);
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  assert.ok((await said(page)).at(-1).endsWith(FR_PROMPT.trim()));
  await page.keyboard.type("700");
  await waitForRow(page, 6, FR_PROMPT + " 700");
  const entry = await page.evaluate(() => {
    const i = document.getElementById("input");
    return [i.value, i.selectionStart];
  });
  assert.deepEqual(entry, [FR_PROMPT + " 700", FR_PROMPT.length + 4]);
  const before = (await said(page)).length;
  await page.keyboard.type("0\n");
  await waitForRow(page, 7, C_PROMPT);
  await page.keyboard.type("100\n");
  await waitForRow(page, 11, "Vuoi calcolare la bobina? (S/N)");
  await page.waitForFunction((n) => document.getElementById("announce").children.length >= n + 2, {}, before);
  await painted(page);
  const lines = (await said(page)).slice(before);
  // Typing was not announced key by key: each value once, with its prompt, when Enter took it; then
  // the next prompt, or the result with its question: the lines the page shows, each whole.
  assert.equal(lines.length, 2, JSON.stringify(lines));
  assert.ok(lines[0].startsWith(FR_PROMPT.trim() + " 7000\n" + C_PROMPT.trim()), lines[0]);
  assert.ok(lines[1].startsWith(C_PROMPT.trim() + " 100\n"), lines[1]);
  assert.match(lines[1], /^Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di\n?\s?5\.169388 µH$/m);
  assert.match(lines[1], /^Vuoi calcolare la bobina\? \(S\/N\)/m);
  const shown = await page.evaluate(() => [...document.querySelectorAll("#lines p")].map((p) => p.textContent.trim()));
  const recent = lines[1].split("\n");
  assert.deepEqual(shown.slice(-recent.length), recent);
  await page.close();
});

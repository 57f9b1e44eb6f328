// What a screen reader finds: the rows as text, Italian labels, a level-one heading, each new line
// announced through a polite live region (the entry line once, with its value, when Enter takes it),
// and the entry line as the input's text, with the caret where the cursor is.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, waitForRow } from "./browser.mjs";
import { C_PROMPT, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const said = (page) => page.evaluate(() => [...document.getElementById("announce").children].map((p) => p.textContent));

test("the rows are text in the accessibility tree, with Italian labels", async () => {
  const page = await openPage(session);
  const tree = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false }));
  assert.match(tree, /MENU PRINCIPALE/);
  assert.match(tree, /Determina L e C per una determinata FR/);
  const labels = await page.evaluate(() => [document.getElementById("input").getAttribute("aria-label"),
                                            document.getElementById("grid").getAttribute("aria-label"),
                                            document.documentElement.lang,
                                            document.getElementById("announce").getAttribute("aria-live")]);
  assert.deepEqual(labels, ["Tastiera di TORVEX", "Schermo di TORVEX", "it", "polite"]);
  assert.match(await page.evaluate(() => document.querySelector("h1").textContent), /^TORVEX/);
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
  await page.waitForFunction((n) => document.getElementById("announce").children.length > n + 1, {}, before);
  const lines = (await said(page)).slice(before);
  // Typing was not announced key by key: each value once, with its prompt, when Enter took it; then
  // the next prompt, or the result with its question.
  assert.deepEqual(lines, [FR_PROMPT.trim() + " 7000\n" + C_PROMPT.trim(),
                           C_PROMPT.trim() + " 100\n" +
                           "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di\n5.169388 µH\n" +
                           "Vuoi calcolare la bobina? (S/N)"]);
  await page.close();
});

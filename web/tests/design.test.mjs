// The design face on the page: the address ?design starts the program on the design face's menu, in
// the language chosen, and its screens take the same keys as in a terminal.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, waitForRow, waitForScreen } from "./browser.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

test("?design opens the design face, and a trap's reactance is worked out on it", async () => {
  const page = await openPage(session, { url: session.url + "?design", wait: false });
  await waitForRow(page, 5, (row) => row.includes("PROGETTO DELL'ANTENNA"));
  await page.keyboard.press("a");
  for (const line of ["8.2", "60", "3700"]) {
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  const rows = await waitForScreen(page, "Premi un tasto per tornare al menu");
  assert.ok(rows.includes(" Reattanza a F (induttiva)                   259.6832 ohm"), rows.join("\n"));
  await page.keyboard.press(" ");
  await waitForRow(page, 5, (row) => row.includes("PROGETTO DELL'ANTENNA"));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("?progetto in English", async () => {
  const page = await openPage(session, { url: session.url + "?progetto", wait: false });
  await waitForRow(page, 5, (row) => row.includes("PROGETTO DELL'ANTENNA"));
  await page.select("#lang", "en");
  await waitForRow(page, 5, (row) => row.includes("ANTENNA DESIGN"));
  await page.close();
});

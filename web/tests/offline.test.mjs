// Offline and installable: a manifest, and a service worker that keeps the site, so that the page
// opens again with the network gone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, rows, waitForRow } from "./browser.mjs";
import { FIRST_SCREEN, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

test("after a first visit the page opens and runs without a network", async () => {
  const page = await openPage(session);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.lang, "it");
  assert.equal(manifest.display, "standalone");
  assert.ok(manifest.icons.length > 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(await rows(page), FIRST_SCREEN);
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  await page.close();
});

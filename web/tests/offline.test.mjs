// Offline and installable: a manifest and an icon served with their types, and a service worker that
// keeps the site (from what the first visit loaded, not loaded again), so that the page opens again
// with the network gone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage, rows, waitForRow } from "./browser.mjs";
import { FIRST_SCREEN, FR_PROMPT } from "./screens.mjs";

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

test("a first visit loads each file once; then the page opens and runs without a network", async () => {
  const asked = [];
  const note = (req) => asked.push(new URL(req.url, session.url).pathname);
  session.server.on("request", note);
  const page = await openPage(session);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  session.server.off("request", note);
  const twice = asked.filter((path, i) => asked.indexOf(path) !== i);
  assert.deepEqual(twice, [], asked.join(" "));
  assert.equal(asked.filter((p) => p === "/" || p === "/index.html").length, 1, asked.join(" "));

  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.lang, "it");
  assert.equal(manifest.display, "standalone");
  assert.ok(manifest.icons.length > 0);
  const types = await page.evaluate(() => Promise.all(["torvex.webmanifest", "torvex-icon.svg"].map(
    async (file) => (await fetch(file, { cache: "no-store" })).headers.get("Content-Type"))));
  assert.deepEqual(types, ["application/manifest+json", "image/svg+xml"]);

  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await waitForRow(page, 16, FIRST_SCREEN[15]);
  assert.deepEqual(await rows(page), FIRST_SCREEN);
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await waitForRow(page, 6, FR_PROMPT);
  await page.close();
});

// Keeps the site for use without a network: the first visit stores every file of the site, and from
// then on the page is served from the store, which a new build of the site replaces as a whole.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const STORE = "torvex-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("torvex-") && n !== STORE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(STORE)
    .then((store) => store.match(event.request, { ignoreSearch: true }))
    .then((stored) => stored || fetch(event.request)));
});

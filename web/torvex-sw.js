// Keeps the site for use without a network: the first visit stores every file of the site, and from
// then on the page is served from the store, which a new build of the site replaces as a whole. What
// the visit has already loaded is taken from the browser's cache, not fetched again: a first visit
// downloads each file once.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const STORE = "torvex-" + VERSION;

// The first visit has just loaded the page's files (each checked with the server, which asks for
// that): they are taken from the browser's cache as they are. A new build's files are asked of the
// server, since the browser's cache may still hold the last build's. The page itself was loaded as the
// folder's address; index.html is the same file.
function keep(store, file, cache) {
  return fetch(new Request(file, { cache })).then((response) => {
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return file === "./" ? Promise.all([store.put("./", response.clone()), store.put("index.html", response)])
                         : store.put(file, response);
  });
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => (names.some((n) => n.startsWith("torvex-")) ? "no-cache" : "force-cache"))
    .then((cache) => caches.open(STORE).then((store) =>
      Promise.all(FILES.filter((f) => f !== "index.html").map((f) => keep(store, f, cache)))))
    .then(() => self.skipWaiting()));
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

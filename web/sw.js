// Keeps the game playable offline after the first visit: the whole bundle
// is stored when the worker installs, every request is answered from the
// store at once, and the store is refreshed from the network behind it, so
// a new version arrives with the next visit.
"use strict";
const STORE = "blockfuze-2";
const BUNDLE = ["./", "index.html", "blockfuze.js", "blockfuze.wasm", "DejaVuSans.woff2", "DejaVuSans-Bold.woff2",
  "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(BUNDLE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== STORE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(STORE).then((store) => store.match(request, {ignoreSearch: true}).then((stored) => {
    const fresh = fetch(request).then((response) => {
      if (response.ok) store.put(request, response.clone());
      return response;
    });
    if (stored) {
      event.waitUntil(fresh.catch(() => {}));
      return stored;
    }
    return fresh;
  })));
});

// SPDX-License-Identifier: GPL-3.0-or-later
// Kept beside kelvasto.html on a web server: the page and its manifest are stored at the
// first visit and served from there when the network is off; with the network on, the
// server's copy is taken and stored again, so that a new page replaces the old.
"use strict";

const STORE = "kelvasto";
const FILES = ["kelvasto.html", "manifest.json"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(STORE).then((store) => store.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, { ignoreSearch: true })));
});

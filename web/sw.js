// Keeps one build of the page for playing offline. Each build has its own cache, named by a hash
// of its files (written in by web/finish-site). A visit that finds a new build fetches it whole
// past the HTTP cache while it plays the old one; the new build then takes over (from the next
// load on) and the old build's cache is deleted, so a page never mixes files of two builds.
'use strict';
const BUILD = '@BUILD@';
const CACHE = 'skyward-' + BUILD;
const FILES = ['./', 'index.html', 'skyward.js', 'skyward.wasm', 'skyward.data', 'manifest.webmanifest',
               'favicon.png', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
                      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('skyward-') && k !== CACHE)
                                                      .map((k) => caches.delete(k))))
                      .then(() => self.clients.claim()));
});

// This build's files from its cache; anything else (or a file missing there) from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(request, { ignoreSearch: true }))
                        .then((hit) => hit || fetch(request)));
});

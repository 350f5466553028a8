// Keeps the page's files, the ones of one build, so that the page starts
// with the network off. The build writes this build's cache name and files
// in; a new build is a new worker, which fills its own cache, then deletes
// the old one. The program's script and WebAssembly are named by their
// content, so a page only ever loads the files of its own build.
'use strict';
const cacheName = '@CACHE@';
const files = @FILES@;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself from the network while there is one, so that a visit
// finds a new build at once; everything else from the cache first. Only
// looked up, never opened, here: opening would make the cache again once a
// newer worker has deleted it.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(() => caches.match('./', {cacheName})));
    return;
  }
  event.respondWith(caches.match(request, {cacheName, ignoreSearch: true}).then(cached => cached || fetch(request)));
});

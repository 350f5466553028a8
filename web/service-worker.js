// Keeps the page's files, the ones of one build, so that the page starts
// with the network off. The build writes this build's cache name and files
// in; a new build is a new worker, which fills its own cache, then deletes
// the old one. The program's script and WebAssembly are named by their
// content, and the page names them, so a page only ever meets the files of
// its own build, whatever the host or the browser's HTTP cache still holds.
'use strict';
const cacheName = '@CACHE@';
const files = @FILES@;
// This build's files named by their content, which its page names.
const contentNamed = @CONTENT_NAMED@;

// Every file from the host itself, past the browser's HTTP cache, which may
// hold another build's page for as long as the host let it: kept only if
// the page is this build's. Otherwise the host is still being published to,
// and the install fails, the worker before staying for the next visit to
// try again.
async function precache() {
  const responses = await Promise.all(files.map(async file => {
    const response = await fetch(new Request(file, {cache: 'reload'}));
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return response;
  }));
  const page = await responses[files.indexOf('./')].clone().text();
  const foreign = contentNamed.filter(name => !page.includes(`"${name}"`));
  if (foreign.length) throw new Error(`the host's page is another build's: it does not name ${foreign.join(', ')}`);
  const cache = await caches.open(cacheName);
  await Promise.all(files.map((file, i) => cache.put(file, responses[i])));
}

self.addEventListener('install', event => {
  event.waitUntil(precache().then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself from the host while there is one, asked whether it has
// changed however long the host let it be kept, so that a visit finds a new
// build at once; everything else from the cache first. Only looked up, never
// opened, here: opening would make the cache again once a newer worker has
// deleted it.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request, {cache: 'no-cache'}).catch(() => caches.match('./', {cacheName})));
    return;
  }
  event.respondWith(caches.match(request, {cacheName, ignoreSearch: true}).then(cached => cached || fetch(request)));
});

// A new build published over the old one reaches its users on every kind of
// static host, however long the host lets the browser keep its files: the
// first visit after publishing shows it, a page already open goes on working,
// and from then on the program starts with the new build offline, the
// browser's HTTP cache cleared and the host gone. Each host with the old
// build's files named by their content kept beside the new ones, and removed.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('../harness.js');
const {serve} = require('../../../scripts/web-serve.js');
const {makeSite} = require('../../../web/site.js');

// What hosts tell the browser of keeping their files.
const hosts = {
  'revalidates by tag, as make web-run does': {cacheControl: 'no-cache', etag: true, lastModified: false},
  'gives only Last-Modified, as a plain static server does': {cacheControl: null, etag: false, lastModified: true},
  'lets its files be kept 10 minutes, as pages hosts do': {cacheControl: 'max-age=600', etag: true, lastModified: true},
};
const week = 7 * 24 * 3600 * 1000;
// The desktop's colour, which the next build changes, as a person sees it.
const colours = {first: 'rgb(58, 110, 165)', next: 'rgb(46, 125, 50)'};

let session;
let scratch;
// The next build's page files: the same program with the desktop in another
// colour, and a script and WebAssembly of other contents, hence other names.
let nextBuild;
before(async () => {
  session = await h.startBrowser();
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'hilbert-update-'));
  nextBuild = path.join(scratch, 'next');
  fs.cpSync(h.pageFiles, nextBuild, {recursive: true});
  const index = path.join(nextBuild, 'index.html');
  const page = fs.readFileSync(index, 'utf8');
  assert.ok(page.includes('background: #3a6ea5'));
  fs.writeFileSync(index, page.replace('background: #3a6ea5', 'background: #2e7d32'));
  fs.appendFileSync(path.join(nextBuild, 'hilbert.js'), '\n// the next build\n');
  // A custom section, named "next", at the end of the module: valid, and other bytes.
  fs.appendFileSync(path.join(nextBuild, 'hilbert.wasm'), Buffer.from([0, 5, 4, ...Buffer.from('next')]));
});
after(async () => {
  await session.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

// Publishes a build's site to the host's folder: over the old one, whose
// files named by their content stay or go.
function publish(pageFiles, folder, keepOld) {
  if (!keepOld) return makeSite(pageFiles, folder);
  const staging = fs.mkdtempSync(path.join(scratch, 'staging-'));
  makeSite(pageFiles, staging);
  fs.cpSync(staging, folder, {recursive: true});
}

// A visit, as a person makes one: the page opened anew, in a tab of its own.
// Which build it shows, by the desktop's colour, and the program's files it loaded.
async function visit(url, context) {
  const page = await h.openProgram({url}, {context});
  const shown = await page.evaluate(() => ({
    build: getComputedStyle(document.body).backgroundColor,
    files: performance.getEntriesByType('resource').map(entry => new URL(entry.name).pathname)
      .filter(name => /^\/hilbert\..*\.(js|wasm)$/.test(name)).sort(),
  }));
  return {page, ...shown};
}

// The caches' names once the worker of this build has taken over from any before it.
function cachesOnly(page, cache) {
  return h.eventually(() => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return {active: !!registration.active && !registration.installing && !registration.waiting,
            names: await caches.keys()};
  }), state => assert.deepEqual(state, {active: true, names: [cache]}), `the worker of ${cache} in charge`);
}

const cacheOf = folder => fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8').match(/"(hilbert-[0-9a-f]+)"/)[1];
const contentNamed = folder => fs.readdirSync(folder).filter(name => /^hilbert\.[0-9a-f]+\.(js|wasm)$/.test(name))
  .map(name => `/${name}`).sort();

for (const [host, caching] of Object.entries(hosts))
  for (const keepOld of [true, false])
    test(`on a host that ${host}, the old build's files ${keepOld ? 'kept' : 'removed'}, the next visit shows ` +
         'a new build, and offline it starts', async () => {
      const folder = fs.mkdtempSync(path.join(scratch, 'host-'));
      publish(h.pageFiles, folder, false);
      // Published a week ago.
      const published = new Date(Date.now() - week);
      for (const name of fs.readdirSync(folder)) fs.utimesSync(path.join(folder, name), published, published);
      const {server, url} = await serve(folder, {caching});
      const context = await session.browser.createBrowserContext();
      try {
        const first = await visit(url, context);
        assert.equal(first.build, colours.first);
        await cachesOnly(first.page, cacheOf(folder));

        publish(nextBuild, folder, keepOld);
        const next = {cache: cacheOf(folder), files: contentNamed(folder).filter(name => !first.files.includes(name))};
        assert.equal(next.files.length, 2);
        const second = await visit(url, context);
        assert.deepEqual([second.build, second.files], [colours.next, next.files], 'the first visit after publishing');
        await cachesOnly(second.page, next.cache);
        // The page of the old build, open all the while, still draws.
        await first.page.keyboard.type('3');
        await h.expectPicture(first.page, 3);

        // The browser's HTTP cache emptied, and the host gone: the worker alone has the program.
        const cdp = await second.page.createCDPSession();
        await cdp.send('Network.clearBrowserCache');
        await new Promise(resolve => {
          server.close(resolve);
          server.closeAllConnections();
        });
        const offline = await visit(url, context);
        assert.deepEqual([offline.build, offline.files], [colours.next, next.files], 'offline');
        await h.expectPicture(offline.page, 1);
        for (const {page} of [first, second, offline]) assert.deepEqual(page.pageErrors, []);
      } finally {
        await context.close();
        server.close();
        server.closeAllConnections();
      }
    });

// Published out of order, the new worker before the new page: the worker
// that finds the old page on the host stays out, and the old build goes on,
// its cache whole, until the new page is there too.
test('a new worker published before its page leaves the old build whole until the page comes', async () => {
  const folder = fs.mkdtempSync(path.join(scratch, 'host-'));
  publish(h.pageFiles, folder, false);
  const {server, url} = await serve(folder, {caching: hosts['lets its files be kept 10 minutes, as pages hosts do']});
  const context = await session.browser.createBrowserContext();
  try {
    const first = await visit(url, context);
    const firstCache = cacheOf(folder);
    await cachesOnly(first.page, firstCache);

    const staging = fs.mkdtempSync(path.join(scratch, 'staging-'));
    makeSite(nextBuild, staging);
    for (const name of fs.readdirSync(staging).filter(name => !name.startsWith('index.html')))
      fs.copyFileSync(path.join(staging, name), path.join(folder, name));
    const early = await visit(url, context);
    assert.deepEqual([early.build, early.files], [colours.first, first.files], 'with the old page on the host');
    // The browser has looked for the new worker, and turned it away.
    await early.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      await registration.update().catch(() => {});
    });
    await cachesOnly(early.page, firstCache);

    for (const name of fs.readdirSync(staging).filter(name => name.startsWith('index.html')))
      fs.copyFileSync(path.join(staging, name), path.join(folder, name));
    const complete = await visit(url, context);
    assert.equal(complete.build, colours.next, 'once the page is there');
    await cachesOnly(complete.page, cacheOf(folder));
    for (const {page} of [first, early, complete]) assert.deepEqual(page.pageErrors, []);
  } finally {
    await context.close();
    server.close();
    server.closeAllConnections();
  }
});

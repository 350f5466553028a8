// The page as an installed web app: its manifest and icons as Chromium
// reads them, its start with the network off after one visit, and a new
// build taking the old one's place at the next visit.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('../harness.js');
const {decodePng} = require('../png.js');
const {makeSite} = require('../../../web/site.js');

const formColour = [0xf0, 0xf0, 0xf0];
let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

// Resolves once a service worker controls the page.
function controlled(page) {
  return page.evaluate(() => navigator.serviceWorker.controller ||
    new Promise(resolve => navigator.serviceWorker.addEventListener('controllerchange', resolve)));
}

// The caches' names, and the files in the one named, looked into only once
// it is there: opening a cache makes it, and would bring back one that a
// worker has just deleted.
function caches(page, name) {
  return page.evaluate(async name => ({
    names: await caches.keys(),
    files: await caches.has(name)
      ? (await (await caches.open(name)).keys()).map(request => new URL(request.url).pathname) : [],
  }), name);
}

// The network on or off for the page and for the service worker that
// answers it, through one session with the worker for all the test.
async function setOnline(page, online) {
  await page.setOfflineMode(!online);
  if (!page.workerSession) {
    const worker = await page.browserContext().waitForTarget(target => target.type() === 'service_worker');
    page.workerSession = await worker.createCDPSession();
    await page.workerSession.send('Network.enable');
  }
  await page.workerSession.send('Network.emulateNetworkConditions',
                                {offline: !online, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
}

// The names of the program's script and WebAssembly that the page loaded.
function programFiles(page) {
  return page.evaluate(() => performance.getEntriesByType('resource').map(entry => new URL(entry.name).pathname)
    .filter(name => /^\/hilbert\..*\.(js|wasm)$/.test(name)).sort());
}

test('Chromium finds the page installable, with the name, colours and icons of the program', async () => {
  const page = await h.openProgram(session);
  await controlled(page);
  const cdp = await page.createCDPSession();
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const {url, errors, data} = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Curvas de Hilbert');
  assert.equal(manifest.display, 'standalone');
  assert.equal(new URL(manifest.start_url, url).href, session.url);
  // Its identity as an app is its start, as it was before the manifest named it, so installed copies stay the same app.
  assert.equal(new URL(manifest.id, new URL(manifest.start_url, url)).href, session.url);
  assert.equal((await cdp.send('Page.getAppId')).appId, session.url);
  assert.equal(manifest.theme_color, '#f0f0f0');
  assert.equal(manifest.background_color, '#f0f0f0');

  for (const icon of manifest.icons.filter(icon => icon.type === 'image/png')) {
    const png = decodePng(fs.readFileSync(path.join(h.pageFolder, icon.src)));
    const pixel = (x, y) => [...png.rgba.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 3)];
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    if (icon.purpose === 'maskable') {
      // Whatever a mask cuts away, outside the circle of 40 % of the size, is the form's colour.
      const radius = 0.4 * png.width;
      for (let y = 0; y < png.height; ++y)
        for (let x = 0; x < png.width; ++x)
          if (Math.hypot(x + 0.5 - png.width / 2, y + 0.5 - png.height / 2) > radius)
            assert.deepEqual(pixel(x, y), formColour, `${icon.src} at (${x}, ${y})`);
    } else {
      // The bitmap's own grey frame and navy curve, filling the icon.
      assert.deepEqual(pixel(0, 0), [0x80, 0x80, 0x80], icon.src);
      assert.deepEqual(pixel(png.width * 2.5 / 32, png.width * 2.5 / 32), [0, 0, 0x80], icon.src);
    }
  }
  await page.close();
});

test('after one visit the page starts and works with the network off, and a new build replaces it', async () => {
  // A site of its own, for a new build to be published over.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hilbert-site-'));
  const files = fs.mkdtempSync(path.join(os.tmpdir(), 'hilbert-page-'));
  const site = await h.startBrowser(folder);
  try {
    makeSite(h.pageFiles, folder);
    const context = await site.browser.createBrowserContext();
    const page = await h.openProgram(site, {context});
    const firstBuild = await programFiles(page);
    await controlled(page);

    // All but the browser's own look for a newer worker, which it makes
    // past the network the page and the worker are given, and which a
    // browser really offline would just find failing. Counted from the
    // moment the network is off, so that nothing the page or the browser
    // still fetched online, however late a busy machine brings it, counts.
    await setOnline(page, false);
    const requests = [];
    site.server.on('request', request => {
      if (request.headers['service-worker'] !== 'script') requests.push(request.url);
    });
    await page.reload();
    await page.waitForSelector('canvas.picture[aria-label]');
    await h.expectPicture(page, 1);
    await page.keyboard.type('3');
    await h.expectPicture(page, 3);
    assert.deepEqual(requests, [], 'requests that reached the server with the network off');
    assert.deepEqual(await programFiles(page), firstBuild);

    // The next build: another page and another program, published over the first.
    fs.cpSync(h.pageFiles, files, {recursive: true});
    fs.appendFileSync(path.join(files, 'hilbert.js'), '\n// the next build\n');
    const index = path.join(files, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title', '<meta name="build" content="next"><title'));
    makeSite(files, folder);
    const published = fs.readdirSync(folder);
    const nextBuild = published.filter(name => /^hilbert\..*\.(js|wasm)$/.test(name)).map(name => `/${name}`).sort();
    const nextCache = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8').match(/"(hilbert-[0-9a-f]+)"/)[1];
    assert.notDeepEqual(nextBuild, firstBuild);

    await setOnline(page, true);
    await page.reload();
    await page.waitForSelector('canvas.picture[aria-label]');
    await h.expectPicture(page, 1);
    assert.ok(await page.$('meta[name=build][content=next]'));
    assert.deepEqual(await programFiles(page), nextBuild);
    // The new worker's cache alone is left, holding the new build's files.
    await h.eventually(() => caches(page, nextCache), held => {
      assert.deepEqual(held.names, [nextCache]);
      for (const file of nextBuild) assert.ok(held.files.includes(file), file);
    }, 'the caches once the new build is in');
    assert.deepEqual(page.pageErrors, []);
    await context.close();
  } finally {
    await site.close();
    fs.rmSync(folder, {recursive: true, force: true});
    fs.rmSync(files, {recursive: true, force: true});
  }
});

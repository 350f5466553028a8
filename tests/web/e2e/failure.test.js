// Where the program cannot run, the page says so and what to do, never
// blank: no WebAssembly, its files not fetched or damaged, and the page
// opened from the disk.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

const notLoaded = 'Curvas de Hilbert could not be loaded';
const cases = [
  {what: 'a browser without WebAssembly', heading: 'This browser cannot run Curvas de Hilbert', advice: /current Firefox/,
   prepare: page => page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; })},
  {what: 'the WebAssembly missing', heading: notLoaded, advice: /reload the page/, file: /\.wasm$/,
   answer: request => request.respond({status: 404, contentType: 'text/plain', body: 'not found'})},
  {what: 'the WebAssembly refused', heading: notLoaded, advice: /reload the page/, file: /\.wasm$/,
   answer: request => request.abort('connectionrefused')},
  {what: 'the WebAssembly damaged', heading: notLoaded, advice: /reload the page/, file: /\.wasm$/,
   answer: request => request.respond({status: 200, contentType: 'application/wasm', body: Buffer.from('\0asm?')})},
  {what: 'the script missing', heading: notLoaded, advice: /reload the page/, file: /hilbert\..*\.js$/,
   answer: request => request.respond({status: 404, contentType: 'text/plain', body: 'not found'})},
  {what: 'the page opened from the disk', heading: 'Curvas de Hilbert must be opened from a web server',
   advice: /python3 -m http\.server/, url: `file://${path.resolve(h.pageFolder, 'index.html')}`},
];

for (const {what, heading, advice, prepare, file, answer, url} of cases)
  test(`with ${what}, the page says why it cannot start and what to do`, async () => {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    if (prepare) await prepare(page);
    if (file) {
      await page.setRequestInterception(true);
      page.on('request', request => file.test(new URL(request.url()).pathname) ? answer(request) : request.continue());
    }
    await page.goto(url || session.url);
    await page.waitForSelector('main h1', {timeout: 10000});
    const shown = await page.evaluate(() => ({
      heading: document.querySelector('main h1').textContent,
      text: document.querySelector('main').innerText,
      focused: document.activeElement === document.querySelector('main h1'),
      form: !!document.querySelector('.form'),
      spanish: [...document.querySelectorAll('main [lang]')].map(name => `${name.lang}: ${name.textContent}`),
    }));
    assert.equal(shown.heading, heading);
    assert.match(shown.text, advice);
    assert.ok(shown.focused, 'the message has the focus');
    assert.equal(shown.form, false);
    // The program's name is Spanish in the English words around it.
    assert.deepEqual(shown.spanish, ['es: Curvas de Hilbert']);
    await context.close();
  });

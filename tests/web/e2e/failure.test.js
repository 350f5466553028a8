// Where the program cannot run, the page says so and what to do, never
// blank: no WebAssembly, its files not fetched or damaged, the page opened
// from the disk, and the program long in coming.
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
    // The loading state has a heading too, from the first moment: the failure's is awaited.
    await page.waitForSelector('main.failure h1', {timeout: 10000});
    const shown = await page.evaluate(() => ({
      heading: document.querySelector('main h1').textContent,
      text: document.querySelector('main').innerText,
      focused: document.activeElement === document.querySelector('main h1'),
      form: !!document.querySelector('.form'),
      spanish: [...document.querySelectorAll('main [lang]')].map(name => `${name.lang}: ${name.textContent}`),
      reload: [...document.querySelectorAll('main a')].map(link => link.href),
    }));
    assert.equal(shown.heading, heading);
    assert.match(shown.text, advice);
    // Said to the person using it, once: no runtime's words, and a reload where one can help.
    assert.doesNotMatch(shown.text, /Error|Abort|ASSERTIONS|undefined/);
    assert.equal(shown.text.match(new RegExp(advice.source, 'g')).length, 1, 'the advice once');
    assert.deepEqual(shown.reload, heading === notLoaded ? [session.url] : []);
    assert.ok(shown.focused, 'the message has the focus');
    assert.equal(shown.form, false);
    // The program's name is Spanish in the English words around it.
    assert.deepEqual(shown.spanish, ['es: Curvas de Hilbert']);
    await context.close();
  });

// How long the page waits for its program before it says so, in milliseconds.
const patience = 10000;

test('while the program is long in coming, the page says it is starting, then that it is late, until it starts', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const wasm = await h.withhold(page, /\.wasm$/);
  // The page's load waits for the WebAssembly too: only its document is there.
  await page.goto(session.url, {waitUntil: 'domcontentloaded'});
  assert.deepEqual(await page.$eval('main', main => [main.className, main.innerText, main.checkVisibility()]),
                   ['loading', 'Curvas de Hilbert is starting\u2026', true]);
  await page.waitForSelector('main.failure h1:focus', {timeout: patience + 5000});
  // Not before its time, counted in the page's own from its start, whatever the load on the machine.
  const shownAt = await page.evaluate(() => performance.now());
  assert.ok(shownAt >= patience, `the word came ${shownAt} ms after the page's start`);
  const late = await page.$eval('main.failure', main => ({
    heading: main.querySelector('h1').textContent,
    reload: main.querySelector('a') && main.querySelector('a').href,
    notices: document.querySelectorAll('body > main').length,
  }));
  assert.deepEqual(late, {heading: 'Curvas de Hilbert is taking long to load', reload: session.url, notices: 1});
  // The WebAssembly comes at last: the program takes the page.
  wasm.release();
  await page.waitForSelector('canvas.picture[aria-label]');
  await h.expectPicture(page, 1);
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('body > main')].map(main => main.className)),
                   ['form']);
  assert.ok(await h.focused(page, 'input.edit'));
  await context.close();
});

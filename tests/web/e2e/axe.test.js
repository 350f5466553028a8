// axe-core finds no violation, of any impact, in each state a person brings
// the page to.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());


// The page with the program's file that matches held back, as a slow link does.
async function arriving(file) {
  const page = await session.browser.newPage();
  await h.withhold(page, file);
  await page.goto(session.url, {waitUntil: 'domcontentloaded'});
  return page;
}

const states = {
  'the loading state': () => arriving(/hilbert\..*\.js$/),
  'a program long in coming': async () => {
    const page = await arriving(/\.wasm$/);
    await page.waitForSelector('main.failure h1', {timeout: 20000});
    return page;
  },
  'the start': async () => h.openProgram(session),
  'a menu open': async () => {
    const page = await h.openProgram(session);
    await h.click(page, '[role=menubar] [role=menuitem]');
    await page.waitForSelector('[role=menu]:not([hidden])');
    return page;
  },
  'the error box': async () => {
    const page = await h.openProgram(session);
    await h.replaceLevelText(page, 'x');
    await page.waitForSelector('dialog[open]');
    return page;
  },
  'after Exit': async () => {
    const page = await h.openProgram(session);
    await h.click(page, '[role=menubar] [role=menuitem]');
    await h.click(page, '[role=menu] [role=menuitem]');
    await page.waitForSelector('.ended');
    return page;
  },
  'the window filled': async () => {
    const page = await h.openProgram(session);
    await h.fillWindow(page);
    return page;
  },
  'phone size': async () => h.openProgram(session, {width: 375, height: 667, ratio: 3, touch: true}),
  'forced colours': async () => h.openProgram(session, {forcedColours: true}),
  'a browser that cannot run it': async () => {
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await page.goto(session.url);
    await page.waitForSelector('main.failure h1');
    return page;
  },
};

for (const [state, reach] of Object.entries(states)) {
  test(`axe-core finds nothing at ${state}`, async () => {
    const page = await reach();
    assert.deepEqual(await h.axeViolations(page), []);
    await page.close();
  });
}

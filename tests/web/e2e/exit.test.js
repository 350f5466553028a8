// File > Exit, by mouse and by keyboard: the form leaves the page, which
// says that the program has ended and offers to start it again; what was
// under way on the form asks nothing of the program once it has gone.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

test('File, Exit by mouse ends the program, and the link starts it again', async () => {
  const page = await h.openProgram(session);
  await h.click(page, '[role=menubar] [role=menuitem]');
  assert.equal(await page.$eval('[aria-haspopup=menu]', title => title.getAttribute('aria-expanded')), 'true');
  await h.click(page, '[role=menu] [role=menuitem]');
  await h.expectEnded(page);
  await Promise.all([page.waitForNavigation(), h.click(page, '.ended a')]);
  await page.waitForSelector('canvas.picture[aria-label]');
  await h.expectPicture(page, 1);
  assert.deepEqual(await h.controls(page), {text: '1', position: 1, picture: 'Hilbert curve, level 1'});
  await page.close();
});

test('F10, Down, Return choose Exit', async () => {
  const page = await h.openProgram(session);
  await page.keyboard.press('F10');
  assert.ok(await h.focused(page, '[aria-haspopup=menu]'));
  await page.keyboard.press('ArrowDown');
  assert.ok(await h.focused(page, '[role=menu] [role=menuitem]'));
  await page.keyboard.press('Enter');
  await h.expectEnded(page);
  await page.close();
});

test('Escape leaves the menu, the focus back where it was, and the program goes on', async () => {
  const page = await h.openProgram(session);
  await page.keyboard.press('Tab');
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Escape');
  assert.ok(await h.focused(page, '[aria-haspopup=menu]'));
  assert.equal(await page.$eval('[role=menu]', menu => menu.hidden), true);
  await page.keyboard.press('Escape');
  assert.ok(await h.focused(page, '[role=scrollbar]'));
  await page.keyboard.press('End');
  await h.expectPicture(page, 9);
  // A click outside an open menu closes it too.
  await h.click(page, '[role=menubar] [role=menuitem]');
  await page.mouse.click(300, 300);
  assert.equal(await page.$eval('[role=menu]', menu => menu.hidden), true);
  assert.ok(await page.$('.form'));
  await page.close();
});

// The name that the program's script knows WebControlRequest by among the
// WebAssembly's exports, which the build shortens.
function controlRequestExport() {
  const script = fs.readdirSync(h.pageFolder).find(name => /^hilbert\.[0-9a-f]+\.js$/.test(name));
  const text = fs.readFileSync(path.join(h.pageFolder, script), 'utf8');
  return text.match(/_WebControlRequest=Module\["_WebControlRequest"\]=Module\["asm"\]\["(\w+)"\]/)[1];
}

// Counts what the page asks of the program's controls: every call of its
// WebControlRequest, at the WebAssembly's edge, as the module is made.
function countControlRequests(name) {
  window.controlRequests = 0;
  const counted = result => {
    const exports = {...result.instance.exports};
    const request = exports[name];
    exports[name] = (...args) => {
      ++window.controlRequests;
      return request(...args);
    };
    return {module: result.module, instance: {exports}};
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const make = WebAssembly[name];
    WebAssembly[name] = async (...args) => counted(await make.apply(WebAssembly, args));
  }
}

test('Exit while a scroll bar\'s arrow is held: once the bar is gone, nothing more reaches the program', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', error => errors.push(error));
  await page.evaluateOnNewDocument(countControlRequests, controlRequestExport());
  await page.goto(session.url);
  await page.waitForSelector('canvas.picture[aria-label]');
  const arrow = await h.centre(page, '.arrow.right');
  await page.mouse.move(arrow.x, arrow.y);
  await page.mouse.down();
  // Repeating, past the end, while File, Exit is chosen by the keyboard.
  await h.eventually(() => h.controls(page), controls => assert.equal(controls.position, 9), 'the end');
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForSelector('.ended');
  const requests = await page.evaluate(() => window.controlRequests);
  assert.ok(requests >= 8, `${requests} requests while it showed`);
  // Ten times the arrow's repeat, in the page's own time, with the button still held.
  const after = await page.evaluate(() => new Promise(resolve => setTimeout(() => resolve(window.controlRequests), 500)));
  assert.equal(after, requests, 'requests after the bar had gone');
  await page.mouse.up();
  assert.deepEqual(errors, []);
  await context.close();
});

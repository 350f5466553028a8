// The page as an installed app opens it, in a window of its own (display
// mode standalone, as Chromium's app mode gives it): the form fills that
// window, with nothing of a desktop, title bar or grip drawn around it, and
// is laid out, scrolled and redrawn as on the desktop; File, Exit closes the
// window, or where the browser keeps it open, says that the program has ended.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

// Each test its own app window, in a browser of its own, as Exit may close it.
async function inAppWindow(check) {
  const session = await h.startBrowser(h.pageFolder, {app: true});
  try {
    await check(await h.appWindow(session));
  } finally {
    await session.close();
  }
}

// Every node of the accessibility tree, as role and name.
function tree(node, all = []) {
  all.push(`${node.role} ${node.name}`);
  for (const child of node.children || []) tree(child, all);
  return all;
}

test('the form fills the app\'s window, its client area all of it but the menu bar, with no frame of the page\'s', async () => {
  await inAppWindow(async page => {
    assert.ok(await page.evaluate(() => matchMedia('(display-mode: standalone)').matches));
    const menuBar = await page.$eval('[role=menubar]', bar => bar.offsetHeight);
    const {innerWidth, innerHeight} = await page.evaluate(() => ({innerWidth, innerHeight}));
    assert.deepEqual(await h.windowOnPage(page), {window: [0, 0, innerWidth, innerHeight],
                                                  client: [innerWidth, innerHeight - menuBar], pageScrolls: false});
    assert.equal(await h.clientWidth(page), innerWidth);
    await h.expectPicture(page, 1);
    const nodes = tree(await page.accessibility.snapshot());
    for (const frame of ['button Maximize', 'button Restore', 'separator Size'])
      assert.ok(!nodes.includes(frame), `${frame} in ${nodes.join(', ')}`);
    for (const control of ['menubar ', 'textbox Level', 'scrollbar Level', 'image Hilbert curve, level 1'])
      assert.ok(nodes.includes(control), `${control} in ${nodes.join(', ')}`);
    // Tab goes round the form's own stops and the menu bar.
    for (const stop of ['[role=scrollbar]', '[role=menubar] [role=menuitem]', 'input.edit']) {
      await page.keyboard.press('Tab');
      assert.ok(await h.focused(page, stop), stop);
    }
    assert.deepEqual(await h.axeViolations(page), []);

    // A window smaller than the controls scrolls them, and the curve follows its width, at each density.
    // (Headless Chromium tells the page of a new ratio only with a new size.)
    await page.keyboard.type('4');
    for (const [width, height, ratio] of [[400, 300, 1], [420, 320, 2]]) {
      await page.setViewport({width, height, deviceScaleFactor: ratio});
      const pictureSize = Math.round(512 * Math.round(13 * ratio) / 13);
      await h.eventually(() => page.$eval('canvas.picture', canvas => canvas.width), width => assert.equal(width, pictureSize),
                         `the bitmap at a ratio of ${ratio}`);
      await h.eventually(() => h.clientWidth(page), client => assert.equal(client, (width - 15) * ratio), 'the width');
      await h.expectPicture(page, 4, pictureSize);
      assert.ok(await page.$eval('.client', client => client.scrollHeight > client.clientHeight), 'the client area scrolls');
    }
    assert.deepEqual(page.pageErrors, []);
  });
});

test('File, Exit closes the app\'s window', async () => {
  await inAppWindow(async page => {
    const closed = new Promise(resolve => page.once('close', resolve));
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    // The window may be gone before the key's release reaches it, or before the browser says it took the press.
    const gone = error => { if (!/Target closed|Session closed/.test(error.message)) throw error; };
    await Promise.all([closed, page.keyboard.press('Enter').catch(gone)]);
  });
});

test('where the browser keeps the app\'s window open, Exit says that the program has ended', async () => {
  await inAppWindow(async page => {
    await page.evaluateOnNewDocument(() => {
      window.closesAsked = 0;
      window.close = () => { ++window.closesAsked; };
    });
    await page.reload();
    await page.waitForSelector('canvas.picture[aria-label]');
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.ended h1:focus');
    assert.equal(await page.evaluate(() => window.closesAsked), 1);
    assert.equal(await page.$('.form'), null);
  });
});

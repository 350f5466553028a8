// Resizing the browser window that the window fills redraws the curve at the
// new client width, as resizing the desktop window does; a window smaller than
// the controls scrolls.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

function clientArea(page) {
  return page.evaluate(() => {
    const client = document.querySelector('.client');
    return {
      horizontal: client.scrollWidth > client.clientWidth,
      vertical: client.scrollHeight > client.clientHeight,
      extent: [client.scrollWidth, client.scrollHeight],
    };
  });
}

test('each new width redraws the curve at that width, whatever the height', async () => {
  const page = await h.openProgram(session);
  await h.fillWindow(page);
  await h.replaceLevelText(page, '5');
  const sizes = [
    // viewport width and height (the client area 38 less, for the title and menu bars), the client
    // width the curve then takes, and whether the area scrolls
    [600, 700, 600, {horizontal: false, vertical: false}],
    [512, 700, 512, {horizontal: true, vertical: false}],
    [513, 575, 513, {horizontal: false, vertical: false}],
    [526, 400, 526 - 15, {horizontal: true, vertical: true}],
    [700, 400, 700 - 15, {horizontal: false, vertical: true}],
    [300, 300, 300 - 15, {horizontal: true, vertical: true}],
    [1100, 800, 1100, {horizontal: false, vertical: false}],
  ];
  for (const [width, height, expectedWidth, scrolling] of sizes) {
    await page.setViewport({width, height});
    await h.eventually(() => h.clientWidth(page), clientWidth => assert.equal(clientWidth, expectedWidth), 'the width');
    await h.expectPicture(page, 5);
    const area = await clientArea(page);
    assert.deepEqual({horizontal: area.horizontal, vertical: area.vertical}, scrolling, `${width} × ${height}`);
    // Scrolled as far as the controls reach: the scroll bar's right edge and the row's bottom.
    if (area.horizontal) assert.equal(area.extent[0], 513);
    if (area.vertical) assert.equal(area.extent[1], 537);
  }
  await page.close();
});

test('scrolled, the picture and the controls move together and keep working', async () => {
  const page = await h.openProgram(session, {width: 400, height: 300});
  await page.evaluate(() => document.querySelector('.client').scrollTo(200, 300));
  await h.expectPicture(page, 1);
  await h.click(page, '.arrow.right');
  await h.expectPicture(page, 2);
  assert.deepEqual(await h.controls(page), {text: '2', position: 2, picture: 'Hilbert curve, level 2'});
  await page.close();
});

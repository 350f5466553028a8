// A change of the device-pixel ratio after the page has loaded, as a zoom or
// a move to another screen makes it, lays the form out afresh, as if it had
// loaded at that ratio. Here it is a zoom: the browser window keeps its size
// in device pixels, and so its size in CSS pixels goes with the ratio.
// (Headless Chromium tells the page of an emulated ratio only along with a
// new size, so a move to a screen of another density, which keeps the size
// in CSS pixels, cannot be emulated.)
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

// Where the picture and the row's controls stand, in CSS pixels.
function bounds(page) {
  return page.evaluate(() => ['canvas.picture', 'label.label', 'input.edit', '[role=scrollbar]'].map(selector => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return {selector, left: box.left, top: box.top, right: box.right, bottom: box.bottom};
  }));
}

// What overlaps: the row must lie under the picture, and neighbours in the
// row may share no more than the layout's one column, grown with the text height.
function overlaps([picture, ...row], ratio) {
  const join = Math.round(13 * ratio) / 13 / ratio;
  const found = [];
  for (const control of row)
    if (control.top < picture.bottom - 1e-3) found.push(`${control.selector} over the picture`);
  for (let i = 1; i < row.length; ++i)
    if (row[i].left < row[i - 1].right - join - 1e-3) found.push(`${row[i].selector} over ${row[i - 1].selector}`);
  return found;
}

test('at each zoom the picture is the curve pixel for pixel, the controls apart, level and focus kept', async () => {
  // The browser window in device pixels: at 3 its client area scrolls.
  const window = {width: 1050, height: 1200};
  const page = await h.openProgram(session, window);
  await h.replaceLevelText(page, '5');
  await h.expectPicture(page, 5);
  for (const ratio of [0.5, 1.5, 2, 3, 1]) {
    // Emulation.setDeviceMetricsOverride, through Puppeteer, whose screenshots put back the metrics it last set.
    await page.setViewport({
      width: Math.round(window.width / ratio), height: Math.round(window.height / ratio), deviceScaleFactor: ratio});
    // The layout's text height of 13 grows to 13 × ratio, rounded; the picture with it.
    const pictureSize = Math.round(512 * Math.round(13 * ratio) / 13);
    await h.eventually(() => page.$eval('canvas.picture', canvas => [canvas.width, canvas.height]),
                       size => assert.deepEqual(size, [pictureSize, pictureSize]), `the bitmap at a ratio of ${ratio}`);
    await h.expectPicture(page, 5, pictureSize);
    assert.deepEqual(overlaps(await bounds(page), ratio), [], `at a ratio of ${ratio}`);
    assert.deepEqual(await h.controls(page), {text: '5', position: 5, picture: 'Hilbert curve, level 5'});
    assert.ok(await h.focused(page, 'input.edit'), `the focus at ${ratio}`);
  }
  // Still the user's: a digit typed now goes into the edit box.
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type('7');
  await h.expectPicture(page, 7);
  assert.deepEqual(page.pageErrors, []);
  await page.close();
});

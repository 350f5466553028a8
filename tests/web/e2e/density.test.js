// On a screen with a device-pixel ratio other than 1 the layout scales as on
// the desktop, and the picture stays one bitmap pixel per device pixel.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

for (const ratio of [2, 1.5]) {
  test(`at a device-pixel ratio of ${ratio} the picture has that many device pixels a layout pixel`, async () => {
    // Filled, the window is wide and tall enough for the scaled controls, so that the client area does not scroll.
    const page = await h.openProgram(session, {width: 560, height: 620, ratio});
    await h.fillWindow(page);
    // The layout's text height of 13 grows to 13 × ratio, rounded; the controls with it.
    const pictureSize = Math.round(512 * Math.round(13 * ratio) / 13);
    const canvas = await page.$eval('canvas.picture', canvas => [canvas.width, canvas.height]);
    assert.deepEqual(canvas, [pictureSize, pictureSize]);
    assert.equal(await h.clientWidth(page), Math.round(560 * ratio));
    for (const level of [1, 4, 9]) {
      await h.replaceLevelText(page, String(level));
      await h.expectPicture(page, level, pictureSize);
    }
    await page.setViewport({width: 700, height: 800, deviceScaleFactor: ratio});
    await h.expectPicture(page, 9, pictureSize);
    await page.close();
  });
}

// On a phone, upright and on its side: the page itself never scrolls, the
// window fits the screen and scrolls its client area by a swipe, and every
// control works by tap and drag, with targets a finger can hit.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

// A finger drawn from one point to another, in CSS pixels of the viewport.
async function swipe(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let step = 1; step <= 8; ++step)
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8);
  await page.touchscreen.touchEnd();
  // A tap while the area still glides would only stop it: wait until two frames find it still.
  await page.evaluate(() => new Promise(resolve => {
    const area = document.querySelector('.client');
    let last = '';
    const look = () => {
      const now = `${area.scrollLeft},${area.scrollTop}`;
      if (now === last) return resolve();
      last = now;
      requestAnimationFrame(() => requestAnimationFrame(look));
    };
    look();
  }));
}

// Swipes the client area until the element lies wholly inside it; its centre then.
async function bringIntoView(page, selector) {
  let fit;
  for (let tries = 0; tries < 10; ++tries) {
    fit = await page.evaluate(s => {
      const area = document.querySelector('.client');
      const a = area.getBoundingClientRect();
      const e = document.querySelector(s).getBoundingClientRect();
      // How far it lies past the area's visible part, either way.
      const past = (low, high, from, to) => high > to ? high - to : low < from ? low - from : 0;
      return {dx: past(e.left, e.right, a.left, a.left + area.clientWidth),
              dy: past(e.top, e.bottom, a.top, a.top + area.clientHeight),
              x: a.left + area.clientWidth / 2, y: a.top + area.clientHeight / 2,
              halfWidth: area.clientWidth / 2, halfHeight: area.clientHeight / 2};
    }, selector);
    if (!fit.dx && !fit.dy) return h.centre(page, selector);
    // A finger's swipe moves the content with it, at most from the middle to
    // the edge, and 40 pixels past the need: a busy browser takes a shorter
    // one for a tap that wobbled and scrolls nothing.
    const by = (d, half) => Math.sign(d) * Math.min(Math.abs(d) + 40, half - 10);
    await swipe(page, fit, {x: fit.x - by(fit.dx, fit.halfWidth), y: fit.y - by(fit.dy, fit.halfHeight)});
  }
  throw new Error(`${selector} never came into view: ${JSON.stringify(fit)}`);
}

async function tap(page, selector) {
  const {x, y} = await bringIntoView(page, selector);
  await page.touchscreen.tap(x, y);
}

for (const [width, height] of [[375, 667], [667, 375]]) {
  test(`on a ${width} × ${height} phone every control works by touch, and the page does not scroll`, async () => {
    const page = await h.openProgram(session, {width, height, ratio: 3, touch: true});
    const area = await h.windowOnPage(page);
    assert.equal(area.pageScrolls, false);
    assert.ok(area.window[2] <= width && area.window[3] <= height, `the window, ${area.window}`);
    await h.expectPicture(page, 1, 3 * 512);

    // Targets of 24 CSS pixels at least, for a coarse pointer.
    const sizes = await page.evaluate(() => ['.arrow.left', '.arrow.right', '.thumb', '.grip'].map(s => {
      const box = document.querySelector(s).getBoundingClientRect();
      return [s, Math.min(box.width, box.height) >= 24];
    }));
    assert.deepEqual(sizes, sizes.map(([s]) => [s, true]));

    // The right arrow, swiped into view through the client area's own scrolling, then tapped.
    await tap(page, '.arrow.right');
    await h.expectPicture(page, 2, 3 * 512);
    // The edit box, tapped, takes the focus; its keyboard starts with digits.
    await tap(page, 'input.edit');
    await page.waitForSelector('input.edit:focus');
    assert.deepEqual(await page.$eval('input.edit', edit => [edit.type, edit.inputMode]), ['text', 'numeric']);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.sendCharacter('4');
    await h.expectPicture(page, 4, 3 * 512);
    // The thumb dragged by a finger to the far end.
    const thumb = await bringIntoView(page, '.thumb');
    const track = (await h.centre(page, '.track')).box;
    await swipe(page, thumb, {x: track.x + track.width + 20, y: thumb.y});
    await h.eventually(() => h.controls(page), shown => assert.equal(shown.position, 9), 'the thumb at the end');
    // The menu, tapped open and shut.
    const file = await h.centre(page, '[role=menubar] [role=menuitem]');
    await page.touchscreen.tap(file.x, file.y);
    await page.waitForSelector('[role=menu]:not([hidden])');
    await page.touchscreen.tap(file.x, file.y);
    await page.waitForSelector('[role=menu]', {hidden: true});

    // A swipe on the desktop around the window, or anywhere, never scrolls the page.
    await swipe(page, {x: width / 2, y: height - 5}, {x: 5, y: 5});
    assert.equal((await h.windowOnPage(page)).pageScrolls, false);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
}

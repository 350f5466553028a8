// The form is a window on the page: it opens at the desktop's size, the page
// around it, and is resized as a window is: by its size grip, with the mouse,
// a finger or the keys; made to fill the browser window and back; and kept
// inside a browser window smaller than itself. Each new client size redraws
// the curve at its width.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

// Where the window opens, as on the desktop: 534 × 599 at (320, 129), its client area 526 × 553.
const opened = {window: [320, 129, 534, 599], client: [526, 553], pageScrolls: false};

for (const [width, height] of [[1280, 800], [1920, 1080]]) {
  test(`in a ${width} × ${height} browser window it opens as the desktop's window, with its first picture`, async () => {
    const page = await h.openProgram(session, {width, height});
    assert.deepEqual(await h.windowOnPage(page), opened);
    assert.equal(await h.clientWidth(page), 526);
    await h.expectPicture(page, 1);
    // The menu bar spans the client area at its top; the tab's title is the caption.
    const bar = await page.$eval('[role=menubar]', bar => [bar.offsetWidth, bar.nextElementSibling.className]);
    assert.deepEqual(bar, [526, 'client']);
    assert.equal(await page.title(), 'Curvas de Hilbert');
    await page.close();
  });
}

// Each way drags the grip by (dx, dy) CSS pixels: the keys in steps of 8.
const gripWays = {
  async mouse(page, dx, dy) {
    const {x, y} = await h.centre(page, '.grip');
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + dx / 2, y + dy / 2);
    await page.mouse.move(x + dx, y + dy);
    await page.mouse.up();
  },
  async touch(page, dx, dy) {
    const {x, y} = await h.centre(page, '.grip');
    await page.touchscreen.touchStart(x, y);
    await page.touchscreen.touchMove(x + dx / 2, y + dy / 2);
    await page.touchscreen.touchMove(x + dx, y + dy);
    await page.touchscreen.touchEnd();
  },
  async keys(page, dx, dy) {
    // The grip is one of the window's Tab stops.
    for (let tabs = 0; tabs < 5 && !await h.focused(page, '.grip'); ++tabs) await page.keyboard.press('Tab');
    assert.ok(await h.focused(page, '.grip'));
    for (let i = 0; i < Math.abs(dx) / 8; ++i) await page.keyboard.press(dx > 0 ? 'ArrowRight' : 'ArrowLeft');
    for (let i = 0; i < Math.abs(dy) / 8; ++i) await page.keyboard.press(dy > 0 ? 'ArrowDown' : 'ArrowUp');
  },
};

for (const [way, resize] of Object.entries(gripWays)) {
  test(`the size grip resizes the window by ${way}, and the curve is redrawn at the new width`, async () => {
    const page = await h.openProgram(session);
    await h.replaceLevelText(page, '3');
    // Wider and too short for the controls: the client area shows its vertical scroll bar.
    await resize(page, 48, -40);
    await h.eventually(() => h.windowOnPage(page), area => assert.deepEqual(area,
      {window: [320, 129, 534 + 48, 599 - 40], client: [526 + 48, 553 - 40], pageScrolls: false}), 'the new size');
    await h.eventually(() => h.clientWidth(page), clientWidth => assert.equal(clientWidth, 526 + 48 - 15), 'the width');
    await h.expectPicture(page, 3);
    // Narrower than the picture: the curve follows the width down.
    await resize(page, -160, 0);
    await h.eventually(() => h.clientWidth(page), clientWidth => assert.equal(clientWidth, 526 + 48 - 160 - 15), 'the width');
    await h.expectPicture(page, 3);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
}

test('the grip goes no further than the browser window, and no smaller than a title bar and a menu', async () => {
  const page = await h.openProgram(session);
  await gripWays.mouse(page, 2000, 2000);
  assert.deepEqual((await h.windowOnPage(page)).window, [320, 129, 1280 - 320, 800 - 129]);
  await gripWays.mouse(page, -2000, -2000);
  const [, , width, height] = (await h.windowOnPage(page)).window;
  assert.ok(width >= 160 && width < 534 && height >= 90 && height < 599, `${width} × ${height}`);
  await page.close();
});

test('dragged by its title bar the window moves, as far as the browser window reaches, its client area as it was', async () => {
  const page = await h.openProgram(session);
  const moves = [
    // the drag, and where the window stands after it
    [[-100, 50], [220, 179]],
    [[-1000, -1000], [0, 0]],
    [[2000, 2000], [1280 - 534, 800 - 599]],
  ];
  for (const [[dx, dy], [left, top]] of moves) {
    const {x, y} = await h.centre(page, '.caption');
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + dx, y + dy);
    await page.mouse.up();
    assert.deepEqual(await h.windowOnPage(page), {window: [left, top, 534, 599], client: [526, 553], pageScrolls: false});
  }
  await h.expectPicture(page, 1);
  await page.close();
});

// By its title bar's button, by the keyboard on it, and by a double click on the title bar.
const fillWays = {
  button: page => h.click(page, '.fill'),
  keys: async page => {
    await page.focus('.fill');
    await page.keyboard.press('Enter');
  },
  'title bar': async page => {
    const {x, y} = await h.centre(page, '.caption');
    await page.mouse.click(x, y, {clickCount: 1});
    await page.mouse.click(x, y, {clickCount: 2});
  },
};

for (const [way, toggle] of Object.entries(fillWays)) {
  test(`by ${way} the window fills the browser window, and goes back to its own size`, async () => {
    const page = await h.openProgram(session);
    await h.replaceLevelText(page, '2');
    await toggle(page);
    await h.eventually(() => h.windowOnPage(page), area => assert.deepEqual(area,
      {window: [0, 0, 1280, 800], client: [1280, 800 - 38], pageScrolls: false}), 'filled');
    assert.equal(await page.$eval('.fill', fill => fill.getAttribute('aria-label')), 'Restore');
    await h.expectPicture(page, 2);
    await toggle(page);
    await h.eventually(() => h.windowOnPage(page), area => assert.deepEqual(area, opened), 'back');
    assert.equal(await page.$eval('.fill', fill => fill.getAttribute('aria-label')), 'Maximize');
    await h.expectPicture(page, 2);
    await page.close();
  });
}

// The grip, which a filled window has not, has the focus: it goes to the
// button that filled the window, never to the page behind.
for (const [way, toggle] of Object.entries(fillWays))
  test(`filled by ${way} while the grip has the focus, the window keeps the focus in it`, async () => {
    const page = await h.openProgram(session);
    await page.focus('.grip');
    await toggle(page);
    await page.waitForSelector('.form.filled');
    assert.ok(await h.focused(page, '.fill'), 'filled');
    await page.keyboard.press('Tab');
    assert.ok(await h.focused(page, '[role=menubar] [role=menuitem]'), 'Tab from there');
    await page.close();
  });

test('in a browser window smaller than itself the window shrinks to fit and scrolls, and grows back', async () => {
  const page = await h.openProgram(session);
  await h.replaceLevelText(page, '4');
  const sizes = [
    // the browser window, then the window on the page and its client area, and the width the curve takes
    [[400, 500], [0, 0, 400, 500], [392, 454], 392 - 15],
    [[600, 560], [66, 0, 534, 560], [526, 514], 526 - 15],
    [[540, 800], [6, 129, 534, 599], [526, 553], 526],
    [[300, 200], [0, 0, 300, 200], [292, 154], 292 - 15],
    [[1280, 800], [320, 129, 534, 599], [526, 553], 526],
  ];
  for (const [[width, height], window, client, curveWidth] of sizes) {
    await page.setViewport({width, height});
    await h.eventually(() => h.windowOnPage(page), area => assert.deepEqual(area, {window, client, pageScrolls: false}),
                       `${width} × ${height}`);
    await h.eventually(() => h.clientWidth(page), clientWidth => assert.equal(clientWidth, curveWidth), 'the width');
    await h.expectPicture(page, 4);
  }
  await page.close();
});

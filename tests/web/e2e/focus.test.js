// Where the focus is, a person sees it: every stop shows a ring of 2 CSS
// pixels at least, 3:1 against what lies on either side of it; and a click
// on what takes no focus leaves the focus where it was.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');
const {decodePng} = require('../png.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

// How far outside an element its ring may lie, in CSS pixels.
const margin = 6;

// The screen around an element, at a device-pixel ratio of 1.
async function around(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  const clip = {x: Math.floor(box.x) - margin, y: Math.floor(box.y) - margin,
                width: Math.ceil(box.width) + 2 * margin, height: Math.ceil(box.height) + 2 * margin};
  return decodePng(Buffer.from(await page.screenshot({clip})));
}

// From each edge's middle inward: the first run of pixels the focus changed,
// its width and its contrast with the pixels just outside and inside it.
function rings(focused, unfocused) {
  const at = (shot, x, y) => Array.from(shot.rgba.subarray((y * shot.width + x) * 4, (y * shot.width + x) * 4 + 3));
  const same = (a, b) => a.every((c, i) => Math.abs(c - b[i]) <= 8);
  const scans = {
    left: i => [i, focused.height >> 1], right: i => [focused.width - 1 - i, focused.height >> 1],
    top: i => [focused.width >> 1, i], bottom: i => [focused.width >> 1, focused.height - 1 - i],
  };
  const found = {};
  for (const [side, point] of Object.entries(scans)) {
    const colour = i => at(focused, ...point(i));
    let start = 1;
    while (start < 2 * margin && same(colour(start), at(unfocused, ...point(start)))) ++start;
    let end = start;
    while (end < 3 * margin && same(colour(end), colour(start))) ++end;
    found[side] = {width: end - start, contrast: Math.min(h.contrast(colour(start), colour(start - 1)),
                                                         h.contrast(colour(start), colour(end))).toFixed(1)};
  }
  return found;
}

// Each stop, how the keyboard reaches it from the edit box, which has the focus at the start.
const stops = [
  ['the edit box', 'input.edit', []],
  ['the scroll bar', '[role=scrollbar]', ['Tab']],
  ['the size grip', '.grip', ['Tab', 'Tab']],
  ['the title bar\'s button', '.fill', ['Tab', 'Tab', 'Tab']],
  ['the menu bar', '[role=menubar] [role=menuitem]', ['Shift+Tab']],
  ['a menu\'s command', '[role=menu] [role=menuitem]', ['F10', 'ArrowDown']],
];

async function press(page, key) {
  const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(name);
  if (modifier) await page.keyboard.up(modifier);
}

// In the page's own colours, and in the system's forced colours, which keep
// outlines and borders but not shadows or the colours of parts.
const schemes = {'': false, ', in forced colours': true};

const everyScheme = Object.entries(schemes).flatMap(([scheme, forced]) => stops.map(stop => [scheme, forced, ...stop]));

for (const [scheme, forcedColours, name, selector, keys] of everyScheme) {
  test(`${name} shows its focus by a ring of 2 pixels, 3:1 against either side${scheme}`, async () => {
    const page = await h.openProgram(session, {forcedColours});
    for (const key of keys) await press(page, key);
    assert.ok(await h.focused(page, selector));
    const focused = await around(page, selector);
    // The same, with the focus gone from it, a menu kept open as it was.
    await page.evaluate(s => {
      const element = document.querySelector(s);
      element.blur();
      if (element.closest('[role=menu]')) element.closest('[role=menu]').hidden = false;
    }, selector);
    const unfocused = await around(page, selector);
    for (const [side, ring] of Object.entries(rings(focused, unfocused))) {
      assert.ok(ring.width >= 2 && ring.contrast >= 3, `${side}: ${JSON.stringify(ring)}`);
    }
    await page.close();
  });
}

for (const [scheme, forcedColours] of Object.entries(schemes)) {
  test(`the error box's OK and the link that starts the program again show their focus too${scheme}`, async () => {
    const page = await h.openProgram(session, {forcedColours});
    await h.replaceLevelText(page, 'x');
    await page.waitForSelector('dialog[open] button:focus');
    const focusedOk = await around(page, 'dialog button');
    await page.evaluate(() => document.activeElement.blur());
    for (const [side, ring] of Object.entries(rings(focusedOk, await around(page, 'dialog button'))))
      assert.ok(ring.width >= 2 && ring.contrast >= 3, `OK, ${side}: ${JSON.stringify(ring)}`);
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog', {hidden: true});
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    // After Exit the message has the focus, where a screen reader reads it; Tab goes on to the link.
    await page.waitForSelector('.ended h1:focus');
    assert.equal(await page.$eval('.ended h1', heading => heading.textContent), 'The program has ended.');
    await page.keyboard.press('Tab');
    assert.ok(await h.focused(page, '.ended a'));
    const focusedLink = await around(page, '.ended a');
    await page.evaluate(() => document.activeElement.blur());
    for (const [side, ring] of Object.entries(rings(focusedLink, await around(page, '.ended a'))))
      assert.ok(ring.width >= 2 && ring.contrast >= 3, `the link, ${side}: ${JSON.stringify(ring)}`);
    await page.close();
  });
}

// The layout has the edit box and the scroll bar share a column of pixels.
// There the edit box lies above, as the earlier of the two in the Tab order,
// so that its border shows whole; but the control with the focus lies above
// every other, so that its ring shows whole.
const overlaps = [
  ['the menu bar', ['F10'], 'input.edit'],
  ['the edit box', [], 'input.edit'],
  ['the scroll bar', ['Tab'], '[role=scrollbar]'],
];

test('where the edit box and the scroll bar overlap, the edit box lies above, unless the scroll bar has the focus', async () => {
  const page = await h.openProgram(session);
  for (const [focus, keys, above] of overlaps) {
    for (const key of keys) await press(page, key);
    const shown = await page.evaluate(s => {
      const edit = document.querySelector('input.edit').getBoundingClientRect();
      const bar = document.querySelector('[role=scrollbar]').getBoundingClientRect();
      const x = (Math.max(edit.left, bar.left) + Math.min(edit.right, bar.right)) / 2;
      return {shared: bar.left < edit.right, above: !!document.elementFromPoint(x, (edit.top + edit.bottom) / 2).closest(s)};
    }, above);
    assert.deepEqual(shown, {shared: true, above: true}, `with the focus on ${focus}`);
    await page.keyboard.press('Escape');
  }
  await page.close();
});

// Clicks on what takes no focus, each with the focus on the scroll bar before it.
const clicks = [
  ['the menu bar\'s empty part', async page => {
    const bar = (await h.centre(page, '[role=menubar]')).box;
    await page.mouse.click(bar.x + bar.width - 40, bar.y + bar.height / 2);
  }],
  ['"File" opened and closed by mouse', async page => {
    await h.click(page, '[role=menubar] [role=menuitem]');
    await page.waitForSelector('[role=menu]:not([hidden])');
    await h.click(page, '[role=menubar] [role=menuitem]');
    await page.waitForSelector('[role=menu]', {hidden: true});
  }],
  ['"File" opened by mouse and closed by a click on the desktop', async page => {
    await h.click(page, '[role=menubar] [role=menuitem]');
    await page.mouse.click(100, 400);
    await page.waitForSelector('[role=menu]', {hidden: true});
  }],
  ['the desktop', page => page.mouse.click(100, 400)],
  ['the title bar', page => h.click(page, '.caption')],
  ['the picture', page => h.click(page, 'canvas.picture')],
  ['the label', page => h.click(page, 'label')],
  ['the size grip, dragged', async page => {
    const {x, y} = await h.centre(page, '.grip');
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + 20, y + 20);
    await page.mouse.up();
  }],
  ['the title bar\'s button, to fill the browser window and back', async page => {
    await h.click(page, '.fill');
    await h.click(page, '.fill');
  }],
];

test('a click on what takes no focus leaves the focus where it was', async () => {
  const page = await h.openProgram(session);
  await page.keyboard.press('Tab');
  for (const [what, act] of clicks) {
    await act(page);
    assert.ok(await h.focused(page, '[role=scrollbar]'), `after a click on ${what}`);
  }
  // The keys still reach the scroll bar.
  await page.keyboard.press('End');
  await h.expectPicture(page, 9);
  await page.close();
});

test('an error box closed by mouse gives the focus back to the edit box', async () => {
  const page = await h.openProgram(session);
  await h.replaceLevelText(page, 'x');
  await h.click(page, 'dialog[open] button');
  await page.waitForSelector('dialog', {hidden: true});
  assert.ok(await h.focused(page, 'input.edit'));
  await page.close();
});

test('the menu bar, one stop of the Tab order, takes the keys of a menu bar and never drops the focus', async () => {
  const page = await h.openProgram(session);
  await press(page, 'Shift+Tab');
  const steps = [
    // key, then what has the focus and whether the menu shows
    ['ArrowDown', '[role=menu] [role=menuitem]', true],
    ['ArrowRight', '[role=menu] [role=menuitem]', true],
    ['Escape', '[role=menubar] [role=menuitem]', false],
    ['ArrowLeft', '[role=menubar] [role=menuitem]', false],
    ['Escape', '[role=menubar] [role=menuitem]', false],
    ['Enter', '[role=menu] [role=menuitem]', true],
    ['Tab', 'input.edit', false],
  ];
  for (const [key, focus, open] of steps) {
    await press(page, key);
    assert.ok(await h.focused(page, focus), `${key}: the focus`);
    assert.equal(await page.$eval('[role=menu]', menu => !menu.hidden), open, `${key}: the menu`);
  }
  assert.ok(await page.$('.form'));
  await page.close();
});

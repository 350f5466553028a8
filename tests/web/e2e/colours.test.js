// What shows a control and its state can be seen, measured on the screen: in
// the page's own colours every boundary 3:1 at least against what lies
// beside it; in the system's forced colours (Windows' high contrast), which
// replace the page's, the scroll bar's thumb, its arrows and the size grip
// still drawn, in the system's colours.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');
const {decodePng} = require('../png.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

// The whole browser window, at a device-pixel ratio of 1, and its pixel at a point of the viewport.
async function screen(page) {
  const shot = decodePng(Buffer.from(await page.screenshot()));
  return {
    shot,
    at: (x, y) => Array.from(shot.rgba.subarray((Math.floor(y) * shot.width + Math.floor(x)) * 4,
                                                (Math.floor(y) * shot.width + Math.floor(x)) * 4 + 3)),
  };
}

// Where the scroll bar's parts and the edit box stand, in CSS pixels.
function parts(page) {
  return page.evaluate(() => Object.fromEntries(['.thumb', '.track', '.arrow.left', '.arrow.right', 'input.edit', '.grip', '.form']
    .map(selector => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [selector, {left: box.left, top: box.top, right: box.right, bottom: box.bottom,
                         middle: (box.top + box.bottom) / 2}];
    })));
}

test('in the page\'s colours the thumb, the track\'s ends and the edit box\'s border stand 3:1 against their neighbours', async () => {
  const page = await h.openProgram(session);
  await h.replaceLevelText(page, '5');
  await h.expectPicture(page, 5);
  // Away from every focus ring.
  await page.evaluate(() => document.activeElement.blur());
  const box = await parts(page);
  const {at} = await screen(page);
  const thumb = box['.thumb'];
  const track = box['.track'];
  const edit = box['input.edit'];
  const y = track.middle;
  const boundaries = {
    'the thumb against the track on its left': [at((thumb.left + thumb.right) / 2, y), at(thumb.left - 3, y)],
    'the thumb against the track on its right': [at((thumb.left + thumb.right) / 2, y), at(thumb.right + 3, y)],
    'the track\'s left end against the left arrow': [at(track.left, y), at(track.left - 1, y)],
    'the track\'s left end against the track': [at(track.left, y), at(track.left + 1, y)],
    'the track\'s right end against the right arrow': [at(track.right - 1, y), at(track.right, y)],
    'the track\'s right end against the track': [at(track.right - 1, y), at(track.right - 2, y)],
    'the edit box\'s border against the form': [at(edit.left, edit.middle), at(edit.left - 1, edit.middle)],
    'the edit box\'s border against its inside': [at(edit.left, edit.middle), at(edit.left + 1, edit.middle)],
  };
  for (const [what, [one, other]] of Object.entries(boundaries))
    assert.ok(h.contrast(one, other) >= 3, `${what}: ${h.contrast(one, other).toFixed(2)}, rgb(${one}) and rgb(${other})`);
  await page.close();
});

// The pixels of a part that are not of its background: its ink.
function ink(screenOf, part, background) {
  let count = 0;
  for (let y = Math.ceil(part.top); y < Math.floor(part.bottom); ++y)
    for (let x = Math.ceil(part.left); x < Math.floor(part.right); ++x)
      if (h.contrast(screenOf.at(x, y), background) >= 3) ++count;
  return count;
}

test('in forced colours the thumb shows the level, the arrows point and the grip has its lines', async () => {
  const page = await h.openProgram(session, {forcedColours: true});
  await page.evaluate(() => document.activeElement.blur());
  const atOne = {box: await parts(page), ...await screen(page)};
  await page.focus('[role=scrollbar]');
  await page.keyboard.press('End');
  await h.expectPicture(page, 9);
  await page.evaluate(() => document.activeElement.blur());
  const atNine = {box: await parts(page), ...await screen(page)};

  // Where the thumb stands at either level, it stands apart from the track, and the other level's screen shows the track there.
  const background = atOne.at(atOne.box['.track'].left + (atOne.box['.track'].right - atOne.box['.track'].left) / 2,
                              atOne.box['.track'].middle);
  for (const [level, here, there] of [[1, atOne, atNine], [9, atNine, atOne]]) {
    const thumb = here.box['.thumb'];
    const thumbArea = Math.floor(thumb.right - thumb.left - 1) * Math.floor(thumb.bottom - thumb.top - 1);
    assert.ok(ink(here, thumb, background) >= 0.8 * thumbArea, `the thumb at level ${level}`);
    assert.equal(ink(there, thumb, background), 0, `the track where the thumb stands at level ${level}`);
  }
  // Each arrow a triangle: ink in it, but far from filling its tip's square.
  for (const arrow of ['.arrow.left', '.arrow.right']) {
    const box = atOne.box[arrow];
    const middle = {left: (box.left + box.right) / 2 - 5, right: (box.left + box.right) / 2 + 5,
                    top: box.middle - 5, bottom: box.middle + 5};
    const drawn = ink(atOne, middle, background);
    assert.ok(drawn >= 8 && drawn <= 0.5 * 100, `${arrow}: ${drawn} pixels of ink`);
  }
  // The grip's lines, inside the window's edge.
  const grip = atOne.box['.grip'];
  const form = atOne.box['.form'];
  const inside = {left: grip.left, top: grip.top, right: Math.min(grip.right, form.right - 2),
                  bottom: Math.min(grip.bottom, form.bottom - 2)};
  assert.ok(ink(atOne, inside, background) >= 10, 'the grip\'s lines');
  await page.close();
});

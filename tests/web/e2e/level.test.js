// The level set by typing and by the scroll bar, with real input, each
// picture read back from the screen and compared with the oracle's.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

test('the program starts at level 1, the edit box focused with its text selected', async () => {
  const page = await h.openProgram(session);
  assert.equal(await page.title(), 'Curvas de Hilbert');
  await h.expectPicture(page, 1);
  assert.deepEqual(await h.controls(page), {text: '1', position: 1, picture: 'Hilbert curve, level 1'});
  assert.ok(await h.focused(page, 'input.edit'));
  // A digit typed at once replaces the level.
  await page.keyboard.type('4');
  await h.expectPicture(page, 4);
  assert.deepEqual(await h.controls(page), {text: '4', position: 4, picture: 'Hilbert curve, level 4'});
  // A click on the picture, which takes no focus, leaves it in the edit box.
  await h.click(page, 'canvas.picture');
  assert.ok(await h.focused(page, 'input.edit'));
  await page.keyboard.type('2');
  await h.expectPicture(page, 9);
  assert.equal((await h.controls(page)).text, '9');
  assert.deepEqual(page.pageErrors, []);
  await page.close();
});

test('texts put into the edit box set the level as the rules say', async () => {
  const page = await h.openProgram(session);
  const cases = [
    // the text put in, then the edit box, the scroll bar and the level shown
    ['5', '5', 5, 5],
    ['05', '05', 5, 5],
    ['12', '9', 9, 9],
    ['$3', '3', 3, 3],
    [' 7', '7', 7, 7],
    ['05', '5', 5, 5],
    ['0', '1', 1, 1],
    ['0', '0', 1, 0],
    ['-2', '-2', 1, -2],
  ];
  for (const [put, text, position, level] of cases) {
    await h.replaceLevelText(page, put);
    await h.expectPicture(page, level);
    assert.deepEqual(await h.controls(page), {text, position, picture: `Hilbert curve, level ${level}`}, put);
  }
  // Typed one key at a time, "05" at position 3 is "0" first, which the scroll bar rewrites.
  await h.replaceLevelText(page, '3');
  await page.keyboard.type('05');
  await h.expectPicture(page, 9);
  assert.deepEqual(await h.controls(page), {text: '9', position: 9, picture: 'Hilbert curve, level 9'});
  await page.close();
});

test('the scroll bar\'s arrows and page area step by one, clamped at the ends', async () => {
  const page = await h.openProgram(session);
  const steps = [
    ['.arrow.right', 2], ['.arrow.right', 3], ['.arrow.left', 2],
    ['track right', 3], ['track left', 2], ['.arrow.left', 1], ['.arrow.left', 1],
  ];
  for (const [part, position] of steps) {
    if (part.startsWith('track')) {
      const track = (await h.centre(page, '.track')).box;
      const thumb = (await h.centre(page, '.thumb')).box;
      const x = part === 'track right' ? (thumb.x + thumb.width + track.x + track.width) / 2 : (track.x + thumb.x) / 2;
      await page.mouse.click(x, track.y + track.height / 2);
    } else {
      await h.click(page, part);
    }
    await h.expectPicture(page, position);
    assert.deepEqual(await h.controls(page),
                     {text: String(position), position, picture: `Hilbert curve, level ${position}`}, part);
  }
  // The click gave the scroll bar the focus.
  assert.ok(await h.focused(page, '[role=scrollbar]'));
  await page.close();
});

test('an arrow held down repeats its step until the end', async () => {
  const page = await h.openProgram(session);
  const arrow = await h.centre(page, '.arrow.right');
  await page.mouse.move(arrow.x, arrow.y);
  await page.mouse.down();
  await h.eventually(() => h.controls(page), controls => assert.equal(controls.position, 9), 'the end');
  await page.mouse.up();
  await h.expectPicture(page, 9);
  assert.equal((await h.controls(page)).text, '9');
  await page.close();
});

test('dragging the thumb sets every position it reaches', async () => {
  const page = await h.openProgram(session);
  const thumb = await h.centre(page, '.thumb');
  const track = (await h.centre(page, '.track')).box;
  const travel = track.width - thumb.box.width;
  await page.mouse.move(thumb.x, thumb.y);
  await page.mouse.down();
  const reached = [];
  for (let position = 2; position <= 9; ++position) {
    await page.mouse.move(thumb.x + travel * (position - 1) / 8, thumb.y, {steps: 4});
    reached.push((await h.controls(page)).position);
  }
  await page.mouse.up();
  assert.deepEqual(reached, [2, 3, 4, 5, 6, 7, 8, 9]);
  await h.expectPicture(page, 9);
  // Back past the left end: clamped at 1.
  const at9 = await h.centre(page, '.thumb');
  await page.mouse.move(at9.x, at9.y);
  await page.mouse.down();
  await page.mouse.move(track.x - 50, at9.y, {steps: 10});
  await page.mouse.up();
  await h.expectPicture(page, 1);
  assert.equal((await h.controls(page)).text, '1');
  await page.close();
});

test('with the focus, the scroll bar takes the desktop\'s keys', async () => {
  const page = await h.openProgram(session);
  await page.keyboard.press('Tab');
  assert.ok(await h.focused(page, '[role=scrollbar]'));
  const keys = [
    // key, position after it
    ['End', 9], ['ArrowRight', 9], ['ArrowLeft', 8], ['ArrowUp', 7], ['ArrowDown', 8], ['PageUp', 7],
    ['PageDown', 8], ['Home', 1], ['ArrowLeft', 1], ['ArrowUp', 1], ['PageUp', 1], ['ArrowRight', 2],
  ];
  for (const [key, position] of keys) {
    await page.keyboard.press(key);
    await h.expectPicture(page, position);
    assert.deepEqual(await h.controls(page), {text: String(position), position, picture: `Hilbert curve, level ${position}`}, key);
  }
  // Tab and Shift+Tab go round the window's stops: the form's two, then the
  // grip, the title bar's button and the menu bar; the edit box's text
  // selected as it takes the focus.
  const ring = ['.grip', '.fill', '[role=menubar] [role=menuitem]', 'input.edit', '[role=scrollbar]'];
  for (const stop of ring) {
    await page.keyboard.press('Tab');
    assert.ok(await h.focused(page, stop), stop);
  }
  await page.keyboard.down('Shift');
  const backwards = ['input.edit', '[role=menubar] [role=menuitem]', '.fill', '.grip', '[role=scrollbar]', 'input.edit'];
  for (const stop of backwards) {
    await page.keyboard.press('Tab');
    assert.ok(await h.focused(page, stop), `Shift+Tab to ${stop}`);
  }
  await page.keyboard.up('Shift');
  assert.ok(await page.evaluate(() => {
    const edit = document.activeElement;
    return edit.selectionStart === 0 && edit.selectionEnd === edit.value.length;
  }));
  await page.keyboard.type('6');
  await h.expectPicture(page, 6);
  await page.close();
});

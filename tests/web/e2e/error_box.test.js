// A rejected text: the modal error box, the ways to close it, and the form
// working as before once it has gone.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

function errorBox(page) {
  return page.evaluate(() => {
    const box = document.querySelector('dialog[open]');
    return box && {
      role: box.getAttribute('role'),
      modal: box.matches(':modal'),
      title: box.querySelector('#' + box.getAttribute('aria-labelledby')).textContent,
      message: box.querySelector('#' + box.getAttribute('aria-describedby')).textContent,
      buttons: [...box.querySelectorAll('button')].map(button => button.textContent),
      icon: !!box.querySelector('svg'),
      okFocused: document.activeElement === box.querySelector('button'),
    };
  });
}

// Opens the program at level 3 and puts a rejected text in; resolves once the box shows.
async function rejectText(page, text) {
  await h.replaceLevelText(page, '3');
  await h.expectPicture(page, 3);
  await h.replaceLevelText(page, text);
  return h.eventually(() => errorBox(page), box => assert.ok(box), 'the error box');
}

// The box has gone, the focus is back in the edit box, nothing changed, and the form works as before.
async function expectFormAsBefore(page, text) {
  await h.eventually(() => errorBox(page), box => assert.equal(box, null), 'the error box closed');
  assert.ok(await h.focused(page, 'input.edit'));
  assert.deepEqual(await h.controls(page), {text, position: 3, picture: 'Hilbert curve, level 3'});
  await h.expectPicture(page, 3);
  await h.replaceLevelText(page, '6');
  await h.expectPicture(page, 6);
  await h.click(page, '.arrow.right');
  await h.expectPicture(page, 7);
}

const closers = {
  Return: page => page.keyboard.press('Enter'),
  Escape: page => page.keyboard.press('Escape'),
  OK: page => h.click(page, 'dialog[open] button'),
};

for (const [name, close] of Object.entries(closers)) {
  test(`the box for a rejected text closes with ${name}`, async () => {
    const page = await h.openProgram(session);
    const box = await rejectText(page, 'abc');
    assert.deepEqual(box, {
      role: 'alertdialog', modal: true, title: 'hilbert', message: '\'abc\' is not a valid integer value.',
      buttons: ['OK'], icon: true, okFocused: true,
    });
    await close(page);
    await expectFormAsBefore(page, 'abc');
    await page.close();
  });
}

// The box is gone the moment it closes: F10 pressed straight after it goes to
// the menu bar, not lost to the focus coming back late. Some rounds each, as
// the key and the box's closing race.
for (const [name, close] of Object.entries(closers)) {
  test(`a key pressed straight after ${name} closes the box is the form's`, async () => {
    const page = await h.openProgram(session);
    for (let round = 0; round < 5; ++round) {
      await h.replaceLevelText(page, `no${round}`);
      await page.waitForSelector('dialog[open] button:focus');
      await close(page);
      await page.keyboard.press('F10');
      assert.ok(await h.focused(page, '[role=menubar] [role=menuitem]'), `round ${round}`);
      await page.keyboard.press('Escape');
    }
    await page.close();
  });
}

// An empty text, with nothing between the apostrophes; and one that holds a
// U+0000, which an input method can type, told whole.
for (const [what, text] of [['an empty text', ''], ['a text with a U+0000 in it', 'a\u0000b']])
  test(`${what} is rejected too, and the box tells it as it is`, async () => {
    const page = await h.openProgram(session);
    assert.equal((await rejectText(page, text)).message, `'${text}' is not a valid integer value.`);
    await page.keyboard.press('Enter');
    await expectFormAsBefore(page, text);
    await page.close();
  });

test('while the box shows, clicks elsewhere leave the focus on OK and reach nothing behind it', async () => {
  const page = await h.openProgram(session);
  await rejectText(page, '9 ');
  const box = (await h.centre(page, 'dialog[open]')).box;
  // On the box's own text, on the page behind it, and on the scroll bar's arrow.
  await page.mouse.click(box.x + 10, box.y + box.height / 2);
  await page.mouse.click(5, 100);
  await h.click(page, '.arrow.right');
  await page.keyboard.press('Tab');
  const shown = await errorBox(page);
  assert.equal(shown.message, '\'9 \' is not a valid integer value.');
  assert.ok(shown.okFocused);
  assert.equal((await h.controls(page)).position, 3);
  await page.keyboard.press('Enter');
  await expectFormAsBefore(page, '9 ');
  await page.close();
});

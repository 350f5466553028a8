// File > Exit, by mouse and by keyboard: the form leaves the page, which
// says that the program has ended and offers to start it again.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

async function expectEnded(page) {
  await h.eventually(() => page.evaluate(() => ({
    form: !!document.querySelector('.form'),
    ended: document.querySelector('.ended') && document.querySelector('.ended').innerText,
  })), state => assert.deepEqual(state, {form: false, ended: 'The program has ended.\n\nStart it again'}), 'the end');
  assert.deepEqual(page.pageErrors, []);
}

test('File, Exit by mouse ends the program, and the link starts it again', async () => {
  const page = await h.openProgram(session);
  await h.click(page, '[role=menubar] [role=menuitem]');
  assert.equal(await page.$eval('[aria-haspopup=menu]', title => title.getAttribute('aria-expanded')), 'true');
  await h.click(page, '[role=menu] [role=menuitem]');
  await expectEnded(page);
  await Promise.all([page.waitForNavigation(), h.click(page, '.ended a')]);
  await page.waitForSelector('canvas.picture[aria-label]');
  await h.expectPicture(page, 1);
  assert.deepEqual(await h.controls(page), {text: '1', position: 1, picture: 'Hilbert curve, level 1'});
  await page.close();
});

test('F10, Down, Return choose Exit', async () => {
  const page = await h.openProgram(session);
  await page.keyboard.press('F10');
  assert.ok(await h.focused(page, '[aria-haspopup=menu]'));
  await page.keyboard.press('ArrowDown');
  assert.ok(await h.focused(page, '[role=menu] [role=menuitem]'));
  await page.keyboard.press('Enter');
  await expectEnded(page);
  await page.close();
});

test('Escape leaves the menu, the focus back where it was, and the program goes on', async () => {
  const page = await h.openProgram(session);
  await page.keyboard.press('Tab');
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Escape');
  assert.ok(await h.focused(page, '[aria-haspopup=menu]'));
  assert.equal(await page.$eval('[role=menu]', menu => menu.hidden), true);
  await page.keyboard.press('Escape');
  assert.ok(await h.focused(page, '[role=scrollbar]'));
  await page.keyboard.press('End');
  await h.expectPicture(page, 9);
  // A click outside an open menu closes it too.
  await h.click(page, '[role=menubar] [role=menuitem]');
  await page.mouse.click(300, 300);
  assert.equal(await page.$eval('[role=menu]', menu => menu.hidden), true);
  assert.ok(await page.$('.form'));
  await page.close();
});

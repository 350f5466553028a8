// The keys the program relies on every platform to take alike: the rows of
// tests/e2e/keyboard_cases.txt, which the desktop's end-to-end tests run
// too, pressed on the page as a person presses them.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('../harness.js');

const table = path.join(__dirname, '../../e2e/keyboard_cases.txt');

// The table names keys as X does; the browser's names where they differ.
const browserKeys = {Down: 'ArrowDown', Up: 'ArrowUp', Left: 'ArrowLeft', Right: 'ArrowRight', Return: 'Enter',
                     BackSpace: 'Backspace'};

// Each row: its rule, its keys ({name, shift, toErrorBox}) and the level then shown, null once the program has ended.
function readCases(file) {
  return fs.readFileSync(file, 'utf8').split('\n').flatMap((line, index) => {
    if (!line.trim() || line.startsWith('#')) return [];
    const columns = line.split('|').map(column => column.trim());
    const shown = /^(?:level (-?\d+)|ended)$/.exec(columns[2]);
    if (columns.length !== 3 || !columns[0] || !columns[1] || !shown)
      throw new Error(`${file}:${index + 1}: a row is "rule | keys | level N" or "rule | keys | ended"`);
    const keys = columns[1].split(/\s+/).map(word => {
      const [, toErrorBox, shift, name] = /^(box:)?(Shift\+)?(.+)$/.exec(word);
      return {name: browserKeys[name] || name, shift: !!shift, toErrorBox: !!toErrorBox};
    });
    return [{rule: columns[0], keys, level: shown[1] === undefined ? null : Number(shown[1])}];
  });
}

async function press(page, {name, shift, toErrorBox}) {
  if (toErrorBox) await page.waitForSelector('dialog[open] button:focus');
  if (shift) await page.keyboard.down('Shift');
  await page.keyboard.press(name);
  if (shift) await page.keyboard.up('Shift');
  if (toErrorBox) await page.waitForSelector('dialog', {hidden: true});
}

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

for (const {rule, keys, level} of readCases(table)) {
  test(rule, async () => {
    const page = await h.openProgram(session);
    for (const key of keys) await press(page, key);
    if (level === null) {
      await h.expectEnded(page);
    } else {
      await h.expectPicture(page, level);
      assert.deepEqual(page.pageErrors, []);
    }
    await page.close();
  });
}

// What assistive technology finds on the page: Chromium's accessibility tree.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const h = require('../harness.js');

let session;
before(async () => { session = await h.startBrowser(); });
after(() => session.close());

// Every node of the tree, depth first, as role, name and, where it has one, value.
function nodes(tree) {
  const all = [];
  const visit = node => {
    all.push({role: node.role, name: node.name, ...(node.value !== undefined ? {value: node.value} : {}),
              ...(node.children ? {children: node.children.map(child => `${child.role} ${child.name}`)} : {})});
    (node.children || []).forEach(visit);
  };
  visit(tree);
  return all;
}

function find(all, role, name) { return all.find(node => node.role === role && (name === undefined || node.name === name)); }

test('the controls, the picture and the menu are named as a person sees them', async () => {
  const page = await h.openProgram(session);
  // The grip tells the window's size once the page has laid the window out.
  await page.waitForSelector('.grip[aria-valuenow]');
  let all = nodes(await page.accessibility.snapshot());
  assert.equal(all[0].name, 'Curvas de Hilbert');
  assert.ok(find(all, 'textbox', 'Level'));
  assert.equal(find(all, 'textbox', 'Level').value, '1');
  assert.ok(find(all, 'scrollbar', 'Level'));
  assert.ok(find(all, 'image', 'Hilbert curve, level 1'));
  assert.deepEqual(find(all, 'menubar').children, ['menuitem File']);
  const scrollBar = await page.$eval('[role=scrollbar]', bar =>
    [bar.getAttribute('aria-valuemin'), bar.getAttribute('aria-valuemax'), bar.getAttribute('aria-valuenow'),
     bar.getAttribute('aria-orientation')]);
  assert.deepEqual(scrollBar, ['1', '9', '1', 'horizontal']);
  // The scroll bar names the picture it controls, as ARIA asks of a scroll bar.
  assert.equal(await page.$eval('[role=scrollbar]', bar => document.getElementById(bar.getAttribute('aria-controls')) ===
                                document.querySelector('canvas.picture')), true);
  // The size grip is a splitter, which promises its arrow keys and no button's Return; its value the window's size.
  assert.equal(find(all, 'separator', 'Size').value, 534);
  assert.deepEqual(await page.$eval('.grip', grip => ['aria-valuemin', 'aria-valuetext'].map(name => grip.getAttribute(name))),
                   ['160', '534 by 599 pixels']);

  await page.keyboard.press('Tab');
  await page.keyboard.press('End');
  await h.expectPicture(page, 9);
  all = nodes(await page.accessibility.snapshot());
  assert.ok(find(all, 'image', 'Hilbert curve, level 9'));
  assert.equal(find(all, 'textbox', 'Level').value, '9');
  assert.equal(await page.$eval('[role=scrollbar]', bar => bar.getAttribute('aria-valuenow')), '9');

  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  all = nodes(await page.accessibility.snapshot());
  assert.ok(find(all, 'menu', 'File'));
  assert.ok(find(all, 'menuitem', 'Exit'));
  await page.close();
});

test('the error box is an alert dialog named by its title and described by its message', async () => {
  const page = await h.openProgram(session);
  await h.replaceLevelText(page, 'x');
  await page.waitForSelector('dialog[open]');
  const all = nodes(await page.accessibility.snapshot());
  const box = find(all, 'alertdialog', 'hilbert');
  assert.ok(box);
  assert.ok(find(all, 'button', 'OK'));
  // The page behind is inert: none of its controls is in the tree meanwhile.
  assert.equal(find(all, 'textbox', 'Level'), undefined);
  assert.equal(await page.$eval('dialog[open]', dialog => dialog.getAttribute('aria-describedby') &&
                                document.getElementById(dialog.getAttribute('aria-describedby')).textContent),
               '\'x\' is not a valid integer value.');
  await page.close();
});

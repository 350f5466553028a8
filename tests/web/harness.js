// What the end-to-end tests share: the page served from the build tree, a
// headless Chromium that shows it, and ways to look at it as a person does,
// the picture read back from the screen.
// HILBERT_PAGE names the site's folder, HILBERT_PAGE_FILES the page's files
// it is made of; CHROMIUM the browser, /usr/bin/chromium unless told.
'use strict';
const assert = require('node:assert/strict');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('../../scripts/web-serve.js');
const {decodePng} = require('./png.js');
const {expectedPicture} = require('./curve_oracle.js');

const pageFolder = process.env.HILBERT_PAGE || path.join(__dirname, '../../build-web/site');
const pageFiles = process.env.HILBERT_PAGE_FILES || path.join(__dirname, '../../build-web/page');
// How long a condition may take to come true: the page answers in a frame or two.
const patience = 10000;

// One browser and one server for a file of tests, of the site unless told
// another folder; each test opens its own page. Or, told `app`, a browser
// that opens the page as an installed app opens, in a window of its own of
// 1280 × 800 CSS pixels (Chromium's app mode), which appWindow finds.
async function startBrowser(folder = pageFolder, {app = false} = {}) {
  const {server, url} = await serve(folder);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // As root, Chromium runs only without its sandbox, which it keeps for
    // everyone else.
    args: [...process.getuid?.() === 0 ? ['--no-sandbox'] : [], '--disable-gpu', '--font-render-hinting=none',
           ...app ? [`--app=${url}`, '--window-size=1280,800'] : []],
    // The page's scroll bars show, as a person sees them.
    ignoreDefaultArgs: ['--hide-scrollbars'],
    ...app ? {defaultViewport: null} : {},
  });
  return {
    browser,
    server,
    url,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// The program freshly started in a page whose viewport, the browser window's
// client area, has this size in CSS pixels at this device-pixel ratio, a
// phone's touch screen if told, in the colours of the system's forced
// colours (Windows' high contrast) if told; resolves once the first picture
// is on the screen. In the browser's own profile unless given another
// context (a profile of its own, whose service workers and caches no other
// test sees).
async function openProgram(session, {width = 1280, height = 800, ratio = 1, touch = false, forcedColours = false,
                                     context = session.browser} = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', error => errors.push(error));
  page.pageErrors = errors;
  await page.setViewport({width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch});
  if (forcedColours) await forceColours(page);
  await page.goto(session.url);
  await page.waitForSelector('canvas.picture[aria-label]');
  return page;
}

// The page in forced colours from now on, as Windows' high contrast makes
// them; Puppeteer's own emulation knows no such feature.
async function forceColours(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
}

// The window that a browser started as an app opened, once the program's
// first picture is in it.
async function appWindow(session) {
  const target = await session.browser.waitForTarget(target => target.type() === 'page' && target.url() === session.url);
  const page = await target.page();
  const errors = [];
  page.on('pageerror', error => errors.push(error));
  page.pageErrors = errors;
  await page.waitForSelector('canvas.picture[aria-label]');
  return page;
}

// Holds back the page's requests for files whose path matches, as a link
// that never delivers them, whatever a service worker has kept; resolves to
// what lets them through at last.
async function withhold(page, file) {
  const held = [];
  let holding = true;
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', request => {
    if (holding && file.test(new URL(request.url()).pathname)) held.push(request);
    else request.continue();
  });
  return {
    release() {
      holding = false;
      for (const request of held.splice(0)) request.continue();
    },
  };
}

// Waits until fn, run again and again, gives a value that passes check.
async function eventually(fn, check, what) {
  const deadline = Date.now() + patience;
  let value;
  for (;;) {
    value = await fn();
    let failure;
    try {
      check(value);
      return value;
    } catch (error) {
      failure = error;
    }
    if (Date.now() > deadline) {
      failure.message = `${what}: ${failure.message}`;
      throw failure;
    }
    await new Promise(resolve => setImmediate(resolve));
  }
}

// The picture as the screen shows it: the part of the browser window that
// the canvas covers and the client area shows, in device pixels, with its
// offset into the picture. Where the layout puts the canvas between device
// pixels, the browser paints it from the nearest one, and the part is taken
// in whole device pixels from there, out of a shot of the whole browser
// window, whose device pixels a clip could round apart.
async function screenPicture(page) {
  const box = await page.evaluate(() => {
    const ratio = devicePixelRatio;
    const picture = document.querySelector('canvas.picture');
    const canvas = picture.getBoundingClientRect();
    const client = document.querySelector('.client');
    const area = client.getBoundingClientRect();
    const canvasLeft = Math.round(canvas.left * ratio);
    const canvasTop = Math.round(canvas.top * ratio);
    const left = Math.max(canvasLeft, Math.ceil(area.left * ratio - 1e-6));
    const top = Math.max(canvasTop, Math.ceil(area.top * ratio - 1e-6));
    const right = Math.min(canvasLeft + picture.width, Math.floor((area.left + client.clientWidth) * ratio + 1e-6));
    const bottom = Math.min(canvasTop + picture.height, Math.floor((area.top + client.clientHeight) * ratio + 1e-6));
    return {canvasLeft, canvasTop, left, top, width: right - left, height: bottom - top, ratio};
  });
  const window = decodePng(Buffer.from(await page.screenshot({captureBeyondViewport: false})));
  const width = Math.max(0, box.width);
  const height = Math.max(0, box.height);
  const rgba = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const from = ((box.top + y) * window.width + box.left) * 4;
    rgba.set(window.rgba.subarray(from, from + width * 4), y * width * 4);
  }
  return {width, height, rgba, offsetX: box.left - box.canvasLeft, offsetY: box.top - box.canvasTop};
}

// What the client area measures across in device pixels, its vertical scroll bar left out.
function clientWidth(page) {
  return page.evaluate(() => Math.round(document.querySelector('.client').clientWidth * devicePixelRatio));
}

// Empty when the screen shows, pixel for pixel, the oracle's picture of
// this level at this client width, in a picture of pictureSize device pixels.
function pictureDifference(shot, level, width, pictureSize) {
  const expected = expectedPicture(level, width, pictureSize, pictureSize);
  let differing = 0;
  let first = '';
  for (let y = 0; y < shot.height; ++y)
    for (let x = 0; x < shot.width; ++x) {
      const i = (y * shot.width + x) * 4;
      const [r, g, b] = shot.rgba.subarray(i, i + 3);
      const px = x + shot.offsetX;
      const py = y + shot.offsetY;
      const black = px < pictureSize && py < pictureSize && expected.black[py * pictureSize + px];
      const want = black ? 0 : 255;
      if (r === want && g === want && b === want) continue;
      if (differing++ === 0) first = `first at (${px}, ${py}): rgb(${r}, ${g}, ${b}), expected ${black ? 'black' : 'white'}`;
    }
  if (shot.width <= 0 || shot.height <= 0) return 'no picture shows';
  return differing ? `${first}; ${differing} pixels differ` : '';
}

// Waits until the screen shows the curve of this level at the client area's
// present width; the picture is 512 × 512 pixels of the layout, scaled.
async function expectPicture(page, level, pictureSize = 512) {
  await eventually(async () => pictureDifference(await screenPicture(page), level, await clientWidth(page), pictureSize),
                   difference => assert.equal(difference, ''), `the level-${level} picture`);
}

// The level controls as a person sees them.
function controls(page) {
  return page.evaluate(() => ({
    text: document.querySelector('input.edit').value,
    position: Number(document.querySelector('[role=scrollbar]').getAttribute('aria-valuenow')),
    picture: document.querySelector('canvas.picture').getAttribute('aria-label'),
  }));
}

// Waits until the form has left the page, which says that the program has
// ended, with a link that starts it again; and nothing went wrong meanwhile.
async function expectEnded(page) {
  await eventually(() => page.evaluate(() => ({
    form: !!document.querySelector('.form'),
    ended: document.querySelector('.ended') && document.querySelector('.ended').innerText,
  })), state => assert.deepEqual(state, {form: false, ended: 'The program has ended.\n\nStart it again'}), 'the end');
  assert.deepEqual(page.pageErrors, []);
}

// The centre of an element, in CSS pixels of the viewport.
async function centre(page, selector) {
  const element = await page.waitForSelector(selector);
  const box = await element.boundingBox();
  return {x: box.x + box.width / 2, y: box.y + box.height / 2, box};
}

async function click(page, selector) {
  const {x, y} = await centre(page, selector);
  await page.mouse.click(x, y);
}

// What has the keyboard focus: a selector that matches it.
function focused(page, selector) {
  return page.evaluate(s => document.activeElement && document.activeElement.matches(s), selector);
}

// Replaces the edit box's whole text at once, as pasting does: a click in
// it, Ctrl+A, then the text inserted as one edit (Backspace for none).
async function replaceLevelText(page, text) {
  await click(page, 'input.edit');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  if (text === '') await page.keyboard.press('Backspace');
  else await page.keyboard.sendCharacter(text);
}

// The window on the page and its client area, in CSS pixels, and whether the page itself scrolls.
function windowOnPage(page) {
  return page.evaluate(() => {
    const form = document.querySelector('.form').getBoundingClientRect();
    const client = document.querySelector('.client');
    const page = document.scrollingElement;
    return {
      window: [form.left, form.top, form.width, form.height],
      client: [client.offsetWidth, client.offsetHeight],
      pageScrolls: page.scrollWidth > innerWidth || page.scrollHeight > innerHeight || scrollX !== 0 || scrollY !== 0,
    };
  });
}

// The contrast of two colours, [r, g, b], as WCAG reckons it: 1 to 21.
function contrast(a, b) {
  const luminance = ([r, g, b]) => {
    const linear = c => (c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// What axe-core finds against WCAG and its own rules, of any impact, on the page as it is now.
async function axeViolations(page) {
  await page.addScriptTag({path: require.resolve('axe-core')});
  return page.evaluate(async () => (await axe.run(document, {resultTypes: ['violations']})).violations
    .map(violation => `${violation.id} (${violation.impact}): ${violation.nodes.map(node => node.target).join(', ')}`));
}

// The window made to fill the browser window, as maximising does, by its title bar's button.
async function fillWindow(page) {
  await click(page, '.fill');
  await page.waitForSelector('.form.filled');
}

module.exports = {
  pageFolder, pageFiles, startBrowser, openProgram, appWindow, forceColours, withhold, eventually, screenPicture, clientWidth, pictureDifference, expectPicture, expectEnded, controls,
  centre, click, focused, replaceLevelText, windowOnPage, fillWindow, contrast, axeViolations,
};

#!/usr/bin/env node
// The level-9 redraw of the web build in headless Chromium beside the Linux
// build's, on one machine in one run: the two take turns, pass after pass,
// so that the machine's drift falls on both alike; both on one CPU,
// BENCH_CPU or the last, so that neither is moved between cores mid-round.
// Then the site's first load to its first picture, and what it transfers.
// Prints each pass, then the summary lines.
// Usage: web-bench.js LINUX_REDRAW_ROUNDS WEB_BENCH_FOLDER SITE_FOLDER PASSES ROUNDS
'use strict';
const {execFileSync} = require('child_process');
const os = require('os');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../tests/web/node_modules/puppeteer-core'));
const {serve} = require('./web-serve.js');

const [linux, benchFolder, pageFolder, passes, rounds] = process.argv.slice(2);
const cpu = process.env.BENCH_CPU || String(os.cpus().length - 1);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const loads = 10;

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const roundsOf = text => text.split('\n').filter(line => line.startsWith('round_ms=')).map(line => Number(line.slice(9)));

// Chromium runs as root only without its sandbox, which it keeps for everyone else.
const ownArgs = [...process.getuid?.() === 0 ? ['--no-sandbox'] : [], '--disable-gpu'];

function launch(pinned) {
  const args = [...ownArgs, ...puppeteer.defaultArgs({headless: true})];
  return pinned
    ? puppeteer.launch({executablePath: '/usr/bin/taskset', args: ['-c', cpu, chromium, ...args], ignoreDefaultArgs: true})
    : puppeteer.launch({executablePath: chromium, args: ownArgs, headless: true});
}

// One pass of the web build's rounds, each printed line caught from the console.
async function webRounds(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 526, height: 572});
  const lines = [];
  const done = new Promise(resolve => page.on('console', message => {
    lines.push(message.text());
    if (roundsOf(lines.join('\n')).length >= rounds) resolve();
  }));
  await page.goto(`${url}?rounds=${rounds}`);
  await done;
  await page.close();
  return roundsOf(lines.join('\n'));
}

// A first visit, in a profile of its own: from the start of navigation to the
// first picture on the canvas, the page's first putImageData, marked as it
// returns, in milliseconds; and the bytes that came over the network by
// then, the icons aside, each file's with its headers.
async function firstLoad(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 526, height: 572});
  await page.evaluateOnNewDocument(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function(...args) {
      put.apply(this, args);
      if (!performance.getEntriesByName('first-picture').length) performance.mark('first-picture');
    };
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const urls = new Map();
  const bytes = new Map();
  cdp.on('Network.responseReceived', event => urls.set(event.requestId, event.response.url));
  cdp.on('Network.loadingFinished', event => bytes.set(event.requestId, event.encodedDataLength));
  await page.goto(url);
  const handle = await page.waitForFunction(() => {
    const mark = performance.getEntriesByName('first-picture')[0];
    return mark && mark.startTime;
  });
  const ms = await handle.jsonValue();
  const files = {};
  for (const [id, size] of bytes) {
    const name = new URL(urls.get(id)).pathname.slice(1) || 'index.html';
    if (!/\.(png|svg)$/.test(name)) files[name] = size;
  }
  await context.close();
  return {ms, files};
}

(async () => {
  const bench = await serve(benchFolder);
  const program = await serve(pageFolder);
  const browser = await launch(true);
  const samples = {linux: [], web: []};
  for (let pass = 1; pass <= passes; ++pass) {
    const native = execFileSync('taskset', ['-c', cpu, linux, rounds], {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
    samples.linux.push(...roundsOf(native.toString()));
    samples.web.push(...await webRounds(browser, bench.url));
    const last = values => median(values.slice(-rounds)).toFixed(4);
    console.log(`pass ${pass}: web_ms=${last(samples.web)} native_ms=${last(samples.linux)}`);
  }
  await browser.close();
  // The load as a visitor has it, the browser free to use every core.
  const visitor = await launch(false);
  const visits = [];
  for (let i = 0; i < loads; ++i) visits.push(await firstLoad(visitor, program.url));
  await visitor.close();
  bench.server.close();
  program.server.close();

  const web = median(samples.web);
  const native = median(samples.linux);
  const kb = bytes => (bytes / 1024).toFixed(1);
  const {files} = visits[visits.length - 1];
  const transfer = Object.values(files).reduce((sum, bytes) => sum + bytes, 0);
  console.log(`load to first picture: median ${median(visits.map(visit => visit.ms)).toFixed(1)} ms of ${loads} first visits`);
  console.log(`first visit's transfer, icons aside: ${kb(transfer)} KB (` +
              Object.entries(files).map(([name, bytes]) => `${name} ${kb(bytes)} KB`).join(', ') + ')');
  console.log(`summary: web_ms=${web.toFixed(4)} native_ms=${native.toFixed(4)} ratio=${(web / native).toFixed(2)}`);
})().catch(error => {
  console.error(error);
  process.exit(1);
});

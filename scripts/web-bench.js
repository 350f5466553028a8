#!/usr/bin/env node
// The level-9 redraw of the web build in headless Chromium beside the Linux
// build's, on one machine in one run: the two take turns, pass after pass,
// so that the machine's drift falls on both alike; both on one CPU,
// BENCH_CPU or the last, so that neither is moved between cores mid-round.
// Then the page's load to its first picture, and the sizes it downloads.
// Prints each pass, then the summary lines.
// Usage: web-bench.js LINUX_REDRAW_ROUNDS WEB_BENCH_FOLDER PAGE_FOLDER PASSES ROUNDS
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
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

function launch(pinned) {
  const args = ['--no-sandbox', '--disable-gpu', ...puppeteer.defaultArgs({headless: true})];
  return pinned
    ? puppeteer.launch({executablePath: '/usr/bin/taskset', args: ['-c', cpu, chromium, ...args], ignoreDefaultArgs: true})
    : puppeteer.launch({executablePath: chromium, args: ['--no-sandbox', '--disable-gpu'], headless: true});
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

// From the start of navigation to the first picture on the canvas, in
// milliseconds: the page's first putImageData, marked as it returns.
async function loadToFirstPicture(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 526, height: 572});
  await page.evaluateOnNewDocument(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function(...args) {
      put.apply(this, args);
      if (!performance.getEntriesByName('first-picture').length) performance.mark('first-picture');
    };
  });
  await page.goto(url);
  const handle = await page.waitForFunction(() => {
    const mark = performance.getEntriesByName('first-picture')[0];
    return mark && mark.startTime;
  });
  const ms = await handle.jsonValue();
  await page.close();
  return ms;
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
  const times = [];
  for (let i = 0; i < loads; ++i) times.push(await loadToFirstPicture(visitor, program.url));
  await visitor.close();
  bench.server.close();
  program.server.close();

  const web = median(samples.web);
  const native = median(samples.linux);
  const size = name => fs.statSync(path.join(pageFolder, name)).size;
  const compressed = name => zlib.gzipSync(fs.readFileSync(path.join(pageFolder, name)), {level: 9}).length;
  const kb = bytes => (bytes / 1024).toFixed(1);
  console.log(`load to first picture: median ${median(times).toFixed(1)} ms of ${loads} loads`);
  console.log(`sizes: hilbert.wasm ${kb(size('hilbert.wasm'))} KB, hilbert.js ${kb(size('hilbert.js'))} KB; ` +
              `gzip-compressed ${kb(compressed('hilbert.wasm'))} KB and ${kb(compressed('hilbert.js'))} KB`);
  console.log(`summary: web_ms=${web.toFixed(4)} native_ms=${native.toFixed(4)} ratio=${(web / native).toFixed(2)}`);
})().catch(error => {
  console.error(error);
  process.exit(1);
});

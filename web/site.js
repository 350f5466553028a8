#!/usr/bin/env node
// Makes the folder to publish from the page's files: only those, the
// program's script and WebAssembly renamed by their content so that a
// browser never runs one build's script with another's WebAssembly, the
// service worker told this build's files and which of them the page names,
// and beside each file that compresses a .gz and a .br copy for servers that
// send those.
// Usage: site.js PAGE_FOLDER SITE_FOLDER
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const worker = 'service-worker.js';
// Each file named by its content, and the files that name it, in quotes:
// the WebAssembly first, as the script names it.
const contentNamed = [['hilbert.wasm', ['hilbert.js', 'index.html']], ['hilbert.js', ['index.html']]];
// Already compressed in themselves.
const incompressible = new Set(['.png']);

const digest = data => crypto.createHash('sha256').update(data).digest('hex');

// Every `from` in the text replaced, of which there are `times`, or else at least one.
function replace(text, from, to, where, times) {
  const parts = text.split(from);
  if (times ? parts.length !== times + 1 : parts.length < 2)
    throw new Error(`${where}: expected ${from} ${times || 'at least once'}, found it ${parts.length - 1} times`);
  return parts.join(to);
}

function makeSite(pageFolder, siteFolder) {
  const files = new Map(fs.readdirSync(pageFolder).map(name => [name, fs.readFileSync(path.join(pageFolder, name))]));
  const renamed = [];
  for (const [name, referrers] of contentNamed) {
    const data = files.get(name);
    const extension = path.extname(name);
    const named = `${path.basename(name, extension)}.${digest(data).slice(0, 12)}${extension}`;
    files.delete(name);
    files.set(named, data);
    renamed.push(named);
    for (const referrer of referrers)
      files.set(referrer, Buffer.from(replace(files.get(referrer).toString(), `"${name}"`, `"${named}"`, referrer)));
  }
  const cached = [...files.keys()].filter(name => name !== worker).sort();
  const build = digest(Buffer.concat(cached.map(name => Buffer.concat([Buffer.from(name + '\0'), files.get(name)]))));
  let script = files.get(worker).toString();
  script = replace(script, "'@CACHE@'", JSON.stringify(`hilbert-${build.slice(0, 16)}`), worker, 1);
  script = replace(script, '@FILES@', JSON.stringify(cached.map(name => name === 'index.html' ? './' : name)),
                   worker, 1);
  script = replace(script, '@CONTENT_NAMED@', JSON.stringify(renamed), worker, 1);
  files.set(worker, Buffer.from(script));

  fs.rmSync(siteFolder, {recursive: true, force: true});
  fs.mkdirSync(siteFolder, {recursive: true});
  for (const [name, data] of files) {
    fs.writeFileSync(path.join(siteFolder, name), data);
    if (incompressible.has(path.extname(name))) continue;
    const copies = {
      gz: zlib.gzipSync(data, {level: 9}),
      br: zlib.brotliCompressSync(data, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                  [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length}}),
    };
    for (const [suffix, copy] of Object.entries(copies))
      if (copy.length < data.length) fs.writeFileSync(path.join(siteFolder, `${name}.${suffix}`), copy);
  }
}

module.exports = {makeSite};

if (require.main === module) {
  if (process.argv.length !== 4) {
    console.error('usage: site.js PAGE_FOLDER SITE_FOLDER');
    process.exit(2);
  }
  makeSite(process.argv[2], process.argv[3]);
}

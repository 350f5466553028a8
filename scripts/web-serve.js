#!/usr/bin/env node
// Serves a site's folder on 127.0.0.1 at a free port, as a static host
// would: the files at its top by their names, each of a known type, the
// precompressed copy beside a file when the browser accepts it. Whatever
// else is asked for gets a 4xx answer, and the server goes on. A page
// opened from file:// cannot fetch its .wasm, hence the server.
// Usage: web-serve.js FOLDER   (prints the address, serves until stopped)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
// Best first, as the site's copies are made.
const encodings = [['br', '.br'], ['gzip', '.gz']];
// Far longer than any of the site's names.
const longestTarget = 1024;

// The encodings that an Accept-Encoding header allows, those with q=0 left out.
function accepted(header) {
  const allowed = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map(p => p.trim()).find(p => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) allowed.add(name);
  }
  return allowed;
}

// The file's name in the folder for a request's target, or an answer's status.
function fileName(target) {
  if (target.length > longestTarget) return 414;
  let name;
  try {
    name = decodeURIComponent(new URL(target, 'http://127.0.0.1').pathname).slice(1);
  } catch {
    return 400;
  }
  if (name === '') return 'index.html';
  // One name, no folder, nothing hidden: ../ and the like never leave the folder.
  if (/[/\\\0]/.test(name) || name.startsWith('.')) return 404;
  return types[path.extname(name)] ? name : 404;
}

function answer(response, status) {
  response.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8'}).end(`${http.STATUS_CODES[status]}\n`);
}

function handle(folder, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    return answer(response, 405);
  }
  const name = fileName(request.url);
  if (typeof name === 'number') return answer(response, name);
  const file = path.join(folder, name);
  const found = fs.statSync(file, {throwIfNoEntry: false});
  if (!found || !found.isFile()) return answer(response, 404);

  const allowed = accepted(request.headers['accept-encoding']);
  const [encoding, served] = encodings.map(([coding, suffix]) => [coding, file + suffix])
    .find(([coding, copy]) => allowed.has(coding) && fs.existsSync(copy)) || [null, file];
  const size = fs.statSync(served).size;
  // Revalidated at every use, so that a new build is seen at once.
  const tag = `"${found.size.toString(16)}-${Math.floor(found.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
  const headers = {'Content-Type': types[path.extname(name)], 'Cache-Control': 'no-cache', 'ETag': tag,
                   'Vary': 'Accept-Encoding', 'X-Content-Type-Options': 'nosniff'};
  if (request.headers['if-none-match'] === tag) return response.writeHead(304, headers).end();
  if (encoding) headers['Content-Encoding'] = encoding;
  headers['Content-Length'] = size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') return response.end();
  fs.createReadStream(served).on('error', () => response.destroy()).pipe(response);
}

// Resolves to the server and its address once it listens.
function serve(folder) {
  const server = http.createServer((request, response) => {
    try {
      handle(folder, request, response);
    } catch (error) {
      console.error(`web-serve: ${request.url}: ${error.message}`);
      if (!response.headersSent) answer(response, 500);
      else response.destroy();
    }
  });
  // A request too malformed for Node's parser: answered 400, then the
  // connection closes.
  server.on('clientError', (error, socket) => {
    if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    else socket.destroy();
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({server, url: `http://127.0.0.1:${server.address().port}/`}));
  });
}

module.exports = {serve};

if (require.main === module) {
  const folder = process.argv[2];
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('usage: web-serve.js FOLDER (a folder with an index.html)');
    process.exit(2);
  }
  serve(folder).then(({url}) => console.log(`Serving ${folder} at ${url} (Ctrl+C to stop)`));
}

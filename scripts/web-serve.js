#!/usr/bin/env node
// Serves a site's folder on 127.0.0.1, as a static host would: the files at
// its top by their names, each of a known type, the precompressed copy beside
// a file when the browser accepts it. Whatever else is asked for gets a 4xx
// answer, and the server goes on. A page opened from file:// cannot fetch its
// .wasm, hence the server.
// Usage: web-serve.js FOLDER   (serves until stopped, at PORT, 8080 unless told)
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
const defaultPort = 8080;

// What a host tells the browser of keeping its files, and the validators it
// gives them. This server's own: every file revalidated at each use, by its
// tag, so that a new build is seen at once. Other hosts differ, and the site
// must update right on each (the tests serve it as they do).
const revalidated = {cacheControl: 'no-cache', etag: true, lastModified: false};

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

// Whether the browser's copy, as its conditional headers describe it, is
// the one it would be sent (RFC 9110, 13.1.2 and 13.1.3): If-None-Match, a
// list of tags compared weakly or "*", decides where it is sent; otherwise
// If-Modified-Since, in whole seconds as HTTP dates are.
function unchanged(headers, tag, modified) {
  const noneMatch = headers['if-none-match'];
  if (noneMatch !== undefined) {
    if (noneMatch.trim() === '*') return true;
    const opaque = value => value.replace(/^W\//, '');
    return tag !== null && (noneMatch.match(/(W\/)?"[^"]*"/g) || []).some(listed => opaque(listed) === tag);
  }
  const since = Date.parse(headers['if-modified-since']);
  return modified !== null && !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
}

function answer(response, status) {
  response.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8'}).end(`${http.STATUS_CODES[status]}\n`);
}

function handle(folder, caching, request, response) {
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
  const tag = caching.etag
    ? `"${found.size.toString(16)}-${Math.floor(found.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"` : null;
  const modified = caching.lastModified ? found.mtimeMs : null;
  const headers = {'Content-Type': types[path.extname(name)], 'Vary': 'Accept-Encoding',
                   'X-Content-Type-Options': 'nosniff'};
  if (caching.cacheControl) headers['Cache-Control'] = caching.cacheControl;
  if (tag) headers['ETag'] = tag;
  if (modified !== null) headers['Last-Modified'] = new Date(modified).toUTCString();
  if (unchanged(request.headers, tag, modified)) return response.writeHead(304, headers).end();
  if (encoding) headers['Content-Encoding'] = encoding;
  headers['Content-Length'] = size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') return response.end();
  fs.createReadStream(served).on('error', () => response.destroy()).pipe(response);
}

// Resolves to the server and its address once it listens at the port (0:
// any free one), the files kept as `caching` says; rejects with the
// listening's error, such as EADDRINUSE for a port taken.
function serve(folder, {port = 0, caching = revalidated} = {}) {
  const server = http.createServer((request, response) => {
    try {
      handle(folder, caching, request, response);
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
    server.listen(port, '127.0.0.1', () => resolve({server, url: `http://127.0.0.1:${server.address().port}/`}));
  });
}

module.exports = {serve};

if (require.main === module) {
  const folder = process.argv[2];
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('usage: web-serve.js FOLDER (a folder with an index.html), at PORT if set');
    process.exit(2);
  }
  // One port every time, so that an app installed from it finds it again.
  const port = process.env.PORT ? Number(process.env.PORT) : defaultPort;
  if (!Number.isInteger(port) || port < 1 || port > 65535) {
    console.error(`web-serve: PORT=${process.env.PORT} is no port: give a number from 1 to 65535`);
    process.exit(2);
  }
  serve(folder, {port}).then(({url}) => console.log(`Serving ${folder} at ${url} (Ctrl+C to stop)`), error => {
    console.error(error.code === 'EADDRINUSE'
      ? `web-serve: port ${port} on 127.0.0.1 is taken, by another server or another web-run: stop that one, ` +
        'or serve on another port with PORT=, as in "make web-run PORT=8081"'
      : `web-serve: cannot serve on port ${port}: ${error.message}`);
    process.exit(1);
  });
}

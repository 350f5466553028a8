#!/usr/bin/env node
// Serves a page's folder on 127.0.0.1 at a free port: its HTML, scripts,
// WebAssembly and pictures, nothing else (a build tree holds more). A page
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
};

// Resolves to the server and its address once it listens.
function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).slice(1) || 'index.html';
    const type = types[path.extname(name)];
    const file = path.join(folder, name);
    if (!type || name.includes('/') || name.includes('\\') || !fs.existsSync(file)) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'});
    fs.createReadStream(file).pipe(response);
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

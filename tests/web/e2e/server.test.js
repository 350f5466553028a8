// The server of `make web-run`, as a host serves the site: each file at its
// name, compressed when the browser asks; every other request a 4xx
// answer, after which it goes on serving.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {serve} = require('../../../scripts/web-serve.js');

// A site with the page, its compressed copies, and what must never be served beside it.
const page = '<!DOCTYPE html><title>fixture</title>' + 'x'.repeat(500);
let folder;
let site;
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'web-serve-'));
  fs.writeFileSync(path.join(folder, 'index.html'), page);
  fs.writeFileSync(path.join(folder, 'index.html.gz'), zlib.gzipSync(page));
  fs.writeFileSync(path.join(folder, 'index.html.br'), zlib.brotliCompressSync(page));
  fs.writeFileSync(path.join(folder, 'notes.txt'), 'not for the site');
  fs.writeFileSync(path.join(folder, '.hidden.js'), 'not for the site');
  fs.mkdirSync(path.join(folder, 'sub'));
  fs.writeFileSync(path.join(folder, 'sub', 'inner.html'), 'not for the site');
  fs.mkdirSync(path.join(folder, 'folder.html'));
  site = await serve(folder);
});
after(() => {
  site.server.close();
  fs.rmSync(folder, {recursive: true, force: true});
});

// The target is sent as it is, unlike fetch, which would tidy it first.
function get(target, {method = 'GET', headers = {}} = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request(site.url, {method, path: target, headers}, response => {
      const chunks = [];
      response.on('data', chunk => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        body: Buffer.concat(chunks)}));
    });
    request.on('error', reject);
    request.end();
  });
}

// Bytes that are no HTTP request Node can parse.
function raw(bytes) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(site.server.address().port, '127.0.0.1', () => socket.end(bytes));
    let reply = '';
    socket.on('data', chunk => { reply += chunk; });
    socket.on('end', () => resolve(Number(reply.split(' ')[1])));
    socket.on('error', reject);
  });
}

test('bad and hostile requests get a 4xx answer, and the page is still served after them', async () => {
  const cases = [
    ['/%E0%A4%A', 400],                                // percent-encoding cut short
    ['/%ZZ.html', 400],
    ['/..%2Fpage%2Findex.html', 404],                  // out of the folder, the slashes encoded
    ['/..%5cindex.html', 404],                         // the same with a backslash
    ['/../../etc/passwd', 404],                        // resolved to /etc/passwd: a folder's file
    ['/sub/inner.html', 404],
    ['/sub/', 404],                                    // a folder
    ['/folder.html', 404],                             // a folder that looks like a page
    ['/notes.txt', 404],                               // a type the site does not serve
    ['/index.html.gz', 404],                           // a compressed copy, by its own name
    ['/.hidden.js', 404],
    ['/index.html%00.js', 404],
    ['/missing.js', 404],
    [`/${'a'.repeat(5000)}.html`, 414],
    ['/', 405, {method: 'POST'}],
    ['/', 405, {method: 'DELETE'}],
  ];
  for (const [target, status, options] of cases)
    assert.equal((await get(target, options)).status, status, `${options ? options.method : 'GET'} ${target}`);
  assert.equal(await raw('GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nNo colon here\r\n\r\n'), 400);
  assert.equal(await raw('\x16\x03\x01\x00\xa5\x01\x00\x00\xa1\x03\x03'), 400);  // TLS spoken to plain HTTP

  const after = await get('/');
  assert.equal(after.status, 200);
  assert.equal(after.body.toString(), page);
});

// The browser's copy described by its tag, as RFC 9110 has If-None-Match
// compare them: weakly, in a list, or "*" for any; If-Modified-Since only
// where no tag is asked about, and only where the server gives dates.
test('a copy the browser holds is not sent again, as conditional requests ask', async () => {
  const tag = (await get('/', {headers: {'Accept-Encoding': 'br'}})).headers.etag;
  const gzipTag = (await get('/', {headers: {'Accept-Encoding': 'gzip'}})).headers.etag;
  assert.match(tag, /^"[^"]+"$/);
  const cases = [
    // If-None-Match, then the status
    [tag, 304],
    [`W/${tag}`, 304],
    [`"other", ${tag}`, 304],
    [`"other",W/${tag} , "more"`, 304],
    ['*', 304],
    ['"other"', 200],
    [gzipTag, 200],                                    // the copy of another encoding
    [tag.slice(1, -1), 200],                           // no tag: no quotes
    ['', 200],
  ];
  for (const [noneMatch, status] of cases) {
    const response = await get('/', {headers: {'Accept-Encoding': 'br', 'If-None-Match': noneMatch}});
    assert.equal(response.status, status, `If-None-Match: ${noneMatch}`);
    if (status === 304) assert.deepEqual([response.body.length, response.headers.etag], [0, tag]);
  }
  // This server gives tags, no dates: a date alone decides nothing.
  assert.equal((await get('/', {headers: {'If-Modified-Since': new Date(Date.now() + 60000).toUTCString()}})).status, 200);
});

test('a host that gives only dates answers If-Modified-Since, to the second', async () => {
  const dated = await serve(folder, {caching: {cacheControl: null, etag: false, lastModified: true}});
  const request = headers => new Promise((resolve, reject) => {
    http.get(`${dated.url}index.html`, {headers}, response => {
      response.resume();
      response.on('end', () => resolve(response));
    }).on('error', reject);
  });
  try {
    const first = await request({});
    const modified = Date.parse(first.headers['last-modified']);
    assert.deepEqual([first.headers.etag, first.headers['cache-control']], [undefined, undefined]);
    const cases = [
      [{'If-Modified-Since': first.headers['last-modified']}, 304],
      [{'If-Modified-Since': new Date(modified + 1000).toUTCString()}, 304],
      [{'If-Modified-Since': new Date(modified - 1000).toUTCString()}, 200],
      [{'If-Modified-Since': 'not a date'}, 200],
      // A tag asked about decides alone, and this host gives none.
      [{'If-Modified-Since': first.headers['last-modified'], 'If-None-Match': '"any"'}, 200],
    ];
    for (const [headers, status] of cases)
      assert.equal((await request(headers)).statusCode, status, JSON.stringify(headers));
  } finally {
    dated.server.close();
    dated.server.closeAllConnections();
  }
});

test('the page is sent compressed as the browser asks, else as it is', async () => {
  const decoders = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync};
  const cases = [
    ['br, gzip, deflate', 'br'],
    ['gzip', 'gzip'],
    ['gzip;q=1.0, br;q=0', 'gzip'],
    ['deflate', undefined],
    [undefined, undefined],
  ];
  for (const [accept, encoding] of cases) {
    const response = await get('/index.html', {headers: accept ? {'Accept-Encoding': accept} : {}});
    assert.equal(response.status, 200);
    assert.equal(response.headers['content-encoding'], encoding, `Accept-Encoding: ${accept}`);
    assert.equal(response.headers['content-type'], 'text/html; charset=utf-8');
    assert.equal(response.headers.vary, 'Accept-Encoding');
    assert.equal((encoding ? decoders[encoding](response.body) : response.body).toString(), page);
  }
  const head = await get('/', {method: 'HEAD'});
  assert.deepEqual([head.status, Number(head.headers['content-length']), head.body.length], [200, page.length, 0]);
});

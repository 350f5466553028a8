// An independent construction of what the program draws, to compare the
// screen with: the port of tests/support/curve_oracle.cpp, which builds the
// curve from the Hilbert index rather than by recursion.
'use strict';

function divided(width, level) { return level <= 0 ? width : width >> level; }

// Position d along the Hilbert curve of an n × n grid in the classic
// orientation: from (0, 0) first to (0, 1), ending at (n − 1, 0).
function indexToGrid(n, d) {
  let x = 0;
  let y = 0;
  for (let s = 1; s < n; s *= 2) {
    const rx = 1 & (d >> 1);
    const ry = 1 & (d ^ rx);
    if (ry === 0) {
      if (rx === 1) {
        x = s - 1 - x;
        y = s - 1 - y;
      }
      [x, y] = [y, x];
    }
    x += s * rx;
    y += s * ry;
    d = Math.floor(d / 4);
  }
  return {x, y};
}

// Segment length and start point for a level and a client width.
function curveLayout(level, clientWidth) {
  const halfCell = divided(clientWidth, level + 1);
  return {len: divided(clientWidth, level), start: {x: clientWidth - halfCell, y: halfCell}};
}

// The picture for a level and a client width, width × height pixels, one
// byte each: 1 for black, 0 for white. Every segment covers its start pixel
// and every pixel up to, not including, its end.
function expectedPicture(level, clientWidth, width, height) {
  const picture = {width, height, black: new Uint8Array(width * height)};
  if (level <= 0) return picture;
  const {len, start} = curveLayout(level, clientWidth);
  const n = 1 << level;
  const point = d => {
    const grid = indexToGrid(n, d);
    return {x: start.x - grid.y * len, y: start.y + grid.x * len};
  };
  let from = point(0);
  for (let d = 1; d < n * n; ++d) {
    const to = point(d);
    const dx = Math.sign(to.x - from.x);
    const dy = Math.sign(to.y - from.y);
    for (let p = {...from}; p.x !== to.x || p.y !== to.y; p = {x: p.x + dx, y: p.y + dy})
      if (p.x >= 0 && p.x < width && p.y >= 0 && p.y < height) picture.black[p.y * width + p.x] = 1;
    from = to;
  }
  return picture;
}

module.exports = {curveLayout, expectedPicture};

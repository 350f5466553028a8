// The picture: a canvas that shows the control's bitmap, one bitmap pixel to
// each device pixel, repainted at the next frame once asked, unless it has
// left the page by then.
mergeInto(LibraryManager.library, {
  $PagePicture__deps: ['$Page'],
  $PagePicture: {
    create: function(client) {
      var canvas = Page.make('canvas', 'picture', client);
      canvas.setAttribute('role', 'img');
      canvas.width = canvas.height = 0;
      return canvas;
    },
    // The canvas is as many CSS pixels wide as the bitmap is device pixels,
    // divided by the ratio. The bitmap's 0xffRRGGBB words are R and B apart
    // from the canvas's bytes.
    paint: function(canvas, pixels, width, height) {
      if (canvas.width !== width || canvas.height !== height || !canvas.picture) {
        canvas.width = width;
        canvas.height = height;
        canvas.picture = width && height ? canvas.getContext('2d').createImageData(width, height) : null;
      }
      canvas.style.width = width / devicePixelRatio + 'px';
      canvas.style.height = height / devicePixelRatio + 'px';
      if (!canvas.picture) return;
      var from = new Uint32Array(HEAPU8.buffer, pixels, width * height);
      var to = new Uint32Array(canvas.picture.data.buffer);
      for (var i = 0; i < from.length; ++i) {
        var p = from[i];
        to[i] = (p & 0xff00ff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
      }
      canvas.getContext('2d').putImageData(canvas.picture, 0, 0);
    },
  },

  PageInvalidate__deps: ['$Page', 'WebPaint'],
  PageInvalidate: function(element, native) {
    var canvas = Page.elements[element];
    if (canvas.painting) return;
    canvas.painting = requestAnimationFrame(function() {
      canvas.painting = 0;
      if (Page.elements[element] === canvas) _WebPaint(native);
    });
  },
  PagePaint__deps: ['$Page', '$PagePicture'],
  PagePaint: function(element, pixels, width, height) { PagePicture.paint(Page.elements[element], pixels, width, height); },
});

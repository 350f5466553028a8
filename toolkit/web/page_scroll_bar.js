// A horizontal scroll bar of the desktop's kind: an arrow at each end and the
// thumb in the page area between. It reports what the user asks of it (an
// arrow or the page area pressed, and again while held; the thumb dragged, as
// far along its travel as it is; a key) and shows where the control puts it.
// The page's own, as the DOM has no scroll bar: a press held asks again after
// 400 ms, then every 50 ms, until let go or the bar leaves the page; the thumb
// stands at (position - min) / (max - min) of its travel; it names the
// pictures of its form as what it controls.
mergeInto(LibraryManager.library, {
  $PageScrollBar__deps: ['$Page', 'WebControlRequest'],
  $PageScrollBar: {
    // How its arrows repeat while held.
    repeatDelay: 400, repeatInterval: 50,
    // The keys that move within it, numbered as TNavigationKey.
    keys: ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'],

    create: function(client, native) {
      var bar = Page.make('div', 'scroll-bar', client);
      bar.setAttribute('role', 'scrollbar');
      bar.setAttribute('aria-orientation', 'horizontal');
      var left = Page.make('div', 'arrow left', bar);
      var track = Page.make('div', 'track', bar);
      bar.thumb = Page.make('div', 'thumb', track);
      var right = Page.make('div', 'arrow right', bar);
      var request = function(what, value, extent) { _WebControlRequest(native, what, value || 0, extent || 0); };
      var stopRepeat = function() {
        clearTimeout(bar.repeat);
        clearInterval(bar.repeat);
      };
      // Taken off the page while an arrow is held, it asks nothing more: its native object is going.
      bar.detach = stopRepeat;
      var press = function(event, step) {
        stopRepeat();
        step();
        bar.repeat = setTimeout(function() {
          bar.repeat = setInterval(step, PageScrollBar.repeatInterval);
        }, PageScrollBar.repeatDelay);
        event.currentTarget.setPointerCapture(event.pointerId);
      };
      left.addEventListener('pointerdown', function(event) { press(event, function() { request(Page.LineLeft); }); });
      right.addEventListener('pointerdown', function(event) { press(event, function() { request(Page.LineRight); }); });
      track.addEventListener('pointerdown', function(event) {
        if (event.target === bar.thumb) return;
        var x = event.clientX;
        press(event, function() {
          var thumb = bar.thumb.getBoundingClientRect();
          if (x < thumb.left) request(Page.PageLeft);
          else if (x >= thumb.right) request(Page.PageRight);
        });
      });
      for (var part of [left, right, track]) {
        part.addEventListener('pointerup', stopRepeat);
        part.addEventListener('pointercancel', stopRepeat);
      }
      // The thumb's left edge, in device pixels, along the travel it has in the track.
      Page.drag(bar.thumb, function(event) {
        return {grip: event.clientX - bar.thumb.getBoundingClientRect().left};
      }, function(drag, event) {
        var travel = track.clientWidth - bar.thumb.offsetWidth;
        var offset = event.clientX - drag.grip - track.getBoundingClientRect().left - track.clientLeft;
        request(Page.Thumb, Math.round(offset * devicePixelRatio), Math.round(travel * devicePixelRatio));
      });
      // A click takes the focus, and no text is selected by a drag.
      bar.addEventListener('pointerdown', function(event) {
        bar.focus();
        event.preventDefault();
      });
      // Keys with Ctrl or Alt are the browser's.
      bar.addEventListener('keydown', function(event) {
        var key = PageScrollBar.keys.indexOf(event.key);
        if (key < 0 || event.altKey || event.ctrlKey) return;
        request(Page.Key, key);
        event.preventDefault();
      });
      return bar;
    },
    // ARIA has a scroll bar name what it controls: on the page, the
    // pictures of its form, which are what change as it moves.
    nameControlled: function(client) {
      var pictures = Array.from(client.querySelectorAll('canvas'), function(picture) { return picture.id; });
      if (!pictures.length) return;
      for (var bar of client.querySelectorAll('[role=scrollbar]')) bar.setAttribute('aria-controls', pictures.join(' '));
    },
  },

  PageShowScrollBar__deps: ['$Page', '$PageScrollBar'],
  PageShowScrollBar: function(element, min, max, position) {
    var bar = Page.elements[element];
    bar.setAttribute('aria-valuemin', min);
    bar.setAttribute('aria-valuemax', max);
    bar.setAttribute('aria-valuenow', position);
    var fraction = max > min ? (position - min) / (max - min) : 0;
    bar.thumb.style.left = 'calc((100% - var(--thumb-width)) * ' + fraction + ')';
  },
});

// The form: a window on the page (page_window.js makes its frame), its menu
// bar over a client area that scrolls when it is smaller than the controls on
// it, hidden until shown; and the focus on it. It reports each change of its
// client area's size, and of the page's device-pixel ratio.
// The page's own, as the DOM has no dialog box's keys: Tab and Shift+Tab go
// round what takes the focus in the window, wrapping: the form's stops in
// the order the form gives, then the page's own that show (the grip, the
// title bar's button and the menu bar, one stop); an edit box's text is
// selected as Tab gives it the focus; F10 goes to the menu bar; keys with
// Ctrl or Alt are the browser's.
mergeInto(LibraryManager.library, {
  $PageForm__deps: ['$Page', '$PageMenuBar', '$PageWindow', 'WebFormResized', 'WebDensityChanged'],
  $PageForm: {
    create: function(native) {
      var form = Page.make('main', 'form');
      form.hidden = true;
      PageWindow.frame(form);
      form.client = Page.make('div', 'client', form);
      form.insertBefore(form.client, form.grip);
      // As on the desktop, a click on what takes no focus (the picture, the
      // background, the frame) leaves the focus where it is.
      form.addEventListener('mousedown', function(event) {
        if (event.target.tabIndex < 0 && !event.target.closest('[role=scrollbar]')) event.preventDefault();
      });
      var observer = new ResizeObserver(function() { _WebFormResized(native); });
      observer.observe(form.client);
      // A zoom, or a move to a screen of another density, changes the
      // device-pixel ratio: a query matches the ratio of now, and is made
      // anew for the next one whenever it stops matching.
      var density;
      var densityChanged = function() {
        followDensity();
        _WebDensityChanged(native);
      };
      var followDensity = function() {
        density = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
        density.addEventListener('change', densityChanged, {once: true});
      };
      followDensity();
      var key = function(event) { PageForm.key(form, event); };
      document.addEventListener('keydown', key);
      // Nor does a click on the desktop around the window take the focus from it.
      var desktop = function(event) {
        if (event.target === document.body || event.target === document.documentElement) event.preventDefault();
      };
      document.addEventListener('mousedown', desktop);
      form.detach = function() {
        observer.disconnect();
        density.removeEventListener('change', densityChanged);
        document.removeEventListener('keydown', key);
        document.removeEventListener('mousedown', desktop);
      };
      document.body.appendChild(form);
      return form;
    },
    key: function(form, event) {
      if (form.hidden || document.querySelector('dialog[open]') || event.ctrlKey || event.altKey) return;
      if (event.key === 'Tab') {
        var stops = Array.from(form.querySelectorAll('[tabindex="0"], button'))
                         .filter(function(stop) { return stop.checkVisibility(); });
        var from = document.activeElement;
        if (form.bar && form.bar.contains(from)) {
          from = form.bar.querySelector('[tabindex="0"]');
          PageMenuBar.leave(form.bar, false);
        }
        var at = stops.indexOf(from);
        var step = event.shiftKey ? stops.length - 1 : 1;
        PageForm.focus(stops[at < 0 ? 0 : (at + step) % stops.length], true);
        event.preventDefault();
      } else if (event.key === 'F10' && !event.shiftKey && form.bar) {
        PageMenuBar.enter(form.bar);
        event.preventDefault();
      }
    },
    focus: function(element, byKeyboard) {
      element.focus();
      if (byKeyboard && element.select) element.select();
    },
    // The client area's extent in device pixels, its scroll bars left out.
    clientSize: function(form, horizontal) {
      var client = form.client;
      var rect = client.getBoundingClientRect();
      var size = horizontal ? rect.width - (client.offsetWidth - client.clientWidth)
                            : rect.height - (client.offsetHeight - client.clientHeight);
      return Math.max(0, Math.round(size * devicePixelRatio));
    },
  },

  PageCreateForm__deps: ['$Page', '$PageForm'],
  PageCreateForm: function(native) { return Page.add(PageForm.create(native)); },
  PageShowForm__deps: ['$Page'],
  PageShowForm: function(form) { Page.elements[form].hidden = false; },
  PageHideForm__deps: ['$Page'],
  PageHideForm: function(form) { Page.elements[form].hidden = true; },
  PageSetFont__deps: ['$Page'],
  PageSetFont: function(form, family, length, pixels) {
    var style = Page.elements[form].style;
    style.fontFamily = '"' + Page.text(family, length) + '", "Liberation Sans", Arial, sans-serif';
    style.fontSize = pixels + 'px';
  },
  PageClientWidth__deps: ['$Page', '$PageForm'],
  PageClientWidth: function(form) { return PageForm.clientSize(Page.elements[form], true); },
  PageClientHeight__deps: ['$Page', '$PageForm'],
  PageClientHeight: function(form) { return PageForm.clientSize(Page.elements[form], false); },
  PageSetClientWidth__deps: ['$Page', '$PageForm', '$PageWindow'],
  PageSetClientWidth: function(form, width) {
    var element = Page.elements[form];
    PageWindow.widen(element, (width - PageForm.clientSize(element, true)) / devicePixelRatio);
  },
  PageSetWindowBounds__deps: ['$Page', '$PageWindow'],
  PageSetWindowBounds: function(form, left, top, width, height) {
    PageWindow.place(Page.elements[form], left, top, width, height);
  },
  PageSetCaption__deps: ['$Page'],
  PageSetCaption: function(form, text, length) {
    document.title = Page.elements[form].caption.textContent = Page.text(text, length);
  },
  PageDevicePixelRatio: function() { return devicePixelRatio; },
  PageSetTabStops__deps: ['$Page'],
  PageSetTabStops: function(form, stops, count) {
    var owner = Page.elements[form];
    owner.client.style.setProperty('--stops', count);
    for (var i = 0; i < count; ++i) {
      var stop = Page.elements[HEAP32[(stops >> 2) + i]];
      stop.tabIndex = 0;
      stop.style.setProperty('--stack', count - i);
      owner.client.appendChild(stop);
    }
  },
  PageFocus__deps: ['$Page', '$PageForm'],
  PageFocus: function(element, byKeyboard) { PageForm.focus(Page.elements[element], byKeyboard); },
  PageSetMenuBar__deps: ['$Page'],
  PageSetMenuBar: function(form, bar) {
    var owner = Page.elements[form];
    if (owner.bar) owner.bar.remove();
    owner.bar = bar ? Page.elements[bar] : null;
    if (owner.bar) owner.insertBefore(owner.bar, owner.client);
  },
});

// The page behind the toolkit's components: makes and changes their DOM
// elements, and reports what the user does there to toolkit/web/, which
// decides what it means. An element is known to C++ by its number; the
// component's own native object comes back with every report. Texts pass as
// UTF-16, as the components hold them. Only the controls' own behaviour is
// here (a scroll bar's parts, a menu's keys, Tab between the form's stops),
// nothing of the program. The numbers of the reports are those of
// toolkit/web/page.h.
mergeInto(LibraryManager.library, {
  $Page: {
    elements: [null],
    // Reports to a control, as page.h numbers them.
    Input: 0, LineLeft: 1, LineRight: 2, PageLeft: 3, PageRight: 4, Thumb: 5, Home: 6, End: 7,
    // The kinds of control, as page.h numbers them.
    Picture: 0, Caption: 1, EditBox: 2, ScrollBar: 3,
    // A desktop scroll bar's arrows and smallest thumb, and how its arrows repeat while held.
    arrowWidth: 17, thumbWidth: 17, repeatDelay: 400, repeatInterval: 50,
    errorBoxes: [],

    add: function(element) {
      Page.elements.push(element);
      return Page.elements.length - 1;
    },
    text: function(pointer, length) {
      var text = '';
      for (var i = 0; i < length; ++i) text += String.fromCharCode(HEAPU16[(pointer >> 1) + i]);
      return text;
    },
    textOf: function(element) { return element.tagName === 'INPUT' ? element.value : element.textContent; },
    make: function(tag, className, parent) {
      var element = document.createElement(tag);
      if (className) element.className = className;
      if (parent) parent.appendChild(element);
      return element;
    },

    // The form fills the browser window: its menu bar over a client area
    // that scrolls when it is smaller than the controls on it. It is hidden
    // until shown.
    createForm: function(native) {
      var form = Page.make('div', 'form');
      form.hidden = true;
      form.client = Page.make('div', 'client', form);
      form.stops = [];
      // As on the desktop, a click on what takes no focus (the picture, the
      // background) leaves the focus where it is.
      form.client.addEventListener('mousedown', function(event) {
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
      var key = function(event) { Page.formKey(form, event); };
      document.addEventListener('keydown', key);
      form.detach = function() {
        observer.disconnect();
        density.removeEventListener('change', densityChanged);
        document.removeEventListener('keydown', key);
      };
      document.body.appendChild(form);
      return Page.add(form);
    },
    // Tab and Shift+Tab go round the form's stops, as in a dialog box, an
    // edit box's text selected as it takes the focus; F10 goes to the menu bar.
    formKey: function(form, event) {
      if (form.hidden || document.querySelector('dialog[open]') || event.ctrlKey || event.altKey) return;
      if (event.key === 'Tab' && form.stops.length && !(form.bar && form.bar.contains(event.target))) {
        var at = form.stops.indexOf(document.activeElement);
        var step = event.shiftKey ? form.stops.length - 1 : 1;
        Page.focus(form.stops[at < 0 ? 0 : (at + step) % form.stops.length], true);
        event.preventDefault();
      } else if (event.key === 'F10' && !event.shiftKey && form.bar) {
        Page.enterMenuBar(form.bar);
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

    createControl: function(form, kind, native) {
      var client = Page.elements[form].client;
      var element;
      if (kind === Page.Picture) {
        element = Page.make('canvas', 'picture', client);
        element.setAttribute('role', 'img');
        element.width = element.height = 0;
      } else if (kind === Page.Caption) {
        element = Page.make('label', 'label', client);
      } else if (kind === Page.EditBox) {
        element = Page.make('input', 'edit', client);
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.addEventListener('input', function() { _WebControlRequest(native, Page.Input, 0); });
      } else {
        element = Page.scrollBar(client, native);
      }
      element.id = 'control' + Page.elements.length;
      element.tabIndex = kind === Page.EditBox ? 0 : -1;
      return Page.add(element);
    },

    // A horizontal scroll bar of the desktop's kind: an arrow at each end and
    // the thumb in the page area between.
    scrollBar: function(client, native) {
      var bar = Page.make('div', 'scroll-bar', client);
      bar.setAttribute('role', 'scrollbar');
      bar.setAttribute('aria-orientation', 'horizontal');
      var left = Page.make('div', 'arrow left', bar);
      var track = Page.make('div', 'track', bar);
      bar.thumb = Page.make('div', 'thumb', track);
      var right = Page.make('div', 'arrow right', bar);
      bar.range = {min: 0, max: 0};
      var request = function(what, value) { _WebControlRequest(native, what, value || 0); };
      var stopRepeat = function() {
        clearTimeout(bar.repeat);
        clearInterval(bar.repeat);
      };
      // An arrow or the page area repeats its step while the button is held there.
      var press = function(event, step) {
        stopRepeat();
        step();
        bar.repeat = setTimeout(function() { bar.repeat = setInterval(step, Page.repeatInterval); }, Page.repeatDelay);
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
      // The thumb follows the pointer position by position, each one set as it is reached.
      bar.thumb.addEventListener('pointerdown', function(event) {
        var thumb = bar.thumb.getBoundingClientRect();
        bar.grip = event.clientX - thumb.left;
        bar.thumb.setPointerCapture(event.pointerId);
      });
      bar.thumb.addEventListener('pointermove', function(event) {
        if (bar.grip === undefined) return;
        var travel = track.clientWidth - bar.thumb.offsetWidth;
        var offset = event.clientX - bar.grip - track.getBoundingClientRect().left;
        var span = bar.range.max - bar.range.min;
        var position = bar.range.min + (travel > 0 ? Math.round(offset * span / travel) : 0);
        request(Page.Thumb, Math.min(bar.range.max, Math.max(bar.range.min, position)));
      });
      var release = function() { bar.grip = undefined; };
      bar.thumb.addEventListener('pointerup', release);
      bar.thumb.addEventListener('pointercancel', release);
      for (var part of [left, right, track]) {
        part.addEventListener('pointerup', stopRepeat);
        part.addEventListener('pointercancel', stopRepeat);
      }
      // A click takes the focus, and no text is selected by a drag.
      bar.addEventListener('pointerdown', function(event) {
        bar.focus();
        event.preventDefault();
      });
      var keys = {ArrowLeft: Page.LineLeft, ArrowUp: Page.LineLeft, ArrowRight: Page.LineRight,
                  ArrowDown: Page.LineRight, PageUp: Page.PageLeft, PageDown: Page.PageRight,
                  Home: Page.Home, End: Page.End};
      bar.addEventListener('keydown', function(event) {
        if (!(event.key in keys) || event.altKey || event.ctrlKey) return;
        request(keys[event.key]);
        event.preventDefault();
      });
      return bar;
    },
    showScrollBar: function(bar, min, max, position) {
      bar.range = {min: min, max: max};
      bar.setAttribute('aria-valuemin', min);
      bar.setAttribute('aria-valuemax', max);
      bar.setAttribute('aria-valuenow', position);
      var span = max - min;
      var fraction = span > 0 ? (position - min) / span : 0;
      bar.thumb.style.left = 'calc((100% - ' + Page.thumbWidth + 'px) * ' + fraction + ')';
    },

    // One bitmap pixel to each device pixel: the canvas is as many CSS
    // pixels wide as the bitmap is device pixels, divided by the ratio.
    // The bitmap's 0xffRRGGBB words are R and B apart from the canvas's bytes.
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
      // For the benchmark, and for anyone timing the page: when the first picture showed.
      if (!performance.getEntriesByName('first-picture').length) performance.mark('first-picture');
    },

    // The menu bar: entries that each open a menu of commands. F10 goes to
    // the first entry; Down, Return or Space open its menu; Up and Down go
    // through the commands, Return or Space chooses one; Escape goes back a
    // step. The focus goes back where it was once the menu bar is left.
    createMenuBar: function() {
      var bar = Page.make('div', 'menu-bar');
      bar.setAttribute('role', 'menubar');
      var outside = function(event) {
        if (!bar.contains(event.target) && bar.returnFocus) Page.leaveMenuBar(bar, true);
      };
      document.addEventListener('pointerdown', outside);
      bar.detach = function() { document.removeEventListener('pointerdown', outside); };
      bar.addEventListener('focusout', function(event) {
        if (!bar.contains(event.relatedTarget) && event.relatedTarget) Page.leaveMenuBar(bar, false);
      });
      return Page.add(bar);
    },
    enterMenuBar: function(bar) {
      if (bar.contains(document.activeElement)) return Page.leaveMenuBar(bar, true);
      bar.returnFocus = document.activeElement;
      var first = bar.querySelector('.menu-entry > [role=menuitem]');
      if (first) first.focus();
    },
    leaveMenuBar: function(bar, refocus) {
      for (var entry of bar.querySelectorAll('.menu-entry')) Page.openMenu(entry, false);
      var back = bar.returnFocus;
      bar.returnFocus = null;
      if (refocus && back && back.isConnected) back.focus();
      else if (refocus && bar.contains(document.activeElement)) document.activeElement.blur();
    },
    openMenu: function(entry, open) {
      entry.menu.hidden = !open;
      entry.heading.setAttribute('aria-expanded', open);
    },
    addMenu: function(barId, caption) {
      var bar = Page.elements[barId];
      var entry = Page.make('div', 'menu-entry', bar);
      entry.setAttribute('role', 'none');
      entry.heading = Page.make('div', 'menu-title', entry);
      entry.heading.setAttribute('role', 'menuitem');
      entry.heading.setAttribute('aria-haspopup', 'menu');
      entry.heading.tabIndex = -1;
      entry.heading.textContent = caption;
      entry.menu = Page.make('div', 'menu', entry);
      entry.menu.setAttribute('role', 'menu');
      entry.menu.setAttribute('aria-label', caption);
      Page.openMenu(entry, false);
      var firstCommand = function() { return entry.menu.querySelector('[role=menuitem]'); };
      entry.heading.addEventListener('pointerdown', function(event) {
        event.preventDefault();
        if (!bar.contains(document.activeElement)) bar.returnFocus = document.activeElement;
        Page.openMenu(entry, entry.menu.hidden);
        entry.heading.focus();
      });
      entry.heading.addEventListener('keydown', function(event) {
        if (['ArrowDown', 'Enter', ' '].includes(event.key)) {
          Page.openMenu(entry, true);
          if (firstCommand()) firstCommand().focus();
        } else if (event.key === 'Escape' || event.key === 'Tab') {
          Page.leaveMenuBar(bar, true);
        } else {
          return;
        }
        event.preventDefault();
      });
      return Page.add(entry);
    },
    addCommand: function(entryId, caption, native) {
      var entry = Page.elements[entryId];
      var command = Page.make('div', 'menu-command', entry.menu);
      command.setAttribute('role', 'menuitem');
      command.tabIndex = -1;
      command.textContent = caption;
      var bar = entry.parentNode;
      var choose = function() {
        Page.leaveMenuBar(bar, true);
        _WebMenuCommand(native);
      };
      command.addEventListener('pointerdown', function(event) { event.preventDefault(); });
      command.addEventListener('click', choose);
      command.addEventListener('pointerenter', function() { command.focus(); });
      command.addEventListener('keydown', function(event) {
        var commands = Array.from(entry.menu.querySelectorAll('[role=menuitem]'));
        var at = commands.indexOf(command);
        if (event.key === 'Enter' || event.key === ' ') {
          choose();
        } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          var step = event.key === 'ArrowDown' ? 1 : commands.length - 1;
          commands[(at + step) % commands.length].focus();
        } else if (event.key === 'Escape') {
          Page.openMenu(entry, false);
          entry.heading.focus();
        } else if (event.key === 'Tab') {
          Page.leaveMenuBar(bar, true);
        } else {
          return;
        }
        event.preventDefault();
      });
      return Page.add(command);
    },

    // The application's error box: modal, the stop icon, the message, one OK
    // button with the focus, which Return, Escape or OK close. A click
    // anywhere else in it, or on the page behind, leaves the focus on OK.
    // Boxes raised while one shows wait their turn; the focus goes back
    // where it was once the last is closed.
    showError: function(caption, message) {
      Page.errorBoxes.push({caption: caption, message: message});
      if (Page.errorBoxes.length === 1) Page.openErrorBox();
    },
    openErrorBox: function() {
      var box = Page.make('dialog', 'error-box', document.body);
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      var title = Page.make('div', 'error-title', box);
      title.id = 'error-title';
      title.textContent = Page.errorBoxes[0].caption;
      var body = Page.make('div', 'error-body', box);
      var icon = Page.make('div', 'error-icon', body);
      icon.setAttribute('aria-hidden', 'true');
      icon.innerHTML = '<svg viewBox="0 0 32 32" width="32" height="32"><circle cx="16" cy="16" r="15" fill="#d00"' +
                       ' stroke="#800"/><path d="M10 10l12 12M22 10l-12 12" stroke="#fff" stroke-width="3.5"/></svg>';
      var message = Page.make('p', 'error-message', body);
      message.id = 'error-message';
      message.textContent = Page.errorBoxes[0].message;
      box.setAttribute('aria-labelledby', title.id);
      box.setAttribute('aria-describedby', message.id);
      var ok = Page.make('button', 'error-ok', box);
      ok.type = 'button';
      ok.textContent = 'OK';
      if (!Page.errorReturnFocus) Page.errorReturnFocus = document.activeElement;
      box.addEventListener('pointerdown', function(event) {
        if (event.target !== ok) event.preventDefault();
      });
      box.addEventListener('mousedown', function(event) {
        if (event.target !== ok) event.preventDefault();
      });
      box.addEventListener('keydown', function(event) {
        if (event.key === 'Tab') event.preventDefault();
        if (event.key === 'Enter' && event.target !== ok) {
          box.close();
          event.preventDefault();
        }
      });
      ok.addEventListener('click', function() { box.close(); });
      box.addEventListener('close', function() {
        box.remove();
        Page.errorBoxes.shift();
        if (Page.errorBoxes.length) return Page.openErrorBox();
        var back = Page.errorReturnFocus;
        Page.errorReturnFocus = null;
        if (back && back.isConnected) back.focus();
      });
      box.showModal();
      ok.focus();
    },

    // What the page shows once the program has ended: it cannot close its
    // own tab, so it says so, with a way to start again.
    showEnded: function() {
      var ended = Page.make('main', 'ended', document.body);
      ended.innerHTML = '<p>The program has ended.</p><p><a href="">Start it again</a></p>';
      ended.querySelector('a').href = location.href;
    },
  },

  // The program's script, known only while it loads.
  $Page__postset: 'Page.script = typeof document != "undefined" && document.currentScript ? document.currentScript.src : "";',
  PageCreateForm__deps: ['$Page', 'WebFormResized', 'WebDensityChanged'],
  PageCreateForm: function(native) { return Page.createForm(native); },
  PageShowForm__deps: ['$Page'],
  PageShowForm: function(form) { Page.elements[form].hidden = false; },
  PageHideForm__deps: ['$Page'],
  PageHideForm: function(form) { Page.elements[form].hidden = true; },
  PageSetTitle__deps: ['$Page'],
  PageSetTitle: function(text, length) { document.title = Page.text(text, length); },
  PageSetFont__deps: ['$Page'],
  PageSetFont: function(form, family, length, pixels) {
    var style = Page.elements[form].style;
    style.fontFamily = '"' + Page.text(family, length) + '", "Liberation Sans", Arial, sans-serif';
    style.fontSize = pixels + 'px';
  },
  PageClientWidth__deps: ['$Page'],
  PageClientWidth: function(form) { return Page.clientSize(Page.elements[form], true); },
  PageClientHeight__deps: ['$Page'],
  PageClientHeight: function(form) { return Page.clientSize(Page.elements[form], false); },
  PageSetClientWidth__deps: ['$Page'],
  PageSetClientWidth: function(form, width) {
    var element = Page.elements[form];
    var client = element.client;
    var bars = client.offsetWidth - client.clientWidth;
    element.style.width = width / devicePixelRatio + bars + 'px';
  },
  PageDevicePixelRatio: function() { return devicePixelRatio; },
  PageSetTabStops__deps: ['$Page'],
  PageSetTabStops: function(form, stops, count) {
    var owner = Page.elements[form];
    owner.stops = [];
    for (var i = 0; i < count; ++i) {
      var stop = Page.elements[HEAP32[(stops >> 2) + i]];
      stop.tabIndex = 0;
      owner.client.appendChild(stop);
      owner.stops.push(stop);
    }
  },
  PageFocus__deps: ['$Page'],
  PageFocus: function(element, byKeyboard) { Page.focus(Page.elements[element], byKeyboard); },
  PageRemove__deps: ['$Page'],
  PageRemove: function(element) {
    // What the element listened to elsewhere goes with it: its native object is going.
    var gone = Page.elements[element];
    if (gone && gone.detach) gone.detach();
    if (gone) gone.remove();
    Page.elements[element] = null;
  },

  PageCreateControl__deps: ['$Page', 'WebControlRequest'],
  PageCreateControl: function(form, kind, native) { return Page.createControl(form, kind, native); },
  PageSetBounds__deps: ['$Page'],
  PageSetBounds: function(element, left, top, width, height) {
    var style = Page.elements[element].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },
  PageSetText__deps: ['$Page'],
  PageSetText: function(element, text, length) {
    var control = Page.elements[element];
    control[control.tagName === 'INPUT' ? 'value' : 'textContent'] = Page.text(text, length);
  },
  PageSelectAll__deps: ['$Page'],
  PageSelectAll: function(element) {
    var control = Page.elements[element];
    control.setSelectionRange(0, control.value.length);
  },
  PageTextLength__deps: ['$Page'],
  PageTextLength: function(element) { return Page.textOf(Page.elements[element]).length; },
  PageCopyText__deps: ['$Page'],
  PageCopyText: function(element, to) {
    var text = Page.textOf(Page.elements[element]);
    for (var i = 0; i < text.length; ++i) HEAPU16[(to >> 1) + i] = text.charCodeAt(i);
  },
  PageSetAccessibleName__deps: ['$Page'],
  PageSetAccessibleName: function(element, text, length) {
    Page.elements[element].setAttribute('aria-label', Page.text(text, length));
  },
  PageSetAlignment__deps: ['$Page'],
  PageSetAlignment: function(element, alignment) {
    Page.elements[element].style.textAlign = ['left', 'right', 'center'][alignment];
  },
  PageSetLabelFor__deps: ['$Page'],
  PageSetLabelFor: function(label, control) {
    Page.elements[label].htmlFor = control ? Page.elements[control].id : '';
  },
  PageShowScrollBar__deps: ['$Page'],
  PageShowScrollBar: function(element, min, max, position) {
    Page.showScrollBar(Page.elements[element], min, max, position);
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
  PagePaint__deps: ['$Page'],
  PagePaint: function(element, pixels, width, height) { Page.paint(Page.elements[element], pixels, width, height); },

  PageCreateMenuBar__deps: ['$Page'],
  PageCreateMenuBar: function() { return Page.createMenuBar(); },
  PageSetMenuBar__deps: ['$Page'],
  PageSetMenuBar: function(form, bar) {
    var owner = Page.elements[form];
    if (owner.bar) owner.bar.remove();
    owner.bar = bar ? Page.elements[bar] : null;
    if (owner.bar) owner.insertBefore(owner.bar, owner.client);
  },
  PageAddMenu__deps: ['$Page'],
  PageAddMenu: function(bar, caption, length) { return Page.addMenu(bar, Page.text(caption, length)); },
  PageAddCommand__deps: ['$Page', 'WebMenuCommand'],
  PageAddCommand: function(menu, caption, length, native) {
    return Page.addCommand(menu, Page.text(caption, length), native);
  },

  PageShowError__deps: ['$Page'],
  PageShowError: function(caption, captionLength, message, messageLength) {
    Page.showError(Page.text(caption, captionLength), Page.text(message, messageLength));
  },
  PageAfterEvents__deps: ['WebAfterEvents'],
  PageAfterEvents: function(native) { setTimeout(function() { _WebAfterEvents(native); }, 0); },
  PageShowEnded__deps: ['$Page'],
  PageShowEnded: function() { Page.showEnded(); },
  PageProgramPath__deps: ['$Page'],
  PageProgramPath: function(to, capacity) {
    var path = Page.script ? new URL(Page.script).pathname : '';
    var length = Math.min(path.length, capacity);
    for (var i = 0; i < length; ++i) HEAPU16[(to >> 1) + i] = path.charCodeAt(i);
    return length;
  },
  PageLowerCase__deps: ['$Page'],
  PageLowerCase: function(text, length, to, capacity) {
    var lower = Page.text(text, length).toLowerCase().slice(0, capacity);
    for (var i = 0; i < lower.length; ++i) HEAPU16[(to >> 1) + i] = lower.charCodeAt(i);
    return lower.length;
  },
});

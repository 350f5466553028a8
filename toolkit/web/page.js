// The page behind the toolkit's components: makes and changes their DOM
// elements, shows them what toolkit/web/ tells it, and reports to it what the
// user does there; what that means, and what follows, is decided in C++. An
// element is known to C++ by its number; the component's own native object
// comes back with every report. Texts pass as UTF-16, as the components hold
// them. The numbers of the reports are those of toolkit/web/page.h.
//
// This file holds the elements and what every control shares; beside it, one
// file for each thing the page shows: page_form.js (the form and the focus),
// page_window.js (the window the form is on the page), page_scroll_bar.js,
// page_menu_bar.js, page_error_box.js and page_picture.js. What the DOM has
// not, the page brings of its own (the window, Tab, the menu bar, the scroll
// bar, the error box), each file saying the rules it keeps, as
// toolkit/README.md does for all of them.
mergeInto(LibraryManager.library, {
  $Page: {
    elements: [null],
    // Reports to a control, as page.h numbers them.
    Input: 0, LineLeft: 1, LineRight: 2, PageLeft: 3, PageRight: 4, Thumb: 5, Key: 6,
    // The kinds of control, as page.h numbers them.
    Picture: 0, Caption: 1, EditBox: 2, ScrollBar: 3,

    add: function(element) {
      Page.elements.push(element);
      return Page.elements.length - 1;
    },
    // Read by code unit, not by UTF16ToString, which ends a text at its
    // first U+0000: an edit box holds those too, and its error box tells them.
    text: function(pointer, length) {
      var text = '';
      for (var i = 0; i < length; ++i) text += String.fromCharCode(HEAPU16[(pointer >> 1) + i]);
      return text;
    },
    // Copies as much of a text as fits to C++, into a String of that
    // capacity, whose terminator takes the one stringToUTF16 ends with; its length there.
    copy: function(text, to, capacity) { return stringToUTF16(text, to, 2 * (capacity + 1)) / 2; },
    textOf: function(element) { return element.tagName === 'INPUT' ? element.value : element.textContent; },
    make: function(tag, className, parent) {
      var element = document.createElement(tag);
      if (className) element.className = className;
      if (parent) parent.appendChild(element);
      return element;
    },
    // A drag by pointer (mouse, pen or touch) on an element: begin(event)
    // at the press gives what the drag goes by, or nothing for no drag;
    // move(drag, event) at every move while the pointer is held.
    drag: function(element, begin, move) {
      var drag = null;
      element.addEventListener('pointerdown', function(event) {
        drag = begin(event);
        if (drag) element.setPointerCapture(event.pointerId);
      });
      element.addEventListener('pointermove', function(event) { if (drag) move(drag, event); });
      var release = function() { drag = null; };
      element.addEventListener('pointerup', release);
      element.addEventListener('pointercancel', release);
    },
    editBox: function(client, native) {
      var edit = Page.make('input', 'edit', client);
      // Text, for the signs and hexadecimal it takes, with a keyboard of digits first.
      edit.type = 'text';
      edit.inputMode = 'numeric';
      edit.autocomplete = 'off';
      edit.spellcheck = false;
      edit.addEventListener('input', function() { _WebControlRequest(native, Page.Input, 0, 0); });
      return edit;
    },
  },

  // The program's script, known only while it loads.
  $Page__postset: 'Page.script = typeof document != "undefined" && document.currentScript ? document.currentScript.src : "";',
  PageRemove__deps: ['$Page'],
  PageRemove: function(element) {
    // What the element listened to elsewhere goes with it: its native object is going.
    var gone = Page.elements[element];
    if (gone && gone.detach) gone.detach();
    if (gone) gone.remove();
    Page.elements[element] = null;
  },

  // Only the edit box takes the focus from the start; the form's tab stops are set later.
  PageCreateControl__deps: ['$Page', '$PagePicture', '$PageScrollBar', 'WebControlRequest'],
  PageCreateControl: function(form, kind, native) {
    var client = Page.elements[form].client;
    var element = kind === Page.Picture ? PagePicture.create(client)
                : kind === Page.Caption ? Page.make('label', 'label', client)
                : kind === Page.EditBox ? Page.editBox(client, native)
                : PageScrollBar.create(client, native);
    element.id = 'control' + Page.elements.length;
    element.tabIndex = kind === Page.EditBox ? 0 : -1;
    PageScrollBar.nameControlled(client);
    return Page.add(element);
  },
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
    Page.copy(text, to, text.length);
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

  PageAfterEvents__deps: ['WebAfterEvents'],
  PageAfterEvents: function(native) { setTimeout(function() { _WebAfterEvents(native); }, 0); },
  // Once the program has ended, an installed app's window closes, where the
  // browser lets it. A tab cannot close itself: the page says the program
  // has ended, with a way to start again; the heading takes the focus, so
  // that a screen reader reads it.
  PageShowEnded__deps: ['$Page'],
  PageShowEnded: function() {
    if (matchMedia('(display-mode: standalone), (display-mode: minimal-ui)').matches) window.close();
    if (window.closed) return;
    var ended = Page.make('main', 'ended', document.body);
    ended.innerHTML = '<h1 tabindex="-1">The program has ended.</h1><p><a href="">Start it again</a></p>';
    ended.querySelector('a').href = location.href;
    ended.querySelector('h1').focus();
  },
  PageProgramPath__deps: ['$Page'],
  PageProgramPath: function(to, capacity) { return Page.copy(Page.script ? new URL(Page.script).pathname : '', to, capacity); },
  PageLowerCase__deps: ['$Page'],
  PageLowerCase: function(text, length, to, capacity) {
    return Page.copy(Page.text(text, length).toLowerCase(), to, capacity);
  },
});

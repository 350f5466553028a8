// The form's window on the page, which stands for the desktop around it:
// its frame; a title bar with the caption, which moves the window when
// dragged, kept inside the browser window, and a button that makes it fill
// the browser window and back, as maximising does, as does a double click;
// and a size grip at its lower-right corner, dragged by mouse, pen or touch,
// or moved by its arrow keys, 8 CSS pixels a press, no smaller than 160 × 90
// and no further than the browser window reaches. The window keeps the size
// it was given or the user chose; the style sheet shows it no larger than the
// browser window and back at that size when room returns, and none of this
// in an installed app's own window, which the form fills. These are the
// page's own, standing for the window manager's. How the client area's new
// size is taken is the form's business: this only changes the window.
mergeInto(LibraryManager.library, {
  $PageWindow__deps: ['$Page'],
  $PageWindow: {
    // What one press of an arrow key on the grip resizes by, and the smallest
    // window the grip makes, in CSS pixels.
    keyStep: 8, minimumWidth: 160, minimumHeight: 90,
    keys: {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1]},

    // The frame goes around the form's own parts: menu bar and client area.
    frame: function(form) {
      var titleBar = Page.make('div', 'title-bar', form);
      form.caption = Page.make('h1', 'caption', titleBar);
      // In the language the page gives its own title, which the caption becomes.
      var title = document.querySelector('title');
      if (title && title.lang) form.caption.lang = title.lang;
      var fill = Page.make('button', 'fill', titleBar);
      fill.type = 'button';
      fill.addEventListener('click', function() { PageWindow.fill(form, !form.classList.contains('filled')); });
      titleBar.addEventListener('dblclick', function(event) {
        if (event.target !== fill) PageWindow.fill(form, !form.classList.contains('filled'));
      });
      // Dragged by its title bar, the window moves, as far as the browser window reaches.
      Page.drag(titleBar, function(event) {
        if (event.target === fill || form.classList.contains('filled')) return null;
        var rect = form.getBoundingClientRect();
        return {x: event.clientX - rect.left, y: event.clientY - rect.top};
      }, function(drag, event) {
        var rect = form.getBoundingClientRect();
        form.style.setProperty('--left', Math.max(0, Math.min(event.clientX - drag.x, innerWidth - rect.width)) + 'px');
        form.style.setProperty('--top', Math.max(0, Math.min(event.clientY - drag.y, innerHeight - rect.height)) + 'px');
      });
      // Clicked, it leaves the focus where it is, as the desktop's window buttons do.
      fill.addEventListener('mousedown', function(event) { event.preventDefault(); });
      form.fillButton = fill;
      PageWindow.fill(form, false);

      // A splitter, as WAI-ARIA names what resizes by its arrow keys; its
      // value the window's width, its text the whole size. Return and Space
      // do nothing, as no button is promised.
      var grip = Page.make('div', 'grip', form);
      grip.tabIndex = 0;
      grip.setAttribute('role', 'separator');
      grip.setAttribute('aria-orientation', 'vertical');
      grip.setAttribute('aria-roledescription', 'size grip');
      grip.setAttribute('aria-label', 'Size');
      grip.setAttribute('aria-keyshortcuts', 'ArrowLeft ArrowRight ArrowUp ArrowDown');
      new ResizeObserver(function() { PageWindow.showSize(form); }).observe(form);
      Page.drag(grip, function(event) {
        // Dragged, it leaves the focus where it is; the keyboard reaches it by Tab.
        event.preventDefault();
        var rect = form.getBoundingClientRect();
        return {x: event.clientX, y: event.clientY, width: rect.width, height: rect.height};
      }, function(drag, event) {
        PageWindow.resize(form, drag.width + event.clientX - drag.x, drag.height + event.clientY - drag.y);
      });
      grip.addEventListener('keydown', function(event) {
        var step = PageWindow.keys[event.key];
        if (!step || event.altKey || event.ctrlKey || event.metaKey) return;
        var rect = form.getBoundingClientRect();
        PageWindow.resize(form, rect.width + step[0] * PageWindow.keyStep, rect.height + step[1] * PageWindow.keyStep);
        event.preventDefault();
      });
      form.grip = grip;
    },
    // The window's place and size as the user chose them, in CSS pixels.
    place: function(form, left, top, width, height) {
      var style = form.style;
      style.setProperty('--left', left + 'px');
      style.setProperty('--top', top + 'px');
      style.setProperty('--width', width + 'px');
      style.setProperty('--height', height + 'px');
    },
    // A new size from the grip: no smaller than the smallest, and no further
    // than the browser window reaches from where the window stands.
    resize: function(form, width, height) {
      var rect = form.getBoundingClientRect();
      var style = form.style;
      style.setProperty('--width', Math.max(PageWindow.minimumWidth, Math.min(width, innerWidth - rect.left)) + 'px');
      style.setProperty('--height', Math.max(PageWindow.minimumHeight, Math.min(height, innerHeight - rect.top)) + 'px');
    },
    // By so much wider, as the user's own size.
    widen: function(form, by) {
      form.style.setProperty('--width', form.getBoundingClientRect().width + by + 'px');
    },
    // The grip tells assistive technology the window's size, in CSS pixels.
    showSize: function(form) {
      var rect = form.getBoundingClientRect();
      var grip = form.grip;
      grip.setAttribute('aria-valuenow', Math.round(rect.width));
      grip.setAttribute('aria-valuemin', PageWindow.minimumWidth);
      grip.setAttribute('aria-valuemax', Math.max(PageWindow.minimumWidth, Math.round(innerWidth - rect.left)));
      grip.setAttribute('aria-valuetext', Math.round(rect.width) + ' by ' + Math.round(rect.height) + ' pixels');
    },
    // Filled, the window has no grip: a focus on it goes to the button that
    // did it, never to the page behind.
    fill: function(form, filled) {
      var gripFocused = form.grip && form.grip === document.activeElement;
      form.classList.toggle('filled', filled);
      form.fillButton.setAttribute('aria-label', filled ? 'Restore' : 'Maximize');
      if (gripFocused && filled) form.fillButton.focus();
    },
  },
});

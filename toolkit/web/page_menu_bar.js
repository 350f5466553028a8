// The menu bar: entries that each open a menu of commands. The page's own,
// as the DOM has none, in the desktop's ways: it is one stop of the form's
// Tab order, and F10 goes to it and back; Left and Right go along the
// entries, wrapping, an open menu following; Down, Return or Space open a
// menu at its first command; Up and Down go through its commands, wrapping,
// Return or Space chooses one; Escape goes back a step. Leaving it, by F10,
// Escape, a click elsewhere or a command, closes its menus, gives the focus
// back where it was before F10 or the click, and only then reports the
// command chosen.
mergeInto(LibraryManager.library, {
  $PageMenuBar__deps: ['$Page', 'WebMenuCommand'],
  $PageMenuBar: {
    create: function() {
      var bar = Page.make('div', 'menu-bar');
      bar.setAttribute('role', 'menubar');
      var outside = function(event) {
        if (!bar.contains(event.target) && bar.returnFocus) PageMenuBar.leave(bar, true);
      };
      document.addEventListener('pointerdown', outside);
      bar.detach = function() { document.removeEventListener('pointerdown', outside); };
      bar.addEventListener('focusout', function(event) {
        if (!bar.contains(event.relatedTarget) && event.relatedTarget) PageMenuBar.leave(bar, false);
      });
      return bar;
    },
    enter: function(bar) {
      if (bar.contains(document.activeElement)) return PageMenuBar.leave(bar, true);
      bar.returnFocus = document.activeElement;
      var first = bar.querySelector('.menu-entry > [role=menuitem]');
      if (first) first.focus();
    },
    leave: function(bar, refocus) {
      for (var entry of bar.querySelectorAll('.menu-entry')) PageMenuBar.openMenu(entry, false);
      var back = bar.returnFocus;
      bar.returnFocus = null;
      if (refocus && back && back.isConnected) back.focus();
    },
    // Left or Right from one entry to the next, round, its menu open if one was.
    along: function(bar, entry, step) {
      var entries = Array.from(bar.querySelectorAll('.menu-entry'));
      var next = entries[(entries.indexOf(entry) + step + entries.length) % entries.length];
      var open = !entry.menu.hidden;
      PageMenuBar.openMenu(entry, false);
      entry.heading.tabIndex = -1;
      next.heading.tabIndex = 0;
      PageMenuBar.openMenu(next, open);
      var command = open && next.menu.querySelector('[role=menuitem]');
      (command || next.heading).focus();
    },
    openMenu: function(entry, open) {
      entry.menu.hidden = !open;
      entry.heading.setAttribute('aria-expanded', open);
    },
    addMenu: function(bar, caption) {
      var entry = Page.make('div', 'menu-entry', bar);
      entry.setAttribute('role', 'none');
      entry.heading = Page.make('div', 'menu-title', entry);
      entry.heading.setAttribute('role', 'menuitem');
      entry.heading.setAttribute('aria-haspopup', 'menu');
      // The first entry is the bar's stop in the Tab order.
      entry.heading.tabIndex = bar.querySelector('.menu-title') === entry.heading ? 0 : -1;
      entry.heading.textContent = caption;
      entry.menu = Page.make('div', 'menu', entry);
      entry.menu.setAttribute('role', 'menu');
      entry.menu.setAttribute('aria-label', caption);
      PageMenuBar.openMenu(entry, false);
      var firstCommand = function() { return entry.menu.querySelector('[role=menuitem]'); };
      entry.heading.addEventListener('pointerdown', function(event) {
        event.preventDefault();
        if (!entry.menu.hidden) return PageMenuBar.leave(bar, true);
        if (!bar.contains(document.activeElement)) bar.returnFocus = document.activeElement;
        PageMenuBar.openMenu(entry, true);
        entry.heading.focus();
      });
      entry.heading.addEventListener('keydown', function(event) {
        if (['ArrowDown', 'Enter', ' '].includes(event.key)) {
          PageMenuBar.openMenu(entry, true);
          if (firstCommand()) firstCommand().focus();
        } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
          PageMenuBar.along(bar, entry, event.key === 'ArrowRight' ? 1 : -1);
        } else if (event.key === 'Escape') {
          PageMenuBar.leave(bar, true);
        } else {
          return;
        }
        event.preventDefault();
      });
      return entry;
    },
    addCommand: function(entry, caption, native) {
      var command = Page.make('div', 'menu-command', entry.menu);
      command.setAttribute('role', 'menuitem');
      command.tabIndex = -1;
      command.textContent = caption;
      var bar = entry.parentNode;
      var choose = function() {
        PageMenuBar.leave(bar, true);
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
        } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
          PageMenuBar.along(bar, entry, event.key === 'ArrowRight' ? 1 : -1);
        } else if (event.key === 'Escape') {
          PageMenuBar.openMenu(entry, false);
          entry.heading.focus();
        } else {
          return;
        }
        event.preventDefault();
      });
      return command;
    },
  },

  PageCreateMenuBar__deps: ['$Page', '$PageMenuBar'],
  PageCreateMenuBar: function() { return Page.add(PageMenuBar.create()); },
  PageAddMenu__deps: ['$Page', '$PageMenuBar'],
  PageAddMenu: function(bar, caption, length) {
    return Page.add(PageMenuBar.addMenu(Page.elements[bar], Page.text(caption, length)));
  },
  PageAddCommand__deps: ['$Page', '$PageMenuBar'],
  PageAddCommand: function(menu, caption, length, native) {
    return Page.add(PageMenuBar.addCommand(Page.elements[menu], Page.text(caption, length), native));
  },
});

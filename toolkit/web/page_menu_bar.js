// The menu bar: entries that each open a menu of commands. F10 goes to the
// first entry; Down, Return or Space open its menu; Up and Down go through
// the commands, Return or Space chooses one; Escape goes back a step. The
// focus goes back where it was once the menu bar is left. A command chosen is
// reported.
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
      else if (refocus && bar.contains(document.activeElement)) document.activeElement.blur();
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
      entry.heading.tabIndex = -1;
      entry.heading.textContent = caption;
      entry.menu = Page.make('div', 'menu', entry);
      entry.menu.setAttribute('role', 'menu');
      entry.menu.setAttribute('aria-label', caption);
      PageMenuBar.openMenu(entry, false);
      var firstCommand = function() { return entry.menu.querySelector('[role=menuitem]'); };
      entry.heading.addEventListener('pointerdown', function(event) {
        event.preventDefault();
        if (!bar.contains(document.activeElement)) bar.returnFocus = document.activeElement;
        PageMenuBar.openMenu(entry, entry.menu.hidden);
        entry.heading.focus();
      });
      entry.heading.addEventListener('keydown', function(event) {
        if (['ArrowDown', 'Enter', ' '].includes(event.key)) {
          PageMenuBar.openMenu(entry, true);
          if (firstCommand()) firstCommand().focus();
        } else if (event.key === 'Escape' || event.key === 'Tab') {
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
        } else if (event.key === 'Escape') {
          PageMenuBar.openMenu(entry, false);
          entry.heading.focus();
        } else if (event.key === 'Tab') {
          PageMenuBar.leave(bar, true);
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

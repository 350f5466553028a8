// The error box, the page's own as the DOM has no message box: modal, the
// stop icon, the message, one OK button with the focus, which Return,
// Escape or OK close, and which reports that it has closed. Tab stays on OK,
// and a click anywhere else in it, or on the page behind, leaves the focus
// there. Which box shows when, and where the focus goes once the last has
// closed, the toolkit's error box queue tells.
mergeInto(LibraryManager.library, {
  $PageErrorBox__deps: ['$Page', 'WebErrorBoxClosed'],
  $PageErrorBox: {
    open: function(caption, text) {
      var box = Page.make('dialog', 'error-box', document.body);
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      var title = Page.make('div', 'error-title', box);
      title.id = 'error-title';
      title.textContent = caption;
      var body = Page.make('div', 'error-body', box);
      var icon = Page.make('div', 'error-icon', body);
      icon.setAttribute('aria-hidden', 'true');
      icon.innerHTML = '<svg viewBox="0 0 32 32" width="32" height="32"><circle cx="16" cy="16" r="15" fill="#d00"' +
                       ' stroke="#800"/><path d="M10 10l12 12M22 10l-12 12" stroke="#fff" stroke-width="3.5"/></svg>';
      var message = Page.make('p', 'error-message', body);
      message.id = 'error-message';
      message.textContent = text;
      box.setAttribute('aria-labelledby', title.id);
      box.setAttribute('aria-describedby', message.id);
      var ok = Page.make('button', 'error-ok', box);
      ok.type = 'button';
      ok.textContent = 'OK';
      var keepFocusOnOk = function(event) {
        if (event.target !== ok) event.preventDefault();
      };
      box.addEventListener('pointerdown', keepFocusOnOk);
      box.addEventListener('mousedown', keepFocusOnOk);
      // Closed at once, not when the dialog's close event comes: a key
      // pressed just after Escape, Return or OK is the program's, never
      // lost to the focus coming back late. The keys are the box's wherever
      // the focus is while it shows, even on nothing.
      var closed = false;
      var key = function(event) {
        if (event.key === 'Tab') event.preventDefault();
        if (event.key === 'Escape' || (event.key === 'Enter' && event.target !== ok)) {
          close();
          event.preventDefault();
        }
      };
      var close = function() {
        if (closed) return;
        closed = true;
        document.removeEventListener('keydown', key);
        box.close();
        box.remove();
        _WebErrorBoxClosed();
      };
      document.addEventListener('keydown', key);
      ok.addEventListener('click', close);
      box.addEventListener('close', close);
      box.showModal();
      ok.focus();
    },
  },

  PageShowErrorBox__deps: ['$Page', '$PageErrorBox'],
  PageShowErrorBox: function(caption, captionLength, text, textLength) {
    PageErrorBox.open(Page.text(caption, captionLength), Page.text(text, textLength));
  },
  PageKeepFocus__deps: ['$PageErrorBox'],
  PageKeepFocus: function() { PageErrorBox.returnFocus = document.activeElement; },
  PageReturnFocus__deps: ['$PageErrorBox'],
  PageReturnFocus: function() {
    var back = PageErrorBox.returnFocus;
    PageErrorBox.returnFocus = null;
    if (back && back.isConnected) back.focus();
  },
});

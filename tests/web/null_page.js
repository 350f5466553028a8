// A page with no DOM, for the toolkit's tests under Node: it keeps what the
// toolkit tells it (texts, a form's client size, the focus, an edit box's
// selection, the error boxes, how many repaints) and shows nothing. What the
// user would do, the tests ask of toolkit/web/ themselves, as the page
// reports it. It stands in for toolkit/web/page.js and the page_*.js beside
// it, function for function.
mergeInto(LibraryManager.library, {
  $NullPage: {
    elements: [null],
    errorBoxes: [],
    errorBoxOpen: false,
    focusKept: 0,
    focusReturned: 0,
    repaints: 0,
    // The element with the focus.
    focused: 0,
    add: function(element) {
      NullPage.elements.push(element);
      return NullPage.elements.length - 1;
    },
    text: function(pointer, length) {
      var text = '';
      for (var i = 0; i < length; ++i) text += String.fromCharCode(HEAPU16[(pointer >> 1) + i]);
      return text;
    },
    // The device-pixel ratio, which a test may change as a zoom would.
    ratio: 1,
    // The bottom right corner of a form's controls, in CSS pixels.
    extent: function(form) {
      var extent = {width: 0, height: 0};
      for (var control of form.controls) {
        extent.width = Math.max(extent.width, control.right);
        extent.height = Math.max(extent.height, control.bottom);
      }
      return extent;
    },
    // The client area's scroll bars, as a browser shows them: each where the
    // area, less the other one if that shows, is smaller than the controls.
    // The window's size is in CSS pixels; what the form is told, in device pixels.
    barWidth: 15,
    clientSize: function(form) {
      var bar = NullPage.barWidth;
      var extent = NullPage.extent(form);
      var horizontal = form.width < extent.width;
      var vertical = form.height < extent.height;
      if (horizontal && !vertical) vertical = form.height - bar < extent.height;
      if (vertical && !horizontal) horizontal = form.width - bar < extent.width;
      var device = function(css) { return Math.round(css * NullPage.ratio); };
      return {width: device(form.width - (vertical ? bar : 0)), height: device(form.height - (horizontal ? bar : 0))};
    },
    copy: function(text, to, capacity) { return stringToUTF16(text, to, 2 * (capacity + 1)) / 2; },
  },

  // The browser window's client area, as the layout's form would have it.
  PageCreateForm__deps: ['$NullPage'],
  PageCreateForm: function() { return NullPage.add({width: 526, height: 552, controls: []}); },
  PageShowForm: function() {},
  PageHideForm: function() {},
  PageSetWindowBounds: function() {},
  PageSetCaption: function() {},
  PageSetFont: function() {},
  PageClientWidth__deps: ['$NullPage'],
  PageClientWidth: function(form) { return NullPage.clientSize(NullPage.elements[form]).width; },
  PageClientHeight__deps: ['$NullPage'],
  PageClientHeight: function(form) { return NullPage.clientSize(NullPage.elements[form]).height; },
  PageSetClientWidth__deps: ['$NullPage'],
  PageSetClientWidth: function(form, width) {
    var owner = NullPage.elements[form];
    owner.width = width / NullPage.ratio;
    owner.width += (width - NullPage.clientSize(owner).width) / NullPage.ratio;
  },
  // What a test's resize of the browser window does, in device pixels.
  NullPageResize__deps: ['$NullPage'],
  NullPageResize: function(form, width, height) {
    NullPage.elements[form].width = width / NullPage.ratio;
    NullPage.elements[form].height = height / NullPage.ratio;
  },
  // What a zoom does to the page.
  NullPageSetRatio__deps: ['$NullPage'],
  NullPageSetRatio: function(ratio) { NullPage.ratio = ratio; },
  PageDevicePixelRatio__deps: ['$NullPage'],
  PageDevicePixelRatio: function() { return NullPage.ratio; },
  PageSetTabStops: function() {},
  // As the browser does, the keyboard selects the whole text of what it gives the focus to.
  PageFocus__deps: ['$NullPage'],
  PageFocus: function(element, byKeyboard) {
    NullPage.focused = element;
    var control = NullPage.elements[element];
    if (byKeyboard) control.selection = [0, control.text.length];
  },
  NullPageFocused__deps: ['$NullPage'],
  NullPageFocused: function() { return NullPage.focused; },
  PageRemove__deps: ['$NullPage'],
  PageRemove: function(element) { NullPage.elements[element] = null; },

  PageCreateControl__deps: ['$NullPage'],
  PageCreateControl: function(form) {
    var control = {text: '', selection: [0, 0], right: 0, bottom: 0};
    NullPage.elements[form].controls.push(control);
    return NullPage.add(control);
  },
  PageSetBounds__deps: ['$NullPage'],
  PageSetBounds: function(element, left, top, width, height) {
    NullPage.elements[element].right = left + width;
    NullPage.elements[element].bottom = top + height;
  },
  PageSetText__deps: ['$NullPage'],
  // A new value puts the caret at its end, as in a browser's input.
  PageSetText: function(element, text, length) {
    var control = NullPage.elements[element];
    control.text = NullPage.text(text, length);
    control.selection = [control.text.length, control.text.length];
  },
  PageSelectAll__deps: ['$NullPage'],
  PageSelectAll: function(element) {
    var control = NullPage.elements[element];
    control.selection = [0, control.text.length];
  },
  NullPageSelectionStart__deps: ['$NullPage'],
  NullPageSelectionStart: function(element) { return NullPage.elements[element].selection[0]; },
  NullPageSelectionEnd__deps: ['$NullPage'],
  NullPageSelectionEnd: function(element) { return NullPage.elements[element].selection[1]; },
  PageTextLength__deps: ['$NullPage'],
  PageTextLength: function(element) { return NullPage.elements[element].text.length; },
  PageCopyText__deps: ['$NullPage'],
  PageCopyText: function(element, to) {
    var text = NullPage.elements[element].text;
    NullPage.copy(text, to, text.length);
  },
  PageSetAccessibleName: function() {},
  PageSetAlignment: function() {},
  PageSetLabelFor: function() {},
  PageShowScrollBar: function() {},
  // The repaints asked for, which a test counts.
  PageInvalidate__deps: ['$NullPage'],
  PageInvalidate: function() { ++NullPage.repaints; },
  NullPageRepaints__deps: ['$NullPage'],
  NullPageRepaints: function() { return NullPage.repaints; },
  PagePaint: function() {},

  PageCreateMenuBar__deps: ['$NullPage'],
  PageCreateMenuBar: function() { return NullPage.add({}); },
  PageSetMenuBar: function() {},
  PageAddMenu__deps: ['$NullPage'],
  PageAddMenu: function() { return NullPage.add({}); },
  PageAddCommand__deps: ['$NullPage'],
  PageAddCommand: function() { return NullPage.add({}); },

  // The error boxes opened, their caption and text, which a test reads back
  // and dismisses, and where the focus was kept and given back, by the times
  // that happened.
  PageShowErrorBox__deps: ['$NullPage'],
  PageShowErrorBox: function(caption, captionLength, text, textLength) {
    NullPage.errorBoxes.push([NullPage.text(caption, captionLength), NullPage.text(text, textLength)]);
    NullPage.errorBoxOpen = true;
  },
  PageKeepFocus__deps: ['$NullPage'],
  PageKeepFocus: function() { ++NullPage.focusKept; },
  PageReturnFocus__deps: ['$NullPage'],
  PageReturnFocus: function() { ++NullPage.focusReturned; },
  NullPageErrorBoxes__deps: ['$NullPage'],
  NullPageErrorBoxes: function() { return NullPage.errorBoxes.length; },
  // The caption (part 0) or the text (part 1) of a box opened, copied to the
  // capacity given; its whole length.
  NullPageErrorBoxPart__deps: ['$NullPage'],
  NullPageErrorBoxPart: function(box, part, to, capacity) {
    var text = NullPage.errorBoxes[box][part];
    NullPage.copy(text, to, capacity);
    return text.length;
  },
  // Whether a box was open, which is then taken as closed.
  NullPageTakeErrorBox__deps: ['$NullPage'],
  NullPageTakeErrorBox: function() {
    var open = NullPage.errorBoxOpen;
    NullPage.errorBoxOpen = false;
    return open;
  },
  // The text of the box opened last, empty before the first.
  NullPageErrorBoxText__deps: ['$NullPage'],
  NullPageErrorBoxText: function(to, capacity) {
    var last = NullPage.errorBoxes[NullPage.errorBoxes.length - 1];
    return NullPage.copy(last ? last[1] : '', to, capacity);
  },
  NullPageFocusKept__deps: ['$NullPage'],
  NullPageFocusKept: function() { return NullPage.focusKept; },
  NullPageFocusReturned__deps: ['$NullPage'],
  NullPageFocusReturned: function() { return NullPage.focusReturned; },
  PageAfterEvents__deps: ['WebAfterEvents'],
  PageAfterEvents: function(native) { setTimeout(function() { _WebAfterEvents(native); }, 0); },
  PageShowEnded: function() {},
  PageProgramPath__deps: ['$NullPage'],
  PageProgramPath: function(to, capacity) { return NullPage.copy(process.argv[1] || '', to, capacity); },
  PageLowerCase__deps: ['$NullPage'],
  PageLowerCase: function(text, length, to, capacity) {
    return NullPage.copy(NullPage.text(text, length).toLowerCase(), to, capacity);
  },
});

// A page with no DOM, for the toolkit's tests under Node: it keeps what the
// toolkit tells it (texts, a form's client size, the error boxes, how many
// repaints) and shows nothing. What the user would do, the tests ask of
// toolkit/web/ themselves, as the page reports it. It stands in for toolkit/web/page.js
// and the page_*.js beside it, function for function.
mergeInto(LibraryManager.library, {
  $NullPage: {
    elements: [null],
    errorBoxes: [],
    errorBoxOpen: false,
    focusKept: 0,
    focusReturned: 0,
    repaints: 0,
    add: function(element) {
      NullPage.elements.push(element);
      return NullPage.elements.length - 1;
    },
    text: function(pointer, length) {
      var text = '';
      for (var i = 0; i < length; ++i) text += String.fromCharCode(HEAPU16[(pointer >> 1) + i]);
      return text;
    },
    // The client area's scroll bars, as a browser shows them: each where the
    // area, less the other one if that shows, is smaller than the controls.
    barWidth: 15,
    clientSize: function(form) {
      var bar = NullPage.barWidth;
      var horizontal = form.width < form.extent.width;
      var vertical = form.height < form.extent.height;
      if (horizontal && !vertical) vertical = form.height - bar < form.extent.height;
      if (vertical && !horizontal) horizontal = form.width - bar < form.extent.width;
      return {width: form.width - (vertical ? bar : 0), height: form.height - (horizontal ? bar : 0)};
    },
    copy: function(text, to, capacity) {
      var length = Math.min(text.length, capacity);
      for (var i = 0; i < length; ++i) HEAPU16[(to >> 1) + i] = text.charCodeAt(i);
      return length;
    },
  },

  // The browser window's client area, as the layout's form would have it.
  PageCreateForm__deps: ['$NullPage'],
  PageCreateForm: function() { return NullPage.add({width: 526, height: 552, extent: {width: 0, height: 0}}); },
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
    owner.width = width;
    owner.width += width - NullPage.clientSize(owner).width;
  },
  // What a test's resize of the browser window does.
  NullPageResize__deps: ['$NullPage'],
  NullPageResize: function(form, width, height) {
    NullPage.elements[form].width = width;
    NullPage.elements[form].height = height;
  },
  PageDevicePixelRatio: function() { return 1; },
  PageSetTabStops: function() {},
  PageFocus: function() {},
  PageRemove__deps: ['$NullPage'],
  PageRemove: function(element) { NullPage.elements[element] = null; },

  PageCreateControl__deps: ['$NullPage'],
  PageCreateControl: function(form) { return NullPage.add({text: '', form: NullPage.elements[form]}); },
  PageSetBounds__deps: ['$NullPage'],
  PageSetBounds: function(element, left, top, width, height) {
    var extent = NullPage.elements[element].form.extent;
    extent.width = Math.max(extent.width, left + width);
    extent.height = Math.max(extent.height, top + height);
  },
  PageSetText__deps: ['$NullPage'],
  PageSetText: function(element, text, length) { NullPage.elements[element].text = NullPage.text(text, length); },
  PageSelectAll: function() {},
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

// Text order for readers of a language, from the browser's own collation data: one
// Intl.Collator per language, kept; a tag the browser does not know gets its default order.
Module.inlayCollator = (function () {
  const collators = new Map();
  function collator(locale) {
    let found = collators.get(locale);
    if (!found) {
      try {
        found = new Intl.Collator(locale);
      } catch (e) {
        found = new Intl.Collator();
      }
      collators.set(locale, found);
    }
    return found;
  }
  return {
    compare(locale, a, b) { return Math.sign(collator(locale).compare(a, b)); },
  };
})();

// The page's side of the browser backend: the canvas's backing store at the device's pixel
// ratio, pointer, wheel, key, paste and game controller input to the platform, full screen, the
// clipboard, and window.inlay for the page and its tests. The page has a <canvas id="canvas">
// and an element id="turn-prompt".
Module.inlayPage = (function () {
  const canvas = document.getElementById('canvas');
  const listeners = [];
  let platform = 0;
  let textField = null;
  let completeMarked = false;
  let wakeTimer = 0;

  function on(target, type, handler, options) {
    target.addEventListener(type, handler, options);
    listeners.push(() => target.removeEventListener(type, handler, options));
  }

  // Backing-store pixels from the canvas's top left.
  function position(e) {
    const box = canvas.getBoundingClientRect();
    return [(e.clientX - box.left) * canvas.width / box.width, (e.clientY - box.top) * canvas.height / box.height];
  }

  // The engine's buttons: 0 primary, 1 secondary, 2 middle; the page's: 0 primary, 1 middle, 2 secondary.
  const kButtons = [0, 2, 1];
  const kPhases = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};

  function pointer(e) {
    const kind = e.pointerType === 'mouse' ? 0 : 1;  // pens draw like fingers
    const phase = kPhases[e.type];
    if (phase === 0) canvas.setPointerCapture(e.pointerId);
    // A finger counts as a touch of the page once it lifts, the mouse as it presses.
    if (phase === 0 || phase === 2) Module.inlayAudio.unlock();
    const [x, y] = position(e);
    Module._inlay_web_pointer(platform, kind, phase, e.pointerId, kButtons[e.button] ?? 0, x, y);
    e.preventDefault();
  }

  function wheel(e) {
    // Positive away from the player; a notch is about 100 pixels or 3 lines.
    const notches = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY;
    Module._inlay_web_wheel(platform, -notches);
    e.preventDefault();
  }

  // The engine's (SDL's) names of the keys it reads.
  const kKeyNames = {Escape: 'Escape', Backspace: 'Backspace', F11: 'F11', Delete: 'Delete', Home: 'Home', End: 'End',
                     ArrowLeft: 'Left', ArrowRight: 'Right'};
  // The letters a text field reads with Ctrl (⌘ on a Mac): select all, cut, copy, paste.
  const kShortcutLetters = /^[acvx]$/i;

  function commandKey(e) { return e.ctrlKey || e.metaKey; }

  function keyName(e) {
    if (e.key === 'Enter') return e.code === 'NumpadEnter' ? 'Keypad Enter' : 'Return';
    if (kKeyNames[e.key]) return kKeyNames[e.key];
    if (commandKey(e) && kShortcutLetters.test(e.key)) return e.key.toUpperCase();
    return null;
  }

  // The engine's modifier bits: 1 Ctrl, 2 Shift, 4 Alt.
  function modifiers(e) { return (commandKey(e) ? 1 : 0) | (e.shiftKey ? 2 : 0) | (e.altKey ? 4 : 0); }

  // The keys that move and use the game's focus, by SDL's names; typing in a field keeps them.
  const kFocusKeys = {ArrowUp: 'Up', ArrowDown: 'Down', Tab: 'Tab', ' ': 'Space', r: 'R', R: 'R'};
  function focusKeyName(e) {
    const name = kFocusKeys[e.key];
    if (!name || commandKey(e) || e.altKey || (textField && document.activeElement === textField)) return null;
    return name;
  }

  function key(e) {
    const name = keyName(e) || focusKeyName(e);
    if (!name) return;
    // A key is a touch of the page too, so a keyboard player hears the game; the browser does
    // not count Escape as one.
    if (name !== 'Escape') Module.inlayAudio.unlock();
    if (name === 'F11') {
      fullscreen(!isFullscreen());
    } else {
      ccall('inlay_web_key', null, ['number', 'string', 'number'], [platform, name, modifiers(e)]);
    }
    // Cut, copy and paste go on to the browser, whose paste event brings the clipboard's text.
    if (!(commandKey(e) && /^[cvx]$/i.test(e.key))) e.preventDefault();
  }

  // The paste event comes before the frame that reads the key, so the game pastes this text.
  function paste(e) {
    const text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    if (text) ccall('inlay_web_clipboard', null, ['number', 'string'], [platform, text]);
    e.preventDefault();  // not into the stand-in field as typing as well
  }

  // The game copies from its own field; the stand-in's empty selection must not copy over it.
  function keepClipboard(e) {
    if (textField && document.activeElement === textField) e.preventDefault();
  }

  function clipboardWrite(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
  }

  // Game controllers have no button events in the browser: while one is connected, its buttons
  // are read every animation frame and the changes sent. Standard mapping only, by the engine's
  // names (the index is the Gamepad API's).
  const kPadButtons = ['a', 'b', 'x', 'y', 'leftshoulder', 'rightshoulder', null, null, 'back', 'start', 'leftstick',
                       'rightstick', 'dpup', 'dpdown', 'dpleft', 'dpright', 'guide'];
  const padsHeld = new Map();  // gamepad index -> the names held
  let padFrame = 0;

  function sendPad(name, down) { ccall('inlay_web_pad', null, ['number', 'string', 'number'], [platform, name, down ? 1 : 0]); }

  // A page whose permissions policy forbids controllers is refused the list.
  function connectedPads() {
    try {
      return navigator.getGamepads();
    } catch (e) {
      return [];
    }
  }

  function pollPads() {
    padFrame = 0;
    let connected = false;
    for (const pad of connectedPads()) {
      if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
      connected = true;
      const held = padsHeld.get(pad.index) || new Set();
      pad.buttons.forEach((button, i) => {
        const name = kPadButtons[i];
        if (!name || held.has(name) === button.pressed) return;
        if (button.pressed) held.add(name); else held.delete(name);
        sendPad(name, button.pressed);
      });
      padsHeld.set(pad.index, held);
    }
    if (connected) padFrame = requestAnimationFrame(pollPads);
  }

  function padConnected() {
    if (!padFrame) padFrame = requestAnimationFrame(pollPads);
  }

  // A controller pulled out with a button down never reports its release.
  function padDisconnected(e) {
    for (const name of padsHeld.get(e.gamepad.index) || []) sendPad(name, false);
    padsHeld.delete(e.gamepad.index);
  }

  function resize() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    Module._inlay_web_resize(platform, width, height);
  }

  function fullscreen(wanted) {
    const element = document.documentElement;
    if (wanted && !document.fullscreenElement && element.requestFullscreen) {
      element.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
    } else if (!wanted && document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    }
  }

  function isFullscreen() { return document.fullscreenElement ? 1 : 0; }

  // Phones' browsers mostly let a page go full screen; an iPhone's does not.
  function canFullscreen() { return document.fullscreenEnabled && document.documentElement.requestFullscreen ? 1 : 0; }

  // A phone's keyboard opens only for a focused field: an invisible one stands in for the
  // game's text field and hands what is typed to it.
  function textInput(active) {
    if (!textField) {
      textField = document.createElement('input');
      textField.className = 'text-input';
      textField.setAttribute('aria-hidden', 'true');
      textField.addEventListener('input', () => {
        ccall('inlay_web_text', null, ['number', 'string'], [platform, textField.value]);
        textField.value = '';
      });
      document.body.appendChild(textField);
    }
    if (active) textField.focus(); else textField.blur();
  }

  return {
    listen(target) {
      platform = target;
      for (const type of Object.keys(kPhases)) on(canvas, type, pointer);
      on(canvas, 'wheel', wheel, {passive: false});
      on(canvas, 'contextmenu', (e) => e.preventDefault());
      on(document, 'keydown', key);
      on(document, 'paste', paste);
      on(document, 'copy', keepClipboard);
      on(document, 'cut', keepClipboard);
      if (navigator.getGamepads) {
        on(window, 'gamepadconnected', padConnected);
        on(window, 'gamepaddisconnected', padDisconnected);
        listeners.push(() => cancelAnimationFrame(padFrame));
        padConnected();  // one plugged in before the page loaded shows at its first press
      }
      on(window, 'resize', resize);
      const observer = new ResizeObserver(resize);
      observer.observe(canvas);
      listeners.push(() => observer.disconnect());
      resize();
    },
    stopListening() {
      while (listeners.length) listeners.pop()();
    },
    textInput,
    clipboardWrite,
    fullscreen,
    redraw() { Module._inlay_web_redraw(platform); },
    // A sleeping game wakes after `seconds` (negative: only for an event).
    wakeAfter(seconds) {
      clearTimeout(wakeTimer);
      wakeTimer = seconds >= 0 ? setTimeout(() => Module._inlay_web_wake(platform), seconds * 1000) : 0;
    },
    isFullscreen,
    canFullscreen,
    // The application's RuntimePlatform: 3 Android, 4 iPhone (a phone or tablet), 5 Web.
    platform() {
      if (!matchMedia('(pointer: coarse)').matches) return 5;
      return /iPhone|iPad|iPod|Macintosh/.test(navigator.userAgent) ? 4 : 3;
    },
    started(app) {
      const hidden = () => Module._inlay_web_hidden(app);
      on(document, 'visibilitychange', () => { if (document.visibilityState === 'hidden') hidden(); });
      on(window, 'pagehide', hidden);
      window.inlay.state = () => JSON.parse(UTF8ToString(Module._inlay_web_state(app)));
      document.documentElement.classList.add('running');
    },
    // Marks for the benchmarks: the first frame, and the first with every picture it asked for.
    frameDrawn(frames) {
      window.inlay.frames = frames;
      if (frames === 1) performance.mark('inlay-first-frame');
      if (!completeMarked && Module.inlayCanvas.complete()) {
        completeMarked = true;
        performance.mark('inlay-first-complete-frame');
      }
    },
    turnPrompt(text) {
      const prompt = document.getElementById('turn-prompt');
      if (prompt) prompt.textContent = text;
    },
  };
})();
window.inlay = window.inlay || {frames: 0, state: () => null};

// The browser build played as a person plays it on a phone: headless Chromium at 844 × 390,
// 3×, touch only, against the built site on a loopback server.
import {after, before, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {launchChromium} from './Chromium.mjs';
import {Phone, at, control, kPhone} from './Phone.mjs';
import {serveSite} from './Site.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const siteFolder = process.env.INLAY_SITE || join(root, 'build-web', 'site');

// Level 1's last row: the tutorial's piece, where it lies in the solution.
function tutorialPiece() {
  const rows = readFileSync(join(root, 'assets', '1.csv'), 'utf8').trim().split(/\r?\n/).slice(1);
  const [id, width, height, x, y] = rows.at(-1).split(',').map(Number);
  return {id, size: [width, height], anchor: [x, y]};
}

// The slot to release a block over so that it lands at `anchor`, in the slot's lower left
// quarter: the board centres a block on the slot under the finger, rounding down.
function dropSlot({size, anchor}) { return [anchor[0] + Math.floor(size[0] / 2), anchor[1] + Math.floor(size[1] / 2)]; }

function slotRect(state, [x, y]) { return state.board.slots.find((s) => s.pos[0] === x && s.pos[1] === y).rect; }

// Every control of the state at least a finger's 48 CSS pixels across.
function assertThumbSized(state) {
  const small = Object.entries(state.controls).map(([path, [, , w, h]]) => [path, Math.min(w, h) / kPhone.deviceScaleFactor])
    .filter(([, side]) => side < 48);
  assert.deepEqual(small, [], 'controls under 48 CSS pixels across');
}

describe('the game on a phone', () => {
  let site, chromium, phone;
  before(async () => {
    site = await serveSite(siteFolder);
    chromium = await launchChromium();
    phone = await Phone.open(chromium.browser);
    await phone.load(site.url);
  });
  after(async () => {
    await chromium?.close();
    await site?.close();
  });

  it('opens on the menu, filling the screen at the device pixel ratio', async () => {
    const state = await phone.until('the menu', (s) => s.screens.includes('MainUI'));
    assert.deepEqual(state.screens, ['MainUI']);
    const canvas = await phone.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height,
                                                    document.scrollingElement.scrollHeight]);
    assert.deepEqual(canvas, [844 * 3, 390 * 3, 390]);
  });

  it('keeps the page still under a thumb: no scrolling, zooming, selecting or long-press menu', async () => {
    const page = await phone.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const body = getComputedStyle(document.body);
      const longPress = new Event('contextmenu', {cancelable: true});
      canvas.dispatchEvent(longPress);
      return {canvasTouch: getComputedStyle(canvas).touchAction, bodyTouch: body.touchAction, pull: body.overscrollBehaviorY,
              select: body.userSelect || body.webkitUserSelect,
              viewport: document.querySelector('meta[name=viewport]').content, menuBlocked: longPress.defaultPrevented};
    });
    assert.deepEqual({...page, viewport: undefined},
                     {canvasTouch: 'none', bodyTouch: 'none', pull: 'none', select: 'none', menuBlocked: true, viewport: undefined});
    assert.match(page.viewport, /user-scalable=no/);
  });

  it('holds the loading picture still where the system asks for reduced motion', async () => {
    const animation = () => phone.page.evaluate(() => getComputedStyle(document.querySelector('#loading svg')).animationName);
    assert.equal(await animation(), 'pulse');
    await phone.page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    try {
      assert.equal(await animation(), 'none');
    } finally {
      await phone.page.emulateMediaFeatures([]);
    }
  });

  it('lays the menu out for a thumb, without a Quit that a page cannot honour', async () => {
    const state = await phone.state();
    assert.equal(state.screen.layout, 'compact');
    assert.match(state.screen.quitButton, /^hidden/);
    assert.ok(!Object.keys(state.controls).some((path) => path.endsWith('/ButtonQuit')), 'no Quit button');
    assertThumbSized(state);
  });

  it('orders names for readers of each language, a tag it does not know in the default order', async () => {
    const order = await phone.page.evaluate(() => [['de', 'Äpfel', 'Birne'], ['sv', 'Äpfel', 'Zebra'], ['no such tag', 'a', 'b']]
      .map(([locale, a, b]) => Module.inlayCollator.compare(locale, a, b)));
    assert.deepEqual(order, [-1, 1, -1]);
  });

  it('draws nothing while nothing changes', async () => {
    await phone.frames(30);  // pictures decoded, the menu settled
    const settled = await phone.page.evaluate(() => window.inlay.frames);
    await phone.frames(30);
    assert.equal(await phone.page.evaluate(() => window.inlay.frames), settled);
  });

  it('goes full screen from the settings and back', async () => {
    let state = await phone.state();
    assert.equal(state.screen.fullScreenSwitch, 'shown');
    await phone.tap(at(control(state, 'Right/ButtonSettings')));
    state = await phone.until('the settings', (s) => s.screens.includes('SettingUI'));
    assertThumbSized(state);
    // The switch is the last row of the settings' list: a thumb scrolls it into view, dragging
    // up from beside the switches, just above the close button.
    const close = control(state, 'SettingUI(Clone)/ButtonClose');
    const top = control(state, 'ToggleMusic');
    const inView = (r) => r[1] > close[1] + close[3] && r[1] + r[3] < top[1] + top[3] + 1;
    let fullScreen = control(state, 'ToggleFullScreen');
    for (let drags = 0; drags < 4 && !inView(fullScreen); ++drags) {
      const from = [top[0] - 300, close[1] + close[3] + 60];
      await phone.drag(from, [from[0], from[1] + 600], 8);
      fullScreen = control(await phone.state(), 'ToggleFullScreen');
    }
    assert.ok(inView(fullScreen), 'the full screen switch scrolled into view');
    await phone.tap(at(fullScreen));
    await phone.page.waitForFunction(() => !!document.fullscreenElement, {timeout: 5000});
    await phone.tap(at(fullScreen));
    await phone.page.waitForFunction(() => !document.fullscreenElement, {timeout: 5000});
    await phone.tap(at(control(state, 'SettingUI(Clone)/ButtonClose')));
    await phone.until('the menu again', (s) => !s.screens.includes('SettingUI'));
  });

  it('claims the daily reward with a tap and keeps the stars across a reload', async () => {
    const before = await phone.state();
    await phone.tap(at(control(before, 'ButtonDailyReward')));
    const claimed = await phone.until('the reward', (s) => s.stars > before.stars);
    await phone.frames(5);
    await phone.load();
    const reloaded = await phone.until('the menu after reloading', (s) => s.screens.includes('MainUI'));
    assert.equal(reloaded.stars, claimed.stars);
  });

  it('plays level 1 by touch: the tap that turns its piece and the drag that lays it', async () => {
    const piece = tutorialPiece();
    let state = await phone.state();
    await phone.tap(at(control(state, 'MainUI/ButtonPlay')));
    state = await phone.until('the tutorial', (s) => s.screens.includes('GuideUI'));
    assertThumbSized(state);

    const button = () => state.list.buttons.find((b) => b.id === piece.id);
    assert.ok(button(), 'the tutorial offers its piece');
    await phone.tap(at(button().rect, 0.3, 0.5));
    state = await phone.until('the turned piece', (s) => {
      const b = s.list.buttons.find((b) => b.id === piece.id);
      return b && b.size[0] === piece.size[0] && b.size[1] === piece.size[1];
    });

    await phone.drag(at(button().rect, 0.3, 0.5), at(slotRect(state, dropSlot(piece)), 0.25, 0.25));
    state = await phone.until('the piece on the board', (s) =>
      s.board.blocks.some((b) => b.id === piece.id && b.anchor[0] === piece.anchor[0] && b.anchor[1] === piece.anchor[1]));
    assert.ok(state.board.slots.every((slot) => slot.occupied), 'level 1 is filled');

    await phone.tap(at(control(state, 'GuideUI(Clone)/ButtonPlay')));
    state = await phone.until('the tutorial moving on', (s) => !s.screens.includes('GuideUI') && s.level === 2);
    assert.deepEqual(phone.errors, []);
  });

  it('opens offline after one visit, from the service worker', async () => {
    await phone.page.evaluate(() => navigator.serviceWorker.ready);
    site.setOnline(false);
    try {
      await phone.load();
      assert.ok(await phone.page.evaluate(() => !!navigator.serviceWorker.controller), 'the page came from the service worker');
      const state = await phone.until('the game offline', (s) => s.screens.length > 0);
      assert.equal(state.level, 2, 'offline, the saved progress is there too');
    } finally {
      site.setOnline(true);
    }
  });
});

describe('a first start on a phone set to German', () => {
  it('speaks the browser\'s language', async () => {
    const site = await serveSite(siteFolder);
    const chromium = await launchChromium();
    try {
      const phone = await Phone.open(chromium.browser, ['de-DE', 'en-US']);
      await phone.load(site.url);
      const state = await phone.until('the menu', (s) => s.screens.includes('MainUI'));
      assert.equal(state.locale, 'German (de)');
    } finally {
      await chromium.close();
      await site.close();
    }
  });
});

describe('a game controller and a keyboard in the browser', () => {
  it('plays the tutorial with the controller alone, then picks, turns and cancels with the keys', async () => {
    const site = await serveSite(siteFolder);
    const chromium = await launchChromium();
    try {
      const phone = await Phone.open(chromium.browser);
      // A standard controller whose buttons the test presses (the Gamepad API's indices), and a
      // second slot with a controller of another mapping, which the game must not read.
      await phone.page.evaluateOnNewDocument(() => {
        const buttons = Array.from({length: 17}, () => ({pressed: false, value: 0}));
        const pad = {index: 0, id: 'test controller', connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0]};
        const odd = {index: 1, id: 'odd controller', connected: true, mapping: '', buttons: buttons.map(() => ({pressed: true, value: 1})),
                     axes: []};
        Object.defineProperty(navigator, 'getGamepads', {value: () => [pad, odd, null, null]});
        window.testPad = (index, pressed) => { buttons[index].pressed = pressed; };
        // What the page makes to play sound: its audio contexts, the effects played in them and
        // its audio elements.
        window.testAudio = {contexts: 0, effects: 0, elements: 0};
        const PageContext = window.AudioContext;
        window.AudioContext = class extends PageContext {
          constructor(...args) {
            super(...args);
            ++window.testAudio.contexts;
          }
          createBufferSource() {
            ++window.testAudio.effects;
            return super.createBufferSource();
          }
        };
        const PageAudio = window.Audio;
        window.Audio = function (...args) {
          ++window.testAudio.elements;
          return new PageAudio(...args);
        };
      });
      await phone.load(site.url);
      await phone.until('the menu', (s) => s.screens.includes('MainUI'));
      const press = async (index) => {
        await phone.page.evaluate((i) => window.testPad(i, true), index);
        await phone.frames(3);
        await phone.page.evaluate((i) => window.testPad(i, false), index);
        await phone.frames(3);
      };
      const [kA, kY] = [0, 3];
      const piece = tutorialPiece();
      await press(kA);  // Play has the focus
      await phone.until('the tutorial', (s) => s.screens.includes('GuideUI') && s.focus.group === 'list');
      await press(kY);
      await press(kA);
      await phone.until('the turned piece in hand', (s) => s.hand && s.hand.size[0] === piece.size[0]);
      await press(kA);
      await phone.until('the piece on the board', (s) =>
        s.board.blocks.some((b) => b.id === piece.id && b.anchor[0] === piece.anchor[0] && b.anchor[1] === piece.anchor[1]));
      await phone.until('the tutorial\'s Play focused', (s) => (s.focus.control || '').endsWith('ButtonPlay'));
      await press(kA);
      let state = await phone.until('level 2', (s) => s.level === 2 && s.screens.includes('GameToolUI') && s.focus.group === 'list');

      // The keyboard, through the page's own key events: down the list to a block that is not
      // square, turn it, pick it up, put it back, and over to the board and back.
      const target = state.list.buttons.findIndex((b, i) => i > 0 && b.size[0] !== b.size[1]);
      assert.ok(target > 0, 'level 2 has an oblong block below the first');
      for (let i = 0; i < target; ++i) await phone.page.keyboard.press('ArrowDown');
      state = await phone.until('the focus on the oblong block', (s) => s.focus.listIndex === target);
      const {id, size} = state.list.buttons[target];
      await phone.page.keyboard.press('r');
      await phone.until('the block turned', (s) => {
        const b = s.list.buttons.find((b) => b.id === id);
        return b.size[0] === size[1] && b.size[1] === size[0];
      });
      await phone.page.keyboard.press('Enter');
      await phone.until('the block in hand', (s) => s.hand && s.hand.id === id);
      await phone.page.keyboard.press('Escape');
      await phone.until('the block back in the list', (s) => !s.hand && s.list.items.includes(id));
      await phone.page.keyboard.press('Tab');
      state = await phone.until('the focus on the board', (s) => s.focus.group === 'board');
      const slot = state.focus.slot;
      const [arrow, step] = slot[1] < 7 ? ['ArrowUp', 1] : ['ArrowDown', -1];
      await phone.page.keyboard.press(arrow);
      await phone.until('the focus a slot over', (s) => s.focus.slot[0] === slot[0] && s.focus.slot[1] === slot[1] + step);
      await phone.page.keyboard.down('Shift');
      await phone.page.keyboard.press('Tab');
      await phone.page.keyboard.up('Shift');
      await phone.until('the focus back on the list', (s) => s.focus.group === 'list');

      // The keys woke the sound (a controller's buttons cannot): the effects played in the
      // music's one audio context, without an audio element of their own.
      await phone.page.waitForFunction(() => window.testAudio.effects > 0, {timeout: 5000});
      const audio = await phone.page.evaluate(() => window.testAudio);
      assert.equal(audio.contexts, 1);
      assert.ok(audio.elements <= 1, `${audio.elements} audio elements, the music's alone expected`);
      assert.deepEqual(phone.errors, []);
    } finally {
      await chromium.close();
      await site.close();
    }
  });
});

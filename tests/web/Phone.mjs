// The game's page in a phone-sized headless Chromium tab (844 × 390 CSS pixels at 3×, touch),
// played through window.inlay.state() and real touch input. Positions are the state's: canvas
// backing-store pixels from the lower left.
export const kPhone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kAndroid = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                 'Chrome/126.0 Mobile Safari/537.36';

export class Phone {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  // `browser` may be a browser context of its own (its own storage). `languages`: what the
  // phone's settings would give as navigator.languages.
  static async open(browser, languages) {
    const page = await browser.newPage();
    await page.setUserAgent(kAndroid);
    await page.setViewport(kPhone);
    if (languages) {
      await page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, 'languages', {get: () => list}),
                                       languages);
    }
    return new Phone(page);
  }

  // Navigates (or reloads) and waits for the first frame.
  async load(url) {
    if (url) await this.page.goto(url);
    else await this.page.reload();
    await this.page.waitForFunction(() => window.inlay && window.inlay.frames > 0, {timeout: 30000});
  }

  state() { return this.page.evaluate(() => window.inlay.state()); }

  // Waits until `test(state)` holds; fails with the last state otherwise.
  async until(what, test, timeoutMs = 10000) {
    const end = Date.now() + timeoutMs;
    let state;
    while (Date.now() < end) {
      state = await this.state();
      if (test(state)) return state;
      await this.frames(2);
    }
    throw new Error(`${what}: not reached; state was ${JSON.stringify({...state, board: undefined, controls: undefined})}`);
  }

  frames(count) {
    return this.page.evaluate((n) => new Promise((resolve) => {
      const step = () => (n-- > 0 ? requestAnimationFrame(step) : resolve());
      step();
    }), count);
  }

  async css([x, y]) {
    const height = await this.page.evaluate(() => document.getElementById('canvas').height);
    return [x / kPhone.deviceScaleFactor, (height - y) / kPhone.deviceScaleFactor];
  }

  async tap(point) {
    const [x, y] = await this.css(point);
    await this.page.touchscreen.tap(x, y);
    await this.frames(3);
  }

  // One finger from `from` to `to` in `steps` moves, a few frames apart, as a thumb drags.
  async drag(from, to, steps = 12) {
    const [x0, y0] = await this.css(from);
    const [x1, y1] = await this.css(to);
    await this.page.touchscreen.touchStart(x0, y0);
    await this.frames(2);
    for (let i = 1; i <= steps; ++i) {
      await this.page.touchscreen.touchMove(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
      await this.frames(1);
    }
    await this.frames(2);
    await this.page.touchscreen.touchEnd();
    await this.frames(3);
  }
}

// A point inside a [x, y, w, h] rect at fractions of its size.
export function at([x, y, w, h], fx = 0.5, fy = 0.5) { return [x + w * fx, y + h * fy]; }

// The rect of the one active control whose path ends with `name`.
export function control(state, name) {
  const paths = Object.keys(state.controls).filter((path) => path === name || path.endsWith('/' + name));
  if (paths.length !== 1) throw new Error(`${paths.length} controls named ${name}: ${paths.join(', ')}`);
  return state.controls[paths[0]];
}

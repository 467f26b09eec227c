// Time from navigation to the first frame drawn, for the game's site and for the minimal page,
// and for the game also to the first frame that shows every picture it draws (the browser
// decodes them after the frame that first asks for them),
// each loaded cold (a fresh browser context: no cache, no service worker) from a loopback server
// in Debian's headless Chromium as a phone. Prints one JSON line: the medians in milliseconds.
//   node first_frame.mjs GAME_SITE MINIMAL_SITE [RUNS]
import {launchChromium} from '../../tests/web/Chromium.mjs';
import {kPhone} from '../../tests/web/Phone.mjs';
import {serveSite} from '../../tests/web/Site.mjs';

const [gameFolder, minimalFolder, runsText = '9'] = process.argv.slice(2);
const runs = Number(runsText);

async function firstFrame(browser, url, mark = 'inlay-first-frame') {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(kPhone);
    await page.goto(url);
    return await page.evaluate((name) => new Promise((resolve) => {
      const check = () => {
        const entry = performance.getEntriesByName(name)[0];
        if (entry) resolve(entry.startTime); else setTimeout(check, 5);
      };
      check();
    }), mark);
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const game = await serveSite(gameFolder);
const minimal = await serveSite(minimalFolder);
const chromium = await launchChromium();
try {
  const times = {game: [], complete: [], minimal: []};
  await firstFrame(chromium.browser, minimal.url + 'minimal.html');  // the browser's own start-up, not counted
  for (let i = 0; i < runs; ++i) {
    times.minimal.push(await firstFrame(chromium.browser, minimal.url + 'minimal.html'));
    times.game.push(await firstFrame(chromium.browser, game.url));
    times.complete.push(await firstFrame(chromium.browser, game.url, 'inlay-first-complete-frame'));
  }
  console.log(JSON.stringify({game: median(times.game), complete: median(times.complete), minimal: median(times.minimal),
                              runs}));
} finally {
  await chromium.close();
  await game.close();
  await minimal.close();
}

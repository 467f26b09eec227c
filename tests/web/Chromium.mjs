// Debian's Chromium, headless, driven by puppeteer-core: found on PATH or through CHROMIUM,
// with a fresh profile each launch, and --no-sandbox only where the tests run as root (the
// sandbox refuses root).
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {delimiter, join} from 'node:path';
import {accessSync, constants} from 'node:fs';
import puppeteer from 'puppeteer-core';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {}
    }
  }
  throw new Error('Chromium not found on PATH; install Debian\'s chromium or set CHROMIUM');
}

export async function launchChromium() {
  const profile = await mkdtemp(join(tmpdir(), 'inlay-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args,
                                          ignoreDefaultArgs: ['--headless=new']});
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, {recursive: true, force: true});
    },
  };
}

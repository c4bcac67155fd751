'use strict';
// Starting Debian's Chromium or Firefox headless, opening the page in it, and what every
// browser test needs: the screen up, its record, a failure that names the road.

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const executables = {chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr'};

// Headless, or with `onDisplay` in a window on the display $DISPLAY names.
async function launch(browser, {onDisplay = false} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `brelin-web-${browser}-`));
  const options = {
    executablePath: executables[browser],
    headless: !onDisplay,
    userDataDir: profile,
    defaultViewport: {width: 1024, height: 768},
  };
  if (browser === 'chromium') {
    options.args = ['--no-sandbox', '--force-renderer-accessibility', '--font-render-hinting=none'];
  } else {
    options.browser = 'firefox';
  }
  const b = await puppeteer.launch(options);
  const close = b.close.bind(b);
  b.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return b;
}

// The browser's clock at a fixed day, the day the exported records are dated.
function fixClock(year) {
  const fixed = new Date(year, 2, 14, 12, 0, 0).getTime();
  const RealDate = Date;
  class FixedDate extends RealDate {
    constructor(...args) {
      if (args.length === 0) super(fixed);
      else super(...args);
    }
    static now() {
      return fixed;
    }
  }
  globalThis.Date = FixedDate;
}

function pageUrl() {
  const page = process.env.BRELIN_PAGE;
  if (!page || !fs.existsSync(page))
    throw new Error(`no page at ${page}: build it with scripts/web.sh`);
  return 'file://' + path.resolve(page);
}

// Opens the page in a fresh tab and waits for the title screen.
async function openPage(browser, {year = 2026, url = pageUrl(), clock = true} = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e.message || e)));
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text());
  });
  if (clock) await page.evaluateOnNewDocument(fixClock, year);
  await page.goto(url, {waitUntil: 'load'});
  await waitForTop(page, 'frmBotSplash');
  page.brelinErrors = errors;
  return page;
}

async function topScreen(page) {
  return page.evaluate(() => {
    const up = brelinPage.screens();
    return up.length ? up[up.length - 1] : null;
  });
}

// Waits until the screen in front is `id` ("*": any screen, "Message": the message box).
async function waitForTop(page, id, timeout = 5000) {
  const until = Date.now() + timeout;
  let last = null;
  for (;;) {
    last = await topScreen(page);
    if (last && (id === '*' || last.id === id)) return last;
    if (Date.now() > until)
      throw new Error(`expected ${id} in front, found ${last ? last.id : 'no screen'}`);
    await new Promise((r) => setTimeout(r, 10));
  }
}

// Fails unless `id` is still the screen in front after a while.
async function stays(page, id, ms = 700) {
  await new Promise((r) => setTimeout(r, ms));
  const up = await page.evaluate(() => brelinPage.screens().map((v) => v.id));
  if (up[up.length - 1] !== id) throw new Error(`${id} should stay in front: ${up.join(' > ')}`);
}

async function waitForEnd(page, timeout = 5000) {
  await page.waitForFunction(() => !document.getElementById('ended').hidden &&
                                    brelinPage.screens().length === 0, {timeout});
}

// The record the page puts on the clipboard: Ctrl+C pressed, the copy caught on its way.
async function copiedRecord(page, how = 'keys') {
  await page.evaluate(() => {
    window.brelinCopied = null;
    document.addEventListener('copy', (e) => {
      window.brelinCopied = {
        text: e.clipboardData.getData('text/plain'),
        html: e.clipboardData.getData('text/html'),
      };
    }, {once: true});
  });
  if (how === 'keys' || how === 'insert') {
    await page.keyboard.down('Control');
    await page.keyboard.press(how === 'keys' ? 'KeyC' : 'Insert');
    await page.keyboard.up('Control');
  } else {
    const box = await (await page.$('.screen:last-child .client')).boundingBox();
    await page.mouse.click(box.x + 10, box.y + 10, {button: 'right'});
    await page.waitForSelector('#record-menu:not([hidden])');
    // The desktop's item: its words, its access key drawn underlined.
    const item = await page.$eval('#copy-record', (e) => ({
      words: e.textContent,
      key: Array.from(e.querySelectorAll('u')).map((u) => u.textContent).join(''),
    }));
    if (item.words !== 'Copy Record' || item.key !== 'C')
      throw new Error(`the menu's item reads "${item.words}", "${item.key}" underlined`);
    await page.click('#copy-record');
  }
  await page.waitForFunction(() => window.brelinCopied !== null, {timeout: 3000});
  return page.evaluate(() => window.brelinCopied);
}

// A click by a deliberate hand: one that lands where the last one did waits out the
// double-click time first, as a hand does that means two clicks, not a double-click.
async function deliberateClick(page, selector) {
  const el = await page.$(selector);
  if (!el) throw new Error(`nothing to click at ${selector}`);
  const box = await el.boundingBox();
  if (!box) throw new Error(`${selector} is not drawn`);
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  const last = page.brelinLastClick;
  if (last && Math.abs(last.x - x) <= 6 && Math.abs(last.y - y) <= 6) {
    const wait = 600 - (Date.now() - last.time);
    if (wait > 0) await new Promise((r) => setTimeout(r, wait));
  }
  await el.click();
  page.brelinLastClick = {x, y, time: Date.now()};
  await el.dispose();
}

module.exports = {launch, deliberateClick, openPage, topScreen, waitForTop, stays, waitForEnd, copiedRecord, pageUrl};

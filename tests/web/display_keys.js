'use strict';
// Keys as a keyboard gives them: from the X server of a display, in a browser's window there,
// each stamped with the moment it went down. A browser's driver hands Firefox each key once
// the one before has been dealt with, and stamps it then; here a key can be pressed while the
// page is still busy with the one before, as a hurried hand presses it.

const {execFileSync} = require('child_process');
const {openPage, waitForTop, stays} = require('./browser');

function xdotool(...args) {
  return execFileSync('xdotool', args.map(String)).toString();
}

// The browser's window made active and the page given the keyboard, by a press on the page
// around the screen, which leaves the keyboard where the screen put it.
async function takeKeyboard(browser, page) {
  // Its window's name ends with the browser's; the page's part of it may still be changing.
  const windows = xdotool('search', '--onlyvisible', '--pid', browser.process().pid, '').trim().split('\n');
  const names = windows.map((w) => xdotool('getwindowname', w).trim());
  const k = names.findIndex((n) => /(Firefox|Chromium)$/.test(n));
  if (k < 0) throw new Error(`no window of the browser's among ${names.join(' | ')}`);
  const win = windows[k];
  xdotool('windowactivate', '--sync', win);
  const near = await page.evaluate(() => {
    const r = document.querySelector('.screen').getBoundingClientRect();
    return {x: 4, y: Math.round(r.top + r.height / 2), chrome: window.outerHeight - window.innerHeight};
  });
  xdotool('mousemove', '--window', win, near.x, near.y + near.chrome, 'click', 1);
  await page.waitForFunction(() => document.hasFocus(), {timeout: 3000});
}

async function run(browser, t) {
  await t.check('a Return pressed hard on another, before the screen that one opens has shown, never answers it', async () => {
    const page = await openPage(browser);
    await takeKeyboard(browser, page);
    await new Promise((r) => setTimeout(r, 600));
    xdotool('key', 'Return');
    await waitForTop(page, 'frmRank');
    await new Promise((r) => setTimeout(r, 600));
    // The second would press Next of the year screen with no year, and bring a message.
    xdotool('key', '--delay', 0, 'Return', 'Return');
    await waitForTop(page, 'frmPubTime');
    await stays(page, 'frmPubTime');
    // Keys typed once it has shown all reach it.
    xdotool('type', '--delay', 40, '1980');
    const typed = await page.$eval('#frmPubTime--txtPubTime', (e) => e.value);
    if (typed !== '1980') throw new Error(`the year box holds "${typed}"`);
    await page.close();
  });
}

module.exports = {run};

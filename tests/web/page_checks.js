'use strict';
// The page as a whole: from a file and from a web server on this machine, nothing asked for
// after its own load, nothing stored, no connection allowed; keys that never answer, a
// screen beneath another that takes no input, the end of a check and a new one; the hurried
// hand's double-click and racing keys; the keyboard's coming to each screen as a screen
// reader follows it; a narrow window.

const fs = require('fs');
const path = require('path');
const http = require('http');
const {openPage, waitForTop, stays, waitForEnd, copiedRecord, deliberateClick, pageUrl} = require('./browser');
const {loadRoads} = require('./roads');

// A static server of the page alone, on this machine only, that notes every request.
function serve() {
  const page = fs.readFileSync(process.env.BRELIN_PAGE);
  const requests = [];
  const server = http.createServer((req, res) => {
    requests.push(req.url);
    if (req.url === '/brelin.html') {
      res.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
      res.end(page);
    } else {
      res.writeHead(404);
      res.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/brelin.html`;
      const close = () => new Promise((r) => {
        server.close(r);
        server.closeAllConnections();
      });
      resolve({url, requests, close});
    });
  });
}

const speciesToCorrect = loadRoads().find((r) => r.test === 'ToCorrect/Roads.FollowedScreenByScreen/species');

async function click(page, screen, name) {
  await deliberateClick(page, `#${screen}--${name}`);
}

async function stored(page) {
  return page.evaluate(async () => {
    const found = [];
    if (document.cookie) found.push('cookie ' + document.cookie);
    if (localStorage.length) found.push('local storage');
    if (sessionStorage.length) found.push('session storage');
    if (indexedDB.databases && (await indexedDB.databases()).length) found.push('IndexedDB');
    if (navigator.serviceWorker && (await navigator.serviceWorker.getRegistrations()).length)
      found.push('service worker');
    if (window.caches && (await caches.keys()).length) found.push('cache storage');
    return found;
  });
}

async function toVerdict(page) {
  // A species of 1980 to the Correct verdict, with Back on the way.
  const road = speciesToCorrect.road.slice(0, -1);
  for (const [screen, actions] of road) {
    await waitForTop(page, screen);
    for (const a of actions.split('|')) {
      if (a.includes('?')) continue;
      if (a.includes('=')) {
        const [name, text] = a.split('=');
        await click(page, screen, name);
        await page.keyboard.type(text);
        await new Promise((r) => setTimeout(r, 550));
      } else {
        await click(page, screen, a);
      }
    }
  }
  await waitForTop(page, 'frmCorrect');
}

// The double-clicks of the desktop's hurried-hand tests: the second click lands on the
// screen the first one opened, and must not answer it.
const doubleClicks = JSON.parse(fs.readFileSync(
  path.join(__dirname, '..', 'support', 'double_clicks.json'), 'utf8')).cases;

async function toFirst(page, year, first) {
  await new Promise((r) => setTimeout(r, 600));  // past any gesture begun before
  await click(page, 'frmBotSplash', 'cmdNext');
  await waitForTop(page, 'frmRank');
  await click(page, 'frmRank', 'optSpecies');
  await click(page, 'frmRank', 'cmdNext');
  await waitForTop(page, 'frmPubTime');
  await click(page, 'frmPubTime', 'txtPubTime');
  await page.keyboard.type(year);
  await page.keyboard.press('Enter');
  await waitForTop(page, first);
  await new Promise((r) => setTimeout(r, 600));
}

// What a screen reader follows, noted as it happens: the page's load, each screen the keyboard
// comes to, and each screen that leaves the reader's tree (taken away, or covered and made
// inert). A reader told that the screen with the keyboard has gone finds a place of its own
// to stand on and says nothing of the next screen; the first screen's keyboard, come with
// the page, is lost in its reading of the page.
function noteArrivals() {
  const log = [];
  window.brelinArrivals = log;
  // A screen shown again is another window of the same name: each is known by its own number.
  const numbers = new WeakMap();
  let windows = 0;
  const known = (d) => {
    if (!numbers.has(d)) numbers.set(d, `${d.id}#${++windows}`);
    return numbers.get(d);
  };
  const note = (records) => {
    for (const r of records) {
      const gone = r.type === 'childList' ? Array.from(r.removedNodes) : r.target.inert ? [r.target] : [];
      for (const n of gone)
        if (n.getAttribute && /dialog/.test(n.getAttribute('role'))) log.push({what: 'gone', screen: n.id, window: known(n)});
    }
  };
  const watch = new MutationObserver(note);
  watch.observe(document, {childList: true, subtree: true, attributes: true, attributeFilter: ['inert']});
  window.addEventListener('load', () => log.push({what: 'load'}));
  document.addEventListener('focusin', (e) => {
    note(watch.takeRecords());  // what went before the keyboard moved, in its order
    const d = e.target.closest ? e.target.closest('[role="dialog"], [role="alertdialog"]') : null;
    log.push({what: 'focus', screen: d ? d.id : '', window: d ? known(d) : ''});
  }, true);
}

function arrivalFaults(log) {
  const faults = [];
  const loaded = log.findIndex((e) => e.what === 'load');
  const first = log.findIndex((e) => e.what === 'focus' && e.screen);
  if (loaded < 0 || first < loaded) faults.push('the first screen had the keyboard before the page had loaded');
  let at = '';
  for (const e of log) {
    if (e.what === 'focus') at = e.window;
    else if (e.what === 'gone' && e.window === at) faults.push(`${e.screen} left the tree with the keyboard in it`);
  }
  return faults;
}

async function pressWhenShown(page, key) {
  await new Promise((r) => setTimeout(r, 600));  // a deliberate hand, past the hurried one
  await page.keyboard.press(key);
}

async function run(browser, t, name) {
  await t.check('from a web server on 127.0.0.1: a whole road, nothing asked after the page, nothing stored', async () => {
    const server = await serve();
    try {
      const page = await openPage(browser, {url: server.url});
      await toVerdict(page);
      const copied = await copiedRecord(page, 'insert');
      if (copied.text !== speciesToCorrect.records[String(speciesToCorrect.road.length - 1)])
        throw new Error(`record:\n${copied.text}`);
      await click(page, 'frmCorrect', 'cmdExit');
      await waitForEnd(page);
      await page.click('#start-again');
      await waitForTop(page, 'frmBotSplash');
      // A connection the page's script might try is refused by its policy.
      const refused = await page.evaluate(async () => {
        try {
          await fetch('/elsewhere');
          return false;
        } catch (e) {
          return true;
        }
      });
      if (!refused) throw new Error('a fetch went through');
      const found = await stored(page);
      if (found.length) throw new Error('stored: ' + found.join(', '));
      await page.close();
      if (server.requests.join(' ') !== '/brelin.html')
        throw new Error('requests: ' + server.requests.join(' '));
    } finally {
      await server.close();
    }
  });

  await t.check('the policy forbids every connection, frame, form and other script', async () => {
    const html = fs.readFileSync(process.env.BRELIN_PAGE, 'utf8');
    const policy = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html);
    if (!policy) throw new Error('no Content-Security-Policy');
    for (const part of ["default-src 'none'", "connect-src 'none'", "form-action 'none'", "base-uri 'none'"])
      if (!policy[1].includes(part)) throw new Error(`the policy lacks ${part}`);
    if (/'unsafe-inline'|'unsafe-eval'|\*/.test(policy[1])) throw new Error('the policy lets in any script');
  });

  await t.check('Escape, the browser\'s keys and a screen beneath never answer; only its buttons leave a screen', async () => {
    const page = await openPage(browser);
    for (const key of ['Escape', 'F1', 'Home', 'PageDown', 'Backspace', 'F10']) await page.keyboard.press(key);
    await page.keyboard.press('Alt');
    await stays(page, 'frmBotSplash', 100);
    await toFirst(page, '1980', 'frmConserve');
    await click(page, 'frmConserve', 'cmdNext');
    await waitForTop(page, 'frmNameOfSp');
    const notes = await page.evaluate(() => brelinPage.screens()[0].rec.controls.find((c) => c.type === 'button' && /orthography/i.test(c.caption)).name);
    await click(page, 'frmNameOfSp', notes);
    const help = await waitForTop(page, '*');
    if (help.id === 'frmNameOfSp') throw new Error('no help screen opened');
    // The question beneath: its Next by the pointer and by its access key.
    const next = await page.$('#frmNameOfSp--cmdNext');
    const box = await next.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.keyboard.press('Escape');
    await stays(page, help.id, 300);
    const up = await page.evaluate(() => brelinPage.screens().map((v) => v.id));
    if (up.join(' ') !== `frmNameOfSp ${help.id}`) throw new Error(up.join(' > '));
    await page.close();
  });

  await t.check('a press on a text, a caption or the page around a screen leaves the keyboard where it was', async () => {
    const page = await openPage(browser);
    const at = () => page.evaluate(() => document.activeElement.id);
    await new Promise((r) => setTimeout(r, 600));
    const start = await at();
    await (await page.$('#frmBotSplash .label')).click();
    await page.mouse.click(3, 3);
    if ((await at()) !== start) throw new Error(`the keyboard went from ${start} to "${await at()}"`);
    // Return presses what it pressed before the clicks, not the Exit of a title screen
    // where nothing has the keyboard.
    await page.keyboard.press('Enter');
    await waitForTop(page, 'frmRank');
    // A caption's press ticks its box and gives it the keyboard, as on the desktop.
    await page.close();
    const later = await openPage(browser);
    await toFirst(later, '1980', 'frmConserve');
    await click(later, 'frmConserve', 'cmdNext');
    await waitForTop(later, 'frmNameOfSp');
    await new Promise((r) => setTimeout(r, 600));
    const caption = await later.$('#frmNameOfSp label[for]');
    const box = await caption.evaluate((e) => e.htmlFor);
    await caption.click();
    const state = await later.evaluate((id) => ({ticked: document.getElementById(id).checked,
                                                  at: document.activeElement.id}), box);
    if (!state.ticked || state.at !== box)
      throw new Error(`after its caption's press ${box} is ${state.ticked ? '' : 'not '}ticked, the keyboard at ${state.at}`);
    await later.close();
  });

  await t.check('after Exit the page says the check has ended, and a new check starts at the title', async () => {
    const page = await openPage(browser);
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyX');
    await page.keyboard.up('Alt');
    await waitForEnd(page);
    await page.keyboard.press('Enter');
    await waitForTop(page, 'frmBotSplash');
    await page.close();
  });

  for (const gap of [80, 250]) {
    for (const c of doubleClicks) {
      await t.check(`a double-click ${gap} ms apart on ${c.first} answers it alone`, async () => {
        const page = await openPage(browser);
        await toFirst(page, c.year, c.first);
        const b = await (await page.$(`#${c.first}--${c.button}`)).boundingBox();
        const x = b.x + b.width / 2;
        const y = b.y + b.height / 2;
        await page.mouse.move(x, y);
        await page.mouse.down({clickCount: 1});
        await page.mouse.up({clickCount: 1});
        await new Promise((r) => setTimeout(r, gap));
        await page.mouse.down({clickCount: 2});
        await page.mouse.up({clickCount: 2});
        await waitForTop(page, c.second);
        await stays(page, c.second);
        await new Promise((r) => setTimeout(r, 500));
        await click(page, c.second, c.later);
        await waitForTop(page, c.last);
        await page.close();
      });
    }
  }

  await t.check('a key held or pressed again while the screen changes never answers the next one', async () => {
    const page = await openPage(browser);
    // Return held down on the title screen: its repeats never reach the rank screen.
    await page.keyboard.down('Enter');
    await page.keyboard.down('Enter');
    await page.keyboard.down('Enter');
    await page.keyboard.up('Enter');
    await waitForTop(page, 'frmRank');
    await stays(page, 'frmRank', 300);
    // Two presses of Return, the second pressed a millisecond after the first, before the
    // year screen has shown. Only Chromium's driver can say when a key was pressed; Firefox's
    // hands the browser each key once the one before has been handled. Keys from a display's
    // X server race so in both (display_keys.js).
    if (name === 'chromium') {
      const session = await page.target().createCDPSession();
      const at = Date.now() / 1000;
      const key = {key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r'};
      await Promise.all([
        session.send('Input.dispatchKeyEvent', {type: 'keyDown', timestamp: at, ...key}),
        session.send('Input.dispatchKeyEvent', {type: 'keyUp', timestamp: at, ...key}),
        session.send('Input.dispatchKeyEvent', {type: 'keyDown', timestamp: at + 0.001, ...key}),
        session.send('Input.dispatchKeyEvent', {type: 'keyUp', timestamp: at + 0.001, ...key}),
      ]);
      await session.detach();
    } else {
      await new Promise((r) => setTimeout(r, 600));
      await page.keyboard.press('Enter');
    }
    await waitForTop(page, 'frmPubTime');
    await stays(page, 'frmPubTime', 300);
    // Keys typed after the screen has shown all reach it.
    await page.keyboard.type('1980');
    const typed = await page.$eval('#frmPubTime--txtPubTime', (e) => e.value);
    if (typed !== '1980') throw new Error(`the year box holds "${typed}"`);
    await page.close();
  });

  await t.check('the keyboard reaches each screen before the one it leaves goes from the tree, the first once the page has loaded', async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(noteArrivals);
    await page.goto(pageUrl(), {waitUntil: 'load'});
    await waitForTop(page, 'frmBotSplash');
    await pressWhenShown(page, 'Enter');
    await waitForTop(page, 'frmRank');
    await pressWhenShown(page, 'Enter');
    await waitForTop(page, 'frmPubTime');
    await page.keyboard.type('1700');
    await pressWhenShown(page, 'Enter');
    await waitForTop(page, 'Message');
    if (name === 'chromium') {
      // The message box as a reader hears it: a dialog named by its title, its text as its
      // description, the keyboard on OK; an alert would be announced twice.
      const box = await page.$('#Message');
      const ax = await page.accessibility.snapshot({root: box, interestingOnly: false});
      const focused = await page.evaluate(() => document.activeElement.id);
      const text = await page.$eval('#Message--text', (e) => e.textContent);
      const ok = await page.$eval('#Message--ok', (e) => e.textContent);
      if (ax.role !== 'dialog' || ax.name !== 'Brelin' || ax.description !== text || focused !== 'Message--ok' || ok !== 'OK')
        throw new Error(`the message box is told as ${ax.role} "${ax.name}", "${ax.description}", the keyboard at ${focused} "${ok}"`);
    }
    await pressWhenShown(page, 'Enter');
    await waitForTop(page, 'frmPubTime');
    await page.evaluate(() => document.activeElement.select());
    await page.keyboard.type('1980');
    await pressWhenShown(page, 'Enter');
    await waitForTop(page, 'frmConserve');
    await new Promise((r) => setTimeout(r, 600));
    await click(page, 'frmConserve', 'Option2');
    await click(page, 'frmConserve', 'cmdNext');
    await waitForTop(page, 'frmIncorrect');
    await page.waitForFunction(() => !document.querySelector('#desk > :not(.screen)') &&
                                      document.querySelectorAll('[role="dialog"]:not([inert])').length === 1);
    const log = await page.evaluate(() => window.brelinArrivals);
    const came = log.filter((e) => e.what === 'focus').map((e) => e.screen);
    for (const id of ['frmBotSplash', 'frmRank', 'frmPubTime', 'Message', 'frmConserve', 'frmIncorrect'])
      if (!came.includes(id)) throw new Error(`the keyboard never came to ${id}: ${came.join(' ')}`);
    const faults = arrivalFaults(log);
    if (faults.length) throw new Error(faults.join('; '));
    await page.close();
  });

  await t.check('a window narrower than a screen scales it down to fit', async () => {
    const page = await openPage(browser);
    await page.setViewport({width: 320, height: 600});
    await new Promise((r) => setTimeout(r, 200));
    const r = await page.$eval('#frmBotSplash', (e) => {
      const b = e.getBoundingClientRect();
      return {left: b.left, right: b.right};
    });
    if (r.left < 0 || r.right > 320) throw new Error(`the screen stands from ${r.left} to ${r.right}`);
    await page.close();
  });

}

module.exports = {run};

'use strict';
// The flow tests' roads replayed in the page, screen by screen, by a hand on the mouse or
// on the keyboard alone: the screens in order, the checks of each step against what the
// page draws and what the flow holds, the message texts, the end at Exit, and where a road
// ends on a verdict, the record it copies.

const fs = require('fs');
const {openPage, topScreen, waitForTop, waitForEnd, copiedRecord, deliberateClick} = require('./browser');

function loadRoads() {
  return JSON.parse(fs.readFileSync(process.env.BRELIN_ROADS, 'utf8'));
}

function splitActions(actions) {
  return actions.split('|').filter((a) => a !== '');
}

function control(screen, name) {
  const c = screen.rec.controls.find((k) => k.name === name);
  if (!c) throw new Error(`${screen.id} has no control ${name}`);
  return c;
}

// The page's own idea of what a control shows, read from the drawn elements.
async function drawn(page, screenId, name) {
  return page.evaluate((id, name) => {
    const el = document.getElementById(`${id}--${name}`);
    if (!el) return null;
    const outer = el.type === 'checkbox' || el.type === 'radio' ? el.parentElement : el;
    return {
      shown: !outer.hidden && !outer.classList.contains('keep') && outer.offsetParent !== null,
      checked: !!el.checked,
      enabled: !el.disabled && el.getAttribute('aria-disabled') !== 'true',
      text: el.tagName === 'INPUT' && el.type === 'text' ? el.value : el.textContent,
    };
  }, screenId, name);
}

async function check(page, shown, name, test) {
  // The record as it stands now, after the answers given on this screen so far.
  const screen = (await topScreen(page)) || shown;
  if (screen.id !== shown.id) throw new Error(`${shown.id} is no longer in front`);
  if (!name) {
    const ref = await page.evaluate(() => brelinPage.articleRef());
    if (test !== 'ref=' + ref) throw new Error(`${screen.id}: expected ${test}, ArticleRef is "${ref}"`);
    return;
  }
  const c = control(screen, name);
  const d = await drawn(page, screen.id, name);
  if (!d) throw new Error(`${screen.id}: ${name} is not drawn`);
  let ok;
  let actual;
  if (test.startsWith('=')) {
    ok = c.caption === test.slice(1) && (c.type !== 'textbox' ? d.text.includes(c.text.trim()) : d.text === c.caption);
    actual = `"${c.caption}" drawn "${d.text}"`;
  } else if (test === 'shown' || test === 'hidden') {
    ok = d.shown === (test === 'shown') && c.visible === (test === 'shown');
    actual = d.shown ? 'shown' : 'hidden';
  } else if (test === 'ticked' || test === 'unticked') {
    ok = d.checked === (test === 'ticked') && c.checked === d.checked;
    actual = d.checked ? 'ticked' : 'unticked';
  } else if (test === 'enabled' || test === 'disabled') {
    ok = d.enabled === (test === 'enabled') && c.enabled === d.enabled;
    actual = d.enabled ? 'enabled' : 'disabled';
  } else {
    throw new Error(`unknown test ${test}`);
  }
  if (!ok) throw new Error(`${screen.id}: ${name} expected ${test}, is ${actual}`);
}

const mouse = {
  async press(page, screen, c) {
    await deliberateClick(page, `#${screen.id}--${c.name}`);
  },
  async tick(page, screen, c, on) {
    const d = await drawn(page, screen.id, c.name);
    if (d.checked !== on) await deliberateClick(page, `#${screen.id}--${c.name}`);
  },
  async type(page, screen, c, text) {
    const sel = `#${screen.id}--${c.name}`;
    await deliberateClick(page, sel);
    await page.evaluate((s) => document.querySelector(s).select(), sel);
    if (text === '') await page.keyboard.press('Backspace');
    else await page.keyboard.type(text);
    // A press hard on a key is taken for part of the same gesture: the hand pauses.
    page.brelinTyped = true;
  },
  async ok(page) {
    await deliberateClick(page, '#Message--ok');
  },
  copy: 'menu',
};

async function focusedId(page) {
  return page.evaluate(() => (document.activeElement ? document.activeElement.id : ''));
}

// Tab until the control has the focus, as a hand that cannot use a mouse does.
async function tabTo(page, id, also = () => false) {
  for (let k = 0; k < 60; ++k) {
    const now = await focusedId(page);
    if (now === id || also(now)) return now;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reaches ${id}`);
}

const keys = {
  async press(page, screen, c) {
    const id = `${screen.id}--${c.name}`;
    if (c.type === 'option') {
      const group = `${screen.id}--${c.container || 'window'}`;
      const names = await page.evaluate(
        (g) => Array.from(document.getElementsByName(g)).map((e) => e.id), group);
      await tabTo(page, id, (now) => names.includes(now));
      for (let k = 0; k <= names.length && (await focusedId(page)) !== id; ++k)
        await page.keyboard.press('ArrowDown');
      if ((await focusedId(page)) !== id) throw new Error(`arrows never reach ${id}`);
      const d = await drawn(page, screen.id, c.name);
      if (!d.checked) await page.keyboard.press(' ');
      return;
    }
    const letter = /&([^&])/.exec(c.caption.replace(/&&/g, ''));
    if (letter) {
      await page.keyboard.down('Alt');
      await page.keyboard.press('Key' + letter[1].toUpperCase());
      await page.keyboard.up('Alt');
      return;
    }
    await tabTo(page, id);
    await page.keyboard.press(' ');
  },
  async tick(page, screen, c, on) {
    const d = await drawn(page, screen.id, c.name);
    if (d.checked === on) return;
    await tabTo(page, `${screen.id}--${c.name}`);
    await page.keyboard.press(' ');
  },
  async type(page, screen, c, text) {
    await tabTo(page, `${screen.id}--${c.name}`);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    if (text === '') await page.keyboard.press('Backspace');
    else await page.keyboard.type(text);
  },
  async ok(page) {
    await page.keyboard.press('Enter');
  },
  copy: 'keys',
};

// The record a verdict copies, by the keys or the context menu, against the desktop's; and
// a selection in the reference box, which copies just itself.
async function checkRecord(page, expected, how) {
  const copied = await copiedRecord(page, how);
  if (copied.text !== expected)
    throw new Error(`record copied:\n${copied.text}\nthe desktop's:\n${expected}`);
  const head = '<html><head><meta charset="utf-8"></head><body>\n';
  const inHtml = copied.html.slice(head.length).replace(/<[^>]*>/g, ' ').replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
  const words = (t) => t.replace(/\s+/g, ' ').trim();
  if (!copied.html.startsWith(head) || words(inHtml) !== words(expected))
    throw new Error(`record copied as HTML:\n${copied.html}`);
  const selection = await page.evaluate(() => {
    const box = document.querySelector('.screen:last-child input[type=text]');
    if (!box || !box.value) return null;
    box.focus();
    box.setSelectionRange(0, Math.min(4, box.value.length));
    let prevented = null;
    document.addEventListener('copy', (e) => (prevented = e.defaultPrevented), {once: true});
    document.execCommand('copy');
    return prevented;
  });
  if (selection === true) throw new Error('a selection in the reference box copied the record');
}

async function perform(page, hand, screen, action) {
  if (action === 'stop') return 'stop';
  const q = action.indexOf('?');
  if (q >= 0) return check(page, screen, action.slice(0, q), action.slice(q + 1));
  const eq = action.indexOf('=');
  if (eq >= 0) return hand.type(page, screen, control(screen, action.slice(0, eq)), action.slice(eq + 1));
  if (action[0] === '+' || action[0] === '-')
    return hand.tick(page, screen, control(screen, action.slice(1)), action[0] === '+');
  return hand.press(page, screen, control(screen, action));
}

async function replay(browser, road, hand) {
  const page = await openPage(browser, {year: road.year});
  try {
    const steps = road.road;
    for (let s = 0; s < steps.length; ++s) {
      const [name, actions] = steps[s];
      if (page.brelinTyped) {
        await new Promise((r) => setTimeout(r, 550));
        page.brelinTyped = false;
      }
      const screen = await waitForTop(page, name === 'Message' ? 'Message' : name);
      if (name === 'Message') {
        const text = await page.$eval('#Message--text', (e) => e.textContent);
        if (text !== actions) throw new Error(`message "${text}", expected "${actions}"`);
        await hand.ok(page);
        continue;
      }
      if (road.records[s] !== undefined) await checkRecord(page, road.records[s], hand.copy);
      let stop = false;
      for (const action of splitActions(actions)) {
        if ((await perform(page, hand, screen, action)) === 'stop') {
          stop = true;
          break;
        }
      }
      if (stop) break;
    }
    if (road.exited) await waitForEnd(page);
    else if (!road.stopped) throw new Error('a road that neither stops nor exits');
    if (page.brelinErrors.length) throw new Error('page errors: ' + page.brelinErrors.join('; '));
  } catch (e) {
    const up = await page.evaluate(() => brelinPage.screens().map((v) => v.id)).catch(() => []);
    e.message = `${road.test}: ${e.message} (screens up: ${up.join(' > ')})`;
    throw e;
  } finally {
    await page.close();
  }
}

module.exports = {loadRoads, replay, hands: {mouse, keys}};

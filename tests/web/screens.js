'use strict';
// Every look of every screen, drawn by the page's own drawing on the gallery page: each
// control where the record puts it and at its size, no text cut, what each control tells
// as the told screen says (the Qt host applies the same told screen), the keyboard where it
// starts, axe with nothing to say, and a picture of each look beside the desktop gallery.

const fs = require('fs');
const path = require('path');
const {launch} = require('./browser');

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

function galleryUrl() {
  return 'file://' + path.resolve(path.dirname(process.env.BRELIN_PAGE), 'gallery.html');
}

function words(text) {
  return (text || '').replace(/\s+/g, ' ').trim();
}

// Places, sizes and cut texts, read from the drawn page.
function measure() {
  const view = brelinPage.screens()[0];
  const rec = view.rec;
  const dialog = document.getElementById(rec.id);
  const client = dialog.querySelector('.client');
  const outer = client.getBoundingClientRect();
  const faults = [];
  const px = (v) => parseFloat(v) || 0;
  const words = (text) => (text || '').replace(/\s+/g, ' ').trim();
  // As wide as the record says, or wider only where a row of buttons has no room left.
  const full = Array.from(dialog.querySelectorAll('.answers, .band')).some((row) =>
    Array.from(row.querySelectorAll('.gap')).every((g) => g.getBoundingClientRect().width < 1));
  const width = Math.round(outer.width);
  if (width < rec.width || (width > rec.width && !full))
    faults.push(`window ${width} wide, the record says ${rec.width}`);
  const shows = (el) => el && el.offsetParent !== null && getComputedStyle(el).visibility !== 'hidden';
  const inside = (r) => r.left >= outer.left - 0.5 && r.right <= outer.right + 0.5 &&
    r.top >= outer.top - 0.5 && r.bottom <= outer.bottom + 0.5;
  const cut = (el) => el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1;
  for (const c of rec.controls) {
    const el = document.getElementById(`${rec.id}--${c.name}`);
    if (!el) {
      faults.push(`${c.name} not drawn`);
      continue;
    }
    const drawn = c.type === 'checkbox' || c.type === 'option' ? el.parentElement : el;
    const visible = shows(drawn);
    const containerShows = !c.container || c.place !== 'flow' ||
      shows(document.getElementById(`${rec.id}--${c.container}`));
    if (c.visible && containerShows && !visible) faults.push(`${c.name} is not drawn though shown`);
    // What a container that keeps its room holds keeps its room too: shown later, it moves
    // nothing.
    let keeper = c;
    while (keeper && !keeper.keepsSpace) keeper = rec.controls.find((k) => k.name === keeper.container);
    if (!c.visible && keeper && drawn.getClientRects().length === 0)
      faults.push(`${c.name} keeps no room, though ${keeper.name} keeps its own`);
    if (!c.visible && visible) faults.push(`${c.name} is drawn though hidden`);
    if (!visible) continue;
    const r = drawn.getBoundingClientRect();
    if (!inside(r)) faults.push(`${c.name} stands outside its window`);
    const style = getComputedStyle(drawn);
    if (c.type === 'label') {
      const side = c.background && !c.container ? 6 : 0;
      if (Math.round(px(style.paddingLeft)) !== c.indent + side)
        faults.push(`${c.name} indented ${style.paddingLeft}, the record says ${c.indent}`);
      if (c.narrowWidth > 0 && r.width > c.indent + c.narrowWidth + 0.5)
        faults.push(`${c.name} ${r.width} wide, narrower than ${c.narrowWidth} in the record`);
      if (Math.round(px(style.paddingTop)) !== c.spaceAbove + (c.background ? 2 : 0))
        faults.push(`${c.name} has ${style.paddingTop} above, the record says ${c.spaceAbove}`);
      if (c.points && Math.abs(px(style.fontSize) - (c.points * 96) / 72) > 0.05)
        faults.push(`${c.name} drawn at ${style.fontSize}`);
    }
    if (c.type === 'button') {
      // The desktop's least sizes; the corner's is its style's least for a button with words.
      const least = c.place === 'corner' ? [80, 21] : c.place === 'band' ? [110, 30] : c.large ? [150, 44] : [110, 32];
      if (r.width < least[0] - 0.5 || r.height < least[1] - 0.5)
        faults.push(`${c.name} ${r.width}x${r.height}, smaller than ${least.join('x')}`);
    }
    // A text cut by its box, or running out of its window.
    const texts = [drawn];
    if (c.type === 'checkbox' || c.type === 'option') texts.push(drawn.querySelector('label'));
    if (c.type === 'frame') texts.push(drawn.querySelector('legend'));
    for (const t of texts) {
      if (!t || !shows(t)) continue;
      if (t.tagName !== 'INPUT' && cut(t)) faults.push(`${c.name}: its text is cut`);
      if (t.tagName === 'INPUT' && t.value && t.scrollWidth > t.clientWidth + 1 && c.type !== 'textbox')
        faults.push(`${c.name}: its text is cut`);
      if (!inside(t.getBoundingClientRect())) faults.push(`${c.name}: its text runs out of the window`);
    }
  }
  const title = dialog.querySelector('.titlebar');
  if (title.textContent !== rec.caption) faults.push(`title bar "${title.textContent}"`);
  if (words(document.title) !== words(rec.caption)) faults.push(`page title "${document.title}"`);
  return faults;
}

// What the page's elements say against the told screen: names, descriptions, what is left
// out, the reading order and where the keyboard is.
function toldFaults() {
  const view = brelinPage.screens()[0];
  const rec = view.rec;
  const faults = [];
  const el = (name) => {
    const e = document.getElementById(`${rec.id}--${name}`);
    return e;
  };
  const told = rec.told;
  if (!told) return ['no told screen'];
  const start = told.keyboardStart ? el(told.keyboardStart) : document.getElementById(rec.id);
  if (document.activeElement !== start)
    faults.push(`the keyboard is at ${document.activeElement && document.activeElement.id}, ` +
                `not at ${told.keyboardStart}`);
  let previous = null;
  for (const name of told.readingOrder) {
    const e = el(name);
    if (previous && e && !(previous.compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING))
      faults.push(`${name} stands before what is read before it`);
    if (e) previous = e;
  }
  for (const t of told.controls) {
    const e = el(t.control);
    if (!e) continue;
    const left = e.closest('[aria-hidden="true"]') !== null;
    if (t.hidden && t.kind !== 'box' && t.kind !== 'textBox' && t.kind !== 'button' && !left)
      faults.push(`${t.control} is told, the told screen leaves it out`);
    if (!t.hidden && left) faults.push(`${t.control} is left out, the told screen tells it`);
  }
  return faults;
}

// The accessible names and descriptions as Chromium gives them to a screen reader.
async function axNode(page, selector) {
  const handle = await page.$(selector);
  if (!handle) return null;
  const node = await page.accessibility.snapshot({root: handle, interestingOnly: false});
  await handle.dispose();
  return node;
}

// The desktop's hint on a verdict, with Copy named as it is everywhere but on a Mac.
const copyHint = 'Ctrl+C copies the record of this check.';

async function treeFaults(page, rec) {
  const faults = [];
  for (const t of rec.told.controls) {
    if (!['box', 'textBox', 'button'].includes(t.kind) || !t.shows) continue;
    const ax = await axNode(page, `[id="${rec.id}--${t.control}"]`);
    if (!ax) continue;
    if (words(ax.name) !== words(t.name)) faults.push(`${t.control} named "${ax.name}", told "${t.name}"`);
    if (words(ax.description) !== words(t.description))
      faults.push(`${t.control} described "${ax.description || ''}", told "${t.description}"`);
  }
  // What a reader hears on arrival: the window's name after its caption, the named groups
  // the keyboard stands in, the name and description of the control it is at. A reader in a
  // page that has said the window's description leaves out that control's own, so the two
  // never both have one; a verdict's is how to copy its record.
  const at = await page.evaluate(() => {
    const a = document.activeElement;
    const frames = [];
    for (let f = a.closest('fieldset'); f; f = f.parentElement.closest('fieldset')) frames.unshift(f.id);
    return {frames, id: a.id};
  });
  const dialog = await axNode(page, `[id="${rec.id}"]`);
  const named = words(dialog.name || '');
  if (!named.startsWith(words(rec.caption)))
    faults.push(`the window is named "${named}", not first by its caption "${rec.caption}"`);
  let said = named.slice(words(rec.caption).length);
  const hint = rec.kind === 'verdict' ? copyHint : '';
  if (words(dialog.description || '') !== hint)
    faults.push(`the window is described "${dialog.description || ''}", not "${hint}"`);
  for (const id of at.frames) {
    const group = await axNode(page, `[id="${id}"]`);
    if (group && group.role === 'group' && group.name) said += ' ' + group.name;
  }
  if (at.id !== rec.id) {
    const focused = await axNode(page, `[id="${at.id}"]`);
    said += ' ' + (focused.name || '') + ' ' + (focused.description || '');
    if (dialog.description && focused.description)
      faults.push(`${at.id}'s description is lost after the window's: "${focused.description}"`);
  }
  if (words(said) !== words(rec.told.heard))
    faults.push(`heard on arrival "${words(said)}", told "${words(rec.told.heard)}"`);
  return faults;
}

// Each control's place in the window's client area, as the page draws it now: x, y, width,
// height, of what is drawn and not kept out of sight.
function drawnPlaces() {
  const rec = brelinPage.screens()[0].rec;
  const client = document.querySelector(`[id="${rec.id}"] .client`).getBoundingClientRect();
  const places = {};
  for (const c of rec.controls) {
    const el = document.getElementById(`${rec.id}--${c.name}`);
    if (!el || el.offsetParent === null || el.closest('.keep')) continue;
    const r = el.getBoundingClientRect();
    places[c.name] = [r.left - client.left, r.top - client.top, r.width, r.height];
  }
  return {width: client.width, height: client.height, controls: places};
}

// The page against the desktop's dialog of the same look, at 96 dots an inch. Browsers draw
// text with other metrics than Qt (a line a pixel or two higher or lower, a word that fits
// at the end of a line or not), so a text's own size is left free and what is held is how
// the window lays its controls out: each control's edge, the room between it and what stands
// above it, the sizes of what is not sized by its text, and the room under the last.
function layoutFaults(rec, desk, drawn, slack = 2) {
  const faults = [];
  const byName = new Map(rec.controls.map((c) => [c.name, c]));
  const holds = (outer, name) => {
    for (let c = byName.get(name); c && c.container; c = byName.get(c.container))
      if (c.container === outer) return true;
    return false;
  };
  // A tick box or option button as the middle of its box: Qt's box is a pixel larger.
  const boxOf = (c, [x, y, w, h]) =>
    c.type === 'checkbox' || c.type === 'option' ? [x + w / 2 - 6.5, y + h / 2 - 6.5, 13, 13] : [x, y, w, h];
  const names = Object.keys(desk.controls).filter((n) => drawn.controls[n] && byName.has(n));
  const d = Object.fromEntries(names.map((n) => [n, boxOf(byName.get(n), desk.controls[n])]));
  const p = Object.fromEntries(names.map((n) => [n, boxOf(byName.get(n), drawn.controls[n])]));
  const off = (a, b) => Math.abs(a - b) > slack;
  if (Math.abs(drawn.width - desk.width) > 1) faults.push(`the window is ${drawn.width} wide, the desktop's ${desk.width}`);
  for (const n of names) {
    const c = byName.get(n);
    const [dx, dy, dw, dh] = d[n];
    const [px, py, pw, ph] = p[n];
    if (c.type === 'button') {
      if (Math.abs(dx + dw / 2 - (px + pw / 2)) > 2 * slack) faults.push(`${n} centred at x ${px + pw / 2}, the desktop's ${dx + dw / 2}`);
      if (off(dh, ph)) faults.push(`${n} ${ph} high, the desktop's ${dh}`);
    } else if (c.type === 'label') {
      if (off(dx, px) && off(dx + dw, px + pw)) faults.push(`${n} from x ${px} to ${px + pw}, the desktop's ${dx} to ${dx + dw}`);
    } else {
      if (off(dx, px)) faults.push(`${n} at x ${px}, the desktop's ${dx}`);
      if (off(dw, pw)) faults.push(`${n} ${pw} wide, the desktop's ${dw}`);
      if (['textbox', 'line'].includes(c.type) && off(dh, ph)) faults.push(`${n} ${ph} high, the desktop's ${dh}`);
    }
    const container = c.container && byName.get(c.container);
    if (container && container.type === 'line' && d[c.container]) {
      // In a row, a control stands in the middle of the row's height.
      const mid = (r, line) => r[1] + r[3] / 2 - line[1];
      if (off(mid(d[n], d[c.container]), mid(p[n], p[c.container])))
        faults.push(`${n} ${mid(p[n], p[c.container])} down its row, the desktop's ${mid(d[n], d[c.container])}`);
      continue;
    }
    // The room above: from the nearest control that ends above it and stands over it, or
    // from the top of the window or of what holds it.
    let above = null;
    for (const m of names) {
      if (m === n || holds(n, m) || holds(m, n)) continue;
      const [mx, my, mw, mh] = d[m];
      if (my + mh > dy + 1 || mx >= dx + dw || mx + mw <= dx) continue;
      if (!above || my + mh > d[above][1] + d[above][3]) above = m;
    }
    const inside = names.find((m) => holds(m, n) && (!above || d[m][1] > d[above][1] + d[above][3]));
    const roomD = above ? dy - (d[above][1] + d[above][3]) : inside ? dy - d[inside][1] : dy;
    const roomP = above ? py - (p[above][1] + p[above][3]) : inside ? py - p[inside][1] : py;
    if (off(roomD, roomP))
      faults.push(`${n} ${roomP} below ${above || inside || 'the window\'s top'}, the desktop's ${roomD}`);
  }
  // The room under what stands lowest, in the window and in each frame and panel.
  for (const outer of [null, ...names.filter((n) => ['frame', 'panel'].includes(byName.get(n).type))]) {
    const inner = names.filter((n) => (outer ? holds(outer, n) : true));
    if (!inner.length) continue;
    const lowest = (r) => Math.max(...inner.map((n) => r[n][1] + r[n][3]));
    const roomD = (outer ? d[outer][1] + d[outer][3] : desk.height) - lowest(d);
    const roomP = (outer ? p[outer][1] + p[outer][3] : drawn.height) - lowest(p);
    if (off(roomD, roomP)) faults.push(`${roomP} under the last in ${outer || 'the window'}, the desktop's ${roomD}`);
  }
  return faults;
}

async function run(browser, t, name) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e.message || e)));
  await page.goto(galleryUrl(), {waitUntil: 'load'});
  await page.waitForFunction(() => typeof Module._brelin_gallery_count === 'function' && Module.calledRun);
  await page.evaluate(axeSource);
  const count = await page.evaluate(() => Module._brelin_gallery_count());
  const pictures = path.join(process.env.BRELIN_WEB_OUT, 'gallery', name);
  fs.mkdirSync(pictures, {recursive: true});
  const seen = new Map();
  const firstLook = new Map();  // a screen's first look, by its id
  const desktopPlaces = JSON.parse(fs.readFileSync(
    path.join(path.dirname(process.env.BRELIN_ROADS), 'desktop_places.json'), 'utf8'));
  const ownColours = new Set();
  for (let i = 0; i < count; ++i) {
    const look = await page.evaluate((k) => JSON.parse(Module.UTF8ToString(Module._brelin_gallery_show(k))), i);
    const what = `${look.id} (${look.look})`;
    if (!firstLook.has(look.id)) firstLook.set(look.id, i);
    const rec = await page.evaluate(() => brelinPage.screens()[0].rec);
    // The keyboard comes to its place a frame after the window.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    await t.check(`${what}: places, sizes and texts`, async () => {
      const faults = await page.evaluate(measure);
      if (faults.length) throw new Error(faults.join('; '));
    });
    if (firstLook.get(look.id) === i) {
      await t.check(`${what}: laid out as the desktop lays it out`, async () => {
        const desk = desktopPlaces[look.id];
        if (!desk) throw new Error('the desktop has no such screen');
        const faults = layoutFaults(rec, desk, await page.evaluate(drawnPlaces));
        if (faults.length) throw new Error(faults.join('; '));
      });
    }
    await t.check(`${what}: what it tells`, async () => {
      const faults = await page.evaluate(toldFaults);
      if (name === 'chromium') faults.push(...(await treeFaults(page, rec)));
      if (faults.length) throw new Error(faults.join('; '));
    });
    await t.check(`${what}: axe`, async () => {
      const found = await page.evaluate(async () => {
        const rec = brelinPage.screens()[0].rec;
        const hex = (rgb) => '#' + rgb.match(/\d+/g).slice(0, 3).map((n) => (+n).toString(16).padStart(2, '0')).join('');
        const r = await axe.run(document, {resultTypes: ['violations']});
        const faults = [];
        const own = [];
        for (const v of r.violations) {
          for (const n of v.nodes) {
            const el = document.querySelector(n.target[0]);
            const holder = el && el.closest(`[id^="${rec.id}--"]`);
            const c = holder && rec.controls.find((k) => `${rec.id}--${k.name}` === holder.id);
            // The record's own colours, drawn as the desktop draws them: a title in the
            // verdict's colour on the window's ground.
            if (v.id === 'color-contrast' && c && hex(getComputedStyle(el).color) === c.foreground)
              own.push(`${c.name} ${c.foreground} on ${c.background || rec.background}`);
            else faults.push(`${v.id}: ${n.target.join(' ')}`);
          }
        }
        return {faults, own};
      });
      if (found.own.length) ownColours.add(`${look.id}: ${found.own.join(', ')}`);
      if (found.faults.length) throw new Error(found.faults.join('; '));
    });
    const k = (seen.get(look.id) || 0) + 1;
    seen.set(look.id, k);
    const dialog = await page.$(`[id="${look.id}"]`);
    await dialog.screenshot({path: path.join(pictures, `${look.id}${k > 1 ? '-' + k : ''}.png`)});
  }
  // Return where the desktop's dialogs choose the button themselves, each screen in its
  // first look: the rows the desktop's own test holds.
  const keys = JSON.parse(fs.readFileSync(path.join(path.dirname(process.env.BRELIN_ROADS), 'return_keys.json'), 'utf8'));
  for (const row of keys) {
    await t.check(`${row.id}: Return from ${row.from || 'where the keyboard starts'} presses ${row.presses || 'nothing'}`, async () => {
      if (!firstLook.has(row.id)) throw new Error('no look');
      await page.evaluate((k) => Module._brelin_gallery_show(k), firstLook.get(row.id));
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const marked = await page.evaluate((row) => {
        if (row.from) document.getElementById(`${row.id}--${row.from}`).focus();
        window.returnPressed = [];
        document.getElementById(row.id).addEventListener('click', (e) => {
          const b = e.target.closest('button');
          if (b) window.returnPressed.push(b.id.slice(row.id.length + 2));
        });
        const drawn = document.getElementById(row.id).querySelectorAll('button.default');
        return Array.from(drawn).map((b) => b.id.slice(row.id.length + 2));
      }, row);
      await page.keyboard.press('Enter');
      const pressed = await page.evaluate(() => window.returnPressed);
      const faults = [];
      if (pressed.join() !== row.presses) faults.push(`pressed ${pressed.join() || 'nothing'}`);
      // The desktop's default mark, on the button that takes Return, pressed or unavailable.
      if (row.presses && marked.join() !== row.presses) faults.push(`the default's mark on ${marked.join() || 'none'}`);
      if (faults.length) throw new Error(faults.join('; '));
    });
  }
  await t.check('every screen has a look', async () => {
    if (seen.size !== 63) throw new Error(`${seen.size} screens drawn`);
  });
  fs.writeFileSync(path.join(pictures, 'record-colours.txt'), Array.from(ownColours).join('\n') + '\n');
  await t.check('no page errors', async () => {
    if (errors.length) throw new Error(errors.join('; '));
  });
  await page.close();
}

module.exports = {run};

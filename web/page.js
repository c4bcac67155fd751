'use strict';
// The page's side of the browser host: it draws each screen from the record the rules hand
// it, reports what the user does, and keeps the hand that hurries from answering a screen
// it never saw. Every text it shows comes from the records.

var Module = {
  onRuntimeInitialized() {
    brelinPage.takeHostTexts();
    brelinPage.startWhenLoaded();
  },
};

var brelinPage = (function () {
  // The screens' faces, asked for first, then faces every browser has.
  const faces = {
    arial: 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif',
    system: 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif',
    mssansserif: '"MS Sans Serif", "Microsoft Sans Serif", Arial, "Liberation Sans", sans-serif',
    bookman: '"Bookman Old Style", "URW Bookman", "URW Bookman L", "TeX Gyre Bonum", Georgia, serif',
  };

  const desk = document.getElementById('desk');
  const views = [];  // the screens up, the flow's own at the bottom
  let instances = 0;
  const queued = [];  // reports made before the flow asked for them
  let waiting = null;  // the flow's request for the next report of a showing
  let pressBegan = 0;  // the showing a mouse press began on
  let lastPress = {instance: 0, time: -1e9, x: 0, y: 0};
  // The desktop's usual double-click time and distance: the page cannot read the system's.
  const doubleClickTime = 500;
  const doubleClickDistance = 4;
  let lastKey = {instance: 0, time: -1e9};
  const keysDown = new Map();  // a key held, by the showing it went down on
  let forceRecord = false;
  let running = false;
  // The host's own words, as the rules give them: the message box's, the verdicts' hint and
  // their menu's item, and that item's access key.
  let texts = {programName: document.title, messageButton: '', copyRecordItem: '', copyHint: ''};
  let menuKey = '';

  function top() {
    return views.length ? views[views.length - 1] : null;
  }

  function pointsToPixels(points) {
    return (points * 96) / 72;
  }

  function setFont(el, c) {
    el.style.fontFamily = faces[c.face] || faces.arial;
    el.style.fontSize = pointsToPixels(c.points) + 'px';
    el.style.fontWeight = c.bold ? 'bold' : 'normal';
  }

  function elementId(view, name) {
    return view.rec.id + '--' + name;
  }

  // A button's caption with its access key drawn underlined: "&&" stands for one
  // ampersand, a lone '&' marks the letter after it.
  function drawCaption(el, caption) {
    el.textContent = '';
    let key = '';
    let run = '';
    for (let i = 0; i < caption.length; ++i) {
      const ch = caption[i];
      if (ch === '&' && i + 1 < caption.length) {
        const next = caption[++i];
        if (next === '&') {
          run += '&';
          continue;
        }
        if (run) el.append(run);
        run = '';
        const u = document.createElement('u');
        u.textContent = next;
        el.append(u);
        if (!key) key = next.toUpperCase();
        continue;
      }
      run += ch;
    }
    if (run) el.append(run);
    return key;
  }

  function spokenCaption(caption) {
    let text = '';
    for (let i = 0; i < caption.length; ++i) {
      if (caption[i] === '&' && i + 1 < caption.length) ++i;
      text += caption[i];
    }
    return text.replace(/\s+/g, ' ').trim();
  }

  function div(cls) {
    const el = document.createElement('div');
    if (cls) el.className = cls;
    return el;
  }

  function report(view, text) {
    if (view !== top() || !running) return;
    if (waiting && waiting.instance === view.instance) {
      const resolve = waiting.resolve;
      waiting = null;
      resolve(text);
    } else {
      queued.push({instance: view.instance, text});
    }
  }

  function makeLabel(view, c) {
    const el = document.createElement(c.captionOf ? 'label' : 'div');
    el.className = 'label';
    if (c.captionOf) el.htmlFor = elementId(view, c.captionOf);
    setFont(el, c);
    const side = c.background && !c.container ? 6 : 0;
    const edge = c.background ? 2 : 0;
    el.style.padding = `${edge + c.spaceAbove}px ${side}px ${edge}px ${c.indent + side}px`;
    if (c.narrowWidth > 0) el.style.maxWidth = c.indent + c.narrowWidth + 'px';
    el.style.textAlign = c.align;
    if (c.background) el.style.background = c.background;
    el.style.color = c.foreground;
    return el;
  }

  function makeBox(view, c, part) {
    const row = div('boxrow');
    const box = document.createElement('input');
    box.type = c.type === 'checkbox' ? 'checkbox' : 'radio';
    box.id = elementId(view, c.name);
    if (c.type === 'option') box.name = elementId(view, c.container || 'window');
    row.append(box);
    if (c.background) row.style.background = c.background;
    row.style.color = c.foreground;
    if (c.caption || c.type === 'option') {
      const caption = document.createElement('label');
      caption.htmlFor = box.id;
      setFont(caption, c);
      row.append(caption);
      part.caption = caption;
    }
    box.addEventListener('click', (e) => {
      if (box.getAttribute('aria-disabled') === 'true') e.preventDefault();
    });
    box.addEventListener('change', () => {
      if (c.type === 'option' && !box.checked) return;
      report(view, `tick\t${c.name}\t${box.checked ? 1 : 0}`);
    });
    part.box = box;
    return row;
  }

  function makeTextBox(view, c) {
    const box = document.createElement('input');
    box.type = 'text';
    box.className = c.framed ? 'textbox' : 'textbox bare';
    box.spellcheck = false;
    box.autocomplete = 'off';
    setFont(box, c);
    if (c.background) box.style.background = c.background;
    box.style.color = c.foreground;
    box.value = c.caption;
    box.addEventListener('input', () => report(view, `text\t${c.name}\t${box.value}`));
    // A text there to be read, not typed over, is not selected when the keyboard comes to it.
    box.addEventListener('focus', () => {
      if (box.dataset.selectsText === 'no') box.setSelectionRange(box.value.length, box.value.length);
    });
    return box;
  }

  function makeButton(view, c, part) {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = 'cmd';
    if (c.place === 'corner') b.classList.add('corner');
    else setFont(b, c);
    if (c.place === 'band') b.classList.add('bandcmd');
    if (c.large) b.classList.add('large');
    part.key = drawCaption(b, c.caption);
    if (part.key) b.setAttribute('aria-keyshortcuts', 'Alt+' + part.key);
    b.addEventListener('click', () => report(view, `press\t${c.name}`));
    return b;
  }

  // A panel holds its controls itself; a frame, as the desktop draws one, is its title over
  // a box that holds them.
  function makeHolder(view, c, record) {
    const holder = div('holder');
    let el = holder;
    if (c.type === 'frame') {
      el = document.createElement('fieldset');
      el.className = 'frame';
      const legend = document.createElement('legend');
      setFont(legend, c);
      legend.textContent = c.caption;
      el.append(legend, holder);
    }
    if (c.columns > 1) {
      const children = record.controls.filter((k) => k.container === c.name).length;
      holder.classList.add('grid');
      holder.style.gridTemplateRows = `repeat(${Math.ceil(children / c.columns)}, auto)`;
    }
    if (c.background) el.style.background = c.background;
    return el;
  }

  // A screen's window from top to bottom: a row with the hint and the corner button, the
  // body, room to spare, the answer buttons, the small print at the foot, and the band.
  function build(rec) {
    const view = {rec, instance: ++instances, parts: new Map(), shownAt: 0, lastFocus: null};
    const el = div('screen');
    el.id = rec.id;
    el.setAttribute('role', 'dialog');
    el.setAttribute('aria-modal', 'true');
    el.tabIndex = -1;
    const title = div('titlebar');
    title.id = rec.id + '--title';
    el.setAttribute('aria-labelledby', title.id);
    const client = div('client');
    // The record's width, or wider where the answer buttons need it, as on the desktop.
    client.style.minWidth = rec.width + 'px';
    client.style.background = rec.background;
    const content = div('content');
    const topRow = div('top');
    const body = div('body');
    const answers = div('answers');
    const foot = div('foot');
    content.append(topRow, body, div('stretch'), answers, foot);
    client.append(content);
    el.append(title, client);
    view.el = el;
    view.title = title;

    const lists = new Map();  // a container's name: where its controls go
    const rowButtons = [];
    const bandButtons = [];
    let hint = null;
    let corner = null;
    let previous = null;
    for (const c of rec.controls) {
      const part = {c, el: null, box: null, caption: null, key: ''};
      view.parts.set(c.name, part);
      let node;
      switch (c.type) {
        case 'label':
          node = makeLabel(view, c);
          break;
        case 'checkbox':
        case 'option':
          node = makeBox(view, c, part);
          break;
        case 'textbox':
          node = makeTextBox(view, c);
          break;
        case 'button':
          node = makeButton(view, c, part);
          break;
        case 'panel':
        case 'frame':
          node = makeHolder(view, c, rec);
          break;
        case 'line':
          node = div('line');
          break;
      }
      part.el = node;
      if (c.type !== 'checkbox' && c.type !== 'option') node.id = elementId(view, c.name);
      if (c.type === 'frame') node.querySelector('legend').id = node.id + '--title';
      // A frame's controls go in the box under its title.
      if (c.type === 'frame') lists.set(c.name, node.querySelector('.holder'));
      if (c.type === 'panel' || c.type === 'line') lists.set(c.name, node);
      if (c.type === 'button') {
        if (c.place === 'corner') corner = node;
        else if (c.place === 'band') bandButtons.push(node);
        else rowButtons.push(node);
      } else if (c.place === 'hint') {
        node.classList.add('hint');
        hint = node;
      } else if (c.place === 'foot') {
        foot.append(node);
      } else {
        const list = (c.container && lists.get(c.container)) || body;
        if (c.joinsAbove && previous && previous.parentNode === list) {
          const gap = list === body ? 6 : list.classList.contains('line') ? 0 : 2;
          node.style.marginTop = -gap + 'px';
        }
        list.append(node);
      }
      previous = node;
    }
    if (hint || corner) {
      topRow.append(div('spacer'));
      if (hint) topRow.append(hint);
      if (corner) topRow.append(corner);
    } else {
      content.classList.add('off-top');
    }
    rowButtons.forEach((b, k) => {
      if (k > 0 || rowButtons.length === 1) answers.append(div('gap'));
      answers.append(b);
    });
    if (rowButtons.length === 1) {
      answers.append(div('gap'));
      view.defaultButton = rowButtons[0];
    }
    if (rowButtons.length === 0) answers.remove();
    if (bandButtons.length) {
      const band = div('band');
      band.style.background = rec.band || 'transparent';
      if (rec.bandOutline) {
        band.classList.add('outlined');
        band.style.borderColor = rec.bandOutline;
      }
      bandButtons.forEach((b, k) => {
        if (k > 0 || bandButtons.length === 1) band.append(div('gap'));
        band.append(b);
      });
      if (bandButtons.length === 1) band.append(div('gap'));
      client.append(band);
    }
    return view;
  }

  function apply(view, rec) {
    view.rec = rec;
    view.title.textContent = rec.caption;
    // A container that keeps its room while hidden keeps the room of all it holds, as on the
    // desktop: what an answer shows in it appears in a place kept for it, and nothing moves.
    const byName = new Map(rec.controls.map((k) => [k.name, k]));
    const keepsRoom = (c) => {
      for (let k = c; k; k = k.container ? byName.get(k.container) : null) if (k.keepsSpace) return true;
      return false;
    };
    for (const c of rec.controls) {
      const part = view.parts.get(c.name);
      if (!part) continue;
      part.c = c;
      const outer = part.el;
      const keep = keepsRoom(c);
      outer.hidden = !c.visible && !keep;
      outer.classList.toggle('keep', !c.visible && keep);
      switch (c.type) {
        case 'label':
          if (part.el.textContent !== c.text || part.el.childElementCount) part.el.textContent = c.text;
          break;
        case 'checkbox':
        case 'option':
          part.box.checked = c.checked;
          if (part.caption && part.caption.textContent !== c.text) part.caption.textContent = c.text;
          if (c.type === 'checkbox') {
            // A box that will not tick still takes the keyboard, and says it is unavailable.
            part.box.setAttribute('aria-disabled', c.enabled ? 'false' : 'true');
          } else {
            part.box.disabled = !c.enabled;
          }
          part.el.classList.toggle('unavailable', !c.enabled);
          break;
        case 'textbox':
          if (part.el.value !== c.caption) part.el.value = c.caption;
          part.el.disabled = !c.enabled;
          break;
        case 'button':
          part.key = drawCaption(part.el, c.caption);
          part.el.disabled = !c.enabled;
          break;
        case 'frame': {
          const legend = part.el.querySelector('legend');
          if (legend.textContent !== c.caption) legend.textContent = c.caption;
          break;
        }
        default:
          break;
      }
    }
    tell(view, rec);
  }

  const told = ['aria-label', 'aria-labelledby', 'aria-describedby', 'aria-description', 'aria-hidden'];

  // What each control tells a screen reader, as the told screen has it: the page's elements
  // carry its names, descriptions and relations, and leave out what it leaves out.
  function tell(view, rec) {
    for (const part of view.parts.values()) {
      for (const el of [part.box || part.el, part.caption]) if (el) told.forEach((a) => el.removeAttribute(a));
    }
    view.keyboardStart = '';
    if (!rec.told) return;
    const byName = new Map(rec.told.controls.map((t) => [t.control, t]));
    const idOf = (name) => {
      const part = view.parts.get(name);
      return part ? (part.box || part.el).id : '';
    };
    const words = (text) => text.replace(/\s+/g, ' ').trim();
    for (const t of rec.told.controls) {
      const part = view.parts.get(t.control);
      if (!part) continue;
      const el = part.box || part.el;
      if (t.kind === 'box' || t.kind === 'textBox' || t.kind === 'button') {
        el.setAttribute('aria-label', t.name);
        if (t.labelledBy) el.setAttribute('aria-labelledby', idOf(t.labelledBy));
        // A caption beside its box is the box's name, told once: by the box.
        if (part.caption) part.caption.setAttribute('aria-hidden', 'true');
        const joined = t.describedBy.map((n) => byName.get(n).name).join(' ');
        if (t.describedBy.length && words(joined) === words(t.description))
          el.setAttribute('aria-describedby', t.describedBy.map(idOf).join(' '));
        else if (t.description) el.setAttribute('aria-description', t.description);
        if (t.kind === 'textBox') el.dataset.selectsText = t.selectsText ? 'yes' : 'no';
      } else if (t.hidden) {
        el.setAttribute('aria-hidden', 'true');
      } else if ((t.kind === 'text' || t.kind === 'referenceCaption') &&
                 words(el.textContent) !== words(t.name)) {
        // The words drawn are only the start of the sentence told.
        const drawnWords = document.createElement('span');
        drawnWords.setAttribute('aria-hidden', 'true');
        drawnWords.textContent = el.textContent;
        const toldWords = document.createElement('span');
        toldWords.className = 'told';
        toldWords.textContent = t.name;
        el.replaceChildren(drawnWords, toldWords);
      }
    }
    // A frame is a group only where the told screen names it; its title is one of the
    // screen's texts.
    for (const t of rec.told.controls) {
      const part = view.parts.get(t.control);
      if (!part || t.kind !== 'frame') continue;
      part.el.setAttribute('role', t.name ? 'group' : 'none');
      if (t.name) part.el.setAttribute('aria-label', t.name);
    }
    // On arrival a reader tells the window's name and description, then the control with the
    // keyboard. The texts the told screen tells on arrival follow the caption in the window's
    // name: a reader in a page, having said a dialog's description, leaves out the
    // description of the control the keyboard comes to. A verdict's description is how to
    // copy its record, as on the desktop; its first control has no description to lose.
    const textId = (name) => {
      const part = view.parts.get(name);
      const legend = part && part.c.type === 'frame' ? part.el.querySelector('legend') : null;
      return legend ? legend.id : idOf(name);
    };
    const heard = rec.told.arrivalTexts || [];
    view.el.setAttribute('aria-labelledby', [view.title.id].concat(heard.map(textId)).join(' '));
    if (rec.kind === 'verdict') {
      view.el.setAttribute('aria-description', texts.copyHint);
      view.el.title = texts.copyHint;
    }
    view.keyboardStart = rec.told.keyboardStart || '';
  }

  // The button Return presses from a control that is no button, as on the desktop: the one
  // answer button of its row; else, as a dialog shown without a default chooses it, the first
  // button after where the keyboard starts, in the keyboard's order from the corner through
  // the body, the answer row and the band, that takes Return when it has the keyboard (any
  // but the corner's), whether or not it can be pressed now; else the button the keyboard
  // starts on.
  function mainDefault(view) {
    if (view.defaultButton) return view.defaultButton;
    const rec = view.rec;
    const takesKeys = (c) => ['checkbox', 'option', 'textbox', 'button'].includes(c.type);
    const order = [];
    for (const place of ['corner', 'flow', 'row', 'band'])
      for (const c of rec.controls)
        if (takesKeys(c) && (c.type === 'button' ? c.place === place : place === 'flow' && c.place === 'flow'))
          order.push(c);
    const at = order.findIndex((c) => c.name === view.keyboardStart);
    for (let k = 1; k <= order.length; ++k) {
      const c = order[(at + k + order.length) % order.length];
      if (k === order.length && at >= 0) break;  // the start itself
      if (c.type === 'button' && c.place !== 'corner') return view.parts.get(c.name).el;
    }
    const start = view.parts.get(view.keyboardStart);
    return start && start.c.type === 'button' && start.c.place !== 'corner' ? start.el : null;
  }

  // The default's mark, as the desktop draws it: on a button that takes Return while it has
  // the keyboard, else on the button Return presses.
  function markDefault(view) {
    const focus = document.activeElement;
    const own = focus && focus.tagName === 'BUTTON' && view.el.contains(focus) &&
      !focus.classList.contains('corner') ? focus : view.defaultButton;
    for (const b of view.el.querySelectorAll('button.cmd')) b.classList.toggle('default', b === own);
  }

  function focusables(view) {
    return Array.from(view.el.querySelectorAll('button, input')).filter(
      (e) => !e.disabled && e.offsetParent !== null && !e.closest('.keep') &&
        !(e.type === 'radio' && !e.checked && groupHasChecked(view, e)));
  }

  function groupHasChecked(view, radio) {
    return Array.from(view.el.querySelectorAll(`input[type=radio]`)).some(
      (r) => r.name === radio.name && r.checked);
  }

  // Where the keyboard starts, as the told screen says; with none, the window itself.
  function arrival(view) {
    const part = view.keyboardStart ? view.parts.get(view.keyboardStart) : null;
    const el = part && (part.box || part.el);
    return el && el.offsetParent !== null ? el : null;
  }

  function place(view) {
    const el = view.el;
    el.style.transform = '';
    const w = el.offsetWidth;
    const h = el.offsetHeight;
    const scale = Math.min(1, (window.innerWidth - 4) / w);
    el.style.transformOrigin = '0 0';
    el.style.transform = scale < 1 ? `scale(${scale})` : '';
    el.style.left = Math.max(0, Math.round((window.innerWidth - w * scale) / 2)) + 'px';
    el.style.top = Math.max(0, Math.round((window.innerHeight - h * scale) / 2)) + 'px';
  }

  // A screen reader told that the window with the keyboard has left its tree finds a place
  // of its own to stand on, often on the screen that came up, and then says nothing of that
  // screen when the keyboard comes to it. So a screen that closes, and a screen that another
  // covers, stay in the tree, out of reach, until the keyboard is on the screen in front and
  // the browser has told the reader so: the reader then hears that screen whole.
  const leaveTime = 500;

  function stack() {
    views.forEach((v, k) => {
      const beneath = k !== views.length - 1;
      if (!beneath) v.el.inert = false;
      v.el.classList.toggle('beneath', beneath);
      v.el.style.zIndex = String(k + 1);
    });
    setTimeout(() => views.forEach((v, k) => (v.el.inert = k !== views.length - 1)), leaveTime);
    const t = top();
    document.title = t ? t.rec.caption : document.title;
  }

  let retired = 0;

  function retire(el) {
    el.classList.remove('screen');
    el.classList.add('gone');
    // Its ids, and what refers to them, change together, so that what it tells stays as it
    // was and the same screen shown again has its own.
    const suffix = '--gone' + ++retired;
    const all = [el, ...el.querySelectorAll('*')];
    for (const e of all) {
      for (const a of ['aria-labelledby', 'aria-describedby', 'for']) {
        const refs = e.getAttribute(a);
        if (refs) e.setAttribute(a, refs.split(/\s+/).map((r) => r + suffix).join(' '));
      }
    }
    for (const e of all) {
      if (e.id) e.id += suffix;
      if (e.type === 'radio') e.name += suffix;
    }
    setTimeout(() => {
      // A caret left in the screen would move with its going, and the reader with it, away
      // from the control that has the keyboard.
      const caret = window.getSelection();
      if (caret && caret.rangeCount && el.contains(caret.anchorNode)) caret.removeAllRanges();
      el.remove();
    }, leaveTime);
  }

  function focusIn(view, name) {
    let target = null;
    if (name) {
      const part = view.parts.get(name);
      if (part) target = part.box || part.el;
    }
    if (!target) target = arrival(view);
    (target || view.el).focus({preventScroll: true});
  }

  function open(json) {
    const rec = JSON.parse(json);
    const view = build(rec);
    const below = top();
    if (below) below.lastFocus = document.activeElement;
    desk.append(view.el);
    views.push(view);
    apply(view, rec);
    view.defaultButton = mainDefault(view);
    view.el.addEventListener('focusin', () => markDefault(view));
    markDefault(view);
    place(view);
    stack();
    view.shownAt = performance.now();
    focusIn(view, rec.focus);
  }

  function find(id) {
    for (let k = views.length - 1; k >= 0; --k) if (views[k].rec.id === id) return views[k];
    return null;
  }

  function update(json) {
    const rec = JSON.parse(json);
    const view = find(rec.id);
    if (!view) return;
    apply(view, rec);
    place(view);
    if (rec.focus) focusIn(view, rec.focus);
    stack();
  }

  function remove(view) {
    const k = views.indexOf(view);
    if (k < 0) return;
    views.splice(k, 1);
    retire(view.el);
    for (let i = queued.length - 1; i >= 0; --i)
      if (queued[i].instance === view.instance) queued.splice(i, 1);
    stack();
    const t = top();
    if (t && k === views.length) {
      t.shownAt = performance.now();
      const back = t.lastFocus;
      if (back && t.el.contains(back) && back.offsetParent !== null) back.focus({preventScroll: true});
      else focusIn(t, '');
    }
  }

  function close(id) {
    const view = find(id);
    if (view) remove(view);
  }

  function closeAll() {
    while (views.length) remove(views[views.length - 1]);
  }

  function nextReport(id) {
    const view = find(id);
    const instance = view ? view.instance : 0;
    const k = queued.findIndex((q) => q.instance === instance);
    if (k >= 0) return Promise.resolve(queued.splice(k, 1)[0].text);
    return new Promise((resolve) => {
      waiting = {instance, resolve};
    });
  }

  // The one message box of the program: its title, the text and one OK button.
  function message(text) {
    return new Promise((resolve) => {
      const rec = {id: 'Message', caption: texts.programName, kind: 'message', controls: []};
      const view = {rec, instance: ++instances, parts: new Map(), shownAt: 0, message: true};
      const el = div('screen message');
      el.id = 'Message';
      // A dialog, not an alert: a reader announces an alert as it appears and again as the
      // keyboard comes to its button.
      el.setAttribute('role', 'dialog');
      el.setAttribute('aria-modal', 'true');
      el.tabIndex = -1;
      const title = div('titlebar');
      title.id = 'Message--title';
      title.textContent = texts.programName;
      const client = div('client');
      client.style.background = '#f0f0f0';
      const words = div('label');
      words.id = 'Message--text';
      words.style.fontFamily = faces.arial;
      words.style.fontSize = '12px';
      words.textContent = text;
      const ok = document.createElement('button');
      ok.type = 'button';
      ok.className = 'cmd default';
      ok.id = 'Message--ok';
      ok.style.fontFamily = faces.arial;
      ok.style.fontSize = '12px';
      ok.textContent = texts.messageButton;
      el.setAttribute('aria-labelledby', title.id);
      el.setAttribute('aria-describedby', words.id);
      client.append(words, ok);
      el.append(title, client);
      view.el = el;
      view.title = title;
      view.defaultButton = ok;
      const below = top();
      if (below) below.lastFocus = document.activeElement;
      desk.append(el);
      views.push(view);
      place(view);
      stack();
      view.shownAt = performance.now();
      ok.focus({preventScroll: true});
      ok.addEventListener('click', () => {
        if (top() !== view) return;
        remove(view);
        resolve();
      });
    });
  }

  function ended() {
    running = false;
    closeAll();
    document.title = texts.programName;
    const notice = document.getElementById('ended');
    notice.hidden = false;
    document.getElementById('start-again').focus();
  }

  // The platform's own name of its Copy keys, as the desktop's names them.
  function copyKeys() {
    const platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '';
    return /^(mac|iphone|ipad)/i.test(platform) ? '\u2318C' : 'Ctrl+C';
  }

  function takeHostTexts() {
    texts = JSON.parse(Module.ccall('brelin_host_texts', 'string', ['string'], [copyKeys()]));
    menuKey = drawCaption(document.getElementById('copy-record'), texts.copyRecordItem);
  }

  function start() {
    document.getElementById('ended').hidden = true;
    running = true;
    Module.ccall('brelin_start', null, [], [], {async: true});
  }

  // A screen reader reads a page as it finishes loading, and says nothing of a window whose
  // keyboard came with the page: the first screen comes up once it has loaded, a moment
  // after, and is heard as every later one.
  function startWhenLoaded() {
    const begin = () => setTimeout(start, leaveTime);
    if (document.readyState === 'complete') begin();
    else window.addEventListener('load', begin, {once: true});
  }

  function press(view, button) {
    if (!button || button.disabled || !view.el.contains(button)) return;
    button.click();
  }

  function accessButton(view, letter) {
    for (const part of view.parts.values())
      if (part.c.type === 'button' && part.key === letter && part.c.visible && part.c.enabled)
        return part.el;
    return null;
  }

  function tabWithin(view, e) {
    const all = focusables(view);
    if (!all.length) return;
    const at = all.indexOf(document.activeElement);
    if (e.shiftKey && (at <= 0)) {
      e.preventDefault();
      all[all.length - 1].focus();
    } else if (!e.shiftKey && (at < 0 || at === all.length - 1)) {
      e.preventDefault();
      all[0].focus();
    }
  }

  function onKeyDown(e) {
    const view = top();
    if (!view) return;
    const menu = document.getElementById('record-menu');
    if (!menu.hidden) {
      if (e.key === 'Escape') hideMenu();
      else if (e.key === 'Enter' || e.key === ' ' ||
               (!e.ctrlKey && !e.metaKey && menuKey && e.code === 'Key' + menuKey)) {
        e.preventDefault();
        copyRecord();
      }
      return;
    }
    // A key that went down before this screen showed, or held down since another one,
    // was meant for the screen before.
    if (e.timeStamp < view.shownAt || (e.repeat && keysDown.get(e.code) !== view.instance)) {
      e.preventDefault();
      e.stopImmediatePropagation();
      return;
    }
    if (!e.repeat) keysDown.set(e.code, view.instance);
    lastKey = {instance: view.instance, time: e.timeStamp};
    const focus = document.activeElement;
    const inText = focus && focus.tagName === 'INPUT' && focus.type === 'text';
    if (e.key === 'Escape') {
      e.preventDefault();
      return;
    }
    if (e.altKey && !e.ctrlKey && !e.metaKey && /^Key[A-Z]$/.test(e.code)) {
      e.preventDefault();
      press(view, accessButton(view, e.code.slice(3)));
      return;
    }
    // Copy, as in other programs: Ctrl+C, Cmd+C on a Mac, or Ctrl+Insert.
    const copyKey = (e.ctrlKey || e.metaKey) && !e.altKey && (e.code === 'KeyC' || e.key === 'Insert');
    if (copyKey && view.rec.kind === 'verdict') {
      if (!hasSelection()) {
        e.preventDefault();
        copyRecord();
      }
      return;
    }
    if (e.key === 'Tab') {
      tabWithin(view, e);
      return;
    }
    if (e.key === 'Enter') {
      e.preventDefault();
      if (e.repeat) return;
      if (focus && focus.tagName === 'BUTTON' && view.el.contains(focus) &&
          !focus.classList.contains('corner'))
        press(view, focus);
      else if (view.defaultButton && view.defaultButton.offsetParent !== null) press(view, view.defaultButton);
      return;
    }
    if (e.key === ' ' && !inText) e.preventDefault();
    if (e.key === 'ContextMenu' || (e.shiftKey && e.key === 'F10')) {
      if (view.rec.kind === 'verdict') {
        e.preventDefault();
        const r = (focus || view.el).getBoundingClientRect();
        showMenu(r.left + 4, r.bottom);
      }
    }
  }

  function onKeyUp(e) {
    const view = top();
    const downOn = keysDown.get(e.code);
    keysDown.delete(e.code);
    if (!view || e.key !== ' ') return;
    const focus = document.activeElement;
    if (!focus || !view.el.contains(focus) || (focus.tagName === 'INPUT' && focus.type === 'text'))
      return;
    e.preventDefault();
    // Space answers on its release, and only the screen it went down on.
    if (downOn !== view.instance) return;
    if (focus.tagName === 'BUTTON') press(view, focus);
    else if (focus.tagName === 'INPUT') focus.click();
  }

  // The second press of a double-click, or a press hard on a key, was meant for the
  // screen the gesture began on. A browser counts a double-click's presses, but one counts
  // afresh when the element under the pointer changed: a press near the last one, on
  // another screen and within the double-click time, is the second all the same.
  function onMouseDown(e) {
    const view = top();
    if (!view) return;
    const near = Math.abs(e.clientX - lastPress.x) <= doubleClickDistance &&
      Math.abs(e.clientY - lastPress.y) <= doubleClickDistance;
    const elsewhere =
      (e.detail > 1 && pressBegan !== view.instance) ||
      (lastPress.instance !== view.instance && near && e.timeStamp - lastPress.time < doubleClickTime) ||
      (lastKey.instance !== view.instance && e.timeStamp - lastKey.time < doubleClickTime);
    lastPress = {instance: view.instance, time: e.timeStamp, x: e.clientX, y: e.clientY};
    if (elsewhere) {
      e.preventDefault();
      e.stopImmediatePropagation();
      view.dropping = true;
      return;
    }
    view.dropping = false;
    pressBegan = view.instance;
    // A press on what takes no keyboard (a text, a caption, the window's ground, the page
    // around it) leaves the keyboard where it was, as a desktop dialog does: with nothing
    // to stand on, Return would press a button chosen for it, Exit on the title screen.
    // A caption's click still reaches its box.
    if (!e.target.closest || !e.target.closest('button, input, textarea, #record-menu')) e.preventDefault();
    if (!e.target.closest || !e.target.closest('#record-menu')) hideMenu();
  }

  function onClick(e) {
    const view = top();
    if (!view) return;
    if (view.dropping || (e.detail > 1 && pressBegan !== view.instance)) {
      e.preventDefault();
      e.stopImmediatePropagation();
    }
  }

  function hasSelection() {
    const focus = document.activeElement;
    if (focus && focus.tagName === 'INPUT' && focus.selectionStart !== focus.selectionEnd) return true;
    const s = window.getSelection();
    return !!s && !s.isCollapsed && s.toString() !== '';
  }

  function copyRecord() {
    hideMenu();
    forceRecord = true;
    try {
      document.execCommand('copy');
    } finally {
      forceRecord = false;
    }
  }

  function onCopy(e) {
    const view = top();
    if (!view || view.rec.kind !== 'verdict') return;
    if (!forceRecord && hasSelection()) return;  // a selection copies itself
    const record = JSON.parse(Module.UTF8ToString(Module._brelin_record()));
    e.clipboardData.setData('text/plain', record.text);
    e.clipboardData.setData('text/html', record.html);
    e.preventDefault();
  }

  function showMenu(x, y) {
    const menu = document.getElementById('record-menu');
    menu.hidden = false;
    menu.style.left = Math.min(x, window.innerWidth - menu.offsetWidth - 2) + 'px';
    menu.style.top = Math.min(y, window.innerHeight - menu.offsetHeight - 2) + 'px';
    document.getElementById('copy-record').focus();
  }

  function hideMenu() {
    const menu = document.getElementById('record-menu');
    if (menu.hidden) return;
    menu.hidden = true;
    const view = top();
    if (view && view.lastMenuFocus) view.lastMenuFocus.focus();
  }

  function onContextMenu(e) {
    const view = top();
    if (!view) return;
    e.preventDefault();
    if (view.rec.kind !== 'verdict' || !view.el.contains(e.target)) return;
    view.lastMenuFocus = document.activeElement;
    showMenu(e.clientX, e.clientY);
  }

  document.addEventListener('keydown', onKeyDown, true);
  document.addEventListener('keyup', onKeyUp, true);
  document.addEventListener('mousedown', onMouseDown, true);
  document.addEventListener('click', onClick, true);
  document.addEventListener('copy', onCopy);
  document.addEventListener('contextmenu', onContextMenu);
  document.getElementById('copy-record').addEventListener('click', copyRecord);
  document.getElementById('start-again').addEventListener('click', start);
  window.addEventListener('resize', () => views.forEach(place));

  return {
    open,
    update,
    close,
    closeAll,
    report: nextReport,
    message,
    ended,
    start,
    startWhenLoaded,
    takeHostTexts,
    // For the page's tests: what is up, and the articles the flow named last.
    screens: () => views.map((v) => ({id: v.rec.id, instance: v.instance, rec: v.rec})),
    articleRef: () => Module.UTF8ToString(Module._brelin_article_ref()),
    spoken: spokenCaption,
  };
})();

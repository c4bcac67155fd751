'use strict';
// The page against a bare page showing the same screens, measured side by side in Chromium:
// its size plain and gzipped, the time from opening it to the title screen drawn, a screen
// change, and the memory it holds after 1,000 screen changes.
// node bench/web_page.js [build-web/brelin.html] (after scripts/web.sh)

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {launch} = require('../tests/web/browser');

const ROOT = path.dirname(__dirname);
const PAGE = path.resolve(process.argv[2] || path.join(ROOT, 'build-web', 'brelin.html'));
const RUNS = Number(process.env.BENCH_RUNS || 15);

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// Notes, in every page, the time the first screen window is drawn: the frame after it is in
// the document.
function watchForScreen() {
  window.benchDrawn = null;
  const look = () => {
    if (document.querySelector('.screen')) {
      requestAnimationFrame(() => (window.benchDrawn = performance.now()));
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// A bare page: the title and rank screens as the page draws them, its styles, no script of
// the program; a screen change is one window put in place of the other.
async function makeBare(browser, dir) {
  const page = await browser.newPage();
  await page.goto('file://' + PAGE);
  await page.waitForSelector('#frmBotSplash');
  const parts = await page.evaluate(async () => {
    const css = document.querySelector('style').textContent;
    const title = document.querySelector('#frmBotSplash').outerHTML;
    document.querySelector('#frmBotSplash--cmdNext').click();
    await new Promise((r) => setTimeout(r, 0));  // the flow answers once the click is over
    const rank = document.querySelector('#frmRank').outerHTML;
    return {css, title, rank};
  });
  await page.close();
  const script = `window.benchScreens = [${JSON.stringify(parts.title)}, ${JSON.stringify(parts.rank)}];
window.benchChange = (k) => { document.getElementById('desk').innerHTML = benchScreens[k % 2]; };`;
  const html = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Brelin</title>
<style>${parts.css}</style></head><body><main id="desk">${parts.title}</main>
<script>${script}</script></body></html>`;
  const file = path.join(dir, 'bare.html');
  fs.writeFileSync(file, html);
  return file;
}

async function timeToTitle(browser, file) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(watchForScreen);
  await page.goto('file://' + file, {waitUntil: 'load'});
  await page.waitForFunction(() => window.benchDrawn !== null);
  const t = await page.evaluate(() => window.benchDrawn);
  await page.close();
  return t;
}

// One screen change: Next on the title screen for the page, one window for the other on the
// bare page; to the frame after it.
async function change(page, bare, k) {
  return page.evaluate((bare, k) => new Promise((resolve) => {
    const began = performance.now();
    if (bare) benchChange(k);
    else {
      const up = brelinPage.screens();
      const id = up[up.length - 1].id;
      document.querySelector(id === 'frmRank' ? '#frmRank--cmdBack' : '#frmBotSplash--cmdNext').click();
    }
    requestAnimationFrame(() => resolve(performance.now() - began));
  }), bare, k);
}

async function heap(page) {
  // A screen that has closed stays, out of sight, until a screen reader has followed the
  // keyboard to the next one: the page's own memory is what is left after that.
  await new Promise((r) => setTimeout(r, 1500));
  const session = await page.target().createCDPSession();
  await session.send('HeapProfiler.collectGarbage');
  await session.send('Performance.enable');
  const {metrics} = await session.send('Performance.getMetrics');
  await session.detach();
  const js = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const nodes = metrics.find((m) => m.name === 'Nodes').value;
  const wasm = await page.evaluate(() => (typeof Module !== 'undefined' && Module.HEAPU8 ? Module.HEAPU8.length : 0));
  return {js, nodes, wasm};
}

async function main() {
  const text = fs.readFileSync(PAGE);
  const kib = (n) => (n / 1024).toFixed(1) + ' KiB';
  console.log(`page size: ${kib(text.length)} plain, ${kib(zlib.gzipSync(text, {level: 9}).length)} gzip`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'brelin-bench-'));
  const browser = await launch('chromium');
  try {
    const bare = await makeBare(browser, dir);
    const ours = [];
    const theirs = [];
    for (let k = 0; k < RUNS; ++k) {
      theirs.push(await timeToTitle(browser, bare));
      ours.push(await timeToTitle(browser, PAGE));
    }
    // The page brings its first screen up half a second after its load, once a screen reader
    // has read the load: that wait is part of the time.
    console.log(`to the title screen drawn: page ${median(ours).toFixed(1)} ms, bare page ` +
                `${median(theirs).toFixed(1)} ms, ratio ${(median(ours) / median(theirs)).toFixed(2)}`);

    const page = await browser.newPage();
    await page.goto('file://' + PAGE);
    await page.waitForSelector('#frmBotSplash');
    const barePage = await browser.newPage();
    await barePage.goto('file://' + bare);
    const a = [];
    const b = [];
    // Taking turns in blocks: a tab in the background draws no frames.
    for (let block = 0; block < 5; ++block) {
      await page.bringToFront();
      for (let k = 0; k < 40; ++k) a.push(await change(page, false, k));
      await barePage.bringToFront();
      for (let k = 0; k < 40; ++k) b.push(await change(barePage, true, k));
    }
    console.log(`a screen change to its next frame: page ${median(a).toFixed(2)} ms, bare page ` +
                `${median(b).toFixed(2)} ms, ratio ${(median(a) / median(b)).toFixed(2)}`);

    for (let k = 0; k < 1000; ++k) await change(barePage, true, k);
    const bareLate = await heap(barePage);
    await page.bringToFront();
    for (let k = 0; k < 10; ++k) await change(page, false, k);
    const early = await heap(page);
    for (let k = 0; k < 1000; ++k) await change(page, false, k);
    const late = await heap(page);
    const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
    console.log(`after 1,000 more screen changes: JS heap ${mib(late.js)} (${mib(late.js - early.js)} ` +
                `more than after 10), WebAssembly memory ${mib(late.wasm)} (${mib(late.wasm - early.wasm)} more), ` +
                `${late.nodes} DOM nodes; bare page JS heap ${mib(bareLate.js)}, ${bareLate.nodes} nodes`);
    await page.close();
    await barePage.close();
  } finally {
    await browser.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});

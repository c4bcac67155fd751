'use strict';
// One part of the page's tests in one browser: node run.js <chromium|firefox> <part>.
// Each failure is named; the run fails when any check fails.

const {launch} = require('./browser');
const {loadRoads, replay, hands} = require('./roads');

const parts = {
  async roads_by_clicks(browser, t) {
    for (const road of loadRoads()) await t.check(road.test, () => replay(browser, road, hands.mouse));
  },
  async roads_by_keys(browser, t) {
    for (const road of loadRoads()) await t.check(road.test, () => replay(browser, road, hands.keys));
  },
  async screens(browser, t, name) {
    await require('./screens').run(browser, t, name);
  },
  async page(browser, t, name) {
    await require('./page_checks').run(browser, t, name);
  },
  // In a window on the display $DISPLAY names.
  async keys_from_the_display(browser, t) {
    await require('./display_keys').run(browser, t);
  },
};
const onDisplay = ['keys_from_the_display'];

async function main() {
  const [name, part] = process.argv.slice(2);
  if (!parts[part] || !['chromium', 'firefox'].includes(name)) {
    console.error(`usage: run.js <chromium|firefox> <${Object.keys(parts).join('|')}>`);
    process.exit(2);
  }
  const failures = [];
  let passed = 0;
  const t = {
    browserName: name,
    async check(what, f) {
      const began = Date.now();
      try {
        await f();
        ++passed;
        console.log(`ok ${what} (${Date.now() - began} ms)`);
      } catch (e) {
        failures.push(what);
        console.log(`FAIL ${what}: ${e.message}`);
      }
    },
  };
  const browser = await launch(name, {onDisplay: onDisplay.includes(part)});
  try {
    await parts[part](browser, t, name);
  } finally {
    await browser.close();
  }
  console.log(`${part} in ${name}: ${passed} passed, ${failures.length} failed`);
  process.exit(failures.length || passed === 0 ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});

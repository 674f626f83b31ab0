// The web build played in a real browser: headless Chromium (Debian's
// chromium, driven by puppeteer-core) opens the built site from a local
// server with a fresh profile each time.
//   node tests/web/browser-test.js SITE_DIR DESKTOP_VELUNE SHOTS_DIR
// SITE_DIR is build/web/site; DESKTOP_VELUNE the desktop build's velune,
// whose headless screenshots the page's are compared with; SHOTS_DIR keeps
// the page's screenshots. The browser is VELUNE_CHROMIUM, else chromium on PATH.
'use strict';

const {execFileSync, spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [siteDir, desktopVelune, shotsDir] = process.argv.slice(2);
const repo = path.resolve(__dirname, '..', '..');
const kSeed = 20270102;
const kTimeout = 30000;

// [SECTION] The browser and the server

function findChromium() {
  if (process.env.VELUNE_CHROMIUM) return process.env.VELUNE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (set VELUNE_CHROMIUM)');
}

function startServer() {
  const server = spawn('python3', [path.join(repo, 'tools/web/serve.py'), siteDir], {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => resolve({server, address: line.toString().trim()}));
    server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

async function launchBrowser(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--lang=en-US', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: findChromium(), headless: true, args, defaultViewport: null,
                           ignoreDefaultArgs: ['--enable-automation']});
}

// [SECTION] The game in the page, by node names as headless scripts find them

async function openGame(browser, address, language) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.setViewport({width: 720, height: 1280});
  await page.goto(`${address}?lang=${language}&seed=${kSeed}`);
  await page.waitForFunction('window.velunePage && (window.velunePage.firstFrameMs || window.velunePage.failed)',
                             {timeout: kTimeout});
  const failed = await page.evaluate(() => window.velunePage.failed);
  if (failed) throw new Error(`the page did not start (${failed})`);
  return page;
}

async function shownNodes(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._velune_web_shown_nodes())));
}

async function findNode(page, name, test = () => true) {
  return (await shownNodes(page)).nodes.find((node) => node.name === name && test(node));
}

async function waitForNode(page, name, test = () => true) {
  const until = Date.now() + kTimeout;
  for (;;) {
    const node = await findNode(page, name, test);
    if (node) return node;
    if (Date.now() > until) throw new Error(`${name} did not show as expected`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function waitForNoNode(page, name) {
  const until = Date.now() + kTimeout;
  while (await findNode(page, name)) {
    if (Date.now() > until) throw new Error(`${name} stayed`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Design units (origin bottom left) to the page's pixels.
async function pagePoint(page, x, y) {
  const {design} = await shownNodes(page);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: box.left + (x / design[0]) * box.width, y: box.top + (1 - y / design[1]) * box.height};
}

async function tap(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.click(p.x, p.y);
}

async function drag(page, x1, y1, x2, y2, steps) {
  const from = await pagePoint(page, x1, y1);
  const to = await pagePoint(page, x2, y2);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, {steps});
  await page.mouse.up();
}

async function press(page, name) {
  const node = await waitForNode(page, name, (n) => n.enabled !== false);
  await tap(page, node.x + node.width / 2, node.y + node.height / 2);
}

// Tutorial pages come up as the player learns (the first on a new game,
// the next after the first sweep, one on first opening a menu): each closes with its button.
async function closeTutorialPages(page) {
  await new Promise((resolve) => setTimeout(resolve, 1000));
  while (await findNode(page, 'button_back')) {
    await press(page, 'button_back');
    await new Promise((resolve) => setTimeout(resolve, 1000));
  }
}

const count = (node) => Number(String(node.text).replace(/[^0-9]/g, ''));

// [SECTION] Screenshots against the desktop's

function desktopScreenshot(language, file) {
  const script = path.join(path.dirname(file), `desktop-${language}.script`);
  fs.writeFileSync(script, `advance 2\nscreenshot ${file}\n`);
  execFileSync(desktopVelune, ['--headless', '--seed', String(kSeed), '--language', language, '--script', script],
               {stdio: ['ignore', 'ignore', 'inherit']});
}

// The share of pixels whose colour differs by more than a little (drawing
// in WebGL and in SDL's software renderer rounds differently).
async function differingShare(page, shot, reference) {
  return page.evaluate(async (a, b) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      const d = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
                         Math.abs(x.data[i + 2] - y.data[i + 2]));
      if (d > 48) differing += 1;
    }
    return differing / (x.width * x.height);
  }, shot.toString('base64'), reference.toString('base64'));
}

// [SECTION] The cases

const cases = [];
const test = (name, run) => cases.push({name, run});
const expect = (ok, what) => {
  if (!ok) throw new Error(what);
};

let browserProfile;
async function withFreshBrowser(run) {
  browserProfile = fs.mkdtempSync(path.join(os.tmpdir(), 'velune-chromium-'));
  const browser = await launchBrowser(browserProfile);
  try {
    return await run(browser);
  } finally {
    await browser.close();
    fs.rmSync(browserProfile, {recursive: true, force: true});
  }
}

test('a new player sees the first tip, closes it, taps the cat and sweeps, and the counter rises; a reload keeps the balance',
     (address) => withFreshBrowser(async (browser) => {
       const page = await openGame(browser, address, 'en');
       await waitForNode(page, 'button_back');
       await press(page, 'button_back');
       await waitForNoNode(page, 'button_back');
       for (let i = 0; i < 5; ++i) await tap(page, 360, 640);
       const until = Date.now() + kTimeout;
       let counter;
       do {
         await new Promise((resolve) => setTimeout(resolve, 500));
         for (const y of [175, 235, 300, 360]) await drag(page, 0, y, 720, y, 24);
         counter = await findNode(page, 'text_count_num');
       } while (count(counter) === 0 && Date.now() < until);
       expect(count(counter) > 0, `the counter stayed at ${counter.text}`);
       // Let the swept hairballs all reach the basket.
       await new Promise((resolve) => setTimeout(resolve, 3000));
       const balance = count(await findNode(page, 'text_count_num'));
       await page.reload();
       await page.waitForFunction('window.velunePage && window.velunePage.firstFrameMs', {timeout: kTimeout});
       const kept = await waitForNode(page, 'text_count_num');
       expect(count(kept) === balance, `the reloaded page shows ${kept.text} hairballs, not ${balance}`);
     }));

test('a purchase is kept when the tab is closed right after it', (address) => withFreshBrowser(async (browser) => {
  let page = await openGame(browser, address, 'en');
  await press(page, 'button_back');
  await waitForNoNode(page, 'button_back');
  // Enough hairballs for the first cat's next level (283).
  const until = Date.now() + 3 * kTimeout;
  let balance = 0;
  while (balance < 300 && Date.now() < until) {
    if (await findNode(page, 'button_back')) await press(page, 'button_back');
    for (let i = 0; i < 5; ++i) await tap(page, 360, 640);
    await new Promise((resolve) => setTimeout(resolve, 300));
    for (const y of [175, 235, 300, 360]) await drag(page, 0, y, 720, y, 24);
    balance = count(await findNode(page, 'text_count_num'));
  }
  await closeTutorialPages(page);
  balance = count(await findNode(page, 'text_count_num'));
  await press(page, 'button_cat');
  await closeTutorialPages(page);
  await press(page, 'button_buy');
  const after = await waitForNode(page, 'text_count_num', (node) => count(node) < balance);
  await page.close();
  page = await openGame(browser, address, 'en');
  const kept = await waitForNode(page, 'text_count_num');
  expect(count(kept) === count(after), `the reopened page shows ${kept.text} hairballs, not ${after.text}`);
}));

test('a keyboard player closes the first tip with Tab and Enter, taps the cat with Space, sweeps with S and opens the cats with 2',
     (address) => withFreshBrowser(async (browser) => {
       const page = await openGame(browser, address, 'en');
       await waitForNode(page, 'button_back');
       await page.keyboard.press('Tab');
       await waitForNode(page, 'button_back', (node) => node.focused === true);
       await page.keyboard.press('Enter');
       await waitForNoNode(page, 'button_back');
       const until = Date.now() + kTimeout;
       let counter;
       do {
         for (let i = 0; i < 5; ++i) await page.keyboard.press('Space');
         await new Promise((resolve) => setTimeout(resolve, 500));
         await page.keyboard.press('KeyS');
         await new Promise((resolve) => setTimeout(resolve, 1500));
         counter = await findNode(page, 'text_count_num');
       } while (count(counter) === 0 && Date.now() < until);
       expect(count(counter) > 0, `the counter stayed at ${counter.text}`);
       // The tip the first sweep brings, closed by keyboard too.
       await new Promise((resolve) => setTimeout(resolve, 1000));
       while (await findNode(page, 'button_back')) {
         await page.keyboard.press('Tab');
         await page.keyboard.press('Enter');
         await new Promise((resolve) => setTimeout(resolve, 1000));
       }
       await page.keyboard.press('Digit2');
       await waitForNode(page, 'button_buy');
     }));

// What the page says where the browser lacks what the game needs, in the browser's language.
const missingFeatures = [
  {what: 'WebAssembly', remove: 'WebAssembly', says: "doesn't support WebAssembly"},
  {what: 'IndexedDB', remove: 'indexedDB', says: "won't let the page keep your game"},
];
for (const missing of missingFeatures) {
  test(`a browser without ${missing.what} is told so`, (address) => withFreshBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument((name) => {
      Object.defineProperty(window, name, {value: undefined, configurable: true});
    }, missing.remove);
    await page.goto(address);
    const message = await page.$eval('#message', (box) => (box.hidden ? '' : box.textContent));
    expect(message.includes(missing.says), `the page says "${message}"`);
    const started = await page.evaluate(() => Boolean(window.Module));
    expect(!started, 'the game started anyway');
  }));
}

for (const language of ['ja', 'en', 'zh-Hans']) {
  test(`the first screen in ${language} looks as on the desktop`, (address) => withFreshBrowser(async (browser) => {
    const page = await openGame(browser, address, language);
    await waitForNode(page, 'button_back');
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const canvas = await page.$('#canvas');
    const shot = await canvas.screenshot();
    fs.writeFileSync(path.join(shotsDir, `page-${language}.png`), shot);
    const reference = path.join(shotsDir, `desktop-${language}.png`);
    desktopScreenshot(language, reference);
    const share = await differingShare(page, shot, fs.readFileSync(reference));
    console.log(`  ${language}: ${(share * 100).toFixed(2)}% of the pixels differ from the desktop's`);
    expect(share < 0.01, `${(share * 100).toFixed(1)}% of the pixels differ from the desktop's screenshot`);
  }));
}

(async () => {
  fs.mkdirSync(shotsDir, {recursive: true});
  const {server, address} = await startServer();
  let passed = 0, failed = 0;
  try {
    for (const c of cases) {
      try {
        await c.run(address);
        passed += 1;
        console.log(`ok: ${c.name}`);
      } catch (error) {
        failed += 1;
        console.log(`FAILED: ${c.name}\n  ${error.message}`);
      }
    }
  } finally {
    server.kill();
  }
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
})();

// The page's cost while the room sits idle: time to the first frame from a
// local server, the cost of an animation frame's step, and Chromium's CPU
// share of one core over 10 s with the game's tab in front and behind
// another tab. Headless Chromium draws with its software WebGL, so the
// figures are an upper bound of a machine with a GPU.
//   node bench/web/page-cpu.js [SITE_DIR]   (default build/web/site; needs the
//   browser test's node modules: scripts/install-deps)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawn, execFileSync} = require('child_process');
const puppeteer = require(path.resolve(__dirname, '../../tests/web/node_modules/puppeteer-core'));

const site = path.resolve(process.argv[2] || 'build/web/site');
const kSeconds = 10;
const ticks = 100; // clock ticks a second (sysconf(_SC_CLK_TCK) on Linux)

function processTree(root) {
  const children = {};
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const parent = Number(fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      (children[parent] = children[parent] || []).push(Number(pid));
    } catch (e) { /* gone */ }
  }
  const all = [root];
  for (let i = 0; i < all.length; ++i) all.push(...(children[all[i]] || []));
  return all;
}

function cpuTicks(root) {
  let sum = 0;
  for (const pid of processTree(root)) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      sum += Number(fields[11]) + Number(fields[12]);
    } catch (e) { /* gone */ }
  }
  return sum;
}

async function measure(browser, page, what) {
  await page.evaluate(() => { window.veluneFrames = {count: 0, busy: 0}; });
  const before = cpuTicks(browser.process().pid);
  const start = Date.now();
  await new Promise((resolve) => setTimeout(resolve, kSeconds * 1000));
  const cpu = (cpuTicks(browser.process().pid) - before) / ticks / ((Date.now() - start) / 1000);
  const frames = await page.evaluate(() => window.veluneFrames);
  const visibility = await page.evaluate(() => document.visibilityState);
  console.log(`${what} (${visibility}): ${(cpu * 100).toFixed(1)} % of a core; ${frames.count} animation frames, ` +
              `${frames.count ? (frames.busy / frames.count).toFixed(2) : '-'} ms a step`);
}

(async () => {
  const server = spawn('python3', [path.resolve(__dirname, '../../tools/web/serve.py'), site], {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve) => server.stdout.once('data', (d) => resolve(d.toString().trim())));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velune-bench-'));
  const chromium = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args, defaultViewport: null});
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 450, height: 800});
    // The time each animation frame's callbacks take (the game's step).
    await page.evaluateOnNewDocument(() => {
      window.veluneFrames = {count: 0, busy: 0};
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((time) => {
        const begin = performance.now();
        callback(time);
        window.veluneFrames.count += 1;
        window.veluneFrames.busy += performance.now() - begin;
      });
    });
    await page.goto(`${address}?lang=en`);
    await page.waitForFunction('window.velunePage && window.velunePage.firstFrameMs', {timeout: 30000});
    console.log(`first frame: ${(await page.evaluate(() => window.velunePage.firstFrameMs)).toFixed(0)} ms after the page started loading`);
    // The room with no dialog up: the first tutorial page closed.
    await page.evaluate(() => {
      const nodes = JSON.parse(Module.UTF8ToString(Module._velune_web_shown_nodes())).nodes;
      window.veluneBack = nodes.find((n) => n.name === 'button_back');
    });
    const back = await page.evaluate(() => window.veluneBack);
    const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
    if (back) {
      await page.mouse.click(box.left + (back.x + back.width / 2) / 720 * box.width,
                             box.top + (1 - (back.y + back.height / 2) / 1280) * box.height);
    }
    await new Promise((resolve) => setTimeout(resolve, 3000));
    await measure(browser, page, 'idle room, tab in front');
    const other = await browser.newPage();
    await other.goto('about:blank');
    await other.bringToFront();
    await measure(browser, page, 'idle room, tab behind another');
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  }
})();

// A press on the settings cog, by mouse, by finger and not at all, in the page as a browser
// delivers it: the run's report must name the screen on top, so a press that never reaches
// the game fails. Usage: node input.js URL_OF_zoomtown.html
const { chromium } = require('playwright-core');
const { execSync } = require('child_process');

const kFrames = 600;
const kCog = { x: 45, y: 45 };  // in the 540 x 960 frame
const cases = [
  { name: 'mouse', touch: false, press: true, topScreen: 'SettingsPopup' },
  { name: 'finger', touch: true, press: true, topScreen: 'SettingsPopup' },
  { name: 'no press', touch: false, press: false, topScreen: 'MaxOverlay' },
];

async function visit(browser, url, c) {
  // A window size that letterboxes the portrait frame, so the press must be mapped through it.
  const context = await browser.newContext({ viewport: { width: 900, height: 700 }, hasTouch: c.touch });
  const page = await context.newPage();
  await page.goto(`${url}?level=2&frames=${kFrames}&report`);
  await page.waitForFunction(() => document.querySelector('canvas') && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(3000);
  const box = await page.locator('canvas').boundingBox();
  const x = box.x + (box.width * kCog.x) / 540, y = box.y + (box.height * kCog.y) / 960;
  if (c.press && c.touch) await page.touchscreen.tap(x, y);
  if (c.press && !c.touch) await page.mouse.click(x, y);
  await page.waitForFunction(() => document.title === 'zoomtown: done', null, { timeout: 120000 });
  const report = JSON.parse(await page.locator('#report').textContent());
  await context.close();
  return { report, box };
}

(async () => {
  const browser = await chromium.launch({
    executablePath: execSync('command -v chromium').toString().trim(),
    args: ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  let failed = 0;
  for (const c of cases) {
    const { report, box } = await visit(browser, process.argv[2], c);
    const ok = report.topScreen === c.topScreen;
    failed += !ok;
    console.log(`web-test: ${c.name}: canvas ${box.width}x${box.height} at ${box.x},${box.y}; ` +
      `on top ${report.topScreen}${ok ? '' : `, not ${c.topScreen}: FAIL`}`);
  }
  await browser.close();
  process.exit(failed ? 1 : 0);
})();

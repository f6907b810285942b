#!/usr/bin/env node
// Builds the game's icons, level frame, place backgrounds and factory art.
// Usage: node build.js [group ...]   groups: goods items weather level places factory farm store town help (default: all)
'use strict';
const fs = require('fs');
const path = require('path');
const os = require('os');
const { spawn } = require('child_process');
const lib = require('./lib');

const ROOT = path.resolve(__dirname, '../../..');
const ASSETS = path.join(ROOT, 'assets');
const WORK = path.join(lib.CACHE, 'work');

const GROUPS = {
  goods: () => require('./goods').jobs(),
  items: () => require('./items').jobs(),
  weather: () => require('./weather').jobs(),
  level: () => require('./level').jobs(),
  places: () => require('./places').jobs(),
  factory: () => require('./factory').jobs(),
  town: () => require('./town').jobs(),
  farm: () => require('./farm').jobs(),
  store: () => require('./store').jobs(),
  help: () => require('./help').jobs(),
};

function run(cmd, args) {
  return new Promise((resolve, reject) => {
    const p = spawn(cmd, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    p.stderr.on('data', d => { err += d; });
    p.on('close', code => resolve({ code, err }));
    p.on('error', reject);
  });
}

async function pool(items, n, fn) {
  let i = 0;
  const workers = Array.from({ length: n }, async () => {
    while (i < items.length) { const k = i++; await fn(items[k], k); }
  });
  await Promise.all(workers);
}

async function renderJob(job) {
  const svgFile = path.join(WORK, job.out.replace(/\.png$/, '.svg'));
  const pngFile = path.join(ASSETS, job.out);
  fs.mkdirSync(path.dirname(svgFile), { recursive: true });
  fs.mkdirSync(path.dirname(pngFile), { recursive: true });
  fs.writeFileSync(svgFile, job.svg);
  const tmp = svgFile.replace(/\.svg$/, '.raw.png');
  const r = await run('rsvg-convert', ['-f', 'png', '-o', tmp, svgFile]);
  if (r.code !== 0) throw new Error(`rsvg-convert failed for ${job.out}: ${r.err}`);
  if (r.err.trim()) console.warn(`warning (${job.out}): ${r.err.trim()}`);
  if (job.quant === false) { fs.copyFileSync(tmp, pngFile); return; }
  const q = await run('pngquant', ['--quality', job.quality || '75-98', '--speed', '1', '--strip', '--force', '--output', pngFile, tmp]);
  if (q.code !== 0) fs.copyFileSync(tmp, pngFile); // pngquant declines when quality would suffer: keep the lossless file
}

async function main() {
  const want = process.argv.slice(2).filter(a => !a.startsWith('-'));
  const names = want.length ? want : Object.keys(GROUPS);
  for (const n of names) if (!GROUPS[n]) { console.error('unknown group ' + n); process.exit(2); }
  let jobs = [];
  for (const n of names) {
    const js = GROUPS[n]();
    console.log(`${n}: ${js.length} pictures`);
    jobs = jobs.concat(js);
  }
  const extra = jobs.filter(j => j.text);  // plain text outputs (slice lists)
  jobs = jobs.filter(j => !j.text);
  for (const t of extra) { const p = path.join(ASSETS, t.out); fs.mkdirSync(path.dirname(p), { recursive: true }); fs.writeFileSync(p, t.text); }
  const t0 = Date.now();
  await pool(jobs, Math.max(1, os.cpus().length), renderJob);
  console.log(`rendered ${jobs.length} pictures in ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  fs.mkdirSync(WORK, { recursive: true });
  fs.writeFileSync(path.join(WORK, 'used-' + names.join('-') + '.json'),
    JSON.stringify({ emoji: [...lib.used.emoji].sort() }, null, 1));
  // The credits list is complete only when every group was built.
  if (names.length === Object.keys(GROUPS).length) writeCredits(jobs);
}

// assets/credits/game-art.md: every third-party picture the build drew from and where it went.
function writeCredits(jobs) {
  const byEmoji = new Map();
  for (const j of jobs) {
    for (const m of j.svg.matchAll(/data-emoji="([^"]+)"/g)) {
      if (!byEmoji.has(m[1])) byEmoji.set(m[1], new Set());
      byEmoji.get(m[1]).add(j.out.replace(/\.png$/, ''));
    }
  }
  const pkg = JSON.parse(fs.readFileSync(path.join(lib.CACHE, 'node_modules/fluentui-emoji/package.json'), 'utf8'));
  const groupName = (o) => {
    const m = o.match(/^(Factory\/art\/machine)_\d_\d_.*$/);
    return m ? 'Factory/art/machine_*' : o;
  };
  let md = `# Game art: third-party material\n\n` +
    `Written by tools/art/make_game_art.sh (tools/art/game/build.js); do not edit by hand.\n\n` +
    `The pictures under assets/Goods, assets/Weather, assets/Mission/item shop, assets/Mission/powerup,\n` +
    `assets/Level, assets/Help, assets/Factory/art, the farm's cells, crops, animals, icons, frames and scenery (assets/Farm),\n` +
    `assets/Common/vang.png, assets/Common/sao.png and the place backgrounds assets/Farm/background.png,\n` +
    `assets/Store/background.png and assets/Town/background.png are drawn by this game's own SVG code\n` +
    `(panels, plaques, buttons, badges, symbols, coins, gems, stars, wheat, jam jar, barn, walls, floors, belts,\n` +
    `machines, scenery). Some of them also contain the third-party emoji pictures listed below,\n` +
    `rendered from their SVG sources with rsvg-convert (some recoloured: the juice carton of product 9).\n\n` +
    `## Fluent Emoji (Microsoft), "modern" style SVGs\n\n` +
    `- Artwork: Fluent Emoji, Copyright (c) Microsoft Corporation, MIT License.\n` +
    `- Taken from the npm package \`${pkg.name}@${pkg.version}\` (files \`icons/modern/NAME.svg\`), packaged by\n` +
    `  ${pkg.author.name}, MIT License, Copyright (c) 2022 ${pkg.author.name}.\n` +
    `- Licence text (MIT): Permission is hereby granted, free of charge, to any person obtaining a copy of this\n` +
    `  software and associated documentation files (the "Software"), to deal in the Software without restriction,\n` +
    `  including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or\n` +
    `  sell copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to\n` +
    `  the following conditions: The above copyright notice and this permission notice shall be included in all\n` +
    `  copies or substantial portions of the Software. THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY\n` +
    `  KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A\n` +
    `  PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY\n` +
    `  CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF\n` +
    `  OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.\n\n` +
    `| source file (icons/modern/) | used in (assets/...) |\n|---|---|\n`;
  for (const name of [...byEmoji.keys()].sort()) {
    const outs = [...new Set([...byEmoji.get(name)].map(groupName))].sort();
    md += `| ${name}.svg | ${outs.join(', ')} |\n`;
  }
  md += `\nNo other third-party pictures, fonts or data are used by these pictures.\n`;
  const p = path.join(ASSETS, 'credits/game-art.md');
  fs.mkdirSync(path.dirname(p), { recursive: true });
  fs.writeFileSync(p, md);
  console.log('wrote assets/credits/game-art.md');
}

main().catch(e => { console.error(e.stack || e); process.exit(1); });

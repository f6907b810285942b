#!/usr/bin/env node
// Builds the game's icons, level frame, place backgrounds and factory art.
// Usage: node build.js [group ...]   groups: goods items weather level places factory (default: all)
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
    JSON.stringify({ emoji: [...lib.used.emoji].sort(), gameIcons: [...lib.used.gameIcons].sort() }, null, 1));
}

main().catch(e => { console.error(e.stack || e); process.exit(1); });

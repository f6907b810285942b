// The store: its room, counters, staff, customers, bubbles, shelf stock, care items and gifts.
// Staff and customers are drawn as a rounded body under a fluent emoji head, so every figure keeps
// the game's glossy style; states and levels change the pose, a badge and the apron.
'use strict';
const fs = require('fs');
const path = require('path');
const L = require('./lib');
const { f } = L;

const ASSETS = path.resolve(__dirname, '../../../assets');

// ---------- room ----------
// 1280 x 720: back wall with two long shelf boards (the stock stands on them, ShowItemScript), a
// wainscot, a wooden floor in perspective. The counters are separate pictures (Shop/counter).
function room() {
  const W = 1280, H = 720;
  const defs = L.linear('wall', [[0, '#fff0cc'], [1, '#f8dca0']], 0, 0, 0, 1) +
    `<pattern id="stripes" width="64" height="64" patternUnits="userSpaceOnUse"><rect width="64" height="64" fill="url(#wall)"/><rect width="26" height="64" fill="#ffffff" opacity="0.35"/></pattern>` +
    L.linear('wains', [[0, '#c8884a'], [1, '#9a5e2a']], 0, 0, 0, 1) +
    L.linear('floor', [[0, '#d9a766'], [1, '#b97e42']], 0, 0, 0, 1) +
    L.linear('shelf', [[0, '#e0a860'], [1, '#a86a30']], 0, 0, 0, 1) +
    L.linear('awn', [[0, '#ff6a5a'], [1, '#d8342a']], 0, 0, 0, 1) +
    L.radial('lamp', [[0, '#fffbe0', 0.85], [1, '#fff6c0', 0]], 0.5, 0.5, 0.5) + L.shadowFilter('sh', 3, 4, 0.3);
  let b = `<rect width="${W}" height="${H}" fill="url(#stripes)"/>`;
  const fy = 345;
  b += `<rect x="0" y="${fy}" width="${W}" height="${H - fy}" fill="url(#floor)"/>`;
  const vx = 640, vy = -600;
  for (let i = -14; i <= 14; i++) {
    const xb = 640 + i * 90, t = (fy - vy) / (H - vy), xt = vx + (xb - vx) * t;
    b += `<path d="M${f(xt)} ${fy} L${f(xb)} ${H}" stroke="#8a5628" stroke-width="2" opacity="0.45"/>`;
  }
  let y = fy, gap = 22;
  while (y < H) { y += gap; gap *= 1.22; b += `<path d="M0 ${f(y)} H${W}" stroke="#8a5628" stroke-width="1.6" opacity="0.3"/>`; }
  b += `<rect x="0" y="${fy}" width="${W}" height="30" fill="#5a3010" opacity="0.18"/>`;
  b += `<rect x="0" y="305" width="${W}" height="${fy - 305}" fill="url(#wains)"/>`;
  b += `<rect x="0" y="300" width="${W}" height="10" fill="#e8b070" stroke="#7a4418" stroke-width="2"/>`;
  // a striped awning over the shelves
  for (let i = 0; i < 28; i++) {
    const x = i * 47;
    b += `<path d="M${x} 60 h47 v30 q-23.5 16 -47 0Z" fill="${i % 2 ? '#fff4e8' : 'url(#awn)'}" stroke="#8a1c14" stroke-width="2"/>`;
  }
  b += `<rect x="0" y="54" width="${W}" height="12" fill="#8a1c14"/>`;
  // two long boards: the goods stand at 148 and 248 (their feet near 183 and 283)
  for (const sy of [182, 282]) {
    b += `<g filter="url(#sh)"><rect x="44" y="${sy}" width="1046" height="16" rx="4" fill="url(#shelf)" stroke="#6a3a14" stroke-width="2"/></g>`;
    for (const bx of [90, 560, 1040]) b += `<path d="M${bx} ${sy + 16} l${bx < 600 ? 10 : -10} 14" stroke="#6a3a14" stroke-width="5" stroke-linecap="round"/>`;
  }
  for (const x of [250, 640, 1030]) b += `<circle cx="${x}" cy="430" r="170" fill="url(#lamp)" opacity="0.45"/>`;
  b += L.emoji('potted-plant', 1130, 188, 110);
  b += `<rect x="560" y="676" width="160" height="40" rx="10" fill="#c8403a" stroke="#7a1a14" stroke-width="3" opacity="0.9"/>`;
  return L.doc(W, H, defs, b);
}

// ---------- counter ----------
function counter() {
  const W = 300, H = 124;
  const defs = L.linear('top', [[0, '#f6d29a'], [1, '#d9a062']], 0, 0, 0, 1) +
    L.linear('front', [[0, '#c07a3c'], [1, '#8a4e1e']], 0, 0, 0, 1) +
    L.linear('reg', [[0, '#8ad0ff'], [1, '#3a86d0']], 0, 0, 0, 1) + L.shadowFilter('sh', 3, 4, 0.35);
  let b = `<g filter="url(#sh)">`;
  b += `<rect x="8" y="30" width="284" height="88" rx="10" fill="url(#front)" stroke="#5a2e0c" stroke-width="3"/>`;
  for (const x of [24, 114, 204]) b += `<rect x="${x}" y="52" width="72" height="52" rx="6" fill="none" stroke="#5a2e0c" stroke-width="2.5" opacity="0.55"/>`;
  b += `<rect x="2" y="18" width="296" height="22" rx="8" fill="url(#top)" stroke="#7a4418" stroke-width="3"/>`;
  // the cash register on the right of the top
  b += `<rect x="214" y="0" width="62" height="24" rx="5" fill="url(#reg)" stroke="#1c4a80" stroke-width="2.5"/>`;
  b += `<rect x="224" y="5" width="30" height="9" rx="2" fill="#eaffea"/>`;
  b += `</g>`;
  return L.doc(W, H, defs, b);
}

// ---------- figures ----------
// A body (shirt, apron or jacket) under an emoji head; pose tilts the figure.
function figure(W, H, head, shirt, opts = {}) {
  const id = opts.id || 'p';
  const defs = L.linear(id + 'shirt', [[0, L.shade(shirt, 0.25)], [1, L.shade(shirt, -0.2)]], 0, 0, 0, 1) +
    (opts.apron ? L.linear(id + 'apron', [[0, L.shade(opts.apron, 0.3)], [1, opts.apron]], 0, 0, 0, 1) : '') +
    L.shadowFilter(id + 'sh', 2.5, 3, 0.35) + (opts.defs || '');
  const cx = W / 2, headSize = W * 0.62, headY = opts.headY || H * 0.06;
  const bodyTop = headY + headSize * 0.8, bodyW = W * 0.72;
  let body = `<path d="M${f(cx - bodyW / 2)} ${f(H)} Q${f(cx - bodyW / 2)} ${f(bodyTop)} ${f(cx)} ${f(bodyTop)} Q${f(cx + bodyW / 2)} ${f(bodyTop)} ${f(cx + bodyW / 2)} ${f(H)}Z" fill="url(#${id}shirt)" stroke="${L.shade(shirt, -0.45)}" stroke-width="3"/>`;
  if (opts.apron) body += `<path d="M${f(cx - bodyW * 0.3)} ${f(bodyTop + 14)} h${f(bodyW * 0.6)} v${f(H - bodyTop - 14)} h${f(-bodyW * 0.6)}Z" fill="url(#${id}apron)" stroke="${L.shade(opts.apron, -0.4)}" stroke-width="2.5"/>`;
  if (opts.badge) body += opts.badge(cx, bodyTop);
  let b = `<g filter="url(#${id}sh)" transform="rotate(${opts.tilt || 0} ${f(cx)} ${f(H)})">${body}` +
    `<g ${opts.headTint || ''}>${L.emoji(head, cx - headSize / 2, headY, headSize)}</g>${opts.hands || ''}</g>`;
  b += opts.over || '';
  return L.doc(W, H, defs, b);
}

const STAFF = [
  { name: 'sakura', head: 'woman-cook-default', shirt: '#ff9ec4' },
  { name: 'peter', head: 'man-cook-default', shirt: '#7ec8ff' },
  { name: 'sarah', head: 'woman-office-worker-default', shirt: '#b89cff' },
  { name: 'nam', head: 'man-office-worker-default', shirt: '#8ee08a' },
];
// Apron colours by level: white, gold-cream, orange, royal red.
const APRONS = ['#ffffff', '#ffe9a8', '#ffb45a', '#ff6a5a'];
const STATES = {
  stand: {},
  sell: { product: true },
  sick: { tilt: -6, badge: 'face-with-thermometer', tint: 'green' },
  lazy: { tilt: 8, badge: 'yawning-face' },
  sleep: { tilt: 14, badge: 'zzz' },
};

// Above the counter only the head shows: a medal beside it tells a trained staff member's level.
const MEDALS = [null, '3rd-place-medal', '2nd-place-medal', '1st-place-medal'];

function staffJobs() {
  const jobs = [];
  const W = 170, H = 190;
  for (const s of STAFF) for (let level = 1; level <= 4; level++) for (const [state, o] of Object.entries(STATES)) {
    const tint = o.tint === 'green' ? `<filter id="ill"><feColorMatrix type="matrix" values="0.75 0.2 0 0 0  0.1 0.9 0.1 0 0.03  0 0.2 0.7 0 0  0 0 0 1 0"/></filter>` : '';
    // What shows above the counter is the top of the figure: badges and the bag stand beside the head.
    const medal = MEDALS[level - 1];
    const over = (medal ? L.emoji(medal, 4, 58, 44) : '') + (o.badge ? L.emoji(o.badge, W - 56, 0, 54) : '') +
      (o.product ? `<g>${L.emoji('shopping-bags', W - 60, 52, 56)}</g>` : '');
    jobs.push({
      out: `Shop/Staff/${s.name}${level - 1}/${state}.png`,
      svg: figure(W, H, s.head, s.shirt, { id: 's', apron: APRONS[level - 1], tilt: o.tilt, defs: tint, headTint: tint ? 'filter="url(#ill)"' : '', over, headY: 8 }),
    });
  }
  return jobs;
}

const CUSTOMERS = [
  ['oanh', 'woman-default', '#ff8a80'], ['bubu', 'boy-default', '#80c8ff'], ['monkey', 'monkey-face', '#c89a6a'],
  ['anna', 'girl-default', '#ffc46a'], ['james', 'man-default', '#6a8aff'], ['haru', 'person-blonde-hair-default', '#7ad6b0'],
  ['panda', 'panda', '#b0b0c0'], ['adam', 'man-beard-default', '#e07a5a'], ['tippi', 'woman-red-hair-default', '#d890f0'],
  ['kevin', 'man-curly-hair-default', '#ffd45a'],
];

function customerJobs() {
  const jobs = [];
  for (const [name, head, shirt] of CUSTOMERS) {
    jobs.push({ out: `Shop/Customer/${name}/normal.png`, svg: figure(132, 132, head, shirt, { id: 'c', headY: 2 }) });
    const red = `<filter id="cross"><feColorMatrix type="matrix" values="1.1 0.1 0.1 0 0.05  0 0.8 0 0 0  0 0 0.8 0 0  0 0 0 1 0"/></filter>`;
    jobs.push({
      out: `Shop/Customer/${name}/angry.png`,
      svg: figure(132, 132, head, shirt, { id: 'c', headY: 2, defs: red, headTint: 'filter="url(#cross)"', over: L.emoji('anger-symbol', 84, 0, 44) }),
    });
  }
  return jobs;
}

// ---------- small pictures ----------
function icon(name, size = 96, glow = false) {
  const defs = L.shadowFilter('sh', 2.5, 3, 0.35) + (glow ? L.glowFilter('gl', 5) : '');
  const inner = L.emoji(name, size * 0.1, size * 0.08, size * 0.8);
  return L.doc(size, size, defs, `<g filter="url(#${glow ? 'gl' : 'sh'})">${inner}</g>`);
}

function bubble() {
  const W = 132, H = 112;
  const defs = L.shadowFilter('sh', 2.5, 3, 0.3);
  return L.doc(W, H, defs, `<g filter="url(#sh)"><path d="M18 8 H114 Q126 8 126 20 V78 Q126 90 114 90 H40 L14 108 L24 90 H18 Q6 90 6 78 V20 Q6 8 18 8Z" fill="#ffffff" stroke="#7a4418" stroke-width="3"/></g>`);
}

// The brass-edged plate on a counter's front behind the staff member's level stars.
function plate() {
  const defs = L.linear('pl', [[0, '#7a4418'], [1, '#4a2408']], 0, 0, 0, 1) + L.shadowFilter('sh', 1.5, 2, 0.35);
  return L.doc(112, 34, defs, `<g filter="url(#sh)"><rect x="3" y="3" width="106" height="27" rx="13" fill="url(#pl)" stroke="#e8b450" stroke-width="2.5"/></g>`);
}

function alert() {
  const defs = L.radial('ar', [[0, '#ff8a7a'], [1, '#d8261c']], 0.4, 0.35, 0.7) + L.shadowFilter('sh', 2, 2, 0.35);
  return L.doc(56, 56, defs, `<g filter="url(#sh)"><circle cx="28" cy="28" r="24" fill="url(#ar)" stroke="#ffffff" stroke-width="4"/><rect x="24" y="12" width="8" height="20" rx="4" fill="#ffffff"/><circle cx="28" cy="41" r="4.5" fill="#ffffff"/></g>`);
}

function gift(inside) {
  const size = 100;
  const defs = L.shadowFilter('sh', 2.5, 3, 0.35);
  let b = `<g filter="url(#sh)">${L.emoji('wrapped-gift', 6, 14, 84)}</g>`;
  if (inside) b += `<g filter="url(#sh)">${L.emoji(inside, 44, 0, 52)}</g>`;
  return L.doc(size, size, defs, b);
}

// A slot's shelf picture: n pieces of the product, stacked in a small pyramid on the board.
function shelfItem(productId, n) {
  const W = 112, H = 74;
  const file = path.join(ASSETS, 'Goods/product', productId + '.png');
  const href = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  const rows = [];
  let left = n, width = Math.min(n, n <= 3 ? n : Math.ceil(n / 2) + (n > 6 ? 0 : 0));
  while (left > 0) { const k = Math.min(width, left); rows.push(k); left -= k; width = Math.max(1, width - 1); }
  const size = n === 1 ? 64 : n <= 3 ? 46 : 38;
  let b = '';
  rows.forEach((k, r) => {
    const y = H - size - r * size * 0.55;
    for (let i = 0; i < k; i++) {
      const x = W / 2 - (k * size * 0.78) / 2 + i * size * 0.78 - size * 0.11;
      b += `<image href="${href}" x="${f(x)}" y="${f(y)}" width="${size}" height="${size}"/>`;
    }
  });
  return L.doc(W, H, L.shadowFilter('sh', 2, 2, 0.3), `<g filter="url(#sh)">${b}</g>`);
}

// Bread stands in a wicker basket: n baguettes fanned out of it, their lower ends inside (the
// basket is drawn again over them, cut to its body), so that a stock of bread never reads as a pile
// of boxes, as stacked loaves do at shelf size.
function breadBasket(n) {
  const W = 112, H = 74;
  const basket = 70, bx = (W - basket) / 2, by = H - basket + 8, rim = by + basket * 0.44;
  const stick = 40;
  let b = `<g filter="url(#sh)">${L.emoji('basket', bx, by, basket)}</g><g filter="url(#sh)">`;
  // up to three in front; more stand behind them, higher and in the gaps between
  const stand = (cx, rise, tilt) => {
    const cy = rim - stick * 0.2 - rise;
    // the picture lies at 45 degrees; -45 stands it up
    b += L.emojiC('baguette-bread', cx, cy, stick, `transform="rotate(${f(-45 + tilt)} ${f(cx)} ${f(cy)})"`);
  };
  const FRONT = [[0], [-10, 10], [-18, 0, 18]], BACK = [[], [0], [-9, 9], [-30, 0, 30]];
  const front = FRONT[Math.min(n, 3) - 1], back = BACK[n - front.length];
  back.forEach(x => stand(W / 2 + x, 12, x * 0.9));
  front.forEach(x => stand(W / 2 + x, 0, x * 1.2));
  b += `</g><clipPath id="body"><rect x="0" y="${f(rim + 4)}" width="${W}" height="${H}"/></clipPath>`;
  b += `<g clip-path="url(#body)">${L.emoji('basket', bx, by, basket)}</g>`;
  return L.doc(W, H, L.shadowFilter('sh', 2, 2, 0.3), b);
}

const PICTURE_COUNTS = [6, 9, 6, 6, 1, 1, 1, 1, 9, 6, 9, 6, 6, 1, 6, 9];

function jobs() {
  const list = [
    { out: 'Store/background.png', svg: room(), quality: '70-92' },
    { out: 'Shop/counter.png', svg: counter() },
    { out: 'Shop/bubble.png', svg: bubble() },
    { out: 'Shop/alert.png', svg: alert() },
    { out: 'Shop/plate.png', svg: plate() },
    { out: 'Shop/training.png', svg: icon('graduation-cap', 64) },
    { out: 'Shop/tip.png', svg: icon('money-with-wings', 64) },
    { out: 'Shop/Care/sick.png', svg: icon('pill', 72, true) },
    { out: 'Shop/Care/lazy.png', svg: icon('hot-beverage', 72, true) },
    { out: 'Shop/Care/sleep.png', svg: icon('alarm-clock', 72, true) },
    { out: 'Shop/attr_speed.png', svg: icon('high-voltage', 48) },
    { out: 'Shop/attr_health.png', svg: icon('red-heart', 48) },
    { out: 'Shop/attr_mental.png', svg: icon('brain', 48) },
    { out: 'Shop/ItemWeather/Kem.png', svg: icon('ice-cream', 88) },
    { out: 'Shop/ItemWeather/O.png', svg: icon('umbrella', 88) },
    { out: 'Shop/ItemWeather/Gangtay.png', svg: icon('gloves', 88) },
    { out: 'Shop/ItemWeather/Hop_.png', svg: gift(null) },
    { out: 'Shop/ItemWeather/Hop_Kem.png', svg: gift('ice-cream') },
    { out: 'Shop/ItemWeather/Hop_O.png', svg: gift('umbrella') },
    { out: 'Shop/ItemWeather/Hop_Gangtay.png', svg: gift('gloves') },
  ];
  PICTURE_COUNTS.forEach((count, slot) => {
    for (let n = 1; n <= count; n++) list.push({ out: `Shop/Product/item${slot}_${n}.png`, svg: slot === 0 ? breadBasket(n) : shelfItem(slot + 7, n) });
  });
  return list.concat(staffJobs(), customerJobs());
}

module.exports = { jobs };

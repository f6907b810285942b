// Place backgrounds: the farm's fields and the town square (the store's room is drawn with the store, store.js).
'use strict';
const L = require('./lib');
const f = L.f;

// ---- small scenery pieces ----
function cloud(cx, cy, s, op = 0.95) {
  const parts = [[-40, 8, 30], [-12, -8, 38], [22, -2, 32], [46, 10, 24], [0, 14, 34]];
  return `<g opacity="${op}">` + parts.map(([x, y, r]) => `<circle cx="${f(cx + x * s)}" cy="${f(cy + y * s + 4 * s)}" r="${f(r * s)}" fill="#c9def0"/>`).join('') +
    parts.map(([x, y, r]) => `<circle cx="${f(cx + x * s)}" cy="${f(cy + y * s)}" r="${f(r * s)}" fill="#ffffff"/>`).join('') + `</g>`;
}
function tufts(rnd, n, x0, y0, x1, y1, col, avoid) {
  let d = '';
  for (let i = 0; i < n; i++) {
    const x = x0 + rnd() * (x1 - x0), y = y0 + rnd() * (y1 - y0);
    if (avoid && avoid(x, y)) continue;
    const s = 0.7 + rnd() * 0.6;
    d += `M${f(x - 5 * s)} ${f(y)} q${f(1 * s)} ${f(-7 * s)} ${f(-1 * s)} ${f(-11 * s)} M${f(x)} ${f(y)} q0 ${f(-9 * s)} ${f(2 * s)} ${f(-14 * s)} M${f(x + 5 * s)} ${f(y)} q${f(-1 * s)} ${f(-7 * s)} ${f(3 * s)} ${f(-10 * s)} `;
  }
  return `<path d="${d}" stroke="${col}" stroke-width="2.2" fill="none" stroke-linecap="round" opacity="0.55"/>`;
}
function flowers(rnd, n, x0, y0, x1, y1, cols) {
  let b = '';
  for (let i = 0; i < n; i++) {
    const x = x0 + rnd() * (x1 - x0), y = y0 + rnd() * (y1 - y0), c = cols[Math.floor(rnd() * cols.length)], r = 3 + rnd() * 2;
    for (let k = 0; k < 5; k++) { const a = k * 1.2566; b += `<circle cx="${f(x + Math.cos(a) * r)}" cy="${f(y + Math.sin(a) * r)}" r="${f(r * 0.75)}" fill="${c}"/>`; }
    b += `<circle cx="${f(x)}" cy="${f(y)}" r="${f(r * 0.6)}" fill="#fff3a0"/>`;
  }
  return b;
}
function bush(cx, cy, s, col = '#4fae3a') {
  const dk = L.shade(col, -0.25), lt = L.shade(col, 0.25);
  return `<ellipse cx="${f(cx)}" cy="${f(cy + 16 * s)}" rx="${f(44 * s)}" ry="${f(10 * s)}" fill="#000" opacity="0.15"/>` +
    [[-24, 2, 22], [0, -8, 28], [24, 2, 22]].map(([x, y, r]) => `<circle cx="${f(cx + x * s)}" cy="${f(cy + y * s)}" r="${f(r * s)}" fill="${dk}"/>`).join('') +
    [[-22, -2, 18], [0, -12, 23], [22, -2, 18]].map(([x, y, r]) => `<circle cx="${f(cx + x * s)}" cy="${f(cy + y * s)}" r="${f(r * s)}" fill="${col}"/>`).join('') +
    `<ellipse cx="${f(cx - 6 * s)}" cy="${f(cy - 22 * s)}" rx="${f(10 * s)}" ry="${f(6 * s)}" fill="${lt}" opacity="0.8"/>`;
}
function treeShadow(cx, cy, s) { return `<ellipse cx="${f(cx)}" cy="${f(cy)}" rx="${f(40 * s)}" ry="${f(12 * s)}" fill="#1e4a14" opacity="0.22"/>`; }
function tree(name, cx, baseY, size) { return treeShadow(cx, baseY - size * 0.05, size / 90) + L.emoji(name, cx - size / 2, baseY - size, size); }
function fence(x0, y0, x1, y1, step = 34) {
  const n = Math.max(1, Math.round(Math.hypot(x1 - x0, y1 - y0) / step));
  let b = `<path d="M${x0} ${y0 - 22} L${x1} ${y1 - 22} M${x0} ${y0 - 10} L${x1} ${y1 - 10}" stroke="#7a4a1e" stroke-width="7" stroke-linecap="round"/>` +
    `<path d="M${x0} ${y0 - 22} L${x1} ${y1 - 22} M${x0} ${y0 - 10} L${x1} ${y1 - 10}" stroke="#d9a060" stroke-width="4" stroke-linecap="round"/>`;
  for (let i = 0; i <= n; i++) {
    const x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
    b += `<rect x="${f(x - 5)}" y="${f(y - 34)}" width="10" height="36" rx="3" fill="#e0aa6a" stroke="#6a3a14" stroke-width="2.5"/>`;
  }
  return b;
}

// A red barn drawn with flat shapes (no emoji has one).
function barn(x, y, s) {
  const P = (pts) => 'M' + pts.map(([a, b]) => f(x + a * s) + ' ' + f(y + b * s)).join(' L') + 'Z';
  return `<ellipse cx="${f(x + 100 * s)}" cy="${f(y + 182 * s)}" rx="${f(130 * s)}" ry="${f(18 * s)}" fill="#1e4a14" opacity="0.2"/>` +
    `<path d="${P([[10, 80], [100, 10], [190, 80], [190, 180], [10, 180]])}" fill="#d8403a" stroke="#6a1410" stroke-width="${f(4 * s)}" stroke-linejoin="round"/>` +
    `<path d="${P([[0, 86], [100, 0], [200, 86], [188, 94], [100, 20], [12, 94]])}" fill="#fff4e0" stroke="#6a1410" stroke-width="${f(3 * s)}" stroke-linejoin="round"/>` +
    `<rect x="${f(x + 60 * s)}" y="${f(y + 100 * s)}" width="${f(80 * s)}" height="${f(80 * s)}" fill="#fff4e0" stroke="#6a1410" stroke-width="${f(3 * s)}"/>` +
    `<rect x="${f(x + 68 * s)}" y="${f(y + 108 * s)}" width="${f(64 * s)}" height="${f(72 * s)}" fill="#b8302a"/>` +
    `<path d="M${f(x + 68 * s)} ${f(y + 108 * s)} L${f(x + 132 * s)} ${f(y + 180 * s)} M${f(x + 132 * s)} ${f(y + 108 * s)} L${f(x + 68 * s)} ${f(y + 180 * s)}" stroke="#fff4e0" stroke-width="${f(6 * s)}"/>` +
    `<rect x="${f(x + 84 * s)}" y="${f(y + 46 * s)}" width="${f(32 * s)}" height="${f(28 * s)}" fill="#ffe9a0" stroke="#6a1410" stroke-width="${f(3 * s)}"/>` +
    `<path d="M${f(x + 20 * s)} ${f(y + 120 * s)} H${f(x + 50 * s)} M${f(x + 150 * s)} ${f(y + 120 * s)} H${f(x + 180 * s)}" stroke="#a82c26" stroke-width="${f(3 * s)}"/>`;
}
function silo(x, y, s) {
  return `<rect x="${f(x)}" y="${f(y + 30 * s)}" width="${f(56 * s)}" height="${f(150 * s)}" fill="#c8d4dc" stroke="#4a5a66" stroke-width="${f(3.5 * s)}"/>` +
    `<path d="M${f(x)} ${f(y + 32 * s)} Q${f(x + 28 * s)} ${f(y - 6 * s)} ${f(x + 56 * s)} ${f(y + 32 * s)}Z" fill="#8a9aa8" stroke="#4a5a66" stroke-width="${f(3.5 * s)}" stroke-linejoin="round"/>` +
    [60, 90, 120, 150].map(v => `<path d="M${f(x)} ${f(y + v * s)} H${f(x + 56 * s)}" stroke="#8a9aa8" stroke-width="${f(2.5 * s)}"/>`).join('') +
    `<rect x="${f(x + 8 * s)}" y="${f(y + 36 * s)}" width="${f(8 * s)}" height="${f(140 * s)}" fill="#fff" opacity="0.45"/>`;
}

// ---------- farm ----------
// 1600 x 1040: the farm panel is dragged up to 150 px each way, so it is larger than the screen.
function farm() {
  const W = 1600, H = 1040, rnd = L.rng(7);
  const defs = L.linear('sky', [[0, '#7cc8ff'], [1, '#d8f0ff']], 0, 0, 0, 1) +
    L.linear('grass', [[0, '#a6dc6a'], [0.5, '#94d25c'], [1, '#7cc24a']], 0, 0, 0, 1) +
    L.linear('hill', [[0, '#8fcf6a'], [1, '#6fb04a']], 0, 0, 0, 1) +
    L.linear('road', [[0, '#f0d49a'], [1, '#dcb878']], 0, 0, 0, 1) +
    L.radial('sun', [[0, '#fffbe0', 1], [1, '#fff3b0', 0]], 0.5, 0.5, 0.5) + L.blurFilter('soft', 18) +
    L.linear('water', [[0, '#8ee0ff'], [1, '#3aa8e0']], 0, 0, 0, 1);
  let b = `<rect width="${W}" height="${H}" fill="url(#grass)"/>`;
  // sky band and hills at the top
  b += `<rect width="${W}" height="230" fill="url(#sky)"/>`;
  b += `<circle cx="1340" cy="70" r="120" fill="url(#sun)"/>`;
  b += cloud(260, 80, 1.1) + cloud(700, 50, 0.8, 0.9) + cloud(1100, 110, 1.0) + cloud(1480, 60, 0.7, 0.85);
  b += `<path d="M0 200 Q200 120 420 180 Q640 110 880 170 Q1120 100 1360 165 Q1500 130 1600 150 V260 H0Z" fill="#b4dc8a"/>`;
  b += `<path d="M0 230 Q260 170 520 220 Q800 160 1080 215 Q1340 170 1600 210 V290 H0Z" fill="url(#hill)"/>`;
  // distant tree line
  for (let x = 20; x < W; x += 70 + rnd() * 40) { const s = 26 + rnd() * 16; b += `<circle cx="${f(x)}" cy="${f(222 - s * 0.3 + rnd() * 10)}" r="${f(s)}" fill="#5aa63e" opacity="0.9"/>`; }
  b += `<path d="M0 250 Q400 230 800 250 Q1200 270 1600 245 V1040 H0Z" fill="url(#grass)"/>`;
  // soft light and shade patches so the field is not flat
  b += `<defs>${L.radial('lp', [[0, '#e8ffc0', 0.45], [1, '#e8ffc0', 0]], 0.5, 0.5, 0.5)}${L.radial('dp', [[0, '#3a7a20', 0.22], [1, '#3a7a20', 0]], 0.5, 0.5, 0.5)}</defs>`;
  for (const [x, y, rx, ry, g] of [[700, 560, 420, 200, 'lp'], [1150, 760, 300, 150, 'lp'], [420, 820, 260, 130, 'dp'], [1100, 450, 260, 110, 'dp'], [820, 960, 380, 90, 'dp']])
    b += `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="url(#${g})"/>`;
  // mowed stripes for a soft texture
  for (let i = 0; i < 14; i++) b += `<path d="M${-400 + i * 160} 1040 L${200 + i * 160} 250 L${260 + i * 160} 250 L${-340 + i * 160} 1040Z" fill="#ffffff" opacity="0.035"/>`;
  // the farm yard with barn and silo, top left; farmhouse top right
  b += barn(120, 150, 0.95) + silo(330, 150, 1.0);
  b += tree('deciduous-tree', 470, 330, 130);
  b += L.emoji('house-with-garden', 1310, 120, 210);
  b += tree('evergreen-tree', 1260, 320, 120) + tree('evergreen-tree', 1530, 330, 110);
  // dirt road: from the barn down the left side, across the bottom, up to the house
  b += `<path d="M230 330 C 210 520 160 700 260 880 C 380 1010 1200 990 1360 880 C 1460 800 1440 520 1420 330" fill="none" stroke="#b8955a" stroke-width="70" stroke-linecap="round" opacity="0.5"/>`;
  b += `<path d="M230 330 C 210 520 160 700 260 880 C 380 1010 1200 990 1360 880 C 1460 800 1440 520 1420 330" fill="none" stroke="url(#road)" stroke-width="58" stroke-linecap="round"/>`;
  b += `<path d="M230 330 C 210 520 160 700 260 880 C 380 1010 1200 990 1360 880 C 1460 800 1440 520 1420 330" fill="none" stroke="#fff6d8" stroke-width="3" stroke-dasharray="2 26" stroke-linecap="round" opacity="0.7"/>`;
  // fences along the far edge of the yard
  b += fence(40, 350, 120, 350) + fence(560, 352, 1200, 352);
  // grass tufts and flowers, kept away from the open middle
  const open = (x, y) => x > 300 && x < 1320 && y > 380 && y < 900;
  b += tufts(rnd, 700, 0, 300, W, H, '#5a9e34', open);
  b += tufts(rnd, 140, 320, 400, 1300, 880, '#74b848');
  b += flowers(rnd, 40, 20, 380, 180, 1020, ['#ff7aa8', '#ffffff', '#ffd040']) + flowers(rnd, 40, 1450, 380, 1590, 1020, ['#ff7aa8', '#b08aff', '#ffffff']);
  b += flowers(rnd, 26, 300, 960, 1300, 1030, ['#ff7aa8', '#ffd040', '#ffffff']);
  // edge scenery
  b += bush(40, 520, 1.1) + bush(60, 760, 1.0, '#58b440') + bush(1560, 620, 1.1) + bush(1540, 900, 1.0, '#58b440');
  b += tree('deciduous-tree', 70, 1030, 150) + tree('deciduous-tree', 1530, 1040, 150) + tree('evergreen-tree', 1580, 520, 110);
  b += L.emoji('rock', 150, 960, 60) + L.emoji('rock', 1440, 950, 50);
  return L.doc(W, H, defs, b);
}

// ---------- town ----------
// 1280 x 720: six house lots around a square; lot centres (bottom middle of a house) in the docs.
const TOWN_LOTS = [[240, 300], [640, 270], [1040, 300], [240, 600], [640, 630], [1040, 600]];
function town() {
  const W = 1280, H = 720, rnd = L.rng(9);
  const defs = L.linear('sky', [[0, '#7cc8ff'], [1, '#e0f4ff']], 0, 0, 0, 1) +
    L.linear('grass', [[0, '#a6dc6a'], [1, '#84c652']], 0, 0, 0, 1) +
    L.linear('pave', [[0, '#f2e2c0'], [1, '#dcc49a']], 0, 0, 0, 1) +
    L.radial('plaza', [[0, '#f6ead0'], [1, '#e0caa0']], 0.5, 0.5, 0.5) +
    `<pattern id="cobble" width="40" height="24" patternUnits="userSpaceOnUse"><rect width="40" height="24" fill="url(#pave)"/><path d="M0 12 H40 M20 0 V12 M0 12 V24 M40 12 V24" stroke="#c4a878" stroke-width="1.6" fill="none"/></pattern>` +
    L.linear('water', [[0, '#9ae6ff'], [1, '#3aa8e0']], 0, 0, 0, 1) + L.shadowFilter('sh', 3, 4, 0.3);
  let b = `<rect width="${W}" height="${H}" fill="url(#grass)"/>`;
  b += `<rect width="${W}" height="150" fill="url(#sky)"/>`;
  b += cloud(180, 60, 0.9) + cloud(560, 40, 0.7, 0.9) + cloud(980, 70, 1.0);
  b += `<path d="M0 120 Q160 70 330 110 Q520 60 720 105 Q930 55 1120 100 Q1200 80 1280 90 V170 H0Z" fill="#b4dc8a"/>`;
  // distant roofs for a town feel
  for (let x = 30; x < W; x += 90 + rnd() * 40) {
    const h = 26 + rnd() * 18, w = 40 + rnd() * 20, col = ['#e07a5a', '#7ab0e0', '#e8b450', '#b08ad8'][Math.floor(rnd() * 4)];
    b += `<rect x="${f(x)}" y="${f(150 - h)}" width="${f(w)}" height="${f(h)}" fill="#fff2dc" opacity="0.85"/><path d="M${f(x - 4)} ${f(150 - h)} L${f(x + w / 2)} ${f(150 - h - 16)} L${f(x + w + 4)} ${f(150 - h)}Z" fill="${col}" opacity="0.85"/>`;
  }
  b += `<path d="M0 150 Q320 130 640 150 Q960 170 1280 145 V720 H0Z" fill="url(#grass)"/>`;
  b += `<defs>${L.radial('lp', [[0, '#e8ffc0', 0.4], [1, '#e8ffc0', 0]], 0.5, 0.5, 0.5)}${L.radial('dp', [[0, '#3a7a20', 0.2], [1, '#3a7a20', 0]], 0.5, 0.5, 0.5)}</defs>`;
  for (const [x, y, rx, ry, g] of [[640, 440, 520, 230, 'lp'], [120, 620, 220, 120, 'dp'], [1160, 640, 220, 120, 'dp'], [640, 700, 400, 60, 'dp']])
    b += `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="url(#${g})"/>`;
  b += tufts(rnd, 500, 0, 170, W, H, '#5a9e34', (x, y) => TOWN_LOTS.some(([lx, ly]) => Math.abs(x - lx) < 170 && y > ly - 150 && y < ly + 40) || Math.abs(y - 450) < 70);
  // main street across the middle and the square
  b += `<path d="M-20 450 Q320 420 640 450 Q960 480 1300 450" stroke="#c4a878" stroke-width="104" fill="none"/>`;
  b += `<path d="M-20 450 Q320 420 640 450 Q960 480 1300 450" stroke="url(#cobble)" stroke-width="96" fill="none"/>`;
  // side paths from the street to each lot
  for (const [x, y] of TOWN_LOTS) {
    const ty = y < 450 ? y + 10 : y - 20;
    b += `<path d="M${x} ${y < 450 ? 420 : 480} L${x} ${ty}" stroke="#c4a878" stroke-width="56"/><path d="M${x} ${y < 450 ? 420 : 480} L${x} ${ty}" stroke="url(#cobble)" stroke-width="50"/>`;
  }
  // house lots: paved pads with a stone rim
  for (const [x, y] of TOWN_LOTS) {
    b += `<ellipse cx="${x}" cy="${y - 14}" rx="150" ry="44" fill="#b89868"/>`;
    b += `<ellipse cx="${x}" cy="${y - 18}" rx="144" ry="40" fill="url(#cobble)"/>`;
    b += `<ellipse cx="${x}" cy="${y - 18}" rx="144" ry="40" fill="none" stroke="#fff6e0" stroke-width="2" opacity="0.6"/>`;
  }
  // square with fountain where the street meets the middle paths
  b += `<ellipse cx="640" cy="452" rx="130" ry="56" fill="#c4a878"/><ellipse cx="640" cy="450" rx="124" ry="52" fill="url(#cobble)"/>`;
  b += `<g filter="url(#sh)"><ellipse cx="640" cy="452" rx="62" ry="24" fill="#a8b8c4" stroke="#5a6a76" stroke-width="3"/><ellipse cx="640" cy="448" rx="52" ry="18" fill="url(#water)"/></g>`;
  b += L.emoji('fountain', 600, 378, 80);
  // trees and lamps between the lots and at the sides
  for (const [x, y] of [[440, 330], [840, 330], [440, 640], [840, 640], [30, 420], [1250, 420]]) b += tree('deciduous-tree', x, y, 110);
  for (const [x, y] of [[60, 710], [1220, 710]]) b += tree('evergreen-tree', x, y, 120);
  b += bush(110, 180, 0.7) + bush(1170, 180, 0.7);
  b += flowers(rnd, 24, 390, 505, 490, 535, ['#ff7aa8', '#ffd040', '#ffffff']) + flowers(rnd, 24, 790, 505, 890, 535, ['#ff7aa8', '#b08aff', '#ffffff']);
  for (const x of [330, 950]) {
    b += `<rect x="${x - 3}" y="340" width="6" height="64" fill="#4a4a5a"/><circle cx="${x}" cy="336" r="11" fill="#fff3a0" stroke="#4a4a5a" stroke-width="3"/>`;
  }
  return L.doc(W, H, defs, b);
}

function jobs() {
  return [
    { out: 'Farm/background.png', svg: farm(), quality: '70-92' },
    { out: 'Town/background.png', svg: town(), quality: '70-92' },
  ];
}

module.exports = { jobs, TOWN_LOTS };

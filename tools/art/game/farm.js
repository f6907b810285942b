// Farm art: the cells (closed and at each level: soil plots, pens with their fences, ponds), the
// four crops at three stages, the five animals at three stages, the farm's icons (seeds and young
// animals, shovel, medicine, clock, speed-up), the item frame and timer pieces, and the scenery
// that grows with the player's progress (well, dog house, house, fish pond, storehouse, windmill,
// dog, bushes, flowers, lamps).
'use strict';
const L = require('./lib');
const UI = require('./ui');
const goods = require('./goods');
const f = L.f;

const out = [];
const slices = [];
function add(name, svg, slice) {
  out.push({ out: name + '.png', svg });
  if (slice) slices.push({ image: name, ...slice });
}

// ---------- cells ----------
// A rounded plot bed seen from slightly above: w x h picture, the bed inset by pad.
function bed(id, w, h, top, side, edge, rows) {
  const pad = 8, r = 26;
  let defs = L.linear(id + 't', [[0, L.shade(top, 0.12)], [1, L.shade(top, -0.12)]], 0, 0, 0, 1) + L.shadowFilter(id + 's', 3, 4, 0.32);
  let b = `<g filter="url(#${id}s)">`;
  b += `<rect x="${pad}" y="${pad + 10}" width="${w - 2 * pad}" height="${h - 2 * pad - 10}" rx="${r}" fill="${side}" stroke="${edge}" stroke-width="3"/>`;
  b += `<rect x="${pad}" y="${pad}" width="${w - 2 * pad}" height="${h - 2 * pad - 12}" rx="${r}" fill="url(#${id}t)" stroke="${edge}" stroke-width="3"/>`;
  b += '</g>';
  for (let i = 0; i < rows; i++) {
    const y = pad + 22 + i * (h - 2 * pad - 44) / Math.max(1, rows - 1);
    b += `<path d="M${pad + 22} ${f(y)} Q${w / 2} ${f(y + 6)} ${w - pad - 22} ${f(y)}" stroke="${L.shade(top, -0.35)}" stroke-width="7" stroke-linecap="round" fill="none" opacity="0.75"/>`;
    b += `<path d="M${pad + 22} ${f(y - 4)} Q${w / 2} ${f(y + 2)} ${w - pad - 22} ${f(y - 4)}" stroke="${L.shade(top, 0.25)}" stroke-width="3" stroke-linecap="round" fill="none" opacity="0.6"/>`;
  }
  return { defs, body: b };
}
function lockBadge(cx, cy, s) { return L.emojiC('locked', cx, cy, 54 * s); }
function stones(rnd, w, h, n, col) {
  let b = '';
  for (let i = 0; i < n; i++) {
    const t = i / n, a = t * Math.PI * 2;
    const x = w / 2 + Math.cos(a) * (w / 2 - 12), y = h / 2 - 4 + Math.sin(a) * (h / 2 - 14);
    b += `<ellipse cx="${f(x)}" cy="${f(y)}" rx="${f(9 + rnd() * 5)}" ry="${f(6 + rnd() * 3)}" fill="${L.shade(col, rnd() * 0.3 - 0.15)}" stroke="#5a5048" stroke-width="2"/>`;
  }
  return b;
}
function plot(level) {
  const w = 220, h = 150;
  if (level === 0) {
    const g = bed('d0', w, h, '#8fbf5a', '#6a8f3a', '#4a6a26', 0);
    const rnd = L.rng(7);
    let tufts = '';
    for (let i = 0; i < 26; i++) { const x = 24 + rnd() * (w - 48), y = 24 + rnd() * (h - 60); tufts += `<path d="M${f(x)} ${f(y + 8)} l-5 -12 M${f(x)} ${f(y + 8)} l0 -15 M${f(x)} ${f(y + 8)} l6 -11" stroke="#4f7f2a" stroke-width="2.4" stroke-linecap="round"/>`; }
    const posts = [[30, 34], [w - 30, 34], [30, h - 40], [w - 30, h - 40]].map(([x, y]) => `<rect x="${x - 5}" y="${y - 22}" width="10" height="30" rx="3" fill="#c89058" stroke="#5a3412" stroke-width="2"/>`).join('');
    const rope = `<path d="M30 20 Q${w / 2} 34 ${w - 30} 20 M30 ${h - 54} Q${w / 2} ${h - 40} ${w - 30} ${h - 54}" stroke="#f0e0b0" stroke-width="3" fill="none"/>`;
    return L.doc(w, h, g.defs, g.body + tufts + posts + rope + lockBadge(w / 2, h / 2 - 6, 1));
  }
  const soil = ['#a8703e', '#9a6234', '#8a552c', '#7a4a26'][level - 1];
  const g = bed('d' + level, w, h, soil, L.shade(soil, -0.3), '#4a2a10', 3);
  let extra = '';
  if (level >= 2) extra += `<rect x="6" y="${h - 30}" width="${w - 12}" height="16" rx="7" fill="#c89058" stroke="#5a3412" stroke-width="2.5"/>`;
  if (level >= 3) extra += stones(L.rng(level), w, h, 14, '#b8b0a4');
  if (level >= 4) extra += [[18, 18], [w - 18, 18]].map(([x, y]) => L.emojiC('sunflower', x, y, 34)).join('');
  return L.doc(w, h, g.defs, g.body + extra);
}
// Pen floor (level) with straw and a trough; the fence comes in front of the animals.
function penFloor(level) {
  const w = 220, h = 170;
  if (level === 0) {
    const g = bed('c0', w, h, '#9cc266', '#6f9440', '#4a6a26', 0);
    let broken = '';
    for (const [x, y, a] of [[36, 40, -18], [80, 30, 12], [150, 36, -8], [190, 60, 22], [40, 120, 8]]) broken += `<rect x="${x - 5}" y="${y - 20}" width="10" height="28" rx="3" fill="#b88858" stroke="#5a3412" stroke-width="2" transform="rotate(${a} ${x} ${y})"/>`;
    return L.doc(w, h, g.defs, g.body + broken + lockBadge(w / 2, h / 2 - 6, 1));
  }
  const ground = ['#d8b878', '#d2b070', '#ccaa68', '#c8a460'][level - 1];
  const g = bed('c' + level, w, h, ground, L.shade(ground, -0.25), '#6a4a1a', 0);
  const rnd = L.rng(40 + level);
  let straw = '';
  for (let i = 0; i < 40; i++) { const x = 24 + rnd() * (w - 48), y = 22 + rnd() * (h - 60), a = rnd() * 180; straw += `<path d="M${f(x)} ${f(y)} l${f(Math.cos(a) * 10)} ${f(Math.sin(a) * 4)}" stroke="#f2d98a" stroke-width="2" stroke-linecap="round"/>`; }
  const trough = `<rect x="${w - 78}" y="26" width="56" height="20" rx="6" fill="#8a5a2a" stroke="#4a2a10" stroke-width="2.5"/><rect x="${w - 74}" y="28" width="48" height="8" rx="3" fill="#7ac0e8"/>`;
  const hay = level >= 2 ? `<ellipse cx="40" cy="34" rx="24" ry="14" fill="#f0c850" stroke="#a87a20" stroke-width="2.5"/>` : '';
  return L.doc(w, h, g.defs, g.body + straw + trough + hay);
}
function penFence(level) {
  const w = 220, h = 170;
  const wood = ['#d9a060', '#e0b070', '#c8d4e0', '#f0d070'][level - 1], edge = ['#6a3a14', '#6a3a14', '#3a4a5a', '#7a5a10'][level - 1];
  let b = '';
  const rail = (x0, y0, x1, y1) => `<path d="M${x0} ${y0} L${x1} ${y1}" stroke="${edge}" stroke-width="9" stroke-linecap="round"/><path d="M${x0} ${y0} L${x1} ${y1}" stroke="${wood}" stroke-width="5" stroke-linecap="round"/>`;
  b += rail(14, 40, 14, h - 30) + rail(w - 14, 40, w - 14, h - 30);
  b += rail(14, h - 34, w - 14, h - 34) + rail(14, h - 54, w - 14, h - 54);
  for (let i = 0; i <= 6; i++) { const x = 14 + i * (w - 28) / 6; b += `<rect x="${f(x - 6)}" y="${h - 70}" width="12" height="50" rx="4" fill="${wood}" stroke="${edge}" stroke-width="2.5"/>`; }
  for (const x of [14, w - 14]) b += `<rect x="${x - 6}" y="24" width="12" height="40" rx="4" fill="${wood}" stroke="${edge}" stroke-width="2.5"/>`;
  if (level >= 4) b += [14, w - 14].map(x => `<circle cx="${x}" cy="22" r="7" fill="#ffe070" stroke="#7a5a10" stroke-width="2"/>`).join('');
  return L.doc(w, h, L.shadowFilter('fs', 2, 3, 0.3), `<g filter="url(#fs)">${b}</g>`);
}
function pond(level) {
  const w = 210, h = 150;
  const defs = L.radial('pw', [[0, '#9ee4ff'], [0.7, '#3aa8e0'], [1, '#1a6aa8']], 0.45, 0.4, 0.6) + L.shadowFilter('ps', 3, 4, 0.3);
  if (level === 0) {
    const body = `<g filter="url(#ps)"><ellipse cx="${w / 2}" cy="${h / 2}" rx="${w / 2 - 10}" ry="${h / 2 - 14}" fill="#b89a6a" stroke="#6a4a24" stroke-width="3"/>` +
      `<ellipse cx="${w / 2}" cy="${h / 2 + 4}" rx="${w / 2 - 30}" ry="${h / 2 - 30}" fill="#9a7a4a"/></g>` +
      `<path d="M60 70 l20 10 l-8 12 M130 60 l-14 16 l12 8" stroke="#6a4a24" stroke-width="2.5" fill="none"/>` + lockBadge(w / 2, h / 2, 1);
    return L.doc(w, h, defs, body);
  }
  const rnd = L.rng(60 + level);
  let body = `<g filter="url(#ps)"><ellipse cx="${w / 2}" cy="${h / 2}" rx="${w / 2 - 10}" ry="${h / 2 - 14}" fill="#7a9a5a" stroke="#3a5a2a" stroke-width="3"/>` +
    `<ellipse cx="${w / 2}" cy="${h / 2 + 2}" rx="${w / 2 - 22}" ry="${h / 2 - 26}" fill="url(#pw)" stroke="#1a5a8a" stroke-width="2.5"/></g>`;
  body += `<path d="M70 60 q12 -6 24 0 M120 92 q12 -6 24 0" stroke="#e8f8ff" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.8"/>`;
  if (level >= 2) body += stones(rnd, w, h, 16, '#c0b8aa');
  if (level >= 3) body += `<ellipse cx="${w - 52}" cy="${h - 46}" rx="14" ry="8" fill="#4aa83a" stroke="#2a6a1a" stroke-width="2"/><ellipse cx="52" cy="50" rx="12" ry="7" fill="#4aa83a" stroke="#2a6a1a" stroke-width="2"/>`;
  if (level >= 4) body += L.emojiC('hibiscus', w - 40, 36, 30) + L.emojiC('hibiscus', 36, h - 40, 26);
  return L.doc(w, h, defs, body);
}

// ---------- crops: 200 x 130, two rows of plants over the bed ----------
const CROPS = {
  wheat: [['seedling', 0.42], ['herb', 0.62], ['*sheaf', 0.9]],
  tomato: [['seedling', 0.42], ['herb', 0.62], ['tomato', 0.6, 'herb']],
  grapes: [['seedling', 0.42], ['herb', 0.62], ['grapes', 0.62, 'herb']],
  strawberry: [['seedling', 0.42], ['four-leaf-clover', 0.55], ['strawberry', 0.52, 'four-leaf-clover']],
};
function crop(name, stage) {
  const w = 200, h = 130;
  const [em, k, leaf] = CROPS[name][stage - 1];
  const size = 64 * k * 1.35;
  let body = '';
  const places = [[40, 50], [100, 46], [160, 50], [70, 92], [130, 92]];
  let defs = L.shadowFilter('cs', 2, 3, 0.3);
  places.forEach(([x, y], i) => {
    if (em === '*sheaf') {
      // Our own golden sheaf (the goods picture of wheat), one per plant.
      const sheaf = goods.MATERIALS[1].draw();
      if (i === 0) defs += sheaf.defs;
      body += `<svg x="${f(x - size / 2)}" y="${f(y - size / 2)}" width="${f(size)}" height="${f(size)}" viewBox="0 0 128 128">${sheaf.body}</svg>`;
      return;
    }
    if (leaf) body += L.emojiC(leaf, x, y - 4, size * 0.95);
    body += L.emojiC(em, x + (leaf ? 6 : 0), y + (leaf ? 6 : 0), leaf ? size * 0.7 : size);
  });
  if (stage === 3) body += `<path d="${L.sparklePath(180, 18, 12, 4)}" fill="#fff6a0"/><path d="${L.sparklePath(22, 24, 9, 3)}" fill="#fff6a0"/>`;
  return L.doc(w, h, defs, `<g filter="url(#cs)">${body}</g>`);
}

// ---------- animals: 120 x 120 by stage ----------
const ANIMALS = {
  chicken: ['hatching-chick', 'baby-chick', 'chicken'],
  pig: ['pig', 'pig', 'pig'],
  cow: ['cow', 'cow', 'cow'],
  fish: ['tropical-fish', 'fish', 'fish'],
  shrimp: ['shrimp', 'shrimp', 'shrimp'],
};
function animal(name, stage) {
  const k = [0.74, 0.88, 1][stage - 1];
  const size = 104 * k;
  let body = `<ellipse cx="60" cy="${f(60 + size * 0.42)}" rx="${f(size * 0.36)}" ry="${f(size * 0.09)}" fill="#3a2a10" opacity="${name === 'fish' || name === 'shrimp' ? 0 : 0.22}"/>`;
  body += L.emojiC(ANIMALS[name][stage - 1], 60, 60, size);
  if (stage === 3) {
    if (name === 'chicken') body += L.emojiC('egg', 94, 94, 30);
    if (name === 'cow') body += L.emojiC('glass-of-milk', 96, 92, 32);
    body += `<path d="${L.sparklePath(104, 16, 12, 4)}" fill="#fff6a0"/>`;
  }
  return L.doc(120, 120, L.shadowFilter('as', 2, 3, 0.3), `<g filter="url(#as)">${body}</g>`);
}

// ---------- icons: 128 x 128 ----------
const BREEDS = ['wheat', 'tomato', 'grapes', 'strawberry', 'chicken', 'pig', 'cow', 'fish', 'shrimp'];
const BREED_ICON = ['sheaf-of-rice', 'tomato', 'grapes', 'strawberry', 'hatching-chick', 'pig', 'cow', 'tropical-fish', 'shrimp'];
function seedIcon(i) {
  const defs = L.linear('sb', [[0, '#f8e6b8'], [1, '#d8b070']], 0, 0, 0, 1) + L.shadowFilter('is', 2.5, 3, 0.35);
  let body;
  if (i < 4) {
    // A seed sack with the crop on its front.
    body = `<path d="M30 40 Q26 118 64 118 Q102 118 98 40 Q64 30 30 40Z" fill="url(#sb)" stroke="#7a5020" stroke-width="3.5"/>` +
      `<path d="M34 40 Q64 22 94 40 Q84 20 64 18 Q44 20 34 40Z" fill="#e8c888" stroke="#7a5020" stroke-width="3"/>` +
      `<path d="M40 38 Q64 48 88 38" stroke="#c0392b" stroke-width="5" fill="none" stroke-linecap="round"/>` +
      L.emojiC(BREED_ICON[i], 64, 80, 56);
  } else {
    body = `<circle cx="64" cy="66" r="50" fill="#fff6dc" stroke="#c07a38" stroke-width="5"/>` + L.emojiC(BREED_ICON[i], 64, 66, 74);
  }
  return L.doc(128, 128, defs, `<g filter="url(#is)">${body}</g>`);
}
function shovel() {
  const defs = L.linear('sh1', [[0, '#e8eef4'], [1, '#8a98a6']], 0, 0, 1, 0) + L.shadowFilter('ss', 2.5, 3, 0.35);
  const body = `<g filter="url(#ss)" transform="rotate(-35 64 64)"><rect x="58" y="8" width="12" height="66" rx="5" fill="#c8884a" stroke="#5a3412" stroke-width="3"/>` +
    `<rect x="46" y="4" width="36" height="12" rx="6" fill="#a86a30" stroke="#5a3412" stroke-width="3"/>` +
    `<path d="M42 72 H86 V92 Q86 120 64 124 Q42 120 42 92Z" fill="url(#sh1)" stroke="#3a4652" stroke-width="3.5"/>` +
    `<path d="M50 80 V98" stroke="#ffffff" stroke-width="4" opacity="0.7" stroke-linecap="round"/></g>`;
  return L.doc(128, 128, defs, body);
}
function medicine(fix) {
  let body = `<circle cx="64" cy="64" r="52" fill="${fix ? '#e6fff0' : '#fff0f0'}" stroke="${fix ? '#2e9a5a' : '#d83a3a'}" stroke-width="5"/>`;
  body += L.emojiC(fix ? 'syringe' : 'pill', 64, 62, 70);
  if (fix) body += `<path d="${L.sparklePath(100, 26, 14, 5)}" fill="#7af0a0"/><path d="${L.sparklePath(26, 96, 10, 4)}" fill="#7af0a0"/>`;
  else body += `<rect x="86" y="12" width="30" height="30" rx="8" fill="#d83a3a"/><path d="M101 18 V36 M92 27 H110" stroke="#fff" stroke-width="6" stroke-linecap="round"/>`;
  return L.doc(128, 128, L.shadowFilter('ms', 2.5, 3, 0.35), `<g filter="url(#ms)">${body}</g>`);
}
function faster() {
  const b = UI.roundButton('fb', 128, '#4aa8f0', L.gem('fg', 58, 66, 30, 'blue').body + L.emojiC('high-voltage', 90, 40, 42));
  return L.doc(128, 128, b.defs + L.gem('fg', 58, 66, 30, 'blue').defs, b.body);
}

// ---------- frame and timer pieces ----------
function slot() {
  const defs = L.radial('sl', [[0, '#fffdf4'], [1, '#f0d8a8']], 0.5, 0.4, 0.6);
  return L.doc(104, 104, defs, `<circle cx="52" cy="52" r="46" fill="url(#sl)" stroke="#a86c34" stroke-width="4"/><circle cx="52" cy="52" r="40" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.7"/>`);
}
function tail() { return L.doc(44, 30, '', `<path d="M2 2 H42 L22 28Z" fill="#c07a38" stroke="#5a2e10" stroke-width="3" stroke-linejoin="round"/>`); }
function priceTag() {
  const defs = L.linear('pt', [[0, '#ffcf5a'], [1, '#e08a1a']], 0, 0, 0, 1);
  return L.doc(98, 36, defs, `<rect x="2" y="2" width="94" height="32" rx="16" fill="url(#pt)" stroke="#7a4206" stroke-width="3"/>`);
}
function bar(id, w, h, c1, c2) {
  const defs = L.linear(id, [[0, c1], [1, c2]], 0, 0, 0, 1);
  return L.doc(w, h, defs, `<rect x="2" y="2" width="${w - 4}" height="${h - 4}" rx="${(h - 4) / 2}" fill="url(#${id})" stroke="#3a2410" stroke-width="2"/>`);
}

// ---------- scenery ----------
function well(fine) {
  let b = `<ellipse cx="65" cy="132" rx="52" ry="12" fill="#1e4a14" opacity="0.2"/>`;
  b += `<rect x="22" y="78" width="86" height="54" rx="10" fill="${fine ? '#b8b0a4' : '#a89070'}" stroke="#4a4038" stroke-width="3"/>`;
  for (let i = 0; i < 3; i++) for (let j = 0; j < 4; j++) b += `<rect x="${26 + j * 21 + (i % 2) * 10}" y="${82 + i * 16}" width="18" height="12" rx="3" fill="${fine ? '#d0c8bc' : '#c0a880'}" stroke="#6a5a48" stroke-width="1.5"/>`;
  b += `<ellipse cx="65" cy="78" rx="43" ry="10" fill="#2a4a6a" stroke="#4a4038" stroke-width="3"/>`;
  if (fine) {
    b += `<rect x="26" y="20" width="8" height="60" fill="#8a5a2a" stroke="#4a2a10" stroke-width="2"/><rect x="96" y="20" width="8" height="60" fill="#8a5a2a" stroke="#4a2a10" stroke-width="2"/>`;
    b += `<path d="M12 28 L65 4 L118 28Z" fill="#d8403a" stroke="#6a1410" stroke-width="3" stroke-linejoin="round"/>`;
    b += `<path d="M34 44 H96" stroke="#6a3a14" stroke-width="4"/>` + L.emojiC('bucket', 65, 60, 26);
  } else {
    b += `<path d="M30 78 L40 30 M100 78 L90 30 M40 30 H90" stroke="#8a5a2a" stroke-width="6" stroke-linecap="round"/><path d="M65 30 V56" stroke="#6a5a48" stroke-width="2"/>`;
  }
  return L.doc(130, 150, L.shadowFilter('ws', 2.5, 3, 0.3), `<g filter="url(#ws)">${b}</g>`);
}
function dogHouse(fine) {
  const roof = fine ? '#3a8ad8' : '#a86a30';
  let b = `<ellipse cx="65" cy="112" rx="54" ry="8" fill="#1e4a14" opacity="0.2"/>`;
  b += `<rect x="20" y="50" width="90" height="62" fill="${fine ? '#f0c070' : '#c89058'}" stroke="#5a3412" stroke-width="3"/>`;
  b += `<path d="M8 56 L65 10 L122 56Z" fill="${roof}" stroke="#2a2a2a" stroke-width="3" stroke-linejoin="round"/>`;
  b += `<path d="M48 112 V82 Q65 62 82 82 V112Z" fill="#3a2410"/>`;
  if (fine) b += L.emojiC('bone', 65, 44, 26);
  return L.doc(130, 120, L.shadowFilter('ds', 2.5, 3, 0.3), `<g filter="url(#ds)">${b}</g>`);
}
function storehouse(fine) {
  let b = `<ellipse cx="100" cy="150" rx="92" ry="10" fill="#1e4a14" opacity="0.2"/>`;
  const wall = fine ? '#d8403a' : '#b08050';
  b += `<rect x="20" y="60" width="160" height="90" fill="${wall}" stroke="#4a1a10" stroke-width="3"/>`;
  b += `<path d="M8 66 L100 12 L192 66Z" fill="${fine ? '#fff4e0' : '#8a6038'}" stroke="#4a1a10" stroke-width="3" stroke-linejoin="round"/>`;
  b += `<rect x="70" y="90" width="60" height="60" fill="${fine ? '#fff4e0' : '#6a4424'}" stroke="#4a1a10" stroke-width="3"/>`;
  b += `<path d="M70 90 L130 150 M130 90 L70 150" stroke="${fine ? '#b8302a' : '#4a2a14'}" stroke-width="5"/>`;
  if (fine) b += L.emojiC('sheaf-of-rice', 40, 128, 34) + L.emojiC('sheaf-of-rice', 160, 128, 34);
  return L.doc(200, 160, L.shadowFilter('ks', 2.5, 3, 0.3), `<g filter="url(#ks)">${b}</g>`);
}
function house(fine) { return L.doc(210, 190, L.shadowFilter('hs', 3, 4, 0.3), `<ellipse cx="105" cy="178" rx="90" ry="10" fill="#1e4a14" opacity="0.22"/><g filter="url(#hs)">${L.emojiC(fine ? 'house-with-garden' : 'house', 105, 95, 180)}</g>`); }
function fishPond(fine) {
  const defs = L.radial('fp', [[0, '#a6e8ff'], [0.8, '#3aa0d8'], [1, '#1a6aa8']], 0.45, 0.4, 0.6) + L.shadowFilter('fs2', 3, 4, 0.3);
  let b = `<g filter="url(#fs2)"><ellipse cx="115" cy="78" rx="108" ry="62" fill="#6a9a4a" stroke="#3a5a2a" stroke-width="3"/><ellipse cx="115" cy="80" rx="92" ry="48" fill="url(#fp)" stroke="#1a5a8a" stroke-width="2.5"/></g>`;
  if (fine) b += stones(L.rng(88), 230, 156, 18, '#c0b8aa') + L.emojiC('tropical-fish', 90, 80, 40) + L.emojiC('fish', 150, 70, 34) + L.emojiC('hibiscus', 40, 40, 28);
  else b += `<path d="M80 70 q14 -8 28 0 M120 96 q14 -8 28 0" stroke="#e8f8ff" stroke-width="3" fill="none" stroke-linecap="round"/>`;
  return L.doc(230, 150, defs, b);
}
function windmill(fine) {
  let b = `<ellipse cx="75" cy="192" rx="60" ry="8" fill="#1e4a14" opacity="0.22"/>`;
  b += `<path d="M40 190 L56 40 H94 L110 190Z" fill="${fine ? '#e8e0d0' : '#c89058'}" stroke="#4a3420" stroke-width="3" stroke-linejoin="round"/>`;
  if (fine) for (let i = 0; i < 6; i++) b += `<path d="M${44 + i * 2} ${70 + i * 22} H${106 - i * 2}" stroke="#b8a890" stroke-width="2"/>`;
  else for (let i = 0; i < 6; i++) b += `<path d="M${50 + i * 2} ${60 + i * 22} H${100 - i * 2}" stroke="#8a5a2a" stroke-width="2"/>`;
  b += `<path d="M48 44 L75 14 L102 44Z" fill="${fine ? '#3a8ad8' : '#8a5a2a'}" stroke="#2a2a2a" stroke-width="3" stroke-linejoin="round"/>`;
  b += `<path d="M62 190 V160 Q75 146 88 160 V190Z" fill="#5a3412"/>`;
  return L.doc(150, 200, L.shadowFilter('ms2', 2.5, 3, 0.3), `<g filter="url(#ms2)">${b}</g>`);
}
function sails() {
  let b = '';
  for (let i = 0; i < 4; i++) {
    b += `<g transform="rotate(${i * 90} 85 85)"><rect x="80" y="6" width="10" height="78" fill="#8a5a2a" stroke="#3a2410" stroke-width="2"/><rect x="90" y="10" width="26" height="62" fill="#fff8e8" stroke="#6a4a2a" stroke-width="2"/>` +
      [24, 38, 52].map(y => `<path d="M90 ${y} H116" stroke="#c8b090" stroke-width="2"/>`).join('') + '</g>';
  }
  b += `<circle cx="85" cy="85" r="10" fill="#5a3412" stroke="#2a1a08" stroke-width="2"/>`;
  return L.doc(170, 170, '', b);
}
function dog() { return L.doc(90, 90, L.shadowFilter('dg', 2, 3, 0.3), `<ellipse cx="45" cy="82" rx="30" ry="6" fill="#1e4a14" opacity="0.22"/><g filter="url(#dg)">${L.emojiC('dog', 45, 48, 82)}</g>`); }
function bushPic() {
  const c = (cx, cy, r, col) => `<circle cx="${cx}" cy="${cy}" r="${r}" fill="${col}"/>`;
  const b = `<ellipse cx="75" cy="96" rx="64" ry="12" fill="#000" opacity="0.15"/>` + c(40, 70, 32, '#3a8a2a') + c(75, 56, 40, '#3a8a2a') + c(110, 70, 32, '#3a8a2a') +
    c(42, 66, 26, '#4fae3a') + c(75, 50, 33, '#4fae3a') + c(108, 66, 26, '#4fae3a') + `<ellipse cx="64" cy="34" rx="14" ry="8" fill="#8fd86a" opacity="0.8"/>`;
  return L.doc(150, 110, '', b);
}
function flowersPic() { return L.doc(110, 70, '', L.emojiC('tulip', 24, 40, 40) + L.emojiC('blossom', 56, 34, 36) + L.emojiC('sunflower', 88, 38, 40)); }
function lamp() {
  const b = `<rect x="27" y="40" width="6" height="96" fill="#3a4652" stroke="#1a2230" stroke-width="2"/><rect x="18" y="130" width="24" height="8" rx="3" fill="#3a4652"/>` +
    `<path d="M16 20 H44 L40 44 H20Z" fill="#ffe89a" stroke="#3a4652" stroke-width="3" stroke-linejoin="round"/><path d="M12 20 L30 6 L48 20Z" fill="#3a4652"/>`;
  return L.doc(60, 140, L.glowFilter('lg', 5, '#fff0a0', 0.7), `<g filter="url(#lg)">${b}</g>`);
}

function jobs() {
  out.length = 0; slices.length = 0;
  for (let l = 0; l <= 4; l++) add(`Farm/Cell/dat${l}`, plot(l));
  add('Farm/Cell/chuong0', penFloor(0));
  for (let l = 1; l <= 4; l++) { add(`Farm/Cell/chuong${l}-0`, penFloor(l)); add(`Farm/Cell/chuong${l}-1`, penFence(l)); }
  for (let l = 0; l <= 4; l++) add(`Farm/Cell/chuongca${l}`, pond(l));
  for (const name of Object.keys(CROPS)) for (let s = 1; s <= 3; s++) add(`Farm/Plant/${name}${s}`, crop(name, s));
  for (const name of Object.keys(ANIMALS)) for (let s = 1; s <= 3; s++) add(`Farm/Breed/${name}${s}`, animal(name, s));
  BREEDS.forEach((name, i) => add(`Farm/Icon/${i + 1}.${name}`, seedIcon(i)));
  add('Farm/Icon/xeng', shovel());
  add('Farm/Icon/Thuoc', medicine(false));
  add('Farm/Icon/Thuoc_fix', medicine(true));
  add('Farm/Icon/clock', L.doc(96, 96, L.shadowFilter('cl', 2, 3, 0.3), `<g filter="url(#cl)">${L.emojiC('stopwatch', 48, 48, 84)}</g>`));
  add('Farm/Icon/faster', faster());
  const frame = UI.panelPicture(240, 150, 40, 14, { rivets: true });
  add('Farm/Ui/item_frame', frame.svg, frame.slice);
  add('Farm/Ui/item_slot', slot());
  add('Farm/Ui/item_tail', tail());
  add('Farm/Ui/price_tag', priceTag(), { left: 18, top: 16, right: 18, bottom: 16 });
  const timer = UI.panelPicture(320, 76, 34, 10, {});
  add('Farm/Ui/timer_frame', timer.svg, timer.slice);
  add('Farm/Ui/timer_track', bar('tt', 160, 22, '#5a3a1a', '#3a2410'), { left: 11, top: 10, right: 11, bottom: 10 });
  add('Farm/Ui/timer_fill', bar('tf', 160, 22, '#b8f070', '#3aa82e'), { left: 11, top: 10, right: 11, bottom: 10 });
  const N = 'Farm/Upgrade/nag cap/';
  add(N + 'gieng/1', well(false)); add(N + 'gieng/2+3', well(true));
  add(N + 'chuong cho/1', dogHouse(false)); add(N + 'chuong cho/2+3', dogHouse(true));
  add(N + 'nha/1', house(false)); add(N + 'nha/2', house(true));
  add(N + 'ao ca/1', fishPond(false)); add(N + 'ao ca/2', fishPond(true));
  add(N + 'kho/1', storehouse(false)); add(N + 'kho/2', storehouse(true));
  add(N + 'xay gio/1', windmill(false)); add(N + 'xay gio/2', windmill(true)); add(N + 'xay gio/x', sails());
  add('Farm/Upgrade/dog', dog());
  add('Farm/Upgrade/bush', bushPic());
  add('Farm/Upgrade/flowers', flowersPic());
  add('Farm/Upgrade/lamp', lamp());
  // The flying coin and star of the harvest effects, named as the effects test them ("...vang", "...sao").
  add('Common/vang', L.doc(64, 64, L.coin('cv', 32, 32, 26).defs, L.coin('cv', 32, 32, 26).body));
  add('Common/sao', L.doc(64, 64, L.linear('sv', [[0, '#fff3a0'], [1, '#f0a020']], 0, 0, 0, 1), `<path d="${L.starPath(32, 34, 28, 12)}" fill="url(#sv)" stroke="#a05a10" stroke-width="3" stroke-linejoin="round"/>`));
  const list = '<?xml version="1.0" encoding="utf-8"?>\n<!-- Nine-slice margins (pixels of the picture) of the farm\'s stretchable pictures. -->\n<Slices>\n' +
    slices.map(s => `  <Slice image="${s.image}" left="${s.left}" top="${s.top}" right="${s.right}" bottom="${s.bottom}"/>`).join('\n') + '\n</Slices>\n';
  return out.concat([{ out: 'Farm/Ui/slices.xml', text: list }]);
}

module.exports = { jobs };

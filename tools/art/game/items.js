// Mission shop items (17), the bought tick, the selection frame and the six power-ups.
'use strict';
const L = require('./lib');

// Each item: main emoji, optional small emoji [name, x, y, size], optional badge kind.
const ITEMS = {
  1: { name: 'Super Seeds', main: 'seedling', extra: [['sparkles', 4, 6, 40]], badge: 'fast' },
  2: { name: 'Grown Faster', main: 'hatching-chick', badge: 'fast' },
  3: { name: 'Amazing Machine', main: 'gear', extra: [['high-voltage', 40, 30, 54]], badge: 'fast' },
  4: { name: 'Super Hands', main: 'waving-hand-default', badge: 'fast' },
  5: { name: 'Radio', main: 'radio', extra: [['musical-notes', 72, 0, 46]] },
  6: { name: 'Save Money', main: 'money-bag', extra: [['seedling', 2, 62, 50]], badge: 'pct' },
  7: { name: 'Sale-off', main: 'factory', badge: 'pct' },
  8: { name: 'Automatic', main: 'tractor', extra: [['sparkles', 78, 2, 40]] },
  9: { name: 'Machine Guide', main: 'open-book', extra: [['gear', 38, 18, 52]], badge: 'up' },
  10: { name: 'Star Bonus', main: 'glowing-star', badge: 'plus' },
  11: { name: 'Dr. X', main: 'health-worker-default', badge: 'cross' },
  12: { name: 'Mechanic', main: 'mechanic-default', extra: [['hammer-and-wrench', 74, 2, 46]] },
  13: { name: 'Take Care', main: 'heart-hands-default', extra: [['sparkling-heart', 78, 0, 44]] },
  14: { name: 'Best Ads', main: 'megaphone', badge: 'up' },
  15: { name: 'Percent +', main: 'bullseye', badge: 'plus' },
  16: { name: '15% Off', main: 'shopping-cart', badge: 'pct' },
  17: { name: 'Weather Gifts', main: 'wrapped-gift', extra: [['sun-behind-rain-cloud', 62, -2, 58]] },
};

function item(desc) {
  let defs = L.shadowFilter('sh', 2.6, 3.5, 0.42);
  const hasBadge = !!desc.badge;
  // main picture a little up-left when a badge sits in the corner
  let body = L.emoji(desc.main, hasBadge ? 8 : 12, hasBadge ? 6 : 10, hasBadge ? 100 : 104);
  for (const [n, x, y, s] of desc.extra || []) body += L.emoji(n, x, y, s);
  if (hasBadge) { const b = L.badge('b', desc.badge, 100, 100, 21); defs += b.defs; body += b.body; }
  return L.doc(128, 128, defs, `<g filter="url(#sh)">${body}</g>`);
}

// Green "bought" tick badge, 72 x 72.
function tick() {
  const b = L.badge('t', 'check', 36, 34, 27);
  return L.doc(72, 72, L.shadowFilter('sh', 2, 2.5, 0.4) + b.defs, `<g filter="url(#sh)">${b.body}</g>`);
}

// Glowing golden selection frame, 150 x 150, open in the middle.
function selectFrame() {
  const defs = L.linear('fg', [[0, '#fff6b0'], [0.5, '#ffd23a'], [1, '#f09a10']], 0, 0, 0, 1) +
    `<filter id="glow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="4"/></filter>`;
  const r = 'x="14" y="14" width="122" height="122" rx="24"';
  const body =
    `<rect ${r} fill="none" stroke="#ffe860" stroke-width="18" opacity="0.95" filter="url(#glow)"/>` +
    `<rect ${r} fill="none" stroke="#ffffff" stroke-width="6" opacity="0.8" filter="url(#glow)"/>` +
    `<rect ${r} fill="none" stroke="#a65f08" stroke-width="9"/>` +
    `<rect ${r} fill="none" stroke="url(#fg)" stroke-width="6"/>` +
    `<rect x="17" y="17" width="116" height="116" rx="21" fill="none" stroke="#ffffff" stroke-width="1.6" opacity="0.7"/>` +
    [[20, 20], [130, 20], [20, 130], [130, 130]].map(([x, y]) => `<path d="${L.sparklePath(x, y, 9, 2)}" fill="#ffffff"/>`).join('');
  return L.doc(150, 150, defs, body);
}

const POWERUPS = {
  1: { name: 'MoreMoney', col: '#58c65a', main: 'money-bag', badge: 'plus' },
  2: { name: 'MoreTime', col: '#46a0f0', main: 'alarm-clock', badge: 'plus' },
  3: { name: 'DoubleMoney', col: '#ee5a48', coins: true, badge: 'times2' },
  4: { name: 'PriceDrop', col: '#26b8a8', main: 'label', badge: 'down' },
  5: { name: 'CustomerIncrease', col: '#9c84ee', main: 'busts-in-silhouette', badge: 'plus' },
  6: { name: 'FillRateMeter', col: '#f0649e', main: 'glowing-star', badge: 'up' },
};

// Power-up medallion: coloured glossy disc in a gold rim, picture and badge.
function powerup(desc) {
  const c = desc.col;
  let defs = L.shadowFilter('sh', 2.6, 3.5, 0.42) + L.shadowFilter('sh2', 1.6, 2, 0.35) +
    L.radial('bg', [[0, L.shade(c, 0.45)], [0.65, c], [1, L.shade(c, -0.3)]], 0.45, 0.35, 0.7) +
    L.linear('rim', [[0, '#fff0a0'], [0.5, '#f4b830'], [1, '#a8620a']], 0, 0, 0, 1);
  let pic = '';
  if (desc.coins) {
    const a = L.coin('ca', 50, 70, 27), b = L.coin('cb', 74, 52, 27);
    defs += a.defs + b.defs;
    pic = b.body + a.body;
  } else pic = L.emoji(desc.main, 24, 20, 76);
  const bd = L.badge('pb', desc.badge, 98, 98, 21);
  defs += bd.defs;
  const body = `<g filter="url(#sh)">` +
    `<circle cx="62" cy="62" r="56" fill="url(#rim)" stroke="#8a4c06" stroke-width="2.5"/>` +
    `<circle cx="62" cy="62" r="47" fill="url(#bg)" stroke="${L.shade(c, -0.45)}" stroke-width="2"/>` +
    `<path d="M24 50 A40 40 0 0 1 100 50 Q62 40 24 50Z" fill="#ffffff" opacity="0.28"/>` +
    `<g filter="url(#sh2)">${pic}</g>${bd.body}</g>`;
  return L.doc(128, 128, defs, body);
}

function jobs() {
  const out = [];
  for (const [k, it] of Object.entries(ITEMS)) out.push({ out: `Mission/item shop/item${String(k).padStart(2, '0')}.png`, svg: item(it) });
  out.push({ out: 'Mission/item shop/tick.png', svg: tick() });
  out.push({ out: 'Mission/item shop/khung-chon.png', svg: selectFrame() });
  for (const [k, p] of Object.entries(POWERUPS)) out.push({ out: `Mission/powerup/${k}.png`, svg: powerup(p) });
  return out;
}

module.exports = { jobs, ITEMS, POWERUPS };

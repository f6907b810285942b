// Goods: the nine farm materials and the sixteen factory products, colour and grey.
'use strict';
const L = require('./lib');

// Material numbers 1..9 (farm breeds) and product numbers 7..22 (factory catalogue).
const MATERIALS = {
  1: { name: 'wheat', draw: wheatSheaf },
  2: { name: 'tomato', emoji: 'tomato' },
  3: { name: 'grapes', emoji: 'grapes' },
  4: { name: 'strawberry', emoji: 'strawberry' },
  5: { name: 'chicken', emoji: 'rooster' },
  6: { name: 'pig', emoji: 'pig-face' },
  7: { name: 'cow', emoji: 'cow-face' },
  8: { name: 'fish', emoji: 'fish' },
  9: { name: 'shrimp', emoji: 'shrimp' },
};
// The sixteen products of the factory catalogue (docs/MISSIONS.md: product number, text key, recipe).
const PRODUCTS = {
  7: { name: 'bread', emoji: 'bread' },
  8: { name: 'cookie', emoji: 'cookie' },
  9: { name: 'grape pie', draw: () => topped('pie', 'grapes') },
  10: { name: 'strawberry pie', draw: () => topped('pie', 'strawberry') },
  11: { name: 'shrimp cake', emoji: 'fried-shrimp' },
  12: { name: 'roast fish', draw: () => topped('fish', 'fire') },
  13: { name: 'roast chicken', emoji: 'poultry-leg' },
  14: { name: 'hamburger', emoji: 'hamburger' },
  15: { name: 'tomato juice', draw: () => juice(130, 'tomato') },
  16: { name: 'grape juice', draw: () => juice(212, 'grapes') },
  17: { name: 'strawberry juice', draw: () => juice(150, 'strawberry') },
  18: { name: 'strawberry milk', draw: () => topped('glass-of-milk', 'strawberry') },
  19: { name: 'fresh milk', emoji: 'glass-of-milk' },
  20: { name: 'butter', emoji: 'butter' },
  21: { name: 'grape milk', draw: () => topped('glass-of-milk', 'grapes') },
  22: { name: 'cheese', emoji: 'cheese-wedge' },
};

// A dish with what it is made of on a small badge at its lower right.
function topped(base, topping) {
  return { defs: '', body: L.emoji(base, 8, 6, 104) + L.emoji(topping, 66, 64, 54) };
}

// A golden sheaf of wheat tied with a red ribbon, drawn in a 128 box.
function wheatSheaf() {
  const defs = L.linear('wg', [[0, '#fff1a8'], [0.45, '#ffd15a'], [1, '#e09a1e']], 0, 0, 1, 1) +
    L.linear('ws', [[0, '#f2c45a'], [1, '#c98a22']], 0, 0, 1, 0) +
    L.linear('wr', [[0, '#ff6a6a'], [1, '#c9252f']], 0, 0, 0, 1);
  let body = '';
  const stalks = [[-26, 0.95], [-13, 1.0], [0, 1.05], [13, 1.0], [26, 0.95]];
  const base = [64, 118], tie = [64, 86];
  // stalks
  for (const [ang] of stalks) {
    const a = ang * Math.PI / 180;
    const tx = tie[0] + Math.sin(a) * 30, ty = tie[1] - Math.cos(a) * 30;
    const bx = base[0] - Math.sin(a) * 14, by = base[1];
    body += `<path d="M${L.f(bx)} ${by} L${L.f(tie[0] + Math.sin(a) * 2)} ${tie[1]} L${L.f(tx)} ${L.f(ty)}" stroke="#a86f16" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>`;
    body += `<path d="M${L.f(bx)} ${by} L${L.f(tie[0] + Math.sin(a) * 2)} ${tie[1]} L${L.f(tx)} ${L.f(ty)}" stroke="url(#ws)" stroke-width="3.4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>`;
  }
  // ears
  for (const [ang, k] of stalks) {
    const a = ang * Math.PI / 180;
    const sx = tie[0] + Math.sin(a) * 28, sy = tie[1] - Math.cos(a) * 28;
    const len = 46 * k;
    let ear = '';
    const n = 5;
    for (let i = n; i >= 0; i--) {
      const t = i / (n + 0.6);
      const cx = sx + Math.sin(a) * len * t, cy = sy - Math.cos(a) * len * t;
      const sizeK = 1 - t * 0.35;
      if (i === n) {
        ear += grain(cx + Math.sin(a) * 5, cy - Math.cos(a) * 5, ang, sizeK * 0.9);
        // awns on the tip
        ear += `<path d="M${L.f(cx + Math.sin(a) * 12)} ${L.f(cy - Math.cos(a) * 12)} l${L.f(Math.sin(a) * 9)} ${L.f(-Math.cos(a) * 9)}" stroke="#d8a032" stroke-width="1.4" stroke-linecap="round"/>`;
      } else {
        for (const side of [-1, 1]) {
          const off = 4.2 * sizeK;
          const gx = cx + Math.cos(a) * off * side, gy = cy + Math.sin(a) * off * side;
          const awnA = a + side * 0.55;
          ear += `<path d="M${L.f(gx)} ${L.f(gy)} l${L.f(Math.sin(awnA) * 17 * sizeK)} ${L.f(-Math.cos(awnA) * 17 * sizeK)}" stroke="#d39a2c" stroke-width="1.2" stroke-linecap="round" opacity="0.9"/>`;
          ear += grain(gx, gy, ang + side * 28, sizeK);
        }
      }
    }
    body += ear;
  }
  // ribbon
  body += `<path d="M44 82 Q64 90 84 82 L86 93 Q64 101 42 93Z" fill="url(#wr)" stroke="#8e1620" stroke-width="1.6" stroke-linejoin="round"/>`;
  body += `<path d="M46 84.5 Q64 91.5 82 84.5" stroke="#ffb0a8" stroke-width="1.6" fill="none" stroke-linecap="round" opacity="0.8"/>`;
  body += `<path d="M64 90 C52 80 44 86 48 94 C52 100 60 95 64 90Z M64 90 C76 80 84 86 80 94 C76 100 68 95 64 90Z" fill="url(#wr)" stroke="#8e1620" stroke-width="1.6" stroke-linejoin="round"/>`;
  body += `<path d="M62 92 L56 108 L61 106 L64 111 L66 94Z M66 92 L72 108 L67 106 L64 111 L62 94Z" fill="#d8333b" stroke="#8e1620" stroke-width="1.4" stroke-linejoin="round"/>`;
  body += `<circle cx="64" cy="91" r="4.2" fill="#e23e45" stroke="#8e1620" stroke-width="1.4"/>`;
  return { defs, body };
}
function grain(cx, cy, rotDeg, k) {
  return `<g transform="translate(${L.f(cx)} ${L.f(cy)}) rotate(${L.f(rotDeg)})"><ellipse rx="${L.f(4.6 * k)}" ry="${L.f(7.8 * k)}" fill="url(#wg)" stroke="#b8781a" stroke-width="1.3"/><ellipse cx="${L.f(-1.4 * k)}" cy="${L.f(-2.4 * k)}" rx="${L.f(1.4 * k)}" ry="${L.f(2.8 * k)}" fill="#fffbe0" opacity="0.85"/></g>`;
}

// A juice carton turned to the fruit's colour (hue rotation in degrees) with the fruit on its face.
function juice(hue, fruit) {
  const id = `juice${hue}`;
  const defs = `<filter id="${id}" color-interpolation-filters="sRGB"><feColorMatrix type="hueRotate" values="${hue}"/><feColorMatrix type="saturate" values="2.1"/><feComponentTransfer><feFuncR type="linear" slope="0.86"/><feFuncG type="linear" slope="0.8"/><feFuncB type="linear" slope="0.95"/></feComponentTransfer></filter>`;
  const body = `<g filter="url(#${id})">${L.emoji('beverage-box', 10, 8, 108)}</g>` + L.emoji(fruit, 33, 50, 46);
  return { defs, body };
}

// One 128 x 128 goods icon with its drop shadow; grey = used-up look.
function icon(desc, grey, size = 128) {
  let inner, defs = '';
  if (desc.draw) { const d = desc.draw(); inner = d.body; defs += d.defs; }
  else inner = L.emoji(desc.emoji, 10, 8, 108);
  defs += L.shadowFilter('sh', 2.6, 3.5, grey ? 0.3 : 0.42);
  if (grey) { defs += L.greyFilter('gr', 0.6, 0.07); inner = `<g filter="url(#gr)">${inner}</g>`; }
  const body = `<g transform="scale(${size / 128})"><g filter="url(#sh)">${inner}</g></g>`;
  return L.doc(size, size, defs, body);
}

function jobs() {
  const out = [];
  for (const [id, m] of Object.entries(MATERIALS)) {
    out.push({ out: `Goods/material/${id}.png`, svg: icon(m, false) });
    out.push({ out: `Goods/material_grey/${id}.png`, svg: icon(m, true) });
  }
  for (const [id, p] of Object.entries(PRODUCTS)) {
    out.push({ out: `Goods/product/${id}.png`, svg: icon(p, false) });
    out.push({ out: `Goods/product_grey/${id}.png`, svg: icon(p, true) });
  }
  return out;
}

module.exports = { jobs, MATERIALS, PRODUCTS, icon };

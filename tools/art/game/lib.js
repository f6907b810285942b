// Shared helpers for the game art builder: emoji inlining, filters, shapes.
// Every picture is an SVG string rendered by rsvg-convert; nothing here rasterises.
'use strict';
const fs = require('fs');
const path = require('path');

const CACHE = path.resolve(__dirname, '../../.cache/game');
const EMOJI_DIR = path.join(CACHE, 'node_modules/fluentui-emoji/icons/modern');

// Every third-party file used, for the credits check at the end of a build.
const used = { emoji: new Set() };

const emojiCache = new Map();
function loadEmoji(name) {
  if (emojiCache.has(name)) return emojiCache.get(name);
  const file = path.join(EMOJI_DIR, name + '.svg');
  const text = fs.readFileSync(file, 'utf8');
  const m = text.match(/^<svg([^>]*)>([\s\S]*)<\/svg>\s*$/);
  if (!m) throw new Error('unexpected svg layout: ' + file);
  const vb = (m[1].match(/viewBox="([^"]+)"/) || [])[1] || '0 0 32 32';
  // keep presentation attributes of the root (fluent roots carry fill="none")
  const attrs = m[1].replace(/\s(xmlns(:\w+)?|viewBox|width|height)="[^"]*"/g, '').trim();
  const rec = { vb, attrs, inner: m[2] };
  emojiCache.set(name, rec);
  return rec;
}

// An emoji placed in a size x size box whose top-left corner is (x, y).
// The fluent ids are UUIDs, so several emoji can share one document.
function emoji(name, x, y, size, extra = '') {
  const e = loadEmoji(name);
  used.emoji.add(name);
  return `<svg x="${f(x)}" y="${f(y)}" width="${f(size)}" height="${f(size)}" viewBox="${e.vb}" overflow="visible" data-emoji="${name}" ${e.attrs} ${extra}>${e.inner}</svg>`;
}
// Centred variant.
function emojiC(name, cx, cy, size, extra = '') {
  return emoji(name, cx - size / 2, cy - size / 2, size, extra);
}

function f(n) { return Number.isInteger(n) ? String(n) : n.toFixed(2); }

// Drop shadow made of blur + offset + merge (feDropShadow makes shapes vanish in librsvg).
function shadowFilter(id, blur = 2.5, dy = 3, opacity = 0.38, color = '#3b2410', dx = 0) {
  return `<filter id="${id}" x="-30%" y="-30%" width="160%" height="170%" color-interpolation-filters="sRGB">
<feGaussianBlur in="SourceAlpha" stdDeviation="${blur}"/><feOffset dx="${dx}" dy="${dy}" result="o"/>
<feFlood flood-color="${color}" flood-opacity="${opacity}"/><feComposite in2="o" operator="in" result="s"/>
<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;
}
// Soft outer glow of a colour.
function glowFilter(id, blur = 6, color = '#fff6a0', opacity = 0.9) {
  return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">
<feGaussianBlur in="SourceAlpha" stdDeviation="${blur}" result="b"/>
<feFlood flood-color="${color}" flood-opacity="${opacity}"/><feComposite in2="b" operator="in" result="g"/>
<feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;
}
// Grey: desaturated and darker, for used-up or locked goods.
function greyFilter(id, k = 0.62, lift = 0.06) {
  const r = 0.299 * k, g = 0.587 * k, b = 0.114 * k;
  const row = `${r.toFixed(3)} ${g.toFixed(3)} ${b.toFixed(3)} 0 ${lift}`;
  return `<filter id="${id}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="${row} ${row} ${row} 0 0 0 1 0"/></filter>`;
}
function hueFilter(id, deg, sat = 1) {
  return `<filter id="${id}" color-interpolation-filters="sRGB"><feColorMatrix type="hueRotate" values="${deg}"/>${sat !== 1 ? `<feColorMatrix type="saturate" values="${sat}"/>` : ''}</filter>`;
}
function blurFilter(id, s) {
  return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${s}"/></filter>`;
}

function linear(id, stops, x1 = 0, y1 = 0, x2 = 0, y2 = 1, extra = '') {
  return `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" ${extra}>${stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a !== undefined ? ` stop-opacity="${a}"` : ''}/>`).join('')}</linearGradient>`;
}
function radial(id, stops, cx = 0.5, cy = 0.5, r = 0.5, extra = '') {
  return `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}" ${extra}>${stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a !== undefined ? ` stop-opacity="${a}"` : ''}/>`).join('')}</radialGradient>`;
}

function doc(w, h, defs, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><defs>${defs}</defs>${body}</svg>\n`;
}

// Colour helpers.
function hex2rgb(h) { h = h.replace('#', ''); return [0, 2, 4].map(i => parseInt(h.substr(i, 2), 16)); }
function rgb2hex(c) { return '#' + c.map(v => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0')).join(''); }
function mix(a, b, t) { const A = hex2rgb(a), B = hex2rgb(b); return rgb2hex(A.map((v, i) => v + (B[i] - v) * t)); }
function shade(c, t) { return t >= 0 ? mix(c, '#ffffff', t) : mix(c, '#000000', -t); }

// Seeded random so reruns give the same pictures.
function rng(seed) {
  let s = seed >>> 0;
  return () => { s = (s + 0x6D2B79F5) >>> 0; let t = s; t = Math.imul(t ^ (t >>> 15), t | 1); t ^= t + Math.imul(t ^ (t >>> 7), t | 61); return ((t ^ (t >>> 14)) >>> 0) / 4294967296; };
}

// Five-pointed star path centred at (cx, cy).
function starPath(cx, cy, R, r, rot = -90, points = 5) {
  let d = '';
  for (let i = 0; i < points * 2; i++) {
    const a = (rot + i * 180 / points) * Math.PI / 180, rr = i % 2 ? r : R;
    d += (i ? 'L' : 'M') + f(cx + rr * Math.cos(a)) + ' ' + f(cy + rr * Math.sin(a));
  }
  return d + 'Z';
}
// Rounded star (soft points), good for badges and sparkles.
function sparklePath(cx, cy, R, r) {
  // four-point sparkle with curved sides
  return `M${f(cx)} ${f(cy - R)} Q${f(cx + r)} ${f(cy - r)} ${f(cx + R)} ${f(cy)} Q${f(cx + r)} ${f(cy + r)} ${f(cx)} ${f(cy + R)} Q${f(cx - r)} ${f(cy + r)} ${f(cx - R)} ${f(cy)} Q${f(cx - r)} ${f(cy - r)} ${f(cx)} ${f(cy - R)}Z`;
}

module.exports = {
  CACHE, EMOJI_DIR, used, emoji, emojiC, f, shadowFilter, glowFilter, greyFilter, hueFilter,
  blurFilter, linear, radial, doc, mix, shade, hex2rgb, rgb2hex, rng, starPath, sparklePath,
};

// ---- shared drawn pieces ----

// A gold coin with a raised star, centred at (cx, cy).
function coin(id, cx, cy, r) {
  const defs = radial(id + 'f', [[0, '#fff3a6'], [0.5, '#ffd23c'], [1, '#e89a12']], 0.38, 0.32, 0.75) +
    linear(id + 'r', [[0, '#ffe680'], [1, '#b86a08']], 0, 0, 0, 1) +
    linear(id + 's', [[0, '#fff8c8'], [1, '#f0a820']], 0, 0, 0, 1);
  const body = `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r)}" fill="url(#${id}r)" stroke="#8a4f06" stroke-width="${f(r * 0.07)}"/>` +
    `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r * 0.8)}" fill="url(#${id}f)" stroke="#c47c0c" stroke-width="${f(r * 0.05)}"/>` +
    `<path d="${starPath(cx, cy + r * 0.03, r * 0.5, r * 0.22)}" fill="url(#${id}s)" stroke="#b8700a" stroke-width="${f(r * 0.06)}" stroke-linejoin="round"/>` +
    `<path d="M${f(cx - r * 0.62)} ${f(cy - r * 0.3)} A${f(r * 0.7)} ${f(r * 0.7)} 0 0 1 ${f(cx + r * 0.2)} ${f(cy - r * 0.66)}" stroke="#ffffff" stroke-width="${f(r * 0.1)}" fill="none" stroke-linecap="round" opacity="0.75"/>`;
  return { defs, body };
}

// A faceted gem (the game's diamond), centred at (cx, cy), width 2r.
function gem(id, cx, cy, r, hue = 'blue') {
  const pal = hue === 'pink' ? ['#ffd0ec', '#ff6fc0', '#c21f86', '#7a0c55'] : ['#d8f6ff', '#5fd0ff', '#1f88e0', '#0d4f9a'];
  const t = cy - r * 0.62, m = cy - r * 0.15, b = cy + r * 0.85;
  const xl = cx - r, xr = cx + r, tl = cx - r * 0.55, tr = cx + r * 0.55;
  const defs = linear(id + 'a', [[0, pal[0]], [1, pal[1]]], 0, 0, 0, 1) + linear(id + 'b', [[0, pal[1]], [1, pal[2]]], 0, 0, 1, 1) +
    linear(id + 'c', [[0, pal[2]], [1, pal[3]]], 0, 0, 0, 1);
  const P = (pts) => 'M' + pts.map(p => f(p[0]) + ' ' + f(p[1])).join(' L') + 'Z';
  let body = '';
  body += `<path d="${P([[tl, t], [tr, t], [xr, m], [cx, b], [xl, m]])}" fill="url(#${id}b)" stroke="${pal[3]}" stroke-width="${f(r * 0.09)}" stroke-linejoin="round"/>`;
  body += `<path d="${P([[tl, t], [tr, t], [cx + r * 0.3, m], [cx - r * 0.3, m]])}" fill="url(#${id}a)"/>`;
  body += `<path d="${P([[tl, t], [cx - r * 0.3, m], [xl, m]])}" fill="${pal[0]}" opacity="0.8"/>`;
  body += `<path d="${P([[tr, t], [xr, m], [cx + r * 0.3, m]])}" fill="${pal[1]}"/>`;
  body += `<path d="${P([[xl, m], [cx - r * 0.3, m], [cx, b]])}" fill="${pal[1]}" opacity="0.9"/>`;
  body += `<path d="${P([[cx - r * 0.3, m], [cx + r * 0.3, m], [cx, b]])}" fill="url(#${id}b)"/>`;
  body += `<path d="${P([[cx + r * 0.3, m], [xr, m], [cx, b]])}" fill="url(#${id}c)"/>`;
  body += `<path d="${P([[tl, t], [tr, t], [xr, m], [cx, b], [xl, m]])}" fill="none" stroke="${pal[3]}" stroke-width="${f(r * 0.09)}" stroke-linejoin="round"/>`;
  body += `<path d="M${f(tl + r * 0.12)} ${f(t + r * 0.14)} L${f(cx - r * 0.05)} ${f(t + r * 0.14)}" stroke="#ffffff" stroke-width="${f(r * 0.1)}" stroke-linecap="round" opacity="0.9"/>`;
  body += `<path d="${sparklePath(cx + r * 0.5, t + r * 0.05, r * 0.3, r * 0.06)}" fill="#ffffff" opacity="0.95"/>`;
  return { defs, body };
}

// Round glossy badge with a white symbol: kind = plus, fast, up, down, pct, cross, times2, check, bang.
const BADGE_COL = {
  plus: ['#7be36b', '#22a33a', '#0f6a22'], fast: ['#7be36b', '#22a33a', '#0f6a22'], check: ['#7be36b', '#22a33a', '#0f6a22'],
  up: ['#7cc4ff', '#2a78e0', '#124a9c'], down: ['#ff8a70', '#e0302a', '#8e1414'], pct: ['#ff8a70', '#e0302a', '#8e1414'],
  tag: ['#7be36b', '#22a33a', '#0f6a22'], cross: ['#ffffff', '#eef2f6', '#8a98a8'], times2: ['#ffb24a', '#f07010', '#8e3e06'], bang: ['#ff8a70', '#e0302a', '#8e1414'],
};
function badge(id, kind, cx, cy, r) {
  const c = BADGE_COL[kind];
  const defs = linear(id + 'g', [[0, c[0]], [1, c[1]]], 0, 0, 0, 1);
  const s = r / 20; // symbols are drawn for r = 20
  const T = (d) => `<path d="${d}" transform="translate(${f(cx)} ${f(cy)}) scale(${f(s)})" stroke-linecap="round" stroke-linejoin="round" fill="none"`;
  const sym = (d, w = 5.5, col = '#ffffff') => `${T(d)} stroke="${c[2]}" stroke-width="${w + 3}" opacity="0.35"/>${T(d)} stroke="${col}" stroke-width="${w}"/>`;
  let g = '';
  switch (kind) {
    case 'plus': g = sym('M-9 0 H9 M0 -9 V9', 6); break;
    case 'fast': g = sym('M-10 -8 L-2 0 L-10 8 M1 -8 L9 0 L1 8', 5); break;
    case 'up': g = sym('M0 10 V-9 M-8 -2 L0 -10 L8 -2', 5.5); break;
    case 'down': g = sym('M0 -10 V9 M-8 2 L0 10 L8 2', 5.5); break;
    case 'check': g = sym('M-9 0 L-3 7 L9 -7', 6); break;
    case 'pct': g = sym('M7 -9 L-7 9', 4.5) + `<g transform="translate(${f(cx)} ${f(cy)}) scale(${f(s)})"><circle cx="-6" cy="-6" r="4.2" fill="none" stroke="#fff" stroke-width="3.4"/><circle cx="6" cy="6" r="4.2" fill="none" stroke="#fff" stroke-width="3.4"/></g>`; break;
    case 'cross': g = sym('M-8 0 H8 M0 -8 V8', 7, '#e8323a'); break;
    case 'times2': g = sym('M-12 -5 L-4 5 M-4 -5 L-12 5', 3.8) + sym('M1 -6 C1 -12 12 -12 12 -6 C12 -2 6 1 1 8 L13 8', 4.2); break;
    case 'tag': g = `<g transform="translate(${f(cx)} ${f(cy)}) scale(${f(s)})"><path d="M-13 0 L-5 -9 H11 V9 H-5 Z" fill="#ffffff" stroke="${c[2]}" stroke-width="2.4" stroke-linejoin="round"/><circle cx="-4" cy="0" r="2.9" fill="${c[1]}"/></g>`; break;
    case 'bang': g = sym('M0 -10 V3', 6) + `<circle cx="${f(cx)}" cy="${f(cy + 9 * s)}" r="${f(3.4 * s)}" fill="#fff"/>`; break;
  }
  const body = `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r)}" fill="url(#${id}g)" stroke="#ffffff" stroke-width="${f(r * 0.16)}"/>` +
    `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r * 1.08)}" fill="none" stroke="${c[2]}" stroke-width="${f(r * 0.07)}" opacity="0.6"/>` +
    `<ellipse cx="${f(cx)}" cy="${f(cy - r * 0.45)}" rx="${f(r * 0.6)}" ry="${f(r * 0.3)}" fill="#ffffff" opacity="0.35"/>` + g;
  return { defs, body };
}

module.exports.coin = coin;
module.exports.gem = gem;
module.exports.badge = badge;

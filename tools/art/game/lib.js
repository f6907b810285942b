// Shared helpers for the game art builder: emoji inlining, filters, shapes.
// Every picture is an SVG string rendered by rsvg-convert; nothing here rasterises.
'use strict';
const fs = require('fs');
const path = require('path');

const CACHE = path.resolve(__dirname, '../../.cache/game');
const EMOJI_DIR = path.join(CACHE, 'node_modules/fluentui-emoji/icons/modern');
const GI_JSON = path.join(CACHE, 'node_modules/@iconify-json/game-icons/icons.json');

// Every third-party file used, for the credits check at the end of a build.
const used = { emoji: new Set(), gameIcons: new Set() };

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
  return `<svg x="${f(x)}" y="${f(y)}" width="${f(size)}" height="${f(size)}" viewBox="${e.vb}" overflow="visible" ${e.attrs} ${extra}>${e.inner}</svg>`;
}
// Centred variant.
function emojiC(name, cx, cy, size, extra = '') {
  return emoji(name, cx - size / 2, cy - size / 2, size, extra);
}

let giData = null;
// A single-colour game-icons shape (512 x 512 viewBox), filled with `fill`.
function gameIcon(name, x, y, size, fill, extra = '') {
  if (!giData) giData = JSON.parse(fs.readFileSync(GI_JSON, 'utf8'));
  const ic = giData.icons[name];
  if (!ic) throw new Error('no game icon ' + name);
  used.gameIcons.add(name);
  const w = ic.width || giData.width || 512, h = ic.height || giData.height || 512;
  const body = ic.body.replace(/currentColor/g, fill);
  return `<svg x="${f(x)}" y="${f(y)}" width="${f(size)}" height="${f(size)}" viewBox="0 0 ${w} ${h}" overflow="visible" ${extra}>${body}</svg>`;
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
  CACHE, EMOJI_DIR, used, emoji, emojiC, gameIcon, f, shadowFilter, glowFilter, greyFilter, hueFilter,
  blurFilter, linear, radial, doc, mix, shade, hex2rgb, rgb2hex, rng, starPath, sparklePath,
};

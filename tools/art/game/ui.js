// Drawn UI pieces shared by the level frame and the factory: wooden panels, plaques,
// round buttons and white symbols. All sizes in pixels of the rendered picture.
'use strict';
const L = require('./lib');
const f = L.f;

const WOOD = { light: '#e2a65c', mid: '#c07a38', dark: '#8f5222', line: '#5a2e10', hi: '#ffd79a' };
const CREAM = { top: '#fff8e6', bottom: '#f5e0b4', line: '#a86c34' };

// Wooden frame with a cream inside: the level's panel style. pad = room kept for the shadow.
// Returns {defs, body}. Corners are round with radius r; the frame is `t` thick.
function woodPanel(id, x, y, w, h, r, t, opt = {}) {
  const wood = Object.assign({}, WOOD, opt.wood || {});
  const cream = Object.assign({}, CREAM, opt.cream || {});
  const defs = L.linear(id + 'w', [[0, wood.light], [0.5, wood.mid], [1, wood.dark]], 0, 0, 0, 1) +
    L.linear(id + 'c', [[0, cream.top], [1, cream.bottom]], 0, 0, 0, 1) +
    L.linear(id + 'i', [[0, '#6a3a14', 0.28], [0.12, '#6a3a14', 0]], 0, 0, 0, 1);
  const ir = Math.max(4, r - t);
  let body = '';
  body += `<rect x="${f(x)}" y="${f(y)}" width="${f(w)}" height="${f(h)}" rx="${f(r)}" fill="url(#${id}w)" stroke="${wood.line}" stroke-width="3"/>`;
  body += `<rect x="${f(x + 3)}" y="${f(y + 3)}" width="${f(w - 6)}" height="${f(h - 6)}" rx="${f(r - 3)}" fill="none" stroke="${wood.hi}" stroke-width="2" opacity="0.7"/>`;
  if (opt.inner !== false) {
    body += `<rect x="${f(x + t)}" y="${f(y + t)}" width="${f(w - 2 * t)}" height="${f(h - 2 * t)}" rx="${f(ir)}" fill="url(#${id}c)" stroke="${cream.line}" stroke-width="2.5"/>`;
    body += `<rect x="${f(x + t)}" y="${f(y + t)}" width="${f(w - 2 * t)}" height="${f(h - 2 * t)}" rx="${f(ir)}" fill="url(#${id}i)"/>`;
  }
  if (opt.rivets) {
    const k = r - (r - t / 2) / Math.SQRT2; // on the frame, half way through it, at the corner's diagonal
    for (const [cx, cy] of [[x + k, y + k], [x + w - k, y + k], [x + k, y + h - k], [x + w - k, y + h - k]]) {
      body += `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(t * 0.22)}" fill="#ffe08a" stroke="#7a4512" stroke-width="1.5"/>`;
    }
  }
  return { defs, body };
}

// A complete nine-slice panel picture: returns {svg, w, h, slice}.
function panelPicture(w, h, r, t, opt = {}) {
  const pad = opt.pad ?? 6;
  const p = woodPanel('p', pad, pad - 2, w - 2 * pad, h - 2 * pad, r, t, opt);
  let defs = p.defs + L.shadowFilter('sh', 3, 3, 0.35);
  let extra = opt.extra ? opt.extra(defs) : '';
  const svg = L.doc(w, h, defs, `<g filter="url(#sh)">${p.body}</g>${extra}`);
  const m = pad + Math.max(r, t) + 4;
  return { svg, w, h, slice: { left: m, top: m, right: m, bottom: m } };
}

// Glossy round button: coloured face in a cream rim; `content` is drawn over the face.
function roundButton(id, size, col, content, opt = {}) {
  const c = size / 2, R = size / 2 - 6;
  const defs = L.radial(id + 'f', [[0, L.shade(col, 0.42)], [0.6, col], [1, L.shade(col, -0.32)]], 0.45, 0.32, 0.72) +
    L.linear(id + 'r', [[0, '#fffaf0'], [0.6, '#f3deb6'], [1, '#c99a62']], 0, 0, 0, 1);
  const body =
    `<circle cx="${f(c)}" cy="${f(c)}" r="${f(R)}" fill="url(#${id}r)" stroke="#6a3a14" stroke-width="3"/>` +
    `<circle cx="${f(c)}" cy="${f(c)}" r="${f(R * 0.84)}" fill="url(#${id}f)" stroke="${L.shade(col, -0.5)}" stroke-width="2.5"/>` +
    `<path d="M${f(c - R * 0.66)} ${f(c - R * 0.2)} A${f(R * 0.74)} ${f(R * 0.74)} 0 0 1 ${f(c + R * 0.66)} ${f(c - R * 0.2)} Q${f(c)} ${f(c - R * 0.42)} ${f(c - R * 0.66)} ${f(c - R * 0.2)}Z" fill="#ffffff" opacity="0.3"/>` +
    content;
  return { defs, body };
}

// White symbols drawn for a 100 x 100 box centred at (cx, cy), scaled by s.
function symbol(kind, cx, cy, s, col = '#ffffff', shadow = '#00000055') {
  const T = `transform="translate(${f(cx)} ${f(cy)}) scale(${f(s)})"`;
  const stroke = (d, w) => `<path d="${d}" ${T} fill="none" stroke="${shadow}" stroke-width="${w + 6}" stroke-linecap="round" stroke-linejoin="round"/><path d="${d}" ${T} fill="none" stroke="${col}" stroke-width="${w}" stroke-linecap="round" stroke-linejoin="round"/>`;
  const fill = (d) => `<path d="${d}" ${T} fill="${col}" stroke="${shadow}" stroke-width="5" stroke-linejoin="round" paint-order="stroke"/>`;
  switch (kind) {
    case 'play': return fill('M-16 -26 L28 0 L-16 26Z');
    case 'pause': return fill('M-24 -26 h16 v52 h-16Z M8 -26 h16 v52 h-16Z');
    case 'replay': return stroke('M22 -14 A28 28 0 1 0 27 10', 11) + fill('M32 -30 L30 -2 L4 -10Z');
    case 'home': return fill('M0 -30 L32 -2 L22 -2 L22 28 L6 28 L6 10 L-6 10 L-6 28 L-22 28 L-22 -2 L-32 -2Z');
    case 'help': return stroke('M-14 -12 C-14 -34 16 -34 16 -12 C16 2 0 2 0 14', 11) + `<circle cx="0" cy="30" r="7" ${T} fill="${col}" stroke="${shadow}" stroke-width="4" paint-order="stroke"/>`;
    case 'speaker': return fill('M-30 -10 h14 l20 -18 v56 l-20 -18 h-14Z');
    case 'sound_on': return symbol('speaker', cx - 8 * s, cy, s, col, shadow) + stroke('M12 -14 Q20 0 12 14 M22 -24 Q36 0 22 24', 7);
    case 'sound_off': return symbol('speaker', cx - 8 * s, cy, s, col, shadow) + stroke('M12 -12 L34 12 M34 -12 L12 12', 8);
    case 'music_on': return fill('M-10 -28 L26 -36 L26 14 A10 8 0 1 1 18 6 L18 -20 L-2 -16 L-2 22 A10 8 0 1 1 -10 14Z');
    case 'music_off': return symbol('music_on', cx, cy, s, col, shadow) + `<path d="M-30 -30 L30 34" ${T} stroke="#e0302a" stroke-width="12" stroke-linecap="round"/><path d="M-30 -30 L30 34" ${T} stroke="#ff8a7a" stroke-width="4" stroke-linecap="round"/>`;
    case 'plus': return stroke('M-22 0 H22 M0 -22 V22', 13);
    case 'arrow_right': return stroke('M-26 0 H20 M4 -18 L24 0 L4 18', 12);
    case 'close': return stroke('M-18 -18 L18 18 M18 -18 L-18 18', 13);
    case 'gear': {
      // simple outline: per tooth a base-tip-tip-base run, so the path never crosses itself
      const n = 8, R = 33, r = 25, pts = [];
      for (let i = 0; i < n; i++) {
        const c = (i / n) * Math.PI * 2, w = Math.PI / n;
        for (const [a, rr] of [[c - w * 0.5, r], [c - w * 0.32, R], [c + w * 0.32, R], [c + w * 0.5, r]]) pts.push(f(rr * Math.cos(a)) + ' ' + f(rr * Math.sin(a)));
      }
      return `<path d="M${pts.join(' L')}Z M11 0 A11 11 0 1 0 -11 0 A11 11 0 1 0 11 0Z" ${T} fill="${col}" fill-rule="evenodd" stroke="${shadow}" stroke-width="5" stroke-linejoin="round" paint-order="stroke"/>`;
    }
    default: throw new Error('no symbol ' + kind);
  }
}

module.exports = { WOOD, CREAM, woodPanel, panelPicture, roundButton, symbol };

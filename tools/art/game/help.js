// The tutorials' pictures: the help girl (a farmer who talks: her mouth opens and closes frame by
// frame), her speech bubble with its next button, and the pointers: the pulsing ring, the
// pointing hand and the tap-and-hold hand.
'use strict';
const L = require('./lib');
const U = require('./ui');
const f = L.f;

const GIRL = 'woman-farmer-default';
const GIRL_SIZE = 220;

// The emoji's own closed smile spans x 14.4..17.7 and y 13.1..14.3 of its 32-unit box. An open
// mouth is a D shape drawn over it, wide enough to hide the smile; open is how far it drops.
function mouth(open) {
  if (open === 0) return '';
  const k = GIRL_SIZE / 32, x0 = 14.2 * k, x1 = 17.9 * k, top = 12.95 * k, cx = (x0 + x1) / 2;
  const bottom = top + (1.3 + open * 1.1) * k;
  const d = `M${f(x0)} ${f(top)} Q${f(cx)} ${f(top + 0.35 * k)} ${f(x1)} ${f(top)} Q${f(x1 - 0.2 * k)} ${f(bottom)} ${f(cx)} ${f(bottom)} Q${f(x0 + 0.2 * k)} ${f(bottom)} ${f(x0)} ${f(top)}Z`;
  const tongue = `<ellipse cx="${f(cx)}" cy="${f(bottom - 0.42 * k)}" rx="${f(0.95 * k)}" ry="${f(0.38 * k * (0.6 + open * 0.4))}" fill="#ff6f8f"/>`;
  const teeth = `<path d="M${f(x0 + 0.45 * k)} ${f(top + 0.12 * k)} Q${f(cx)} ${f(top + 0.55 * k)} ${f(x1 - 0.45 * k)} ${f(top + 0.12 * k)}" stroke="#ffffff" stroke-width="${f(0.32 * k)}" fill="none" stroke-linecap="round"/>`;
  return `<clipPath id="m"><path d="${d}"/></clipPath><path d="${d}" fill="#7d0552"/><g clip-path="url(#m)">${tongue}${teeth}</g>`;
}

function girl(open) {
  const pad = 10, size = GIRL_SIZE + 2 * pad;
  const defs = L.shadowFilter('sh', 3, 4, 0.35);
  return L.doc(size, size, defs, `<g filter="url(#sh)"><g transform="translate(${pad} ${pad})">${L.emoji(GIRL, 0, 0, GIRL_SIZE)}${mouth(open)}</g></g>`);
}

// The speech bubble: the level panels' wood and cream, with a tail on the right that points at
// the girl; the panel mirrors the whole picture when the girl stands on the left.
function bubble() {
  const w = 640, h = 190, tail = 46, pad = 8;
  const bw = w - tail - 2 * pad, bh = h - 2 * pad - 6;
  const p = U.woodPanel('b', pad, pad, bw, bh, 30, 10, { rivets: true });
  const defs = p.defs + L.shadowFilter('sh', 3, 3, 0.35) + L.linear('t', [[0, '#e2a65c'], [1, '#8f5222']], 0, 0, 0, 1);
  const ty = pad + bh * 0.58, tx = pad + bw - 6;
  const tailPath = `M${f(tx)} ${f(ty - 26)} L${f(w - pad)} ${f(ty + 10)} L${f(tx)} ${f(ty + 20)}Z`;
  const tailBody = `<path d="${tailPath}" fill="url(#t)" stroke="#5a2e10" stroke-width="3" stroke-linejoin="round"/>` +
    `<path d="M${f(tx - 4)} ${f(ty - 17)} L${f(w - pad - 18)} ${f(ty + 6)} L${f(tx - 4)} ${f(ty + 11)}Z" fill="#f8e8c4"/>`;
  return L.doc(w, h, defs, `<g filter="url(#sh)">${tailBody}${p.body}</g>`);
}

function nextButton() {
  const size = 96;
  const b = U.roundButton('n', size, '#3fb24a', U.symbol('arrow_right', size / 2, size / 2, 0.62));
  return L.doc(size, size, b.defs + L.shadowFilter('sh', 2, 2.5, 0.4), `<g filter="url(#sh)">${b.body}</g>`);
}

// The ring that marks a control: a bright gold band with a soft glow, see-through inside.
function ring() {
  const size = 300, c = size / 2, r = 124;
  const defs = L.glowFilter('g', 7, '#fff3a0', 0.95) + L.linear('band', [[0, '#fff7b0'], [0.5, '#ffd23c'], [1, '#f08a10']], 0, 0, 0, 1);
  const body = `<circle cx="${c}" cy="${c}" r="${r}" fill="none" stroke="#7a3e06" stroke-width="17" opacity="0.55"/>` +
    `<circle cx="${c}" cy="${c}" r="${r}" fill="none" stroke="url(#band)" stroke-width="12"/>` +
    `<circle cx="${c}" cy="${c}" r="${r - 3}" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8" stroke-dasharray="40 22"/>`;
  return L.doc(size, size, defs, `<g filter="url(#g)">${body}</g>`);
}

// The pointing hand, its fingertip at the picture's top-left corner area (where the child node
// puts the pointed-at spot), tilted so that it comes in from the lower right.
function hand() {
  const size = 150;
  const defs = L.shadowFilter('sh', 3, 4, 0.4);
  return L.doc(size, size, defs, `<g filter="url(#sh)"><g transform="rotate(-40 75 75)">${L.emoji('index-pointing-up-default', 15, 10, 130)}</g></g>`);
}

function jobs() {
  const out = [];
  // One sentence's worth of mouth movement; the animator plays the frames once, in file order.
  [0, 1, 2, 1, 0, 2, 1, 2, 0].forEach((open, i) => out.push({ out: `Help/girl/talk/${i + 1}.png`, svg: girl(open) }));
  out.push({ out: 'Help/girl/idle/1.png', svg: girl(0) });
  out.push({ out: 'Help/bubble.png', svg: bubble() });
  out.push({ out: 'Help/next.png', svg: nextButton() });
  out.push({ out: 'Help/ring.png', svg: ring() });
  out.push({ out: 'Help/hand.png', svg: hand() });
  return out;
}

module.exports = { jobs };

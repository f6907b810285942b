// The in-level heads-up frame: plaques, bars, command buttons, warning pieces, the storage,
// new-items, pause and exchange panels, and the small effect sprites.
'use strict';
const L = require('./lib');
const U = require('./ui');
const f = L.f;

const out = [];
const slices = [];
function add(name, svg, slice) {
  out.push({ out: `Level/${name}.png`, svg });
  if (slice) slices.push(Object.assign({ image: `Level/${name}` }, slice));
}

// ---------- plaques and bars ----------

// Pill plaque: wood rim, cream inside. Optional round socket on the left for an icon.
function plaque(w, h, socket) {
  const pad = 5, r = (h - 2 * pad) / 2;
  const p = U.woodPanel('q', pad, pad - 1, w - 2 * pad, h - 2 * pad, r, 7);
  let defs = p.defs + L.shadowFilter('sh', 2.5, 2.5, 0.35);
  let body = p.body;
  if (socket) {
    defs += L.radial('so', [[0, L.shade(socket, 0.25)], [1, L.shade(socket, -0.35)]], 0.5, 0.4, 0.6);
    const cy = h / 2 - 1, cx = pad + r;
    body += `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r + 3)}" fill="url(#qw)" stroke="#5a2e10" stroke-width="3"/>`;
    body += `<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r - 4)}" fill="url(#so)" stroke="#5a2e10" stroke-width="2"/>`;
    body += `<ellipse cx="${f(cx)}" cy="${f(cy - r * 0.45)}" rx="${f(r * 0.55)}" ry="${f(r * 0.25)}" fill="#fff" opacity="0.25"/>`;
  }
  return L.doc(w, h, defs, `<g filter="url(#sh)">${body}</g>`);
}

// The days plaque: weekday tag on the left, days-left text field and day-bar groove on the right.
// 80 pixels tall, like the other plaques with their shadow, so the top row stays a slim band.
function daysPlaque() {
  const w = 330, h = 80;
  const p = U.woodPanel('d', 6, 5, w - 12, h - 12, 24, 7, { inner: false });
  let defs = p.defs + L.shadowFilter('sh', 2.5, 2.5, 0.35) +
    L.linear('tag', [[0, '#7fd26a'], [1, '#2f8f3a']], 0, 0, 0, 1) +
    L.linear('fld', [[0, '#fff8e6'], [1, '#f5e0b4']], 0, 0, 0, 1) +
    L.linear('grv', [[0, '#4a2a10'], [1, '#7a4a22']], 0, 0, 0, 1);
  let body = p.body;
  // weekday tag (green), x 14..106, y 13..67
  body += `<rect x="14" y="13" width="92" height="54" rx="16" fill="url(#tag)" stroke="#1d5a24" stroke-width="2.5"/>`;
  body += `<path d="M20 27 Q20 17 32 17 H88 Q100 17 100 27 Q60 22 20 27Z" fill="#fff" opacity="0.35"/>`;
  // days-left text field x 114..316, y 12..44
  body += `<rect x="114" y="12" width="202" height="32" rx="11" fill="url(#fld)" stroke="#a86c34" stroke-width="2.5"/>`;
  // day bar groove x 116..314, y 49..68 (fill goes inside at x 120..310, y 52..65)
  body += `<rect x="116" y="48" width="198" height="20" rx="10" fill="url(#grv)" stroke="#3a1e08" stroke-width="2"/>`;
  body += `<rect x="118" y="50" width="194" height="5" rx="2.5" fill="#000" opacity="0.25"/>`;
  return L.doc(w, h, defs, `<g filter="url(#sh)">${body}</g>`);
}

// Bar track (dark groove in a wood rim) and glossy fill, both nine-slice.
function barTrack(w, h) {
  const r = h / 2 - 2;
  const defs = L.linear('t', [[0, '#9a5c28'], [1, '#6a3a14']], 0, 0, 0, 1) + L.linear('g', [[0, '#3a200a'], [1, '#6a4020']], 0, 0, 0, 1);
  const body = `<rect x="2" y="2" width="${w - 4}" height="${h - 4}" rx="${f(r)}" fill="url(#t)" stroke="#4a250a" stroke-width="2.5"/>` +
    `<rect x="6" y="6" width="${w - 12}" height="${h - 12}" rx="${f(r - 4)}" fill="url(#g)"/>` +
    `<rect x="8" y="7" width="${w - 16}" height="${f((h - 12) * 0.35)}" rx="3" fill="#000" opacity="0.28"/>`;
  return L.doc(w, h, defs, body);
}
function barFill(w, h, c1, c2, c3) {
  const r = h / 2;
  const defs = L.linear('f', [[0, c1], [0.5, c2], [1, c3]], 0, 0, 0, 1);
  const body = `<rect x="0.5" y="0.5" width="${w - 1}" height="${h - 1}" rx="${f(r - 0.5)}" fill="url(#f)" stroke="${L.shade(c3, -0.3)}" stroke-width="1.2"/>` +
    `<rect x="${f(r * 0.6)}" y="${f(h * 0.16)}" width="${f(w - r * 1.2)}" height="${f(h * 0.24)}" rx="${f(h * 0.12)}" fill="#fff" opacity="0.55"/>`;
  return L.doc(w, h, defs, body);
}
function ratingMark() {
  const d = L.gem('m', 12, 12, 10);
  return L.doc(24, 44, d.defs, `<rect x="10" y="18" width="4" height="24" rx="2" fill="#fff7d0" stroke="#6a3a14" stroke-width="1.2"/>${d.body}`);
}

// ---------- icons ----------
function iconCoin(size = 96) {
  const c = L.coin('c', 48, 47, 40);
  return L.doc(size, size, c.defs + L.shadowFilter('sh', 2, 2.5, 0.4), `<g transform="scale(${size / 96})"><g filter="url(#sh)">${c.body}</g></g>`);
}
function iconGem(size = 96) {
  const g = L.gem('g', 48, 50, 40);
  return L.doc(size, size, g.defs + L.shadowFilter('sh', 2, 2.5, 0.4), `<g transform="scale(${size / 96})"><g filter="url(#sh)">${g.body}</g></g>`);
}
function iconStar(size = 96) {
  const defs = L.radial('s', [[0, '#fff8b0'], [0.55, '#ffd23a'], [1, '#f09010']], 0.45, 0.35, 0.65) + L.shadowFilter('sh', 2, 2.5, 0.4);
  const d = L.starPath(48, 51, 44, 21);
  const body = `<g transform="scale(${size / 96})"><g filter="url(#sh)"><path d="${d}" fill="url(#s)" stroke="#9a5206" stroke-width="4" stroke-linejoin="round"/>` +
    `<path d="${L.starPath(48, 51, 34, 16)}" fill="none" stroke="#fff6c0" stroke-width="2" stroke-linejoin="round" opacity="0.8"/>` +
    `<ellipse cx="38" cy="36" rx="9" ry="5" transform="rotate(-30 38 36)" fill="#fff" opacity="0.7"/></g></g>`;
  return L.doc(size, size, defs, body);
}
function iconEmoji(name, size) {
  return L.doc(size, size, L.shadowFilter('sh', 2, 2.5, 0.4), `<g filter="url(#sh)">${L.emoji(name, size * 0.08, size * 0.06, size * 0.84)}</g>`);
}

// ---------- the weather path plate ----------
// 240 x 240, its centre is the origin of "Fr_weather": the icon walks
// (-75,-50) -> (0,-50) -> (50,0) -> (50,75) (y up), i.e. pixels (45,170) (120,170) (170,120) (170,45).
function weatherPath() {
  const defs = L.radial('sky', [[0, '#d8f0ff', 0.95], [0.7, '#9fd4ff', 0.85], [1, '#6fb6f0', 0.8]], 0.7, 0.35, 0.8) +
    L.shadowFilter('sh', 2.5, 2.5, 0.35) + L.linear('rim', [[0, '#e2a65c'], [1, '#8f5222']], 0, 0, 0, 1);
  const pts = [[45, 170], [120, 170], [170, 120], [170, 45]];
  // quarter-disc plate behind the path: centre (45, 45)... drawn as a rounded square with a sky inside
  let body = `<g filter="url(#sh)"><rect x="10" y="10" width="220" height="220" rx="46" fill="url(#rim)" stroke="#5a2e10" stroke-width="3"/>` +
    `<rect x="19" y="19" width="202" height="202" rx="38" fill="url(#sky)" stroke="#a86c34" stroke-width="2.5"/></g>`;
  // soft hills at the bottom-left
  body += `<path d="M21 190 Q70 160 120 192 Q160 170 219 196 L219 183 Q219 221 183 221 L57 221 Q21 221 21 185Z" fill="#8fd46a" stroke="#4f9a3a" stroke-width="2" opacity="0.9"/>`;
  // the path: a dotted trail through the four points
  const d = `M${pts[0][0]} ${pts[0][1]} L${pts[1][0]} ${pts[1][1]} L${pts[2][0]} ${pts[2][1]} L${pts[3][0]} ${pts[3][1]}`;
  body += `<path d="${d}" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>`;
  body += `<path d="${d}" fill="none" stroke="#ffb020" stroke-width="4" stroke-dasharray="0.1 12" stroke-linecap="round" stroke-linejoin="round"/>`;
  // waypoint rings: morning, noon, afternoon, evening
  const ringCol = ['#ff9a3a', '#ffd23a', '#ffb020', '#ff7a5a'];
  pts.forEach(([x, y], i) => { body += `<circle cx="${x}" cy="${y}" r="7" fill="#fff8e0" stroke="${ringCol[i]}" stroke-width="3.5"/>`; });
  return L.doc(240, 240, defs, body);
}

// ---------- command buttons ----------
const BUTTONS = {
  btn_farm: { col: '#5cc24a', emoji: 'tractor' },
  btn_factory: { col: '#4a9ad8', emoji: 'factory' },
  btn_shop: { col: '#ff9a36', emoji: 'convenience-store' },
  btn_city: { col: '#a07ae6', emoji: 'houses' },
  btn_storage: { col: '#f2c230', emoji: 'package' },
  btn_task: { col: '#2fb8a8', emoji: 'clipboard', badge: 'check' },
  btn_pause: { col: '#7a8ca8', symbol: 'pause' },
  btn_diamond: { col: '#f06aa8', gem: true, badge: 'plus' },
  btn_result: { col: '#36c8e8', emoji: 'bar-chart', badge: 'bang' },
};
function commandButton(desc, size = 128) {
  let content = '', defs = L.shadowFilter('sh', 2.5, 3, 0.4) + L.shadowFilter('is', 1.5, 2, 0.35);
  const c = size / 2;
  if (desc.emoji) content = `<g filter="url(#is)">${L.emojiC(desc.emoji, c, c, size * 0.6)}</g>`;
  if (desc.symbol) content = U.symbol(desc.symbol, c, c, size * 0.0085);
  if (desc.gem) { const g = L.gem('gm', c, c + 2, size * 0.25); defs += g.defs; content = `<g filter="url(#is)">${g.body}</g>`; }
  if (desc.badge) { const b = L.badge('bd', desc.badge, size * 0.76, size * 0.76, size * 0.15); defs += b.defs; content += b.body; }
  const b = U.roundButton('rb', size, desc.col, content);
  return L.doc(size, size, defs + b.defs, `<g filter="url(#sh)">${b.body}</g>`);
}

// Blinking warning: a red-orange glow ring laid over a command button, and a "!" badge.
function warningGlow() {
  const defs = L.blurFilter('bl', 7) + L.blurFilter('bl2', 2.5);
  const body = `<circle cx="88" cy="88" r="66" fill="none" stroke="#ff4a2a" stroke-width="18" filter="url(#bl)" opacity="0.95"/>` +
    `<circle cx="88" cy="88" r="64" fill="none" stroke="#ffd040" stroke-width="6" filter="url(#bl2)"/>` +
    `<circle cx="88" cy="88" r="64" fill="none" stroke="#fff6c0" stroke-width="2.5"/>`;
  return L.doc(176, 176, defs, body);
}
function warningBadge() {
  const b = L.badge('w', 'bang', 28, 27, 22);
  return L.doc(56, 56, b.defs + L.shadowFilter('sh', 1.5, 2, 0.4), `<g filter="url(#sh)">${b.body}</g>`);
}

// Warning ticker bar: dark wooden pill with a red socket for the warning sign on the left.
function tickerBar() {
  const w = 260, h = 60;
  const defs = L.linear('tb', [[0, '#5a3418', 0.94], [1, '#2e1a0a', 0.94]], 0, 0, 0, 1) + L.shadowFilter('sh', 2.5, 2.5, 0.35) +
    L.radial('rs', [[0, '#ff7a5a'], [1, '#c0241e']], 0.45, 0.35, 0.7);
  const body = `<g filter="url(#sh)"><rect x="4" y="4" width="${w - 8}" height="${h - 10}" rx="25" fill="url(#tb)" stroke="#f0b040" stroke-width="3"/>` +
    `<rect x="8" y="8" width="${w - 16}" height="${h - 18}" rx="21" fill="none" stroke="#ffe0a0" stroke-width="1.2" opacity="0.45"/>` +
    `<circle cx="29" cy="29" r="19" fill="url(#rs)" stroke="#f0b040" stroke-width="2.5"/></g>`;
  return L.doc(w, h, defs, body);
}

// ---------- storage panel ----------
function storageCell() {
  const w = 132, h = 150;
  const defs = L.linear('cb', [[0, '#fffaf0'], [1, '#f0d9aa']], 0, 0, 0, 1) + L.linear('cp', [[0, '#a8652a'], [1, '#7a4418']], 0, 0, 0, 1) +
    L.shadowFilter('sh', 2, 2.5, 0.3) + L.radial('gl', [[0, '#ffffff', 0.9], [1, '#ffffff', 0]], 0.5, 0.5, 0.5);
  const body = `<g filter="url(#sh)"><rect x="5" y="4" width="122" height="138" rx="20" fill="url(#cb)" stroke="#8a5424" stroke-width="3"/>` +
    `<ellipse cx="66" cy="60" rx="46" ry="42" fill="url(#gl)"/>` +
    // count plate at the bottom: x 20..112, y 108..136
    `<rect x="20" y="108" width="92" height="28" rx="14" fill="url(#cp)" stroke="#5a2e10" stroke-width="2"/>` +
    `<rect x="26" y="111" width="80" height="7" rx="3.5" fill="#fff" opacity="0.18"/></g>`;
  return L.doc(w, h, defs, body);
}
function storageTab(on, emoji) {
  const w = 210, h = 80;
  const col = on ? ['#fff8e6', '#f5e0b4'] : ['#b8804a', '#8f5a2a'];
  const defs = L.linear('tf', [[0, col[0]], [1, col[1]]], 0, 0, 0, 1) + L.shadowFilter('sh', 2, -1.5, 0.3) +
    (emoji === 'wheat' ? require('./goods').MATERIALS[1].draw().defs : '') +
    (on ? '' : L.greyFilter('gr', 0.85, 0.08));
  const d = `M4 ${h} L4 22 Q4 4 22 4 L${w - 22} 4 Q${w - 4} 4 ${w - 4} 22 L${w - 4} ${h}`;
  let icon;
  if (emoji === 'wheat') { const w = require('./goods').MATERIALS[1].draw(); icon = `<g transform="translate(12 8) scale(0.47)">${w.body}</g>`; }
  else icon = L.emoji(emoji, 14, 10, 58);
  if (!on) icon = `<g filter="url(#gr)" opacity="0.85">${icon}</g>`;
  const body = `<g filter="url(#sh)"><path d="${d}Z" fill="url(#tf)"/><path d="${d}" fill="none" stroke="#5a2e10" stroke-width="3"/>` +
    `<path d="M9 ${h} L9 23 Q9 9 23 9 L${w - 23} 9 Q${w - 9} 9 ${w - 9} 23 L${w - 9} ${h}" fill="none" stroke="#ffffff" stroke-width="2" opacity="${on ? 0.8 : 0.25}"/>` +
    `</g>` + icon;
  return L.doc(w, h, defs, body);
}

// ---------- new-items popup ----------
function rays(size, col1, col2, n = 16) {
  const c = size / 2, R = size / 2;
  let d = '';
  for (let i = 0; i < n; i++) {
    const a0 = (i * 360 / n - 360 / n / 4) * Math.PI / 180, a1 = (i * 360 / n + 360 / n / 4) * Math.PI / 180;
    d += `M${c} ${c} L${f(c + R * Math.cos(a0))} ${f(c + R * Math.sin(a0))} L${f(c + R * Math.cos(a1))} ${f(c + R * Math.sin(a1))}Z`;
  }
  const defs = L.radial('rf', [[0, col1, 0.95], [0.55, col2, 0.5], [1, col2, 0]], 0.5, 0.5, 0.5);
  return L.doc(size, size, defs, `<path d="${d}" fill="url(#rf)"/><circle cx="${c}" cy="${c}" r="${f(R * 0.3)}" fill="url(#rf)"/>`);
}
function newItemCell() {
  const s = 210;
  const defs = L.radial('cg', [[0, '#fffbe6'], [0.7, '#ffe7a6'], [1, '#ffcf60']], 0.5, 0.4, 0.7) +
    L.linear('cr', [[0, '#fff0a0'], [0.5, '#f4b830'], [1, '#a8620a']], 0, 0, 0, 1) + L.shadowFilter('sh', 3, 3, 0.35);
  const body = `<g filter="url(#sh)"><rect x="8" y="6" width="194" height="194" rx="34" fill="url(#cr)" stroke="#8a4c06" stroke-width="3"/>` +
    `<rect x="18" y="16" width="174" height="174" rx="26" fill="url(#cg)" stroke="#c48a20" stroke-width="2"/>` +
    `<path d="M26 50 Q26 24 52 24 H158 Q184 24 184 50 Q105 36 26 50Z" fill="#fff" opacity="0.5"/></g>`;
  return L.doc(s, s, defs, body);
}
function newBadge() {
  const w = 120, h = 56;
  const defs = L.linear('nb', [[0, '#ff7a6a'], [1, '#d0202a']], 0, 0, 0, 1) + L.shadowFilter('sh', 2, 2.5, 0.4);
  const d = `M14 8 H106 L98 26 L106 44 H14 L22 26Z`;
  const body = `<g filter="url(#sh)"><path d="M6 14 H30 V50 H6 L12 32Z" fill="#a0141c" stroke="#5e0a0e" stroke-width="2" stroke-linejoin="round"/>` +
    `<path d="M114 14 H90 V50 H114 L108 32Z" fill="#a0141c" stroke="#5e0a0e" stroke-width="2" stroke-linejoin="round"/>` +
    `<path d="${d}" fill="url(#nb)" stroke="#7a0c12" stroke-width="2.5" stroke-linejoin="round"/>` +
    `<path d="M20 13 H100" stroke="#ffc0b0" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/></g>`;
  return L.doc(w, h, defs, body);
}

// ---------- pause panel ----------
const PAUSE_BUTTONS = {
  pause_resume: ['#5cc24a', 'play'], pause_replay: ['#ff9a36', 'replay'], pause_help: ['#4a9ad8', 'help'],
  pause_menu: ['#e0504a', 'home'], pause_sound_on: ['#2fb8a8', 'sound_on'], pause_sound_off: ['#9a9a9a', 'sound_off'],
  pause_music_on: ['#a07ae6', 'music_on'], pause_music_off: ['#9a9a9a', 'music_off'], pause_settings: ['#7a8ca8', 'gear'],
};
function pauseButton([col, sym], size = 112) {
  const b = U.roundButton('rb', size, col, U.symbol(sym, size / 2, size / 2, size * 0.0082));
  return L.doc(size, size, b.defs + L.shadowFilter('sh', 2.5, 3, 0.4), `<g filter="url(#sh)">${b.body}</g>`);
}
// Two tip pictures for the pause panel: little framed scenes.
function tipPicture(kind) {
  const w = 360, h = 220;
  const defs = L.linear('sky', [[0, '#8fd0ff'], [1, '#dff3ff']], 0, 0, 0, 1) + L.linear('gr', [[0, '#9ee06a'], [1, '#5cb43a']], 0, 0, 0, 1) +
    L.linear('fl', [[0, '#f0c48a'], [1, '#d09a5a']], 0, 0, 0, 1) + L.shadowFilter('sh', 2.5, 3, 0.35) +
    `<clipPath id="cl"><rect x="12" y="10" width="336" height="196" rx="22"/></clipPath>`;
  const frame = U.woodPanel('fr', 4, 3, w - 8, h - 10, 28, 9, { inner: false });
  let scene = '';
  if (kind === 1) {
    scene = `<rect x="0" y="0" width="${w}" height="${h}" fill="url(#sky)"/>` +
      `<path d="M0 130 Q90 100 180 128 Q270 150 360 118 V220 H0Z" fill="url(#gr)"/>` +
      `<path d="M0 160 Q120 140 360 170 V220 H0Z" fill="#7cc850" opacity="0.8"/>` +
      L.emoji('sun', 286, 16, 54) + L.emoji('cloud', 40, 18, 62) +
      L.emoji('deciduous-tree', 18, 70, 84) + L.emoji('sunflower', 118, 100, 60) + L.emoji('tractor', 160, 92, 96) +
      L.emoji('cow', 262, 110, 74) + L.emoji('chicken', 240, 150, 40);
  } else {
    scene = `<rect x="0" y="0" width="${w}" height="${h}" fill="#ffe8c4"/>` +
      `<rect x="0" y="0" width="${w}" height="70" fill="#f7d49a"/>` + `<rect x="0" y="66" width="${w}" height="8" fill="#c48a4a"/>` +
      `<rect x="0" y="150" width="${w}" height="70" fill="url(#fl)"/>` +
      L.emoji('convenience-store', 24, 40, 110) + L.emoji('shopping-bags', 136, 92, 70) + L.emoji('money-bag', 206, 100, 62) +
      L.emoji('glowing-star', 274, 30, 56) + L.emoji('shopping-cart', 260, 110, 80) + L.emoji('bread', 150, 20, 46) + L.emoji('cheese-wedge', 200, 24, 40);
  }
  return L.doc(w, h, defs + frame.defs, `<g filter="url(#sh)">${frame.body}</g><g clip-path="url(#cl)">${scene}</g>` +
    `<rect x="12" y="10" width="336" height="196" rx="22" fill="none" stroke="#5a2e10" stroke-width="3"/>`);
}

// ---------- exchange ----------
function exchangeArt() {
  const w = 360, h = 120;
  const g = L.gem('eg', 70, 62, 40), a = L.coin('c1', 262, 74, 30), b = L.coin('c2', 298, 66, 30), c = L.coin('c3', 280, 44, 30);
  const defs = g.defs + a.defs + b.defs + c.defs + L.shadowFilter('sh', 2.5, 3, 0.4) + L.linear('ar', [[0, '#7be36b'], [1, '#22a33a']], 0, 0, 0, 1);
  const arrow = `<path d="M140 48 H196 V32 L232 60 L196 88 V72 H140Z" fill="url(#ar)" stroke="#0f6a22" stroke-width="3" stroke-linejoin="round"/>` +
    `<path d="M146 52 H200" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>`;
  const sparkle = [[30, 24], [112, 30], [236, 24], [336, 40]].map(([x, y]) => `<path d="${L.sparklePath(x, y, 9, 2.2)}" fill="#fff6b0" stroke="#e0a020" stroke-width="1"/>`).join('');
  return L.doc(w, h, defs, `<g filter="url(#sh)">${g.body}${arrow}${a.body}${b.body}${c.body}</g>${sparkle}`);
}

// ---------- effects ----------
function fxSparkle() {
  const defs = L.blurFilter('b', 2.5) + L.radial('s', [[0, '#ffffff'], [1, '#fff090']], 0.5, 0.5, 0.5);
  return L.doc(48, 48, defs, `<circle cx="24" cy="24" r="10" fill="#fff6a0" filter="url(#b)"/><path d="${L.sparklePath(24, 24, 22, 4)}" fill="url(#s)"/><circle cx="24" cy="24" r="3.5" fill="#fff"/>`);
}
function fxGlow() {
  return L.doc(128, 128, L.radial('g', [[0, '#fffbe0', 1], [0.35, '#ffe070', 0.7], [1, '#ffb020', 0]], 0.5, 0.5, 0.5), `<circle cx="64" cy="64" r="64" fill="url(#g)"/>`);
}
function fxBurst(cols, seed) {
  const s = 256, c = 128, R = rng => rng;
  const rnd = L.rng(seed);
  let body = '';
  const defs = L.blurFilter('bl', 3) + L.radial('core', [[0, '#ffffff', 1], [0.4, cols[0], 0.8], [1, cols[0], 0]], 0.5, 0.5, 0.5);
  body += `<circle cx="${c}" cy="${c}" r="60" fill="url(#core)"/>`;
  const n = 18;
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2 + rnd() * 0.12;
    const r0 = 26 + rnd() * 8, r1 = 96 + rnd() * 22;
    const col = cols[i % cols.length];
    const x0 = c + r0 * Math.cos(a), y0 = c + r0 * Math.sin(a), x1 = c + r1 * Math.cos(a), y1 = c + r1 * Math.sin(a);
    body += `<path d="M${f(x0)} ${f(y0)} L${f(x1)} ${f(y1)}" stroke="${col}" stroke-width="7" stroke-linecap="round" filter="url(#bl)" opacity="0.8"/>`;
    body += `<path d="M${f(x0)} ${f(y0)} L${f(x1)} ${f(y1)}" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.9"/>`;
    body += `<circle cx="${f(x1 + 6 * Math.cos(a))}" cy="${f(y1 + 6 * Math.sin(a))}" r="5" fill="${col}"/><circle cx="${f(x1 + 6 * Math.cos(a))}" cy="${f(y1 + 6 * Math.sin(a))}" r="2.2" fill="#fff"/>`;
  }
  for (let i = 0; i < 10; i++) {
    const a = rnd() * Math.PI * 2, r = 40 + rnd() * 60;
    body += `<path d="${L.sparklePath(c + r * Math.cos(a), c + r * Math.sin(a), 7, 1.6)}" fill="#fffbe0"/>`;
  }
  return L.doc(s, s, defs, body);
}
function fxRocket() {
  const defs = L.linear('rk', [[0, '#ff7a6a'], [0.5, '#e0302a'], [1, '#a01418']], 0, 0, 1, 0) + L.linear('tr', [[0, '#fff6b0', 0], [1, '#ffb020', 0.9]], 0, 0, 0, 1) + L.blurFilter('bl', 3);
  const body = `<path d="M16 66 L32 66 L28 126 L20 126Z" fill="url(#tr)" filter="url(#bl)"/>` +
    `<path d="M24 66 Q12 86 24 112 Q36 86 24 66Z" fill="#ffd040" opacity="0.95"/><path d="M24 68 Q18 80 24 94 Q30 80 24 68Z" fill="#fff6c0"/>` +
    `<path d="M24 6 Q36 18 36 34 V70 H12 V34 Q12 18 24 6Z" fill="url(#rk)" stroke="#6a0a0e" stroke-width="2.5" stroke-linejoin="round"/>` +
    `<path d="M12 52 L4 74 L12 70Z M36 52 L44 74 L36 70Z" fill="#ffd040" stroke="#8a5206" stroke-width="2" stroke-linejoin="round"/>` +
    `<rect x="12" y="38" width="24" height="7" fill="#ffd040"/><path d="M19 16 Q17 30 18 56" stroke="#fff" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.6"/>`;
  return L.doc(48, 128, defs, body);
}
function fxCoins() {
  const a = L.coin('a', 40, 84, 26), b = L.coin('b', 86, 78, 26), c = L.coin('c', 62, 44, 26);
  return L.doc(128, 128, a.defs + b.defs + c.defs + L.shadowFilter('sh', 2, 2.5, 0.4), `<g filter="url(#sh)">${a.body}${b.body}${c.body}</g>`);
}

function jobs() {
  out.length = 0; slices.length = 0;
  add('hud_plaque', plaque(180, 76), { left: 40, top: 34, right: 40, bottom: 34 });
  add('hud_money', plaque(240, 76, '#f0b020'), { left: 84, top: 34, right: 40, bottom: 34 });
  add('hud_diamond', plaque(240, 76, '#3a9ae8'), { left: 84, top: 34, right: 40, bottom: 34 });
  add('hud_star', plaque(240, 76, '#f07a30'), { left: 84, top: 34, right: 40, bottom: 34 });
  add('hud_days', daysPlaque());
  add('icon_coin', iconCoin()); add('icon_diamond', iconGem()); add('icon_star', iconStar());
  add('icon_calendar', iconEmoji('tear-off-calendar', 96));
  add('rating_track', barTrack(160, 40), { left: 20, top: 18, right: 20, bottom: 18 });
  add('rating_fill', barFill(160, 28, '#fff3a0', '#ffc830', '#e88a10'), { left: 14, top: 12, right: 14, bottom: 12 });
  add('rating_mark', ratingMark());
  add('day_bar_track', barTrack(160, 24), { left: 12, top: 10, right: 12, bottom: 10 });
  add('day_bar_fill', barFill(160, 16, '#c8f4a0', '#6ad04a', '#2e9a2e'), { left: 8, top: 7, right: 8, bottom: 7 });
  add('weather_path', weatherPath());
  for (const [k, b] of Object.entries(BUTTONS)) add(k, commandButton(b));
  add('btn_warning_glow', warningGlow());
  add('warning_badge', warningBadge());
  add('ticker_bar', tickerBar(), { left: 56, top: 28, right: 30, bottom: 28 });
  add('ticker_icon', iconEmoji('warning', 64));
  const sp = U.panelPicture(320, 320, 40, 16, { rivets: true });
  add('storage_panel', sp.svg, sp.slice);
  add('storage_cell', storageCell());
  add('tab_materials_on', storageTab(true, 'wheat')); add('tab_materials_off', storageTab(false, 'wheat'));
  add('tab_products_on', storageTab(true, 'bread')); add('tab_products_off', storageTab(false, 'bread'));
  const np = U.panelPicture(320, 320, 44, 18, { rivets: true, wood: { light: '#ffe38a', mid: '#f2b52e', dark: '#c07a10', line: '#7a4206', hi: '#fff6c8' } });
  add('newitem_panel', np.svg, np.slice);
  add('newitem_cell', newItemCell());
  add('newitem_badge', newBadge());
  add('newitem_rays', rays(480, '#fff6c0', '#ffd040'));
  const pp = U.panelPicture(320, 320, 44, 18, { rivets: true, wood: { light: '#7ab8f0', mid: '#3f86d0', dark: '#235a9a', line: '#123a6a', hi: '#c8e6ff' } });
  add('pause_panel', pp.svg, pp.slice);
  for (const [k, b] of Object.entries(PAUSE_BUTTONS)) add(k, pauseButton(b));
  add('pause_tip_1', tipPicture(1)); add('pause_tip_2', tipPicture(2));
  const ep = U.panelPicture(320, 320, 44, 18, { rivets: true, wood: { light: '#8ee07a', mid: '#46b04a', dark: '#2a7a30', line: '#14461a', hi: '#d8ffd0' } });
  add('exchange_panel', ep.svg, ep.slice);
  add('exchange_art', exchangeArt());
  add('fx_coin', iconCoin(64)); add('fx_diamond', iconGem(64)); add('fx_star', iconStar(64));
  add('fx_sparkle', fxSparkle()); add('fx_glow', fxGlow()); add('fx_coins', fxCoins()); add('fx_rocket', fxRocket());
  add('fx_burst_1', fxBurst(['#ff5a5a', '#ffd040', '#ff9a3a'], 11));
  add('fx_burst_2', fxBurst(['#5ab0ff', '#a0f0ff', '#b07aff'], 22));
  add('fx_burst_3', fxBurst(['#6ae05a', '#fff060', '#ff7ad0'], 33));
  const xml = '<?xml version="1.0" encoding="utf-8"?>\n<!-- Nine-slice margins (pixels of the picture) of the stretchable level frame pictures. -->\n<Slices>\n' +
    slices.map(s => `  <Slice image="${s.image}" left="${s.left}" top="${s.top}" right="${s.right}" bottom="${s.bottom}"/>`).join('\n') + '\n</Slices>\n';
  return out.concat([{ out: 'Level/slices.xml', text: xml }]);
}

module.exports = { jobs, BUTTONS, slices };

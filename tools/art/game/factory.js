// Factory art: floor (with and without the belts), conveyor strip, position pads, machines,
// repair and failure badges, rings, queue pieces, notes and popup panels.
//
// The floor is 2000 x 1100 at 100 pixels per world unit, world (0, 0) at pixel (1000, 550),
// world y up: pixel = (1000 + 100 x, 550 - 100 y). The belts follow the product paths of the
// factory floor: the entry points of the six positions, the two turning points and the exit.
'use strict';
const L = require('./lib');
const I = require('./iso');
const UI = require('./ui');
const machines = require('./machines');
const f = L.f;

const FW = 2000, FH = 1100;
const px = ([x, y]) => [1000 + 100 * x, 550 - 100 * y];
const ENTRY = { 1: [-1.8304040, 0.8599999], 2: [0.1755382, -0.0946353], 3: [2.1452291, -1.0251030], 4: [-5.6126919, -0.3242313], 5: [-3.5704980, -1.5809660], 6: [-0.9361882, -3.2002211] };
const TURN_A = [3.7632611, -1.7901180], TURN_B = [-0.0014956, -3.6875961], END = [6.7129350, -0.1344479];
// Suggested machine pad centres: 1 unit behind (above) each entry point.
const PAD = {};
for (const [p, e] of Object.entries(ENTRY)) PAD[p] = [e[0], e[1] + 1.0];

const norm = ([x, y]) => { const l = Math.hypot(x, y); return [x / l, y / l]; };
const add = (a, b, k = 1) => [a[0] + b[0] * k, a[1] + b[1] * k];

// One belt segment from S to E (pixels). `near` is the unit cross vector pointing to the
// viewer's side (its edge gets the visible side panel).
function belt(S, E, w, near, id) {
  const d = norm([E[0] - S[0], E[1] - S[1]]);
  const len = Math.hypot(E[0] - S[0], E[1] - S[1]);
  const a = add(S, near, -w), b = add(E, near, -w), c = add(E, near, w), e = add(S, near, w);
  const drop = 16;
  let s = '';
  // shadow on the floor
  s += `<path d="${I.poly([add(a, [0, drop + 6]), add(b, [0, drop + 6]), add(c, [0, drop + 6]), add(e, [0, drop + 6])])}" fill="#2a2620" opacity="0.22"/>`;
  // legs below the near edge
  for (let t = 30; t < len - 10; t += 110) {
    const p = add(add(S, d, t), near, w);
    s += `<rect x="${f(p[0] - 4)}" y="${f(p[1])}" width="8" height="${drop + 6}" fill="#5a626e" stroke="#2a2e36" stroke-width="1.5"/>`;
  }
  // side panel of the near edge
  s += `<path d="${I.poly([e, c, add(c, [0, drop]), add(e, [0, drop])])}" fill="#f0b430" stroke="#3a2a10" stroke-width="2.5" stroke-linejoin="round"/>`;
  // hazard stripes on the side panel
  let hz = '';
  for (let t = 10; t < len; t += 26) {
    const p = add(add(S, d, t), near, w);
    hz += `M${f(p[0])} ${f(p[1] + 2)} l${f(d[0] * 10)} ${f(d[1] * 10 + drop - 4)} l${f(d[0] * 8)} 0 l${f(-d[0] * 10)} ${f(-(d[1] * 10 + drop - 4))}Z `;
  }
  s += `<clipPath id="${id}c"><path d="${I.poly([e, c, add(c, [0, drop]), add(e, [0, drop])])}"/></clipPath><path d="${hz}" fill="#2a2a2a" clip-path="url(#${id}c)" opacity="0.85"/>`;
  // belt surface and slats
  s += `<path d="${I.poly([a, b, c, e])}" fill="#474c55" stroke="#23262c" stroke-width="3" stroke-linejoin="round"/>`;
  let sl = '';
  for (let t = 8; t < len - 4; t += 18) { const p = add(S, d, t); const p0 = add(p, near, -w + 5), p1 = add(p, near, w - 5); sl += `M${f(p0[0])} ${f(p0[1])} L${f(p1[0])} ${f(p1[1])} `; }
  s += `<path d="${sl}" stroke="#6a707a" stroke-width="3" opacity="0.9"/>`;
  s += `<path d="${sl}" stroke="#2e3238" stroke-width="1" opacity="0.6" transform="translate(1.5 1.5)"/>`;
  // rails on both edges
  for (const k of [-1, 1]) {
    const r0 = add(S, near, k * w), r1 = add(E, near, k * w);
    s += `<path d="M${f(r0[0])} ${f(r0[1])} L${f(r1[0])} ${f(r1[1])}" stroke="#2a2e36" stroke-width="9" stroke-linecap="round"/><path d="M${f(r0[0])} ${f(r0[1])} L${f(r1[0])} ${f(r1[1])}" stroke="#aab4c0" stroke-width="5" stroke-linecap="round"/><path d="M${f(r0[0])} ${f(r0[1] - 1.5)} L${f(r1[0])} ${f(r1[1] - 1.5)}" stroke="#eef4fa" stroke-width="1.5" stroke-linecap="round"/>`;
  }
  return s;
}

function floor(withBelts) {
  const corner = [700, 78];
  const wallH = 380;
  const baseL = (x) => corner[1] + 0.5 * (corner[0] - x);
  const baseR = (x) => corner[1] + 0.5 * (x - corner[0]);
  const defs = `<pattern id="tiles" width="100" height="100" patternUnits="userSpaceOnUse" patternTransform="matrix(0.894 0.447 -0.894 0.447 1000 550)">` +
    `<rect width="100" height="100" fill="#d9d2c4"/><rect width="50" height="50" fill="#d2cabb"/><rect x="50" y="50" width="50" height="50" fill="#d2cabb"/>` +
    `<path d="M0 0 H100 M0 0 V100" stroke="#b8ae9c" stroke-width="2.4" fill="none"/><path d="M50 0 V100 M0 50 H100" stroke="#c6bcaa" stroke-width="1.2" fill="none"/></pattern>` +
    L.radial('vig', [[0, '#ffffff', 0.18], [0.6, '#ffffff', 0], [1, '#3a2a1a', 0.25]], 0.5, 0.55, 0.75) +
    L.linear('sky', [[0, '#9ad8ff'], [1, '#e0f6ff']], 0, 0, 0, 1) + L.shadowFilter('sh', 4, 5, 0.3) +
    `<clipPath id="floorclip"><path d="M0 ${baseL(0)} L${corner[0]} ${corner[1]} L${FW} ${baseR(FW)} V${FH} H0Z"/></clipPath>`;
  let b = `<rect width="${FW}" height="${FH}" fill="#4a4450"/>`;
  // walls: left (along v, facing down-right) and right (along u, facing down-left)
  b += `<path d="M0 ${baseL(0)} L${corner[0]} ${corner[1]} V${corner[1] - wallH} L0 ${baseL(0) - wallH}Z" fill="#f0e0bc"/>`;
  b += `<path d="M${corner[0]} ${corner[1]} L${FW} ${baseR(FW)} V${baseR(FW) - wallH} L${corner[0]} ${corner[1] - wallH}Z" fill="#e2cca2"/>`;
  // wainscot bands
  b += `<path d="M0 ${baseL(0)} L${corner[0]} ${corner[1]} V${corner[1] - 70} L0 ${baseL(0) - 70}Z" fill="#4aa0a8"/>`;
  b += `<path d="M${corner[0]} ${corner[1]} L${FW} ${baseR(FW)} V${baseR(FW) - 70} L${corner[0]} ${corner[1] - 70}Z" fill="#3f8c94"/>`;
  b += `<path d="M0 ${baseL(0) - 70} L${corner[0]} ${corner[1] - 70} L${FW} ${baseR(FW) - 70}" stroke="#2a6a72" stroke-width="5" fill="none"/>`;
  b += `<path d="M0 ${baseL(0) - 74} L${corner[0]} ${corner[1] - 74} L${FW} ${baseR(FW) - 74}" stroke="#ffffff" stroke-width="2" fill="none" opacity="0.5"/>`;
  b += `<path d="M${corner[0]} ${corner[1]} V${corner[1] - wallH}" stroke="#b89a70" stroke-width="3"/>`;
  // windows: on the left wall (plane along v) and the right wall (plane along u)
  const winL = (x) => { const y = baseL(x) - 120; return `<g transform="${I.faceT('right', x, y)}"><rect x="0" y="-150" width="150" height="120" rx="8" fill="#8a5a30" stroke="#4a2a10" stroke-width="3"/><rect x="10" y="-140" width="130" height="100" rx="4" fill="url(#sky)"/><path d="M75 -140 V-40 M10 -90 H140" stroke="#8a5a30" stroke-width="7"/><path d="M22 -132 L54 -132 L26 -100Z" fill="#fff" opacity="0.6"/></g>`; };
  const winR = (x) => { const y = baseR(x) - 120; return `<g transform="${I.faceT('left', x, y)}"><rect x="0" y="-150" width="150" height="120" rx="8" fill="#8a5a30" stroke="#4a2a10" stroke-width="3"/><rect x="10" y="-140" width="130" height="100" rx="4" fill="url(#sky)"/><path d="M75 -140 V-40 M10 -90 H140" stroke="#8a5a30" stroke-width="7"/><path d="M22 -132 L54 -132 L26 -100Z" fill="#fff" opacity="0.6"/></g>`; };
  b += winL(60) + winL(300) + winL(520) + winR(820) + winR(1080);
  // a pipe along the top of the walls
  b += `<path d="M0 ${baseL(0) - 300} L${corner[0]} ${corner[1] - 300} L${FW} ${baseR(FW) - 300}" stroke="#6a7480" stroke-width="18" fill="none"/><path d="M0 ${baseL(0) - 305} L${corner[0]} ${corner[1] - 305} L${FW} ${baseR(FW) - 305}" stroke="#c8d2dc" stroke-width="5" fill="none"/>`;
  // exit hatch in the right wall where the exit belt leaves
  const ep = px(END);
  const hx = ep[0] - 40;
  b += `<g transform="${I.faceT('left', hx, baseR(hx))}"><rect x="-10" y="-150" width="150" height="150" rx="10" fill="#f0b430" stroke="#3a2a10" stroke-width="4"/><rect x="6" y="-134" width="118" height="134" fill="#1e1a22"/>` +
    Array.from({ length: 7 }, (_, i) => `<rect x="${8 + i * 17}" y="-134" width="14" height="${110 + (i % 2) * 8}" fill="#8ac8d8" opacity="0.55" stroke="#3a6a7a" stroke-width="1"/>`).join('') + `</g>`;
  // a wall clock and a big sign plate above the corner
  b += `<g transform="${I.faceT('left', 1350, baseR(1350) - 190)}"><circle r="44" fill="#fff8ea" stroke="#5a3a1a" stroke-width="6"/><path d="M0 0 V-30 M0 0 L22 8" stroke="#3a2a1a" stroke-width="5" stroke-linecap="round"/><circle r="5" fill="#e0443a"/></g>`;
  b += `<g transform="${I.faceT('right', 380, baseL(380) - 210)}"></g>`;
  // floor
  let fl = `<rect width="${FW}" height="${FH}" fill="url(#tiles)"/><rect width="${FW}" height="${FH}" fill="url(#vig)"/>`;
  // shadow along the walls' foot
  fl += `<path d="M0 ${baseL(0)} L${corner[0]} ${corner[1]} L${FW} ${baseR(FW)} L${FW} ${baseR(FW) + 40} L${corner[0]} ${corner[1] + 40} L0 ${baseL(0) + 40}Z" fill="#3a2a1a" opacity="0.18"/>`;
  // painted walkway lines beside the belts
  const lineAlong = (S, E, off, near) => { const a = add(S, near, off), c = add(E, near, off); return `M${f(a[0])} ${f(a[1])} L${f(c[0])} ${f(c[1])}`; };
  const vU = norm([0.894, -0.447]), uU = norm([0.894, 0.447]);
  const nearAB = [-vU[0], -vU[1]]; // down-left side of belts running along u
  const nearX = uU;                // down-right side of the exit belt
  const pA0 = px(ENTRY[1]), pA1 = px(TURN_A), pB0 = px(ENTRY[4]), pB1 = px(TURN_B), pE1 = px(END);
  const sA = add(pA0, uU, -70), sB = add(pB0, uU, -70);
  fl += `<path d="${lineAlong(sA, add(pA1, uU, -40), 62, nearAB)} ${lineAlong(sB, add(pB1, uU, -62), 62, nearAB)}" stroke="#f0c030" stroke-width="6" stroke-dasharray="28 16" opacity="0.8"/>`;
  fl += `<path d="${lineAlong(add(pB1, vU, 60), pE1, 62, nearX)}" stroke="#f0c030" stroke-width="6" stroke-dasharray="28 16" opacity="0.8"/>`;
  // decorations in the free corners: crates, barrels, a plant
  const crate = (x, y, s) => L.emoji('package', x - 40 * s, y - 70 * s, 80 * s);
  fl += `<g filter="url(#sh)">${crate(250, 900, 1.1)}${crate(330, 950, 0.95)}${crate(270, 990, 1.0)}</g>`;
  const barrel = (x, y, col, id) => I.cylinder(x, y, 24, 58, col, { id }).s;
  fl += `<g filter="url(#sh)">${barrel(1560, 960, '#3a86e8', 'br1')}${barrel(1630, 930, '#e0483a', 'br2')}${barrel(1620, 1000, '#3ec878', 'br3')}</g>`;
  fl += `<g filter="url(#sh)">${L.emoji('potted-plant', 120, 480, 110)}${L.emoji('potted-plant', 1760, 700, 100)}</g>`;
  // a pallet near the exit
  fl += `<g filter="url(#sh)">${I.box(1800, 900, 120, 90, 14, '#c8904a')}${L.emoji('package', 1762, 820, 76)}</g>`;
  b += `<g clip-path="url(#floorclip)">${fl}</g>`;
  if (withBelts) {
    const w = 30;
    b += belt(add(pB1, vU, -w), add(pE1, vU, 40), w, nearX, 'bx');
    b += belt(sA, add(pA1, uU, -w), w, nearAB, 'ba');
    b += belt(sB, add(pB1, uU, w * 0.2), w, nearAB, 'bb');
    // end rollers at the starts
    for (const s of [sA, sB]) {
      const p0 = add(s, nearAB, -w), p1 = add(s, nearAB, w);
      b += `<path d="M${f(p0[0])} ${f(p0[1])} L${f(p1[0])} ${f(p1[1])}" stroke="#2a2e36" stroke-width="14" stroke-linecap="round"/><path d="M${f(p0[0])} ${f(p0[1])} L${f(p1[0])} ${f(p1[1])}" stroke="#9aa4b0" stroke-width="8" stroke-linecap="round"/>`;
    }
  }
  return L.doc(FW, FH, defs, b);
}

// Straight belt strip, 256 x 72, tileable left to right.
function conveyor() {
  const w = 256, h = 72;
  let slats = '';
  for (let x = 0; x < w; x += 32) slats += `<rect x="${x + 2}" y="16" width="26" height="36" rx="3" fill="#5a606a"/><rect x="${x + 2}" y="16" width="26" height="5" rx="2" fill="#7a828e"/>`;
  const rail = (y) => `<rect x="0" y="${y}" width="${w}" height="10" fill="#aab4c0"/><rect x="0" y="${y}" width="${w}" height="3" fill="#eef4fa"/><rect x="0" y="${y + 8}" width="${w}" height="2" fill="#3a3e46"/>`;
  let bolts = '';
  for (let x = 16; x < w; x += 64) bolts += `<circle cx="${x}" cy="9" r="2.2" fill="#5a626e"/><circle cx="${x}" cy="59" r="2.2" fill="#5a626e"/>`;
  let hz = '';
  for (let x = -16; x < w; x += 32) hz += `<path d="M${x} 72 L${x + 12} 64 L${x + 24} 64 L${x + 12} 72Z" fill="#2a2a2a"/>`;
  const body = `<rect x="0" y="14" width="${w}" height="40" fill="#3a3e46"/>${slats}${rail(4)}${rail(54)}<rect x="0" y="64" width="${w}" height="8" fill="#f0b430"/>${hz}${bolts}`;
  return L.doc(w, h, '', body);
}

// Machine pad on the floor: 260 x 150, the pad's centre is pixel (130, 68).
function pad(locked) {
  const cx = 130, cy = 68, a = 150, b = 120, t = 12;
  const defs = L.linear('pt', locked ? [[0, '#9a9ea6'], [1, '#7a7e86']] : [[0, '#c8d2de'], [1, '#98a6b6']], 0, 0, 1, 1) +
    `<pattern id="hz" width="20" height="20" patternUnits="userSpaceOnUse" patternTransform="rotate(45)"><rect width="20" height="20" fill="${locked ? '#8a8a8a' : '#f0b430'}"/><rect width="10" height="20" fill="#2a2a2a"/></pattern>` +
    L.shadowFilter('sh', 2, 2, 0.35);
  const q = (x, y) => I.P(cx, cy, x, y);
  const A = a / 2, B = b / 2;
  const top = [q(-A, -B), q(A, -B), q(A, B), q(-A, B)];
  let s = `<ellipse cx="${cx}" cy="${cy + 10}" rx="128" ry="58" fill="#2a2620" opacity="0.18"/>`;
  // thickness
  s += `<path d="${I.poly([top[3], top[0], top[1], add(top[1], [0, t]), add(top[0], [0, t]), add(top[3], [0, t])])}" fill="#4a525e" stroke="#23262c" stroke-width="2.5" stroke-linejoin="round"/>`;
  s += `<path d="${I.poly(top)}" fill="url(#hz)" stroke="#23262c" stroke-width="3" stroke-linejoin="round"/>`;
  const k = 0.78;
  const inner = [q(-A * k, -B * k), q(A * k, -B * k), q(A * k, B * k), q(-A * k, B * k)];
  s += `<path d="${I.poly(inner)}" fill="url(#pt)" stroke="#4a525e" stroke-width="2.5" stroke-linejoin="round"/>`;
  // tread plate dimples
  let dots = '';
  for (let i = -3; i <= 3; i++) for (let j = -3; j <= 3; j++) { if ((i + j) % 2) continue; const p = q(i * A * 0.22, j * B * 0.22); dots += `<ellipse cx="${f(p[0])}" cy="${f(p[1])}" rx="6" ry="2.4" fill="#ffffff" opacity="0.35"/>`; }
  s += dots;
  for (const c of [q(-A * 0.9, -B * 0.9), q(A * 0.9, -B * 0.9), q(A * 0.9, B * 0.9), q(-A * 0.9, B * 0.9)]) s += `<circle cx="${f(c[0])}" cy="${f(c[1])}" r="4" fill="#d8dce2" stroke="#3a3e46" stroke-width="1.5"/>`;
  s += `<path d="M${f(top[0][0])} ${f(top[0][1])} L${f(top[1][0])} ${f(top[1][1])} L${f(top[2][0])} ${f(top[2][1])}" stroke="#fff" stroke-width="1.5" opacity="0.5" fill="none"/>`;
  if (!locked) {
    // a soft plus painted in the middle: "place a machine here"
    s += `<ellipse cx="${cx}" cy="${cy}" rx="46" ry="23" fill="#ffffff" opacity="0.25" stroke="#ffffff" stroke-width="4" stroke-dasharray="10 7"/>`;
    s += `<path d="M${cx - 13} ${cy} H${cx + 13} M${cx} ${cy - 11} V${cy + 11}" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.85"/>`;
  } else {
    s += `<g filter="url(#sh)">${L.emoji('locked', cx - 30, cy - 44, 60)}</g>`;
  }
  return L.doc(260, 150, defs, s);
}

function badgeWith(emoji, col, extra) {
  const defs = L.radial('bg', [[0, L.shade(col, 0.45)], [0.7, col], [1, L.shade(col, -0.35)]], 0.45, 0.35, 0.7) + L.shadowFilter('sh', 2.2, 2.8, 0.4) + (extra ? extra.defs : '');
  const body = `<g filter="url(#sh)"><circle cx="48" cy="46" r="40" fill="url(#bg)" stroke="#ffffff" stroke-width="6"/><circle cx="48" cy="46" r="43.5" fill="none" stroke="${L.shade(col, -0.5)}" stroke-width="2"/>` +
    `<ellipse cx="48" cy="28" rx="24" ry="11" fill="#fff" opacity="0.3"/>${L.emoji(emoji, 20, 18, 56)}${extra ? extra.body : ''}</g>`;
  return L.doc(96, 96, defs, body);
}

function ring() {
  const defs = L.linear('rg', [[0, '#fff8c0'], [0.5, '#ffd040'], [1, '#f09a10']], 0, 0, 0, 1) + L.blurFilter('bl', 5);
  let ticks = '';
  for (let i = 0; i < 24; i++) { const a = i * Math.PI / 12; ticks += `<path d="M${f(128 + Math.cos(a) * 98)} ${f(128 + Math.sin(a) * 98)} L${f(128 + Math.cos(a) * 104)} ${f(128 + Math.sin(a) * 104)}" stroke="#fff6d0" stroke-width="2.5" stroke-linecap="round" opacity="0.9"/>`; }
  return L.doc(256, 256, defs, `<circle cx="128" cy="128" r="112" fill="none" stroke="#fff060" stroke-width="16" filter="url(#bl)" opacity="0.8"/>` +
    `<circle cx="128" cy="128" r="112" fill="none" stroke="#8a5206" stroke-width="11"/><circle cx="128" cy="128" r="112" fill="none" stroke="url(#rg)" stroke-width="7"/>` +
    `<circle cx="128" cy="128" r="112" fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.7"/>${ticks}`);
}
function ringIso() {
  const defs = L.blurFilter('bl', 4);
  return L.doc(280, 140, defs, `<ellipse cx="140" cy="70" rx="126" ry="60" fill="#fff6a0" opacity="0.25"/><ellipse cx="140" cy="70" rx="126" ry="60" fill="none" stroke="#fff060" stroke-width="12" filter="url(#bl)"/>` +
    `<ellipse cx="140" cy="70" rx="126" ry="60" fill="none" stroke="#ffc830" stroke-width="5"/><ellipse cx="140" cy="70" rx="126" ry="60" fill="none" stroke="#ffffff" stroke-width="1.5" stroke-dasharray="10 8"/>`);
}
function queueSlot() {
  const defs = L.linear('qr', [[0, '#e2a65c'], [1, '#8f5222']], 0, 0, 0, 1) + L.radial('qi', [[0, '#fff8e6'], [1, '#e8cf9c']], 0.5, 0.35, 0.7);
  return L.doc(80, 80, defs, `<circle cx="40" cy="40" r="36" fill="url(#qr)" stroke="#5a2e10" stroke-width="3"/><circle cx="40" cy="40" r="28" fill="url(#qi)" stroke="#a86c34" stroke-width="2.5"/>` +
    `<path d="M18 34 A24 24 0 0 1 62 34" stroke="#6a3a14" stroke-width="3" fill="none" opacity="0.2"/>`);
}
function noteBubble() {
  const w = 200, h = 90;
  const defs = L.linear('nb', [[0, '#ffffff'], [1, '#fff0d0']], 0, 0, 0, 1) + L.shadowFilter('sh', 2.5, 3, 0.35);
  return L.doc(w, h, defs, `<g filter="url(#sh)"><rect x="6" y="5" width="${w - 12}" height="${h - 14}" rx="26" fill="url(#nb)" stroke="#8a5424" stroke-width="3.5"/>` +
    `<rect x="14" y="11" width="${w - 28}" height="10" rx="5" fill="#ffffff" opacity="0.8"/></g>`);
}
function noteTail() {
  const defs = L.linear('nb', [[0, '#fff6e0'], [1, '#fff0d0']], 0, 0, 0, 1);
  // overlaps the bubble's bottom edge by 4 pixels so the seam is hidden
  return L.doc(44, 30, defs, `<path d="M4 0 L22 26 L40 0Z" fill="#fff0d0"/><path d="M4 2 L22 26 L40 2" fill="none" stroke="#8a5424" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"/>`);
}
function roundSlot(size = 120) {
  const defs = L.radial('rs', [[0, '#fffdf4'], [0.75, '#f8e8c4'], [1, '#e8cc94']], 0.5, 0.4, 0.6) + L.linear('rr', [[0, '#ffe9b0'], [1, '#c48a3a']], 0, 0, 0, 1) + L.shadowFilter('sh', 2.5, 3, 0.35);
  const c = size / 2;
  return L.doc(size, size, defs, `<g filter="url(#sh)"><circle cx="${c}" cy="${c - 2}" r="${c - 6}" fill="url(#rr)" stroke="#6a3a14" stroke-width="3"/><circle cx="${c}" cy="${c - 2}" r="${c - 14}" fill="url(#rs)" stroke="#b07a3a" stroke-width="2"/></g>`);
}
// Selling: a red button (the machine goes) with a coin and a price tag, nothing like the
// orange buttons with an arrow that upgrade.
function sellButton() {
  const cn = L.coin('cs', 48, 48, 25);
  const bd = L.badge('sf', 'tag', 72, 72, 15);
  const b = UI.roundButton('sb', 100, '#e8523f', '');
  return L.doc(100, 100, b.defs + cn.defs + bd.defs + L.shadowFilter('sh', 2.2, 2.8, 0.4), `<g filter="url(#sh)">${b.body}${cn.body}${bd.body}</g>`);
}
function payButton() {
  const g = L.gem('pg', 50, 50, 22);
  const bd = L.badge('pf', 'fast', 72, 72, 15);
  const b = UI.roundButton('pb', 100, '#5cc24a', '');
  return L.doc(100, 100, b.defs + g.defs + bd.defs + L.shadowFilter('sh', 2.2, 2.8, 0.4), `<g filter="url(#sh)">${b.body}${g.body}${bd.body}</g>`);
}
function priceTag() {
  const w = 130, h = 48;
  const cn = L.coin('pc', 24, 23, 17);
  const defs = L.linear('pt', [[0, '#fff8e6'], [1, '#f2dcae']], 0, 0, 0, 1) + cn.defs + L.shadowFilter('sh', 1.8, 2.2, 0.35);
  return L.doc(w, h, defs, `<g filter="url(#sh)"><rect x="4" y="4" width="${w - 8}" height="${h - 10}" rx="19" fill="url(#pt)" stroke="#8a5424" stroke-width="3"/>${cn.body}</g>`);
}
function productShadow() {
  return L.doc(64, 24, L.radial('ps', [[0, '#1a1410', 0.45], [1, '#1a1410', 0]], 0.5, 0.5, 0.5), `<ellipse cx="32" cy="12" rx="32" ry="12" fill="url(#ps)"/>`);
}

function jobs() {
  const out = machines.jobs();
  const slices = [];
  const add2 = (name, svg, slice, q) => { out.push({ out: `Factory/art/${name}.png`, svg, quality: q }); if (slice) slices.push(Object.assign({ image: `Factory/art/${name}` }, slice)); };
  add2('floor', floor(true), null, '65-90');
  add2('floor_plain', floor(false), null, '65-90');
  add2('conveyor', conveyor());
  add2('position_cell', pad(false));
  add2('position_locked', pad(true));
  const fx = L.badge('fb', 'bang', 74, 72, 15);
  add2('repair', badgeWith('hammer-and-wrench', '#3a8ee8'));
  add2('fail', badgeWith('gear', '#e0403a', fx));
  add2('ring', ring());
  add2('ring_iso', ringIso());
  add2('queue_slot', queueSlot());
  const qp = UI.panelPicture(200, 100, 30, 10, {});
  add2('queue_panel', qp.svg, qp.slice);
  add2('note_bubble', noteBubble(), { left: 34, top: 32, right: 34, bottom: 32 });
  add2('note_tail', noteTail());
  const pp = UI.panelPicture(240, 200, 40, 14, { rivets: true });
  add2('popup_position', pp.svg, pp.slice);
  const mp = UI.panelPicture(240, 200, 40, 14, { rivets: true, wood: { light: '#7ab8f0', mid: '#3f86d0', dark: '#235a9a', line: '#123a6a', hi: '#c8e6ff' } });
  add2('popup_machine', mp.svg, mp.slice);
  const ip = UI.panelPicture(280, 200, 36, 12, { wood: { light: '#8ee07a', mid: '#46b04a', dark: '#2a7a30', line: '#14461a', hi: '#d8ffd0' } });
  add2('panel_info', ip.svg, ip.slice);
  add2('popup_button', roundSlot(120));
  add2('btn_sell', sellButton());
  add2('btn_pay', payButton());
  add2('price_tag', priceTag(), { left: 44, top: 20, right: 22, bottom: 20 });
  add2('product_shadow', productShadow());
  const xml = '<?xml version="1.0" encoding="utf-8"?>\n<!-- Nine-slice margins (pixels of the picture) of the stretchable factory pictures. -->\n<Slices>\n' +
    slices.map(s => `  <Slice image="${s.image}" left="${s.left}" top="${s.top}" right="${s.right}" bottom="${s.bottom}"/>`).join('\n') + '\n</Slices>\n';
  out.push({ out: 'Factory/art/slices.xml', text: xml });
  return out;
}

module.exports = { jobs, ENTRY, PAD, TURN_A, TURN_B, END, px };

// Factory machines: four types x four levels x states idle / working (3 frames) / broken.
// Canvas 256 x 330; the centre of the machine's floor footprint is pixel (128, 282).
'use strict';
const L = require('./lib');
const I = require('./iso');
const f = L.f;

const CX = 128, CY = 282, W = 256, H = 330;
const SCALE = [0.8, 0.87, 0.94, 1.0];
const TRIM = [null, '#3f8fe0', '#e0443a', '#ffc83a'];
const TYPES = {
  1: { name: 'bakery oven', cols: ['#c98a64', '#e07a50', '#ea6c48', '#f2643e'] },
  2: { name: 'kitchen stove', cols: ['#a8b0b8', '#a8c4dc', '#9cc0e6', '#8ab8ee'] },
  3: { name: 'dairy tank', cols: ['#8a9aae', '#5a9ad8', '#4a8ee0', '#3a86e8'] },
  4: { name: 'juice and jam press', cols: ['#8aa870', '#5cbf5a', '#4cc46a', '#3ec878'] },
};

// ---- small parts ----
function puff(x, y, r, col, op) {
  return `<g opacity="${f(op)}"><circle cx="${f(x - r * 0.55)}" cy="${f(y + r * 0.2)}" r="${f(r * 0.7)}" fill="${col}"/><circle cx="${f(x + r * 0.5)}" cy="${f(y + r * 0.15)}" r="${f(r * 0.75)}" fill="${col}"/><circle cx="${f(x)}" cy="${f(y - r * 0.25)}" r="${f(r)}" fill="${col}"/>` +
    `<circle cx="${f(x - r * 0.3)}" cy="${f(y - r * 0.5)}" r="${f(r * 0.35)}" fill="#ffffff" opacity="0.5"/></g>`;
}
// Rising smoke or steam: three puffs per loop, frame k of 3 moves them up a third of the spacing.
function smoke(x, y, frame, col = '#f4f6f8', big = 1) {
  let s = '';
  for (let n = 0; n < 3; n++) {
    const t = (n + frame / 3) / 3; // 0..1 up the column
    s += puff(x + Math.sin((n + frame / 3) * 2.1) * 6, y - 8 - t * 58 * big, (8 + t * 12) * big, col, 0.95 - t * 0.6);
  }
  return s;
}
function darkSmoke(x, y) {
  return puff(x + 4, y - 18, 14, '#5a5e66', 0.9) + puff(x - 8, y - 44, 18, '#70747c', 0.8) + puff(x + 10, y - 72, 22, '#8a8e96', 0.6);
}
function sparks(pts) {
  return pts.map(([x, y, r]) => `<path d="${L.sparklePath(x, y, r, r * 0.25)}" fill="#fff4a0" stroke="#ff9a20" stroke-width="1.2"/>`).join('');
}
function gearPath(r, teeth = 8) {
  let d = '';
  for (let i = 0; i < teeth * 2; i++) {
    const a0 = (i / (teeth * 2)) * Math.PI * 2, a1 = ((i + 1) / (teeth * 2)) * Math.PI * 2, rr = i % 2 ? r * 0.78 : r;
    d += (i ? 'L' : 'M') + f(rr * Math.cos(a0)) + ' ' + f(rr * Math.sin(a0)) + ' L' + f(rr * Math.cos(a1)) + ' ' + f(rr * Math.sin(a1));
  }
  return d + 'Z';
}
function gear(x, y, r, rot, col, face = 'right') {
  return `<g transform="${I.faceT(face, x, y)}"><g transform="rotate(${f(rot)})"><path d="${gearPath(r)}" fill="${col}" stroke="${L.shade(col, -0.55)}" stroke-width="2.5" stroke-linejoin="round"/>` +
    `<circle r="${f(r * 0.42)}" fill="${L.shade(col, -0.2)}" stroke="${L.shade(col, -0.55)}" stroke-width="2"/><circle r="${f(r * 0.16)}" fill="${L.shade(col, 0.5)}"/></g></g>`;
}
// A round dial on a face.
function dial(face, x, y, r, angle) {
  const a = angle * Math.PI / 180;
  return `<g transform="${I.faceT(face, x, y)}"><circle r="${f(r + 2)}" fill="#5a5e66"/><circle r="${f(r)}" fill="#fbfbf4" stroke="#3a3e46" stroke-width="2"/>` +
    `<path d="M${f(-r * 0.7)} ${f(r * 0.3)} A${f(r * 0.75)} ${f(r * 0.75)} 0 0 1 ${f(r * 0.7)} ${f(r * 0.3)}" stroke="#e0443a" stroke-width="2" fill="none" stroke-dasharray="3 2"/>` +
    `<path d="M0 0 L${f(Math.sin(a) * r * 0.78)} ${f(-Math.cos(a) * r * 0.78)}" stroke="#c02020" stroke-width="2.4" stroke-linecap="round"/><circle r="2.5" fill="#3a3e46"/></g>`;
}
// Row of signal lamps along the top front edge of a box.
function lamps(cx, cy, a, b, h, n, frame, state) {
  let s = '';
  for (let i = 0; i < n; i++) {
    const sp = n === 1 ? 0 : -0.6 + 1.2 * i / (n - 1);
    const [x, y] = I.onTop(cx, cy, a, b, h, sp, -0.82);
    let col = '#b8b08a', glow = '';
    if (state === 'working') { const on = (i + frame) % 2 === 0; col = on ? ['#7af060', '#ffd040', '#60c8ff', '#ff7ad0'][i % 4] : '#c8c0a0'; if (on) glow = `<circle cx="${f(x)}" cy="${f(y - 5)}" r="9" fill="${col}" opacity="0.45"/>`; }
    if (state === 'broken') col = i % 2 ? '#ff4030' : '#6a2a20';
    s += `<rect x="${f(x - 2.5)}" y="${f(y - 4)}" width="5" height="5" fill="#4a4e56"/>${glow}<circle cx="${f(x)}" cy="${f(y - 7)}" r="5" fill="${col}" stroke="#3a3e46" stroke-width="1.6"/><circle cx="${f(x - 1.5)}" cy="${f(y - 8.5)}" r="1.6" fill="#fff" opacity="0.8"/>`;
  }
  return s;
}
// Gold star emblem on a face (level 4).
function emblem(face, x, y, r) {
  return `<g transform="${I.faceT(face, x, y)}"><circle r="${f(r + 3)}" fill="#a8620a"/><circle r="${f(r)}" fill="#ffd24a" stroke="#fff2a0" stroke-width="1.5"/><path d="${L.starPath(0, 1, r * 0.75, r * 0.32)}" fill="#fff6c0" stroke="#b87010" stroke-width="1.2" stroke-linejoin="round"/></g>`;
}
// Trim band on top of a box.
function trimBand(cx, cy, a, b, h, col) {
  return I.box(cx, cy, a + 6, b + 6, 7, col, { z0: h, sw: 2.2 });
}
function rivets(cx, cy, a, b, h) {
  let s = '';
  for (const [sx, t] of [[-0.85, 0.85], [0.85, 0.85], [-0.85, 0.12], [0.85, 0.12]]) {
    const [x, y] = I.onLeft(cx, cy, a, b, h, sx, t);
    s += `<circle cx="${f(x)}" cy="${f(y)}" r="2.6" fill="#ffe08a" stroke="#7a4512" stroke-width="1"/>`;
  }
  for (const [sx, t] of [[-0.8, 0.85], [0.8, 0.85], [-0.8, 0.12], [0.8, 0.12]]) {
    const [x, y] = I.onRight(cx, cy, a, b, h, sx, t);
    s += `<circle cx="${f(x)}" cy="${f(y)}" r="2.4" fill="#ffe08a" stroke="#7a4512" stroke-width="1"/>`;
  }
  return s;
}
function plinth(a, b) {
  return `<ellipse cx="${CX}" cy="${CY + 6}" rx="${f((a + b) * 0.52)}" ry="${f((a + b) * 0.2)}" fill="#1a1e26" opacity="0.28"/>` +
    I.box(CX, CY, a + 12, b + 12, 10, '#5a6270', { sw: 2.5 });
}

// ---- the four machine types ----
// Each returns {back, body, front, top}: SVG strings; z of the body box and where smoke comes out.

function oven(lv, frame, state, col) {
  const a = 122, b = 94, h = 86, z0 = 10;
  let s = plinth(a, b);
  // chimneys at the back
  const chim = [[-0.25, 0.55]];
  if (lv >= 3) chim.push([0.45, 0.6]);
  const chimTops = [];
  let chimS = '';
  for (const [su, sv] of chim) {
    const [x, y] = I.P(CX, CY, su * a / 2, sv * b / 2, 0);
    const c = I.cylinder(x, y, 11, 64 + (lv >= 4 ? 14 : 0), '#8a5a4a', { z0: z0 + h - 4, open: true, inner: '#2a1a14', id: `ch${su}` });
    chimS += c.s + `<rect x="${f(x - c.rx - 2)}" y="${f(c.yt - 2)}" width="${f(c.rx * 2 + 4)}" height="8" rx="3" fill="${TRIM[lv - 1] || '#6a4a3a'}" stroke="#3a2a20" stroke-width="2"/>`;
    chimTops.push([x, c.yt]);
  }
  s += I.box(CX, CY, a, b, h, col, { z0 });
  // bricks on both faces
  let bricks = '';
  for (let row = 1; row < 6; row++) {
    const t = row / 6;
    const p0 = I.onLeft(CX, CY, a, b, h, -1, t, z0), p1 = I.onLeft(CX, CY, a, b, h, 1, t, z0);
    const q0 = I.onRight(CX, CY, a, b, h, -1, t, z0), q1 = I.onRight(CX, CY, a, b, h, 1, t, z0);
    bricks += `M${f(p0[0])} ${f(p0[1])} L${f(p1[0])} ${f(p1[1])} M${f(q0[0])} ${f(q0[1])} L${f(q1[0])} ${f(q1[1])} `;
    for (let k = 0; k < 6; k++) {
      const sx = -1 + (k + (row % 2 ? 0.5 : 0)) / 3;
      if (sx <= -1 || sx >= 1) continue;
      const v0 = I.onLeft(CX, CY, a, b, h, sx, t, z0), v1 = I.onLeft(CX, CY, a, b, h, sx, t - 1 / 6, z0);
      bricks += `M${f(v0[0])} ${f(v0[1])} L${f(v1[0])} ${f(v1[1])} `;
      const w0 = I.onRight(CX, CY, a, b, h, sx, t, z0), w1 = I.onRight(CX, CY, a, b, h, sx, t - 1 / 6, z0);
      bricks += `M${f(w0[0])} ${f(w0[1])} L${f(w1[0])} ${f(w1[1])} `;
    }
  }
  s += `<path d="${bricks}" stroke="${L.shade(col, -0.35)}" stroke-width="1.4" opacity="0.6" fill="none"/>`;
  // oven mouth on the left face
  const [mx, my] = I.onLeft(CX, CY, a, b, h, 0, 0.12, z0);
  const glow = state === 'working' ? ['#ffd040', '#ffb020', '#ffe070'][frame] : state === 'broken' ? '#1a1010' : '#7a3a1a';
  const inner = state === 'working' ? '#ff7a20' : state === 'broken' ? '#0a0808' : '#4a2010';
  s += `<g transform="${I.faceT('left', mx, my)}"><path d="M-34 0 V-34 A34 30 0 0 1 34 -34 V0Z" fill="#4a2a1a" stroke="#2a140a" stroke-width="3"/>` +
    `<path d="M-27 0 V-32 A27 24 0 0 1 27 -32 V0Z" fill="${inner}"/>` +
    `<path d="M-22 -2 V-30 A22 19 0 0 1 22 -30 V-2Z" fill="${glow}" opacity="${state === 'working' ? 0.85 : 0.5}"/>` +
    (state === 'working' ? `<ellipse cx="${-8 + frame * 6}" cy="-12" rx="9" ry="6" fill="#c8843a" stroke="#7a4a1a" stroke-width="1.5"/><ellipse cx="${10 - frame * 3}" cy="-11" rx="8" ry="5.5" fill="#d8944a" stroke="#7a4a1a" stroke-width="1.5"/>` : '') +
    `<rect x="-38" y="-2" width="76" height="7" rx="2" fill="#6a6e76" stroke="#3a3e46" stroke-width="1.5"/></g>`;
  if (lv >= 2) s += dial('right', ...I.onRight(CX, CY, a, b, h, 0, 0.62, z0), 13, state === 'working' ? 30 + frame * 25 : state === 'broken' ? 110 : -60);
  if (lv >= 2) s += trimBand(CX, CY, a, b, h + z0, TRIM[lv - 1]);
  if (lv >= 3) s += rivets(CX, CY, a, b, h + z0);
  if (lv >= 4) s += emblem('right', ...I.onRight(CX, CY, a, b, h, 0, 0.25, z0), 11);
  // tray of loaves on top for the bigger ovens
  s += chimS;
  if (lv >= 2) s += lamps(CX, CY, a, b, h + z0 + 7, lv, frame, state);
  return { svg: s, smokeAt: chimTops };
}

function stove(lv, frame, state, col) {
  const a = 124, b = 96, h = 70, z0 = 10;
  let s = plinth(a, b);
  const tops = [];
  // back pipe for level 3+
  if (lv >= 3) {
    const [x, y] = I.P(CX, CY, 0.5 * a / 2, 0.62 * b / 2);
    const c = I.cylinder(x, y, 9, 80, '#9aa4b0', { z0: z0 + h - 4, open: true, inner: '#2a2e36', id: 'pipe' });
    s += c.s; tops.push([x, c.yt]);
  }
  s += I.box(CX, CY, a, b, h, col, { z0 });
  // oven window and knobs on the left face
  const [wx, wy] = I.onLeft(CX, CY, a, b, h, 0, 0.1, z0);
  const win = state === 'working' ? ['#ffb040', '#ff9a30', '#ffc050'][frame] : state === 'broken' ? '#202428' : '#3a4450';
  s += `<g transform="${I.faceT('left', wx, wy)}"><rect x="-40" y="-40" width="80" height="38" rx="8" fill="#5a6270" stroke="#2a2e36" stroke-width="3"/>` +
    `<rect x="-33" y="-34" width="66" height="26" rx="5" fill="${win}"/><path d="M-28 -30 L-16 -30 L-26 -12Z" fill="#fff" opacity="0.45"/>` +
    `<rect x="-18" y="-48" width="36" height="5" rx="2.5" fill="#d8dce2" stroke="#3a3e46" stroke-width="1.5"/>` +
    [-36, -20, 20, 36].map((x, i) => `<circle cx="${x}" cy="-58" r="5.5" fill="${state === 'working' && i === frame ? '#ff6a3a' : '#3a3e46'}" stroke="#1a1e26" stroke-width="1.5"/>`).join('') + `</g>`;
  if (lv >= 2) s += trimBand(CX, CY, a, b, h + z0, TRIM[lv - 1]);
  if (lv >= 3) s += rivets(CX, CY, a, b, h + z0);
  if (lv >= 4) s += emblem('right', ...I.onRight(CX, CY, a, b, h, 0, 0.45, z0), 11);
  const topZ = z0 + h + (lv >= 2 ? 7 : 0);
  // burner plate and pots
  const pots = lv >= 4 ? [[-0.35, 0.05, '#e0483a'], [0.45, -0.1, '#3a8ae0']] : [[0.05, 0.0, '#e0483a']];
  for (const [su, sv, pc] of pots) {
    const [x, y] = I.P(CX, CY, su * a / 2, sv * b / 2);
    const yy = y - topZ;
    s += `<ellipse cx="${f(x)}" cy="${f(yy)}" rx="36" ry="18" fill="#3a3e46" stroke="#1a1e26" stroke-width="2"/>`;
    if (state === 'working') s += [0, 1, 2, 3, 4, 5].map(i => { const ang = i * 1.047 + frame * 0.5; return `<path d="M${f(x + Math.cos(ang) * 30)} ${f(yy + Math.sin(ang) * 15)} q-3 -8 0 -14 q3 6 0 14Z" fill="#ff9a20" stroke="#ff5a10" stroke-width="1"/>`; }).join('');
    const c = I.cylinder(x, yy, 22, 30, pc, { id: 'pot' + su });
    s += c.s;
    const lift = state === 'working' ? [0, -3, -1][frame] : 0, tilt = state === 'broken' ? 14 : 0;
    s += `<g transform="rotate(${tilt} ${f(x)} ${f(c.yt)})"><ellipse cx="${f(x)}" cy="${f(c.yt - 2 + lift)}" rx="${f(c.rx + 2)}" ry="${f(c.ry + 1)}" fill="${L.shade(pc, 0.25)}" stroke="${L.shade(pc, -0.6)}" stroke-width="2.5"/>` +
      `<ellipse cx="${f(x)}" cy="${f(c.yt - 7 + lift)}" rx="6" ry="3.5" fill="#3a3e46"/></g>` +
      `<path d="M${f(x - c.rx - 8)} ${f(c.yt + 8)} h8 M${f(x + c.rx)} ${f(c.yt + 8)} h8" stroke="#3a3e46" stroke-width="4" stroke-linecap="round"/>`;
    tops.push([x, c.yt - 6]);
  }
  if (lv >= 2) s += lamps(CX, CY, a, b, h + z0 + 7, lv, frame, state);
  return { svg: s, smokeAt: tops, steam: true };
}

function dairy(lv, frame, state, col) {
  const a = 120, b = 96, h = 32, z0 = 10;
  let s = plinth(a, b);
  s += I.box(CX, CY, a, b, h, col, { z0 });
  if (lv >= 2) s += trimBand(CX, CY, a, b, h + z0, TRIM[lv - 1] === '#3f8fe0' ? '#ff8a3a' : TRIM[lv - 1]);
  const baseTop = z0 + h + (lv >= 2 ? 7 : 0);
  // second churn at the right for level 3+
  const parts = [];
  const [tx, ty] = I.P(CX, CY, -0.05 * a / 2, 0.2 * b / 2);
  const tank = I.cylinder(tx, ty, 38, 84, '#f4f6fa', { z0: baseTop, id: 'tank', line: '#4a5a70' });
  let t = tank.s;
  // cow spots, clipped to the tank body
  t += `<clipPath id="tc"><path d="M${f(tx - tank.rx)} ${f(tank.yt)} V${f(tank.yb)} A${f(tank.rx)} ${f(tank.ry)} 0 0 0 ${f(tx + tank.rx)} ${f(tank.yb)} V${f(tank.yt)}Z"/></clipPath>`;
  t += `<g clip-path="url(#tc)"><ellipse cx="${f(tx - 26)}" cy="${f(tank.yt + 40)}" rx="13" ry="10" fill="#2a2e36"/><ellipse cx="${f(tx + 30)}" cy="${f(tank.yt + 28)}" rx="10" ry="14" fill="#2a2e36"/><ellipse cx="${f(tx + 6)}" cy="${f(tank.yt + 70)}" rx="15" ry="8" fill="#2a2e36"/>` +
    (lv >= 2 ? `<rect x="${f(tx - tank.rx)}" y="${f(tank.yt + 16)}" width="${f(tank.rx * 2)}" height="7" fill="${TRIM[lv - 1]}"/><rect x="${f(tx - tank.rx)}" y="${f(tank.yb - 16)}" width="${f(tank.rx * 2)}" height="7" fill="${TRIM[lv - 1]}"/>` : '') + `</g>`;
  // dome lid
  t += `<path d="M${f(tx - tank.rx)} ${f(tank.yt)} A${f(tank.rx)} ${f(tank.rx * 0.6)} 0 0 1 ${f(tx + tank.rx)} ${f(tank.yt)}Z" fill="#dfe6ee" stroke="#4a5a70" stroke-width="3"/>` +
    `<ellipse cx="${f(tx - 12)}" cy="${f(tank.yt - 18)}" rx="10" ry="5" fill="#fff" opacity="0.8"/>` +
    `<rect x="${f(tx - 5)}" y="${f(tank.yt - tank.rx * 0.6 - 8)}" width="10" height="10" rx="3" fill="${TRIM[lv - 1] || '#8a9aae'}" stroke="#4a5a70" stroke-width="2"/>`;
  t += `<path d="M${f(tx - tank.rx + 8)} ${f(tank.yt + 10)} V${f(tank.yb - 6)}" stroke="#fff" stroke-width="6" opacity="0.6" stroke-linecap="round"/>`;
  if (lv >= 3) {
    const [cx2, cy2] = I.P(CX, CY, 0.7 * a / 2, -0.1 * b / 2);
    const ch = I.cylinder(cx2, cy2, 14, 40, '#c8d0dc', { z0: baseTop, id: 'churn', line: '#4a5a70' });
    parts.push(ch.s + `<ellipse cx="${f(cx2)}" cy="${f(ch.yt - 4)}" rx="8" ry="4" fill="#9aa6b4" stroke="#4a5a70" stroke-width="2"/><rect x="${f(cx2 - 3)}" y="${f(ch.yt - 14)}" width="6" height="10" fill="#4a5a70"/>`);
  }
  s += t + parts.join('');
  // gauge on the tank and a tap with a bottle on the front
  s += dial('left', tx - 16, tank.yt + 46, 11, state === 'working' ? -40 + frame * 40 : state === 'broken' ? 130 : -70);
  const [px, py] = I.onLeft(CX, CY, a, b, h, -0.5, 0.7, z0);
  s += `<path d="M${f(tx - tank.rx + 6)} ${f(tank.yb - 12)} L${f(px)} ${f(py - 22)} V${f(py - 10)}" stroke="#8a9aae" stroke-width="7" fill="none" stroke-linejoin="round" stroke-linecap="round"/>` +
    `<path d="M${f(tx - tank.rx + 6)} ${f(tank.yb - 12)} L${f(px)} ${f(py - 22)} V${f(py - 10)}" stroke="#dfe6ee" stroke-width="3" fill="none" stroke-linejoin="round" stroke-linecap="round"/>`;
  // bottle standing on the plinth in front of the tap
  const [bx, by] = I.P(CX, CY, -0.5 * a / 2, -0.5 * b / 2 - 14, 10);
  s += `<path d="M${f(bx - 9)} ${f(by)} V${f(by - 22)} Q${f(bx - 9)} ${f(by - 28)} ${f(bx - 4)} ${f(by - 30)} V${f(by - 36)} H${f(bx + 4)} V${f(by - 30)} Q${f(bx + 9)} ${f(by - 28)} ${f(bx + 9)} ${f(by - 22)} V${f(by)}Z" fill="#e8f4ff" stroke="#4a5a70" stroke-width="2"/>` +
    `<path d="M${f(bx - 8)} ${f(by - (state === 'working' ? 8 + frame * 5 : state === 'broken' ? 2 : 14))} H${f(bx + 8)} V${f(by - 1)} H${f(bx - 8)}Z" fill="#ffffff"/><rect x="${f(bx - 4)}" y="${f(by - 38)}" width="8" height="4" fill="${TRIM[lv - 1] || '#3a86e8'}"/>`;
  if (state === 'working') s += [0, 1].map(k => { const yy = py - 4 + ((frame + k * 1.5) % 3) * 6; return `<ellipse cx="${f(px)}" cy="${f(yy)}" rx="2.6" ry="3.4" fill="#ffffff" stroke="#9aa6b4" stroke-width="0.8"/>`; }).join('');
  if (lv >= 3) s += rivets(CX, CY, a, b, h + z0);
  if (lv >= 4) s += emblem('right', ...I.onRight(CX, CY, a, b, h, 0.1, 0.5, z0), 10);
  if (lv >= 2) s += lamps(CX, CY, a, b, h + z0 + 7, lv, frame, state);
  return { svg: s, smokeAt: [], topOf: [tx, tank.yt - 30] };
}

function press(lv, frame, state, col) {
  const a = 118, b = 92, h = 64, z0 = 10;
  let s = plinth(a, b);
  s += I.box(CX, CY, a, b, h, col, { z0 });
  if (lv >= 2) s += trimBand(CX, CY, a, b, h + z0, TRIM[lv - 1]);
  const topZ = z0 + h + (lv >= 2 ? 7 : 0);
  // gears on the right face
  const [gx, gy] = I.onRight(CX, CY, a, b, h, -0.2, 0.52, z0);
  const rot = state === 'working' ? frame * 15 : 0;
  s += gear(gx, gy, 17, rot, '#d8b040');
  if (lv >= 3) { const [g2x, g2y] = I.onRight(CX, CY, a, b, h, 0.45, 0.68, z0); s += gear(g2x, g2y, 11, -rot * 1.5 + 11, '#c8ccd4'); }
  if (lv >= 4) s += emblem('right', ...I.onRight(CX, CY, a, b, h, 0.55, 0.25, z0), 9);
  // spout on the left face with a jar below
  const [sx, sy] = I.onLeft(CX, CY, a, b, h, 0.1, 0.62, z0);
  const juice = ['#9a3ad0', '#e0303a', '#e8503a'][lv % 3];
  s += `<g transform="${I.faceT('left', sx, sy)}"><rect x="-12" y="-10" width="24" height="14" rx="4" fill="#8a9aae" stroke="#3a3e46" stroke-width="2"/></g>`;
  s += `<path d="M${f(sx - 4)} ${f(sy + 4)} q-6 4 -8 12" stroke="#8a9aae" stroke-width="7" fill="none" stroke-linecap="round"/>`;
  const [jx, jy] = I.P(CX, CY, 0.1 * a / 2 - 6, -0.5 * b / 2 - 16, 10);
  if (state === 'working') s += `<path d="M${f(sx - 12)} ${f(sy + 16)} V${f(jy - 22)}" stroke="${juice}" stroke-width="${3 + frame}" stroke-linecap="round" opacity="0.9"/>`;
  s += `<path d="M${f(jx - 13)} ${f(jy - 26)} V${f(jy - 4)} Q${f(jx - 13)} ${f(jy)} ${f(jx - 8)} ${f(jy)} H${f(jx + 8)} Q${f(jx + 13)} ${f(jy)} ${f(jx + 13)} ${f(jy - 4)} V${f(jy - 26)}Z" fill="#e8f4ff" stroke="#4a5a70" stroke-width="2" opacity="0.95"/>` +
    `<path d="M${f(jx - 12)} ${f(jy - (state === 'working' ? 8 + frame * 4 : state === 'broken' ? 3 : 12))} H${f(jx + 12)} V${f(jy - 2)} Q${f(jx)} ${f(jy + 1)} ${f(jx - 12)} ${f(jy - 2)}Z" fill="${juice}"/>` +
    `<rect x="${f(jx - 14)}" y="${f(jy - 30)}" width="28" height="6" rx="2" fill="#ffd24a" stroke="#8a5206" stroke-width="1.5"/>`;
  // glass hopper full of fruit on top
  const [hx, hy] = I.P(CX, CY, -0.05 * a / 2, 0.1 * b / 2);
  const yb = hy - topZ;
  s += `<path d="M${f(hx - 18)} ${f(yb)} L${f(hx - 42)} ${f(yb - 50)} L${f(hx + 42)} ${f(yb - 50)} L${f(hx + 18)} ${f(yb)}Z" fill="#c8ecff" opacity="0.55" stroke="#4a6a80" stroke-width="2.5" stroke-linejoin="round"/>`;
  const rnd = L.rng(40 + lv);
  const jig = state === 'working' ? [0, 2, -2][frame] : 0;
  let fruit = '';
  const fcols = ['#7a3ab0', '#9a4ad0', '#e0303a', '#f04a4a', '#e8503a', '#6a2a9a'];
  for (let row = 0; row < 4; row++) {
    const yy = yb - 8 - row * 11, half = 14 + row * 6;
    for (let k = 0; k < 3 + row; k++) {
      const xx = hx - half + (2 * half) * (k + 0.5) / (3 + row) + (row % 2 ? jig : -jig);
      const c = fcols[Math.floor(rnd() * fcols.length)];
      fruit += `<circle cx="${f(xx)}" cy="${f(yy + rnd() * 3)}" r="${f(6.5 + rnd() * 2)}" fill="${state === 'broken' ? L.shade(c, -0.35) : c}" stroke="${L.shade(c, -0.5)}" stroke-width="1.2"/><circle cx="${f(xx - 2)}" cy="${f(yy - 2)}" r="1.8" fill="#fff" opacity="0.6"/>`;
    }
  }
  s += fruit;
  s += `<path d="M${f(hx - 18)} ${f(yb)} L${f(hx - 42)} ${f(yb - 50)} M${f(hx + 42)} ${f(yb - 50)} L${f(hx + 18)} ${f(yb)}" stroke="#4a6a80" stroke-width="2.5"/>` +
    `<ellipse cx="${f(hx)}" cy="${f(yb - 50)}" rx="42" ry="10" fill="none" stroke="#4a6a80" stroke-width="2.5"/>` +
    `<path d="M${f(hx - 34)} ${f(yb - 44)} L${f(hx - 18)} ${f(yb - 8)}" stroke="#fff" stroke-width="4" opacity="0.6" stroke-linecap="round"/>` +
    `<ellipse cx="${f(hx)}" cy="${f(yb)}" rx="19" ry="6" fill="${TRIM[lv - 1] || '#8a9aae'}" stroke="#3a3e46" stroke-width="2"/>`;
  if (lv >= 3) s += rivets(CX, CY, a, b, h + z0);
  if (lv >= 2) s += lamps(CX, CY, a, b, h + z0 + 7, lv, frame, state);
  return { svg: s, smokeAt: [], topOf: [hx, yb - 60] };
}

const DRAW = { 1: oven, 2: stove, 3: dairy, 4: press };

function machine(type, lv, state, frame = 0) {
  const col = TYPES[type].cols[lv - 1];
  const r = DRAW[type](lv, frame, state, col);
  const k = SCALE[lv - 1];
  let defs = L.shadowFilter('sh', 2, 2, 0.25);
  let body = r.svg;
  if (state === 'broken') {
    defs += `<filter id="brk" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0.45"/><feComponentTransfer><feFuncR type="linear" slope="0.78"/><feFuncG type="linear" slope="0.76"/><feFuncB type="linear" slope="0.8"/></feComponentTransfer></filter>`;
    body = `<g filter="url(#brk)">${body}</g>`;
    // crack across the left face and a bent panel line
    body += `<path d="M${CX - 44} ${CY - 60} l10 8 l-6 8 l12 6 l-4 10" stroke="#1a1a1a" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>`;
  }
  // smoke / steam above, drawn in picture space so it does not scale with the machine
  let over = '';
  const mapPt = ([x, y]) => [CX + (x - CX) * k, CY + (y - CY) * k];
  if (state === 'working') {
    for (const p of r.smokeAt) { const [x, y] = mapPt(p); over += smoke(x, y, frame, r.steam ? '#ffffff' : '#eef0f2', r.steam ? 0.8 : 1); }
    if (r.topOf) { const [x, y] = mapPt(r.topOf); over += sparks([[x - 30, y + 4 - frame * 4, 6], [x + 34, y - 6 + frame * 3, 5]].slice(0, 1 + (frame % 2))); }
  }
  if (state === 'broken') {
    const src = r.smokeAt.length ? r.smokeAt[0] : r.topOf;
    const [x, y] = mapPt(src);
    over += darkSmoke(x, y) + sparks([[x - 40, y + 40, 9], [x + 38, y + 56, 7], [x - 20, y + 80, 6]]);
  }
  const svg = L.doc(W, H, defs, `<g filter="url(#sh)"><g transform="translate(${CX} ${CY}) scale(${k}) translate(${-CX} ${-CY})">${body}</g></g>${over}`);
  return svg;
}

function jobs() {
  const out = [];
  for (const t of [1, 2, 3, 4]) for (const lv of [1, 2, 3, 4]) {
    out.push({ out: `Factory/art/machine_${t}_${lv}_idle.png`, svg: machine(t, lv, 'idle') });
    out.push({ out: `Factory/art/machine_${t}_${lv}_broken.png`, svg: machine(t, lv, 'broken') });
    for (const fr of [0, 1, 2]) out.push({ out: `Factory/art/machine_${t}_${lv}_working_${fr}.png`, svg: machine(t, lv, 'working', fr) });
  }
  return out;
}

module.exports = { jobs, TYPES, machine, W, H, CX, CY };

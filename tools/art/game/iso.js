// Isometric (2:1) drawing helpers for the factory. Image axes: u runs down-right along the
// machine rows, v runs up-right along the exit belt, z is up.
'use strict';
const L = require('./lib');
const f = L.f;

const U = [0.894, 0.447], V = [0.894, -0.447];

// Image point of the iso offset (a along u, b along v, h up) from (x0, y0).
function P(x0, y0, a, b, h = 0) {
  return [x0 + a * U[0] + b * V[0], y0 + a * U[1] + b * V[1] - h];
}
function poly(pts) { return 'M' + pts.map(p => f(p[0]) + ' ' + f(p[1])).join(' L') + 'Z'; }

// A box centred on (cx, cy) at ground height z0, length a along u, b along v, height h.
// Faces: top, left (the -v face, facing down-left) and right (the +u face, facing down-right).
function box(cx, cy, a, b, h, col, opt = {}) {
  const z0 = opt.z0 || 0, line = opt.line || L.shade(col, -0.6), sw = opt.sw ?? 3;
  const A = a / 2, B = b / 2;
  const q = (x, y, z) => P(cx, cy, x, y, z0 + z);
  const top = [q(-A, -B, h), q(A, -B, h), q(A, B, h), q(-A, B, h)];
  const left = [q(-A, -B, 0), q(A, -B, 0), q(A, -B, h), q(-A, -B, h)];
  const right = [q(A, -B, 0), q(A, B, 0), q(A, B, h), q(A, -B, h)];
  const cTop = opt.top || L.shade(col, 0.28), cLeft = opt.left || col, cRight = opt.right || L.shade(col, -0.22);
  let s = `<path d="${poly(left)}" fill="${cLeft}"/><path d="${poly(right)}" fill="${cRight}"/><path d="${poly(top)}" fill="${cTop}"/>`;
  // soft highlight along the front top edge
  s += `<path d="M${f(top[0][0])} ${f(top[0][1])} L${f(top[1][0])} ${f(top[1][1])} L${f(top[2][0])} ${f(top[2][1])}" stroke="#ffffff" stroke-width="2" fill="none" opacity="0.5" stroke-linejoin="round"/>`;
  s += `<path d="${poly([q(-A, -B, 0), q(A, -B, 0), q(A, B, 0), q(A, B, h), q(-A, B, h), q(-A, -B, h)])}" fill="none" stroke="${line}" stroke-width="${sw}" stroke-linejoin="round"/>`;
  s += `<path d="M${f(top[1][0])} ${f(top[1][1])} L${f(left[1][0])} ${f(left[1][1])} M${f(top[0][0])} ${f(top[0][1])} L${f(top[1][0])} ${f(top[1][1])} L${f(top[2][0])} ${f(top[2][1])}" fill="none" stroke="${line}" stroke-width="${sw * 0.6}" stroke-linejoin="round" opacity="0.8"/>`;
  return s;
}

// A point on the left (-v) face of a box: s along u from -1 to 1, t up from 0 to 1.
function onLeft(cx, cy, a, b, h, s, t, z0 = 0) { return P(cx, cy, s * a / 2, -b / 2, z0 + t * h); }
function onRight(cx, cy, a, b, h, s, t, z0 = 0) { return P(cx, cy, a / 2, s * b / 2, z0 + t * h); }
function onTop(cx, cy, a, b, h, s, t, z0 = 0) { return P(cx, cy, s * a / 2, t * b / 2, z0 + h); }

// A quad drawn flat on the left face: rectangle from (s0,t0) to (s1,t1) in face units.
function leftQuad(cx, cy, a, b, h, s0, t0, s1, t1, z0 = 0) {
  return poly([onLeft(cx, cy, a, b, h, s0, t0, z0), onLeft(cx, cy, a, b, h, s1, t0, z0), onLeft(cx, cy, a, b, h, s1, t1, z0), onLeft(cx, cy, a, b, h, s0, t1, z0)]);
}
function rightQuad(cx, cy, a, b, h, s0, t0, s1, t1, z0 = 0) {
  return poly([onRight(cx, cy, a, b, h, s0, t0, z0), onRight(cx, cy, a, b, h, s1, t0, z0), onRight(cx, cy, a, b, h, s1, t1, z0), onRight(cx, cy, a, b, h, s0, t1, z0)]);
}
// Transform that maps flat face coordinates (x right, y down) onto the left or right face at (x, y).
function faceT(face, x, y) {
  return face === 'left' ? `translate(${f(x)} ${f(y)}) matrix(0.894 0.447 0 1 0 0)` : `translate(${f(x)} ${f(y)}) matrix(0.894 -0.447 0 1 0 0)`;
}
// ... and onto the top face (x along u, y along -v).
function topT(x, y) { return `translate(${f(x)} ${f(y)}) matrix(0.894 0.447 -0.894 0.447 0 0)`; }

// Upright cylinder centred on (cx, cy), radius r (u/v plane), height h from z0.
function cylinder(cx, cy, r, h, col, opt = {}) {
  const z0 = opt.z0 || 0, line = opt.line || L.shade(col, -0.6), sw = opt.sw ?? 3;
  const rx = r * 1.264, ry = rx / 2; // an iso circle of radius r
  const yb = cy - z0, yt = cy - z0 - h;
  const id = opt.id || ('cy' + Math.round(cx) + '_' + Math.round(cy) + '_' + Math.round(h));
  const grad = L.linear(id, [[0, L.shade(col, 0.1)], [0.35, L.shade(col, 0.35)], [0.7, col], [1, L.shade(col, -0.3)]], 0, 0, 1, 0);
  let s = `<defs>${grad}</defs>`;
  s += `<path d="M${f(cx - rx)} ${f(yt)} V${f(yb)} A${f(rx)} ${f(ry)} 0 0 0 ${f(cx + rx)} ${f(yb)} V${f(yt)}Z" fill="url(#${id})" stroke="${line}" stroke-width="${sw}" stroke-linejoin="round"/>`;
  if (!opt.open) s += `<ellipse cx="${f(cx)}" cy="${f(yt)}" rx="${f(rx)}" ry="${f(ry)}" fill="${opt.top || L.shade(col, 0.3)}" stroke="${line}" stroke-width="${sw}"/>`;
  else s += `<ellipse cx="${f(cx)}" cy="${f(yt)}" rx="${f(rx)}" ry="${f(ry)}" fill="${opt.inner || L.shade(col, -0.5)}" stroke="${line}" stroke-width="${sw}"/>`;
  return { s, rx, ry, yt, yb };
}

// Flat iso diamond (a floor pad) of length a along u and b along v.
function diamond(cx, cy, a, b) {
  return poly([P(cx, cy, -a / 2, -b / 2), P(cx, cy, a / 2, -b / 2), P(cx, cy, a / 2, b / 2), P(cx, cy, -a / 2, b / 2)]);
}

module.exports = { U, V, P, poly, box, onLeft, onRight, onTop, leftQuad, rightQuad, cylinder, diamond, faceT, topT };

// The town's art: the six houses (two looks each), their panels' pictures, the prize wheel, the
// supermarket shelves, the staff portraits, the research results and the village of the survey.
'use strict';
const L = require('./lib');
const f = L.f;

const WOOD = '#b9793a', WOOD_DK = '#6a3a14', CREAM = '#fff4dc';

// ---- shared pieces ----
function shadowed(id, w, h, body, extraDefs = '') {
  return L.doc(w, h, L.shadowFilter(id) + extraDefs, `<g filter="url(#${id})">${body}</g>`);
}
function plate(x, y, w, h, r, fill = CREAM, stroke = WOOD_DK, sw = 5) {
  return `<rect x="${f(x)}" y="${f(y)}" width="${f(w)}" height="${f(h)}" rx="${f(r)}" fill="${fill}" stroke="${stroke}" stroke-width="${sw}"/>`;
}
function woodPlate(id, x, y, w, h, r) {
  return L.linear(id, [[0, '#e3a868'], [1, WOOD]]) + '|' +
    `<rect x="${f(x)}" y="${f(y)}" width="${f(w)}" height="${f(h)}" rx="${f(r)}" fill="url(#${id})" stroke="${WOOD_DK}" stroke-width="5"/>` +
    `<rect x="${f(x + 8)}" y="${f(y + 6)}" width="${f(w - 16)}" height="${f(h * 0.3)}" rx="${f(r * 0.6)}" fill="#ffffff" opacity="0.22"/>`;
}
function split(s) { const i = s.indexOf('|'); return [s.slice(0, i), s.slice(i + 1)]; }
function stars(cx, cy, n, total, r = 11, gap = 26) {
  let b = '';
  const x0 = cx - (total - 1) * gap / 2;
  for (let i = 0; i < total; i++)
    b += `<path d="${L.starPath(x0 + i * gap, cy, r, r * 0.45)}" fill="${i < n ? '#ffd23c' : '#d8c8a8'}" stroke="${i < n ? '#b8700a' : '#9a8a6a'}" stroke-width="2.5" stroke-linejoin="round"/>`;
  return b;
}
function ground(cx, cy, rx, ry) {
  return `<ellipse cx="${f(cx)}" cy="${f(cy)}" rx="${f(rx)}" ry="${f(ry)}" fill="#1e4a14" opacity="0.22"/>`;
}

// ---- the houses: index folders of the town map, level 1 plain, level 2 grown ----
const HOUSES = {
  staff: ['house', 'house-with-garden', '#5fa8e8'],
  superMarket: ['convenience-store', 'department-store', '#e85f5f'],
  multimedia: ['office-building', 'office-building', '#9a6fe0'],
  marketResearch: ['classical-building', 'classical-building', '#3fb07a'],
  lottery: ['circus-tent', 'ferris-wheel', '#f0a020'],
  technology: ['factory', 'factory', '#4a90c0'],
};
const HOUSE_BADGE = { multimedia: 'satellite-antenna', marketResearch: 'magnifying-glass-tilted-left', technology: 'gear',
  staff: null, superMarket: 'shopping-cart', lottery: 'sparkles' };
function house(folder, level) {
  const [e1, e2, col] = HOUSES[folder];
  const W = 250, H = 230, id = 'h' + folder + level;
  let b = ground(125, 212, 100, 16);
  if (level === 2) b += L.emoji('deciduous-tree', 0, 100, 80) + L.emoji('tulip', 190, 165, 44) + L.emoji('tulip', 16, 172, 38);
  const size = level === 2 ? 196 : 176;
  b += L.emojiC(level === 2 ? e2 : e1, 125, 212 - size / 2, size);
  if (HOUSE_BADGE[folder]) b += L.emojiC(HOUSE_BADGE[folder], level === 2 ? 196 : 186, 52, level === 2 ? 70 : 58);
  if (level === 2) b += `<path d="${L.sparklePath(40, 40, 18, 4)}" fill="#fff8b0"/><path d="${L.sparklePath(216, 120, 12, 3)}" fill="#fff8b0"/>` +
    `<rect x="60" y="196" width="130" height="10" rx="5" fill="${col}" opacity="0.8"/>`;
  return shadowed(id, W, H, b);
}

// ---- small panel pieces ----
function sign() {
  const [d, b] = split(woodPlate('sg', 6, 6, 208, 40, 14));
  return L.doc(220, 52, d, b);
}
function note() {
  const b = plate(6, 6, 348, 72, 30) + `<path d="M170 76 L180 92 L192 76 Z" fill="${CREAM}" stroke="${WOOD_DK}" stroke-width="5" stroke-linejoin="round"/>` +
    `<rect x="160" y="70" width="40" height="8" fill="${CREAM}"/>`;
  return L.doc(360, 96, '', b);
}
function details() { return L.doc(440, 250, '', plate(5, 5, 430, 240, 28, '#fffaf0', WOOD, 6)); }
function slot() { return L.doc(104, 104, '', plate(4, 4, 96, 96, 20, '#fffaf0', WOOD, 6)); }
function timerPlate() {
  const [d, b] = split(woodPlate('tp', 4, 4, 222, 84, 24));
  return L.doc(230, 92, d, b + plate(52, 14, 164, 64, 16, '#5a3a1a', '#3a2208', 3));
}

// ---- technology objects: plot kinds and machine types at levels 1 to 4 ----
const OBJECTS = { 1: 'sheaf-of-rice', 2: 'hut', 3: 'fish', 4: 'bread', 5: 'poultry-leg', 6: 'tropical-drink', 7: 'glass-of-milk' };
const OBJECT_COL = { 1: '#f2d060', 2: '#e08a5a', 3: '#6ac0f0', 4: '#f0b060', 5: '#e0704a', 6: '#8ad060', 7: '#a0c8f0' };
function technology(id, level) {
  const key = 't' + id + level;
  const defs = L.radial(key + 'g', [[0, '#ffffff'], [1, OBJECT_COL[id]]], 0.4, 0.35, 0.7);
  let b = `<circle cx="64" cy="58" r="54" fill="url(#${key}g)" stroke="${WOOD_DK}" stroke-width="4"/>` +
    L.emojiC(OBJECTS[id], 64, 56, 66 + level * 4) + stars(64, 114, level, 4, 9, 22);
  return L.doc(128, 128, defs + L.shadowFilter(key), `<g filter="url(#${key})">${b}</g>`);
}

// ---- market research offers (5 specialist, 5 city survey) and the product test ----
const OFFERS = ['telephone-receiver', 'handshake', 'page-facing-up', 'bar-chart', 'microscope',
  'megaphone', 'clipboard', 'house-with-garden', 'busts-in-silhouette', 'globe-with-meridians'];
function offer(name, i) {
  const id = 'o' + i;
  const defs = L.radial(id + 'g', [[0, '#ffffff'], [1, i < 5 ? '#ffd89a' : '#bfe4ff']], 0.4, 0.35, 0.7);
  return L.doc(96, 96, defs + L.shadowFilter(id), `<g filter="url(#${id})"><circle cx="48" cy="46" r="40" fill="url(#${id}g)"/>${L.emojiC(name, 48, 46, 58)}</g>`);
}

// ---- the lottery: prizes, wheel, lights, pointer ----
const PRIZES = [['gem', 3], ['bag', 500], ['gem', 5], ['coins', 300], ['gem', 1]];
function prize([kind, n], i) {
  const id = 'p' + i;
  let defs = L.shadowFilter(id), b = '';
  if (kind === 'gem') {
    const k = Math.min(n, 3);
    for (let j = 0; j < k; j++) { const g = L.gem(id + j, 48 + (j - (k - 1) / 2) * 34, 70 - (j === 1 ? 14 : 0), 30); defs += g.defs; b += g.body; }
  } else if (kind === 'bag') {
    b += L.emojiC('money-bag', 64, 64, 100);
  } else {
    for (let j = 0; j < 3; j++) { const c = L.coin(id + j, 40 + j * 24, 84 - j * 14, 28); defs += c.defs; b += c.body; }
  }
  return L.doc(128, 128, defs, `<g filter="url(#${id})">${b}</g>`);
}
// The wheel from the top clockwise, one 30-degree segment each (LotteryController::kWheel):
// P = a product segment, filled by the game; the others show their fixed prize.
const WHEEL = ['P', 26, 28, 'P', 27, 29, 'P', 24, 28, 'P', 23, 'P'];
const SEG_COL = ['#ff8a70', '#ffd060', '#8ad870', '#70c0ff', '#c890f0', '#ffb0d0'];
function wheel() {
  const S = 460, C = S / 2, R = 214;
  let defs = L.shadowFilter('wh'), b = `<circle cx="${C}" cy="${C}" r="${R + 12}" fill="${WOOD}" stroke="${WOOD_DK}" stroke-width="6"/>`;
  const pt = (a, r) => [C + Math.sin(a * Math.PI / 180) * r, C - Math.cos(a * Math.PI / 180) * r];
  WHEEL.forEach((id, k) => {
    const [x0, y0] = pt(k * 30, R), [x1, y1] = pt((k + 1) * 30, R);
    b += `<path d="M${C} ${C} L${f(x0)} ${f(y0)} A${R} ${R} 0 0 1 ${f(x1)} ${f(y1)} Z" fill="${SEG_COL[k % SEG_COL.length]}" stroke="#ffffff" stroke-width="4"/>`;
    const [cx, cy] = pt(k * 30 + 15, 165);
    if (id === 'P') { b += `<circle cx="${f(cx)}" cy="${f(cy)}" r="38" fill="#ffffff" opacity="0.85"/>`; return; }
    const rot = `transform="rotate(${k * 30 + 15} ${f(cx)} ${f(cy)})"`;
    if (id === 23 || id === 25 || id === 27) { const g = L.gem('wg' + k, cx, cy - 4, 26); defs += g.defs; b += `<g ${rot}>${g.body}</g>`; }
    else if (id === 24 || id === 26) { const c = L.coin('wc' + k, cx, cy, 26); defs += c.defs; b += `<g ${rot}>${c.body}</g>`; }
    else if (id === 28) b += `<g ${rot}>${L.emojiC('cross-mark', cx, cy, 44)}</g>`;
    else b += `<g ${rot}>${L.emojiC('counterclockwise-arrows-button', cx, cy, 50)}</g>`;
    // The amount stands nearer the hub, turned about its own place so that it stays in its segment.
    const [tx, ty] = pt(k * 30 + 15, 112);
    const label = { 23: '3', 24: '500', 25: '5', 26: '300', 27: '1' }[id];
    const textRot = `transform="rotate(${k * 30 + 15} ${f(tx)} ${f(ty)})"`;
    if (label) b += `<text x="${f(tx)}" y="${f(ty + 9)}" ${textRot} text-anchor="middle" font-family="sans-serif" font-weight="900" font-size="26" fill="#ffffff" stroke="${WOOD_DK}" stroke-width="4" paint-order="stroke">${label}</text>`;
  });
  b += `<circle cx="${C}" cy="${C}" r="40" fill="#ffd23c" stroke="${WOOD_DK}" stroke-width="6"/><circle cx="${C - 10}" cy="${C - 12}" r="10" fill="#ffffff" opacity="0.7"/>`;
  return L.doc(S, S, defs, `<g filter="url(#wh)">${b}</g>`);
}
function lights(phase) {
  const S = 520, C = S / 2, R = 246;
  let b = `<circle cx="${C}" cy="${C}" r="${R}" fill="none" stroke="#c0302a" stroke-width="22"/>`;
  for (let k = 0; k < 24; k++) {
    const a = k * 15 * Math.PI / 180, x = C + Math.sin(a) * R, y = C - Math.cos(a) * R;
    const on = phase !== 0 && (k % 2 === phase - 1);
    b += `<circle cx="${f(x)}" cy="${f(y)}" r="8" fill="${on ? '#fff6a0' : '#f0d8a0'}" stroke="#8a4f06" stroke-width="2"/>`;
    if (on) b += `<circle cx="${f(x)}" cy="${f(y)}" r="15" fill="#fff6a0" opacity="0.45"/>`;
  }
  return L.doc(S, S, '', b);
}
function pointer() {
  return shadowed('pt', 70, 90, `<path d="M35 86 L8 24 A28 28 0 1 1 62 24 Z" fill="#e0302a" stroke="#6a1410" stroke-width="5" stroke-linejoin="round"/><circle cx="35" cy="28" r="10" fill="#ffffff"/>`);
}

// ---- multimedia ----
const MEDIA = ['rolled-up-newspaper', 'newspaper', 'laptop', 'radio', 'television'];
function media(name, i) {
  const id = 'm' + i;
  const defs = L.radial(id + 'g', [[0, '#ffffff'], [1, '#d8c0ff']], 0.4, 0.35, 0.7);
  return L.doc(132, 132, defs + L.shadowFilter(id), `<g filter="url(#${id})"><rect x="8" y="8" width="116" height="116" rx="26" fill="url(#${id}g)" stroke="${WOOD_DK}" stroke-width="5"/>${L.emojiC(name, 66, 66, 84)}</g>`);
}
function mediaResult() { return shadowed('mr', 150, 150, L.emojiC('megaphone', 62, 70, 110) + L.emojiC('busts-in-silhouette', 112, 110, 64)); }

// ---- supermarket ----
function shelves() {
  const [d, board] = split(woodPlate('sh', 0, 0, 10, 10, 4));
  let b = plate(6, 6, 808, 408, 24, '#fdf0d8', WOOD_DK, 6);
  for (const y of [178, 378]) b += `<rect x="20" y="${y}" width="780" height="22" rx="8" fill="${WOOD}" stroke="${WOOD_DK}" stroke-width="4"/>`;
  for (const x of [20, 790]) b += `<rect x="${x}" y="20" width="12" height="380" rx="5" fill="${WOOD}" stroke="${WOOD_DK}" stroke-width="3"/>`;
  void board;
  return L.doc(820, 420, d, b);
}
function tag() {
  return L.doc(130, 46, '', `<path d="M18 4 H124 V42 H18 L4 23 Z" fill="#fff6a0" stroke="#b8700a" stroke-width="4" stroke-linejoin="round"/><circle cx="20" cy="23" r="5" fill="#b8700a"/>`);
}

// ---- staff ----
// The four staff kinds as the store draws them (store.js): the portrait of kind k is named after the
// kind's name in Town/XMLFile/ElementStaff, lower-cased, followed by the level.
const STAFF = [['sakura', 'woman-cook-default', 'cooking'], ['peter', 'man-cook-default', 'bread'],
  ['sarah', 'woman-office-worker-default', 'coin'], ['nam', 'man-office-worker-default', 'package']];
function staffIcon([name, person], k) {
  const id = 's' + k;
  const defs = L.radial(id + 'g', [[0, '#ffffff'], [1, '#bfe4ff']], 0.4, 0.35, 0.7);
  return L.doc(92, 92, defs + L.shadowFilter(id), `<g filter="url(#${id})"><circle cx="46" cy="44" r="40" fill="url(#${id}g)" stroke="${WOOD_DK}" stroke-width="4"/>${L.emojiC(person, 46, 44, 60)}</g>`);
}
function portrait([name, person, tool], level) {
  const id = 'pa' + name + level;
  const cols = ['#cfe8ff', '#d8f5c8', '#ffe8b0', '#ffd0e8'];
  const defs = L.linear(id + 'g', [[0, '#ffffff'], [1, cols[level - 1]]]) + L.shadowFilter(id);
  let b = plate(6, 6, 208, 288, 26, `url(#${id}g)`, WOOD_DK, 6) + L.emojiC(person, 110, 140, 170) + L.emojiC(tool, 172, 218, 54) + stars(110, 264, level, 4, 12, 30);
  if (level >= 3) b += `<path d="${L.sparklePath(40, 44, 16, 4)}" fill="#ffd23c"/>`;
  return L.doc(220, 300, defs, `<g filter="url(#${id})">${b}</g>`);
}

// ---- the village ----
function village() {
  const W = 1280, H = 720, rnd = L.rng(77);
  const defs = L.linear('vsky', [[0, '#9ed8ff'], [1, '#e0f4ff']]) + L.linear('vg', [[0, '#8ed66a'], [1, '#5fb048']]);
  let b = `<rect width="${W}" height="${H}" fill="url(#vsky)"/><rect y="120" width="${W}" height="${H - 120}" fill="url(#vg)"/>`;
  b += `<path d="M0 ${H - 260} C 300 ${H - 300} 500 ${H - 220} 640 ${H - 250} S 1000 ${H - 300} ${W} ${H - 250}" stroke="#e8d0a0" stroke-width="70" fill="none" stroke-linecap="round"/>`;
  b += `<path d="M640 ${H} C 620 500 680 300 640 130" stroke="#e8d0a0" stroke-width="60" fill="none" stroke-linecap="round"/>`;
  for (let i = 0; i < 40; i++) {
    const x = rnd() * W, y = 140 + rnd() * (H - 160);
    b += `<path d="M${f(x)} ${f(y)} q2 -10 -1 -16 M${f(x + 6)} ${f(y)} q0 -12 3 -18" stroke="#3f8a2a" stroke-width="2.4" fill="none" opacity="0.5"/>`;
  }
  for (let i = 0; i < 8; i++) b += L.emoji('evergreen-tree', 20 + i * 165, 70 + (i % 2) * 10, 70);
  return L.doc(W, H, defs, b);
}
const VILLAGE_HOUSES = ['house', 'house-with-garden', 'hut', 'houses'];
function villageHouse(name, i) { return shadowed('vh' + i, 200, 190, ground(100, 176, 80, 12) + L.emojiC(name, 100, 100, 160)); }
function selectedRing() {
  return L.doc(230, 220, L.blurFilter('sr', 6), `<ellipse cx="115" cy="116" rx="104" ry="98" fill="none" stroke="#fff6a0" stroke-width="14" filter="url(#sr)"/><ellipse cx="115" cy="116" rx="100" ry="94" fill="none" stroke="#ffd23c" stroke-width="5"/>`);
}
function speech() {
  return L.doc(150, 120, L.shadowFilter('sp'), `<g filter="url(#sp)"><ellipse cx="75" cy="54" rx="68" ry="48" fill="#ffffff" stroke="${WOOD_DK}" stroke-width="4"/><path d="M60 96 L52 116 L80 98 Z" fill="#ffffff" stroke="${WOOD_DK}" stroke-width="4" stroke-linejoin="round"/><rect x="54" y="90" width="30" height="8" fill="#ffffff"/></g>`);
}
// The six decoration spots, small at level 1, grown at level 2.
const DECO = { centerBottom: ['seedling', 'sunflower'], leftTop: ['potted-plant', 'deciduous-tree'], center: ['tulip', 'fountain'],
  rightTop: ['seedling', 'evergreen-tree'], leftBottom: ['tulip', 'cherry-blossom'], rightBottom: ['potted-plant', 'ferris-wheel'] };
function deco(name, level) {
  const e = DECO[name][level - 1];
  return shadowed('d' + name + level, 170, 150, ground(85, 140, 60, 10) + L.emojiC(e, 85, 150 - (level === 2 ? 70 : 46), level === 2 ? 136 : 86));
}

function jobs() {
  const out = [];
  for (const folder of Object.keys(HOUSES)) for (const lv of [1, 2]) out.push({ out: `Town/Deco/${folder}/${lv}.png`, svg: house(folder, lv) });
  out.push({ out: 'Town/sign.png', svg: sign() }, { out: 'Town/note.png', svg: note() }, { out: 'Town/slot.png', svg: slot() }, { out: 'Town/details.png', svg: details() },
    { out: 'Town/timer_plate.png', svg: timerPlate() });
  for (let id = 1; id <= 7; id++) for (let lv = 1; lv <= 4; lv++) out.push({ out: `Town/TechnogyItemResult/0${id}_${lv}.png`, svg: technology(id, lv) });
  OFFERS.forEach((n, i) => out.push({ out: `Town/ImageMaketReseach/${i}.png`, svg: offer(n, i) }));
  out.push({ out: 'Town/ImageMaketReseach/test.png', svg: offer('test-tube', 10) });
  PRIZES.forEach((p, i) => out.push({ out: `Town/ImageLoteryItem/${i}.png`, svg: prize(p, i) }));
  out.push({ out: 'Town/lottery/wheel.png', svg: wheel() }, { out: 'Town/lottery/pointer.png', svg: pointer() });
  for (const ph of [0, 1, 2]) out.push({ out: `Town/lottery/lights${ph}.png`, svg: lights(ph) });
  MEDIA.forEach((n, i) => out.push({ out: `Town/multimedia/type${i}.png`, svg: media(n, i) }));
  out.push({ out: 'Town/multimedia/result.png', svg: mediaResult() });
  out.push({ out: 'Town/superMarket/shelves.png', svg: shelves() }, { out: 'Town/superMarket/tag.png', svg: tag() });
  STAFF.forEach((s, k) => {
    out.push({ out: `Town/staff/icon${k + 1}.png`, svg: staffIcon(s, k) });
    for (let lv = 1; lv <= 4; lv++) out.push({ out: `Town/fullavatarStaff/${s[0]}${lv}.png`, svg: portrait(s, lv) });
  });
  out.push({ out: 'VilageResearch/background.png', svg: village(), quality: '70-92' });
  VILLAGE_HOUSES.forEach((n, i) => out.push({ out: `VilageResearch/House/house${i}.png`, svg: villageHouse(n, i) }));
  out.push({ out: 'VilageResearch/House/selected.png', svg: selectedRing() }, { out: 'VilageResearch/speech.png', svg: speech() });
  for (const name of Object.keys(DECO)) for (const lv of [1, 2]) out.push({ out: `VilageResearch/Deco/${name}${lv}.png`, svg: deco(name, lv) });
  return out;
}

module.exports = { jobs };

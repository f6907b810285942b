// Weather icons, 96 x 96: the day's weather and the forecasts for tomorrow.
'use strict';
const L = require('./lib');

// file name -> the level's weather value and its picture
const WEATHER = {
  sunny: { value: 'nang', parts: [['sun', 6, 4, 84]] },
  cloudy: { value: 'may', parts: [['cloud', 6, 8, 84]] },
  rain: { value: 'mua', parts: [['cloud-with-rain', 6, 4, 84]] },
  snow: { value: 'tuyet', parts: [['cloud-with-snow', 6, 4, 84]] },
  sunny_soon: { value: 'sap nang', parts: [['sun', 38, 4, 52], ['cloud', 2, 26, 66]] },
  rain_soon: { value: 'sap mua', parts: [['cloud-with-rain', 36, 2, 54], ['cloud', 2, 28, 64]] },
  snow_soon: { value: 'sap tuyet', parts: [['snowflake', 44, 4, 46], ['cloud', 2, 28, 64]] },
};

function picture(desc) {
  const defs = L.shadowFilter('sh', 2, 2.8, 0.4);
  const body = desc.parts.map(([n, x, y, s]) => L.emoji(n, x, y, s)).join('');
  return L.doc(96, 96, defs, `<g filter="url(#sh)">${body}</g>`);
}

function jobs() {
  return Object.entries(WEATHER).map(([k, w]) => ({ out: `Weather/${k}.png`, svg: picture(w) }));
}

module.exports = { jobs, WEATHER };

// Gives every nation a colour of its own, as far as can be from those of the nations near it.

import { hcl, lab, rgb } from 'd3-color';
import { around, leastBy } from './HexMap.js';

// The blues and turquoises belong to the sea.
const SeaHues = { from: 175, to: 295 };
// Across this many cells two nations are still seen side by side.
const Sight = 2;
// Colours further apart than this are simply different, and variety over the whole map counts for more.
const ClearDifference = 45;
const Passes = 3;

function makePalette() {
  const palette = [];
  for (const [chroma, lightness] of [[36, 60], [44, 69], [24, 72], [38, 79], [20, 86]]) {
    for (let hue = 0; hue < 360; hue += 8) {
      const color = hcl(hue, chroma, lightness);
      if (color.displayable() && (hue < SeaHues.from || hue > SeaHues.to)) palette.push(color.formatHex());
    }
  }
  return palette;
}

function difference(first, second) {
  const [p, q] = [lab(first), lab(second)];
  return Math.hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

function nationsNear(map, nation) {
  let seen = map.landOf(nation);
  for (let step = 0; step < Sight; ++step) seen = [...seen, ...around(seen)];
  return map.nations.filter(other => other !== nation && seen.some(cell => cell.nation === other));
}

export function chooseColors(map) {
  const palette = makePalette();
  const near = new Map(map.nations.map(nation => [nation, nationsNear(map, nation)]));
  const gap = (color, nations) =>
    Math.min(ClearDifference, ...nations.filter(n => n.color).map(n => difference(color, n.color)));

  // Those who chose early have to think again once their neighbours have chosen.
  const open = map.nations.filter(nation => !nation.color);
  for (const nation of Array(Passes).fill(open).flat()) {
    nation.color = undefined;
    const unused = palette.filter(color => gap(color, map.nations) > 0);
    nation.color = leastBy(unused, color => -gap(color, near.get(nation)) - gap(color, map.nations) / 2);
  }
}

export function toBytes(color) {
  const { r, g, b } = rgb(color);
  return [r, g, b];
}

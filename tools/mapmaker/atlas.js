// Maps of the real world, from Natural Earth's countries. Places are written "longitude,latitude", and lines
// and outlines as places with blanks between them.

import { createRequire } from 'node:module';
import { geoPath } from 'd3-geo';
import isoCodes from 'i18n-iso-countries';
import { feature } from 'topojson-client';
import { HexMap, RowDistance, leastBy, ringContains } from './HexMap.js';
import { chooseColors } from './colors.js';
import { enlargeSmallNations, fillPonds, giveEveryoneMountains, limitDeserts, removeSpecks } from './playability.js';

const atlas = createRequire(import.meta.url)('world-atlas/countries-50m.json');

const Samples = [[0, 0], [0.33, 0], [-0.33, 0], [0.17, 0.26], [-0.17, 0.26], [0.17, -0.26], [-0.17, -0.26]];
// Less than half, so that peninsulas and islands survive.
const LandSamples = 3;
// The owner of a country that is not played, until its neighbours have shared it out.
const Unclaimed = {};

// Runs straight from one [input, output] knot to the next, and on beyond the outer ones.
function stretch(knots, value) {
  const next = knots.findIndex((knot, i) => i > 0 && (value < knot[0] || i === knots.length - 1));
  const [[from, low], [to, high]] = [knots[next - 1], knots[next]];
  return low + ((value - from) * (high - low)) / (to - from);
}

function outlinesOf(country, projection, toMap) {
  const rings = [];
  const lineTo = (x, y) => rings.at(-1).push(toMap([x, y]));
  const moveTo = (x, y) => rings.push([toMap([x, y])]);
  geoPath(projection, { moveTo, lineTo, closePath() {} })(country);
  return rings.map(ring => {
    const [xs, ys] = [0, 1].map(axis => ring.map(point => point[axis]));
    const [left, right, low, high] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
    return ([x, y]) => x >= left && x <= right && y >= low && y <= high && ringContains(ring, [x, y]);
  });
}

function drawCountries(map, projection, toMap) {
  const countries = feature(atlas, atlas.objects.countries).features.map(country => {
    const code = isoCodes.numericToAlpha2(country.id)?.toLowerCase();
    const nation = map.nations.find(({ flag }) => flag === code) ?? Unclaimed;
    return { nation, outlines: outlinesOf(country, projection, toMap) };
  });
  const nationAt = point =>
    countries.find(({ outlines }) => outlines.filter(contains => contains(point)).length % 2)?.nation;

  for (const cell of map.cells) {
    const [x, y] = cell.centre;
    const votes = Samples.map(([dx, dy]) => nationAt([x + dx, y + dy])).filter(Boolean);
    if (votes.length >= LandSamples) cell.nation = leastBy(votes, a => -votes.filter(b => a === b).length);
  }
}

// Ring by ring, and the smallest neighbour first. Islands that nobody can walk to are left out.
function shareOutUnclaimed(map) {
  const claimants = cell => cell.neighbours.map(next => next.nation).filter(n => n && n !== Unclaimed);
  for (;;) {
    const ring = map.landOf(Unclaimed).filter(cell => claimants(cell).length);
    if (!ring.length) break;
    const heirs = ring.map(cell => leastBy(claimants(cell), nation => map.landOf(nation).length));
    ring.forEach((cell, i) => (cell.nation = heirs[i]));
  }
  for (const cell of map.landOf(Unclaimed)) cell.nation = null;
}

// Borders, coasts and mountains stay single cells: that is where wars are fought and metal is found.
function markInteriors(map, leastSize) {
  for (const nation of map.nations) {
    const land = map.landOf(nation);
    if (land.length < leastSize) continue;
    for (const cell of land)
      cell.merged = cell.terrain !== 'mountains' && cell.neighbours.every(next => next.nation === nation);
  }
}

export function drawFromAtlas(plan) {
  const map = new HexMap(plan.width, plan.height);
  const toMap = ([x, y]) => [stretch(plan.columns, x), stretch(plan.rows, -y) * RowDistance];
  const places = text => text.split(' ').map(place => toMap(plan.projection(place.split(',').map(Number))));
  const along = lines => Object.values(lines).flatMap(line => map.cellsAlong(places(line)));
  const inside = outlines => Object.values(outlines).flatMap(outline => map.cellsInside(places(outline)));

  map.nations = plan.nations.trim().split(/\s+/).map(flag => ({ flag, color: plan.colors[flag] }));
  drawCountries(map, plan.projection, toMap);
  for (const nation of map.nations) {
    for (const cell of along(plan.extraLand[nation.flag] ?? [])) cell.nation = nation;
  }
  const openWater = new Set(along(plan.straits));
  for (const cell of map.cells) if (plan.worldEffect && cell.neighbours.length < 6) openWater.add(cell);
  for (const cell of openWater) cell.nation = null;

  shareOutUnclaimed(map);
  enlargeSmallNations(map, plan.leastCells, openWater);
  removeSpecks(map);
  fillPonds(map);

  map.markTerrain(inside(plan.deserts), 'desert');
  map.markTerrain(along(plan.ranges), 'mountains');
  giveEveryoneMountains(map);
  limitDeserts(map);
  markInteriors(map, plan.mergeFromCells);
  chooseColors(map);
  return map;
}

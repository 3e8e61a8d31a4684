// Small liberties with geography that give every nation a fair game.

import { around, distance, leastBy } from './HexMap.js';

const SmallestPatch = 3;
const SmallestSea = 5;
const LeastMountains = 3;
const EnoughMountains = 10;
const LeastMountainShare = 0.07;
const MostDesertShare = 0.6;

function dissolve(cells) {
  const heir = around(cells).find(cell => cell.nation)?.nation ?? null;
  for (const cell of cells) cell.nation = heir;
}

// A small nation grows at the cost of large neighbours or, where it has none, of the sea.
export function enlargeSmallNations(map, leastCells, openWater) {
  for (const nation of map.nations) {
    const home = leastBy(map.regions(cell => cell.nation === nation), region => -region.length);
    const middle = [0, 1].map(axis => home.reduce((sum, cell) => sum + cell.centre[axis], 0) / home.length);
    while (home.length < leastCells) {
      const options = around(home).filter(cell => !openWater.has(cell));
      const spare = options.filter(cell => cell.nation && map.landOf(cell.nation).length > leastCells + 2);
      const candidates = spare.length ? spare : options.filter(cell => !cell.nation);
      const gained = leastBy(candidates, cell => distance(cell.centre, middle));
      gained.nation = nation;
      home.push(gained);
    }
  }
}

// Each speck of land would cost the winner a campaign of its own. It joins the land beside it, or sinks.
export function removeSpecks(map) {
  for (const nation of map.nations) {
    for (const patch of map.regions(cell => cell.nation === nation)) {
      if (patch.length < SmallestPatch) dissolve(patch);
    }
  }
}

export function fillPonds(map) {
  for (const sea of map.regions(cell => !cell.nation)) if (sea.length < SmallestSea) dissolve(sea);
}

// Deserts have neither industry nor material, so a country that is all sand gets green fringes.
export function limitDeserts(map) {
  const isDesert = cell => cell.terrain === 'desert';
  const dryness = cell => cell.neighbours.filter(isDesert).length;
  for (const nation of map.nations) {
    const land = map.landOf(nation);
    const deserts = land.filter(isDesert).sort((a, b) => dryness(b) - dryness(a));
    map.markTerrain(deserts.slice(land.length * MostDesertShare), null);
  }
}

// Only mountains give metal, so a flat country gets foothills on its side nearest to a range.
export function giveEveryoneMountains(map) {
  const peaks = map.cells.filter(cell => cell.terrain === 'mountains');
  const remoteness = cell => Math.min(...peaks.map(peak => distance(peak.centre, cell.centre)));
  for (const nation of map.nations) {
    const land = map.landOf(nation);
    const flat = land.filter(cell => cell.terrain !== 'mountains');
    const wanted = Math.max(LeastMountains, Math.min(land.length * LeastMountainShare, EnoughMountains));
    const missing = wanted - (land.length - flat.length);
    if (missing < 1) continue;
    map.markTerrain(flat.sort((a, b) => remoteness(a) - remoteness(b)).slice(0, missing), 'mountains');
  }
}

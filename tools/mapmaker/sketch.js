// Invented maps, painted with a round brush. Places are written "column,row" from the lower left corner, and
// lines as places with blanks between them.

import { HexMap, RowDistance, distance, leastBy, trace } from './HexMap.js';
import { fillPonds, giveEveryoneMountains, removeSpecks } from './playability.js';

const places = text =>
  text.split(' ').map(place => place.split(',').map(Number)).map(([column, row]) => [column, row * RowDistance]);

// Crossing waves, which turn the brush's smooth edge into bays and capes.
const roughness = ([x, y]) => 0.35 * Math.sin(1.3 * x + 0.9 * y) + 0.3 * Math.sin(1.7 * y - 0.8 * x + 2);

// How far a point lies beyond the edge of a stroke; negative within it.
function brush([radius, line]) {
  const points = trace(places(line));
  return point => Math.min(...points.map(other => distance(point, other))) - radius;
}

export function drawFromSketch(plan) {
  const map = new HexMap(plan.width, plan.height);
  map.nations = plan.nations;
  const strokes = plan.nations.flatMap(nation => nation.land.map(stroke => ({ nation, beyond: brush(stroke) })));
  for (const cell of map.cells) {
    const { nation, beyond } = leastBy(strokes, stroke => stroke.beyond(cell.centre));
    if (beyond(cell.centre) < roughness(cell.centre) && cell.neighbours.length === 6) cell.nation = nation;
  }
  removeSpecks(map);
  fillPonds(map);

  for (const beyond of plan.deserts.map(brush))
    map.markTerrain(map.cells.filter(cell => beyond(cell.centre) < 0), 'desert');
  map.markTerrain(plan.ranges.flatMap(line => map.cellsAlong(places(line))), 'mountains');
  giveEveryoneMountains(map);
  return map;
}

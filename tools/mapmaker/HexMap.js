// A scenario being drawn. Its cells lie as in the game: row 0 at the bottom, every odd row shifted right.
// Points are [x, y] in cell widths.

export const RowDistance = 0.72;

export const distance = ([ax, ay], [bx, by]) => Math.hypot(ax - bx, ay - by);

export const leastBy = (items, score) =>
  items.map(item => [score(item), item]).reduce((best, next) => (next[0] < best[0] ? next : best))[1];

// Points along a line, close enough together to miss no cell.
export function trace(line) {
  const points = [line[0]];
  for (let i = 1; i < line.length; ++i) {
    const [[ax, ay], [bx, by]] = [line[i - 1], line[i]];
    const steps = Math.ceil(distance(line[i - 1], line[i]) * 20);
    for (let s = 1; s <= steps; ++s) points.push([ax + ((bx - ax) * s) / steps, ay + ((by - ay) * s) / steps]);
  }
  return points;
}

export function ringContains(ring, [x, y]) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [a, b] = [ring[i], ring[j]];
    if (a[1] > y !== b[1] > y && x < a[0] + ((y - a[1]) * (b[0] - a[0])) / (b[1] - a[1])) inside = !inside;
  }
  return inside;
}

export class HexMap {
  // A nation is {flag, color, aims}. A cell without one is water.
  nations = [];
  cells = [];

  constructor(width, height) {
    Object.assign(this, { width, height });
    for (let row = 0; row < height; ++row) {
      for (let column = 0; column < width; ++column) {
        const centre = [column + (row % 2) / 2, row * RowDistance];
        this.cells.push({ column, row, centre, nation: null, terrain: null, merged: false });
      }
    }
    for (const cell of this.cells) {
      const shift = cell.row % 2;
      cell.neighbours = [[shift, 1], [1, 0], [shift, -1], [shift - 1, -1], [-1, 0], [shift - 1, 1]]
        .map(([right, up]) => this.at(cell.column + right, cell.row + up))
        .filter(Boolean);
    }
  }

  at(column, row) {
    const inside = column >= 0 && column < this.width && row >= 0 && row < this.height;
    return inside ? this.cells[row * this.width + column] : undefined;
  }

  land = () => this.cells.filter(cell => cell.nation);
  landOf = nation => this.cells.filter(cell => cell.nation === nation);

  // An unbroken chain of cells.
  cellsAlong(line) {
    const cellUnder = point => {
      const near = this.at(Math.round(point[0]), Math.round(point[1] / RowDistance));
      return near && leastBy([near, ...near.neighbours], cell => distance(cell.centre, point));
    };
    return [...new Set(trace(line).map(cellUnder))].filter(Boolean);
  }

  cellsInside = ring => this.cells.filter(cell => ringContains(ring, cell.centre));

  // The connected groups among the cells that are wanted.
  regions(wanted) {
    const left = new Set(this.cells.filter(wanted));
    const regions = [];
    for (const start of left) {
      left.delete(start);
      const region = [start];
      for (const cell of region) region.push(...cell.neighbours.filter(next => left.delete(next)));
      regions.push(region);
    }
    return regions;
  }

  markTerrain(cells, terrain) {
    for (const cell of cells) if (cell.nation) cell.terrain = terrain;
  }
}

// The cells that touch a group from outside.
export function around(cells) {
  const members = new Set(cells);
  return [...new Set(cells.flatMap(cell => cell.neighbours))].filter(cell => !members.has(cell));
}

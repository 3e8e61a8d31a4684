// Draws every map in maps/ into data/scenarios/, and rewrites its <nations> in data/scenarios.xml.

import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { PNG } from 'pngjs';
import { toBytes } from './colors.js';

const Data = new URL('../../data/', import.meta.url);
const List = new URL('scenarios.xml', Data);
const Maps = new URL('maps/', import.meta.url);

const White = '#ffffff';
const Marks = { mountains: '#808080', desert: '#404040', merged: '#808080' };

const Pictures = {
  nations: cell => cell.nation?.color,
  terrain: cell => Marks[cell.terrain],
  compress: cell => (cell.merged ? Marks.merged : White),
};

function writePicture(map, name, colorOf) {
  const png = new PNG({ width: map.width, height: map.height });
  for (const cell of map.cells) {
    const pixel = (map.height - 1 - cell.row) * map.width + cell.column;
    png.data.set([...toBytes(colorOf(cell) ?? White), 255], 4 * pixel);
  }
  const file = new URL(`${name}.png`, Data);
  mkdirSync(new URL('.', file), { recursive: true });
  writeFileSync(file, PNG.sync.write(png));
}

function nationLines({ color, flag, aims }) {
  const start = `<nation color="${toBytes(color)}" flag="${flag}"`;
  if (!aims) return [`${start}/>`];
  return [`${start}>`, `  <globalAims>${aims.map(aim => `<${aim}/>`).join('')}</globalAims>`, '</nation>'];
}

let list = readFileSync(List, 'utf8');
for (const file of readdirSync(Maps)) {
  const folder = `scenarios/${basename(file, '.js')}`;
  const upToEndOfNations = new RegExp(`(nationsMap="${folder}/nations"[^>]*>\\s*<nations>).*?(</nations>)`, 's');
  if (!upToEndOfNations.test(list)) throw new Error(`scenarios.xml has no <nations> for ${folder}`);

  const map = (await import(new URL(file, Maps))).default;
  for (const [picture, colorOf] of Object.entries(Pictures)) {
    if (list.includes(`"${folder}/${picture}"`)) writePicture(map, `${folder}/${picture}`, colorOf);
  }
  const lines = map.nations.flatMap(nationLines).map(line => `      ${line}\n`);
  list = list.replace(upToEndOfNations, `$1\n${lines.join('')}    $2`);
  console.log(`${folder}: ${map.nations.length} nations on ${map.land().length} cells of land`);
}
writeFileSync(List, list);

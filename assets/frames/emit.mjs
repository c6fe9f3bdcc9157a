// Usage: node emit.mjs FILE
// Writes the frame tables as C++ arrays. An unchanged file is left alone, so that nothing is compiled again.
import fs from 'node:fs';
import { writeFile } from '../generator/files.mjs';
import { tables } from './tables.mjs';

const row = ({ name, image, x, y, width, height }) => `    {"${name}", "${image}", ${x}, ${y}, ${width}, ${height}},\n`;
const arrays = Object.entries(tables).map(
  ([table, frames]) => `constexpr BuiltInFrame k${table}Frames[] = {\n${frames.map(row).join('')}};\n`,
);
const code = `// Generated from assets/frames/tables.mjs.\n\n${arrays.join('\n')}`;

const file = process.argv[2];
if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== code) writeFile(file, code);

// Counts the colours of a PNG screenshot, to tell a drawn game from a blank
// or one-colour page (a loading screen, an empty canvas). Reads the 8-bit
// RGB and RGBA, non-interlaced PNGs that browsers' screenshots are, with
// Node's zlib; anything else is refused with a message.
//   node tests/web/png_colours.mjs FILE [--at-least N]
// prints the count, and with --at-least fails when there are fewer.
// Imported: decodePng(buffer) and countColours(buffer).
import {readFileSync} from "node:fs";
import {resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {inflateSync} from "node:zlib";

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

// {width, height, channels, pixels} with the rows unfiltered, or throws.
export function decodePng(png) {
  if (png.length < 8 || !png.subarray(0, 8).equals(SIGNATURE)) throw new Error("not a PNG");
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at + 8 <= png.length;) {
    const length = png.readUInt32BE(at), type = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colourType = body[9], interlace = body[12];
      channels = {2: 3, 6: 4}[colourType] || 0;
      if (depth !== 8 || !channels || interlace !== 0)
        throw new Error(`a PNG of depth ${depth}, colour type ${colourType}, interlace ${interlace} is not read here`);
    } else if (type === "IDAT") {
      data.push(body);
    } else if (type === "IEND") {
      break;
    }
    at += 12 + length;
  }
  if (!width || !height) throw new Error("a PNG without its header");
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  if (raw.length < (stride + 1) * height) throw new Error("a PNG shorter than its header says");
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride, up = out - stride;
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? pixels[out + i - channels] : 0, b = y ? pixels[up + i] : 0;
      const c = i >= channels && y ? pixels[up + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else if (filter !== 0) throw new Error(`a PNG row with filter ${filter}`);
      pixels[out + i] = (row[i] + predicted) & 255;
    }
  }
  return {width, height, channels, pixels};
}

// How many different colours (alpha included) the picture has.
export function countColours(png) {
  const {channels, pixels} = decodePng(png);
  const seen = new Set();
  for (let i = 0; i < pixels.length; i += channels) {
    seen.add(pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16 | (channels === 4 ? pixels[i + 3] : 255) * 16777216);
  }
  return seen.size;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [file, option, value] = process.argv.slice(2);
  const atLeast = option === "--at-least" ? Number(value) : 0;
  if (!file || (option && (option !== "--at-least" || !Number.isInteger(atLeast)))) {
    console.error("usage: node tests/web/png_colours.mjs FILE [--at-least N]");
    process.exit(2);
  }
  let colours;
  try {
    colours = countColours(readFileSync(file));
  } catch (e) {
    console.error(`png_colours: ${file}: ${e.message}`);
    process.exit(1);
  }
  console.log(`${file}: ${colours} colours`);
  process.exit(colours >= atLeast ? 0 : 1);
}

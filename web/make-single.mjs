// Makes torvex.html: the page, the program (its WebAssembly inside the script) and the font in one
// file, which works opened from the disk, where a page may fetch nothing.
//   node web/make-single.mjs SITE_DIR PROGRAM_JS
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [site, programJs] = process.argv.slice(2);
const read = (name) => readFileSync(join(site, name), "utf8");
// A script's text must not close its own element.
const inline = (js) => js.replace(/<\/script/gi, "<\\/script");

const font = readFileSync(join(site, "torvex-cp437.woff2")).toString("base64");
let html = read("index.html")
  .split("\n").filter((line) => !line.startsWith("<!--preload-->") && !line.includes('rel="manifest"')).join("\n")
  .replace('url("torvex-cp437.woff2")', () => `url("data:font/woff2;base64,${font}")`)
  .replace('href="torvex-icon.svg"', () => `href="data:image/svg+xml;base64,${readFileSync(join(site, "torvex-icon.svg")).toString("base64")}"`)
  .replace('<!--program--><script src="torvex.js" defer></script>',
           () => `<script>window.torvexSingleFile = true;</script>\n<script>${inline(readFileSync(programJs, "utf8"))}</script>`)
  .replace('<!--page--><script src="torvex-page.js" defer></script>', () => `<script>${inline(read("torvex-page.js"))}</script>`);
if (html.includes('src="torvex')) throw new Error("torvex.html still loads a file");
writeFileSync(join(site, "torvex.html"), html);

// Makes the site's index.html: web/index.html with the catalogues of the page's words (web/words/,
// one per language) put into its first script, which needs them before any other file has come.
//   node web/make-page.mjs SITE_DIR
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const here = new URL(".", import.meta.url).pathname;
const site = process.argv[2];
const words = {};
for (const name of readdirSync(join(here, "words")).filter((n) => n.endsWith(".json")).sort()) {
  words[name.replace(/\.json$/, "")] = JSON.parse(readFileSync(join(here, "words", name), "utf8"));
}
// Italian first: the page's own language, and the one it speaks until another is chosen.
const ordered = { it: words.it, ...words };
const html = readFileSync(join(here, "index.html"), "utf8");
if (!html.includes("/*WORDS*/null")) throw new Error("index.html has no place for the catalogues");
// A script's text must not close its own element.
const json = JSON.stringify(ordered).replace(/<\//g, "<\\/");
writeFileSync(join(site, "index.html"), html.replace("/*WORDS*/null", () => json));

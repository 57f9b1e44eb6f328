// The page's words: one catalogue per language (web/words/), each with every word the page says and
// none that it does not.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { test } from "node:test";

const web = new URL("../", import.meta.url);
const read = (name) => readFileSync(new URL(name, web), "utf8");

test("every word the page says is in every catalogue, and every catalogue's word is said", () => {
  const sources = read("index.html") + read("torvex-page.js");
  const used = new Set();
  for (const m of sources.matchAll(/data-word(?:-label)?="(\w+)"|say\("(\w+)"/g)) {
    for (const id of m.slice(1)) if (id) used.add(id);
  }
  used.add("language"); // each catalogue's name for its own language, in the choice of language
  const catalogues = readdirSync(new URL("words/", web)).filter((n) => n.endsWith(".json"));
  assert.ok(catalogues.includes("it.json") && catalogues.includes("en.json"), catalogues.join(" "));
  for (const name of catalogues) {
    const words = JSON.parse(read(`words/${name}`));
    const ids = new Set(Object.keys(words));
    assert.deepEqual([...used].filter((id) => !ids.has(id)).sort(), [], `missing from ${name}`);
    assert.deepEqual([...ids].filter((id) => !used.has(id)).sort(), [], `unused in ${name}`);
    for (const [id, text] of Object.entries(words)) assert.ok(typeof text === "string" && text.trim(), `${name}: ${id}`);
  }
});

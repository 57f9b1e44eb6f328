#!/usr/bin/python3
"""Makes web/fonts/torvex-cp437.woff2: DejaVu Sans Mono cut down to the 256 glyphs of code page 437.

The glyph list is read from src/text/cp437.h, so the font draws exactly what the renderer sends.
Needs fonts-dejavu-core, python3-fonttools and python3-brotli; the output is committed, so a build of
the page needs none of them. Fails when the font lacks a glyph.
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")
OUTPUT = ROOT / "web" / "fonts" / "torvex-cp437.woff2"


def cp437_code_points():
    text = (ROOT / "src" / "text" / "cp437.h").read_text()
    table = re.search(r"kGlyphs = \{(.*?)\};", text, re.S).group(1)
    points = [int(h, 16) for h in re.findall(r"0x([0-9A-F]{4})", table)]
    if len(points) != 256:
        sys.exit(f"expected 256 glyphs in cp437.h, found {len(points)}")
    return sorted(set(points))


def main():
    points = cp437_code_points()
    cmap = TTFont(SOURCE).getBestCmap()
    missing = [f"U+{p:04X}" for p in points if p not in cmap]
    if missing:
        sys.exit("the font lacks " + " ".join(missing))
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.name_IDs = ["*"]  # keeps the copyright and licence notices
    options.notdef_outline = True
    font = subset.load_font(str(SOURCE), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(OUTPUT), options)
    print(f"{OUTPUT.relative_to(ROOT)}: {len(points)} glyphs, {OUTPUT.stat().st_size} bytes")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The products' art: one atlas of Twemoji pictures for shelf labels and list icons.

Every product in assets/stores/*.store.json names its picture by Twemoji code
point in `art` ("1f34e" is a red apple). This tool fetches the Twemoji SVG set
(`npm pack @discordapp/twemoji@16.0.1`, graphics CC-BY 4.0) into a folder under
/tmp, never into the tree, lays the named pictures out on a grid in one SVG and
rasterises it with rsvg-convert into assets/art/atlas.png, with its index in
assets/art/atlas.json: where each code point sits, and which code point each
product id shows (list rows name their icon by product id).

    tools/artgen.py           writes the atlas
    tools/artgen.py --check   fails when the committed atlas is not what this makes
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STORES = os.path.join(ROOT, "assets", "stores")
OUT_DIR = os.path.join(ROOT, "assets", "art")
PACKAGE = "@discordapp/twemoji@16.0.1"
TARBALL = "discordapp-twemoji-16.0.1.tgz"
CACHE = os.path.join(tempfile.gettempdir(), "aisle-twemoji")
CELL = 96      # pixels per picture, padding included
PADDING = 4    # clear pixels round each picture, so filtering never bleeds into a neighbour
COLUMNS = 8
ART_PATTERN = re.compile(r"^[0-9a-f]{4,6}(-[0-9a-f]{4,6})*$")


def store_art():
    """{product id: code point} over every store description, sorted."""
    products = {}
    for path in sorted(glob.glob(os.path.join(STORES, "*.store.json"))):
        with open(path) as f:
            store = json.load(f)
        for pid, p in sorted(store.get("products", {}).items()):
            art = p.get("art")
            if art is None:
                continue
            if not isinstance(art, str) or not ART_PATTERN.match(art):
                raise SystemExit("%s: product %r has art %r, not a Twemoji code point" % (path, pid, art))
            if products.get(pid, art) != art:
                raise SystemExit("%s: product %r shows %r here and %r in another store" %
                                 (path, pid, art, products[pid]))
            products[pid] = art
    return products


def svg_folder():
    """The unpacked SVGs, fetched once per machine."""
    folder = os.path.join(CACHE, "package", "dist", "svg")
    if os.path.isdir(folder):
        return folder
    os.makedirs(CACHE, exist_ok=True)
    tarball = os.path.join(CACHE, TARBALL)
    if not os.path.exists(tarball):
        subprocess.run(["npm", "pack", PACKAGE], cwd=CACHE, check=True, stdout=subprocess.DEVNULL)
    with tarfile.open(tarball) as t:
        members = [m for m in t.getmembers() if m.name.startswith("package/dist/svg/") and m.isfile()]
        t.extractall(CACHE, members=members)
    return folder


def nested_svg(path, x, y, size, index):
    """The picture's SVG as an element placed at (x, y), its ids made unique in the atlas."""
    with open(path) as f:
        text = f.read()
    outer = re.search(r"<svg\b[^>]*>", text)
    view_box = re.search(r'viewBox="([^"]+)"', outer.group(0))
    body = text[outer.end():text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="a%d-%s"' % (index, m.group(1)), body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#a%d-%s)" % (index, m.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#a%d-%s"' % (index, m.group(1)), body)
    return '<svg x="%d" y="%d" width="%d" height="%d" viewBox="%s">%s</svg>' % (
        x, y, size, size, view_box.group(1) if view_box else "0 0 36 36", body)


def build(out_dir):
    products = store_art()
    arts = sorted(set(products.values()))
    folder = svg_folder()
    rows = max(1, (len(arts) + COLUMNS - 1) // COLUMNS)
    width, height = COLUMNS * CELL, rows * CELL
    parts, cells = [], {}
    for i, art in enumerate(arts):
        path = os.path.join(folder, art + ".svg")
        if not os.path.exists(path):
            raise SystemExit("no Twemoji picture %s (named by a product's art)" % art)
        col, row = i % COLUMNS, i // COLUMNS
        cells[art] = [col * CELL, row * CELL]
        parts.append(nested_svg(path, col * CELL + PADDING, row * CELL + PADDING, CELL - 2 * PADDING, i))
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>\n' % (
        width, height, "".join(parts))
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
        svg_path = f.name
    try:
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), svg_path,
                        "-o", os.path.join(out_dir, "atlas.png")], check=True)
    finally:
        os.unlink(svg_path)
    index = {"source": "Twemoji 16.0.1 (%s), graphics CC-BY 4.0" % PACKAGE,
             "cell": CELL, "padding": PADDING, "width": width, "height": height,
             "art": cells, "products": products}
    with open(os.path.join(out_dir, "atlas.json"), "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")


def same(a, b):
    if not os.path.exists(a) or not os.path.exists(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed atlas")
    args = parser.parse_args()
    if not args.check:
        build(OUT_DIR)
        return 0
    with tempfile.TemporaryDirectory() as fresh:
        build(fresh)
        stale = [n for n in ("atlas.png", "atlas.json")
                 if not same(os.path.join(fresh, n), os.path.join(OUT_DIR, n))]
    if stale:
        print("artgen: %s out of date; run tools/artgen.py" % ", ".join("assets/art/" + n for n in stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

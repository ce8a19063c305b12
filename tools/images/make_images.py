#!/usr/bin/env python3
"""Draws every picture of the game: hero portraits, skill and item icons, the menu and HUD
pieces, and the two backgrounds.

Nothing is painted by hand or taken from anywhere: each picture is a handful of shapes (circles,
polygons, curves, gradients) rasterised by raster.py with anti-aliased edges and written as an
8-bit RGBA PNG. The output is deterministic: no clock, no random generator without a fixed
seed, the same compression settings, so running it again gives byte-identical files.

Re-run it after changing a drawing, from the repository root:

    python3 tools/images/make_images.py               # writes assets/images/
    python3 tools/images/make_images.py --out DIR     # writes somewhere else
    python3 tools/images/make_images.py --only pellis coin   # files whose path contains a word
    python3 tools/images/make_images.py --jobs 1      # one process (default: one per core)

Layout of the output (the game loads them as "images/<folder>/<name>.png"):

    portraits/<hero>.png        256 x 256   the twelve heroes, head and shoulders on a badge
    skills/<hero>_attack.png    128 x 128   the basic attack of each hero
    skills/<hero>_<1..4>.png    128 x 128   the four skills of each hero
    skills/attack.png, dash.png 128 x 128   the generic attack and dash buttons
    items/<item>.png            128 x 128   the thirteen in-match items
    ui/*.png                                coins, gems, buttons, panel, stamps, menu icons
    backgrounds/battlefield.png 2080 x 720  the battlefield, wider than the screen (the camera pans)
    backgrounds/menu.png        1280 x 720  the menu backdrop

Python 3 standard library only. The pieces live next to this file: raster.py (rasteriser and
PNG writer), shapes.py (shared weapons and effects), heroes.py, items.py, ui.py and
backgrounds.py (the pictures themselves).
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep tools/images/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import heroes  # noqa: E402
import items  # noqa: E402
import ui  # noqa: E402
from raster import Canvas  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def all_images():
    """Every picture as (relative path, width, height, draw function, arguments).

    A draw function gets a Canvas whose design units make the picture 100 units wide (square
    pictures) or one unit per pixel (the others), followed by its arguments."""
    out = []
    for module in (heroes, items, ui, backgrounds):
        out.extend(module.images())
    names = [o[0] for o in out]
    assert len(names) == len(set(names)), "two pictures with the same name"
    return out


def render(job):
    rel, width, height, draw, args, out_dir = job
    unit = width / 100.0 if width == height else 1.0
    c = Canvas(width, height, unit)
    draw(c, *args)
    dest = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    c.save_png(dest)
    return rel


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "images"),
                    help="output folder (default: assets/images)")
    ap.add_argument("--only", nargs="*", default=None,
                    help="only the pictures whose path contains one of these words")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="worker processes (default: one per core)")
    args = ap.parse_args()

    jobs = []
    for (rel, w, h, draw, dargs) in all_images():
        if args.only and not any(word in rel for word in args.only):
            continue
        jobs.append((rel, w, h, draw, dargs, args.out))
    # The big pictures first, so the workers finish together.
    jobs.sort(key=lambda j: -j[1] * j[2])

    if args.jobs > 1 and len(jobs) > 1:
        import multiprocessing
        with multiprocessing.Pool(min(args.jobs, len(jobs))) as pool:
            for rel in pool.imap(render, jobs):
                print("  " + rel)
    else:
        for job in jobs:
            print("  " + render(job))
    print("%d pictures written to %s" % (len(jobs), args.out))


if __name__ == "__main__":
    main()

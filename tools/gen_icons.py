#!/usr/bin/env python3
"""Makes the game's application icon from its own art: the hero's head on a night-blue tile.

Usage: python3 tools/gen_icons.py [--out DIR]
Writes DIR/trendle.svg (the scalable icon) and DIR/<N>x<N>/trendle.png for each size the freedesktop
icon theme expects, rasterised with rsvg-convert (package librsvg2-bin). DIR defaults to assets/icons.
The head is assets/art/trendleHeadArt.svg, so regenerate after that art changes.
"""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__))))
from art.shapes import P  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEAD = os.path.join(ROOT, 'assets', 'art', 'trendleHeadArt.svg')
SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
TILE = 64  # the icon's own units


def head_shapes():
    """The head art's view box (width, height) and the shapes inside its <svg> element."""
    with open(HEAD, encoding='utf-8') as f:
        text = f.read()
    box = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', text)
    if not box:
        sys.exit(f'{HEAD}: no viewBox "0 0 W H"')
    body = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    body = re.sub(r'<title>.*?</title>\n?', '', body)
    return float(box.group(1)), float(box.group(2)), body.strip()


def icon_svg():
    w, h, shapes = head_shapes()
    scale = (TILE * 0.8) / max(w, h)
    x = (TILE - w * scale) / 2
    y = (TILE - h * scale) / 2 + 1
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{TILE}" height="{TILE}" '
            f'viewBox="0 0 {TILE} {TILE}">\n'
            f'<title>trendle</title>\n'
            f'<clipPath id="tile"><rect x="1" y="1" width="{TILE - 2}" height="{TILE - 2}" rx="12"/></clipPath>\n'
            f'<rect x="1" y="1" width="{TILE - 2}" height="{TILE - 2}" rx="12" fill="{P["night"]}"/>\n'
            f'<rect x="1" y="{TILE * 0.72:.1f}" width="{TILE - 2}" height="{TILE * 0.28:.1f}" '
            f'fill="{P["dusk"]}" clip-path="url(#tile)"/>\n'
            f'<rect x="1" y="1" width="{TILE - 2}" height="{TILE - 2}" rx="12" fill="none" '
            f'stroke="{P["neon"]}" stroke-width="2"/>\n'
            f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.4f})">\n{shapes}\n</g>\n'
            f'</svg>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(ROOT, 'assets', 'icons'))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    svg = os.path.join(args.out, 'trendle.svg')
    with open(svg, 'w', encoding='utf-8') as f:
        f.write(icon_svg())
    for size in SIZES:
        folder = os.path.join(args.out, f'{size}x{size}')
        os.makedirs(folder, exist_ok=True)
        subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o',
                        os.path.join(folder, 'trendle.png'), svg], check=True)
    print(f'wrote {svg} and {len(SIZES)} PNG sizes')


if __name__ == '__main__':
    main()

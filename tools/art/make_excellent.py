#!/usr/bin/env python3
"""Renders the tutorial's "excellent" caption pictures, assets/sprites/ui/excellent_<code>.png, for the
languages that show the caption as a picture: the string table's "excellent" text in that language's font
(assets/fonts/fonts.json), yellow on a black drop shadow, as the text caption looks.
Usage: tools/art/make_excellent.py   (needs ImageMagick's convert). Run by hand; the output is committed."""
import json
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The languages with a picture, and the font resource each one's texts use.
PICTURED = {
    "eng": "Fonts & Materials/MYRIADPRO-BLACKSEMICN_NEW SDF",
    "zh": "Fonts & Materials/NotoSansSC-Black SDF",
}
KEY = "^excellent"
CAPTION, SHADOW, OUTLINE = "#FFE601", "#000000", "#7A5A00"
POINT_SIZE = 150
SHADOW_DROP = 10  # pixels below the caption
MARGIN = 8


def caption_text(code):
    table = ElementTree.parse(ROOT / "assets" / "strings" / f"pz_{code}_str.xml").getroot()
    for entry in table:
        key, value = list(entry)[:2]
        if key.text == KEY:
            return value.text
    sys.exit(f"pz_{code}_str has no {KEY}")


def single_face(collection, face, out):
    """One face of a font collection (.ttc) as a font file of its own: ImageMagick reads only the first."""
    data = collection.read_bytes()
    if data[:4] != b"ttcf":
        return collection
    offset = struct.unpack_from(">I", data, 12 + 4 * face)[0]
    flavour, tables = struct.unpack_from(">IH", data, offset)
    records = [struct.unpack_from(">4sIII", data, offset + 12 + 16 * i) for i in range(tables)]
    header = bytearray(data[offset:offset + 12])
    body = bytearray()
    start = 12 + 16 * tables
    directory = bytearray()
    for tag, checksum, at, length in records:
        directory += struct.pack(">4sIII", tag, checksum, start + len(body), length)
        body += data[at:at + length] + b"\0" * (-length % 4)
    out.write_bytes(bytes(header) + bytes(directory) + bytes(body))
    return out


def font_file(resource, work):
    font = json.loads((ROOT / "assets" / "fonts" / "fonts.json").read_text())["fonts"][resource]
    return single_face(Path(font["file"]), font["face"], work / f"face{font['face']}.otf")


def render(code, resource, out, work):
    text = caption_text(code)
    subprocess.run(
        ["convert", "-size", "1600x400", "xc:none", "-font", str(font_file(resource, work)),
         "-pointsize", str(POINT_SIZE),
         "-gravity", "center",
         "-fill", SHADOW, "-stroke", SHADOW, "-strokewidth", "6", "-annotate", f"+0+{SHADOW_DROP}", text,
         "-fill", CAPTION, "-stroke", OUTLINE, "-strokewidth", "3", "-annotate", "+0+0", text,
         "-trim", "+repage", "-bordercolor", "none", "-border", str(MARGIN),
         "-strip", "-define", "png:exclude-chunks=date,time", str(out)],
        check=True)


def main():
    out = ROOT / "assets" / "sprites" / "ui"
    with tempfile.TemporaryDirectory() as work:
        for code, resource in PICTURED.items():
            render(code, resource, out / f"excellent_{code}.png", Path(work))


if __name__ == "__main__":
    main()

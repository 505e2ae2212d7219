#!/usr/bin/python3
"""Writes the web build's fonts: every face the font list names, cut down to the characters the game can
show, beside a copy of the list that points at them.

The characters are those of the string tables, ASCII, and whatever else the sources spell out (the
language popup names each language in its own script). The page then downloads under a megabyte of
fonts instead of the twenty the CJK collection alone weighs.

usage: subset-fonts.py FONT_LIST STRINGS_FOLDER SOURCE_FOLDER OUT_FOLDER
"""

import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

PRINTABLE_ASCII = {chr(code) for code in range(0x20, 0x7F)}
SOURCE_SUFFIXES = {".cpp", ".h"}


def table_characters(strings_folder):
    found = set()
    for table in sorted(strings_folder.glob("pz_*_str.xml")):
        for node in ElementTree.parse(table).iter():
            found.update(node.text or "")
    return found


def source_characters(source_folder):
    found = set()
    for path in sorted(source_folder.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES:
            found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return found


def font_faces(font_list):
    """Every face entry of the list, bold ones included, in the list's order."""
    for face in font_list["fonts"].values():
        yield face
        if "bold" in face:
            yield face["bold"]


def write_subset(source, face, characters, out_folder):
    """Writes one face of SOURCE cut down to CHARACTERS into OUT_FOLDER and returns the file's name."""
    font = TTFont(source, fontNumber=face, lazy=False)
    name = f"{source.stem}-{face}.{'otf' if font.sfntVersion == 'OTTO' else 'ttf'}"
    options = subset.Options()
    options.notdef_outline = True  # a missing glyph still draws the box it draws on the desktop
    options.name_IDs = ["*"]
    options.layout_features = ["*"]  # shaping sees the same kerning and forms as with the whole face
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    font.save(out_folder / name)
    return name


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip().splitlines()[-1])
    list_path, strings_folder, source_folder, out_folder = (pathlib.Path(a) for a in argv[1:])
    characters = PRINTABLE_ASCII | table_characters(strings_folder) | source_characters(source_folder)
    characters -= {"\n", "\r", "\t"}
    font_list = json.loads(list_path.read_text(encoding="utf-8"))
    out_folder.mkdir(parents=True, exist_ok=True)
    written = {}
    for face in font_faces(font_list):
        source = list_path.parent / face["file"]
        key = (source, face.get("face", 0))
        if key not in written:
            written[key] = write_subset(source, key[1], characters, out_folder)
        face["file"] = written[key]
        face["face"] = 0
    (out_folder / list_path.name).write_text(json.dumps(font_list, ensure_ascii=False, indent=2) + "\n",
                                             encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)

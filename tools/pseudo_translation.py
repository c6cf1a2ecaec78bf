#!/usr/bin/env python3
"""Makes the pseudo-language en_XA from a translation file's source texts.

Usage: pseudo_translation.py FROM.ts TO.ts

Every text comes out about 40 % longer, its letters carrying marks above and
below, in brackets: "Score:" becomes "[Šçöŕé:··]". Run with it, the game shows
every place where a text cannot grow (it is cut, or runs into its neighbour),
where the marks are clipped, where a text is glued from pieces (a bracket in
the middle) and any text that does not go through the translations at all
(no brackets).
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

from translations import text_of

# Letters with a mark above or below; the rest stay as they are.
MARKED = dict(zip(
    "AaBbCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz",
    "ÅåḄḅÇçḌḍÉéĢģĤĥÎîĴĵĶķĻļÑñÖöŔŕŞşŢţÜüŴŵÝýŽž"))

# Kept whole: the values put in (%1, %n), line breaks and what a terminal
# lines up by (option names, spaces).
KEPT = re.compile(r"%[1-9n]|\r|\n|--?[a-z][a-z-]*|\s+")


def pseudo(text):
    out = []
    pos = 0
    for m in KEPT.finditer(text):
        out.append("".join(MARKED.get(c, c) for c in text[pos:m.start()]))
        out.append(m.group(0))
        pos = m.end()
    out.append("".join(MARKED.get(c, c) for c in text[pos:]))
    # 40 % longer, counting the brackets; a line break keeps its lines.
    lines = "".join(out).split("\r")
    padded = []
    for line in lines:
        grow = max(1, math.ceil(len(line) * 0.4) - 2) if line else 0
        padded.append(line + "·" * grow)
    return "[" + "\r".join(padded) + "]"


def main(source_path, target_path):
    tree = ET.parse(source_path)
    root = tree.getroot()
    root.set("language", "en_XA")
    for message in root.iter("message"):
        source = text_of(message.find("source"))
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            # English has two forms, one and any other.
            translation.text = None
            for _ in range(2):
                form = ET.SubElement(translation, "numerusform")
                form.text = pseudo(source)
        elif source == "QT_LAYOUT_DIRECTION":
            translation.text = "LTR"
        else:
            translation.text = pseudo(source)
    # A carriage return goes back the way Qt writes it.
    xml = ET.tostring(root, encoding="unicode").replace("\r", '<byte value="xd"/>')
    with open(target_path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + xml)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/env python3
"""The desktop entry and the AppStream metainfo speak every shipped language.

  desktop_languages.py METAINFO DESKTOP [TRANSLATIONS_DIR]

For each translations/snake_LANG.ts: the metainfo has LANG's name, summary,
every paragraph and point of the description, every screenshot's caption
and search words, each beside its English; the desktop entry has LANG's
Name, GenericName, Comment and Keywords. A software centre shows English to
a language that lacks one, so a text missing in one language is a fault.
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")


def shipped(folder):
    return sorted(os.path.basename(p)[len("snake_"):-len(".ts")]
                  for p in glob.glob(os.path.join(folder, "snake_*.ts")))


def metainfo_faults(path, langs):
    faults = []
    root = ET.parse(path).getroot()
    # Each translatable element, with its siblings: one English, and one of
    # each language beside it.
    groups = [("name", root), ("summary", root)]
    groups += [(tag, parent) for parent in root.iter() for tag in ("p", "li")
               if parent.tag in ("description", "ul", "ol")]
    groups += [("caption", shot) for shot in root.iter("screenshot")]
    groups += [("keyword", keywords) for keywords in root.iter("keywords")]
    for tag, parent in groups:
        english = [e for e in parent.findall(tag) if e.get(LANG) is None]
        if not english:
            continue
        for lang in langs:
            mine = [e for e in parent.findall(tag) if e.get(LANG) == lang]
            if tag == "keyword":
                if not mine:
                    faults.append(f"{path}: no <keyword> in {lang}")
            elif len(mine) != len(english):
                faults.append(f"{path}: {len(mine)} <{tag}> in {lang} beside {len(english)} in English "
                              f"({english[0].text.split()[:4] if english[0].text else ''}...)")
            elif tag in ("p", "li") and any((m.text or "").strip() == (e.text or "").strip()
                                            for m, e in zip(mine, english)):
                faults.append(f"{path}: the <{tag}> in {lang} is the English one")
    if not any(True for _ in root.iter("description")):
        faults.append(f"{path}: no description")
    return faults


def desktop_faults(path, langs):
    faults = []
    entries = dict(line.split("=", 1) for line in open(path, encoding="utf-8").read().splitlines() if "=" in line)
    for key in DESKTOP_KEYS:
        if key not in entries:
            faults.append(f"{path}: no {key}")
            continue
        for lang in langs:
            value = entries.get(f"{key}[{lang}]")
            if not value:
                faults.append(f"{path}: no {key}[{lang}]")
            elif key == "Keywords" and (not value.endswith(";") or ";;" in value):
                faults.append(f"{path}: {key}[{lang}] is no list of words each ended by ';': {value!r}")
    return faults


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[3] if len(argv) == 4 else os.path.join(here, "..", "..", "translations")
    langs = shipped(folder)
    if not langs:
        sys.exit(f"no translation in {folder}")
    faults = metainfo_faults(argv[1], langs) + desktop_faults(argv[2], langs)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"desktop entry and metainfo in {len(langs)} languages: {' '.join(langs)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

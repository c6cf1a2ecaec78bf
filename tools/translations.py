#!/usr/bin/env python3
"""The translation files in translations/, against the texts in the code.

  translations.py update [LANG...]   brings every translations/snake_*.ts up
                                     to date (Qt's lupdate): new texts come
                                     in unfinished, texts gone from the code
                                     go; a LANG names a file to start
  translations.py check              fails, naming each, on a file that is
                                     not current (a text of the code missing
                                     from it, or one the code no longer has),
                                     on an unfinished or empty translation,
                                     on a translation whose %1... or %n
                                     differ from its source text's, on
                                     search words ("snake;arcade;") that
                                     are not a list each ended by ';', and
                                     on a text of the code with no note for
                                     translators (a //: comment)

The game marks its texts with TR, TR_N and TR_CAPTION (src/text/text.h),
which lupdate is told to read as Qt's own markers.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARKERS = "QT_TRANSLATE_NOOP+=TR,QT_TRANSLATE_N_NOOP+=TR_N,QT_TRANSLATE_NOOP+=TR_CAPTION"
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def lupdate():
    found = shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate"
    if not os.path.exists(found):
        sys.exit("lupdate is missing (Debian package qt6-l10n-tools)")
    return found


def run_lupdate(files):
    subprocess.run([lupdate(), "-silent", "-no-obsolete", "-locations", "none", "-source-language", "en",
                    "-tr-function-alias", MARKERS, "-extensions", "cpp,h", os.path.join(ROOT, "src"), "-ts", *files],
                   check=True)


def text_of(element):
    """An element's text, with the characters Qt writes as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value")[1:], 16))
        text += child.tail or ""
    return text


def messages(path):
    """(context, source) -> (translation forms, its type, numerus) for each message."""
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [text_of(f) for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [text_of(translation)]
            out[(name, text_of(message.find("source")))] = (forms, translation.get("type"), message.get("numerus"))
    return out


def without_note(path):
    """The messages with no translator's note: where each stands, its room, what fills its %1..."""
    out = set()
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            if not (message.findtext("extracomment") or "").strip():
                out.add((context.findtext("name"), text_of(message.find("source"))))
    return out


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def is_word_list(text):
    """Search words as the desktop entry's Keywords has them: "snake;arcade;"."""
    return text.endswith(";") and all(w.strip() for w in text.split(";")[:-1]) and "," not in text


def check():
    files = sorted(glob.glob(os.path.join(ROOT, "translations", "snake_*.ts")))
    if not files:
        return ["no translation in translations/"]
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        current = os.path.join(tmp, "current.ts")
        shutil.copy(files[0], current)
        run_lupdate([current])
        in_code = set(messages(current))
        for key in sorted(without_note(current)):
            faults.append(f"src: {key[0]} {key[1]!r} has no note for translators (a //: comment before it)")
    for path in files:
        name = os.path.basename(path)
        have = messages(path)
        for key in sorted(in_code - set(have)):
            faults.append(f"{name}: missing {key[0]} {key[1]!r} (run scripts/update-translations)")
        for key in sorted(set(have) - in_code):
            faults.append(f"{name}: obsolete {key[0]} {key[1]!r} (run scripts/update-translations)")
        for (context, source), (forms, kind, numerus) in sorted(have.items()):
            where = f"{name}: {context} {source!r}"
            if kind in ("unfinished", "obsolete", "vanished") or not forms or not all(f.strip() for f in forms):
                faults.append(f"{where}: not translated")
                continue
            if source == "QT_LAYOUT_DIRECTION":
                if forms != ["LTR"] and forms != ["RTL"]:
                    faults.append(f"{where}: must be LTR or RTL, not {forms!r}")
                continue
            if source.endswith(";") and not all(is_word_list(f) for f in forms):
                faults.append(f"{where}: {forms[0]!r} is no list of search words, each followed by ';'")
            for form in forms:
                # A count's form for one may say "one" in words rather than %n.
                wanted = [p for p in placeholders(source) if not (numerus and p == "%n")]
                got = [p for p in placeholders(form) if not (numerus and p == "%n")]
                if got != wanted:
                    faults.append(f"{where}: {form!r} has {got}, the source {wanted}")
    return faults


def update(languages):
    files = {os.path.join(ROOT, "translations", f"snake_{lang}.ts") for lang in languages}
    files.update(glob.glob(os.path.join(ROOT, "translations", "snake_*.ts")))
    if not files:
        sys.exit("No translation to update: name a language, e.g. scripts/update-translations de")
    run_lupdate(sorted(files))


def main(argv):
    if len(argv) >= 2 and argv[1] == "update":
        update(argv[2:])
        return 0
    if len(argv) == 2 and argv[1] == "check":
        faults = check()
        for fault in faults:
            print(fault)
        return 1 if faults else 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

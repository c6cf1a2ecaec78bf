#!/usr/bin/env python3
"""Puts the translated name and summary into the files the desktop reads.

  desktop_translations.py desktop IN OUT    the desktop entry: Name[LANG]=,
                                            GenericName[LANG]=, Comment[LANG]=
  desktop_translations.py metainfo IN OUT   AppStream: <name xml:lang=LANG>
                                            and <summary xml:lang=LANG>
  desktop_translations.py nsis OUT          the Windows installer's languages
                                            and its APP_NAME and APP_SUMMARY

The texts are the "Desktop" messages of translations/snake_LANG.ts
(src/app/desktop_texts.h); a language whose file lacks one keeps English for
it.
"""
import glob
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translations  # noqa: E402

NAME = "Snake"
GENERIC_NAME = "Arcade Game"
COMMENT = "Steer a growing snake to the food without hitting the wall or its own tail"
SUMMARY = "Steer a growing snake to the food"

# NSIS's names for the languages; a language it does not know is left out
# of the installer (which then speaks English to it).
NSIS_LANGUAGES = {
    "ar": "Arabic", "de": "German", "es": "Spanish", "fr": "French", "he": "Hebrew", "it": "Italian",
    "ja": "Japanese", "pl": "Polish", "pt_BR": "PortugueseBR", "ru": "Russian", "tr": "Turkish",
    "uk": "Ukrainian", "zh_CN": "SimpChinese", "nl": "Dutch", "pt": "Portuguese", "zh_TW": "TradChinese",
}


def languages():
    """LANG -> {English: translation} of the Desktop texts, by language."""
    out = {}
    for path in sorted(glob.glob(os.path.join(translations.ROOT, "translations", "snake_*.ts"))):
        lang = os.path.basename(path)[len("snake_"):-len(".ts")]
        texts = {}
        for (context, source), (forms, kind, _) in translations.messages(path).items():
            if context == "Desktop" and kind is None and forms and forms[0].strip():
                texts[source] = forms[0]
        out[lang] = texts
    return out


def desktop(src, dst):
    keys = {"Name": NAME, "GenericName": GENERIC_NAME, "Comment": COMMENT}
    langs = languages()
    lines = []
    for line in open(src, encoding="utf-8").read().splitlines():
        lines.append(line)
        key = line.split("=", 1)[0]
        if key in keys:
            for lang, texts in langs.items():
                if keys[key] in texts:
                    lines.append(f"{key}[{lang}]={texts[keys[key]]}")
    open(dst, "w", encoding="utf-8").write("\n".join(lines) + "\n")


def metainfo(src, dst):
    tags = {"name": NAME, "summary": SUMMARY}
    langs = languages()
    lines = []
    for line in open(src, encoding="utf-8").read().splitlines():
        lines.append(line)
        stripped = line.strip()
        for tag, english in tags.items():
            if stripped == f"<{tag}>{escape(english)}</{tag}>":
                indent = line[:len(line) - len(line.lstrip())]
                for lang, texts in langs.items():
                    if english in texts:
                        lines.append(f'{indent}<{tag} xml:lang="{lang}">{escape(texts[english])}</{tag}>')
    open(dst, "w", encoding="utf-8").write("\n".join(lines) + "\n")


def nsis(dst):
    def quoted(text):
        return '"' + text.replace("$", "$$").replace('"', '$\\"') + '"'
    out = ["; Made by tools/desktop_translations.py from translations/: the installer's",
           "; languages (English first, the default) and the game's name and summary in each.",
           '!insertmacro MUI_LANGUAGE "English"',
           f"LangString APP_NAME ${{LANG_ENGLISH}} {quoted(NAME)}",
           f"LangString APP_SUMMARY ${{LANG_ENGLISH}} {quoted(SUMMARY)}"]
    for lang, texts in languages().items():
        nsis_name = NSIS_LANGUAGES.get(lang)
        if not nsis_name:
            continue
        constant = "${LANG_" + nsis_name.upper() + "}"
        out.append(f'!insertmacro MUI_LANGUAGE "{nsis_name}"')
        out.append(f"LangString APP_NAME {constant} {quoted(texts.get(NAME, NAME))}")
        out.append(f"LangString APP_SUMMARY {constant} {quoted(texts.get(SUMMARY, SUMMARY))}")
    # With a byte-order mark, which makensis needs to read UTF-8.
    open(dst, "w", encoding="utf-8-sig").write("\n".join(out) + "\n")


def main(argv):
    if len(argv) == 4 and argv[1] in ("desktop", "metainfo"):
        (desktop if argv[1] == "desktop" else metainfo)(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "nsis":
        nsis(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)

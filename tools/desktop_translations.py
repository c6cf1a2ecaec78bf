#!/usr/bin/env python3
"""Puts the translated texts into the files the desktop reads.

  desktop_translations.py desktop IN OUT    the desktop entry: Name[LANG]=,
                                            GenericName[LANG]=, Comment[LANG]=,
                                            Keywords[LANG]=
  desktop_translations.py metainfo IN OUT   AppStream: <name>, <summary>, each
                                            <p> and <li> of the description,
                                            each screenshot's <caption> and
                                            the <keyword>s, with xml:lang=LANG
  desktop_translations.py nsis OUT          the Windows installer's languages
                                            and its APP_NAME and APP_SUMMARY

The texts are the "Desktop" messages of translations/snake_LANG.ts
(src/app/desktop_texts.h), found by their English: an English text of IN
that is no such message stops the build, so the files and the messages
cannot drift apart. A language whose file lacks a translation keeps English
for it.
"""
import glob
import os
import re
import sys
from xml.sax.saxutils import escape, unescape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translations  # noqa: E402

NAME = "Snake"
SUMMARY = "Steer a growing snake to the food"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The metainfo's translatable elements; <developer_name> and the like stay.
METAINFO_TAGS = ("name", "summary", "p", "li", "caption")

# NSIS's names for the languages; a language it does not know is left out
# of the installer (which then speaks English to it).
NSIS_LANGUAGES = {
    "ar": "Arabic", "de": "German", "es": "Spanish", "fr": "French", "he": "Hebrew", "it": "Italian",
    "ja": "Japanese", "pl": "Polish", "pt_BR": "PortugueseBR", "ru": "Russian", "tr": "Turkish",
    "uk": "Ukrainian", "zh_CN": "SimpChinese", "nl": "Dutch", "pt": "Portuguese", "zh_TW": "TradChinese",
}


def languages():
    """The English Desktop texts, and LANG -> {English: translation} by language."""
    english, out = set(), {}
    for path in sorted(glob.glob(os.path.join(translations.ROOT, "translations", "snake_*.ts"))):
        lang = os.path.basename(path)[len("snake_"):-len(".ts")]
        texts = {}
        for (context, source), (forms, kind, _) in translations.messages(path).items():
            if context != "Desktop":
                continue
            english.add(source)
            if kind is None and forms and forms[0].strip():
                texts[source] = forms[0]
        out[lang] = texts
    return english, out


def known(english, text, where):
    if text not in english:
        sys.exit(f"{where}: {text!r} is no Desktop message of translations/ (src/app/desktop_texts.h and "
                 "scripts/update-translations)")
    return text


def one_line(text):
    """A desktop entry's value: no line break may come in from a translation."""
    return " ".join(text.split())


def desktop(src, dst):
    english, langs = languages()
    lines = []
    for line in open(src, encoding="utf-8").read().splitlines():
        lines.append(line)
        key, _, value = line.partition("=")
        if key in DESKTOP_KEYS:
            known(english, value, f"{src}: {key}")
            for lang, texts in langs.items():
                if value in texts:
                    lines.append(f"{key}[{lang}]={one_line(texts[value])}")
    open(dst, "w", encoding="utf-8").write("\n".join(lines) + "\n")


def keyword_list(text):
    return [w.strip() for w in text.split(";") if w.strip()]


def metainfo(src, dst):
    english, langs = languages()
    text = open(src, encoding="utf-8").read()

    def element(match):
        indent, tag, body = match.group(1), match.group(2), match.group(3)
        source = known(english, " ".join(unescape(body).split()), f"{src}: <{tag}>")
        out = match.group(0)
        for lang, texts in langs.items():
            if source in texts:
                out += f'{indent}<{tag} xml:lang="{lang}">{escape(one_line(texts[source]))}</{tag}>'
        return out

    def keywords(match):
        first = re.search(r"(\n[ \t]*)<keyword>", match.group(1))
        indent = first.group(1) if first else "\n    "
        words = re.findall(r"<keyword>([^<]*)</keyword>", match.group(1))
        source = known(english, "".join(unescape(w) + ";" for w in words), f"{src}: <keywords>")
        out = match.group(1)
        for lang, texts in langs.items():
            for word in keyword_list(texts.get(source, "")):
                out += f'{indent}<keyword xml:lang="{lang}">{escape(word)}</keyword>'
        return out + match.group(2)

    tags = "|".join(METAINFO_TAGS)
    text = re.sub(rf"(\n[ \t]*)<({tags})>(.*?)</\2>", element, text, flags=re.S)
    text = re.sub(r"(<keywords>.*?)(\n[ \t]*</keywords>)", keywords, text, flags=re.S)
    open(dst, "w", encoding="utf-8").write(text)


def nsis(dst):
    def quoted(text):
        return '"' + text.replace("$", "$$").replace('"', '$\\"') + '"'
    out = ["; Made by tools/desktop_translations.py from translations/: the installer's",
           "; languages (English first, the default) and the game's name and summary in each.",
           '!insertmacro MUI_LANGUAGE "English"',
           f"LangString APP_NAME ${{LANG_ENGLISH}} {quoted(NAME)}",
           f"LangString APP_SUMMARY ${{LANG_ENGLISH}} {quoted(SUMMARY)}"]
    for lang, texts in languages()[1].items():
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

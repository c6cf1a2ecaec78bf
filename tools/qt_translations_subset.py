#!/usr/bin/env python3
"""Qt's own translations, cut down to what the game's windows show.

Usage: qt_translations_subset.py LCONVERT LRELEASE QTBASE_LANG.qm OUT.qm

Qt's qtbase_LANG.qm translates every module of Qt (printing, networking,
SQL drivers, ...); the game shows only a few of its texts: the boxes'
buttons, the name box's right-click menu, key names, the names a screen
reader hears for roles and actions, and the layout direction. Only those
contexts go into the program: a tenth of the size, and none of the texts of
libraries the game does not have.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

KEPT = {
    "QPlatformTheme",                 # Yes, No, OK
    "QMessageBox", "QDialogButtonBox", "QDialog",
    "QLineEdit", "QWidgetTextControl", "QUnicodeControlCharacterMenu",   # the name box's menu
    "QShortcut",                      # key names
    "QAccessibleActionInterface", "QSpiAccessibleBridge",               # what a screen reader hears
    "QGuiApplication", "QApplication",                                   # QT_LAYOUT_DIRECTION
}


def main(lconvert, lrelease, source, target):
    with tempfile.TemporaryDirectory() as tmp:
        whole = os.path.join(tmp, "whole.ts")
        subprocess.run([lconvert, "-i", source, "-o", whole], check=True)
        tree = ET.parse(whole)
        root = tree.getroot()
        for context in list(root.findall("context")):
            if context.findtext("name") not in KEPT:
                root.remove(context)
        part = os.path.join(tmp, "part.ts")
        tree.write(part, encoding="utf-8", xml_declaration=True)
        subprocess.run([lrelease, "-silent", part, "-qm", target], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])

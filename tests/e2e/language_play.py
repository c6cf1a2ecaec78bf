#!/usr/bin/python3
"""The real game in the player's language, on the X server and accessibility
bus that e2e.sh sets up: started with LANGUAGE=de and LANGUAGE=ar, its
windows' names, menus and what a screen reader reads are in that language,
as is what it tells after F2; in Arabic the menu bar reads from the right.
A screenshot of the main window and of the score window is left for each.

Usage: language_play.py SNAKE_BINARY OUTPUT_FOLDER
"""
import os
import sys

import x11_driver  # noqa: F401  (sets dogtail up before its tree is read)
from gi.repository import Gdk  # noqa: E402

import e2e_common  # noqa: E402
import x_server  # noqa: E402
from e2e_common import check, wait_for  # noqa: E402

# What each language shows: the main window's title, the menu bar's titles
# in order, the playfield's name and its description at the start, and what
# a screen reader is told when F2 starts a game.
LANGUAGES = {
    'de': dict(title='Snake', menus=['Neu', 'Stufe', 'Mein Ergebnis', 'Zurück', 'Ende'], playfield='Spielfeld',
               status='Punkte 0, Stufe Mittel', new_game='Neues Spiel, Stufe Mittel', scores='Ergebnisse',
               right_to_left=False),
    'ar': dict(title='الثعبان', menus=['لعبة جديدة', 'الصعوبة', 'نتيجتي', 'رجوع', 'خروج'], playfield='ساحة اللعب',
               status='النقاط: 0، الصعوبة: متوسط', new_game='لعبة جديدة، الصعوبة: متوسط', scores='النتائج',
               right_to_left=True),
}


def play(driver, language, want):
    os.environ['LANGUAGE'] = language
    program = x11_driver.Program(driver.snake, driver.out, f'language-{language}', driver.heard)
    a = program.a11y
    try:
        a.shown(want['title'], 'frame')
        main_window = wait_for('the main window', lambda: driver.window_ids(want['title']))
        x_server.xdotool('windowfocus', '--sync', main_window[0])
        titles = [a.menu(name) for name in want['menus']]
        check(f'{language}: the menu bar in its language', all(titles))
        xs = [t.position[0] for t in titles]
        in_order = xs == sorted(xs, reverse=want['right_to_left'])
        check(f'{language}: the menu bar reads from the {"right" if want["right_to_left"] else "left"} ({xs})',
              in_order)
        field = a.node(want['playfield'])
        wait_for(f'{language}: the playfield described as "{want["status"]}"',
                 lambda: field.description.startswith(want['status']), transient=a.transient)
        window = driver.window(program, want['title'])
        driver.shot().save(f'{language}-title.png', window.rect)
        # The score window, in the language too; Escape is Back.
        a.act(a.menu(want['menus'][2]), 'Press')
        a.shown(want['scores'], 'dialog')
        scores = wait_for('the score window on the screen', lambda: driver.window(program, want['scores']))
        driver.shot().save(f'{language}-scores.png', scores.frame)
        x_server.xdotool('windowfocus', '--sync', driver.window_ids(want['scores'])[0])
        driver.key('Escape')
        wait_for('the score window gone', lambda: not driver.window_ids(want['scores']))
        x_server.xdotool('windowfocus', '--sync', main_window[0])
        start = a.heard_count()
        driver.key('F2')
        wait_for(f'{language}: "{want["new_game"]}" told', lambda: any(
            name == want['new_game'] for _, _, name, _ in a.heard_since(start)), transient=a.transient)
        check(f'{language}: a new game told in the language', True)
    finally:
        program.stop()


def main():
    Gdk.init([])
    driver = x11_driver.X11(sys.argv[1], sys.argv[2])
    e2e_common.empty_folder(driver.out)
    with e2e_common.failures_reported():
        for language, want in LANGUAGES.items():
            with e2e_common.stage(f'the game in {language}'):
                play(driver, language, want)
    e2e_common.log(f'screenshots in {driver.out}')
    return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())

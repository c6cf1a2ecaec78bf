#!/usr/bin/python3
"""Plays the real game as a player would, on the X server and accessibility
bus that e2e.sh has set up.

Keys go in through xdotool; menus and the score window's controls are found
by their names through the desktop accessibility interface (AT-SPI, with
dogtail), as a screen reader would find them, and what the game tells a
screen reader is heard on the same bus. One run plays the whole game from
the keyboard alone. Screenshots of every stage are kept in the output
folder, and the pixels that matter are checked on them.

Usage: play.py SNAKE_BINARY OUTPUT_FOLDER
"""
import os
import subprocess
import sys
import threading
import time

from dogtail.config import config

# No desktop settings to consult under a bare X server, no log files, and no
# pauses after actions: every wait below is for a condition.
config.checkForA11y = False
config.logDebugToFile = False
config.logDebugToStdOut = False
config.actionDelay = 0
config.defaultDelay = 0
config.searchBackoffDuration = 0.1
config.searchCutoffCount = 100

from dogtail import tree  # noqa: E402  (reads the settings above)
import gi  # noqa: E402
import pyatspi  # noqa: E402

gi.require_version('Gdk', '3.0')
from gi.repository import Gdk, GLib  # noqa: E402

import e2e_common  # noqa: E402
import x11_screen  # noqa: E402
from e2e_common import (BELOW_STATUS, CELL, FIRST_FOOD, FOOD, MEAL_ROWS, MESSAGE_BAND, NAME_BOX,  # noqa: E402
                        PLAYFIELD, SEGMENT, START, Fatal, check, dark, log)

SNAKE, OUT = sys.argv[1], sys.argv[2]
NAME = 'Tester'

# What a look-up in the accessible tree may raise while the tree is changing
# under us: the look-up is tried again.
TREE_CHANGING = (LookupError, RuntimeError, GLib.GError)


def wait_for(what, condition, timeout=10.0, interval=0.02):
    """Polls until condition() gives a true value, and returns that value;
    the accessibility bus's events are taken in meanwhile."""
    def pumped():
        if HEARD:
            HEARD.pump()
        return condition()
    return e2e_common.wait_for(what, pumped, timeout, interval, transient=TREE_CHANGING)


# ------------------------------------------------------------------ input

def xdotool(*args, timeout=15):
    return subprocess.run(['xdotool', *args], check=True, capture_output=True, text=True,
                          timeout=timeout).stdout.split()


def window(title, timeout=15):
    return xdotool('search', '--sync', '--onlyvisible', '--name', f'^{title}$', timeout=timeout)[0]


def visible_windows(title):
    return subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{title}$'],
                          capture_output=True, text=True, timeout=15).stdout.split()


def focus(wid):
    # There is no window manager: the window is given the keyboard directly.
    xdotool('windowfocus', '--sync', wid)


def geometry(wid):
    out = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', wid], check=True,
                         capture_output=True, text=True).stdout
    values = dict(line.split('=') for line in out.split())
    return {k: int(values[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT')}


def key(*names):
    xdotool('key', *names)


# ------------------------------------------------------------ screenshots

class Shot(x11_screen.ScreenShot):
    folder = OUT


def rect_of(node, height=None):
    x, y = node.position
    w, h = node.size
    return (x, y, w, height or h)


# ---------------------------------------------------------- accessibility

def has_state(node, state):
    return state in node.getState().getStates()


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def enabled(node):
    return has_state(node, pyatspi.STATE_SENSITIVE)


def act(node, action):
    """Runs an accessible action. An action that opens a modal box answers
    only when the box closes, so the answer is not waited for beyond a moment:
    whatever the action does is then waited for by its visible effect."""
    runner = threading.Thread(target=node.doActionNamed, args=(action,), daemon=True)
    runner.start()
    runner.join(2.0)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


class Heard:
    """What a screen reader hears from the game: the events the accessibility
    bus carries, in order, with the role and name of their source. Events
    come in while the bus is pumped, which every wait below does."""

    KINDS = ('object:state-changed:showing', 'object:state-changed:focused')

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
        except TREE_CHANGING:
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return True

    def since(self, start):
        self.pump()
        return self.events[start:]

    def notifications(self, start=0):
        return [name for kind, role, name, on in self.since(start)
                if kind == 'object:state-changed:showing' and role == 'notification' and on]


HEARD = None


class Program(e2e_common.Game):
    """One run of the game and its application on the accessibility bus."""

    def __init__(self, label):
        self.label = label
        super().__init__(SNAKE, os.path.join(OUT, f'snake-{label}.log'))
        self.app = wait_for(f'the {label} run on the accessibility bus', self.find_app)

    def find_app(self):
        for app in tree.root.children:
            if app is not None and app.name == 'snake' and app.get_process_id() == self.process.pid \
                    and app.childCount:
                return app
        return None

    def node(self, name, role='', parent=None):
        return (parent or self.app).child(name=name, roleName=role)

    def menu(self, name):
        return self.node(name, 'menu item')

    def shown(self, name, role=''):
        """Waits for the named window to be on the screen."""
        return wait_for(f'"{name}" to show', lambda: (lambda n: n if showing(n) else None)(self.node(name, role)))


# -------------------------------------------------------------- the snake

class Field(e2e_common.Field):
    """The playfield, at the place its accessible node tells."""

    def __init__(self, node):
        super().__init__(*node.position)
        self.node = node


class Snake(e2e_common.Snake):
    """Follows the snake's front on fresh screenshots."""

    def __init__(self, field):
        super().__init__(field, Shot, transient=TREE_CHANGING)


# ---------------------------------------------------------------- stages

def first_run():
    """Title screen, level Easy, a game steered into the food and into the
    wall, the name typed after the loss and the score saved."""
    program = Program('first')
    try:
        frame = program.node('Snake', 'frame')
        field = Field(program.node('Playfield', parent=frame))
        main_wid = window('Snake')
        g = geometry(main_wid)
        menu_bar = g['HEIGHT'] - PLAYFIELD[1]
        check('the client area is 298 x 274 below a menu bar',
              g['WIDTH'] == PLAYFIELD[0] and 12 <= menu_bar <= 60, f'window {g["WIDTH"]} x {g["HEIGHT"]}')
        check('the playfield is named "Playfield" and fills the client area',
              tuple(field.node.size) == PLAYFIELD and (field.x, field.y) == (g['X'], g['Y'] + menu_bar),
              f'{tuple(field.node.size)} at {(field.x, field.y)}')
        check('the playfield tells score and level', field.node.description == 'Score 0, level Medium',
              field.node.description)

        title = wait_for('the title screen', lambda: (lambda s: s if s.count(field.rect(8, 8, 60, 20), dark) > 60
                                                      else None)(Shot())).save('1-title.png')
        check('the title picture hides the snake',
              title.count_colour(field.rect(24, 176, 74, 9), SEGMENT) < 30)
        check('no food at its place on the title screen',
              title.count_colour(field.rect(*FIRST_FOOD, CELL, CELL), FOOD) < 10)

        easy = program.menu('Easy')
        act(easy, 'Press')
        wait_for('level Easy', lambda: field.node.description == 'Score 0, level Easy')
        check('"Easy" carries the check mark', has_state(easy, pyatspi.STATE_CHECKED) and
              not has_state(program.menu('Medium'), pyatspi.STATE_CHECKED))

        heard_from = len(HEARD.events)
        ate = play(program, field, main_wid, title)
        score = '3' if ate else '0'

        scores = program.shown('Scores', 'dialog')
        lost = Shot().save('5-lost.png')
        check('the loss message is drawn over the title picture',
              lost.count(field.rect(*MESSAGE_BAND), dark) > title.count(field.rect(*MESSAGE_BAND), dark) + 200)
        below = (0, MESSAGE_BAND[1] + MESSAGE_BAND[3], PLAYFIELD[0], PLAYFIELD[1] - MESSAGE_BAND[1] - MESSAGE_BAND[3])
        check('the title picture is back: no snake, no food',
              lost.differences(title, field.rect(*below)) == 0)
        check('the menus are back in the title state',
              enabled(program.menu('New')) and not enabled(program.menu('Back')))
        check('the score window, a dialog named "Scores", asks for a name under a heading',
              program.node('enter you name', 'heading', scores) is not None)
        back = program.node('Back', 'push button', scores)
        wait_for('its Back button to have the focus', lambda: has_state(back, pyatspi.STATE_FOCUSED), timeout=5)
        screen_reader_hears_the_game(heard_from, ate)
        scores_wid = window('Scores')
        sg = geometry(scores_wid)
        check('the score window is 319 x 205', (sg['WIDTH'], sg['HEIGHT']) == (319, 205), f'{sg}')
        name_box = program.node('Name', 'text', scores)
        box = rect_of(name_box)
        check('an empty green name box lies over the name field',
              lost.count_colour(box, NAME_BOX) > box[2] * box[3] // 2 and text_of(name_box) == '', f'{box}')

        # From Back to the name box with Tab, as a player would.
        focus(scores_wid)
        key('Tab')
        wait_for('the name box to take the focus', lambda: has_state(name_box, pyatspi.STATE_FOCUSED))
        xdotool('type', '--delay', '20', NAME)
        wait_for('the typed name in the box', lambda: text_of(name_box) == NAME)
        key('Return')
        question = program.shown('save score?')
        Shot().save('6-question.png')
        check('a screen reader hears the question with the entry it is about', question.child(
            name=f'{NAME}: {score}, Easy. Would you like to save this score?', retry=False) is not None)
        fields = entry_fields(scores)
        check('the entry is shown behind the question, each field named by its value',
              not showing(name_box) and [f.name for f in fields] == [NAME, 'Easy', score],
              str([f.name for f in fields]))
        only_the_question_answers(program, question, scores, fields)

        saved = wait_for('the entry on the screen', lambda: (lambda s: s if s.count(
            rect_of(fields[2], 25), dark) > 10 else None)(Shot())).save('7-saved.png')
        check('the name box is gone', saved.count_colour(box, NAME_BOX) == 0)
        for f in fields:
            check(f'the {f.description.lower()} shows text', saved.count(rect_of(f, 25), dark) > 20)
        stored = stored_entries()
        check('the score is stored with its level, in the per-user folder',
              list(stored.values()) == [(score, 'Easy')], str(stored))

        check('the game is still running', program.process.poll() is None)
        act(program.menu('Exit'), 'Press')
        status = program.exit_status()
        check('Exit ends the program with status 0', status == 0, f'status {status}')
        return score
    finally:
        program.stop()


def entry_fields(scores):
    """The name, level and score fields: labels that tell their purpose."""
    return [scores.child(description=d, roleName='label') for d in ('Name field', 'Level field', 'Score field')]


def screen_reader_hears_the_game(start, ate):
    """The new game, the pause, a meal's score and the loss reach the bus as
    notifications that show up, the loss before the focus moves to the
    score window's Back."""
    events = HEARD.since(start)
    log('heard: ' + '; '.join(f'{kind} {role} "{name}" {on}' for kind, role, name, on in events
                              if role in ('notification', 'push button', 'dialog')))
    told = HEARD.notifications(start)
    score = '3' if ate else '0'
    expected = (['New game, level Easy', 'Game paused!', 'Game resumed'] + (['Score 3'] if ate else []) +
                [f'You lost! Final score {score}. (F2 for a new game)'])
    check('a screen reader is told: the new game, the pause and the resume, the score of a meal, the loss',
          told == expected, str(told))
    loss = next((i for i, (kind, role, name, on) in enumerate(events)
                 if role == 'notification' and name.startswith('You lost!') and on), None)
    back = next((i for i, (kind, role, name, on) in enumerate(events)
                 if kind == 'object:state-changed:focused' and role == 'push button' and name == 'Back' and on), None)
    check('the loss is told before the focus moves to Back', loss is not None and back is not None and loss < back,
          f'loss at {loss}, focus on Back at {back}')


def play(program, field, main_wid, title):
    """F2 held down, then up and left into the first food and on into the
    wall. Returns whether the snake ate."""
    new_item, back_item = program.menu('New'), program.menu('Back')
    focus(main_wid)
    # The key repeats after 100 ms (e2e.sh sets the X server so): a third of a
    # second down is a held key.
    xdotool('keydown', 'F2')
    time.sleep(0.3)
    held = Shot().save('2-f2-held.png')
    check('nothing starts while F2 is held down', enabled(new_item) and
          held.differences(title, field.rect(*BELOW_STATUS)) == 0)
    xdotool('keyup', 'F2')
    wait_for('the game to start when F2 is released', lambda: not enabled(new_item) and enabled(back_item))

    snake = Snake(field)
    # The first step opens the keyboard for a turn.
    shot = snake.wait('the first step', lambda front: front[0] > START[0], timeout=5).save('3-game.png')
    key('Up')
    check('the snake is drawn in dark grey', shot.count_colour(field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49)
    check('the food is drawn in red at its first place',
          shot.count_colour(field.rect(*FIRST_FOOD, CELL, CELL), FOOD) == CELL * CELL)
    snake.wait('the snake to go up', lambda front: front[1] <= START[1] - 2 * CELL, timeout=5)
    column = snake.front[0]

    key('p')
    wait_for('"Game paused!"', lambda: 'Game paused!' in field.node.description, timeout=5)
    paused = wait_for('the pause on the screen', lambda: (lambda s: s if s.count(
        field.rect(*MESSAGE_BAND), dark) > 150 else None)(Shot())).save('4-paused.png')
    check('P: "Game paused!" is told and drawn', True)
    snake.look()
    stopped_at = snake.front
    alt_then_escape(program, field, paused)
    key('space')
    wait_for('the game to go on', lambda: 'paused' not in field.node.description, timeout=5)
    # It stood still: its first step after the pause starts where it stopped.
    snake.wait('the first step after the pause', lambda front: front != stopped_at, timeout=5)
    steps = (abs(snake.front[0] - stopped_at[0]) + abs(snake.front[1] - stopped_at[1])) // CELL
    check('the game stood still while paused, also through Alt and Escape', steps == 1,
          f'{steps} steps from {stopped_at} to {snake.front}')

    snake.wait('the snake to reach the row of the food', lambda front: front[1] <= MEAL_ROWS[0], timeout=10)
    key('Left')
    snake.wait('the turn to the left', lambda front: front[0] < column, timeout=5)
    turn_row = snake.front[1]
    log(f'turned left on row {turn_row}, column {column}; rows {MEAL_ROWS} lead into the food')
    wait_for('the loss at the left wall', lambda: 'You lost!' in field.node.description, timeout=15)
    description = field.node.description
    ate = description.startswith('Score 3,')
    if turn_row in MEAL_ROWS:
        check('the snake eats the food it is steered into: 3 points on Easy', ate, description)
    else:
        log(f'NOTE: the machine was too slow to turn on a row of the food (turned on {turn_row}): '
            f'no meal this time ({description})')
    return ate


# ------------------------------------------------- keyboard and menus

def menu_bar(program):
    return program.node('', 'menu bar', program.node('Snake', 'frame'))


def level_popup(program):
    return program.node('', 'popup menu', program.menu('Level'))


def menus_have_keyboard(program):
    return has_state(menu_bar(program), pyatspi.STATE_FOCUSED)


def alt_then_escape(program, field, paused):
    """Alt alone hands the keyboard to the menus, Escape gives it back: no
    menu stays open and the paused game stays paused."""
    key('alt')
    wait_for('the menu bar to take the keyboard after Alt', lambda: menus_have_keyboard(program), timeout=5)
    key('Escape')
    level = level_popup(program)
    wait_for('the menu bar to let go after Escape', lambda: not menus_have_keyboard(program), timeout=5)
    check('no menu is open after Alt and Escape', not showing(level))
    check('"Game paused!" stays, and the snake with it, after Alt and Escape',
          'Game paused!' in field.node.description and Shot().differences(paused, field.rect(0, 0, *PLAYFIELD)) == 0)


def only_the_question_answers(program, question, scores, fields):
    """Escape does not answer the question, and while it is open the other
    windows take no command, not even through the accessibility interface;
    Enter answers Yes."""
    shown = [f.name for f in fields]
    focus(window(r'save score\?'))
    key('Escape')
    act(program.menu('my score'), 'Press')
    back = program.node('Back', 'push button', scores)
    act(back, 'Press')
    # A pressed button clicks when it comes up again, a moment later.
    wait_for('the pressed Back to come up', lambda: not has_state(back, pyatspi.STATE_PRESSED), timeout=5)
    check('Escape leaves the question open', showing(question))
    check('"my score" and Back do nothing while the question is open',
          showing(program.node('Snake', 'frame')) and [f.name for f in fields] == shown,
          str([f.name for f in fields]))
    key('Return')
    wait_for('the question to close on Enter', lambda: not showing(question), timeout=5)


def level_with_arrows(program, field, steps_down):
    """F10, Right to Level, Down to open it, then down to the wanted level and
    Enter. Returns the screenshot of the open menu."""
    key('F10')
    wait_for('the menu bar to take the keyboard after F10', lambda: menus_have_keyboard(program), timeout=5)
    key('Right', 'Down')
    level = level_popup(program)
    wait_for('the Level menu to open', lambda: showing(level), timeout=5)
    items = [program.menu(n) for n in ('Easy', 'Medium', 'Hard')]
    shot = wait_for('the open menu on the screen', lambda: (lambda s: s if marked(s, items[1]) else None)(Shot()))
    key(*['Down'] * steps_down, 'Return')
    wait_for('the menu to close', lambda: not showing(level) and not menus_have_keyboard(program), timeout=5)
    return shot, items


def marked(shot, item):
    """Pixels in the strip left of a menu item's caption that differ from the
    item's background."""
    x, y = item.position
    w, h = item.size
    bare = shot.pixel(x + 1, y + h // 2)
    return shot.count((x + 2, y + 2, h - 2, h - 4), lambda p: p != bare)


def menu_bar_lights_up(program, main_wid):
    """F10, and Alt alone, light the first title of the menu bar the moment
    they hand it the keyboard, and nothing else on the bar changes; Escape
    puts it out. The lit bar is kept for the documentation."""
    bar = rect_of(menu_bar(program))
    new = rect_of(program.menu('New'))
    rest = (new[0] + new[2] + 2, bar[1], bar[0] + bar[2] - new[0] - new[2] - 2, bar[3])
    g = geometry(main_wid)
    before = Shot()
    for name, picture in (('F10', 'menu-bar-f10.png'), ('alt', 'menu-bar-alt.png')):
        key(name)
        wait_for(f'the menu bar to take the keyboard after {name}', lambda: menus_have_keyboard(program), timeout=5)
        lit = wait_for(f'a highlight after {name}', lambda: (lambda s: s if s.differences(before, new) > 0 else None)(
            Shot()), timeout=5)
        changed = lit.differences(before, new)
        check(f'{name} lights "New" on the menu bar, and only it', changed > new[2] * new[3] // 2
              and lit.differences(before, rest) == 0, f'{changed} of {new[2] * new[3]} pixels')
        lit.pixbuf.new_subpixbuf(g['X'], g['Y'], g['WIDTH'], bar[1] + bar[3] - g['Y'] + 40).savev(
            os.path.join(OUT, picture), 'png', [], [])
        log(f'screenshot {picture}')
        key('Escape')
        wait_for(f'the menu bar to let go after {name} and Escape', lambda: not menus_have_keyboard(program), timeout=5)
        wait_for('the highlight to go', lambda: Shot().differences(before, bar) == 0, timeout=5)


def beside(main, other):
    """Whether the other window lies clear of the main one, left or right."""
    return other['X'] >= main['X'] + main['WIDTH'] or other['X'] + other['WIDTH'] <= main['X']


def lose(program, field, what):
    """F2 and Up: the snake runs into the top wall (on Hard in a moment)."""
    key('F2')
    wait_for(f'{what}: the game to start', lambda: not enabled(program.menu('New')), timeout=5)
    key('Up')
    wait_for(f'{what}: the loss', lambda: 'You lost!' in field.node.description, timeout=10)
    return program.shown('Scores', 'dialog')


def back_with_the_keyboard(program, scores):
    """Once the name box is gone the focus is on Back: Enter."""
    back = program.node('Back', 'push button', scores)
    wait_for('Back to have the focus', lambda: has_state(back, pyatspi.STATE_FOCUSED), timeout=5)
    key('Return')
    wait_for('the score window to go', lambda: not showing(scores), timeout=5)
    wait_for('the main window back in front', lambda: has_state(program.node('Snake', 'frame'), pyatspi.STATE_ACTIVE),
             timeout=5)


def keyboard_journey():
    """The whole game from the keyboard alone, not one click: the menus
    light up; F10 to Level > Hard; F2, steer, lose; Tab, a name, Enter, Yes;
    F10 to "my score", a name, Enter, Back; then F2 starts a game and P
    pauses it; a loss again puts the score window where it was; P pauses on
    a Russian layout too; F10 to Exit."""
    program = Program('keys')
    try:
        frame = program.node('Snake', 'frame')
        field = Field(program.node('Playfield', parent=frame))
        main_wid = window('Snake')
        focus(main_wid)   # what a desktop does for a new window; there is no window manager here
        menu_bar_lights_up(program, main_wid)

        shot, items = level_with_arrows(program, field, 2)
        g = geometry(main_wid)
        menu = level_popup(program)
        mx, my = menu.position
        mw, mh = menu.size
        x0, y0 = min(g['X'], mx), min(g['Y'], my)
        area = shot.pixbuf.new_subpixbuf(x0, y0, max(g['X'] + g['WIDTH'], mx + mw) - x0,
                                         max(g['Y'] + g['HEIGHT'], my + mh) - y0)
        area.savev(os.path.join(OUT, 'level-menu.png'), 'png', [], [])
        log('screenshot level-menu.png')
        check('the open Level menu has one mark, beside Medium, and nothing beside Easy and Hard',
              marked(shot, items[1]) > 10 and marked(shot, items[0]) == 0 and marked(shot, items[2]) == 0,
              str([marked(shot, i) for i in items]))
        wait_for('level Hard', lambda: field.node.description == 'Score 0, level Hard', timeout=5)
        check('F10, Right, Down, Down, Down, Enter choose Hard', has_state(items[2], pyatspi.STATE_CHECKED))
        check('one level item is checked', [has_state(i, pyatspi.STATE_CHECKED) for i in items] == [False, False, True])
        if not all(has_state(i, pyatspi.STATE_CHECKABLE) for i in items):
            # The game tells Qt they can be checked (the widget tests check
            # that); Qt 6.4's bridge to the bus passes no such state on.
            log('NOTE: the bus does not carry the level items\' "checkable" state')

        scores = lose(program, field, 'F2 and Up')
        first_place = geometry(window('Scores'))
        check('the score window opens beside the main window', beside(geometry(main_wid), first_place),
              f'main {geometry(main_wid)}, scores {first_place}')
        name_box = program.node('Name', 'text', scores)
        key('Tab')
        wait_for('the name box to take the focus', lambda: has_state(name_box, pyatspi.STATE_FOCUSED), timeout=5)
        xdotool('type', '--delay', '20', 'Keys')
        wait_for('the typed name in the box', lambda: text_of(name_box) == 'Keys')
        key('Return')
        question = program.shown('save score?')
        key('Return')   # Yes, the default button
        wait_for('the question to close', lambda: not showing(question), timeout=5)
        wait_for('the entry in the store', lambda: 'keys' in stored_entries(), timeout=5)
        check('Tab, a name, Enter and Yes save the score', stored_entries()['keys'] == ('0', 'Hard'),
              str(stored_entries()))
        # Answered, the question gives the keyboard back to the game; the
        # score window stays with the entry.
        wait_for('the main window in front after the question',
                 lambda: has_state(program.node('Snake', 'frame'), pyatspi.STATE_ACTIVE), timeout=5)
        check('after the question the keyboard is back in the game, the entry still shown', showing(scores))

        key('F10', 'Right', 'Right', 'Return')
        program.shown('Scores', 'dialog')
        wait_for('"my score" to hide the main window', lambda: not visible_windows('Snake'), timeout=5)
        key('Tab')
        wait_for('the name box to take the focus', lambda: has_state(name_box, pyatspi.STATE_FOCUSED), timeout=5)
        xdotool('type', '--delay', '20', 'keys')
        key('Return')
        wait_for('the entry found', lambda: [f.name for f in entry_fields(scores)] == ['keys', 'Hard', '0'], timeout=5)
        back_with_the_keyboard(program, scores)
        Shot().save('11-keys-back.png')

        key('F2')
        wait_for('F2 to start a game after "my score" and Back', lambda: not enabled(program.menu('New')), timeout=5)
        key('p')
        wait_for('P to pause it', lambda: 'Game paused!' in field.node.description, timeout=5)
        check('after "my score" and Back, F2 starts a game and P pauses it', True)
        key('space')
        wait_for('the loss after the pause', lambda: 'You lost!' in field.node.description, timeout=10)
        program.shown('Scores', 'dialog')
        again = geometry(window('Scores'))
        check('the score window opens again exactly where it was, beside the main window',
              again == first_place and beside(geometry(main_wid), again), f'first {first_place}, again {again}')
        back_with_the_keyboard(program, scores)

        # The P key of a Russian layout gives a Cyrillic letter, and still pauses.
        subprocess.run(['setxkbmap', '-layout', 'ru'], check=True, timeout=15)
        try:
            key('F2', 'Cyrillic_ze')
            wait_for('"Game paused!" on the Russian layout', lambda: 'Game paused!' in field.node.description,
                     timeout=5)
            paused, paused_at = Shot(), time.monotonic()
            # Thirty steps' time on Hard, more than the way to the wall: the
            # picture stays as it is.
            still = wait_for('thirty steps of a still picture', lambda: (lambda shot: shot if time.monotonic() - paused_at
                             > 0.3 else None)(Shot()), timeout=5)
            check('P on a Russian layout pauses',
                  still.differences(paused, field.rect(0, 0, *PLAYFIELD)) == 0 and not visible_windows('Scores')
                  and 'Game paused!' in field.node.description, field.node.description)
        finally:
            subprocess.run(['setxkbmap', '-layout', 'us'], check=True, timeout=15)

        key('F10', 'Left', 'Return')   # from New round to Exit
        status = program.exit_status()
        check('F10, Left, Enter: Exit ends the program with status 0', status == 0, f'status {status}')
    finally:
        program.stop()


def window_manager_run():
    """Under a window manager, the main window comes back where the player put
    it after "my score" and Back; a loss then opens the score window beside
    it, not over it, and again at exactly the same place."""
    program = Program('window-manager')
    wm = None
    try:
        main_wid = window('Snake')
        # The window manager takes over the window already on the screen (a
        # window mapped while it is still starting can be lost); it marks the
        # windows it manages with their desktop.
        with open(os.path.join(OUT, 'openbox.log'), 'w') as wm_log:
            wm = subprocess.Popen(['openbox', '--sm-disable'], stdout=wm_log, stderr=subprocess.STDOUT)
        wait_for('openbox to manage the window', lambda: subprocess.run(
            ['xdotool', 'get_desktop_for_window', main_wid], capture_output=True, timeout=15).returncode == 0)
        first = geometry(main_wid)
        xdotool('windowmove', '--sync', main_wid, '493', '415')
        put = wait_for('the window at its new place', lambda: (lambda g: g if g != first else None)(geometry(main_wid)))
        act(program.menu('my score'), 'Press')
        scores = program.shown('Scores')
        wait_for('the main window to hide', lambda: not visible_windows('Snake'), timeout=5)
        act(program.node('Back', 'push button', scores), 'Press')
        main_wid = window('Snake', timeout=10)
        try:
            back = wait_for('the window back at its place', lambda: (lambda g: g if g == put else None)(
                geometry(main_wid)), timeout=3)
        except Fatal:
            back = geometry(main_wid)
        Shot().save('10-window-manager.png')
        check('the main window is back where the player put it', back == put, f'put at {put}, back at {back}')

        field = Field(program.node('Playfield', parent=program.node('Snake', 'frame')))
        focus(main_wid)
        scores = lose(program, field, 'under openbox')
        place = geometry(window('Scores'))
        Shot().save('12-window-manager-loss.png')
        check('under openbox the score window opens beside the main window, after "my score" and Back',
              beside(geometry(main_wid), place), f'main {geometry(main_wid)}, scores {place}')
        act(program.node('Back', 'push button', scores), 'Press')
        wait_for('the score window to go', lambda: not showing(scores), timeout=5)
        focus(main_wid)
        lose(program, field, 'under openbox, again')
        try:
            again = wait_for('the score window at its place', lambda: (lambda g: g if g == place else None)(
                geometry(window('Scores'))), timeout=3)
        except Fatal:
            again = geometry(window('Scores'))
        check('under openbox the score window comes back exactly where it was', again == place,
              f'first {place}, again {again}')
        act(program.menu('Exit'), 'Press')
        status = program.exit_status()
        check('Exit ends the program with status 0', status == 0, f'status {status}')
    finally:
        program.stop()
        if wm:
            wm.terminate()
            wm.wait(10)


def stored_entries():
    """Stored name -> (score, level), read from the store's database file."""
    return e2e_common.entries_in(os.path.join(os.environ['XDG_CONFIG_HOME'], 'snake-game', 'snake.db'))


def second_run(score):
    """The name looked up again in other letter case, after a new start."""
    program = Program('second')
    try:
        act(program.menu('my score'), 'Press')
        scores = program.shown('Scores')
        check('the score window asks "What is your name?"',
              program.node('What is your name?', 'heading', scores) is not None)
        wait_for('the main window to hide', lambda: not visible_windows('Snake'), timeout=5)
        name_box = program.node('Name', 'text', scores)
        focus(window('Scores'))
        key('Tab')
        wait_for('the name box to take the focus', lambda: has_state(name_box, pyatspi.STATE_FOCUSED))
        typed = NAME.upper()
        xdotool('type', '--delay', '20', typed)
        wait_for('the typed name in the box', lambda: text_of(name_box) == typed)
        before = Shot()
        key('Return')
        wait_for('the name box to hide', lambda: not showing(name_box), timeout=5)
        fields = entry_fields(scores)
        check('the entry is found, under the name as typed now',
              [f.name for f in fields] == [typed, 'Easy', score], str([f.name for f in fields]))
        found = wait_for('the entry on the screen', lambda: (lambda s: s if s.count(
            rect_of(fields[2], 25), dark) > 10 else None)(Shot())).save('8-lookup.png')
        check('the name box is gone', found.count_colour(rect_of(name_box), NAME_BOX) == 0)
        for f in fields:
            check(f'the {f.description.lower()} shows the entry',
                  found.count(rect_of(f, 25), dark) > before.count(rect_of(f, 25), dark) + 20)

        act(program.node('Back', 'push button', scores), 'Press')
        window('Snake', timeout=10)
        check('Back brings the main window back, in the title state',
              showing(program.node('Snake', 'frame')) and enabled(program.menu('New')))
        Shot().save('9-back.png')
        act(program.menu('Exit'), 'Press')
        status = program.exit_status()
        check('Exit ends the program with status 0', status == 0, f'status {status}')
    finally:
        program.stop()


def main():
    e2e_common.empty_folder(OUT)
    Gdk.init([])
    global HEARD
    HEARD = Heard()
    with e2e_common.failures_reported():
        score = first_run()
        second_run(score)
        keyboard_journey()
        window_manager_run()
    log(f'screenshots in {OUT}')
    return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())

"""The player's journey through the real game, written once for every
window system it runs on. A driver (a Driver) says how keys are pressed,
how the screen is read and how windows are found there:

  driver.out                      the output folder (screenshots, logs)
  driver.start(label)             starts the game: a Game, whose `a11y` is
                                  its accessible tree, or None where there
                                  is none to ask
  driver.window(program, title)   the program's window of that title on the
                                  screen (a Window), or None
  driver.raise_window(program, title)   what a desktop does when the player
                                  picks the window
  driver.has_keyboard(program, title)   whether the window has the keyboard;
                                  None where the window system does not say
  driver.key(*names), driver.type_text(text)   keys by their X names
  driver.hold(name)               a context in which the key is held down
                                  past the keyboard's repeat delay
  driver.click(x, y, park), driver.glide(x, y)   the pointer, with and
                                  without a click (a menu lights an item
                                  only on moves)
  driver.choose(program, *path), driver.press(program, title, button)
                                  a menu command, a button: by the pointer,
                                  unless the driver has a way of its own
  driver.shot()                   the screen now: pixel(x, y), save(name, rect)
  driver.stored_entries()         the score store's entries, read from its file
  driver.window_checks(program, title)  the window system's own checks
  driver.places_windows           whether the game, not the window system,
                                  chooses where its windows go
  driver.activation_gives_keyboard   whether a window the game activates
                                  gets the keyboard
  driver.lights_titles_that_are_off   whether Qt's style there lights a menu
                                  title that is off when the bar takes the
                                  keyboard
  driver.window_manager(program), driver.move_window(program, title, x, y)
                                  optional: a window manager under a running
                                  game, and the player moving a window in it
  driver.layout(name)             optional: a context with another keyboard
                                  layout
  driver.other_program()          optional: a context in which another
                                  program's window has the keyboard
  driver.minimised(program, title)   optional: a context in which the window
                                  is minimised; the player picks it again
                                  at its end

Every wait is for a condition, bounded by e2e_common.PATIENCE; what a driver
cannot see (the accessible tree under Wine and Wayland) is not checked there.
"""
import collections
import contextlib
import os
import time

import e2e_common
from e2e_common import (BACK_BUTTON, BELOW_STATUS, CELL, FIELDS, FIRST_FOOD, FOOD, MEAL_ROWS, MESSAGE_BAND,
                        MENU_ITEMS, NAME_BOX, NAME_BOX_RECT, PLAYFIELD, SCORES_SIZE, SEGMENT, START, STATUS_LINE,
                        STATUS_TEXT, Fatal, Field, Snake, centre, changed_area, check, dark, light, log,
                        menu_items, offset, overlap, rightmost_ink, skip, stage, union, wait_for)

NAME = 'Tester'
# The turn into the food must come within two steps (half a second on
# Easy). A starved machine hands a key on late: the Left goes in as many
# rows early as the last one came late, and a game that missed is played
# again.
MEAL_GAMES = 4
EASY_STEP = 0.25   # seconds a step on Easy
# The title picture below the loss message: the same on the title screen and
# after a loss.
BELOW_MESSAGE = (0, MESSAGE_BAND[1] + MESSAGE_BAND[3], PLAYFIELD[0], PLAYFIELD[1] - MESSAGE_BAND[1] - MESSAGE_BAND[3])

# A window on the screen: its client area, and the frame a window manager
# draws round it (the client area where there is none).
Window = collections.namedtuple('Window', 'rect frame')


class Screen:
    """The game's main window as the journey sees it: where the window is,
    its menu bar and playfield, and the menu bar's titles."""

    def __init__(self, window, shot):
        self.rect = window.rect
        x, y, w, h = window.rect
        self.bar = (x, y, w, h - PLAYFIELD[1])
        self.field = Field(x, y + h - PLAYFIELD[1])
        self.items = dict(zip(MENU_ITEMS, menu_items(shot, self.bar)))

    def item(self, name):
        """The menu bar's title: its caption and the gaps beside it, up to
        the captions of its neighbours (a style may light the title as far
        as that)."""
        names = list(self.items)
        i = names.index(name)
        left, right = self.items[name]
        left = self.items[names[i - 1]][1] + 2 if i > 0 else max(left - 8, self.bar[0])
        right = self.items[names[i + 1]][0] - 2 if i + 1 < len(names) else right + 8
        return (left, self.bar[1], right - left, self.bar[3])


def shot_when(d, what, test):
    """The first screenshot on which test holds."""
    return wait_for(what, lambda: (lambda s: s if test(s) else None)(d.shot()))


def window_of(d, program, title):
    """The window once it is on the screen: a window another process makes
    or moves is read only after waiting for it (a window manager may take
    it away for a moment while it frames it)."""
    return wait_for(f'the window "{title}"', lambda: d.window(program, title))


def menu_bar(d, program):
    """The main window's Screen once its menu bar shows its five titles."""
    def drawn():
        window = d.window(program, 'Snake')
        screen = Screen(window, d.shot()) if window else None
        return screen if screen and len(screen.items) == len(MENU_ITEMS) else None
    return wait_for('the menu bar with its five titles', drawn)


def gone(d, program, title):
    wait_for(f'the window "{title}" to close', lambda: not d.window(program, title))


def title_screen(d, program, label):
    """The main window once its title screen is drawn where the window
    system says it is (the menu bar's five titles, the status line's text
    over the light title picture): its Screen and the screenshot."""
    def drawn():
        window = d.window(program, 'Snake')
        if not window:
            return None
        shot = d.shot()
        screen = Screen(window, shot)
        field = screen.field
        picture = shot.count(field.rect(*BELOW_STATUS), light) > BELOW_STATUS[2] * BELOW_STATUS[3] // 2
        status = shot.count(field.rect(*STATUS_TEXT), dark) > 60
        return (screen, shot) if picture and status and len(screen.items) == len(MENU_ITEMS) else None
    return wait_for(label, drawn)


def scores_ready(d, program):
    """The score window once it is drawn with an empty green name box over
    its name field: the window and the screenshot."""
    window, shot = d.window(program, 'Scores'), d.shot()
    if not window:
        return None
    box = offset(window.rect, NAME_BOX_RECT)
    return (window, shot) if shot.count_colour(box, NAME_BOX) > box[2] * box[3] // 2 else None


def typed_in(d, window, green):
    """Waits for typed text to show in the green name box."""
    box = offset(window.rect, NAME_BOX_RECT)
    shot_when(d, 'the typed name in the box', lambda s: s.count_colour(box, NAME_BOX) < green - 40)


def entry_shown(d, window, before=None):
    """The screenshot once the score window shows an entry in its three
    fields, the name box gone."""
    def shown(s):
        fields = [offset(window.rect, r) for r in FIELDS.values()]
        more = all(s.count(r, dark) > (before.count(r, dark) + 10 if before else 10) for r in fields)
        return s.count_colour(offset(window.rect, NAME_BOX_RECT), NAME_BOX) == 0 and more
    return shot_when(d, 'the entry in the score window', shown)


def beside(main, other):
    """Whether the other window lies clear of the main one, left or right."""
    return other[0] >= main[0] + main[2] or other[0] + other[2] <= main[0]


@contextlib.contextmanager
def started(d, label):
    """A run of the game, ended at the end of the block; the screen is kept
    as it was when the block failed. A game left running would take the
    keys meant for the next one (the installer's test runs on the same
    screen)."""
    program = d.start(label)
    try:
        yield program
    except Exception:
        d.shot().save(f'failed-{label}.png')
        status = program.process.poll()
        log('the game was still running' if status is None else f'the game had ended, status {status}')
        raise
    finally:
        program.stop()


def exit_status(program, what):
    status = program.exit_status()
    check(f'{what} ends the program with status 0', status == 0, f'status {status}')


# ---------------------------------------------------------------- drivers

class Driver:
    """What a driver does unless it says otherwise: menus and buttons by
    the pointer, no window system checks of its own, no word on which
    window has the keyboard."""

    places_windows = True
    # Whether a window the game activates gets the keyboard.
    activation_gives_keyboard = True
    # Whether the menu bar lights its first title, New, when it takes the
    # keyboard in a game, where New is off.
    lights_titles_that_are_off = True

    def window_checks(self, program, title):
        return []

    def has_keyboard(self, program, title):
        return None

    def choose(self, program, *path):
        """A menu command as a pointer's user chooses it: a title of the
        menu bar, and an item of its menu."""
        screen = menu_bar(self, program)
        title = screen.item(path[0])
        if len(path) == 1:
            self.click(*centre(title))
            return
        before = self.shot()
        self.click(*centre(title), park=False)
        # The menu drops down under its title, over the status line.
        field = screen.field
        opened = shot_when(self, f'the {path[0]} menu',
                           lambda s: s.differences(before, field.rect(*STATUS_LINE)) > 100)
        # The pointer goes down to the item (the first one: Easy), and
        # clicks once the item lights up right of its caption, clear of the
        # pointer.
        at = (title[0] + 24, screen.bar[1] + screen.bar[3] + 12)
        self.glide(*at)
        lit = (at[0] + 45, at[1] - 4, 20, 8)
        shot_when(self, f'"{path[1]}" to light up', lambda s: s.differences(opened, lit) > 100)
        self.click(*at)

    def press(self, program, title, button):
        """The score window's Back button, pressed as a pointer's user
        does."""
        self.click(*centre(offset(window_of(self, program, title).rect, BACK_BUTTON)))


def new_lit(d, screen, before, what):
    """Waits for the menu bar to light its first title, "New"."""
    new = screen.item('New')
    # Lit: filled, or (Qt's Windows style) framed.
    return shot_when(d, f'"New" lit after {what}', lambda s: s.differences(before, new) > new[2] + new[3])


def bar_lit(d, screen, before, what):
    """Waits for the menu bar to light a title."""
    shot_when(d, f'a title of the menu bar lit after {what}', lambda s: s.differences(before, screen.bar) > 100)


def bar_unlit(d, screen, before, what):
    shot_when(d, f'the menu bar unlit after {what}', lambda s: s.differences(before, screen.bar) == 0)


def menu_keys(d, screen, before, *keys):
    """F10 hands the keyboard to the menu bar, which lights "New"; the keys
    then choose."""
    d.key('F10')
    new_lit(d, screen, before, 'F10')
    d.key(*keys)


# --------------------------------------------------------------- a11y

def a11y_wait(a, what, condition):
    """Waits on the accessible tree, where there is one."""
    if a:
        wait_for(what, condition, transient=a.transient)


def a11y_check(a, what, condition, detail=lambda: ''):
    """A check of the accessible tree, where there is one."""
    if a:
        check(what, condition(), detail())


def a11y_menus_have_keyboard(a):
    return a.state(a.node('', 'menu bar', a.node('Snake', 'frame')), 'focused')


# --------------------------------------------------------------- stages

def first_run(d):
    """Title screen, level Easy, a game steered into the food and into the
    wall, the name typed after the loss and the score saved."""
    with started(d, 'first') as program:
        a = program.a11y
        with stage('first frame'):
            screen, title = title_screen(d, program, 'the title screen')
            field, (_, _, w, h) = screen.field, screen.rect
            check('the client area is 298 x 274 below a menu bar',
                  w == PLAYFIELD[0] and 12 <= screen.bar[3] <= 60, f'window {w} x {h}')
            for what, ok, detail in d.window_checks(program, 'Snake'):
                check(what, ok, detail)
            title.save('1-title.png')
            check('the title picture hides the snake', title.count_colour(field.rect(24, 176, 74, 9), SEGMENT) < 30)
            check('no food at its place on the title screen',
                  title.count_colour(field.rect(*FIRST_FOOD, CELL, CELL), FOOD) < 10)
            check('the menu bar shows five titles', len(screen.items) == len(MENU_ITEMS), str(screen.items))
            if a:
                playfield = a.node('Playfield', parent=a.node('Snake', 'frame'))
                check('the playfield is named "Playfield" and fills the client area',
                      tuple(playfield.size) == PLAYFIELD and tuple(playfield.position) == (field.x, field.y),
                      f'{tuple(playfield.size)} at {tuple(playfield.position)}')
                check('the playfield tells score and level, and on the title screen how to play',
                      playfield.description == 'Score 0, level Medium. Press F2 or choose New to play. '
                      'Arrow keys steer, P pauses', playfield.description)

        with stage('level Easy from the menu'):
            medium_end = rightmost_ink(title, field.rect(*STATUS_TEXT))
            d.choose(program, 'Level', 'Easy')
            easy = shot_when(d, 'the status line to show the shorter "Easy"',
                             lambda s: rightmost_ink(s, field.rect(*STATUS_TEXT)) < medium_end - 10)
            check('the level is Easy, and the menu closed again',
                  easy.differences(title, field.rect(*BELOW_STATUS)) == 0)
            a11y_wait(a, 'level Easy', lambda: a.description('Playfield').split('. ')[0] == 'Score 0, level Easy')
            a11y_check(a, '"Easy" carries the check mark',
                       lambda: a.state(a.menu('Easy'), 'checked') and not a.state(a.menu('Medium'), 'checked'))

        ate, heard_from = play(d, program, screen, title)
        score = '3' if ate else '0'
        after_the_loss(d, program, screen, title, easy, ate, heard_from)
        save_the_score(d, program, score)

        check('the game is still running', program.process.poll() is None)
        d.choose(program, 'Exit')
        exit_status(program, 'Exit')
        return score


def play(d, program, screen, title):
    """F2 held down, then up, a pause, and left into the first food and on
    into the wall. A machine too slow to turn on a row of the food plays
    again (Back, F2). Returns whether the snake ate, and where on the
    accessibility bus the game that ate began."""
    a = program.a11y
    field = screen.field
    early = 0   # rows before the food's that the Left goes in
    for game in range(1, MEAL_GAMES + 1):
        heard_from = a.heard_count() if a else 0
        snake = Snake(field, d.shot, transient=a.transient if a else ())
        if game == 1:
            with stage('F2 held, then released'):
                with d.hold('F2'):
                    held = d.shot().save('2-f2-held.png')
                    check('nothing starts while F2 is held down',
                          held.differences(title, field.rect(*BELOW_STATUS)) == 0 and
                          (not a or a.state(a.menu('New'), 'enabled')))
                a11y_wait(a, 'the game to start when F2 is released',
                          lambda: not a.state(a.menu('New'), 'enabled') and a.state(a.menu('Back'), 'enabled'))
                shot = snake.wait('the first step', lambda front: front[0] > START[0]).save('3-game.png')
                check('the snake is drawn in dark grey', shot.count_colour(field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49)
                check('the food is drawn in red at its first place',
                      shot.count_colour(field.rect(*FIRST_FOOD, CELL, CELL), FOOD) == CELL * CELL)
                # One game: from the release on, the front only moves forward
                # on its row; a second start would put it back.
                first = snake.front
                snake.wait('two more steps', lambda front: front[0] >= first[0] + 2 * CELL)
                check('one game runs: the snake goes on from where it was', snake.front[1] == START[1],
                      f'front at {snake.front}')
        else:
            d.key('F2')
            snake.wait('the first step', lambda front: front[0] > START[0])
        with stage(f'arrows steer, P pauses (game {game})'):
            pressed_row, turn_row = steer(d, program, screen, snake, game == 1, MEAL_ROWS[0] + early * CELL)
        scores_ready_after_loss(d, program)
        if turn_row in MEAL_ROWS:
            return True, heard_from
        where = 'not at all' if turn_row is None else f'on row {turn_row}'
        late = (pressed_row - (turn_row if turn_row is not None else 0)) // CELL
        early = min(late, (START[1] - MEAL_ROWS[0]) // CELL - 4)
        log(f'the turn came {where}, not on a row of the food, in game {game} of {MEAL_GAMES}: '
            f'Left took effect {late} row(s) after it went in; next time it goes in {early} row(s) early')
        if game < MEAL_GAMES:
            d.key('Return')   # Back, which has the keyboard
            gone(d, program, 'Scores')
            title_screen(d, program, 'the main window back')
    check(f'the snake is steered into the food in one of {MEAL_GAMES} games', False,
          f'the last turn came {where}, not on one of the rows {MEAL_ROWS}')
    return False, heard_from


def steer(d, program, screen, snake, first_pause, left_at):
    """Up; P pauses (the first time: Alt and Escape while paused); Space
    goes on; Left once the front is on the row left_at (the food's, or
    below it on a slow machine). Returns the row of the front when Left went
    in, and that of the turn (None when there was none)."""
    a = program.a11y
    field = screen.field
    d.key('Up')
    snake.wait('the snake to go up', lambda front: front[1] <= START[1] - 2 * CELL)
    column = snake.front[0]
    d.key('p')
    paused = shot_when(d, '"Game paused!" on the screen', lambda s: s.count(field.rect(*MESSAGE_BAND), dark) > 150)
    a11y_wait(a, '"Game paused!" told', lambda: 'Game paused!' in a.description('Playfield'))
    if first_pause:
        paused.save('4-paused.png')
        check('P: "Game paused!" is told and drawn', True)
        alt_then_escape(d, program, screen, paused)
    snake.look()
    stopped_at = snake.front
    d.key('space')
    shot_when(d, 'the game to go on', lambda s: s.count(field.rect(*MESSAGE_BAND), dark) < 150)
    # It stood still: its first step after the pause starts where it stopped.
    snake.wait('the first step after the pause', lambda front: front != stopped_at)
    if first_pause:
        steps = (abs(snake.front[0] - stopped_at[0]) + abs(snake.front[1] - stopped_at[1])) // CELL
        what = 'the game stood still while paused, also through Alt and Escape'
        apart = snake.looks[1] - snake.looks[0]
        if steps > 1 and apart > EASY_STEP:
            skip(what, f'{steps} steps seen, on screenshots {apart:.2f} s apart: more than a step ({EASY_STEP} s), '
                 'so a step can hide between them')
        else:
            check(what, steps == 1, f'{steps} steps from {stopped_at} to {snake.front}')
    snake.wait('the snake to reach the row of the food', lambda front: front[1] <= left_at)
    pressed_row = snake.front[1]
    d.key('Left')

    def turned_or_lost():
        snake.look()
        if snake.front[0] < column:
            return 'turned'
        return 'lost' if d.window(program, 'Scores') else None
    # Left so late that the snake met the top wall first: no turn at all.
    if wait_for('the turn to the left', turned_or_lost, interval=0.005, transient=snake.transient) == 'lost':
        log('the snake met the top wall before it turned')
        return pressed_row, None
    log(f'turned left on row {snake.front[1]}, column {column} (Left went in on row {pressed_row}); '
        f'rows {MEAL_ROWS} lead into the food')
    return pressed_row, snake.front[1]


def alt_then_escape(d, program, screen, paused):
    """Alt alone hands the keyboard to the menus, Escape gives it back: no
    menu stays open and the paused game stays paused."""
    a = program.a11y
    d.key('Alt_L')
    if d.lights_titles_that_are_off:
        bar_lit(d, screen, paused, 'Alt')
    a11y_wait(a, 'the menu bar to take the keyboard after Alt', lambda: a11y_menus_have_keyboard(a))
    d.key('Escape')
    bar_unlit(d, screen, paused, 'Escape')
    a11y_wait(a, 'the menu bar to let go after Escape', lambda: not a11y_menus_have_keyboard(a))
    a11y_check(a, 'no menu is open after Alt and Escape',
               lambda: not a.state(a.node('', 'popup menu', a.menu('Level')), 'showing'))
    still = d.shot()
    check('"Game paused!" stays, and the snake with it, after Alt and Escape',
          still.differences(paused, screen.field.rect(0, 0, *PLAYFIELD)) == 0 and
          (not a or 'Game paused!' in a.description('Playfield')))


def scores_ready_after_loss(d, program):
    window_of(d, program, 'Scores')
    return wait_for('the score window with an empty green name box', lambda: scores_ready(d, program))


def after_the_loss(d, program, screen, title, easy, ate, heard_from):
    """What the loss leaves on the screen, and what a screen reader heard."""
    a = program.a11y
    field = screen.field
    with stage('the loss at the wall opens "Scores"'):
        scores, lost = wait_for('the score window', lambda: scores_ready(d, program))
        lost.save('5-lost.png')
        for what, ok, detail in d.window_checks(program, 'Scores'):
            check(what, ok, detail)
        check('the score window is 319 x 205', tuple(scores.rect[2:]) == SCORES_SIZE, str(scores.rect))
        check('an empty green name box lies over the name field', True)
        if overlap(scores.frame, field.rect(0, 0, *PLAYFIELD)):
            # A window system that places the score window itself (sway
            # centres it) may cover the playfield: the main window in front.
            log(f'the window system put "Scores" at {scores.frame[:2]}, over the main window at {screen.rect[:2]}')
            d.raise_window(program, 'Snake')
            under = field.rect(0, 0, *PLAYFIELD)
            lost = shot_when(d, 'the main window in front', lambda s: s.differences(lost, under) > 1000)
            lost.save('5-loss-message.png')
        message = field.rect(*MESSAGE_BAND)
        check('the loss message is drawn over the title picture',
              lost.count(message, dark) > title.count(message, dark) + 200)
        check('the title picture is back: no snake, no food', lost.differences(title, field.rect(*BELOW_MESSAGE)) == 0)
        # 3 points on Easy: the score's text is wider than the 0 it was.
        check('the snake eats the food it is steered into: 3 points on Easy',
              ate and lost.differences(easy, field.rect(*STATUS_TEXT)) > 0 and
              (not a or a.description('Playfield').startswith('Score 3,')))
        if a:
            scores_node = a.node('Scores', 'dialog')
            check('the menus are back in the title state',
                  a.state(a.menu('New'), 'enabled') and not a.state(a.menu('Back'), 'enabled'))
            check('the score window, a dialog named "Scores", asks for a name under a heading',
                  a.node('enter you name', 'heading', scores_node) is not None)
            back = a.node('Back', 'push button', scores_node)
            wait_for('its Back button to have the focus', lambda: a.state(back, 'focused'), transient=a.transient)
            check('the name box is empty', a.text_of(a.node('Name', 'text', scores_node)) == '')
            screen_reader_hears_the_game(a, heard_from, ate)
        if overlap(scores.frame, field.rect(0, 0, *PLAYFIELD)):
            d.raise_window(program, 'Scores')


def screen_reader_hears_the_game(a, start, ate):
    """The new game, the pause, a meal's score and the loss reach the bus as
    notifications that show up, the loss before the focus moves to the
    score window's Back."""
    events = a.heard_since(start)
    log('heard: ' + '; '.join(f'{kind} {role} "{name}" {on}' for kind, role, name, on in events
                              if role in ('notification', 'push button', 'dialog')))
    told = [name for kind, role, name, on in events if kind.endswith(':showing') and role == 'notification' and on]
    score = '3' if ate else '0'
    expected = (['New game, level Easy', 'Game paused!', 'Game resumed'] + (['Score 3'] if ate else []) +
                [f'You lost! Final score {score}. (F2 for a new game)'])
    # The score window's heading is told once that window has the keyboard,
    # which may come after the events read here.
    check('a screen reader is told: the new game, the pause and the resume, the score of a meal, the loss',
          told[:len(expected)] == expected and told[len(expected):] in ([], ['enter you name']), str(told))
    loss = next((i for i, (kind, role, name, on) in enumerate(events)
                 if role == 'notification' and name.startswith('You lost!') and on), None)
    back = next((i for i, (kind, role, name, on) in enumerate(events)
                 if kind.endswith(':focused') and role == 'push button' and name == 'Back' and on), None)
    check('the loss is told before the focus moves to Back', loss is not None and back is not None and loss < back,
          f'loss at {loss}, focus on Back at {back}')


def save_the_score(d, program, score):
    """From Back to the name box with Tab, as a player would; a name, Enter;
    the question; Yes."""
    a = program.a11y
    scores_node = a.node('Scores', 'dialog') if a else None
    with stage('a name after Tab, Enter, the question, Yes'):
        scores, shot = wait_for('the score window', lambda: scores_ready(d, program))
        green = shot.count_colour(offset(scores.rect, NAME_BOX_RECT), NAME_BOX)
        d.key('Tab')
        if a:
            name_box = a.node('Name', 'text', scores_node)
            wait_for('the name box to take the focus', lambda: a.state(name_box, 'focused'), transient=a.transient)
        d.type_text(NAME)
        typed_in(d, scores, green)
        a11y_wait(a, 'the typed name in the box', lambda: a.text_of(name_box) == NAME)
        before = d.shot()
        d.key('Return')
        window_of(d, program, 'save score?')

        def question_drawn(s):
            question = d.window(program, 'save score?')
            return question and s.differences(before, question.rect) > 1000
        shot_when(d, '"save score?" on the screen', question_drawn).save('6-question.png')
        check('Enter with a name asks "save score?"', True)
        check('nothing is stored before the answer', d.stored_entries() == {}, str(d.stored_entries()))
        if a:
            question = a.shown('save score?')
            check('a screen reader hears the question with the entry it is about',
                  a.node(f'{NAME}: {score}, Easy. Would you like to save this score?', parent=question) is not None)
            names = [f.name for f in a.entry_fields(scores_node)]
            check('the entry is shown behind the question, each field named by its value',
                  not a.state(name_box, 'showing') and names == [NAME, 'Easy', score], str(names))
            only_the_question_answers(d, program, question, scores_node, names)
        else:
            d.key('Return')   # Yes, the default button
        gone(d, program, 'save score?')
        stored = wait_for('the entry in the store', d.stored_entries)
        check('the score is stored with its level, in the per-user folder',
              list(stored.values()) == [(score, 'Easy')], str(stored))
        saved = entry_shown(d, scores).save('7-saved.png')
        check('the name box is gone', saved.count_colour(offset(scores.rect, NAME_BOX_RECT), NAME_BOX) == 0)
        for what, rect in FIELDS.items():
            check(f'the {what} shows text', saved.count(offset(scores.rect, rect), dark) > 10)


def only_the_question_answers(d, program, question, scores_node, shown):
    """Escape does not answer the question, and while it is open the other
    windows take no command, not even through the accessibility interface;
    Enter answers Yes."""
    a = program.a11y
    d.key('Escape')
    a.act(a.menu('my score'), 'Press')
    back = a.node('Back', 'push button', scores_node)
    a.act(back, 'Press')
    # A pressed button clicks when it comes up again, a moment later.
    wait_for('the pressed Back to come up', lambda: not a.state(back, 'pressed'), transient=a.transient)
    check('Escape leaves the question open', a.state(question, 'showing'))
    names = [f.name for f in a.entry_fields(scores_node)]
    check('"my score" and Back do nothing while the question is open',
          a.state(a.node('Snake', 'frame'), 'showing') and names == shown, str(names))
    d.key('Return')
    wait_for('the question to close on Enter', lambda: not a.state(question, 'showing'), transient=a.transient)


def second_run(d, score):
    """After a new start, "my score" finds the entry under the name typed in
    capitals; Back brings the main window back; Exit."""
    with started(d, 'second') as program:
        a = program.a11y
        with stage('"my score" and Back, by pointer'):
            screen, title = title_screen(d, program, 'the title screen')
            d.choose(program, 'my score')
            scores, shot = wait_for('the score window with an empty name box', lambda: scores_ready(d, program))
            gone(d, program, 'Snake')
            check('"my score" hides the main window', True)
            scores_node = a.shown('Scores') if a else None
            a11y_check(a, 'the score window asks "What is your name?"',
                       lambda: a.node('What is your name?', 'heading', scores_node) is not None)
            box = offset(scores.rect, NAME_BOX_RECT)
            d.click(*centre(box))   # into the name box
            a11y_wait(a, 'the name box to take the focus',
                      lambda: a.state(a.node('Name', 'text', scores_node), 'focused'))
            typed = NAME.upper()
            d.type_text(typed)
            typed_in(d, scores, shot.count_colour(box, NAME_BOX))
            before = d.shot()
            d.key('Return')
            found = entry_shown(d, scores, before).save('8-lookup.png')
            check('the name is found in other letter case, and no question is asked',
                  not d.window(program, 'save score?') and found.count_colour(box, NAME_BOX) == 0)
            a11y_check(a, 'the entry is found, under the name as typed now',
                       lambda: [f.name for f in a.entry_fields(scores_node)] == [typed, 'Easy', score],
                       lambda: str([f.name for f in a.entry_fields(scores_node)]))
            d.press(program, 'Scores', 'Back')
            gone(d, program, 'Scores')
            screen, back = title_screen(d, program, 'the main window on the screen again')
            back.save('9-back.png')
            check('Back brings the main window back, on the title screen',
                  back.differences(title, screen.field.rect(*BELOW_STATUS)) == 0)
            a11y_check(a, 'Back brings the main window back, in the title state',
                       lambda: a.state(a.node('Snake', 'frame'), 'showing') and a.state(a.menu('New'), 'enabled'))
        with stage('Exit, by pointer'):
            check('the game is still running', program.process.poll() is None)
            d.choose(program, 'Exit')
            exit_status(program, 'Exit')


def keyboard_run(d):
    """The whole game from the keyboard alone, not one click: the menus
    light up; F10 to Level > Hard; F2, steer, lose; Tab, a name, Enter, Yes,
    and the keyboard is back in the game; F10 to "my score", a name, Enter,
    Back; then F2 starts a game and P pauses it; a loss again puts the score window where it was; P pauses
    on another layout too; F10 to Exit."""
    with started(d, 'keys') as program:
        a = program.a11y
        with stage('keyboard only: the menu bar lights up'):
            screen, title = title_screen(d, program, 'the title screen')
            menu_bar_lights_up(d, program, screen, title)

        with stage('keyboard only: F10 to Level > Hard'):
            level_hard(d, program, screen, title)

        with stage('keyboard only: F2, steer, lose; Tab, a name, Enter, Yes'):
            first_place = lose(d, program, 'F2 and Up')
            if d.places_windows:
                check('the score window opens beside the main window', beside(screen.rect, first_place),
                      f'main {screen.rect}, scores {first_place}')
            scores, shot = wait_for('the score window', lambda: scores_ready(d, program))
            name_by_keys(d, program, scores, shot, 'Keys')
            window_of(d, program, 'save score?')
            d.key('Return')   # Yes, the default button
            gone(d, program, 'save score?')
            stored = wait_for('the entry in the store', lambda: (lambda e: e if 'keys' in e else None)(
                d.stored_entries()))
            check('Tab, a name, Enter and Yes save the score', stored['keys'] == ('0', 'Hard'), str(stored))
            screen = keyboard_back_after_the_question(d, program)

        with stage('keyboard only: F10 to "my score", a name, Enter, Back'):
            menu_keys(d, screen, d.shot(), 'Right', 'Right', 'Return')
            gone(d, program, 'Snake')
            check('F10, Right, Right, Enter: "my score" hides the main window', True)
            scores, shot = wait_for('the name box, empty again', lambda: scores_ready(d, program))
            before = name_by_keys(d, program, scores, shot, 'keys')
            entry_shown(d, scores, before).save('12-keys-lookup.png')
            a11y_check(a, 'the entry found', lambda: [f.name for f in a.entry_fields(a.node('Scores', 'dialog'))]
                       == ['keys', 'Hard', '0'])
            screen = back_with_the_keyboard(d, program)
            d.shot().save('11-keys-back.png')
            check('"my score", a name, Enter and Back, all from the keyboard', True)

        with stage('keyboard only: F2 starts a game, P pauses it; a loss again'):
            field = screen.field
            d.key('F2')
            a11y_wait(a, 'F2 to start a game after "my score" and Back', lambda: not a.state(a.menu('New'), 'enabled'))
            d.key('p')
            paused = shot_when(d, '"Game paused!" over a game', lambda s: s.count(field.rect(*MESSAGE_BAND), dark) > 150
                               and s.count_colour(field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49)
            paused.save('13-keys-paused.png')
            a11y_wait(a, 'P to pause it', lambda: 'Game paused!' in a.description('Playfield'))
            check('after "my score" and Back, F2 starts a game and P pauses it', True)
            d.key('space')
            again = scores_ready_after_loss(d, program)[0].rect
            if d.places_windows:
                check('the score window opens again exactly where it was, beside the main window',
                      again == first_place and beside(screen.rect, again), f'first {first_place}, again {again}')
            screen = back_with_the_keyboard(d, program)

        if hasattr(d, 'layout'):
            with stage('keyboard only: P on a Russian layout'):
                pause_on_another_layout(d, program, screen)
                # Any key but P goes on with the game, F10 too: on Hard the
                # wall would race Exit. The game ends first.
                d.key('space')
                scores_ready_after_loss(d, program)
                screen = back_with_the_keyboard(d, program)

        with stage('keyboard only: F10 to Exit'):
            menu_keys(d, screen, d.shot(), 'Left', 'Return')   # from New round to Exit
            exit_status(program, 'F10, Left, Enter: Exit')


def menu_bar_lights_up(d, program, screen, title):
    """F10, and Alt alone, light the first title of the menu bar the moment
    they hand it the keyboard, and nothing else on the bar changes; Escape
    puts it out. The lit bar is kept for the documentation."""
    a = program.a11y
    new = screen.item('New')
    rest = (new[0] + new[2], screen.bar[1], screen.bar[0] + screen.bar[2] - new[0] - new[2], screen.bar[3])
    for name, picture in (('F10', 'menu-bar-f10.png'), ('Alt_L', 'menu-bar-alt.png')):
        d.key(name)
        lit = new_lit(d, screen, title, name)
        a11y_wait(a, f'the menu bar to take the keyboard after {name}', lambda: a11y_menus_have_keyboard(a))
        check(f'{name} lights "New" on the menu bar, and nothing else on it', lit.differences(title, rest) == 0,
              f'{lit.differences(title, new)} of {new[2] * new[3]} pixels in {new}; '
              f'elsewhere {changed_area(lit, title, rest)}')
        x, y, w, _ = screen.rect
        lit.save(picture, (x, y, w, screen.bar[3] + 40))
        d.key('Escape')
        bar_unlit(d, screen, title, f'{name} and Escape')
        a11y_wait(a, f'the menu bar to let go after {name} and Escape', lambda: not a11y_menus_have_keyboard(a))


def level_hard(d, program, screen, title):
    """F10, Right to Level, Down to open it, then down to Hard and Enter; the
    open menu is kept for the documentation."""
    a = program.a11y
    field = screen.field
    medium_end = rightmost_ink(title, field.rect(*STATUS_TEXT))
    menu_keys(d, screen, title, 'Right', 'Down')
    opened = shot_when(d, 'the Level menu', lambda s: s.differences(title, field.rect(*STATUS_LINE)) > 100)
    x, y, w, h = screen.rect
    menu = changed_area(opened, title, (x, y, w + 100, h))
    opened.save('level-menu.png', union(screen.rect, menu) if menu else screen.rect)
    if a:
        items = [a.menu(n) for n in ('Easy', 'Medium', 'Hard')]
        marks = [a.marked(opened, i) for i in items]
        check('the open Level menu has one mark, beside Medium, and nothing beside Easy and Hard',
              marks[1] > 10 and marks[0] == 0 and marks[2] == 0, str(marks))
    d.key('Down', 'Down', 'Return')
    hard = shot_when(d, 'the status line to show "Hard"',
                     lambda s: rightmost_ink(s, field.rect(*STATUS_TEXT)) < medium_end - 10)
    check('F10, Right, Down, Down, Down, Enter choose Hard, and the menus let go',
          hard.differences(title, screen.bar) == 0)
    if a:
        wait_for('level Hard', lambda: a.description('Playfield').split('. ')[0] == 'Score 0, level Hard', transient=a.transient)
        checked = [a.state(a.menu(n), 'checked') for n in ('Easy', 'Medium', 'Hard')]
        check('one level item is checked, Hard', checked == [False, False, True], str(checked))
        if not all(a.state(a.menu(n), 'checkable') for n in ('Easy', 'Medium', 'Hard')):
            # The game tells Qt they can be checked (the widget tests check
            # that); Qt 6.4's bridge to the bus passes no such state on.
            log('the bus does not carry the level items\' "checkable" state')


def lose(d, program, what):
    """F2 and Up: the snake runs into the top wall (on Hard in a moment).
    Returns where the score window opened."""
    d.key('F2')
    d.key('Up')
    scores, _ = scores_ready_after_loss(d, program)
    log(f'{what}: lost')
    return scores.rect


def name_by_keys(d, program, scores, shot, name):
    """Tab to the name box, the name, Enter. Returns the screenshot before
    Enter."""
    a = program.a11y
    green = shot.count_colour(offset(scores.rect, NAME_BOX_RECT), NAME_BOX)
    d.key('Tab')
    a11y_wait(a, 'the name box to take the focus',
              lambda: a.state(a.node('Name', 'text', a.node('Scores', 'dialog')), 'focused'))
    d.type_text(name)
    typed_in(d, scores, green)
    before = d.shot()
    d.key('Return')
    return before


def keyboard_back_after_the_question(d, program):
    """Answered, the question gives the keyboard back to the main window,
    where F2 starts the next game; the score window stays, with the entry.
    Where the window system does not hand the keyboard over, the player
    picks the main window. Returns the main window's Screen."""
    a = program.a11y
    if d.activation_gives_keyboard:
        if d.has_keyboard(program, 'Snake') is not None:
            wait_for('the main window to have the keyboard after the question',
                     lambda: d.has_keyboard(program, 'Snake'))
        what = 'after the question the keyboard is back in the game, the entry still shown'
    else:
        d.raise_window(program, 'Snake')
        what = 'after the question the entry is still shown, and the player picks the main window'
    window_of(d, program, 'Scores')
    check(what, not a or a.state(a.node('Scores', 'dialog'), 'showing'))
    screen, _ = title_screen(d, program, 'the main window')
    return screen


def back_with_the_keyboard(d, program):
    """Once the name box is gone the keyboard is on Back: Enter. The main
    window comes back in front, with the keyboard. Returns its Screen."""
    a = program.a11y
    if a:
        back = a.node('Back', 'push button', a.node('Scores', 'dialog'))
        wait_for('Back to have the focus', lambda: a.state(back, 'focused'), transient=a.transient)
    d.key('Return')
    gone(d, program, 'Scores')
    screen, _ = title_screen(d, program, 'the main window on the screen again')
    if d.has_keyboard(program, 'Snake') is not None:
        wait_for('the main window to have the keyboard', lambda: d.has_keyboard(program, 'Snake'))
    return screen


def pause_on_another_layout(d, program, screen):
    """The P key of a Russian layout gives a Cyrillic letter, and still
    pauses."""
    a = program.a11y
    field = screen.field
    with d.layout('ru'):
        d.key('F2', 'Cyrillic_ze')
        paused = shot_when(d, '"Game paused!" on the Russian layout',
                           lambda s: s.count(field.rect(*MESSAGE_BAND), dark) > 150)
        a11y_wait(a, '"Game paused!" told on the Russian layout', lambda: 'Game paused!' in a.description('Playfield'))
        paused_at = time.monotonic()
        # Thirty steps' time on Hard, more than the way to the wall: the
        # picture stays as it is.
        still = wait_for('thirty steps of a still picture', lambda: (lambda shot: shot if time.monotonic() - paused_at
                         > 0.3 else None)(d.shot()))
        check('P on a Russian layout pauses',
              still.differences(paused, field.rect(0, 0, *PLAYFIELD)) == 0 and not d.window(program, 'Scores')
              and (not a or 'Game paused!' in a.description('Playfield')))


def window_manager_run(d):
    """Under a window manager, the main window comes back where the player put
    it after "my score" and Back; a loss then opens the score window beside
    it, not over it, and again at exactly the same place."""
    with started(d, 'window-manager') as program:
        with stage('under a window manager'):
            title_screen(d, program, 'the title screen')
            with d.window_manager(program):
                first = window_of(d, program, 'Snake').rect
                d.move_window(program, 'Snake', 493, 415)
                put = wait_for('the window at its new place',
                               lambda: (lambda w: w.rect if w and w.rect != first else None)(d.window(program, 'Snake')))
                d.choose(program, 'my score')
                window_of(d, program, 'Scores')
                gone(d, program, 'Snake')
                d.press(program, 'Scores', 'Back')
                back = window_of(d, program, 'Snake').rect
                with contextlib.suppress(Fatal):
                    back = wait_for('the window back at its place', lambda: (lambda w: w.rect if w and w.rect == put
                                    else None)(d.window(program, 'Snake')))
                d.shot().save('10-window-manager.png')
                check('the main window is back where the player put it', back == put, f'put at {put}, back at {back}')

                screen, _ = title_screen(d, program, 'the title screen')
                # The player picks the window that came back: Back was pressed
                # through the accessibility interface, with no key or click that
                # would let the window manager give it the keyboard.
                d.raise_window(program, 'Snake')
                place = lose(d, program, 'under the window manager')
                d.shot().save('12-window-manager-loss.png')
                check('under the window manager the score window opens beside the main window, '
                      'after "my score" and Back', beside(screen.rect, place), f'main {screen.rect}, scores {place}')
                d.press(program, 'Scores', 'Back')
                gone(d, program, 'Scores')
                title_screen(d, program, 'the main window back')
                d.raise_window(program, 'Snake')
                again = lose(d, program, 'under the window manager, again')
                with contextlib.suppress(Fatal):
                    again = wait_for('the score window at its place', lambda: (lambda w: w.rect if w and w.rect == place
                                     else None)(d.window(program, 'Scores')))
                check('under the window manager the score window comes back exactly where it was', again == place,
                      f'first {place}, again {again}')
                d.choose(program, 'Exit')
                exit_status(program, 'Exit')


# Steps on Medium (100 ms each) that take the snake from the start into the
# right wall, and more: a game that went on while the player was away is
# lost by then.
AWAY_STEPS = 30
MEDIUM_STEP = 0.1


def leaving_run(d):
    """The game waits when the player leaves it: minimised (where the window
    system minimises), or behind another program's window that has the
    keyboard, a running game pauses, and it is still paused, not lost, when
    the player comes back."""
    with started(d, 'leaving') as program:
        title_screen(d, program, 'the title screen')
        manager = d.window_manager(program) if hasattr(d, 'window_manager') else contextlib.nullcontext()
        with manager:
            if hasattr(d, 'minimised'):
                with stage('leaving the game: minimised'):
                    running_game(d, program)
                    with d.minimised(program, 'Snake'):
                        away(d, program)
                    back_to_the_pause(d, program, 'a game minimised and picked again')
                    d.choose(program, 'Back')
                    title_screen(d, program, 'the title screen after Back')
            with stage('leaving the game: another program'):
                running_game(d, program)
                with d.other_program():
                    screen = away(d, program)
                    paused = shot_when(d, '"Game paused!" drawn behind the other program',
                                       lambda s: is_paused(s, screen))
                    paused.save('14-left-for-another-program.png')
                    check('the game pauses while another program has the keyboard', not d.window(program, 'Scores'))
                d.raise_window(program, 'Snake')
                back_to_the_pause(d, program, 'another program had the keyboard')
            d.key('space')
            scores_ready_after_loss(d, program)
            check('after the pause, a key goes on with the game, into the wall', True)
            d.choose(program, 'Exit')
            exit_status(program, 'Exit')


def running_game(d, program):
    """The player picks the main window and starts a game: F2, and the
    snake moves."""
    d.raise_window(program, 'Snake')
    screen, title = title_screen(d, program, 'the title screen')
    d.key('F2')
    shot_when(d, 'the snake to move', lambda s: s.differences(title, screen.field.rect(*BELOW_STATUS)) > 0
              and s.count_colour(screen.field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49)


def is_paused(shot, screen):
    """"Game paused!" over the snake."""
    field = screen.field
    return shot.count(field.rect(*MESSAGE_BAND), dark) > 150 and \
        shot.count_colour(field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49


def away(d, program):
    """Away from the game for the time of AWAY_STEPS steps; where the game
    can be asked, until it says it is paused. Returns the main window's
    Screen as it was when the player left."""
    a = program.a11y
    screen = Screen(window_of(d, program, 'Snake'), d.shot()) if d.window(program, 'Snake') else None
    left = time.monotonic()
    wait_for(f'{AWAY_STEPS} steps away', lambda: time.monotonic() - left > AWAY_STEPS * MEDIUM_STEP)
    a11y_wait(a, '"Game paused!" told while the player is away', lambda: 'Game paused!' in a.description('Playfield'))
    return screen


def back_to_the_pause(d, program, what):
    """Back in the main window: "Game paused!" over the snake, not a loss,
    and it stays still."""
    a = program.a11y
    screen = menu_bar(d, program)
    paused = shot_when(d, '"Game paused!" when the player is back', lambda s: is_paused(s, screen))
    back_at = time.monotonic()
    still = wait_for('ten steps of a still picture', lambda: (lambda shot: shot if time.monotonic() - back_at
                     > 10 * MEDIUM_STEP else None)(d.shot()))
    check(f'{what}: the game is paused, not lost, and stays still',
          still.differences(paused, screen.field.rect(0, 0, *PLAYFIELD)) == 0 and not d.window(program, 'Scores')
          and (not a or 'Game paused!' in a.description('Playfield')))


def run(d):
    """The whole journey; the driver's exit status."""
    e2e_common.empty_folder(d.out)
    with e2e_common.failures_reported():
        only = os.environ.get('SNAKE_E2E_ONLY') or None   # one run of the four, while working on it
        if not only:
            score = first_run(d)
            second_run(d, score)
        if only in (None, 'keys'):
            keyboard_run(d)
        if only in (None, 'window-manager') and hasattr(d, 'window_manager'):
            window_manager_run(d)
        if only in (None, 'leaving') and hasattr(d, 'other_program'):
            leaving_run(d)
    log(f'screenshots in {d.out}')
    return e2e_common.verdict()

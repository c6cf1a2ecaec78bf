#!/usr/bin/python3
"""Plays the real game as a native Wayland client, on the headless sway that
wayland.sh has started.

Keys go in through wtype (the virtual-keyboard protocol); clicks through a
virtual pointer of this script's own (sway's headless seat has no pointer,
and wtype only types); window titles and places come from sway's tree;
screenshots from grim. Every stage's screenshot is kept in the output folder,
the pixels that matter are checked on it, and the log tells how long each
stage took. A second run plays the whole game from the keyboard alone. Only
Python's standard library is used.

Usage: wayland_play.py SNAKE_BINARY OUTPUT_FOLDER
"""
import glob
import json
import os
import socket
import struct
import subprocess
import sys
import time
import zlib

import e2e_common
from e2e_common import (BELOW_STATUS, CELL, FIRST_FOOD, FOOD, MEAL_ROWS, MESSAGE_BAND, NAME_BOX, PLAYFIELD,
                        SEGMENT, START, Fatal, Field, check, dark, log, wait_for)

SNAKE, OUT = sys.argv[1], sys.argv[2]
NAME = 'wayland'

# The status line at the playfield's top, and its text.
STATUS_LINE = (0, 0, 298, 34)
STATUS_TEXT = (4, 4, 286, 24)   # inside the playfield's border
# The score window: its client area, its name box over the name field, its
# Back button and the three fields, in pixels of its client area.
SCORES_SIZE = (319, 205)
NAME_BOX_RECT = (8, 88, 105, 25)
BACK_BUTTON = (128, 160, 49, 25)
FIELDS = {'name field': (8, 88, 105, 25), 'level field': (144, 88, 73, 17), 'score field': (248, 88, 49, 17)}
MENU_ITEMS = ('New', 'Level', 'my score', 'Back', 'Exit')

stages = []


class Stage:
    """Logs a stage of the run and how long it took."""

    def __init__(self, name):
        self.name = name

    def __enter__(self):
        log(f'--- {self.name}')
        self.begin = time.monotonic()

    def __exit__(self, *exc):
        took = time.monotonic() - self.begin
        stages.append((self.name, took))
        log(f'--- {self.name}: {took:.1f} s')


# ------------------------------------------------------------------ sway

def swaymsg(*args):
    return subprocess.run(['swaymsg', *args], check=True, capture_output=True, text=True, timeout=15).stdout


def views(pid):
    """The program's windows on the screen: title -> sway's node of it."""
    found = {}

    def walk(node):
        if node.get('pid') == pid and node.get('visible'):
            found[node.get('name')] = node
        for child in node.get('nodes', []) + node.get('floating_nodes', []):
            walk(child)
    walk(json.loads(swaymsg('-t', 'get_tree')))
    return found


def client_rect(node):
    """The window's own surface on the screen, without sway's frame."""
    r, w = node['rect'], node['window_rect']
    return (r['x'] + w['x'], r['y'] + w['y'], w['width'], w['height'])


def frame_rect(node):
    """The window with sway's title bar and border."""
    r, d = node['rect'], node['deco_rect']
    top = min(r['y'], d['y']) if d['height'] else r['y']
    return (r['x'], top, r['width'], r['y'] + r['height'] - top)


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def raise_window(pid, title):
    """Focuses a window through sway, which also raises a floating one."""
    swaymsg(f'[con_id={views(pid)[title]["id"]}] focus')
    wait_for(f'"{title}" to take the focus', lambda: (views(pid).get(title) or {}).get('focused'), timeout=5)


# ---------------------------------------------------------------- input

def key(*names):
    args = []
    for name in names:
        args += ['-k', name]
    subprocess.run(['wtype', *args], check=True, timeout=15)


def type_text(text):
    subprocess.run(['wtype', '-d', '20', text], check=True, timeout=15)


class VirtualPointer:
    """A pointer device made through the compositor's virtual-pointer
    protocol, spoken directly on the Wayland socket. The connection stays
    open for the whole run: the device lives as long as it does."""

    MANAGER = 'zwlr_virtual_pointer_manager_v1'
    BUTTON_LEFT = 0x110

    def __init__(self):
        path = os.path.join(os.environ['XDG_RUNTIME_DIR'], os.environ['WAYLAND_DISPLAY'])
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.last_id = 1   # 1 is the display
        self.pending = b''
        self.globals = {}
        self.registry = self.new_id()
        self.send(1, 1, struct.pack('<I', self.registry))   # wl_display.get_registry
        self.roundtrip()
        names = [n for n, iface in self.globals.items() if iface == self.MANAGER]
        if not names:
            raise Fatal(f'the compositor offers no {self.MANAGER}')
        manager = self.new_id()
        self.send(self.registry, 0, struct.pack('<I', names[0]) + self.string(self.MANAGER) +
                  struct.pack('<II', 1, manager))   # wl_registry.bind
        self.pointer = self.new_id()
        self.send(manager, 0, struct.pack('<II', 0, self.pointer))   # create_virtual_pointer, default seat
        self.roundtrip()
        out = json.loads(swaymsg('-t', 'get_outputs'))[0]['rect']
        self.extent = (out['width'], out['height'])
        self.park()

    def new_id(self):
        self.last_id += 1
        return self.last_id

    @staticmethod
    def string(text):
        data = text.encode() + b'\0'
        return struct.pack('<I', len(data)) + data + b'\0' * (-len(data) % 4)

    def send(self, obj, opcode, args=b''):
        self.sock.sendall(struct.pack('<II', obj, (8 + len(args)) << 16 | opcode) + args)

    def event(self):
        while True:
            if len(self.pending) >= 8:
                obj, word = struct.unpack_from('<II', self.pending)
                size = word >> 16
                if len(self.pending) >= size:
                    args, self.pending = self.pending[8:size], self.pending[size:]
                    return obj, word & 0xffff, args
            data = self.sock.recv(4096)
            if not data:
                raise Fatal('the compositor closed the pointer connection')
            self.pending += data

    def roundtrip(self):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.send(1, 0, struct.pack('<I', callback))   # wl_display.sync
        while True:
            obj, opcode, args = self.event()
            if obj == callback and opcode == 0:
                return
            if obj == 1 and opcode == 0:   # wl_display.error
                _, code, n = struct.unpack_from('<III', args)
                raise Fatal(f'Wayland error {code}: {args[12:12 + n - 1].decode()}')
            if obj == self.registry and opcode == 0:   # wl_registry.global
                name, n = struct.unpack_from('<II', args)
                self.globals[name] = args[8:8 + n - 1].decode()

    def move(self, x, y):
        self.at = (x, y)
        self.send(self.pointer, 1, struct.pack('<IIIII', self.time(), x, y, *self.extent))   # motion_absolute
        self.send(self.pointer, 4)   # frame

    def park(self):
        """Out of the way, so the cursor is in no picture of the game."""
        self.move(self.extent[0] - 1, self.extent[1] - 1)
        self.roundtrip()

    def glide(self, x, y, steps=10):
        """Moves there in steps, as a hand does: a menu takes a jump of the
        pointer for no move at all, and lights its items only on moves."""
        x0, y0 = self.at
        for i in range(1, steps + 1):
            self.move(x0 + (x - x0) * i // steps, y0 + (y - y0) * i // steps)
            self.roundtrip()

    def click(self, x, y, park=True):
        self.glide(x, y)
        for state in (1, 0):
            self.send(self.pointer, 2, struct.pack('<III', self.time(), self.BUTTON_LEFT, state))   # button
            self.send(self.pointer, 4)
        if park:
            self.park()
        else:
            self.roundtrip()

    @staticmethod
    def time():
        return int(time.monotonic() * 1000) & 0xffffffff

    def close(self):
        self.sock.close()


# ------------------------------------------------------------ screenshots

class Shot(e2e_common.Picture):
    """The whole screen as it is now."""

    def __init__(self):
        data = subprocess.run(['grim', '-t', 'ppm', '-'], check=True, capture_output=True, timeout=15).stdout
        fields = data.split(maxsplit=4)   # P6 width height maxval pixels
        if fields[0] != b'P6' or fields[3] != b'255':
            raise Fatal('grim gave no 8-bit PPM picture')
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = data[len(data) - self.width * self.height * 3:]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def save(self, name):
        stride = self.width * 3
        raw = b''.join(b'\0' + self.data[y * stride:(y + 1) * stride] for y in range(self.height))

        def chunk(tag, body):
            return struct.pack('>I', len(body)) + tag + body + struct.pack('>I', zlib.crc32(tag + body))
        with open(os.path.join(OUT, name), 'wb') as f:
            header = struct.pack('>IIBBBBB', self.width, self.height, 8, 2, 0, 0, 0)   # 8-bit RGB
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 6))
                    + chunk(b'IEND', b''))
        log(f'screenshot {name}')
        return self


def shot_when(what, test, timeout=10):
    return wait_for(what, lambda: (lambda s: s if test(s) else None)(Shot()), timeout=timeout)


def offset(origin, rect):
    return (origin[0] + rect[0], origin[1] + rect[1], rect[2], rect[3])


# -------------------------------------------------------------- the snake

class Snake(e2e_common.Snake):
    """Follows the snake's front on fresh screenshots."""

    def __init__(self, field):
        super().__init__(field, Shot)


# ------------------------------------------------------------- the game

class Program(e2e_common.Game):
    """One run of the game as a Wayland client, and its windows in sway."""

    def __init__(self, label='wayland'):
        super().__init__(SNAKE, os.path.join(OUT, f'snake-{label}.log'), env=dict(os.environ, QT_QPA_PLATFORM='wayland'))

    def window(self, title, timeout=15):
        return wait_for(f'the window "{title}"', lambda: views(self.process.pid).get(title), timeout=timeout)

    def gone(self, title, timeout=5):
        wait_for(f'the window "{title}" to close', lambda: title not in views(self.process.pid), timeout=timeout)

    def raise_window(self, title):
        raise_window(self.process.pid, title)

    def shown_over(self, title, before):
        """A screenshot once the window is drawn where sway's tree has it,
        over what was there before."""
        def ready():
            node, shot = views(self.process.pid).get(title), Shot()
            return shot if node and shot.differences(before, client_rect(node)) > 1000 else None
        return wait_for(f'"{title}" on the screen', ready, timeout=5)

    def main_window_drawn(self):
        """The main window's node and a screenshot, once the window is on
        the screen where the node says: sway tells a new window's place
        before it has put it there. Its menu bar's top row lies just inside
        the client area, sway's frame just outside."""
        node, shot = views(self.process.pid).get('Snake'), Shot()
        if not node:
            return None
        x, y, w, _ = client_rect(node)
        row = {shot.pixel(i, y + 1) for i in range(x + 2, x + w - 2)}
        ok = len(row) == 1 and min(next(iter(row))) > 200 and shot.pixel(x + w // 2, y - 1) not in row
        return (node, shot) if ok else None

    def scores_ready(self):
        """The score window where sway's tree has it once its frame is on
        the screen, with an empty green name box over its name field."""
        node, shot = views(self.process.pid).get('Scores'), Shot()
        if not node:
            return None
        box = offset(client_rect(node), NAME_BOX_RECT)
        return (node, shot) if shot.count_colour(box, NAME_BOX) > box[2] * box[3] // 2 else None


def field_of(main):
    """The playfield of the main window whose node this is: the bottom of
    its client area, under the menu bar."""
    x, y, _, h = client_rect(main)
    return Field(x, y + h - PLAYFIELD[1])


def menu_items(shot, bar):
    """The menu bar's captions, left to right: runs of columns that hold
    text (darker than the bar's own colour), split at wide gaps."""
    x0, y0, w, h = bar
    ground = shot.pixel(x0 + w - 3, y0 + h // 2)
    inked = [any(sum(ground) - sum(shot.pixel(x, y)) > 120 for y in range(y0 + 2, y0 + h - 2))
             for x in range(x0, x0 + w)]
    runs, start, gap = [], None, 0
    for i, ink in enumerate(inked + [False] * 8):
        if ink:
            if start is None:
                start = i
            gap, end = 0, i
        elif start is not None:
            gap += 1
            if gap >= 8:
                runs.append((x0 + start, x0 + end))
                start = None
    return runs


def rightmost_ink(shot, rect):
    x0, y0, w, h = rect
    columns = [x for x in range(x0, x0 + w) if any(dark(shot.pixel(x, y)) for y in range(y0, y0 + h))]
    return max(columns, default=x0)


def score_files():
    return glob.glob(os.path.join(os.environ['XDG_CONFIG_HOME'], 'snake-game', '*'))


def stored(name):
    """The file of the score store that holds the name's bytes: true in
    whatever format the store writes its entries."""
    for path in score_files():
        with open(path, 'rb') as f:
            if name.encode() in f.read():
                return path
    return None


def run(pointer):
    program = Program()
    try:
        with Stage('first frame'):
            main = program.window('Snake')
            check('the game is a native Wayland client', main.get('shell') == 'xdg_shell', str(main.get('shell')))

            def title_screen():
                drawn = program.main_window_drawn()
                if not drawn:
                    return None
                light = drawn[1].count(field_of(drawn[0]).rect(*BELOW_STATUS), lambda p: min(p) > 150)
                return drawn if light > BELOW_STATUS[2] * BELOW_STATUS[3] // 2 else None
            main, title = wait_for('the title screen', title_screen)
            client = client_rect(main)
            menu_bar = client[3] - PLAYFIELD[1]
            check('the client area is 298 x 274 below a menu bar',
                  client[2] == PLAYFIELD[0] and 12 <= menu_bar <= 60, f'window {client[2]} x {client[3]}')
            field = field_of(main)
            title.save('1-title.png')
            check('the title picture hides the snake', title.count_colour(field.rect(24, 176, 74, 9), SEGMENT) < 30)
            check('no food at its place on the title screen',
                  title.count_colour(field.rect(*FIRST_FOOD, CELL, CELL), FOOD) < 10)
            bar = (client[0], client[1], client[2], menu_bar)
            items = dict(zip(MENU_ITEMS, menu_items(title, bar)))
            check('the menu bar shows five items', len(menu_items(title, bar)) == len(MENU_ITEMS), str(items))

        with Stage('level Easy from the menu, by pointer'):
            level_left, level_right = items['Level']
            pointer.click((level_left + level_right) // 2, bar[1] + menu_bar // 2, park=False)
            # The drop-down opens under its item, over the status line.
            opened = shot_when('the Level menu', lambda s: s.differences(title, field.rect(*STATUS_LINE)) > 100,
                               timeout=5).save('2-level-menu.png')
            medium_end = rightmost_ink(title, field.rect(*STATUS_TEXT))
            # Its first item, Easy: the pointer goes down to it, and clicks
            # once the item lights up.
            easy_at = (level_left + 20, bar[1] + menu_bar + 12)
            pointer.glide(*easy_at)
            lit = (easy_at[0] + 45, easy_at[1] - 4, 20, 8)   # right of the caption, clear of the cursor
            shot_when('"Easy" to light up', lambda s: s.differences(opened, lit) > 100, timeout=5)
            pointer.click(*easy_at)
            easy = shot_when('the status line to show the shorter "Easy"',
                             lambda s: rightmost_ink(s, field.rect(*STATUS_TEXT)) < medium_end - 10, timeout=5)
            check('the level is Easy, and the menu closed again',
                  easy.differences(title, field.rect(*BELOW_STATUS)) == 0)

        with Stage('F2 held, then released'):
            # Past the compositor's repeat delay (sway's default is 600 ms;
            # its settings for real keyboards do not reach wtype's): the key repeats.
            held_key = subprocess.Popen(['wtype', '-P', 'F2', '-s', '1200', '-p', 'F2'])
            time.sleep(0.8)
            held = Shot().save('3-f2-held.png')
            if held_key.poll() is None:
                check('nothing starts while F2 is held down', held.differences(title, field.rect(*BELOW_STATUS)) == 0)
            else:
                log('NOTE: wtype let go of F2 before the screenshot; no check of the held key this time')
            held_key.wait(15)
            snake = Snake(field)
            shot = snake.wait('the game to start when F2 is released', lambda front: front[0] > START[0], timeout=5)
            shot.save('4-game.png')
            check('the snake is drawn in dark grey', shot.count_colour(field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49)
            check('the food is drawn in red at its first place',
                  shot.count_colour(field.rect(*FIRST_FOOD, CELL, CELL), FOOD) == CELL * CELL)
            # One game: from the release on, the front only moves forward on
            # its row; a second start would put it back.
            first = snake.front
            snake.wait('two more steps', lambda front: front[0] >= first[0] + 2 * CELL, timeout=5)
            check('one game runs: the snake goes on from where it was', snake.front[1] == START[1],
                  f'front at {snake.front}')

        with Stage('arrows steer, P pauses'):
            key('Up')
            snake.wait('the snake to go up', lambda front: front[1] <= START[1] - 2 * CELL, timeout=5)
            column = snake.front[0]
            key('p')
            paused = shot_when('"Game paused!" on the screen',
                               lambda s: s.count(field.rect(*MESSAGE_BAND), dark) > 150, timeout=5)
            paused.save('5-paused.png')
            snake.look()
            stopped_at = snake.front
            # Alt alone hands the keyboard to the menus, Escape gives it back.
            key('Alt_L', 'Escape')
            key('space')
            shot_when('the game to go on', lambda s: s.count(field.rect(*MESSAGE_BAND), dark) < 150, timeout=5)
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

        with Stage('the loss at the wall opens "Scores"'):
            program.window('Scores', timeout=15)
            scores, lost = wait_for('the score window with an empty green name box', program.scores_ready, timeout=5)
            lost.save('6-lost.png')
            check('the score window is a native Wayland window too', scores.get('shell') == 'xdg_shell')
            sc = client_rect(scores)
            check('the score window is 319 x 205', tuple(sc[2:]) == SCORES_SIZE, str(sc))
            box = offset(sc, NAME_BOX_RECT)
            green = lost.count_colour(box, NAME_BOX)
            message = field.rect(*MESSAGE_BAND)
            covered = overlap(frame_rect(scores), field.rect(0, 0, *PLAYFIELD))
            log(f'the compositor placed "Scores" at {frame_rect(scores)[:2]}, the main window at '
                f'{frame_rect(main)[:2]}; the loss message '
                f'{"is covered" if overlap(frame_rect(scores), message) else "stays in sight"}')
            if covered:
                # sway centres every floating window: the game cannot choose.
                program.raise_window('Snake')
                under = field.rect(0, 0, *PLAYFIELD)
                lost = shot_when('the main window in front', lambda s: s.differences(lost, under) > 1000,
                                 timeout=5).save('7-loss-message.png')
            check('the loss message is drawn over the title picture',
                  lost.count(message, dark) > title.count(message, dark) + 200)
            below = (0, MESSAGE_BAND[1] + MESSAGE_BAND[3], PLAYFIELD[0],
                     PLAYFIELD[1] - MESSAGE_BAND[1] - MESSAGE_BAND[3])
            check('the title picture is back: no snake, no food', lost.differences(title, field.rect(*below)) == 0)
            if turn_row in MEAL_ROWS:
                # 3 points on Easy: the score's text is wider than the 0 it was.
                check('the snake ate the food it was steered into', lost.differences(
                    easy, field.rect(*STATUS_TEXT)) > 0)
            else:
                log(f'NOTE: the machine was too slow to turn on a row of the food (turned on {turn_row})')

        with Stage('a name after Tab, Enter, the question, Yes'):
            if covered:
                program.raise_window('Scores')
            key('Tab')
            type_text(NAME)
            shot_when('the typed name in the box', lambda s: s.count_colour(box, NAME_BOX) < green - 40, timeout=5)
            before = Shot()
            key('Return')
            program.window('save score?', timeout=10)
            program.shown_over('save score?', before).save('8-question.png')
            check('Enter with a name asks "save score?"', True)
            check('nothing is stored before the answer', stored(NAME) is None)
            key('Return')   # Yes is the default button
            program.gone('save score?')
            path = wait_for('the entry in the store', lambda: stored(NAME), timeout=5)
            check('Yes stores the entry in the per-user folder', True, os.path.basename(path))
            saved = shot_when('the entry on the screen',
                              lambda s: s.count(offset(sc, FIELDS['score field']), dark) > 10).save('9-saved.png')
            check('the name box is gone', saved.count_colour(box, NAME_BOX) == 0)
            for what, rect in FIELDS.items():
                check(f'the {what} shows text', saved.count(offset(sc, rect), dark) > 20)

        with Stage('"my score" and Back, by pointer'):
            program.raise_window('Snake')
            pointer.click(sum(items['my score']) // 2, bar[1] + menu_bar // 2)
            program.gone('Snake')
            check('"my score" hides the main window', True)
            scores, shot = wait_for('the name box, empty again', program.scores_ready, timeout=5)
            sc = client_rect(scores)
            box = offset(sc, NAME_BOX_RECT)
            green = shot.count_colour(box, NAME_BOX)
            pointer.click(box[0] + box[2] // 2, box[1] + box[3] // 2)   # into the name box
            typed = NAME.upper()
            type_text(typed)
            shot_when('the typed name in the box', lambda s: s.count_colour(box, NAME_BOX) < green - 40, timeout=5)
            key('Return')
            shot_when('the entry found', lambda s: s.count_colour(box, NAME_BOX) == 0 and all(
                s.count(offset(sc, rect), dark) > 20 for rect in FIELDS.values()), timeout=5).save('10-lookup.png')
            check('the name is found in other letter case, and no question is asked',
                  'save score?' not in views(program.process.pid))
            back = offset(sc, BACK_BUTTON)
            pointer.click(back[0] + back[2] // 2, back[1] + back[3] // 2)
            program.gone('Scores')
            main, back_shot = wait_for('the main window on the screen again', program.main_window_drawn, timeout=5)
            back_shot.save('11-back.png')
            moved = (client_rect(main)[0] - client[0], client_rect(main)[1] - client[1])
            log(f'the main window is back at {frame_rect(main)[:2]}')
            field = field_of(main)
            check('Back brings the main window back, on the title screen',
                  back_shot.differences(title, field.rect(*below)) == 0)

        with Stage('Exit, by pointer'):
            check('the game is still running', program.process.poll() is None)
            exit_left, exit_right = items['Exit']
            pointer.click((exit_left + exit_right) // 2 + moved[0], bar[1] + menu_bar // 2 + moved[1])
            status = program.exit_status()
            check('Exit ends the program with status 0', status == 0, f'status {status}')
    finally:
        program.stop()


def keyboard_run():
    """The whole game from the keyboard alone, not one click: the menu bar
    lights up after F10 and after Alt; F10 to Level > Hard; F2, steer, lose;
    Tab, a name, Enter, Yes; Back; F10 to "my score", a name, Enter, Back;
    then F2 starts a game and P pauses it; F10 to Exit."""
    program = Program('keys')
    try:
        with Stage('keyboard only: the menu bar lights up'):
            main, title = wait_for('the main window', program.main_window_drawn)
            program.raise_window('Snake')
            client = client_rect(main)
            bar = (client[0], client[1], client[2], client[3] - PLAYFIELD[1])
            field = field_of(main)
            new_left, new_right = menu_items(title, bar)[0]
            new = (new_left - 4, bar[1] + 2, new_right - new_left + 8, bar[3] - 4)
            rest = (new[0] + new[2] + 4, bar[1], bar[0] + bar[2] - new[0] - new[2] - 4, bar[3])
            for name, picture in (('F10', 'menu-bar-f10.png'), ('Alt_L', 'menu-bar-alt.png')):
                key(name)
                lit = shot_when(f'"New" lit after {name}', lambda s: s.differences(title, new) > new[2] * new[3] // 2,
                                timeout=5).save(picture)
                check(f'{name} lights "New" on the menu bar, and nothing else on it', lit.differences(title, rest) == 0)
                key('Escape')
                shot_when(f'the bar unlit after {name} and Escape', lambda s: s.differences(title, bar) == 0, timeout=5)

        with Stage('keyboard only: F10 to Level > Hard'):
            medium_end = rightmost_ink(title, field.rect(*STATUS_TEXT))
            key('F10', 'Right', 'Down', 'Down', 'Down', 'Return')
            # "Hard" is shorter than "Medium" in the status line.
            hard = shot_when('the status line to show "Hard"',
                             lambda s: rightmost_ink(s, field.rect(*STATUS_TEXT)) < medium_end - 10, timeout=5)
            check('the level is Hard, and the menus have let go', hard.differences(title, bar) == 0)

        with Stage('keyboard only: F2, steer, lose; Tab, a name, Enter, Yes'):
            key('F2', 'Up')   # on Hard the snake is in a wall in a moment
            program.window('Scores', timeout=10)
            wait_for('the score window with an empty green name box', program.scores_ready, timeout=5)
            key('Tab')
            type_text('keys')
            key('Return')
            program.window('save score?', timeout=10)
            key('Return')   # Yes, the default button
            program.gone('save score?')
            wait_for('the entry in the store', lambda: stored('keys'), timeout=5)
            check('Tab, a name, Enter and Yes save the score', True)

        with Stage('keyboard only: Back, "my score", a name, Enter, Back'):
            key('Return')   # the name box is gone: Back has the keyboard
            program.gone('Scores')
            wait_for('the main window to have the keyboard', lambda: program.window('Snake').get('focused'), timeout=5)
            key('F10', 'Right', 'Right', 'Return')
            program.gone('Snake')
            scores, shot = wait_for('the name box, empty again', program.scores_ready, timeout=5)
            sc = client_rect(scores)
            box = offset(sc, NAME_BOX_RECT)
            key('Tab')
            type_text('KEYS')
            key('Return')
            shot_when('the entry found', lambda s: s.count_colour(box, NAME_BOX) == 0 and all(
                s.count(offset(sc, rect), dark) > 20 for rect in FIELDS.values()), timeout=5).save('12-keys-lookup.png')
            key('Return')   # Back
            program.gone('Scores')
            main, back_shot = wait_for('the main window on the screen again', program.main_window_drawn, timeout=5)
            wait_for('the main window to have the keyboard', lambda: program.window('Snake').get('focused'), timeout=5)
            check('"my score", a name, Enter and Back, all from the keyboard', True)

        with Stage('keyboard only: F2 starts a game, P pauses it, F10 to Exit'):
            field = field_of(main)
            key('F2', 'p')
            paused = shot_when('"Game paused!" over a game', lambda s: s.count(field.rect(*MESSAGE_BAND), dark) > 150
                               and s.count_colour(field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49, timeout=5)
            paused.save('13-keys-paused.png')
            check('after "my score" and Back, F2 starts a game and P pauses it', True)
            key('F10', 'Left', 'Return')   # from New round to Exit
            status = program.exit_status()
            check('F10, Left, Enter: Exit ends the program with status 0', status == 0, f'status {status}')
    finally:
        program.stop()


def main():
    e2e_common.empty_folder(OUT)
    # One keyboard that stays while the short-lived ones of each key come and
    # go: the seat keeps its keyboard, so the game never misses a key while
    # it binds a new one.
    keyboard = subprocess.Popen(['wtype', '-s', '3600000'])
    pointer = None
    try:
        with e2e_common.failures_reported():
            pointer = VirtualPointer()
            wait_for('the seat to have a keyboard and a pointer',
                     lambda: json.loads(swaymsg('-t', 'get_seats'))[0]['capabilities'] == 3, timeout=5)
            run(pointer)
            keyboard_run()
    finally:
        if pointer:
            pointer.close()
        keyboard.kill()
        keyboard.wait()
    log('time per stage: ' + ', '.join(f'{name} {took:.1f} s' for name, took in stages))
    return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())

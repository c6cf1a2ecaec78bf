#!/usr/bin/python3
"""Plays the journey (journey.py) with the real game as a native Wayland
client, on the headless sway that wayland.sh has started.

Text goes in through wtype (the virtual-keyboard protocol), and the game's
keys, a held key and the pointer through devices of this script's own
(sway's headless seat has no pointer, wtype holds a key only for a time
fixed beforehand and is slow to start on a starved machine);
window titles and places come from sway's tree; screenshots from grim.
Only Python's standard library is used.

Usage: wayland_driver.py SNAKE_BINARY OUTPUT_FOLDER
"""
import contextlib
import json
import os
import socket
import struct
import subprocess
import sys
import time
import zlib

import e2e_common
import journey
from e2e_common import PATIENCE, Fatal, wait_for

# sway's delay before a held key repeats (its default; its settings for real
# keyboards do not reach virtual ones), in seconds.
REPEAT_DELAY = 0.6


# ------------------------------------------------------------------ sway

def swaymsg(*args):
    return subprocess.run(['swaymsg', *args], check=True, capture_output=True, text=True, timeout=PATIENCE).stdout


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


def swaymsg_ok(*args):
    return subprocess.run(['swaymsg', *args], capture_output=True, timeout=PATIENCE).returncode == 0


def focused_app():
    """The app_id of the window that has the keyboard."""
    found = []

    def walk(node):
        if node.get('focused'):
            found.append(node.get('app_id'))
        for child in node.get('nodes', []) + node.get('floating_nodes', []):
            walk(child)
    walk(json.loads(swaymsg('-t', 'get_tree')))
    return found[0] if found else None


def client_rect(node):
    """The window's own surface on the screen, without sway's frame."""
    r, w = node['rect'], node['window_rect']
    return (r['x'] + w['x'], r['y'] + w['y'], w['width'], w['height'])


def frame_rect(node):
    """The window with sway's title bar and border."""
    r, d = node['rect'], node['deco_rect']
    top = min(r['y'], d['y']) if d['height'] else r['y']
    return (r['x'], top, r['width'], r['y'] + r['height'] - top)


# ------------------------------------------------------------ screenshots

class Shot(e2e_common.Picture):
    """The whole screen as it is now; save() writes it, or a part of it,
    into `folder`."""

    folder = '.'

    def __init__(self):
        data = subprocess.run(['grim', '-t', 'ppm', '-'], check=True, capture_output=True, timeout=PATIENCE).stdout
        fields = data.split(maxsplit=4)   # P6 width height maxval pixels
        if fields[0] != b'P6' or fields[3] != b'255':
            raise Fatal('grim gave no 8-bit PPM picture')
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = data[len(data) - self.width * self.height * 3:]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def save(self, name, rect=None):
        x0, y0, w, h = rect or (0, 0, self.width, self.height)
        stride = self.width * 3
        raw = b''.join(b'\0' + self.data[y * stride + x0 * 3:y * stride + (x0 + w) * 3] for y in range(y0, y0 + h))

        def chunk(tag, body):
            return struct.pack('>I', len(body)) + tag + body + struct.pack('>I', zlib.crc32(tag + body))
        with open(os.path.join(self.folder, name), 'wb') as f:
            header = struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)   # 8-bit RGB
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 6))
                    + chunk(b'IEND', b''))
        e2e_common.log(f'screenshot {name}')
        return self


# ------------------------------------------------------ pointer, keyboard

class VirtualInput:
    """A pointer and a keyboard made through the compositor's virtual-pointer
    and virtual-keyboard protocols, spoken directly on the Wayland socket.
    The connection stays open for the whole run: the devices live as long as
    it does. The keyboard is for holding a key down as long as the journey
    wants (wtype only holds one for a time fixed beforehand)."""

    POINTER = 'zwlr_virtual_pointer_manager_v1'
    KEYBOARD = 'zwp_virtual_keyboard_manager_v1'
    BUTTON_LEFT = 0x110
    # The keys it presses, with their Linux input codes (the keymap's codes
    # less 8): those the game takes, sent on this open connection with the
    # keymap in place, in a moment even on a starved machine (wtype starts,
    # connects and sends a keymap for every key).
    KEYS = {'Escape': 1, 'Tab': 15, 'p': 25, 'Return': 28, 'space': 57, 'F2': 60, 'F10': 68, 'Up': 103,
            'Left': 105, 'Right': 106, 'Down': 108}

    def __init__(self):
        path = os.path.join(os.environ['XDG_RUNTIME_DIR'], os.environ['WAYLAND_DISPLAY'])
        # The socket's file is there a moment before sway listens on it.
        self.sock = wait_for('sway to take connections', lambda: self.connect(path),
                             transient=(ConnectionRefusedError,))
        self.last_id = 1   # 1 is the display
        self.pending = b''
        self.globals = {}
        self.registry = self.new_id()
        self.send(1, 1, struct.pack('<I', self.registry))   # wl_display.get_registry
        self.roundtrip()
        manager = self.bind(self.POINTER)
        self.pointer = self.new_id()
        self.send(manager, 0, struct.pack('<II', 0, self.pointer))   # create_virtual_pointer, default seat
        seat, manager = self.bind('wl_seat'), self.bind(self.KEYBOARD)
        self.keyboard = self.new_id()
        self.send(manager, 0, struct.pack('<II', seat, self.keyboard))   # create_virtual_keyboard
        self.send_keymap()
        self.roundtrip()
        out = wait_for('sway\'s output', lambda: json.loads(swaymsg('-t', 'get_outputs')))[0]['rect']
        self.extent = (out['width'], out['height'])
        self.park()

    @staticmethod
    def connect(path):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            sock.connect(path)
        except OSError:
            sock.close()
            raise
        return sock

    def bind(self, interface):
        names = [n for n, iface in self.globals.items() if iface == interface]
        if not names:
            raise Fatal(f'the compositor offers no {interface}')
        new = self.new_id()
        self.send(self.registry, 0, struct.pack('<I', names[0]) + self.string(interface) +
                  struct.pack('<II', 1, new))   # wl_registry.bind
        return new

    def send_keymap(self):
        """The keyboard's keymap: the keys it holds, and nothing else."""
        keycodes = ' '.join(f'<K{code}> = {code + 8};' for code in self.KEYS.values())
        symbols = ' '.join(f'key <K{code}> {{ [ {name} ] }};' for name, code in self.KEYS.items())
        keymap = (f'xkb_keymap {{ xkb_keycodes "held" {{ minimum = 8; maximum = 255; {keycodes} }}; '
                  'xkb_types "held" { include "complete" }; xkb_compatibility "held" { include "complete" }; '
                  f'xkb_symbols "held" {{ {symbols} }}; }};').encode() + b'\0'
        fd = os.memfd_create('keymap')
        try:
            os.write(fd, keymap)
            message = struct.pack('<II', self.keyboard, (8 + 8) << 16 | 0) + struct.pack('<II', 1, len(keymap))
            socket.send_fds(self.sock, [message], [fd])   # keymap: XKB text, the file, its size
        finally:
            os.close(fd)

    def key(self, name, down):
        self.send(self.keyboard, 1, struct.pack('<III', self.time(), self.KEYS[name], int(down)))
        self.roundtrip()

    def tap(self, name):
        self.key(name, True)
        self.key(name, False)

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
                raise Fatal('the compositor closed the connection of the pointer and keyboard')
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


# ---------------------------------------------------------------- driver

class Program(e2e_common.Game):
    """One run of the game as a Wayland client."""

    a11y = None   # Qt's accessibility bridge speaks AT-SPI over D-Bus, which this session has not

    def __init__(self, snake, out, label):
        super().__init__([snake], os.path.join(out, f'snake-{label}.log'),
                         env=dict(os.environ, QT_QPA_PLATFORM='wayland'))


class Wayland(journey.Driver):
    # sway centres every floating window: the game cannot choose.
    places_windows = False
    # sway keeps the keyboard where it is when a program activates another
    # of its windows.
    activation_gives_keyboard = False

    def __init__(self, snake, out, devices):
        self.snake, self.out, self.devices = snake, out, devices
        Shot.folder = out

    def start(self, label):
        return Program(self.snake, self.out, label)

    def node(self, program, title):
        return views(program.process.pid).get(title)

    def shown_node(self, program, title):
        """sway's node of the window, once it is on the screen."""
        return wait_for(f'the window "{title}"', lambda: self.node(program, title))

    def window(self, program, title):
        node = self.node(program, title)
        return journey.Window(client_rect(node), frame_rect(node)) if node else None

    def window_checks(self, program, title):
        shell = self.shown_node(program, title).get('shell')
        return [(f'"{title}" is a native Wayland window', shell == 'xdg_shell', str(shell))]

    def raise_window(self, program, title):
        """Focuses a window through sway, which also raises a floating one."""
        swaymsg(f'[con_id={self.shown_node(program, title)["id"]}] focus')
        wait_for(f'"{title}" to take the focus', lambda: self.has_keyboard(program, title))

    def has_keyboard(self, program, title):
        return bool((self.node(program, title) or {}).get('focused'))

    @contextlib.contextmanager
    def other_program(self):
        """A terminal, focused through sway (as a desktop's keys to switch
        windows do), for the block. sway tiles it; the game's windows float
        above it, in sight."""
        with open(os.path.join(self.out, 'foot.log'), 'w') as output:
            # Its own command: the login shell of the user the run has may be none.
            other = subprocess.Popen(['foot', 'cat'], stdout=output, stderr=subprocess.STDOUT)
        try:
            wait_for('the terminal\'s window', lambda: swaymsg_ok('[app_id=foot] focus'))
            wait_for('the terminal to take the focus', lambda: focused_app() == 'foot')
            yield
        finally:
            other.terminate()
            other.wait(PATIENCE)

    def key(self, *names):
        for name in names:
            if name in VirtualInput.KEYS:
                self.devices.tap(name)
            else:
                subprocess.run(['wtype', '-k', name], check=True, timeout=PATIENCE)

    def type_text(self, text):
        subprocess.run(['wtype', '-d', '20', text], check=True, timeout=PATIENCE)

    @contextlib.contextmanager
    def hold(self, name):
        # Held twice the repeat delay: the key has repeated when the
        # screenshot is taken, and is still down.
        self.devices.key(name, True)
        pressed = time.monotonic()
        try:
            wait_for(f'{name} to be held past its repeat delay', lambda: time.monotonic() - pressed > 2 * REPEAT_DELAY)
            yield
        finally:
            self.devices.key(name, False)

    def glide(self, x, y):
        self.devices.glide(x, y)

    def click(self, x, y, park=True):
        self.devices.click(x, y, park)

    def shot(self):
        return Shot()

    def stored_entries(self):
        return e2e_common.entries_in(os.path.join(os.environ['XDG_CONFIG_HOME'], 'snake-game', 'snake.db'))


def main():
    # One keyboard that stays while the short-lived ones of each key come and
    # go: the seat keeps its keyboard, so the game never misses a key while
    # it binds a new one.
    keyboard = subprocess.Popen(['wtype', '-s', '3600000'])
    devices = None
    try:
        with e2e_common.failures_reported():
            devices = VirtualInput()
            wait_for('the seat to have a keyboard and a pointer',
                     lambda: [seat['capabilities'] for seat in json.loads(swaymsg('-t', 'get_seats'))] == [3])
        if devices:
            return journey.run(Wayland(sys.argv[1], sys.argv[2], devices))
        return e2e_common.verdict()
    finally:
        if devices:
            devices.close()
        keyboard.kill()
        keyboard.wait()


if __name__ == '__main__':
    sys.exit(main())

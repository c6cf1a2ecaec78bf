"""What the drivers on an X server share (the game on X11, and snake.exe
under Wine's X11 driver): keys and the pointer through xdotool, windows
found by their titles, and the whole screen as a picture. Kept apart from
e2e_common, which the Wayland driver uses without GTK."""
import contextlib
import os
import subprocess
import time

import gi

gi.require_version('Gdk', '3.0')
gi.require_version('GdkX11', '3.0')
from gi.repository import Gdk, GdkX11  # noqa: E402

import e2e_common  # noqa: E402
import journey  # noqa: E402
from e2e_common import PATIENCE, run_tool, wait_for  # noqa: E402


class ScreenShot(e2e_common.Picture):
    """The whole screen as it is now; save() writes it, or a part of it,
    into `folder`."""

    folder = '.'

    def __init__(self):
        root = Gdk.get_default_root_window()
        self.pixbuf = Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height())
        self.data = self.pixbuf.get_pixels()
        self.stride = self.pixbuf.get_rowstride()
        self.channels = self.pixbuf.get_n_channels()

    def pixel(self, x, y):
        i = y * self.stride + x * self.channels
        return tuple(self.data[i:i + 3])

    def save(self, name, rect=None):
        picture = self.pixbuf.new_subpixbuf(*rect) if rect else self.pixbuf
        picture.savev(os.path.join(self.folder, name), 'png', [], [])
        e2e_common.log(f'screenshot {name}')
        return self


def xdotool(*args):
    return run_tool('xdotool', *args)


def repeat_delay():
    """The X server's delay before a held key repeats, in seconds."""
    out = subprocess.run(['xset', 'q'], capture_output=True, text=True, timeout=PATIENCE).stdout.split()
    return int(out[out.index('delay:') + 1]) / 1000 if 'delay:' in out else 0.66


class XServer(journey.Driver):
    """Input, windows and screenshots on the X server of $DISPLAY."""

    def __init__(self, out):
        self.out = out
        ScreenShot.folder = out

    # ------------------------------------------------------------ windows

    def window_ids(self, title):
        return subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{title}$'],
                              capture_output=True, text=True, timeout=PATIENCE).stdout.split()

    def window_id(self, title):
        """The X window of that title, once it is on the screen."""
        return wait_for(f'the window "{title}"', lambda: self.window_ids(title))[0]

    def geometry(self, wid):
        """The window's client area on the screen, as the X server has it
        (xdotool's own answer adds a window manager's frame to its place)."""
        window = GdkX11.X11Window.foreign_new_for_display(Gdk.Display.get_default(), int(wid))
        if window is None:
            return None
        _, x, y = window.get_origin()
        return (x, y, window.get_width(), window.get_height())

    def window(self, program, title):
        for wid in self.window_ids(title.replace('?', r'\?')):
            rect = self.geometry(wid)
            if rect:
                return journey.Window(rect, rect)
        return None

    def raise_window(self, program, title):
        # There is no window manager: the window is given the keyboard directly.
        xdotool('windowfocus', '--sync', self.window_id(title.replace('?', r'\?')))

    def move_window(self, program, title, x, y):
        xdotool('windowmove', '--sync', self.window_id(title), str(x), str(y))

    # Under a window manager only (it minimises and activates windows).

    @contextlib.contextmanager
    def minimised(self, program, title):
        """The window minimised by the window manager, as its title bar's
        button does, for the block; then the player picks it again."""
        wid = self.window_id(title)
        xdotool('windowminimize', '--sync', wid)
        try:
            yield
        finally:
            xdotool('windowactivate', '--sync', wid)

    @contextlib.contextmanager
    def other_program(self):
        """Another program's window, activated by the window manager (as
        Alt+Tab does), for the block; the player's way back is
        raise_window."""
        with open(os.path.join(self.out, 'xmessage.log'), 'w') as output:
            other = subprocess.Popen(['xmessage', '-geometry', '+700+600', 'another program'], stdout=output,
                                     stderr=subprocess.STDOUT)
        try:
            xdotool('windowactivate', '--sync', self.window_id('xmessage'))
            yield
        finally:
            other.terminate()
            other.wait(PATIENCE)

    # -------------------------------------------------------------- input

    def key(self, *names):
        xdotool('key', '--delay', '40', *names)

    def type_text(self, text):
        xdotool('type', '--delay', '40', text)

    @contextlib.contextmanager
    def hold(self, name):
        # Held twice the repeat delay: the key has repeated when the
        # screenshot is taken, and is still down.
        xdotool('keydown', name)
        pressed = time.monotonic()
        try:
            wait_for(f'{name} to be held past its repeat delay',
                     lambda: time.monotonic() - pressed > 2 * repeat_delay())
            yield
        finally:
            xdotool('keyup', name)

    def park(self):
        """The pointer out of the way, so that it is in no picture of the
        game."""
        xdotool('mousemove', '--sync', '1020', '760')

    def glide(self, x, y):
        # In steps, as a hand moves: a menu lights its items only on moves.
        out = subprocess.run(['xdotool', 'getmouselocation', '--shell'], capture_output=True, text=True,
                             timeout=PATIENCE).stdout
        here = dict(line.split('=') for line in out.split())
        start = last = (int(here['X']), int(here['Y']))
        for i in range(1, 11):
            step = (start[0] + (x - start[0]) * i // 10, start[1] + (y - start[1]) * i // 10)
            if step != last:   # --sync waits for a move
                xdotool('mousemove', '--sync', *map(str, step))
                last = step

    def click(self, x, y, park=True):
        self.glide(x, y)
        xdotool('click', '1')
        if park:
            self.park()

    def shot(self):
        return ScreenShot()

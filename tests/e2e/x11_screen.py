"""The whole X screen as a picture, for the drivers that run on an X server
(the game on X11, and snake.exe under Wine's X11 driver). Kept apart from
e2e_common, which the Wayland driver uses without GTK."""
import os

import gi

gi.require_version('Gdk', '3.0')
from gi.repository import Gdk  # noqa: E402

import e2e_common  # noqa: E402


class ScreenShot(e2e_common.Picture):
    """The whole screen as it is now; save() writes it into `folder`."""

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

    def save(self, name):
        self.pixbuf.savev(os.path.join(self.folder, name), 'png', [], [])
        e2e_common.log(f'screenshot {name}')
        return self

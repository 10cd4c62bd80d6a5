#!/usr/bin/env python3
"""Runs velmarch on a pseudo-terminal three times. First the terminal answers the start-up queries
as a sixel terminal (a VT340), then as a kitty terminal: after F4 the board's 32 pieces come as
images, and after Ins leaves the glyph pictures no image follows (kitty's are taken away). Then
it answers nothing: no image sequence is sent at all, the kitty query aside. The time until the
first screen on the silent terminal is printed, not judged.

    pictures_on_pty_test.py VELMARCH"""
import os
import pty
import select
import signal
import struct
import sys
import tempfile
import time
import fcntl
import termios

IMAGE_STARTS = (b"\x1bP", b"\x1b_G")  # any device control string or kitty graphics
KITTY_QUERY = b"\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"  # asks, and shows nothing
F4, INSERT = b"\x1bOS", b"\x1b[2~"
VT340_ANSWERS = b"\x1b[6;20;10t\x1b[?63;1;2;4;6;9;15;22c"
KITTY_ANSWERS = b"\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;c"
SIXEL_IMAGE = b"\x1bP0;1q"
KITTY_PLACEMENT = b"\x1b_Ga=p,"
PATIENCE = 20.0  # seconds before a screen that never comes counts as a failure


class Program:
    def __init__(self, velmarch, answers):
        self.answers = answers
        self.output = b""
        self.started = time.monotonic()
        self.first_screen = None
        work = tempfile.mkdtemp()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            for name in ("TMUX", "STY", "VELMARCH_PICTURES"):
                os.environ.pop(name, None)
            os.environ.update(TERM="xterm-256color", LC_ALL="C.UTF-8")
            os.chdir(work)
            os.execv(velmarch, [velmarch])
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    def pump(self, until, what):
        deadline = time.monotonic() + PATIENCE
        while not until():
            left = deadline - time.monotonic()
            if left <= 0:
                self.stop()
                sys.exit("FAIL: the screen never showed %s" % what)
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                sys.exit("the program ended early")
            if self.first_screen is None and b"Velmarch" in self.output + data:
                self.first_screen = time.monotonic() - self.started
            self.output += data
            if self.answers and b"\x1b[c" in data:
                os.write(self.fd, self.answers)

    def wait_for(self, text, since=0):
        self.pump(lambda: text in self.output[since:], repr(text))

    def send(self, keys):
        mark = len(self.output)
        os.write(self.fd, keys)
        return mark

    def stop(self):
        os.kill(self.pid, signal.SIGTERM)
        os.waitpid(self.pid, 0)


def check(condition, what):
    if not condition:
        sys.exit("FAIL: " + what)


def image_terminal(velmarch, answers, image, data):
    program = Program(velmarch, answers)
    program.wait_for(b"Velmarch Version")
    after_f4 = program.send(F4)
    program.wait_for(b"WHITE to move", after_f4)
    program.pump(lambda: program.output[after_f4:].count(image) >= 32, "the 32 pieces as images")
    check(data in program.output[after_f4:], "the images after F4 hold no image data")
    after_ins = program.send(INSERT)
    move = program.send(b"e2e4")
    program.wait_for(b"BLACK", move)
    # Images follow the text of an update: the next move's text comes after all of them.
    move = program.send(b"e7e5")
    program.wait_for(b"WHITE", move)
    later = program.output[after_ins:]
    check(SIXEL_IMAGE not in later and KITTY_PLACEMENT not in later and b"a=t," not in later,
          "an image came after Ins")
    program.stop()
    return later


def silent_terminal(velmarch):
    program = Program(velmarch, None)
    program.wait_for(b"Velmarch Version")
    move = program.send(F4 + b"e2e4")
    program.wait_for(b"BLACK", move)
    sent = program.output.replace(KITTY_QUERY, b"", 1)
    check(not any(s in sent for s in IMAGE_STARTS), "an image sequence went to a silent terminal")
    program.stop()
    print("first screen on a silent terminal after %.1f ms" % (program.first_screen * 1000))


velmarch = os.path.realpath(sys.argv[1])
image_terminal(velmarch, VT340_ANSWERS, SIXEL_IMAGE, b"#0;2;")
after_ins = image_terminal(velmarch, KITTY_ANSWERS, KITTY_PLACEMENT, b"a=t,f=24,s=50,v=40,")
check(b"\x1b_Ga=d," in after_ins, "the kitty images stayed after Ins")
silent_terminal(velmarch)
print("3 passed, 0 failed")

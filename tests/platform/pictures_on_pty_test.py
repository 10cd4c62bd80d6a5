#!/usr/bin/env python3
"""Runs velmarch on a pseudo-terminal twice. First the terminal answers the start-up queries as a
sixel terminal (a VT340): after F4 the board's 32 pieces come as sixel images, and after Ins
leaves the glyph pictures no image follows. Then it answers nothing: no image sequence is sent
at all. The time until the first screen on the silent terminal is printed, not judged.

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

SIXEL = b"\x1bP0;1q"
IMAGE_STARTS = (b"\x1bP", b"\x1b_G")  # any device control string or kitty graphics
F4, INSERT = b"\x1bOS", b"\x1b[2~"
VT340_ANSWERS = b"\x1b[6;20;10t\x1b[?63;1;2;4;6;9;15;22c"
PATIENCE = 20.0  # seconds before a screen that never comes counts as a failure


class Program:
    def __init__(self, velmarch, answer):
        self.answer = answer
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
            if self.answer and b"\x1b[c" in data:
                os.write(self.fd, VT340_ANSWERS)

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


def sixel_terminal(velmarch):
    program = Program(velmarch, answer=True)
    program.wait_for(b"Velmarch Version")
    after_f4 = program.send(F4)
    program.wait_for(b"WHITE to move", after_f4)
    program.pump(lambda: program.output[after_f4:].count(SIXEL) >= 32, "the 32 pieces as sixel images")
    images = program.output[after_f4:]
    check(b"#0;2;" in images and images.count(b"\x1b\\") >= 32, "the images after F4 hold no sixel data")
    after_ins = program.send(INSERT)
    move = program.send(b"e2e4")
    program.wait_for(b"BLACK", move)
    check(not any(s in program.output[after_ins:] for s in IMAGE_STARTS), "an image came after Ins")
    program.stop()


def silent_terminal(velmarch):
    program = Program(velmarch, answer=False)
    program.wait_for(b"Velmarch Version")
    move = program.send(F4 + b"e2e4")
    program.wait_for(b"BLACK", move)
    check(not any(s in program.output for s in IMAGE_STARTS), "an image sequence went to a silent terminal")
    program.stop()
    print("first screen on a silent terminal after %.1f ms" % (program.first_screen * 1000))


velmarch = os.path.realpath(sys.argv[1])
sixel_terminal(velmarch)
silent_terminal(velmarch)
print("2 passed, 0 failed")

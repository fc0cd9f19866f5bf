#!/usr/bin/env python3
"""Idle processor use of a program in a real window: per cent of one core (utime + stime of all its
threads) over a stretch of seconds while nobody touches it, on an X server of its own (Xvfb).

  idle_cpu.py --size 1920x1080 -- build/plumvale                                  # the untouched main menu
  idle_cpu.py --size 1920x1080 --road tracing --game build/plumvale -- build/plumvale   # tracing capital A
  idle_cpu.py --size 1920x1080 --road still --game build/plumvale -- build/plumvale     # number phonics
  idle_cpu.py --size 1024x768 --settle 40 -- gcompris-qt -f -m --launch drawletters

With --road the game is first led from the menu to a screen by clicks through the X test extension, placed
where a headless run of the same binary (over its automation protocol) shows the buttons: "tracing", the
capital A; "still", the number phonics board, where nothing moves once its pictures have come.
"""
import argparse
import ctypes
import json
import os
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
# The buttons from the menu to a screen.
ROADS = {
    "tracing": ["btn_play.png", "levelBtn_1.png", "abcMenu_btn_1.png", "capital_1.png"],
    "still": ["btn_play.png", "levelBtn_2.png", "numberMenu_btn_4.png", "phonicNumber_3.png"],
}
SPLASH_FRAMES = 4 * 60 + 2
FADE_FRAMES = 62


def processor_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def start_server(width, height):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               f"{width}x{height}x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def find(node, texture):
    if node.get("texture") == texture:
        return node
    for child in node.get("children", []):
        found = find(child, texture)
        if found:
            return found
    return None


def button_points(binary, road, width, height):
    """Where the buttons of the road lie, in window points, from a headless run."""
    game = subprocess.Popen([binary, "--headless", "--control", "--size", f"{width}x{height}",
                             "--data-dir", tempfile.mkdtemp()],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def command(line):
        game.stdin.write(line + "\n")
        game.stdin.flush()
        return json.loads(game.stdout.readline())

    command(f"step {SPLASH_FRAMES}")
    points = []
    for texture in ROADS[road]:
        box = find(command("tree")["tree"], texture)["box"]
        x, y = box[0] + box[2] / 2, box[1] + box[3] / 2
        points.append((x, y))
        command(f"tap {x} {y}")
        command(f"step {FADE_FRAMES}")
    command("quit")
    game.wait()
    return points


def click(display_name, points, pause):
    xlib = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise SystemExit("cannot open " + display_name)
    display = ctypes.c_void_p(display)
    for x, y in points:
        xtest.XTestFakeMotionEvent(display, -1, int(round(x)), int(round(y)), 0)
        xtest.XTestFakeButtonEvent(display, 1, True, 0)
        xlib.XFlush(display)
        time.sleep(0.1)
        xtest.XTestFakeButtonEvent(display, 1, False, 0)
        xlib.XFlush(display)
        time.sleep(pause)
    xlib.XCloseDisplay(display)


def save_screen(display_name, width, height, path):
    """The screen as a binary PPM, to see what was measured."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGetImage.restype = ctypes.c_void_p
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetPixel.restype = ctypes.c_ulong
    xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    display = xlib.XOpenDisplay(display_name.encode())
    z_pixmap = 2
    image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), 0, 0, width, height, 0xFFFFFFFF, z_pixmap)
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            pixel = xlib.XGetPixel(image, x, y)
            pixels += bytes(((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255))
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (width, height) + pixels)
    xlib.XCloseDisplay(ctypes.c_void_p(display))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--size", default="1024x768", help="the screen, and the window on it")
    parser.add_argument("--settle", type=float, default=8, help="seconds from launch to the measure")
    parser.add_argument("--seconds", type=float, default=30, help="seconds measured")
    parser.add_argument("--road", choices=sorted(ROADS), help="lead the game to that screen first")
    parser.add_argument("--game", metavar="PLUMVALE", help="the game binary whose buttons the road takes")
    parser.add_argument("--shot", metavar="FILE", help="the screen as measured, as a PPM")
    parser.add_argument("program", nargs="+")
    options = parser.parse_args()
    width, height = (int(v) for v in options.size.split("x"))
    points = button_points(options.game, options.road, width, height) if options.road else []
    server, display_name = start_server(width, height)
    environment = dict(os.environ, DISPLAY=display_name)
    environment.pop("SDL_VIDEODRIVER", None)
    program = options.program
    if os.path.basename(program[0]).startswith("plumvale"):
        program = program + ["--size", options.size, "--data-dir", tempfile.mkdtemp()]
    try:
        process = subprocess.Popen(program, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(options.settle)
        if points:
            click(display_name, points, 1.5)
            # The last screen's pictures pop in after its fade.
            time.sleep(4)
        if process.poll() is not None:
            raise SystemExit(f"{program[0]} ended with {process.returncode}")
        if options.shot:
            save_screen(display_name, width, height, options.shot)
        before = processor_ticks(process.pid)
        time.sleep(options.seconds)
        used = processor_ticks(process.pid) - before
        print(f"{' '.join(options.program)} at {options.size}{' on ' + options.road if points else ''}: "
              f"{100.0 * used / TICKS / options.seconds:.1f}% of one core over {options.seconds:g} s")
        process.terminate()
        process.wait(timeout=10)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""The sharing benchmark's own small X programs (scripts/bench-sharing starts each by its pid).

  probes.py latency --a :A --b :B --changes N [--timeout S]
      A 100x100 override-redirect window at (1760,900) on :A changes colour at random 150-350 ms
      after the last change was seen; the change is timed when XSync on :A returns, and the same
      pixel on :B is polled with a 1x1 GetImage about every 0.5 ms until it matches within 24
      per channel. Prints "ready" once the window shows its first colour and waits for a line on
      standard input before it starts, then one line per change ("lat <ms>" or "miss") and
      "done".
  probes.py fps --b :B --x X --y Y --width W --seconds S
      Polls a one-pixel-high strip of :B and prints "fps <pictures per second>" over S seconds
      (each change of the strip's content counts as one picture).
  probes.py noise --a :A --x X --y Y [--rate N]
      A 640x480 window of sliding noise at N pictures a second (30 unless given): a 1280x480 noise
      image held by the X server, panned 8 px per picture, the whole window redrawn each picture.
      Runs until ended.
  probes.py pace --interval S --unit char|line
      Writes one character (or one line) every S seconds to standard output (run in an xterm).
"""
import argparse
import os
import random
import subprocess
import sys
import time

from Xlib import X, display as xdisplay

CHANGE_X, CHANGE_Y, CHANGE_SIZE = 1760, 900, 100
PROBE_X, PROBE_Y = CHANGE_X + CHANGE_SIZE // 2, CHANGE_Y + CHANGE_SIZE // 2
TOLERANCE = 24
NOISE_W, NOISE_H, NOISE_IMAGE_W = 640, 480, 1280


def pixel(d, x, y):
    data = d.screen().root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    return data[2], data[1], data[0]  # BGRX on a little-endian 24-bit server


def matches(a, b):
    return all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


def far_colour(previous):
    # Far enough from the last colour in at least one channel that the old one never matches.
    while True:
        c = tuple(random.randrange(256) for _ in range(3))
        if max(abs(p - q) for p, q in zip(c, previous)) > 4 * TOLERANCE:
            return c


def latency(args):
    a = xdisplay.Display(args.a)
    b = xdisplay.Display(args.b)
    screen = a.screen()
    window = screen.root.create_window(
        CHANGE_X, CHANGE_Y, CHANGE_SIZE, CHANGE_SIZE, 0, screen.root_depth,
        override_redirect=True, background_pixel=0)
    window.map()
    colour = (0, 0, 0)
    a.sync()
    print("ready", flush=True)
    sys.stdin.readline()
    for _ in range(args.changes):
        colour = far_colour(colour)
        window.change_attributes(background_pixel=(colour[0] << 16) | (colour[1] << 8) | colour[2])
        window.clear_area()
        a.sync()
        start = time.monotonic()
        deadline = start + args.timeout
        seen = None
        while time.monotonic() < deadline:
            if matches(pixel(b, PROBE_X, PROBE_Y), colour):
                seen = time.monotonic()
                break
            time.sleep(0.0005)
        print("lat %.2f" % ((seen - start) * 1000) if seen else "miss", flush=True)
        time.sleep(random.uniform(0.150, 0.350))
    print("done", flush=True)


def fps(args):
    b = xdisplay.Display(args.b)
    root = b.screen().root
    last = None
    pictures = 0
    end = time.monotonic() + args.seconds
    while time.monotonic() < end:
        strip = root.get_image(args.x, args.y, args.width, 1, X.ZPixmap, 0xFFFFFFFF).data
        if strip != last:
            if last is not None:
                pictures += 1
            last = strip
        time.sleep(0.002)
    print("fps %.1f" % (pictures / args.seconds), flush=True)


def noise_image():
    # ImageMagick's plasma fractal when it is there; random bytes otherwise.
    try:
        rgb = subprocess.run(
            ["convert", "-size", "%dx%d" % (NOISE_IMAGE_W, NOISE_H), "-seed", "47",
             "plasma:fractal", "-depth", "8", "rgb:-"],
            check=True, capture_output=True, timeout=60).stdout
        if len(rgb) != NOISE_IMAGE_W * NOISE_H * 3:
            raise ValueError("unexpected image size")
    except Exception:
        rgb = os.urandom(NOISE_IMAGE_W * NOISE_H * 3)
    out = bytearray(NOISE_IMAGE_W * NOISE_H * 4)
    out[0::4], out[1::4], out[2::4] = rgb[2::3], rgb[1::3], rgb[0::3]
    return bytes(out)


def noise(args):
    a = xdisplay.Display(args.a)
    screen = a.screen()
    window = screen.root.create_window(
        args.x, args.y, NOISE_W, NOISE_H, 0, screen.root_depth,
        override_redirect=True, background_pixel=0)
    window.map()
    pixmap = window.create_pixmap(NOISE_IMAGE_W, NOISE_H, screen.root_depth)
    gc = pixmap.create_gc()
    image = noise_image()
    row = NOISE_IMAGE_W * 4
    rows = 40  # well inside the core protocol's request size
    for top in range(0, NOISE_H, rows):
        n = min(rows, NOISE_H - top)
        pixmap.put_image(gc, 0, top, NOISE_IMAGE_W, n, X.ZPixmap, screen.root_depth, 0,
                         image[top * row:(top + n) * row])
    a.sync()
    frame = 0
    start = time.monotonic()
    while True:
        offset = (frame * 8) % (NOISE_IMAGE_W - NOISE_W)
        window.copy_area(gc, pixmap, offset, 0, NOISE_W, NOISE_H, 0, 0)
        a.sync()
        frame += 1
        delay = start + frame / args.rate - time.monotonic()
        if delay > 0:
            time.sleep(delay)


def pace(args):
    n = 0
    while True:
        if args.unit == "char":
            sys.stdout.write(chr(ord("a") + n % 26))
        else:
            sys.stdout.write("line %d of the scrolling scene, with some text to fill it\n" % n)
        sys.stdout.flush()
        n += 1
        time.sleep(args.interval)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("latency")
    p.add_argument("--a", required=True)
    p.add_argument("--b", required=True)
    p.add_argument("--changes", type=int, default=60)
    p.add_argument("--timeout", type=float, default=3.0)
    p = sub.add_parser("fps")
    p.add_argument("--b", required=True)
    for name in ("x", "y", "width"):
        p.add_argument("--" + name, type=int, required=True)
    p.add_argument("--seconds", type=float, default=30)
    p = sub.add_parser("noise")
    p.add_argument("--a", required=True)
    p.add_argument("--x", type=int, required=True)
    p.add_argument("--y", type=int, required=True)
    p.add_argument("--rate", type=float, default=30.0)
    p = sub.add_parser("pace")
    p.add_argument("--interval", type=float, required=True)
    p.add_argument("--unit", choices=("char", "line"), required=True)
    args = parser.parse_args()
    try:
        {"latency": latency, "fps": fps, "noise": noise, "pace": pace}[args.command](args)
    except (KeyboardInterrupt, BrokenPipeError):
        pass


if __name__ == "__main__":
    main()

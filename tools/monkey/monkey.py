#!/usr/bin/env python3
"""The random-event storm: random touches, back keys and frames into the game under --control.

Fails on a non-zero exit, a signal, a sanitizer report on standard error, or a command with no answer
within 10 s (half a second more for each frame it runs); it then writes every command since that launch as
a file for `plumvale --script`. A clean exit (the exit pop-up answered) restarts the game. Touches come from
one finger or two at once. Reports the game's resident memory after the storm's first minute, at its end, its
peak, and its growth over the longest launch.
    tools/monkey/monkey.py --binary build/plumvale --events 20000 --seed 1 --size 1024x768
"""
import argparse
import collections
import os
import random
import selectors
import subprocess
import sys
import tempfile
import threading
import time

# A hang is no answer within this long, a `step` given as much again for each of its frames besides: a
# second of frames of a large window takes seconds on a busy machine.
ANSWER_TIMEOUT = 10.0
FRAME_TIMEOUT = 0.5
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: ")


class Failure(Exception):
    pass


class Game:
    def __init__(self, binary, size, data_dir):
        self.process = subprocess.Popen(
            [binary, "--headless", "--size", size, "--control", "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
        self.stderr = collections.deque(maxlen=200)  # the tail, for the failure's message
        self.first_report = None
        self.reader = threading.Thread(target=self._read_stderr, daemon=True)
        self.reader.start()
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.process.stdout, selectors.EVENT_READ)
        self.pending = b""
        self.commands = []

    def _read_stderr(self):
        for raw in self.process.stderr:
            line = raw.decode(errors="replace")
            self.stderr.append(line)
            if self.first_report is None and any(mark in line for mark in SANITIZER_MARKS):
                self.first_report = line

    def sanitizer_report(self):
        return self.first_report

    def send(self, command):
        """True when answered; False when the game has left (a clean exit is judged by the caller)."""
        self.commands.append(command)
        try:
            self.process.stdin.write((command + "\n").encode())
        except BrokenPipeError:
            return False
        timeout = ANSWER_TIMEOUT + (FRAME_TIMEOUT * int(command.split()[1]) if command.startswith("step ") else 0)
        while b"\n" not in self.pending:
            if not self.selector.select(timeout):
                raise Failure(f"no answer to '{command}' within {timeout:.0f} s")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                return False
            self.pending += chunk
        self.pending = self.pending.split(b"\n", 1)[1]
        return True

    def resident_kib(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
        except (OSError, StopIteration):
            return None

    def finish(self):
        """The exit status, after the process has gone (killed when it hangs on the way out)."""
        try:
            status = self.process.wait(ANSWER_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure(f"the game did not leave within {ANSWER_TIMEOUT:.0f} s of closing its input")
        self.reader.join(ANSWER_TIMEOUT)
        return status


def touch(verb, x, y, finger):
    """A touch command; finger 0 mostly in the short form, as a one-finger client writes it."""
    return f"{verb} {x} {y}" if finger == 0 else f"{verb} {x} {y} {finger}"


def gesture(rng, width, height, finger):
    """One finger down, wandering, and up (or cancelled, or left down for a later down to replace)."""
    x, y = rng.randrange(width), rng.randrange(height)
    commands = [touch("down", x, y, finger), f"step {rng.randint(0, 3)}"]
    for _ in range(rng.choice((0, 0, 1, 3, 8))):
        x = min(width - 1, max(0, x + rng.randint(-80, 80)))
        y = min(height - 1, max(0, y + rng.randint(-80, 80)))
        commands += [touch("move", x, y, finger), f"step {rng.randint(0, 2)}"]
    ending = rng.random()
    if ending < 0.1:
        commands.append(touch("cancel", x, y, finger))
    elif ending > 0.97:
        pass  # the finger stays down
    else:
        commands.append(touch("up", x, y, finger))
    return commands


def interleave(rng, first, second):
    """The two fingers' commands merged at random, each in its own order; the first finger goes down first."""
    merged, i, j = [first[0]], 1, 0
    while i < len(first) or j < len(second):
        if j == len(second) or (i < len(first) and rng.random() < 0.5):
            merged.append(first[i])
            i += 1
        else:
            merged.append(second[j])
            j += 1
    return merged


def random_events(rng, width, height):
    """One gesture (of one finger or two at once) or key or frame batch, as protocol commands."""
    roll = rng.random()
    if roll < 0.58:
        return gesture(rng, width, height, 0)
    if roll < 0.70:
        fingers = rng.sample(range(3), 2)
        return interleave(rng, *(gesture(rng, width, height, finger) for finger in fingers))
    if roll < 0.78:
        return ["key back"]
    if roll < 0.82:
        # A finger that is not down moves or lifts.
        return [touch(rng.choice(("move", "up")), rng.randrange(width), rng.randrange(height), rng.randrange(3))]
    return [f"step {rng.randint(1, 60)}"]


def save_script(game, folder, seed):
    path = os.path.join(folder, f"monkey-seed{seed}.script")
    with open(path, "w") as script:
        script.write("\n".join(game.commands) + "\n")
    return path


class Memory:
    """The game's resident memory, sampled every second: after the storm's first minute, at its end, its peak,
    and over the longest launch, whose growth is not hidden by restarts."""

    def __init__(self):
        self.start = time.monotonic()
        self.next_sample = self.start
        self.after_minute = self.last = self.peak = None
        self.launch = self.longest = None  # [launch, started, after its first minute, last sample]

    def sample(self, game, launch):
        now = time.monotonic()
        if now < self.next_sample:
            return
        self.next_sample = now + 1
        kib = game.resident_kib()
        if kib is None:
            return
        self.last = (kib, launch)
        self.peak = max(self.peak or 0, kib)
        if self.after_minute is None and now - self.start >= 60:
            self.after_minute = self.last
        if self.launch is None or self.launch[0] != launch:
            self.launch = [launch, now, None, None]
        if self.launch[2] is None and now - self.launch[1] >= 60:
            self.launch[2] = kib
        self.launch[3] = (kib, now)
        if self.longest is None or self.longest[3][1] - self.longest[1] <= now - self.launch[1]:
            self.longest = self.launch

    def report(self):
        shown = lambda sample: "-" if sample is None else f"{sample[0]} KiB (launch {sample[1]})"
        text = (f"resident {shown(self.after_minute)} after the first minute, {shown(self.last)} at the end, "
                f"peak {self.peak} KiB")
        if self.longest and self.longest[2] is not None:
            launch, started, after_minute, (last, ended) = self.longest
            text += (f"; longest launch {launch}, {ended - started:.0f} s: {after_minute} KiB after its first "
                     f"minute, {last} KiB at its end")
        return text


def storm(args):
    width, height = (int(part) for part in args.size.split("x"))
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="plumvale-monkey-")
    events, launches, memory = 0, 0, Memory()
    next_progress = args.progress
    deadline = memory.start + args.seconds if args.seconds else float("inf")
    more = lambda: events < args.events and time.monotonic() < deadline
    while more():
        game = Game(args.binary, args.size, data_dir)
        launches += 1
        try:
            alive = game.send("step 1")
            while alive and more():
                for command in random_events(rng, width, height):
                    events += 1
                    if not game.send(command):
                        alive = False
                        break
                if alive:
                    memory.sample(game, launches)
                if args.progress and events >= next_progress:
                    print(f"monkey: {events} events in {time.monotonic() - memory.start:.0f} s", flush=True)
                    next_progress += args.progress
            if alive:
                game.send("quit")
            game.process.stdin.close()
            status = game.finish()
            report = game.sanitizer_report()
            if report:
                raise Failure(f"sanitizer report: {report.strip()}")
            if status != 0:
                raise Failure(f"exit status {status}" if status > 0 else f"killed by signal {-status}")
        except Failure as failure:
            if game.process.poll() is None:
                game.process.kill()
            path = save_script(game, args.out, args.seed)
            tail = "".join(list(game.stderr)[-20:])
            print(f"monkey: seed {args.seed}, event {events}: {failure}\n{tail}replay: "
                  f"{args.binary} --headless --size {args.size} --data-dir {data_dir} --script {path}")
            return 1
    seconds = time.monotonic() - memory.start
    print(f"monkey: seed {args.seed}, {events} events at {args.size}, {launches} launches in {seconds:.0f} s, "
          f"no failure; {memory.report()}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/plumvale")
    parser.add_argument("--events", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--out", default=".", help="folder for the script of a failing run")
    parser.add_argument("--seconds", type=float, default=0, help="stop after this long, whatever the events")
    parser.add_argument("--progress", type=int, default=0, help="print a line every this many events")
    sys.exit(storm(parser.parse_args()))


if __name__ == "__main__":
    main()

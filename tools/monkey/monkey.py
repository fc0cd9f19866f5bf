#!/usr/bin/env python3
"""The random-event storm: random touches, back keys and frames into the game under --control.

Fails on a non-zero exit, a signal, a sanitizer report on standard error, or a command with no answer
within 10 s; it then writes every command since that launch as a file for `plumvale --script`. A clean
exit (the exit pop-up answered) restarts the game. Reports the resident memory of each launch.
    tools/monkey/monkey.py --binary build/plumvale --events 20000 --seed 1 --size 1024x768
"""
import argparse
import os
import random
import selectors
import subprocess
import sys
import tempfile
import threading

ANSWER_TIMEOUT = 10.0
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: ")
RSS_EVERY = 500


class Failure(Exception):
    pass


class Game:
    def __init__(self, binary, size, data_dir):
        self.process = subprocess.Popen(
            [binary, "--headless", "--size", size, "--control", "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
        self.stderr = []
        self.reader = threading.Thread(target=self._read_stderr, daemon=True)
        self.reader.start()
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.process.stdout, selectors.EVENT_READ)
        self.pending = b""
        self.commands = []

    def _read_stderr(self):
        for line in self.process.stderr:
            self.stderr.append(line.decode(errors="replace"))

    def sanitizer_report(self):
        return next((line for line in self.stderr if any(mark in line for mark in SANITIZER_MARKS)), None)

    def send(self, command):
        """True when answered; False when the game has left (a clean exit is judged by the caller)."""
        self.commands.append(command)
        try:
            self.process.stdin.write((command + "\n").encode())
        except BrokenPipeError:
            return False
        while b"\n" not in self.pending:
            if not self.selector.select(ANSWER_TIMEOUT):
                raise Failure(f"no answer to '{command}' within {ANSWER_TIMEOUT:.0f} s")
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


def random_events(rng, width, height):
    """One gesture or key or frame batch, as protocol commands."""
    roll = rng.random()
    point = lambda: f"{rng.randrange(width)} {rng.randrange(height)}"
    if roll < 0.70:
        x, y = rng.randrange(width), rng.randrange(height)
        gesture = [f"down {x} {y}", f"step {rng.randint(0, 3)}"]
        for _ in range(rng.choice((0, 0, 1, 3, 8))):
            x = min(width - 1, max(0, x + rng.randint(-80, 80)))
            y = min(height - 1, max(0, y + rng.randint(-80, 80)))
            gesture += [f"move {x} {y}", f"step {rng.randint(0, 2)}"]
        gesture.append(f"{'cancel' if rng.random() < 0.1 else 'up'} {x} {y}")
        return gesture
    if roll < 0.78:
        return ["key back"]
    if roll < 0.82:
        return [f"up {point()}"]  # a release with no touch down
    return [f"step {rng.randint(1, 60)}"]


def save_script(game, folder, seed):
    path = os.path.join(folder, f"monkey-seed{seed}.script")
    with open(path, "w") as script:
        script.write("\n".join(game.commands) + "\n")
    return path


def storm(args):
    width, height = (int(part) for part in args.size.split("x"))
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="plumvale-monkey-")
    events, launches, lives = 0, 0, []
    while events < args.events:
        game = Game(args.binary, args.size, data_dir)
        launches += 1
        first_rss = last_rss = peak_rss = None
        try:
            alive = game.send("step 1")
            while alive and events < args.events:
                for command in random_events(rng, width, height):
                    events += 1
                    if not game.send(command):
                        alive = False
                        break
                if alive and events // RSS_EVERY != (events - 1) // RSS_EVERY:
                    last_rss = game.resident_kib()
                    first_rss = first_rss or last_rss
                    peak_rss = max(peak_rss or 0, last_rss or 0)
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
            tail = "".join(game.stderr[-20:])
            print(f"monkey: seed {args.seed}, event {events}: {failure}\n{tail}replay: "
                  f"{args.binary} --headless --size {args.size} --data-dir {data_dir} --script {path}")
            return 1
        lives.append((len(game.commands), first_rss, last_rss, peak_rss))
    print(f"monkey: seed {args.seed}, {events} events at {args.size}, {launches} launches, no failure")
    for number, (commands, first, last, peak) in enumerate(lives, 1):
        if first:
            print(f"  launch {number}: {commands} commands, resident {first} KiB after {RSS_EVERY} events, "
                  f"{last} KiB at the end (peak {peak} KiB, growth {last - first:+d} KiB)")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/plumvale")
    parser.add_argument("--events", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--out", default=".", help="folder for the script of a failing run")
    sys.exit(storm(parser.parse_args()))


if __name__ == "__main__":
    main()

"""What soak, balance and bench share: running build/drive and reading its report."""

import argparse
import json
import os
import shlex
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(os.environ.get("FABLEFRAY_BUILD", ROOT / "build"))
CREATURES = ["Dragon", "Unicorn", "Nine-Tails", "Phoenix", "Arachne", "Manticore"]
STAGES = range(1, 13)


def whole_number(text, least):
    """A whole number of `least` or more, or an argparse error that says what it must be."""
    try:
        number = int(text)
    except ValueError:
        number = None
    if number is None or number < least:
        raise argparse.ArgumentTypeError(f"must be a whole number of {least} or more, not {text}")
    return number


def non_negative(text):
    """An argument type: a whole number of things, 0 or more."""
    return whole_number(text, 0)


def positive(text):
    """An argument type: a whole number above 0."""
    return whole_number(text, 1)


class OptionOnce(argparse.Action):
    """Takes an option's value as argparse's own store does, but only once: argparse would keep the last of two without
    a word, and `--matches 1 --matches 0` would play nothing."""

    def __call__(self, parser, namespace, values, option_string=None):
        if self.dest in parser.given:
            parser.error(f"argument {'/'.join(self.option_strings)}: given twice: give it once")
        parser.given.add(self.dest)
        setattr(namespace, self.dest, values)


class Parser(argparse.ArgumentParser):
    """The tools' command line, on which each option is given at most once."""

    def add_argument(self, *names, **settings):
        if names and names[0].startswith("-") and "action" not in settings:
            settings["action"] = OptionOnce
        return super().add_argument(*names, **settings)

    def parse_known_args(self, args=None, namespace=None):
        self.given = set()
        return super().parse_known_args(args, namespace)


def check_environment(parser, runs_at_once=True):
    """Stops with the parser's word on what is wrong, and exit code 2, if FABLEFRAY_BUILD holds no drive to run or,
    for a tool that runs several at once, FABLEFRAY_JOBS is no number of runs. Either may be left unset."""
    try:
        if runs_at_once and os.environ.get("FABLEFRAY_JOBS"):
            positive(os.environ["FABLEFRAY_JOBS"])
    except argparse.ArgumentTypeError as wrong:
        parser.error(f"FABLEFRAY_JOBS {wrong}")
    drive_program = BUILD / "drive"
    if not (drive_program.is_file() and os.access(drive_program, os.X_OK)):
        parser.error(f"FABLEFRAY_BUILD: there is no drive in {BUILD}: build it there, or name another build folder")


def match(seed, creatures, levels, *options):
    """The arguments for a match of computer players. `levels` is one for all, or one each."""
    levels = levels if isinstance(levels, list) else [levels] * len(creatures)
    fighters = ",".join(f"{creature}:{level}" for creature, level in zip(creatures, levels))
    return ["match", "--seed", seed, "--fighters", fighters, *options]


# Far longer than the longest run takes; one that is still going is stuck.
TIMEOUT_SECONDS = 1200


def drive(arguments):
    """The run's report, plus `failed`, `log` and the `command` that repeats it."""
    command = [str(BUILD / "drive"), *map(str, arguments)]
    try:
        result = subprocess.run(command, capture_output=True, text=True, check=False, timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired as stuck:
        log = stuck.stderr.decode(errors="replace") if isinstance(stuck.stderr, bytes) else stuck.stderr or ""
        log += f"\nstill running after {TIMEOUT_SECONDS} s"
        return {"failed": True, "log": log.strip(), "command": shlex.join(command)}
    report = json.loads(result.stdout) if result.stdout.startswith("{") else {}
    log = result.stderr.strip()
    if result.returncode < 0:
        log += f"\nended by signal {-result.returncode}"
    return {**report, "failed": result.returncode != 0, "log": log, "command": shlex.join(command)}


def drive_all(runs, jobs=None):
    """Runs them, `jobs` or FABLEFRAY_JOBS at a time and else one a core, and prints each failure."""
    jobs = jobs or int(os.environ.get("FABLEFRAY_JOBS") or os.cpu_count())
    with ThreadPoolExecutor(jobs) as pool:
        reports = []
        for report in pool.map(drive, runs):
            if report["failed"]:
                print(f"FAILED: {report['command']}\n    {report['log'][-600:] or 'with no word'}", flush=True)
            reports.append(report)
        return reports

"""What soak, balance and bench share: running build/drive and reading its report."""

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


def match(seed, creatures, levels, *options):
    """The arguments for a match of computer players. `levels` is one for all, or one each."""
    levels = levels if isinstance(levels, list) else [levels] * len(creatures)
    fighters = ",".join(f"{creature}:{level}" for creature, level in zip(creatures, levels))
    return ["match", "--seed", seed, "--fighters", fighters, *options]


def drive(arguments):
    """The run's report, plus `failed`, `log` and the `command` that repeats it."""
    command = [str(BUILD / "drive"), *map(str, arguments)]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    report = json.loads(result.stdout) if result.stdout.startswith("{") else {}
    return {**report, "failed": result.returncode != 0, "log": result.stderr.strip(), "command": shlex.join(command)}


def drive_all(runs):
    """Runs them on all cores, or on FABLEFRAY_JOBS, and prints each failure."""
    with ThreadPoolExecutor(int(os.environ.get("FABLEFRAY_JOBS", os.cpu_count()))) as pool:
        reports = []
        for report in pool.map(drive, runs):
            if report["failed"]:
                print(f"FAILED: {report['command']}\n    {report['log'][-600:] or 'crashed'}", flush=True)
            reports.append(report)
        return reports

"""Bad command lines of the game, of ./play without a display, of drive and of the tools that drive it: each is
refused with the exit code of a bad command line and a message that says what is wrong with which argument. A few good
ones show that ./play without a display still picks the stand-in that the arguments ask for.

    python3 command_lines.py SOURCE_FOLDER BUILD_FOLDER
"""

import atexit
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(sys.argv[1]).resolve()
BUILD = Path(sys.argv[2]).resolve()
BAD = 2

# Links that no folder can be made through: a loop, and one into a file.
LINKS = Path(tempfile.mkdtemp(prefix="links."))
atexit.register(shutil.rmtree, LINKS)
(LINKS / "loop").symlink_to("loop")
(LINKS / "into-a-file").symlink_to("/etc/passwd/saves")
LOOP = "is a link that cannot be followed: Too many levels of symbolic links"

# Without a display, so that a good line that slipped through would fail to open a window rather than open one.
DISPLAYS = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
NO_DISPLAY = {key: value for key, value in os.environ.items() if key not in DISPLAYS}

REFUSED = [
    # The game, and ./play without a display, which must check the same way.
    ("--bogus", "the following argument was not expected: --bogus"),
    ("--size 0x0", "--size: 0x0 is too small: each side must be 16 to 8192 pixels"),
    ("--size 1x1", "--size: 1x1 is too small: each side must be 16 to 8192 pixels"),
    ("--size 9000x720", "--size: 9000x720 is too large: each side must be 16 to 8192 pixels"),
    ("--size 1280x", '--size: "1280x" must be a width and a height, as in 1280x720'),
    ("--size -1280x720", '--size: "-1280x720" must be a width and a height, as in 1280x720'),
    ("--scene NoSuchScene", '--scene: there is no scene "NoSuchScene"; there are BossFightHydra, '),
    ("--scene ../scenes/MainMenu", '--scene: there is no scene "../scenes/MainMenu"'),
    ("--runner --scene MainMenu", "--runner and --scene MainMenu contradict each other: MainMenu belongs to the"),
    ("--scene Scene1 --runner", "--runner and --scene Scene1 contradict each other"),
    ("--save-dir", "--save-dir: 1 required DIR missing"),
    ("--save-dir ''", "--save-dir: must name a folder, not nothing"),
    ("--save-dir /etc/passwd", "--save-dir: /etc/passwd is a file, not a folder"),
    ("--save-dir /etc/passwd/saves", "--save-dir: /etc/passwd/saves cannot be a folder: /etc/passwd is a file"),
    (f"--save-dir {LINKS}/loop", f"--save-dir: {LINKS}/loop {LOOP}"),
    (f"--save-dir {LINKS}/loop/saves", f"--save-dir: {LINKS}/loop/saves {LOOP}"),
    (f"--save-dir {LINKS}/into-a-file", f"--save-dir: {LINKS}/into-a-file cannot be a folder: /etc/passwd is a file"),
    ("--version stray", "the following argument was not expected: stray"),
]

DRIVE_REFUSED = [
    ("--bogus", "the following argument was not expected: --bogus"),
    ("", "name what to do: script, monkey, match or run"),
    ("--seed 18446744073709551616 monkey --seconds 1",
     "--seed: must be a whole number from 0 to 18446744073709551615, not 18446744073709551616"),
    ("--seed -1 monkey --seconds 1", "--seed: must be a whole number of 0 or more, not -1"),
    ("--seed 1.5 monkey --seconds 1", "--seed: must be a whole number of 0 or more, not 1.5"),
    ("--size 1x1 monkey --seconds 1", "--size: 1x1 is too small: each side must be 16 to 8192 pixels"),
    ("--size 1280 monkey --seconds 1", '--size: "1280" must be a width and a height, as in 1280x720'),
    ("match --fighters 0:5,1:5 --limit 0", "--limit: must be a number of seconds above 0, not 0"),
    ("match --fighters 0:5,1:5 --limit -3", "--limit: must be a number of seconds above 0, not -3"),
    ("match --fighters 0:5,1:5 --limit 1e39", "--limit: 1e39 seconds is more than it can count"),
    ("match --fighters 0:5,1:5 --limit inf", "--limit: inf seconds is more than it can count"),
    ("run --level 0 --gauge-delay 1e-50", "--gauge-delay: 1e-50 seconds is less than it can count"),
    ("monkey --seconds nan", "--seconds: must be a number of seconds above 0, not nan"),
    ("monkey --seconds soon", "--seconds: must be a number of seconds above 0, not soon"),
    ("match --fighters 0:5,1:5 --repeat 0", "--repeat: must be a whole number of 1 or more, not 0"),
    ("match --fighters 0:5,1:5 --repeat 100000000000000000000",
     "--repeat: must be a whole number from 1 to 2147483647, not 100000000000000000000"),
    ("match --fighters 0:5,1:5 --mode 11", "--mode: must be one of 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 103, not 11"),
    ("match --fighters 0:5,1:5 --level 1,13", "--level: must be one of 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21"),
    ("match --fighters 0:5,1:5 --teams 0,8", "--teams: must be a whole number from 0 to 7, not 8"),
    ("match --fighters 0:5,1:5 --difficulty hard", "--difficulty: must be a whole number from 0 to 5, not hard"),
    ("match --fighters 0:5,1:5 --dark 6", "--dark: must be a whole number from 0 to 5, not 6"),
    ("match --fighters 9:9", '--fighters: "9:9" must be a creature 0-5, a colon, and a level 0-5 or h'),
    ("match --limit 1", "--fighters is required"),
    ("script", "FILE is required"),
    # An empty entry in a list is refused with the list, rather than dropped.
    ("match --fighters 0:5,,1:5 --limit 1", '--fighters: "0:5,,1:5" has an empty entry'),
    ("match --fighters 0:5,1:5 --level 1,,2 --limit 1", '--level: "1,,2" has an empty entry'),
    ("match --fighters 0:5,1:5 --mode 0,,1 --limit 1", '--mode: "0,,1" has an empty entry'),
    ("match --fighters 0:5,1:5 --teams 0,1, --limit 1", '--teams: "0,1," has an empty entry'),
    ("run --level 0 --powers ,1 --limit 1", '--powers: ",1" has an empty entry'),
    ("run --level 30", "--level: must be a whole number from 0 to 29, not 30"),
    ("run --level 0 --unicorn 10", "--unicorn: must be a whole number from 0 to 9, not 10"),
    ("run --level 0 --powers 0,6", "--powers: must be a whole number from 0 to 5, not 6"),
    ("run --level 0 --level-length 1.5", "--level-length: must be a whole number of 1 or more, not 1.5"),
    ("run --level 0 --highest -1", "--highest: must be a whole number from 0 to 29, not -1"),
    ("run --level 0 --revive -1", "--revive: must be a whole number of 0 or more, not -1"),
    ("run --level 0 --finger thumb", "--finger: must be player or taps, not thumb"),
    ("run --level 0 --finger 1", "--finger: must be player or taps, not 1"),
    ("--scene NoSuchScene monkey --seconds 1", '--scene: there is no scene "NoSuchScene"; there are Arena, '),
    ("--scene ../../elsewhere/Evil monkey --seconds 1", '--scene: there is no scene "../../elsewhere/Evil"'),
    ("--save-dir /etc/passwd run --level 0", "--save-dir: /etc/passwd is a file, not a folder"),
    ("--save-dir '' run --level 0", "--save-dir: must name a folder, not nothing"),
    (f"--save-dir {LINKS}/loop run --level 0", f"--save-dir: {LINKS}/loop {LOOP}"),
    (f"--save-dir {LINKS}/into-a-file run --level 0",
     f"--save-dir: {LINKS}/into-a-file cannot be a folder: /etc/passwd is a file"),
    ("match --fighters 0:5 --shots /etc/passwd", "--shots: /etc/passwd is a file, not a folder"),
    ("run --level 0 --shots /etc/passwd/shots", "--shots: /etc/passwd/shots cannot be a folder: /etc/passwd is a file"),
    ("--wav /missing/dir/x.wav run --level 0", "--wav: /missing/dir/x.wav cannot be written: there is no folder /missing/dir"),
    ("--wav /tmp run --level 0", "--wav: /tmp is a folder, not a file"),
    # What cannot be played as asked, rather than played otherwise.
    ("match --fighters 0:5", "--fighters: a match needs two fighters or more; one alone can only fight the Hydra"),
    ("match --fighters 0:5 --mode 103,0 --repeat 2 --limit 1", "--fighters: a match needs two fighters or more"),
    ("match --fighters 0:5,1:5 --dark 0 --mode 1", "--mode excludes --dark"),
    ("run --level 0 --script tip.script --finger taps", "--script excludes --finger"),
    ("run --level 0 --script tip.script --revive 1", "--script excludes --revive"),
    # A second command is named as such, rather than taken for the first one's values or options.
    ("match --fighters 0:5,1:5 run --level 25", "run after match: drive does one command at a time"),
    ("match --fighters 0:5,1:5 --limit 5 run --level 3", "run after match: drive does one command at a time"),
    ("run --level 3 match --fighters 0:5,1:5", "match after run: drive does one command at a time"),
    ("match --fighters 0:5,1:5 match", "match twice: drive does one command at a time"),
]

# The tools that drive drive, which refuse theirs before they play anything.
TOOLS_REFUSED = [
    ("soak --matches -1", "soak: error: argument --matches: must be a whole number of 0 or more, not -1"),
    ("soak --jobs 0", "soak: error: argument --jobs: must be a whole number of 1 or more, not 0"),
    ("balance --duels 1.5", "balance: error: argument --duels: must be a whole number of 0 or more, not 1.5"),
    ("FABLEFRAY_JOBS=0 soak", "soak: error: FABLEFRAY_JOBS must be a whole number of 1 or more, not 0"),
    ("FABLEFRAY_JOBS=many soak", "soak: error: FABLEFRAY_JOBS must be a whole number of 1 or more, not many"),
    ("FABLEFRAY_BUILD=/nowhere soak", "soak: error: FABLEFRAY_BUILD: there is no drive in /nowhere"),
    ("FABLEFRAY_BUILD=/nowhere bench", "bench: error: FABLEFRAY_BUILD: there is no drive in /nowhere"),
    # An option given twice, where the last alone would have been taken, and nothing played.
    ("soak --monkeys 0 --in-one-process 0 --runs 0 --runner-monkeys 0 --runs-in-one-process 0 --matches 1 --matches 0",
     "soak: error: argument --matches: given twice: give it once"),
    ("balance --brawls 0 --duels 1 --duel=0", "balance: error: argument --duels: given twice: give it once"),
]


# What ./play without a display plays for a scene that is not a stage: the title and the results stand either side of
# a match on the first stage, and the runner's scenes lead to its first level.
STAND_IN_SCENES = {"MainMenu": "Scene1", "WinScreen": "Scene1", "IntroScene": "RunArea1", "SGmainMenuScene": "RunArea1"}
# Where no computer players fight, which it says rather than play something else.
SCENES_WITHOUT_A_MATCH = {"BossFightKraken", "BossFightPlant"}

# A drive that plays nothing, and reports the heap after each of its --repeat matches or runs as growing by
# HEAP_GROWTH MiB each time, or, when that is 0, as a build with the sanitizers does: as nothing.
FAKE_DRIVE = """#!/usr/bin/env python3
import json, os, sys
count = int(sys.argv[sys.argv.index("--repeat") + 1])
growth = float(os.environ["HEAP_GROWTH"])
heap = [50 + growth * each if growth else 0.0 for each in range(count)]
print(json.dumps({"game_seconds": 1, "heap_mib": heap, "resident_mib": [60.0] * count}))
"""


def run(command, env=None, **options):
    return subprocess.run(command, capture_output=True, text=True, check=False, timeout=120, env=env or NO_DISPLAY,
                          **options)


def run_tool(tool, arguments, **settings):
    """Runs one of the tools on this build, unless the settings of its environment name another."""
    return run([sys.executable, str(SOURCE / "tools" / tool), *arguments],
               env={**NO_DISPLAY, "FABLEFRAY_BUILD": str(BUILD), **settings})


class PlayFixture:
    """A copy of ./play beside a build folder of the real game, with a drive that only says how it was called, and
    with a setup and a cmake that do nothing: so ./play runs as it does, without building anything or playing long."""

    def __init__(self):
        self.root = Path(tempfile.mkdtemp(prefix="play."))
        shutil.copy(SOURCE / "play", self.root / "play")
        (self.root / "tools").mkdir()
        (self.root / "build").mkdir()
        (self.root / "bin").mkdir()
        (self.root / "build" / "fablefray").symlink_to(BUILD / "fablefray")
        self.stub(self.root / "tools" / "setup", "exit 0")
        self.stub(self.root / "bin" / "cmake", "exit 0")
        self.stub(self.root / "build" / "drive", 'echo "drive $*"')

    @staticmethod
    def stub(path, body):
        path.write_text(f"#!/bin/sh\n{body}\n")
        path.chmod(0o755)

    def play(self, arguments):
        environment = {**NO_DISPLAY, "PATH": f"{self.root / 'bin'}:{os.environ['PATH']}"}
        return subprocess.run([str(self.root / "play"), *shlex.split(arguments)], capture_output=True, text=True,
                              check=False, timeout=120, env=environment)

    def remove(self):
        shutil.rmtree(self.root)


class BadCommandLines(unittest.TestCase):
    def assertRefused(self, result, message):
        self.assertEqual(result.returncode, BAD, result.stdout + result.stderr)
        self.assertIn(message, result.stderr)

    def test_the_game_refuses_them(self):
        for arguments, message in REFUSED:
            with self.subTest(arguments):
                result = run([str(BUILD / "fablefray"), *shlex.split(arguments)])
                self.assertRefused(result, "fablefray: " + message)

    def test_play_without_a_display_refuses_them_as_the_game_does(self):
        fixture = PlayFixture()
        try:
            for arguments, message in REFUSED:
                with self.subTest(arguments):
                    result = fixture.play(arguments)
                    self.assertRefused(result, "fablefray: " + message)
                    self.assertNotIn("drive", result.stdout)
        finally:
            fixture.remove()

    def test_drive_refuses_them(self):
        for arguments, message in DRIVE_REFUSED:
            with self.subTest(arguments):
                result = run([str(BUILD / "drive"), *shlex.split(arguments)])
                self.assertRefused(result, "drive: " + message)
                self.assertEqual(result.stdout, "")

    def test_the_game_refuses_a_data_folder_that_loops(self):
        with tempfile.TemporaryDirectory() as data:
            (Path(data) / "Fablefray").symlink_to("Fablefray")
            result = run([str(BUILD / "fablefray")], env={**NO_DISPLAY, "XDG_DATA_HOME": data})
            self.assertRefused(result, f"fablefray: progress cannot be kept: {data}/Fablefray/ {LOOP}")

    def test_drive_opens_no_scene_from_outside_its_content(self):
        with tempfile.TemporaryDirectory() as elsewhere:
            shutil.copy(BUILD / "content" / "scenes" / "MainMenu.yaml", Path(elsewhere) / "Evil.yaml")
            result = run([str(BUILD / "drive"), "--scene", f"{elsewhere}/Evil", "monkey", "--seconds", "1"])
            self.assertRefused(result, f'drive: --scene: there is no scene "{elsewhere}/Evil"')

    def test_the_tools_refuse_them(self):
        for arguments, message in TOOLS_REFUSED:
            with self.subTest(arguments):
                words = arguments.split()
                # Settings of the environment come first, as in a shell.
                settings = {}
                while "=" in words[0]:
                    name, value = words.pop(0).split("=", 1)
                    settings[name] = value
                tool, *rest = words
                result = run_tool(tool, rest, **settings)
                self.assertRefused(result, message)
                self.assertNotIn("Traceback", result.stderr)


class WhatTheSoakSaysOfMemory(unittest.TestCase):
    def test_it_says_when_memory_is_not_measured_and_fails_when_it_grows(self):
        nothing_else = ["--matches", "0", "--monkeys", "0", "--runs", "0", "--runner-monkeys", "0"]
        with tempfile.TemporaryDirectory() as build:
            drive = Path(build, "drive")
            drive.write_text(FAKE_DRIVE)
            drive.chmod(0o755)
            for counts, growth, code, words in [
                ((30, 20), 0, 0, ["30 matches in one process: memory is not measured in a build with the sanitizers",
                                  "20 runs in one process: memory is not measured in a build with the sanitizers"]),
                ((5, 5), 0.01, 0, ["5 matches in one process: memory is not measured in fewer than 23",
                                   "5 runs in one process: memory is not measured in fewer than 20"]),
                ((30, 20), 0.2, 1, ["FAILED: the heap grew by 1.6 MiB after the warm-up",
                                    "FAILED: the heap grew by 3.8 MiB over the runs"]),
            ]:
                with self.subTest(counts=counts, growth=growth):
                    options = ["--in-one-process", str(counts[0]), "--runs-in-one-process", str(counts[1])]
                    result = run_tool("soak", nothing_else + options, FABLEFRAY_BUILD=build, HEAP_GROWTH=str(growth))
                    self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                    for line in words:
                        self.assertIn(line, result.stdout)
                    self.assertNotIn("heap 0.0", result.stdout)


class GoodCommandLines(unittest.TestCase):
    def test_play_without_a_display_plays_the_stand_in_that_they_ask_for(self):
        fixture = PlayFixture()
        try:
            for arguments, stand_in in [
                ("", "drive match --level 1 "),
                ("--scene Scene3s --size 1920x1080 --fullscreen", "drive match --level 6 "),
                ("--runner", "drive run --level 0 "),
                ("--scene IntroScene", "drive run --level 0 "),
                ("--runner --scene SGmainMenuScene", "drive run --level 0 "),
                ("--scene RunArea1", "drive run --level 0 "),
                # The save folder goes on to drive, which plays on it.
                ("--save-dir saves", "drive --save-dir saves match --level 1 "),
                ("--runner --save-dir=my\\ saves", "drive --save-dir my saves run --level 0 "),
            ]:
                with self.subTest(arguments):
                    result = fixture.play(arguments)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertIn(stand_in, result.stdout)
            for arguments, words in [("--help", "Usage:"), ("--version", "Fablefray "), ("--bogus --help", "Usage:")]:
                with self.subTest(arguments):
                    result = fixture.play(arguments)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertIn(words, result.stdout)
                    self.assertNotIn("drive", result.stdout)
        finally:
            fixture.remove()

    def test_play_without_a_display_plays_each_scene_or_says_that_it_cannot(self):
        fixture = PlayFixture()
        try:
            for scene in sorted(path.stem for path in (BUILD / "content" / "scenes").glob("*.yaml")):
                with self.subTest(scene):
                    result = fixture.play(f"--scene {scene}")
                    if scene in SCENES_WITHOUT_A_MATCH:
                        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                        self.assertIn(f"{scene} holds no match for computer players", result.stderr)
                        self.assertNotIn("drive", result.stdout)
                        continue
                    self.assertEqual(result.returncode, 0, result.stderr)
                    # The real drive plays a moment of what ./play asked its stand-in for.
                    asked = next(line for line in result.stdout.splitlines() if line.startswith("drive ")).split()[1:]
                    with tempfile.TemporaryDirectory() as shots:
                        asked[asked.index("--shots") + 1] = shots
                        played = run([str(BUILD / "drive"), *asked, "--limit", "0.1"])
                    self.assertEqual(played.returncode, 1, played.stderr)
                    self.assertEqual(json.loads(played.stdout)["scene"], STAND_IN_SCENES.get(scene, scene))
        finally:
            fixture.remove()

    def test_drive_takes_what_it_can_play(self):
        # One fighter for a co-op fight; a dark creature; a save folder that is still to be made.
        with tempfile.TemporaryDirectory() as folder:
            for arguments in ["match --fighters 0:5 --mode 103", "match --fighters 0:5 --dark 2",
                              f"--save-dir {folder}/new/saves run --level 0"]:
                with self.subTest(arguments):
                    result = run([str(BUILD / "drive"), *arguments.split(), "--limit", "0.1"])
                    # The limit ends it, unfinished, after it has played.
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertTrue(result.stdout.startswith("{"), result.stdout)

    def test_drive_saves_through_a_link_to_a_folder_still_to_be_made(self):
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "saves").symlink_to("synced/Fablefray")
            result = run([str(BUILD / "drive"), "--save-dir", f"{folder}/saves", "run", "--level", "0",
                          "--level-length", "10"])
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertNotIn("could not be saved", result.stderr)
            self.assertTrue((Path(folder) / "synced" / "Fablefray" / "savedParameters.gd").is_file())
            self.assertTrue((Path(folder) / "saves").is_symlink())

    def test_drive_reads_a_number_as_it_is_written(self):
        # CLI11 alone would take 010 for 8.
        result = run([str(BUILD / "drive"), "--seed", "010", "run", "--level", "010", "--limit", "0.1"])
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn('"level": 10,', result.stdout)

    def test_the_game_without_a_display_takes_them_and_then_says_that_there_is_none(self):
        for arguments in ["", "--runner --size 640x360", "--scene BossFightKraken --fullscreen", "--size 16x8192"]:
            with self.subTest(arguments):
                result = run([str(BUILD / "fablefray"), *arguments.split()])
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn("fablefray: there is no display to open a window on", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

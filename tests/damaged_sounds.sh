#!/bin/sh
# A run on damaged copies of three shipped sounds, the results' music, the Death Wave's music and a flyer's death cry,
# and with a named pipe in place of the coin's sound: each is named once in the log and stays silent, and the run is
# the one played with them whole, to its results and into the same save. A run that hangs is ended, and fails.
#
#     sh damaged_sounds.sh BUILD_FOLDER
set -eu
build=$(cd "$1" && pwd)
copy=$(cd "$(mktemp -d damaged-sounds.XXXXXX)" && pwd)
trap 'rm -rf "$copy"' EXIT
# Hard links, so that the copy costs nothing; a damaged file replaces its link.
ln "$build/drive" "$copy/drive"
cp -al "$build/content" "$build/test-content" "$copy/"

# Seconds; the run takes a few.
longest=120

play() {
    mkdir "$copy/$1"
    timeout "$longest" "$copy/drive" --seed 810901 --save-dir "$copy/$1" --wav "$copy/$1.wav" \
        run --level 2 --powers 0,1,2,3,4,5 --gauge-delay 1 >"$copy/$1.json" 2>"$copy/$1.log"
}

play whole
# Whole sounds are read as their lengths say.
if grep "cannot be played" "$copy/whole.log"; then exit 1; fi
damaged="music/results.ogg:1000 music/death_wave.ogg:1000 sounds/runner/enemies/flyer_death.flac:100"
for cut in $damaged; do
    rm "$copy/content/${cut%:*}"
    head -c "${cut#*:}" "$build/content/${cut%:*}" >"$copy/content/${cut%:*}"
done
# Opening a pipe to read waits for a writer, and none comes.
piped=sounds/runner/score/coin.flac
rm "$copy/content/$piped"
mkfifo "$copy/content/$piped"
status=0
play damaged || status=$?
cat "$copy/damaged.json" "$copy/damaged.log"
test "$status" != 124 || { echo "the run with damaged sounds did not end in $longest s" >&2; exit 1; }
test "$status" = 0 || { echo "the run with damaged sounds ended with $status" >&2; exit 1; }

grep -q '"ended": "results"' "$copy/damaged.json"
test "$(grep -o '"hash": "[^"]*"' "$copy/damaged.json")" = "$(grep -o '"hash": "[^"]*"' "$copy/whole.json")"
cmp "$copy/whole/savedParameters.gd" "$copy/damaged/savedParameters.gd"
for sound in $damaged $piped; do
    test "$(grep -cF "$copy/content/${sound%:*} cannot be played" "$copy/damaged.log")" = 1 ||
        { echo "${sound%:*} is not named once" >&2; exit 1; }
done

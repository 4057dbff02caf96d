#!/usr/bin/env bash
# replay.sh GAME INSPECT INPUT FRAMES SEED EXPECTED_HASH EXPECTED_PROGRESS
# Plays INPUT into the real game headless with DOORSWORTH_SEED=SEED for FRAMES frames, from a
# fresh data folder, recording the run as it goes, then plays that recording again from
# another fresh folder. Both runs must end with the same save pair, whose MD5 (prefs.sav then
# prefs.md5, as one stream) is EXPECTED_HASH, and profile 1's progress as doorsworth-inspect
# reads it must be EXPECTED_PROGRESS.
#
# The hash is pinned on purpose: any change to what the game does with this input, or to how
# it saves, changes it. When the change is meant, run it with PIN=1 (it prints the new hash
# and progress instead of comparing them: `PIN=1 ctest --preset debug -R Replay -V`), look at
# what the game now does with the input, and put them in tests/replay/replay.cmake.
set -uo pipefail
game=$1 inspect=$2 input=$3 frames=$4 seed=$5 expected_hash=$6 expected_progress=$7
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# play NAME INPUT [more environment]: one run into $tmp/NAME; its log in $tmp/NAME.log.
play() {
    local name=$1 file=$2
    shift 2
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/$name" \
        DOORSWORTH_SEED="$seed" DOORSWORTH_FRAMES="$frames" DOORSWORTH_INPUT="$file" "$@" \
        "$game" >"$tmp/$name.log" 2>&1 || fail "$name: the game exited with status $?"
}
hash_of() { cat "$tmp/$1/doorsworth/SavesDir/prefs.sav" "$tmp/$1/doorsworth/SavesDir/prefs.md5" | md5sum | cut -d' ' -f1; }
progress_of() {
    "$inspect" --profile 1 --saves "$tmp/$1/doorsworth/SavesDir" |
        python3 -c 'import json, sys; d = json.load(sys.stdin); print(json.dumps({"seed": d["seed"], **d["progress"]}, sort_keys=True))'
}

play first "$input" DOORSWORTH_RECORD="$tmp/recorded.input"
if grep -q "is skipped" "$tmp/first.log"; then
    fail "the input file has lines the game cannot read:"
    grep "is skipped" "$tmp/first.log" >&2
fi
# The recording, with one line it cannot read at the end: named with its file and line, and
# the rest plays as recorded.
cp "$tmp/recorded.input" "$tmp/again.input"
echo "12 jump" >>"$tmp/again.input"
lines=$(wc -l <"$tmp/again.input")
play again "$tmp/again.input"
grep -qF "$tmp/again.input:$lines: expected an event word" "$tmp/again.log" ||
    fail "the unreadable line $lines of the recording is not named in the log"

hash=$(hash_of first)
progress=$(progress_of first)
[ "$(hash_of again)" = "$hash" ] || fail "the recording of the run played a different game: $(hash_of again) after $hash"
[ "$(progress_of again)" = "$progress" ] || fail "the recording's progress $(progress_of again) is not $progress"
if [ "${PIN:-0}" = 1 ]; then
    echo "hash $hash"
    echo "progress $progress"
    exit "$failures"
fi
[ "$progress" = "$expected_progress" ] || fail "progress $progress, expected $expected_progress"
[ "$hash" = "$expected_hash" ] || fail "save pair hash $hash, expected $expected_hash (see the top of $0 to pin it again when the change is meant)"
if [ "$failures" -ne 0 ]; then
    echo "--- the first run's log:" >&2
    grep -v "^Scene: unloaded" "$tmp/first.log" | tail -40 >&2
fi
exit "$failures"

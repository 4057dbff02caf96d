#!/usr/bin/env bash
# help-and-options.sh MAN_DIR PROGRAM...
# Each program prints its usage for --help and -h (status 0), refuses an unknown option with
# its usage (status 2), and names in --help exactly the options and DOORSWORTH_ variables its
# man page names.
set -uo pipefail
man_dir=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# The long options and the game's variables a text names, one a line, sorted.
options_in() { grep -oE -- '--[a-z][a-z-]*[a-z]|DOORSWORTH_[A-Z_]*[A-Z]' | sort -u; }

for program in "$@"; do
    name=$(basename "$program")
    page=$(ls "$man_dir/$name".[0-9] 2>/dev/null | head -n1)
    [ -n "$page" ] || { fail "$name has no man page in $man_dir"; continue; }

    for flag in --help -h; do
        "$program" "$flag" >"$tmp/out" 2>"$tmp/err"
        status=$?
        [ "$status" -eq 0 ] || fail "$name $flag: status $status"
        grep -qi '^usage:' "$tmp/out" || fail "$name $flag: no usage on the standard output"
    done
    "$program" --help >"$tmp/help" 2>/dev/null

    "$program" --no-such-option >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$name --no-such-option: status $status, not 2"
    grep -q "unknown option" "$tmp/err" || fail "$name --no-such-option: no 'unknown option'"
    grep -qi 'usage:' "$tmp/err" || fail "$name --no-such-option: no usage on the standard error"

    # roff writes a minus as \-; the page's examples and prose name no option of another program.
    sed 's/\\-/-/g' "$page" | options_in >"$tmp/man-options"
    options_in <"$tmp/help" >"$tmp/help-options"
    if ! diff -u "$tmp/man-options" "$tmp/help-options" >"$tmp/diff"; then
        fail "$name: what $(basename "$page") (-) and --help (+) name differs"
        cat "$tmp/diff" >&2
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "$# programs: --help, -h, an unknown option and the man page agree"

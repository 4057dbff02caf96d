#!/usr/bin/env bash
# help-and-options.sh SOURCE_DIR PROGRAM... [--no-man PROGRAM...]
# Each program prints its usage for --help and -h (status 0), refuses an unknown option with
# its usage (status 2), and names in --help exactly the options and DOORSWORTH_ variables its
# man page (SOURCE_DIR/packaging/man) names; those after --no-man are not installed and have
# none. The game's --help names every DOORSWORTH_ variable the code reads.
set -uo pipefail
source_dir=$1
man_dir=$source_dir/packaging/man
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

with_man=1
for program in "$@"; do
    [ "$program" = --no-man ] && { with_man=0; continue; }
    name=$(basename "$program")
    page=""
    if [ "$with_man" -eq 1 ]; then
        page=$(ls "$man_dir/$name".[0-9] 2>/dev/null | head -n1)
        [ -n "$page" ] || { fail "$name has no man page in $man_dir"; continue; }
    fi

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

    if [ -n "$page" ]; then
        # roff writes a minus as \-.
        sed 's/\\-/-/g' "$page" | options_in >"$tmp/man-options"
        options_in <"$tmp/help" >"$tmp/help-options"
        if ! diff -u "$tmp/man-options" "$tmp/help-options" >"$tmp/diff"; then
            fail "$name: what $(basename "$page") (-) and --help (+) name differs"
            cat "$tmp/diff" >&2
        fi
    fi
    if [ "$name" = doorsworth ]; then
        grep -rhoE '"DOORSWORTH_[A-Z_]*[A-Z]"' "$source_dir/engine" "$source_dir/game" \
            "$source_dir/app" --include='*.cpp' --include='*.h' | tr -d '"' | sort -u |
            grep -vxF -f <(options_in <"$tmp/help") >"$tmp/unnamed"
        if [ -s "$tmp/unnamed" ]; then
            fail "doorsworth --help does not name: $(tr '\n' ' ' <"$tmp/unnamed")"
        fi
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "--help, -h, an unknown option and the man pages agree"

#!/usr/bin/env bash
# installed-game.sh CMAKE BUILD_DIR
# Installs the build into a DESTDIR, then: the installed game runs with no variable set, and
# still does once the whole tree is moved; the checker checks the installed assets; a missing
# or damaged assets folder stops the game with status 1 and a line that names it (the only line
# when the folder's shape is wrong).
set -uo pipefail
cmake=$1
build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

DESTDIR="$tmp/dest" "$cmake" --install "$build" --prefix /opt/doorsworth >"$tmp/install.log" ||
    { cat "$tmp/install.log" >&2; exit 1; }
prefix="$tmp/dest/opt/doorsworth"
id=io.github.doorsworth.Doorsworth
for file in bin/doorsworth bin/doorsworth-check bin/doorsworth-inspect bin/doorsworth-prefs \
    share/doorsworth/Resources/Scenes/Boot.yaml share/doorsworth/fonts \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/512x512/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/doorsworth.6.gz \
    share/man/man1/doorsworth-check.1.gz; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done
if find "$prefix/share/doorsworth" -name '*.md' | grep -q .; then
    fail "the art guides were installed with the assets"
fi

# run PREFIX: the installed game for a few frames, no variable pointing anywhere.
run() {
    env -u DOORSWORTH_ASSETS -u DOORSWORTH_START_SCENE XDG_DATA_HOME="$tmp/data" \
        DOORSWORTH_FRAMES=3 "$1/bin/doorsworth" >"$tmp/out" 2>"$tmp/err"
}
run "$prefix"
status=$?
[ "$status" -eq 0 ] || { fail "the installed game: status $status"; cat "$tmp/err" >&2; }
grep -q "Assets: $prefix/share/doorsworth" "$tmp/err" ||
    fail "the installed game did not take $prefix/share/doorsworth"

env -u DOORSWORTH_ASSETS "$prefix/bin/doorsworth-check" >"$tmp/check" 2>&1 ||
    { fail "doorsworth-check on the installed assets"; cat "$tmp/check" >&2; }

mv "$tmp/dest/opt/doorsworth" "$tmp/moved"
prefix="$tmp/moved"
run "$prefix"
status=$?
[ "$status" -eq 0 ] || { fail "the moved tree: status $status"; cat "$tmp/err" >&2; }

# A first scene that does not parse: the game stops with status 1 and an error naming the
# folder, once the window is open (reading the scene needs the game's types).
printf 'objects: [\n  - {name: "' >"$prefix/share/doorsworth/Resources/Scenes/Boot.yaml"
run "$prefix"
status=$?
[ "$status" -eq 1 ] || fail "an unreadable first scene: status $status, not 1"
grep -q "^error: .*$prefix/share/doorsworth.*damaged" "$tmp/err" ||
    { fail "an unreadable first scene: no error naming the folder"; cat "$tmp/err" >&2; }

# broken WHAT: the game stops at once, with status 1 and one line naming the folder.
expect_refusal() {
    run "$prefix"
    status=$?
    [ "$status" -eq 1 ] || fail "$1: status $status, not 1"
    lines=$(wc -l <"$tmp/err")
    [ "$lines" -eq 1 ] || { fail "$1: $lines lines, not 1"; cat "$tmp/err" >&2; }
    grep -q "$prefix/share/doorsworth" "$tmp/err" || fail "$1: the folder is not named"
}
: >"$prefix/share/doorsworth/Resources/Scenes/Boot.yaml"
expect_refusal "an emptied first scene"
rm -r "$prefix/share/doorsworth/fonts"
expect_refusal "no fonts"
rm -r "$prefix/share/doorsworth"
expect_refusal "no assets folder"
echo "assets" >"$prefix/share/doorsworth"
expect_refusal "a file in place of the assets folder"

[ "$failures" -eq 0 ] || exit 1
echo "installed, moved and broken trees behave"

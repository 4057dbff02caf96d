#!/usr/bin/env bash
# Takes the screenshots that the AppStream file and the README show, from the game itself:
#   packaging/screenshots/take.sh [GAME]      (GAME defaults to build/release/app/doorsworth)
# Each is a 1280 x 720 frame drawn headless (SDL's offscreen driver) with a fresh save folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
game="${1:-$here/../../build/release/app/doorsworth}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shot NAME FRAMES VARIABLE=VALUE...: the frame FRAMES of a game started with the variables.
shot() {
    local name=$1 frames=$2
    shift 2
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/$name" \
        DOORSWORTH_FRAMES="$frames" DOORSWORTH_SCREENSHOT="$here/$name.png" "$@" "$game" \
        2>"$tmp/$name.log" || { cat "$tmp/$name.log" >&2; exit 1; }
    echo "$here/$name.png"
}
shot room 200 DOORSWORTH_START_SCENE=Game DOORSWORTH_MODE=campaign
# The first start: the splash's door opening, then the main menu.
shot splash 90
shot menu 400
shot boss 400 DOORSWORTH_START_SCENE=Boss DOORSWORTH_LEVEL=2
shot challenge 200 DOORSWORTH_START_SCENE=Game DOORSWORTH_MODE=challenge3
shot conservatory 200 DOORSWORTH_START_SCENE=Game DOORSWORTH_MODE=campaign DOORSWORTH_LEVEL=4

#!/bin/sh
# Re-renders every tune and effect into assets/Resources/Audio, then checks them all.
# Arguments, if any, are passed to check.py (for example: --png /tmp/spectrograms).
set -e
here=$(dirname "$0")
py=/usr/bin/python3  # Debian's python, which has numpy and scipy
"$py" "$here/music.py"
"$py" "$here/sfx.py"
"$py" "$here/check.py" "$@"

#!/bin/sh
# Checks and previews the room art.
#   1. lint: every SVG keeps to what nanosvg draws and states its size;
#   2. rasterises every SVG twice, with rsvg-convert and with nanosvg (svgcheck.c),
#      into build/art-preview/{rsvg,nanosvg}/;
#   3. a contact sheet per renderer (build/art-preview/sheet-*.png);
#   4. one composed room per layout, 16:9 and 19.5:9 (build/art-preview/room*.png),
#      built from the nanosvg output with the placements of Art/README.md.
# Needs librsvg2-bin, imagemagick and libsdl2-image-dev.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
res="$root/assets/Resources"
out="$root/build/art-preview"
mkdir -p "$out/rsvg" "$out/nanosvg" "$out/mock"

cd "$res"
files=$(find Art WideAssets -name '*.svg' | sort)

# --- 1. lint ---------------------------------------------------------------------------
bad=0
for f in $files; do
    if grep -Eq '<(text|tspan|filter|style|mask|clipPath|pattern|use|symbol|image|foreignObject)[ >/]|style=' "$f"; then
        echo "lint: $f: uses an element or attribute nanosvg does not draw" >&2
        bad=1
    fi
    head=$(tr '\n' ' ' < "$f" | sed -n 's/.*\(<svg[^>]*>\).*/\1/p')
    for a in width height viewBox; do
        case "$head" in
            *" $a=\""*) ;;
            *) echo "lint: $f: <svg> has no $a" >&2; bad=1 ;;
        esac
    done
    # This nanosvg reads unitless bounding-box gradient coordinates (x1="0.5") as pixels:
    # write them as percentages, or use gradientUnits="userSpaceOnUse".
    if grep -o '<\(linear\|radial\)Gradient[^>]*>' "$f" | grep -v userSpaceOnUse |
        grep -Eq ' (x1|y1|x2|y2|cx|cy|r|fx|fy)="[-0-9.]+"'; then
        echo "lint: $f: gradient coordinates without % (nanosvg misreads them)" >&2
        bad=1
    fi
    # nanosvg resolves a gradient when the shape using it is read: define it first.
    for id in $(grep -o 'url(#[A-Za-z0-9_-]*)' "$f" | sed 's/url(#\(.*\))/\1/' | sort -u); do
        use=$(grep -n "url(#$id)" "$f" | head -n1 | cut -d: -f1)
        def=$(grep -n "id=\"$id\"" "$f" | head -n1 | cut -d: -f1)
        if [ -z "$def" ] || [ "$def" -gt "$use" ]; then
            echo "lint: $f: gradient $id used before it is defined" >&2
            bad=1
        fi
    done
done
[ "$bad" -eq 0 ] || { echo "lint failed" >&2; exit 1; }

# --- 2. rasterise ----------------------------------------------------------------------
check="$out/svgcheck"
if [ ! -x "$check" ] || [ "$root/tools/art/svgcheck.c" -nt "$check" ]; then
    cc -std=c11 -Wall -Wextra -O1 "$root/tools/art/svgcheck.c" -o "$check" \
        $(pkg-config --cflags --libs SDL2_image)
fi
# shellcheck disable=SC2086
"$check" "$out/nanosvg" $files
for f in $files; do
    rsvg-convert "$f" -o "$out/rsvg/$(echo "$f" | sed 's|/|_|g; s|\.svg$||').png"
done

# --- 3. contact sheets -----------------------------------------------------------------
for r in rsvg nanosvg; do
    montage -label '%t' -geometry 220x220+6+6 -background '#3B2F5C' -fill '#FFF1C9' \
        -pointsize 11 "$out/$r"/*.png "$out/sheet-$r.png"
done

# --- 4. composed rooms -----------------------------------------------------------------
n="$out/nanosvg"
colors="#6E4A7E #2F6F73 #7A2E3A #3E6B45 #4A5A6E"
figures="ghost skeleton batSwarm mummy witch spider pumpkinHead werewolf shadowEyes jackInTheBox"
decos="candelabra grandfatherClock suitOfArmour portrait carnivorousPlant globe gramophone crystalBall bust rockingHorse"
nth() { echo "$2" | tr ' ' '\n' | sed -n "$(($1 + 1))p"; }

# plate <image> <centre x> <number>: digits 40 px apart, centred on the plate at y 240
plate() {
    num=$3
    len=${#num}
    x=$(($2 - len * 20))
    i=0
    args=""
    while [ $i -lt "$len" ]; do
        d=$(echo "$num" | cut -c$((i + 1)))
        args="$args $n/Art_Digits_digit$d.png -geometry +$((x + i * 40))+210 -composite"
        i=$((i + 1))
    done
    # shellcheck disable=SC2086
    convert "$1" $args "$1"
}

for k in 0 1 2 3 4; do
    img="$out/mock/room$k.png"
    c=$(nth $k "$colors")
    fig=$(nth $k "$figures")
    fig2=$(nth $((k + 5)) "$figures")
    deco=$(nth $k "$decos")
    convert -size 1920x1080 xc:'#1B1426' \
        \( "$n/Art_Room_wall$k.png" \( +clone -fill "$c" -colorize 100 \) -compose multiply -composite \) \
        -compose over -geometry +0+0 -composite \
        "$n/Art_Room_doorBack.png" -geometry +400+280 -composite \
        "$n/Art_WrongDoors_$fig.png" -geometry +400+280 -composite \
        "$n/Art_Room_doorBack.png" -geometry +1200+280 -composite \
        "$n/Art_Room_frame$k.png" -geometry +0+0 -composite \
        "$n/Art_Room_doorLeftOpen.png" -geometry +400+280 -composite \
        "$n/Art_Room_doorRightClosed.png" -geometry +1200+280 -composite \
        "$n/Art_Room_plateLeft.png" -geometry +460+202 -composite \
        "$n/Art_Room_plateRight.png" -geometry +1260+202 -composite \
        "$n/Art_Room_floor$k.png" -geometry +0+820 -composite \
        "$n/Art_Decorations_$deco.png" -geometry +800+290 -composite \
        "$n/Art_Didoz_idle0.png" -geometry +850+690 -composite \
        "$img"
    if [ "$deco" = portrait ]; then
        convert "$img" "$n/Art_Decorations_portraitEyes.png" -geometry +803+290 -composite "$img"
    fi
    plate "$img" 560 $((k * 20 + 7))
    plate "$img" 1360 $((k * 20 + 8))

    # 19.5:9 = 2340 x 1080: 210 px of each side picture show.
    w="$res/WideAssets/room/room$((k + 1))"
    p="$n/WideAssets_room_room$((k + 1))"
    right="$p"_wallExtension.png
    flop="-flop"
    if [ -f "$w/wallExtensionRight.svg" ]; then right="$p"_wallExtensionRight.png; flop=""; fi
    # shellcheck disable=SC2086
    convert -size 2340x1080 xc:'#1B1426' \
        \( "$p"_wallExtension.png \( +clone -fill "$c" -colorize 100 \) -compose multiply -composite \) \
        -compose over -geometry -70+0 -composite \
        \( "$right" $flop \( +clone -fill "$c" -colorize 100 \) -compose multiply -composite \) \
        -compose over -geometry +2130+0 -composite \
        "$p"_frameExtension.png -geometry -70+0 -composite \
        \( "$p"_frameExtension.png -flop \) -geometry +2130+0 -composite \
        "$p"_floorExtension.png -geometry -70+820 -composite \
        \( "$p"_floorExtension.png -flop \) -geometry +2130+820 -composite \
        "$img" -geometry +210+0 -composite \
        "$out/mock/room${k}wide.png"
    # the figure that room k does not show, behind an open right door
    convert "$img" "$n/Art_Room_doorBack.png" -geometry +1200+280 -composite \
        "$n/Art_WrongDoors_$fig2.png" -geometry +1200+280 -composite \
        "$n/Art_Room_doorRightOpen.png" -geometry +1200+280 -composite \
        "$out/mock/room${k}b.png"
done
# HUD over two rooms: the campaign bar reached to three quarters and run to half, and a
# challenge's score and timer
convert "$out/mock/room0.png" \
    "$n/Art_Hud_progressBarBack.png" -geometry +540+32 -composite \
    \( "$n/Art_Hud_progressBarBest.png" -crop 570x32+0+0 \) -geometry +580+48 -composite \
    \( "$n/Art_Hud_progressBarFill.png" -crop 380x32+0+0 \) -geometry +580+48 -composite \
    "$n/Art_Hud_goalIcon.png" -geometry +1332+10 -composite \
    "$n/Art_Hud_didozMarker.png" -geometry +830+24 -composite \
    "$n/Art_Hud_pauseButton.png" -geometry +1792+32 -composite \
    "$out/mock/hudCampaign.png"
convert "$out/mock/room1.png" \
    "$n/Art_Hud_scorePanel.png" -geometry +40+30 -composite \
    "$n/Art_Hud_timerPanel.png" -geometry +820+25 -composite \
    "$n/Art_Hud_pauseButton.png" -geometry +1792+32 -composite \
    "$out/mock/hudChallenge.png"
# the wide mock-up draws the 16:9 room over the side pictures, so a seam shows as a step.
echo "previews in $out"

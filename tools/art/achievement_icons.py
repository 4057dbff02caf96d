#!/usr/bin/env python3
"""Writes the achievement medallions: Art/Menu/Achievements/<Name>.svg (unlocked) and
<Name>_locked.svg for each of the game's 22 achievements.

Every medallion is a 128 x 128 brass ring round a night-plum disc with one glyph in cream and
candle light; the locked one is the same glyph cast in grey on a slate ring, with a padlock.
Run it again after changing a glyph: python3 tools/art/achievement_icons.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Resources', 'Art', 'Menu',
                   'Achievements')

UNLOCKED = dict(F='#FFF1C9', A='#FFD27A', B='#F4A340', D='#5A3A22', G='#7CFFB0', W='#E8F0FF',
                K='#1B1426', ring='#C89B3C', ringDark='#8A6422', disc='#3B2F5C', discDark='#2A2140')
LOCKED = dict(F='#77718A', A='#6A6480', B='#5E5874', D='#3A3450', G='#6A6480', W='#77718A',
              K='#1B1426', ring='#5E5874', ringDark='#3F3A52', disc='#2A2438', discDark='#211C2E')

O = 'stroke="{K}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def door(pips=0, star=False):
    s = f'<path d="M47 94 L47 60 Q47 42 64 42 Q81 42 81 60 L81 94Z" fill="{{D}}" {O}/>'
    s += f'<path d="M53 90 L53 61 Q53 48 64 48 Q75 48 75 61 L75 90Z" fill="{{B}}"/>'
    s += '<circle cx="70" cy="72" r="3" fill="{K}"/>'
    s += f'<rect x="40" y="92" width="48" height="8" rx="3" fill="{{D}}" {O}/>'
    # One candle flame per floor, in a row over the door.
    xs = {1: [64], 2: [57, 71], 3: [50, 64, 78], 4: [46, 58, 70, 82], 5: [42, 53, 64, 75, 86]}
    for x in xs.get(pips, []):
        s += f'<circle cx="{x}" cy="30" r="4.5" fill="{{A}}" {O}/>'
    if star:
        s += (f'<polygon points="64,18 68,27 78,27 70,33 73,42 64,37 55,42 58,33 50,27 60,27" '
              f'fill="{{A}}" {O}/>')
    return s


GLYPHS = {
    'BeatFloor01': door(1),
    'BeatFloor02': door(2),
    'BeatFloor03': door(3),
    'BeatFloor04': door(4),
    'BeatFloor05': door(5),
    'BeatFloor99': door(0, star=True),
    # The tutorial's skull.
    'BeatBossSkull':
        f'<path d="M36 60 Q36 30 64 30 Q92 30 92 60 Q92 74 82 80 L82 94 L46 94 L46 80 Q36 74 36 60Z" '
        f'fill="{{W}}" {O}/>'
        '<circle cx="52" cy="62" r="8" fill="{K}"/><circle cx="76" cy="62" r="8" fill="{K}"/>'
        '<path d="M64 70 L59 80 L69 80Z" fill="{K}"/>'
        '<path d="M55 86 L55 94 M64 86 L64 94 M73 86 L73 94" stroke="{K}" stroke-width="4" '
        'stroke-linecap="round"/>',
    # A helmet with its visor and plume.
    'BeatBossKnight':
        f'<path d="M64 24 Q80 16 90 26 Q76 26 72 34" fill="{{B}}" {O}/>'
        f'<path d="M40 98 L40 60 Q40 32 64 32 Q88 32 88 60 L88 98Z" fill="{{W}}" {O}/>'
        '<rect x="46" y="58" width="36" height="9" rx="3" fill="{K}"/>'
        '<path d="M64 72 L64 94" stroke="{K}" stroke-width="4" stroke-linecap="round"/>'
        '<circle cx="54" cy="82" r="2.5" fill="{K}"/><circle cx="74" cy="82" r="2.5" fill="{K}"/>',
    # A bear's head.
    'BeatBossBear':
        f'<circle cx="42" cy="40" r="11" fill="{{D}}" {O}/><circle cx="86" cy="40" r="11" fill="{{D}}" {O}/>'
        f'<circle cx="64" cy="64" r="30" fill="{{D}}" {O}/>'
        f'<ellipse cx="64" cy="76" rx="14" ry="11" fill="{{A}}" {O}/>'
        '<ellipse cx="64" cy="71" rx="5" ry="4" fill="{K}"/>'
        '<circle cx="52" cy="56" r="4" fill="{K}"/><circle cx="76" cy="56" r="4" fill="{K}"/>',
    # The butler's bow tie.
    'BeatBossButler':
        f'<path d="M26 46 L58 60 L58 72 L26 86 Q20 66 26 46Z" fill="{{W}}" {O}/>'
        f'<path d="M102 46 L70 60 L70 72 L102 86 Q108 66 102 46Z" fill="{{W}}" {O}/>'
        f'<rect x="54" y="56" width="20" height="20" rx="5" fill="{{A}}" {O}/>',
    # The maestro's quaver.
    'BeatBossMaestro':
        f'<path d="M68 28 L68 82" stroke="{{K}}" stroke-width="13" stroke-linecap="round"/>'
        f'<path d="M68 28 L68 82" stroke="{{F}}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M68 28 Q92 36 88 62 Q84 48 68 46Z" fill="{{F}}" {O}/>'
        f'<ellipse cx="56" cy="86" rx="15" ry="11" fill="{{F}}" {O}/>',
    # The twins: one light face, one dark.
    'BeatBossTwin':
        f'<circle cx="50" cy="62" r="22" fill="{{W}}" {O}/>'
        f'<circle cx="78" cy="66" r="22" fill="{{D}}" {O}/>'
        '<circle cx="43" cy="58" r="3.5" fill="{K}"/><circle cx="55" cy="58" r="3.5" fill="{K}"/>'
        '<path d="M43 70 Q49 74 55 70" fill="none" stroke="{K}" stroke-width="3.5" stroke-linecap="round"/>'
        '<circle cx="73" cy="62" r="3.5" fill="{F}"/><circle cx="85" cy="62" r="3.5" fill="{F}"/>'
        '<path d="M73 76 Q79 72 85 76" fill="none" stroke="{F}" stroke-width="3.5" stroke-linecap="round"/>',
    # An old key.
    'LostAndFound':
        f'<circle cx="42" cy="64" r="16" fill="{{A}}" {O}/><circle cx="42" cy="64" r="6" fill="{{disc}}"/>'
        f'<path d="M56 58 L98 58 L98 70 L90 70 L90 80 L82 80 L82 70 L56 70Z" fill="{{A}}" {O}/>',
    # A magnifying glass.
    'CuriousKid':
        f'<path d="M70 72 L96 98" stroke="{{K}}" stroke-width="16" stroke-linecap="round"/>'
        f'<path d="M70 72 L96 98" stroke="{{D}}" stroke-width="8" stroke-linecap="round"/>'
        f'<circle cx="54" cy="54" r="24" fill="{{W}}" fill-opacity="0.35" {O}/>'
        f'<circle cx="54" cy="54" r="24" fill="none" stroke="{{A}}" stroke-width="6"/>'
        '<path d="M42 46 Q46 38 54 36" fill="none" stroke="{F}" stroke-width="4" stroke-linecap="round"/>',
    # Five doors' worth of arrows.
    'OnARoll':
        ''.join(f'<path d="M{x} 40 L{x + 18} 64 L{x} 88" fill="none" stroke="{{K}}" stroke-width="13" '
                f'stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="M{x} 40 L{x + 18} 64 L{x} 88" fill="none" stroke="{{A}}" stroke-width="5" '
                f'stroke-linecap="round" stroke-linejoin="round"/>' for x in (30, 52, 74)),
    # Eyes glowing under a bed.
    'TheMonstersUnderTheBed':
        f'<rect x="30" y="42" width="68" height="18" rx="6" fill="{{B}}" {O}/>'
        f'<path d="M34 60 L34 94 M94 60 L94 94" stroke="{{K}}" stroke-width="11" stroke-linecap="round"/>'
        f'<path d="M34 60 L34 94 M94 60 L94 94" stroke="{{D}}" stroke-width="5" stroke-linecap="round"/>'
        f'<ellipse cx="54" cy="80" rx="8" ry="6" fill="{{G}}" {O}/>'
        f'<ellipse cx="74" cy="80" rx="8" ry="6" fill="{{G}}" {O}/>'
        '<circle cx="54" cy="80" r="2.5" fill="{K}"/><circle cx="74" cy="80" r="2.5" fill="{K}"/>',
    # A table lamp with its shade.
    'GotADegreeInInteriorDesign':
        f'<path d="M44 60 L52 28 L76 28 L84 60Z" fill="{{A}}" {O}/>'
        f'<path d="M64 60 L64 88" stroke="{{K}}" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="M64 60 L64 88" stroke="{{D}}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M46 98 Q46 86 64 86 Q82 86 82 98Z" fill="{{D}}" {O}/>',
}


def crown(points, jewels):
    # A crown of `points` spikes with `jewels` stones, for the endless run's three ranks.
    left, right, top, base = 30, 98, 34, 84
    step = (right - left) / (points - 1)
    d = f'M{left} {base} '
    for i in range(points):
        x = left + i * step
        d += f'L{x:.1f} {top} '
        if i < points - 1:
            d += f'L{x + step / 2:.1f} {top + 22} '
    d += f'L{right} {base}Z'
    s = f'<path d="{d}" fill="{{A}}" {O}/>'
    s += f'<rect x="{left - 2}" y="{base - 2}" width="{right - left + 4}" height="12" rx="4" fill="{{B}}" {O}/>'
    for i in range(jewels):
        x = 64 + (i - (jewels - 1) / 2) * 20
        s += f'<circle cx="{x:.1f}" cy="70" r="5" fill="{{G}}" {O}/>'
    for i in range(points):
        s += f'<circle cx="{left + i * step:.1f}" cy="{top}" r="3.5" fill="{{F}}" {O}/>'
    return s


GLYPHS['MansionApprentice'] = crown(3, 1)
GLYPHS['MansionLord'] = crown(4, 2)
GLYPHS['MansionKing'] = crown(5, 3)
# Sound: a horn with its waves; light: a bolt.
GLYPHS['FasterThanSound'] = (
    f'<path d="M28 54 L44 54 L66 36 L66 92 L44 74 L28 74Z" fill="{{F}}" {O}/>'
    + ''.join(f'<path d="M{76 + 9 * i} {50 - 6 * i} Q{86 + 11 * i} 64 {76 + 9 * i} {78 + 6 * i}" '
              f'fill="none" stroke="{{K}}" stroke-width="11" stroke-linecap="round"/>'
              f'<path d="M{76 + 9 * i} {50 - 6 * i} Q{86 + 11 * i} 64 {76 + 9 * i} {78 + 6 * i}" '
              f'fill="none" stroke="{{A}}" stroke-width="4" stroke-linecap="round"/>' for i in range(3)))
GLYPHS['FasterThanLight'] = (
    f'<path d="M72 20 L40 70 L60 70 L52 108 L88 52 L66 52 L78 20Z" fill="{{A}}" {O}/>')

LOCK = ('<g transform="translate(92 92)">'
        '<path d="M-10 -2 L-10 -10 Q-10 -20 0 -20 Q10 -20 10 -10 L10 -2" fill="none" stroke="#1B1426" '
        'stroke-width="10" stroke-linecap="round"/>'
        '<path d="M-10 -2 L-10 -10 Q-10 -20 0 -20 Q10 -20 10 -10 L10 -2" fill="none" stroke="#9A94AE" '
        'stroke-width="4" stroke-linecap="round"/>'
        '<rect x="-16" y="-4" width="32" height="26" rx="5" fill="#9A94AE" stroke="#1B1426" '
        'stroke-width="4" stroke-linejoin="round"/>'
        '<circle cx="0" cy="7" r="4" fill="#1B1426"/><path d="M0 8 L0 15" stroke="#1B1426" '
        'stroke-width="3" stroke-linecap="round"/></g>')


def medallion(glyph, colours, locked):
    c = dict(colours)
    body = glyph.format(**c)
    s = ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
         '<defs><radialGradient id="disc" cx="50%" cy="40%" r="60%">'
         f'<stop offset="0" stop-color="{c["disc"]}"/><stop offset="1" stop-color="{c["discDark"]}"/>'
         '</radialGradient></defs>\n')
    s += (f'<circle cx="64" cy="64" r="60" fill="{c["ringDark"]}" stroke="#1B1426" stroke-width="4"/>'
          f'<circle cx="64" cy="62" r="56" fill="{c["ring"]}"/>'
          f'<circle cx="64" cy="64" r="46" fill="url(#disc)" stroke="#1B1426" stroke-width="4"/>\n')
    s += body + '\n'
    if locked:
        s += LOCK + '\n'
    return s + '</svg>\n'


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, glyph in GLYPHS.items():
        with open(os.path.join(OUT, name + '.svg'), 'w') as f:
            f.write(medallion(glyph, UNLOCKED, False))
        with open(os.path.join(OUT, name + '_locked.svg'), 'w') as f:
            f.write(medallion(glyph, LOCKED, True))
    print(f'{len(GLYPHS)} achievements, {2 * len(GLYPHS)} files in {os.path.normpath(OUT)}')


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Draws the home looks' artwork as small SVG files into resources/images/:

- the clock dials of the three clock kinds ("clock_bg_*", "clock_bg_dark_*"): a ring with
  marks and a see-through face, so the prayer arcs drawn behind the dial show through;
- the second-hand pictures ("clockwise_seconds_*"), pointing at 12 o'clock;
- the background pictures of looks 2 and 3 in light and dark ("home_fragment_*");
- the face picker's thumbnails ("clock_thumb_*"): a dial on a solid face with its hands at
  10:10, and the white check mark of the chosen face ("check_color_white").

Run from anywhere: python3 tools/artwork/make-artwork.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "images")


def write(name, body, w, h):
    path = os.path.join(OUT, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h))
        f.write(body)
        f.write("</svg>\n")


def polar(r, deg, c=110.0):
    a = math.radians(deg - 90)
    return c + r * math.cos(a), c + r * math.sin(a)


# Kind 1: bars for the hours, ticks for the minutes.
def dial_ticks(ring, mark, face, face_opacity):
    out = ['  <circle cx="110" cy="110" r="104" fill="%s" fill-opacity="%.2f" stroke="%s" stroke-width="6"/>\n'
           % (face, face_opacity, ring)]
    for i in range(60):
        hour = i % 5 == 0
        x1, y1 = polar(96 if not hour else 84, i * 6)
        x2, y2 = polar(99, i * 6)
        out.append('  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n'
                   % (x1, y1, x2, y2, mark, "4" if hour else "1.5"))
    out.append('  <circle cx="110" cy="110" r="6" fill="%s"/>\n' % mark)
    return "".join(out)


# Kind 2: the twelve numerals.
def dial_numerals(ring, mark, face, face_opacity):
    out = ['  <circle cx="110" cy="110" r="104" fill="%s" fill-opacity="%.2f" stroke="%s" stroke-width="3"/>\n'
           % (face, face_opacity, ring),
           '  <circle cx="110" cy="110" r="97" fill="none" stroke="%s" stroke-width="1" stroke-opacity="0.6"/>\n' % ring]
    for h in range(1, 13):
        x, y = polar(80, h * 30)
        size = 22 if h % 3 == 0 else 16
        out.append('  <text x="%.1f" y="%.1f" font-family="Roboto, sans-serif" font-size="%d" font-weight="bold" '
                   'fill="%s" text-anchor="middle" dominant-baseline="central">%d</text>\n' % (x, y, size, mark, h))
    out.append('  <circle cx="110" cy="110" r="6" fill="%s"/>\n' % mark)
    return "".join(out)


# Kind 3: dots, larger at the quarters.
def dial_dots(ring, mark, face, face_opacity):
    out = ['  <circle cx="110" cy="110" r="104" fill="%s" fill-opacity="%.2f"/>\n' % (face, face_opacity),
           '  <circle cx="110" cy="110" r="104" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="2 6"/>\n' % ring]
    for h in range(12):
        x, y = polar(88, h * 30)
        out.append('  <circle cx="%.1f" cy="%.1f" r="%d" fill="%s"/>\n' % (x, y, 7 if h % 3 == 0 else 4, mark))
    out.append('  <circle cx="110" cy="110" r="6" fill="%s"/>\n' % mark)
    return "".join(out)


KINDS = {1: dial_ticks, 2: dial_numerals, 3: dial_dots}

# name: (kind, ring, marks, face fill, face opacity)
DIALS = {
    "clock_bg_1": (1, "#174A5D", "#174A5D", "#FFFFFF", 0.35),
    "clock_bg_2": (1, "#2EB3E2", "#1B1B1B", "#FFFFFF", 0.35),
    "clock_bg_3": (1, "#C0A062", "#3A3A3A", "#FFF8EC", 0.40),
    "clock_bg_4": (1, "#808080", "#000000", "#FFFFFF", 0.30),
    "clock_bg_6": (2, "#FFFFFF", "#FFFFFF", "#000000", 0.25),
    "clock_bg_7": (2, "#174A5D", "#174A5D", "#FFFFFF", 0.35),
    "clock_bg_8": (2, "#2EB3E2", "#2EB3E2", "#FFFFFF", 0.20),
    "clock_bg_9": (2, "#C0A062", "#5A4320", "#FFF8EC", 0.40),
    "clock_bg_10": (3, "#174A5D", "#174A5D", "#FFFFFF", 0.35),
    "clock_bg_11": (3, "#FF8C00", "#3A3A3A", "#FFFFFF", 0.35),
    "clock_bg_dark_1": (1, "#FFFFFF", "#FFFFFF", "#000000", 0.30),
    "clock_bg_dark_2": (1, "#2EB3E2", "#FFFFFF", "#000000", 0.30),
    "clock_bg_dark_3": (1, "#6DA2B3", "#E0E0E0", "#000000", 0.30),
    "clock_bg_dark_4": (3, "#DAA520", "#DAA520", "#000000", 0.30),
    "clock_bg_dark_7": (2, "#FFFFFF", "#FFFFFF", "#000000", 0.30),
    "clock_bg_dark_9": (3, "#FF8C00", "#FFFFFF", "#000000", 0.30),
    "clock_bg_dark_10": (3, "#FF0000", "#FFFFFF", "#000000", 0.30),
}

# name: (colour, with a ring at the centre, frame height)
SECOND_HANDS = {
    "clockwise_seconds_blue": ("#2EB3E2", False, 200),
    "clockwise_seconds_dark_1": ("#FF8C00", True, 200),
    "clockwise_seconds_dark_3": ("#FF8C00", False, 200),
    "clockwise_seconds_6": ("#FFFFFF", False, 200),
    "clockwise_seconds_dark_10": ("#FF0000", False, 200),
    "clockwise_seconds_9": ("#DAA520", False, 220),
    "clockwise_seconds_dark_11": ("#FFD400", False, 220),
}


def second_hand(colour, ring, height):
    cx, cy = 100, height / 2
    tip = cy - 84
    tail = cy + 20
    out = ['  <line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n'
           % (cx, tail, cx, tip, colour),
           '  <circle cx="%d" cy="%.1f" r="4.5" fill="%s"/>\n' % (cx, cy, colour)]
    if ring:
        out.append('  <circle cx="%d" cy="%.1f" r="9" fill="none" stroke="%s" stroke-width="2.5"/>\n' % (cx, cy, colour))
    return "".join(out)


# Backgrounds of the pictured looks: a soft vertical gradient with two gentle arches.
BACKGROUNDS = {
    "home_fragment_3": ("#E8F1F7", "#BFD7E6", "#FFFFFF", 0.45),       # look 2, light
    "home_fragment_2": ("#F6EFE3", "#E2D3B8", "#FFFFFF", 0.45),       # look 3, light
    "home_fragment_dark_3": ("#0F3442", "#061A22", "#2EB3E2", 0.10),  # look 2, dark
    "home_fragment_dark_2": ("#2B2118", "#120D08", "#FFB800", 0.08),  # look 3, dark
}


def background(top, bottom, accent, alpha):
    return ('  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>\n'
            '  <rect width="390" height="844" fill="url(#g)"/>\n'
            '  <path d="M-40 844 L-40 520 Q195 330 430 520 L430 844 Z" fill="%s" fill-opacity="%.2f"/>\n'
            '  <path d="M-40 844 L-40 650 Q195 500 430 650 L430 844 Z" fill="%s" fill-opacity="%.2f"/>\n'
            '  <circle cx="330" cy="120" r="70" fill="%s" fill-opacity="%.2f"/>\n'
            % (top, bottom, accent, alpha, accent, alpha, accent, alpha / 2))


# Thumbnail: the dial it stands for, on a solid face, hands at 10:10.
THUMBS = {
    "clock_thumb_1": "clock_bg_1", "clock_thumb_2": "clock_bg_2", "clock_thumb_3": "clock_bg_3",
    "clock_thumb_4": "clock_bg_4", "clock_thumb_5": "clock_bg_dark_2", "clock_thumb_6": "clock_bg_6",
    "clock_thumb_7": "clock_bg_7", "clock_thumb_9": "clock_bg_9", "clock_thumb_10": "clock_bg_10",
}


def thumbnail(dial):
    kind, ring, mark, face, _ = DIALS[dial]
    solid = "#1B1B1B" if face == "#000000" else face
    body = '  <circle cx="110" cy="110" r="106" fill="%s"/>\n' % solid
    body += KINDS[kind](ring, mark, solid, 1.0)
    hx, hy = polar(50, 305)
    mx, my = polar(78, 60)
    body += ('  <line x1="110" y1="110" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n'
             '  <line x1="110" y1="110" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n'
             % (hx, hy, mark, mx, my, mark))
    return body


CHECK = ('  <circle cx="110" cy="110" r="30" fill="#2EB3E2"/>\n'
         '  <path d="M95 111 L106 122 L127 99" fill="none" stroke="#FFFFFF" stroke-width="7" '
         'stroke-linecap="round" stroke-linejoin="round"/>\n')


def main():
    for name, (kind, ring, mark, face, opacity) in DIALS.items():
        write(name, KINDS[kind](ring, mark, face, opacity), 220, 220)
    for name, (colour, ring, height) in SECOND_HANDS.items():
        write(name, second_hand(colour, ring, height), 200, height)
    for name, colours in BACKGROUNDS.items():
        write(name, background(*colours), 390, 844)
    for name, dial in THUMBS.items():
        write(name, thumbnail(dial), 220, 220)
    write("check_color_white", CHECK, 220, 220)


if __name__ == "__main__":
    main()

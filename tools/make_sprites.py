#!/usr/bin/env python3
"""Draws every picture of the app as SVG into assets/sprites/.

Interface pictures are drawn here in code; exercise figures come from two tables in
tools/: poses.tsv (named body poses as joint angles) and exercise_figures.tsv (which
poses each exercise's strips pass through). The exercise kind and sides are read from
data/ESERCIZI/SCR_E<id>_TESTO.ini when it exists, else from tools/exercise_poses.tsv.

Origins: a picture's drawing origin is the point (0, 0) of its viewBox, so a centred
picture has viewBox "-w/2 -h/2 w h" and a top-left one "0 0 w h". INDEX.tsv lists every
picture with its size, origin and role.

Run: python3 tools/make_sprites.py            (writes assets/sprites/)
     python3 tools/make_sprites.py --check    (fails when the folder is out of date)
"""
import configparser
import csv
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import figures  # noqa: E402  (the figure module lies beside this script)

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "sprites"
TOOLS = ROOT / "tools"

APP = "#eb3f79"          # app colour (235,63,121)
APP_LIGHT = "#f5a3c0"
APP_PALE = "#fde8ef"
TEAL = "#58c1b6"         # overlay frame (88,193,182)
GREEN = "#92d961"        # (146,217,97)
GREEN_DARK = "#4caf50"   # (76,175,80)
BLUE = "#4a8bf5"         # (74,139,245)
PINK = "#dd5682"         # (221,86,130)
GREY = "#808080"
LIGHT_GREY = "#d3d3d3"
WHITE = "#ffffff"
SKIN = "#f2c9a5"
DARK = "#404040"


def fmt(v):
    """Short number text for SVG coordinates."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


class Sheet:
    """The set of pictures being drawn: name -> (svg text, width, height, origin, role)."""

    def __init__(self):
        self.items = {}
        self.skeletons = []  # one row per exercise animation frame (FIGURES.tsv)

    def add(self, name, w, h, body, origin="centre", role=""):
        if name in self.items:
            raise SystemExit(f"make_sprites: {name} drawn twice")
        if origin == "centre":
            ox, oy = w / 2, h / 2
        elif origin == "topleft":
            ox, oy = 0, 0
        elif origin == "leftmiddle":
            ox, oy = 0, h / 2
        else:
            raise SystemExit(f"make_sprites: unknown origin {origin}")
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
               f'viewBox="{fmt(-ox)} {fmt(-oy)} {fmt(w)} {fmt(h)}">{body}</svg>\n')
        self.items[name] = (svg, w, h, (ox, oy), role)


# ---------------------------------------------------------------- shape helpers

def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{extra}/>'


def ring(cx, cy, r, stroke, width, extra=""):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{stroke}" '
            f'stroke-width="{fmt(width)}"{extra}/>')


def rect(x, y, w, h, fill, rx=0, extra=""):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} fill="{fill}"{extra}/>'


def path(d, fill="none", stroke=None, width=0, cap="round"):
    s = f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linecap="{cap}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}/>'


def polyline(points, stroke, width):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return path(d, stroke=stroke, width=width)


def arc_path(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, clockwise from the top)."""
    def pt(a):
        t = math.radians(a)
        return cx + r * math.sin(t), cy - r * math.cos(t)
    (x0, y0), (x1, y1) = pt(a0), pt(a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 {large} 1 {fmt(x1)} {fmt(y1)}"


def group(body, dx=0, dy=0, scale=1.0):
    return f'<g transform="translate({fmt(dx)} {fmt(dy)}) scale({scale})">{body}</g>'


# Capital letters as strokes on a 10 x 14 grid (top-left origin), for lettering pictures:
# the renderer draws no SVG text, so words are paths.
LETTERS = {
    "A": "M0 14 L5 0 L10 14 M2 9 H8",
    "C": "M10 2 A7 7 0 1 0 10 12",
    "E": "M10 0 H0 V14 H10 M0 7 H8",
    "I": "M5 0 V14",
    "K": "M0 0 V14 M10 0 L0 8 M3.5 6 L10 14",
    "L": "M0 0 V14 H10",
    "N": "M0 14 V0 L10 14 V0",
    "O": "M5 0 A5 7 0 1 0 5.01 0 Z",
    "R": "M0 14 V0 H6 A3.5 3.5 0 0 1 6 7 H0 M5 7 L10 14",
    "S": "M10 1.5 A5 3.5 0 0 0 0 3.5 A5 3.5 0 0 0 5 7 A5 3.5 0 0 1 10 10.5 A5 3.5 0 0 1 0 12.5",
    "T": "M0 0 H10 M5 0 V14",
    "V": "M0 0 L5 14 L10 0",
    "Z": "M0 0 H10 L0 14 H10",
    " ": "",
}
LETTER_WIDTH = {"I": 4, " ": 6}


def lettering(text, x, y, size, colour, weight):
    """Strokes `text` with its top-left at (x, y); `size` is the capital height."""
    s = size / 14
    parts, cx = [], x
    for ch in text:
        d = LETTERS[ch]
        w = LETTER_WIDTH.get(ch, 10)
        shift = (w - 10) / 2 if ch == "I" else 0
        if d:
            parts.append(f'<path transform="translate({fmt(cx + shift * s)} {fmt(y)}) scale({fmt(s)})" d="{d}" '
                         f'fill="none" stroke="{colour}" stroke-width="{fmt(weight / s)}" stroke-linecap="round" '
                         f'stroke-linejoin="round"/>')
        cx += (w + 4) * s
    return "".join(parts), cx - x - 4 * s


# ---------------------------------------------------------------- interface pictures

def draw_interface(sh):
    # Plain one-pixel fills, stretched by the screens.
    fills = {
        "SPR_PIXEL_BIANCO": WHITE, "SPR_PIXEL_BLU": BLUE, "SPR_PIXEL_E5E5E5": "#e5e5e5",
        "SPR_PIXEL_FB": "#3a5795", "SPR_PIXEL_GRIGIO_d3d3d3": LIGHT_GREY, "SPR_PIXEL_ROSA": PINK,
        # Weekday plates: white bold names read on both (4.6:1 and 4.1:1).
        "SPR_PIXEL_GRIGIO_757575": "#757575", "SPR_PIXEL_VERDE_388e3c": "#388e3c",
        "SPR_PIXEL_VERDE": GREEN, "SPR_PIXEL_GIALLO": "#dfaf2f", "SPR_PIXEL_APP": APP,
        "SPR_PIXEL_MENU_01": "#7dcbe7", "SPR_PIXEL_MENU_02": "#58c1b6", "SPR_PIXEL_MENU_03": "#80e891",
        "SPR_PIXEL_MENU_04": "#d8d748", "SPR_PIXEL_MENU_05": "#f6b54c", "SPR_PIXEL_MENU_06": "#f5943d",
        "SPR_PIXEL_MENU_07": "#d64c4d",
    }
    for name, colour in fills.items():
        sh.add(name, 1, 1, rect(0, 0, 1, 1, colour), "topleft", "plain fill")
    sh.add("SPR_PIXEL_NERO_TRASPARENTE", 1, 1, rect(0, 0, 1, 1, "#000000", extra=' fill-opacity="0.8"'),
           "topleft", "black fill at 80 % opacity")

    # Logo: a white ring holding a V whose right arm ends in a heartbeat.
    logo = ring(0, 0, 34, WHITE, 6) + path("M-17 -14 L-3 16 L7 -6 L12 2 L20 -18", stroke=WHITE, width=7)
    sh.add("SPR_LOGO", 80, 80, logo, role="app logo (top bar, drawn white at half size)")
    word, width = lettering("VIVAKOR", 0, 0, 84, WHITE, 13)
    # Home draws it at half size from x 80 with the trainer picture over the band's left part, so
    # the word sits in the right part of the picture, clear of the trainer.
    sh.add("SPR_SCRITTA_HOME", 600, 120, group(word, 600 - width * 0.68 - 20, 30, 0.68), "topleft",
           "home header lettering (drawn white at half size)")

    # White icons, tinted by the screens.
    icons = {
        "SPR_ICO_PLAY": (40, path("M-10 -15 L15 0 L-10 15 Z", fill=WHITE, stroke=WHITE, width=4), "play"),
        "SPR_ICO_CHECK": (40, path("M-14 1 L-4 11 L15 -10", stroke=WHITE, width=6), "tick"),
        "SPR_ICO_LOCK": (40, rect(-12, -3, 24, 19, WHITE, 3) + path("M-7 -3 V-9 A7 7 0 0 1 7 -9 V-3",
                                                                     stroke=WHITE, width=4), "padlock"),
        "SPR_ICO_ATTIVITA": (40, path("M-17 2 H-9 L-4 -12 L3 14 L8 -2 H17", stroke=WHITE, width=4), "activity"),
        "SPR_ICO_CLOSE": (40, path("M-11 -11 L11 11 M11 -11 L-11 11", stroke=WHITE, width=5), "close"),
        "SPR_ICO_CHEVRON_RIGHT": (30, path("M-5 -10 L5 0 L-5 10", stroke=WHITE, width=4), "chevron"),
        "SPR_ICO_FRECCIA_DX": (40, path("M-14 0 H13 M3 -10 L13 0 L3 10", stroke=WHITE, width=4), "right arrow"),
        "SPR_ICO_PLUS": (40, path("M0 -13 V13 M-13 0 H13", stroke=WHITE, width=5), "plus"),
        "SPR_ICO_MENO": (40, path("M-13 0 H13", stroke=WHITE, width=5), "minus"),
        "SPR_ICO_UOMO": (40, ring(-4, 5, 9, WHITE, 4) + path("M3 -2 L14 -13 M5 -13 H14 V-4", stroke=WHITE, width=4),
                         "man"),
        "SPR_ICO_DONNA": (40, ring(0, -5, 9, WHITE, 4) + path("M0 4 V16 M-6 11 H6", stroke=WHITE, width=4), "woman"),
        "SPR_ICO_CONDIVIDI": (40, circle(-10, 0, 5, WHITE) + circle(10, -11, 5, WHITE) + circle(10, 11, 5, WHITE)
                              + path("M-10 0 L10 -11 M-10 0 L10 11", stroke=WHITE, width=3), "share"),
        "SPR_ICO_CONDIVIDI_IOS": (40, path("M-9 -4 H-13 V15 H13 V-4 H9 M0 7 V-15 M-7 -8 L0 -15 L7 -8",
                                           stroke=WHITE, width=3), "share (box and arrow)"),
        "SPR_ICO_GOOGLE": (40, path("M-12 -6 H12 L10 15 H-10 Z M-6 -6 V-10 A6 6 0 0 1 6 -10 V-6",
                                    stroke=WHITE, width=3), "store bag"),
        "SPR_ICO_TWITTER": (40, path("M-14 -11 H14 V7 H-2 L-10 14 V7 H-14 Z", stroke=WHITE, width=3),
                            "speech bubble"),
        "SPR_ICO_EDIT": (40, path("M-12 12 L-10 4 L6 -12 L12 -6 L-4 10 Z M2 -8 L8 -2", stroke=WHITE, width=3)
                         + path("M-14 16 H14", stroke=WHITE, width=2), "pencil"),
        "SPR_ICO_CALENDAR_RANGE": (40, rect(-14, -10, 28, 24, "none", 3,
                                            f' stroke="{WHITE}" stroke-width="3"')
                                   + rect(-14, -10, 28, 7, WHITE) + path("M-8 -15 V-7 M8 -15 V-7", stroke=WHITE, width=3)
                                   + rect(-9, 2, 5, 5, WHITE) + rect(-2, 2, 5, 5, WHITE) + rect(5, 2, 5, 5, WHITE),
                                   "calendar"),
        "SPR_ICO_SKIP": (30, path("M-11 -9 L1 0 L-11 9 Z M0 -9 L11 0 L0 9 Z", fill=WHITE)
                         + path("M12 -9 V9", stroke=WHITE, width=3), "skip forward"),
        "SPR_ICO_LENTE": (40, ring(-3, -3, 9, WHITE, 4) + path("M4 4 L13 13", stroke=WHITE, width=5), "magnifying glass"),
        "SPR_ICO_INVITA": (40, circle(-4, -7, 6, WHITE) + path("M-15 13 A11 9 0 0 1 7 13 Z", fill=WHITE)
                           + path("M12 -6 V6 M6 0 H18", stroke=WHITE, width=3), "invite a friend"),
        "SPR_ICO_PAUSA": (40, rect(-11, -13, 7, 26, WHITE, 2) + rect(4, -13, 7, 26, WHITE, 2), "pause"),
        "SPR_ICO_STOP": (40, rect(-11, -11, 22, 22, WHITE, 3), "stop"),
        "SPR_ICO_INFO": (40, circle(0, -10, 3.5, WHITE) + path("M-4 -2 H1 V12 M-5 12 H7", stroke=WHITE, width=4),
                         "information"),
        "SPR_PUNTO": (14, circle(0, 0, 6, WHITE), "chart dot"),
        "SPR_FRECCIA_BACK": (40, path("M14 0 H-13 M-3 -10 L-13 0 L-3 10", stroke=WHITE, width=4),
                             "back arrow (Android and desktop)"),
        "SPR_FRECCIA_BACK_IOS": (40, path("M5 -13 L-7 0 L5 13", stroke=WHITE, width=4), "back arrow (iOS)"),
        "SPR_FACEBOOK_ICO": (30, path("M3 14 V1 H8 L9 -4 H3 V-7 C3 -9 4 -10 6 -10 H9 V-14 H5 C0 -14 -2 -11 -2 -7 "
                                      "V-4 H-6 V1 H-2 V14 Z", fill=WHITE), "social network mark"),
    }
    for name, (size, body, role) in icons.items():
        sh.add(name, size, size, body, role=role + " icon (white, tinted)")

    # Goal tick in two frames: open circle, then filled circle with a tick.
    sh.add("SPR_CHECK_0", 40, 40, ring(0, 0, 15, WHITE, 3), role="goal tick, not achieved (white, tinted)")
    sh.add("SPR_CHECK_1", 40, 40, circle(0, 0, 17, WHITE)
           + path("M-8 1 L-2 7 L9 -6", stroke="#000000", width=4, cap="round").replace('stroke="#000000"',
                                                                                      'stroke="#000000" stroke-opacity="0.45"'),
           role="goal tick, achieved (white, tinted)")

    # The chart range menu's panel, stretched to 200 x 400: white with faint lines between its
    # three options.
    sh.add("SPR_MENU_RANGE", 200, 400, rect(0, 0, 200, 400, WHITE)
           + path("M12 133.3 H188 M12 266.7 H188", stroke=LIGHT_GREY, width=1, cap="butt"), "topleft",
           role="chart range menu panel")
    sh.add("SPR_CERCHIO_PULITO", 70, 70, circle(0, 0, 35, WHITE), role="plain white circle (play buttons, pause page)")

    # Big icons for coloured plates (settings, language, units, home section cards).
    gear = []
    for k in range(8):
        gear.append(f'<rect x="-9" y="-52" width="18" height="22" rx="3" fill="{WHITE}" transform="rotate({k * 45})"/>')
    gear_body = "".join(gear) + ring(0, 0, 30, WHITE, 16) + circle(0, 0, 12, "none")
    sh.add("SPR_ICONA_INGRANAGGIO", 120, 120, gear_body, role="gear on the settings plates (white)")
    globe = (ring(0, 0, 42, WHITE, 6) + path("M-42 0 H42 M0 -42 V42", stroke=WHITE, width=4)
             + path("M0 -42 C-24 -20 -24 20 0 42 M0 -42 C24 -20 24 20 0 42", stroke=WHITE, width=4)
             + path("M-36 -21 H36 M-36 21 H36", stroke=WHITE, width=3))
    sh.add("SPR_ICONA_LINGUA", 120, 120, globe, role="language plate icon (white)")
    outline = f' stroke="{WHITE}" stroke-width="6"'
    ticks = "".join(path(f"M{x} -16 V{-2 if x % 20 else 4}", stroke=WHITE, width=4) for x in range(-40, 41, 10))
    ruler = '<g transform="rotate(-35)">' + rect(-50, -16, 100, 32, "none", 4, outline) + ticks + "</g>"
    sh.add("SPR_ICONA_UNITA", 120, 120, ruler, role="units plate icon (white)")
    sh.add("SPR_ICONA_DIETA", 160, 130,
           circle(0, 5, 40, WHITE) + ring(0, 5, 28, "#aa47bb", 4) + path("M-62 -35 V-5 M-70 -35 V-18 A8 8 0 0 0 -54 -18 V-35 M-62 -5 V50",
                                                                         stroke=WHITE, width=6)
           + path("M60 -35 C72 -20 70 0 60 5 V50", stroke=WHITE, width=7), role="diet card icon (white)")
    sh.add("SPR_ICONA_CONSIGLI", 160, 130,
           path("M-22 20 A34 34 0 1 1 22 20 V34 H-22 Z", fill=WHITE) + rect(-18, 40, 36, 8, WHITE, 3)
           + rect(-12, 52, 24, 7, WHITE, 3) + path("M-8 20 V4 L0 -4 L8 4 V20", stroke="#45619d", width=4),
           role="tips card icon (white)")
    sh.add("SPR_ICONA_STATISTICHE", 160, 130,
           rect(-55, 10, 22, 40, WHITE, 3) + rect(-25, -15, 22, 65, WHITE, 3) + rect(5, -35, 22, 85, WHITE, 3)
           + rect(35, -5, 22, 55, WHITE, 3) + path("M-50 -20 L-15 -45 L15 -30 L55 -60", stroke=WHITE, width=5),
           role="statistics card icon (white)")
    sh.add("SPR_ICONA_ELENCO_ESERCIZI", 160, 130,
           rect(-62, -48, 124, 96, "none", 10, f' stroke="{WHITE}" stroke-width="7"')
           + path("M-14 -22 L22 0 L-14 22 Z", fill=WHITE, stroke=WHITE, width=6), role="exercise-list card icon (white)")

    # Command bar toggles, on and off (placed by their left edge on the bar's middle line). On: the
    # symbol in the app colour on a white disc. Off: a grey outline, the symbol greyed and struck
    # through, so the two read apart at a glance.
    OFF_GREY = "#9e9e9e"
    OFF_STRIKE = "#616161"

    def toggle(symbol, on):
        if on:
            return circle(35, 0, 27, WHITE) + group(symbol(APP), 35, 0)
        return (ring(35, 0, 25.5, OFF_GREY, 3) + group(symbol(OFF_GREY), 35, 0)
                + path("M17 -18 L53 18", stroke="#f0f0f0", width=10) + path("M17 -18 L53 18", stroke=OFF_STRIKE, width=4))

    def note(c):
        return path("M-6 9 V-14 L10 -18 V5", stroke=c, width=4) + circle(-10, 10, 5, c) + circle(6, 6, 5, c)

    def breath(c):
        return path("M-16 -9 C-8 -15 0 -3 8 -9 S16 -9 18 -11 M-16 1 C-8 -5 0 7 8 1 S16 1 18 -1 M-16 11 C-8 5 0 17 8 11",
                    stroke=c, width=3.5)

    def voice(c):
        return (path("M-13 -6 H-6 L3 -14 V14 L-6 6 H-13 Z", fill=c)
                + path("M8 -7 A10 10 0 0 1 8 7 M12 -12 A16 16 0 0 1 12 12", stroke=c, width=3))

    for base, symbol in (("SPR_MUSIC", note), ("SPR_RESPIRO", breath), ("SPR_VOCE", voice)):
        sh.add(base + "_ON", 70, 60, toggle(symbol, True), "leftmiddle", "command bar toggle, on")
        sh.add(base + "_OFF", 70, 60, toggle(symbol, False), "leftmiddle", "command bar toggle, off")

    # Timer rings: a full thin track with a thick three-quarter arc, so the turn is visible.
    def timer_ring(r, colour):
        return (ring(0, 0, r, colour, 6, ' stroke-opacity="0.3"')
                + path(arc_path(0, 0, r, 0, 270), stroke=colour, width=14) + circle(0, -r, 11, colour))
    sh.add("SPR_CERCHIO_AZZURRO", 280, 280, timer_ring(125, BLUE), role="rest timer ring (turns)")
    sh.add("SPR_CERCHIO_VERDE", 190, 190, timer_ring(82, GREEN), role="work timer ring (turns)")
    sh.add("SPR_SPINNER", 60, 60, path(arc_path(0, 0, 20, 0, 280), stroke=GREEN, width=7), role="loader spinner (turns)")
    sh.add("SPR_LOADING", 90, 90, ring(0, 0, 36, LIGHT_GREY, 8) + path(arc_path(0, 0, 36, 300, 420), stroke=GREEN, width=8),
           role="inbox loading picture")
    sh.add("SPR_CARICATO", 120, 100,
           rect(-50, -35, 100, 70, WHITE, 8, f' stroke="{LIGHT_GREY}" stroke-width="5"')
           + path("M-48 -30 L0 8 L48 -30", stroke=LIGHT_GREY, width=5) + circle(38, 28, 16, GREEN)
           + path("M31 28 L36 33 L45 22", stroke=WHITE, width=4), role="empty inbox picture")

    # Store and video badges for the resources cards.
    sh.add("SPR_BADGE_ANDROID", 60, 60, path("M-16 -6 H16 V16 A4 4 0 0 1 12 20 H-12 A4 4 0 0 1 -16 16 Z", fill=WHITE)
           + path("M-16 -10 A16 14 0 0 1 16 -10 Z", fill=WHITE) + path("M-10 -26 L-6 -20 M10 -26 L6 -20", stroke=WHITE, width=3),
           role="Android store badge (white)")
    sh.add("SPR_BADGE_IOS", 60, 60, path("M0 -12 C8 -20 20 -14 20 -2 C20 12 10 22 4 20 C2 19 -2 19 -4 20 C-10 22 -20 12 "
                                         "-20 -2 C-20 -14 -8 -20 0 -12 Z", fill=WHITE)
           + path("M1 -14 C2 -20 6 -24 10 -24", stroke=WHITE, width=3), role="iOS store badge (white)")
    sh.add("SPR_BADGE_VIDEO", 60, 60, rect(-22, -15, 44, 30, WHITE, 8) + path("M-6 -8 L9 0 L-6 8 Z", fill="#cc181e"),
           role="video badge (white)")

    # Generic pictures of the home cards and transitions.
    sh.add("SPR_PROGRAMMA_PLACEHOLDER", 160, 120, circle(0, 0, 50, WHITE, ' fill-opacity="0.35"')
           + path("M-16 -24 L26 0 L-16 24 Z", fill=WHITE), role="program card picture until one is set")
    sh.add("SPR_FANPAGE", 400, 150, rect(-200, -75, 400, 150, "#45619d") + group(
        path("M3 14 V1 H8 L9 -4 H3 V-7 C3 -9 4 -10 6 -10 H9 V-14 H5 C0 -14 -2 -11 -2 -7 V-4 H-6 V1 H-2 V14 Z", fill=WHITE),
        0, 0, 4), role="fan page card top")


def draw_trainer(sh):
    """The trainer: a friendly coach in the app's colours, standing, arms crossed."""
    w, h = 150, 200
    b = []
    b.append(path("M25 200 C25 140 40 112 75 112 C110 112 125 140 125 200 Z", fill=APP))           # shirt
    b.append(path("M60 112 L75 132 L90 112", fill=WHITE, stroke=WHITE, width=2))                   # collar
    b.append(rect(66, 92, 18, 22, SKIN, 4))                                                          # neck
    b.append(circle(75, 62, 36, SKIN))                                                              # head
    b.append(path("M39 58 C38 28 56 18 76 18 C98 18 114 30 111 58 C104 44 92 38 76 38 C60 38 46 44 39 58 Z",
                  fill="#5a3a2a"))                                                                  # hair
    b.append(rect(38, 44, 74, 9, WHITE, 4))                                                         # headband
    b.append(circle(62, 66, 4, DARK) + circle(88, 66, 4, DARK))                                     # eyes
    b.append(path("M62 80 C68 88 82 88 88 80", stroke=DARK, width=3))                               # smile
    b.append(path("M40 160 C55 150 95 150 110 160 L110 175 C95 166 55 166 40 175 Z", fill="#c73068"))  # crossed arms
    b.append(circle(40, 167, 10, SKIN) + circle(110, 167, 10, SKIN))
    b.append(path("M75 132 V150", stroke=WHITE, width=2) + circle(75, 153, 5, "#f5f5f5"))            # whistle
    sh.add("SPR_TRAINER_BIG_BIG", w, h, "".join(b), "topleft", "trainer picture (prompts, home header)")
    sh.add("SPR_TESTATA_HOME", 200, 150, group("".join(b), -60, -80, 0.8)
           + circle(55, -30, 22, WHITE, ' fill-opacity="0.4"') + circle(75, 20, 12, WHITE, ' fill-opacity="0.3"'),
           role="home group header picture")


# ---------------------------------------------------------------- figures

FRAME = 300           # an animation frame is 300 x 300 with its origin at the centre
FLOOR_LINE = path(f"M-130 {figures.FLOOR + 1} H130", stroke="#ececec", width=3)


def load_poses():
    return figures.load_poses(TOOLS / "poses.tsv")


def read_exercise_info(eid, fallback):
    """(kind, split) of an exercise: from its data file when there is one."""
    ini = ROOT / "data" / "ESERCIZI" / f"SCR_E{eid}_TESTO.ini"
    if ini.exists():
        cp = configparser.ConfigParser(interpolation=None, strict=False)
        cp.read(ini, encoding="utf-8-sig")
        kind = int(float(cp.get("Info", "Animazione", fallback="0")))
        split = cp.get("Info", "SplitCompleto", fallback="none").strip() == "split"
        return kind, split
    if eid in fallback:
        return fallback[eid]
    raise SystemExit(f"make_sprites: no kind known for exercise {eid}")


def read_pose_hints():
    out = {}
    path_ = TOOLS / "exercise_poses.tsv"
    if not path_.exists():
        return out
    with open(path_, encoding="utf-8") as f:
        for row in csv.reader(f, delimiter="\t"):
            if len(row) < 3 or not row[0].strip().isdigit():
                continue
            out[row[0].strip()] = (int(row[1]), row[2].strip().lower() in ("split", "1", "yes"))
    return out


def parse_keys(cell, poses, where):
    names = [s.strip() for s in cell.split(">") if s.strip()]
    for n in names:
        if n not in poses:
            raise SystemExit(f"make_sprites: {where}: unknown pose {n}")
    return [poses[n] for n in names]


TICKS_PER_SECOND = 30   # the runtime steps a strip one frame a tick


def strip_length(kind, move_s, where):
    """Frames of a strip whose movement takes move_s seconds at one frame a tick.

    Kinds 1 to 3 play a strip out and back, 2 (N - 1) ticks; kind 4 loops it, N ticks.
    The holds of kind 1 stand still on top of that and are not counted here.
    """
    if move_s <= 0:
        raise SystemExit(f"make_sprites: {where}: no tempo (move_s)")
    ticks = move_s * TICKS_PER_SECOND
    n = round(ticks) if kind == 4 else round(ticks / 2) + 1
    return max(n, 4)


def draw_exercises(sh, skeletons):
    poses = load_poses()
    hints = read_pose_hints()
    table = TOOLS / "exercise_figures.tsv"
    if not table.exists():
        return
    with open(table, encoding="utf-8") as f:
        rows = [r for r in csv.reader(f, delimiter="\t") if r and not r[0].startswith("#") and r[0] != "id"]
    for row in rows:
        row += [""] * (7 - len(row))
        eid, a, b, c, icon, hint, tempo = (x.strip() for x in row[:7])
        kind, split = read_exercise_info(eid, hints)
        where = f"exercise {eid}"
        strips = {"A": parse_keys(a, poses, where)}
        if kind in (2, 3):
            strips["B"] = parse_keys(b, poses, where)
        if kind == 3:
            strips["C"] = parse_keys(c, poses, where)
        for s, keys in strips.items():
            if len(keys) < 2:
                raise SystemExit(f"make_sprites: {where}: strip {s} needs two key poses")
        names = {}
        if split and kind != 3:
            names = {"A": f"SPR_E{eid}_ESECUZIONE_DX", "B": f"SPR_E{eid}_ESECUZIONE_DX_B"}
        else:
            names = {"A": f"SPR_E{eid}_ESECUZIONE", "B": f"SPR_E{eid}_ESECUZIONE_B", "C": f"SPR_E{eid}_ESECUZIONE_C"}
            if split:  # kind 3 starts on the right-side strip and then alternates the plain ones
                names["DX"] = f"SPR_E{eid}_ESECUZIONE_DX"
        count = strip_length(kind, float(tempo or 0), where)
        frames = {}
        for s, keys in strips.items():
            fs = figures.strip_poses(keys, count, kind == 4)
            frames[s] = [(p, figures.place(p)) for p in fs]
        # One horizontal shift for the whole exercise keeps the figure still between strips.
        lo, hi = math.inf, -math.inf
        for fs in frames.values():
            for _, j in fs:
                x0, x1 = figures.extent(j)
                lo, hi = min(lo, x0), max(hi, x1)
        dx = -(lo + hi) / 2
        if hi - lo > FRAME - 16:
            raise SystemExit(f"make_sprites: {where}: figure {hi - lo:.0f} wide does not fit")
        top = min(figures.top(j) for fs in frames.values() for _, j in fs)
        if top < -FRAME / 2 + 4:
            raise SystemExit(f"make_sprites: {where}: figure reaches {-top - FRAME / 2:.0f} above its frame")
        for s, fs in frames.items():
            targets = [names[s]] + ([names["DX"]] if s == "A" and "DX" in names else [])
            for target in targets:
                for i, (p, j) in enumerate(fs):
                    sh.add(f"{target}_{i}", FRAME, FRAME, FLOOR_LINE + figures.figure_svg(j, p, dx),
                           role=f"exercise {eid} animation, strip {s}, frame {i}")
                    skeletons.append(figures.skeleton_row(target, i, p, j))
        # Icon: the figure in its most telling pose on a pale disc.
        icon_pose = parse_keys(icon, poses, where)[0] if icon else strips["A"][-1]
        sh.add(f"SPR_E{eid}_ICONA", 120, 120, circle(0, 0, 60, APP_PALE) + centred_figure(icon_pose, 0, 32 - 68 * 0.33, 0.33),
               role=f"exercise {eid} icon")
        # Hint: the easier variant's two ends side by side, on a white card, in green.
        hint_keys = parse_keys(hint, poses, where) if hint else strips["A"][:1] + strips["A"][-1:]
        card = rect(-108.5, -61, 217, 122, WHITE, 10)
        for k, p in enumerate(hint_keys[:2]):
            card += centred_figure(p, -52 + 104 * k, 4, 0.32, shirt=GREEN_DARK)
        card += path("M-10 0 H8 M2 -7 L9 0 L2 7", stroke=GREY, width=3)
        sh.add(f"SPR_E{eid}_SENONCELAFAI", 217, 122, card, role=f"exercise {eid} easier variant")


def centred_figure(pose, x, y, scale, shirt=APP):
    """One pose drawn centred across at (x, y), at a scale, on its floor line."""
    j = figures.place(pose)
    x0, x1 = figures.extent(j)
    return group(FLOOR_LINE + figures.figure_svg(j, pose, -(x0 + x1) / 2, shirt), x, y - 60 * scale, scale)


# ---------------------------------------------------------------- pictures named by the data

def draw_rest(sh, poses):
    lying = poses.get("lie_back_rest")
    body = centred_figure(lying, 0, 10, 0.95) if lying else ""
    z, _ = lettering("Z", 0, 0, 26, BLUE, 5)
    z2, _ = lettering("Z", 0, 0, 18, BLUE, 4)
    body += group(z, 40, -80) + group(z2, 78, -105)
    body += path("M-100 -70 A34 34 0 1 0 -62 -112 A27 27 0 0 1 -100 -70 Z", fill="#f6b54c")
    sh.add("SPR_RIPOSO_ESECUZIONE", 300, 240, body, role="rest day picture")


# ---------------------------------------------------------------- program, goal and app pictures

# Digits as strokes on the 10 x 14 grid of LETTERS, for the numbers on goal badges.
DIGITS = {
    "0": "M5 0 A5 7 0 1 0 5.01 0 Z", "1": "M2 3 L6 0 V14", "2": "M0 3 A5 4 0 1 1 9 6 L0 14 H10",
    "3": "M0 1 H9 L4 6 A4.5 4.2 0 1 1 0 12", "4": "M7 14 V0 L0 10 H10", "5": "M9 0 H1 L0 6 A5 4.5 0 1 1 0 13",
    "6": "M8 0 A7 8 0 0 0 0 9 A5 4.8 0 1 0 1 7", "7": "M0 0 H10 L4 14", "8": "M5 7 A4 3.5 0 1 1 5.01 7 A5 3.5 0 1 0 5 7 Z",
    "9": "M9 7 A5 4.8 0 1 0 9 5 A7 8 0 0 1 2 14",
}


def numerals(text, cx, cy, size, colour, weight):
    """The digits of `text` centred on (cx, cy); `size` is their height."""
    k = size / 14
    width = len(text) * 10 * k + (len(text) - 1) * 3 * k
    out, x = [], cx - width / 2
    for ch in text:
        out.append(f'<path transform="translate({fmt(x)} {fmt(cy - size / 2)}) scale({fmt(k)})" d="{DIGITS[ch]}" '
                   f'fill="none" stroke="{colour}" stroke-width="{fmt(weight / k)}" stroke-linecap="round" '
                   f'stroke-linejoin="round"/>')
        x += 13 * k
    return "".join(out)


def sparkles(points, opacity="0.35"):
    """Soft white discs behind a picture on a coloured band."""
    return "".join(circle(x, y, r, WHITE, f' fill-opacity="{opacity}"') for x, y, r in points)


def calendar_sheet(x, y, w, h, weeks, done, colour):
    """A calendar page: a coloured header, `weeks` rows of seven days, the first `done` ticked."""
    body = rect(x, y, w, h, WHITE, 10) + rect(x, y, w, 26, colour, 10) + rect(x, y + 14, w, 12, colour)
    body += circle(x + w * 0.3, y + 2, 5, DARK) + circle(x + w * 0.7, y + 2, 5, DARK)
    cell_w, cell_h = (w - 16) / 7, (h - 38) / weeks
    for row in range(weeks):
        for col in range(7):
            n = row * 7 + col
            cx, cy = x + 8 + cell_w * (col + 0.5), y + 32 + cell_h * (row + 0.5)
            if n < done:
                body += circle(cx, cy, min(cell_w, cell_h) * 0.36, GREEN)
                body += path(f"M{fmt(cx - 4)} {fmt(cy)} L{fmt(cx - 1)} {fmt(cy + 3)} L{fmt(cx + 4)} {fmt(cy - 3)}",
                             stroke=WHITE, width=2)
            else:
                body += circle(cx, cy, min(cell_w, cell_h) * 0.18, LIGHT_GREY)
    return body


def bolt(x, y, k, colour):
    return path(f"M{fmt(x + 4 * k)} {fmt(y - 20 * k)} L{fmt(x - 8 * k)} {fmt(y + 2 * k)} H{fmt(x + 1 * k)} "
                f"L{fmt(x - 4 * k)} {fmt(y + 20 * k)} L{fmt(x + 9 * k)} {fmt(y - 4 * k)} H{fmt(x)} Z", fill=colour)


def draw_program_pictures(sh, poses):
    """The program pictures: a figure doing the program's work on the card's coloured top (the
    big cards) or beside the calendar page of a calendar program (the band over its calendar)."""
    def fig(name, x, y, scale, shirt=WHITE):
        # x, y = where the figure stands: its feet on that point.
        return centred_figure(poses[name], x, y - 68 * scale, scale, shirt=shirt)
    cards = {
        "SPR_PROGRAMMA_P93": (sparkles([(-95, -10, 40), (95, 10, 34), (0, 8, 58)], "0.22")
                              + bolt(-62, -8, 1.6, "#ffd54f") + bolt(70, -22, 1.1, "#ffd54f")
                              + fig("jump_up", 0, 62, 0.44, "#ffd54f"), "HIIT circuit card: a jump between lightning bolts"),
        "SPR_PROGRAMMA_P76": (sparkles([(-100, 0, 40), (100, -10, 36), (0, 10, 60)], "0.22")
                              + fig("crunch_up", 0, 58, 0.62), "abs card: a crunch"),
        "SPR_PROGRAMMA_P73": (sparkles([(-90, 0, 40), (90, 0, 40)], "0.22") + fig("f_jack_open", 0, 62, 0.46),
                              "cardio card: a jumping jack"),
        "SPR_PROGRAMMA_P74": (sparkles([(-90, 0, 40), (90, 0, 40)], "0.22") + fig("squat", 0, 62, 0.5),
                              "toning card: a squat"),
        "SPR_PROGRAMMA_P80": (sparkles([(-90, 0, 40), (90, 0, 40)], "0.22") + fig("fold", 0, 62, 0.5),
                              "cool-down card: a forward fold"),
    }
    for name, (body, role) in cards.items():
        sh.add(name, 300, 140, body, role=role)
    # The calendar bands (220 high over the column): the weeks to come and a figure at work.
    bands = {
        "SPR_PROGRAMMA_P75": (4, 9, "lunge_r", "4-week challenge band: four weeks of days, the first ones ticked"),
        "SPR_PROGRAMMA_P77": (2, 5, "squat_hands", "next-level band: two weeks of days, the first ones ticked"),
    }
    for name, (weeks, done, pose, role) in bands.items():
        body = sparkles([(-150, -50, 46), (160, 60, 40), (40, -70, 24)], "0.25")
        body += group(calendar_sheet(-70, -70, 140, 140, weeks, done, DARK), -85, 0)
        body += fig(pose, 100, 85, 0.6)
        sh.add(name, 420, 200, body, role=role)


# Goals: the exercise and the target of each, in a colour of its own.
GOALS = {
    "13": ("f_jack_open", "30", "#ff7043", False),
    "14": ("pushup_down", "20", "#5c6bc0", False),
    "15": ("forearm_plank", "45", "#26a69a", True),
    "16": ("jump_up", "15", "#ef5350", False),
    "17": ("squat", "25", "#ab47bc", False),
    "18": ("forearm_plank", "2", "#8d6e63", True),
    "19": (None, "7", "#26a69a", False),
    "20": ("mc_r", "50", "#ffa726", False),
}


def goal_badge(x, y, r, number, colour, timed):
    """The goal's target on a white disc: a count, or seconds and minutes on a stopwatch."""
    body = ""
    if timed:
        body += rect(x - r * 0.22, y - r * 1.28, r * 0.44, r * 0.3, WHITE, r * 0.08)
    body += circle(x, y, r, WHITE) + ring(x, y, r * 0.86, colour, r * 0.12)
    body += numerals(number, x, y, r * (0.75 if len(number) < 2 else 0.7), colour, r * 0.16)
    return body


def draw_goal_pictures(sh, poses):
    for gid, (pose, number, colour, timed) in GOALS.items():
        pale = _pale(colour)
        if pose:
            small = centred_figure(poses[pose], -4, 28 - 68 * 0.26, 0.26)
            big = centred_figure(poses[pose], 0, 82 - 68 * 0.7, 0.7)
        else:  # the first week of the challenge: its calendar page
            small = group(calendar_sheet(-22, -22, 44, 44, 1, 7, colour), -4, 0)
            big = calendar_sheet(-95, -55, 130, 110, 1, 7, colour) + centred_figure(poses["stand_arms_up"], 62, 30, 0.42)
        sh.add(f"SPR_O{gid}_ICONA", 90, 90, circle(0, 0, 42, pale) + small + goal_badge(27, 27, 15, number, colour, timed),
               role=f"goal {gid} row icon: its exercise and target")
        art = circle(0, 0, 118, pale) + big + goal_badge(78, -70, 34, number, colour, timed)
        art += "".join(path(f"M{fmt(x)} {fmt(y - 7)} L{fmt(x + 2)} {fmt(y - 2)} L{fmt(x + 7)} {fmt(y)} L{fmt(x + 2)} "
                            f"{fmt(y + 2)} L{fmt(x)} {fmt(y + 7)} L{fmt(x - 2)} {fmt(y + 2)} L{fmt(x - 7)} {fmt(y)} "
                            f"L{fmt(x - 2)} {fmt(y - 2)} Z", fill=colour) for x, y in ((-88, -62), (-70, 70), (92, 40)))
        sh.add(f"SPR_O{gid}_ILLUSTRAZIONE", 260, 260, art, role=f"goal {gid} illustration: its exercise and target")


def _pale(colour):
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % tuple(round(v + (255 - v) * 0.82) for v in (r, g, b))


# The other apps: one colour and one white symbol each.
APP_ICONS = {
    "App_A": ("#eb3f79", ring(0, 0, 30, WHITE, 6) + path("M-15 -12 L-3 14 L6 -5 L10 2 L17 -16", stroke=WHITE, width=6),
              "home workouts: the app's mark"),
    "App_L": ("#26a69a", rect(-30, -6, 60, 12, WHITE, 4) + rect(-34, -18, 12, 36, WHITE, 4) + rect(22, -18, 12, 36, WHITE, 4)
              + rect(-42, -11, 8, 22, WHITE, 3) + rect(34, -11, 8, 22, WHITE, 3), "exercise guide: a dumbbell"),
    "App_D": ("#5c6bc0", rect(-28, -24, 56, 50, "none", 6, f' stroke="{WHITE}" stroke-width="5"') + rect(-28, -24, 56, 13, WHITE, 4)
              + path("M-15 -32 V-18 M15 -32 V-18", stroke=WHITE, width=5)
              + path("M-14 6 L-5 14 L14 -4", stroke=WHITE, width=5), "training programs: a calendar with a tick"),
    "App_N": ("#7cb342", path("M-30 0 H30 A30 28 0 0 1 -30 0 Z", fill=WHITE)
              + path("M-6 -4 C-18 -22 -4 -34 8 -36 C12 -22 6 -10 -6 -4 Z M4 -6 C10 -20 24 -22 30 -18 C26 -8 16 -4 4 -6 Z",
                     fill=WHITE), "light recipes: a bowl with leaves"),
    "App_E": ("#ffa726", rect(-26, -30, 52, 60, "none", 5, f' stroke="{WHITE}" stroke-width="5"')
              + path("M-15 -16 H15 M-15 -4 H15 M-15 8 H4", stroke=WHITE, width=4)
              + path("M10 26 L30 -2 L37 4 L17 32 L8 34 Z", fill=WHITE), "blog: a page and a pen"),
    "App_G": ("#42a5f5", ring(0, 0, 32, WHITE, 5) + path("M-10 -8 A10 10 0 1 1 2 2 Q0 4 0 10", stroke=WHITE, width=6)
              + circle(0, 21, 4, WHITE), "questions: a question mark"),
    "App_F": ("#ab47bc", path("M0 -32 L9 -10 L32 -8 L14 7 L20 30 L0 17 L-20 30 L-14 7 L-32 -8 L-9 -10 Z", fill=WHITE),
              "what's new: a star"),
    "App_H": ("#ef5350", ring(0, 0, 26, WHITE, 12) + path("M-18 -18 L-8 -8 M18 -18 L8 -8 M-18 18 L-8 8 M18 18 L8 8",
                                                         stroke="#ef5350", width=7), "support: a lifebuoy"),
}


def draw_app_icons(sh):
    for key, (colour, symbol, role) in APP_ICONS.items():
        sh.add(f"SPR_ICONA_{key}", 110, 110, rect(-50, -50, 100, 100, colour, 22) + symbol, role=f"app icon, {role}")


def draw_content_pictures(sh, poses):
    draw_program_pictures(sh, poses)
    draw_goal_pictures(sh, poses)
    draw_app_icons(sh)


def draw_data_named(sh):
    """Pictures whose names come from the data files (programs, goals, apps, videos, bands)."""
    names_file = TOOLS / "asset_names_from_data.txt"
    if not names_file.exists():
        return
    wanted = [ln.strip() for ln in names_file.read_text(encoding="utf-8").splitlines()]
    wanted = [n for n in wanted if n.startswith("SPR_") and not n.startswith("SPR_E") and n not in sh.items]
    palette = [APP, TEAL, BLUE, "#f6b54c", "#aa47bb", GREEN_DARK, "#d64c4d", "#45619d"]
    for k, name in enumerate(sorted(wanted)):
        colour = palette[k % len(palette)]
        if name.startswith("SPR_PROGRAMMA_"):
            body = (circle(0, 0, 52, WHITE, ' fill-opacity="0.3"') + circle(0, 0, 36, WHITE)
                    + path("M-10 -16 L18 0 L-10 16 Z", fill=colour, stroke=colour, width=5))
            sh.add(name, 160, 120, body, role="program card picture")
        elif name.startswith("SPR_O") and name.endswith("_ICONA"):
            body = circle(0, 0, 40, colour) + path("M-16 16 V-4 M-4 16 V-14 M8 16 V2 M20 16 V-20", stroke=WHITE, width=6)
            sh.add(name, 90, 90, body, role="goal row icon")
        elif name.startswith("SPR_O") and name.endswith("_ILLUSTRAZIONE"):
            body = (circle(0, 0, 110, APP_PALE) + path("M-60 50 L-20 -10 L10 20 L60 -60", stroke=colour, width=14)
                    + path("M36 -62 H62 V-36", stroke=colour, width=14))
            sh.add(name, 260, 260, body, role="goal illustration")
        elif name.startswith("SPR_ICONA_"):
            body = rect(-50, -50, 100, 100, colour, 22) + path("M-18 -24 L26 0 L-18 24 Z", fill=WHITE)
            sh.add(name, 110, 110, body, role="app icon")
        else:
            body = (rect(-80, -55, 160, 110, colour, 8) + circle(0, 0, 26, WHITE, ' fill-opacity="0.9"')
                    + path("M-8 -12 L13 0 L-8 12 Z", fill=colour))
            sh.add(name, 160, 110, body, role="picture named by the data")


def draw_social(sh):
    """Pictures of the social screens: hub icons, friend rows."""
    # Messages: an envelope whose flap meets in the middle.
    sh.add("SPR_ICO_MESSAGGI", 40, 40, rect(-15, -10, 30, 21, "none", 3, f' stroke="{WHITE}" stroke-width="3"')
           + path("M-14 -8 L0 3 L14 -8", stroke=WHITE, width=3), role="received messages icon (white, tinted)")
    # Friend row: a plate with a portrait circle on the left and a tick circle on the right.
    def friend_row(ticked):
        body = (rect(-200, -26, 400, 52, WHITE, 10, f' stroke="{LIGHT_GREY}" stroke-width="2"')
                + circle(-170, 0, 17, LIGHT_GREY) + circle(-170, -5, 6, WHITE)
                + path("M-181 11 A11 8 0 0 1 -159 11", fill=WHITE))
        if ticked:
            body += circle(170, 0, 16, GREEN_DARK) + path("M162 0 L168 6 L179 -6", stroke=WHITE, width=4)
        else:
            body += ring(170, 0, 15, LIGHT_GREY, 3)
        return body
    sh.add("SPR_PULSANTE_SCELGO_0", 404, 56, friend_row(False), role="friend row, not ticked")
    sh.add("SPR_PULSANTE_SCELGO_1", 404, 56, friend_row(True), role="friend row, ticked")
    # Inbox: the envelope of the loader, the SKIP bar and the profile placeholder.
    sh.add("SPR_MAIL", 120, 90, rect(-55, -38, 110, 76, BLUE, 10) + path("M-50 -32 L0 6 L50 -32", stroke=WHITE, width=6),
           role="requests loader envelope")
    sh.add("SPR_SKIP_MESSAGGI", 180, 100, rect(0, 0, 180, 100, WHITE, 0), "topleft",
           role="SKIP bar (white, tinted grey, stretched to the panel)")
    sh.add("SPR_FOTO_PROFILO", 64, 64, rect(0, 0, 64, 64, LIGHT_GREY, 8) + circle(32, 25, 12, WHITE)
           + path("M12 58 A20 16 0 0 1 52 58 Z", fill=WHITE), "topleft", role="profile picture placeholder")
    # Leaderboard: the loader's and the board's marks, a row in two frames, the score button.
    sh.add("SPR_CLASSIFICA_LOADER", 40, 40, ring(20, 20, 14, GREEN, 5), "topleft", role="leaderboard loader mark")
    sh.add("SPR_CLASSIFICA", 40, 40, rect(6, 22, 8, 14, BLUE) + rect(16, 10, 8, 26, BLUE) + rect(26, 16, 8, 20, BLUE),
           "topleft", role="leaderboard mark")
    for frame, fill in ((0, WHITE), (1, "#c8e6c9")):
        sh.add(f"SPR_PULSANTE_CLASSIFICATO_{frame}", 380, 55,
               rect(0, 0, 380, 55, fill, 8, f' stroke="{LIGHT_GREY}" stroke-width="2"'), "topleft",
               role="leaderboard row, " + ("plain" if frame == 0 else "selected"))
    sh.add("SPR_POST_SCORE", 36, 36, circle(0, 0, 18, APP) + path("M0 9 V-9 M-7 -2 L0 -9 L7 -2", stroke=WHITE, width=3),
           role="score button")


# ---------------------------------------------------------------- output

def build():
    sh = Sheet()
    draw_interface(sh)
    draw_trainer(sh)
    poses = load_poses() if (TOOLS / "poses.tsv").exists() else {}
    draw_rest(sh, poses)
    draw_exercises(sh, sh.skeletons)
    draw_content_pictures(sh, poses)
    draw_data_named(sh)
    draw_social(sh)
    return sh


def index_text(sh):
    lines = ["name\twidth\theight\torigin_x\torigin_y\trole"]
    for name in sorted(sh.items):
        _, w, h, (ox, oy), role = sh.items[name]
        lines.append(f"{name}\t{fmt(w)}\t{fmt(h)}\t{fmt(ox)}\t{fmt(oy)}\t{role}")
    return "\n".join(lines) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    sh = build()
    files = {f"{n}.svg": item[0] for n, item in sh.items.items()}
    files["INDEX.tsv"] = index_text(sh)
    files["FIGURES.tsv"] = figures.skeleton_table(sh.skeletons)
    stale = [p for p in OUT.glob("*.svg") if p.name not in files] if OUT.exists() else []
    changed = [n for n, text in files.items()
               if not (OUT / n).exists() or (OUT / n).read_text(encoding="utf-8") != text]
    if check:
        if changed or stale:
            print(f"make_sprites: assets/sprites is out of date ({len(changed)} changed, {len(stale)} stale)")
            return 1
        return 0
    OUT.mkdir(parents=True, exist_ok=True)
    for n in changed:
        (OUT / n).write_text(files[n], encoding="utf-8")
    for p in stale:
        p.unlink()
    print(f"make_sprites: {len(sh.items)} pictures, {len(changed)} written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

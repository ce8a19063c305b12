"""Menu and HUD pieces: currency, buttons, the panel, stamps, the joystick and menu icons.

The icons have no badge of their own (they sit on buttons and panels drawn by the game), just
the outlined symbol with a soft shadow on a transparent background. Square pictures are in
design units (100 across); the button and the panel are drawn in pixels.
"""

import math

from raster import (INK, WHITE, Group, alpha, arc, bezier, circle, darken, ellipse, hexc, lighten,
                    mix, path, ring, rrect, star)
from shapes import (GOLD, GOLD_DARK, STEEL, STEEL_DARK, STEEL_MID, finish, frame, gear_path,
                    heater_path, skull, sword, vgrad)

GOLD_LIGHT = hexc("#fff0a0")
BLUE = hexc("#3f8cff")
GREEN = hexc("#3fbf4a")
RED = hexc("#e8383a")
PARCHMENT = hexc("#f3e2b8")


def coin(c):
    g = Group()
    g.fill(circle(50.0, 52.0, 40.0), GOLD_DARK)
    g.fill(circle(50.0, 48.0, 40.0), vgrad(8.0, 88.0, GOLD_LIGHT, GOLD, GOLD_DARK))
    g.fill(ring(50.0, 48.0, 32.0, 28.0), alpha(GOLD_DARK, 0.8), ink=False)
    g.fill(star(50.0, 48.0, 20.0, 8.5, 5), GOLD_DARK, ink=False)
    g.fill(star(50.0, 46.5, 18.0, 7.5, 5), lighten(GOLD, 0.35), ink=False)
    g.fill(ellipse(34.0, 30.0, 9.0, 5.0, -40.0), (1, 1, 1, 0.6), ink=False)
    finish(g, c, ow=2.6)


def gem(c):
    g = Group()
    top, left, right, bottom = 18.0, 12.0, 88.0, 88.0
    table_y = 36.0
    outline = [(30.0, top), (70.0, top), (right, table_y), (50.0, bottom), (left, table_y)]
    g.fill(outline, hexc("#2a7be8"))
    facets = [
        ([(30.0, top), (70.0, top), (62.0, table_y), (38.0, table_y)], hexc("#9fe0ff")),
        ([(30.0, top), (38.0, table_y), (left, table_y)], hexc("#5ab8ff")),
        ([(70.0, top), (right, table_y), (62.0, table_y)], hexc("#3b8ef0")),
        ([(left, table_y), (38.0, table_y), (50.0, bottom)], hexc("#3a9af5")),
        ([(38.0, table_y), (62.0, table_y), (50.0, bottom)], hexc("#66c2ff")),
        ([(62.0, table_y), (right, table_y), (50.0, bottom)], hexc("#1f5fc8")),
    ]
    for pts, col in facets:
        g.fill(pts, col, ink=False)
    for (a, b) in (((38.0, table_y), (50.0, bottom)), ((62.0, table_y), (50.0, bottom)),
                   ((left, table_y), (right, table_y))):
        g.line(a, b, 0.9, alpha(hexc("#0c2a6a"), 0.5), ink=False)
    g.fill(star(36.0, 25.0, 7.0, 1.6, 4), WHITE, ink=False)
    finish(g, c, ow=2.6)


def button(c, pressed=False):
    """A 256 x 96 rounded button face; the pressed one is darker and sits lower."""
    top = hexc("#ffb547")
    bottom = hexc("#e0701c")
    if pressed:
        top, bottom = darken(top, 0.22), darken(bottom, 0.25)
    drop = 0.0 if not pressed else 4.0
    c.fill(rrect(4.0, 10.0, 248.0, 82.0, 26.0), alpha(INK, 0.45))  # shadow under the face
    c.fill(rrect(4.0, 4.0 + drop, 248.0, 84.0 - drop, 26.0), INK)
    c.fill(rrect(8.0, 8.0 + drop, 240.0, 76.0 - drop, 22.0), darken(bottom, 0.25))
    c.fill(rrect(8.0, 8.0 + drop, 240.0, 68.0 - drop * 0.5, 22.0),
           vgrad(8.0 + drop, 76.0, top, bottom))
    if not pressed:
        c.fill(rrect(18.0, 13.0, 220.0, 24.0, 12.0), vgrad(13.0, 37.0, (1, 1, 1, 0.45),
                                                          (1, 1, 1, 0.08)))
    else:
        c.fill(rrect(18.0, 14.0 + drop, 220.0, 20.0, 10.0), vgrad(14.0 + drop, 34.0 + drop,
                                                                 (1, 1, 1, 0.16),
                                                                 (1, 1, 1, 0.0)))


def button_pressed(c):
    button(c, True)


def panel(c):
    """A 512 x 512 dark rounded panel with a light border."""
    c.scale(100.0 / c.w)  # square, but drawn in pixels
    c.fill(rrect(6.0, 10.0, 500.0, 498.0, 40.0), (0.0, 0.0, 0.0, 0.35))
    c.fill(rrect(4.0, 4.0, 504.0, 500.0, 40.0), hexc("#0e1020"))
    c.fill(rrect(8.0, 8.0, 496.0, 492.0, 36.0), vgrad(8.0, 500.0, hexc("#d8e2ff"),
                                                     hexc("#8a98c8")))
    c.fill(rrect(14.0, 14.0, 484.0, 480.0, 31.0), vgrad(14.0, 494.0, hexc("#2c3252", 0.97),
                                                       hexc("#171a2e", 0.97)))
    c.fill(rrect(14.0, 14.0, 484.0, 120.0, 31.0), vgrad(14.0, 134.0, (1, 1, 1, 0.07),
                                                       (1, 1, 1, 0.0)))
    c.stroke(rrect(24.0, 24.0, 464.0, 460.0, 24.0), 2.0, (0.8, 0.85, 1.0, 0.18), closed=True)


def star_icon(c):
    g = Group()
    g.fill(star(50.0, 54.0, 42.0, 19.0, 5), vgrad(12.0, 92.0, GOLD_LIGHT, GOLD, GOLD_DARK))
    g.fill(path([(50.0, 54.0)], star(50.0, 54.0, 42.0, 19.0, 5)[0:3]), (1, 1, 1, 0.35),
           ink=False)
    g.fill(path([(50.0, 54.0)], star(50.0, 54.0, 42.0, 19.0, 5)[4:7]), alpha(GOLD_DARK, 0.4),
           ink=False)
    finish(g, c, ow=2.6)


def padlock(g):
    """The padlock of a locked level, 100 units across."""
    g.stroke(path([(33.0, 50.0)], arc(50.0, 38.0, 17.0, 180.0, 360.0, 24), [(67.0, 50.0)]), 8.0,
             STEEL_MID, cap="butt")
    g.fill(rrect(22.0, 46.0, 56.0, 44.0, 8.0), vgrad(46.0, 90.0, GOLD_LIGHT, GOLD, GOLD_DARK))
    g.fill(rrect(26.0, 49.0, 48.0, 6.0, 3.0), (1, 1, 1, 0.35), ink=False)
    g.fill(circle(50.0, 64.0, 6.0), INK, ink=False)
    g.fill([(47.0, 66.0), (53.0, 66.0), (55.0, 80.0), (45.0, 80.0)], INK, ink=False)


def lock(c):
    g = Group()
    padlock(g)
    finish(g, c, ow=2.6)


def cup(c):
    g = Group()
    gold = vgrad(10.0, 92.0, GOLD_LIGHT, GOLD, GOLD_DARK)
    for sx in (-1, 1):
        g.stroke(bezier((50.0 + sx * 24.0, 22.0), (50.0 + sx * 44.0, 22.0),
                        (50.0 + sx * 38.0, 50.0), (50.0 + sx * 18.0, 54.0), n=14), 6.0, GOLD)
    bowl = path([(22.0, 14.0), (78.0, 14.0)],
                bezier((78.0, 14.0), (78.0, 46.0), (64.0, 60.0), (54.0, 62.0), n=14),
                [(46.0, 62.0)], bezier((46.0, 62.0), (36.0, 60.0), (22.0, 46.0), (22.0, 14.0), n=14))
    g.fill(bowl, gold)
    g.fill(rrect(44.0, 60.0, 12.0, 14.0, 2.0), GOLD_DARK)
    g.fill(rrect(30.0, 72.0, 40.0, 8.0, 3.0), GOLD)
    g.fill(rrect(24.0, 79.0, 52.0, 11.0, 3.0), hexc("#7a4a2a"))
    g.fill(rrect(36.0, 82.0, 28.0, 5.0, 1.5), GOLD_LIGHT, ink=False)
    g.fill(star(50.0, 34.0, 11.0, 4.5, 5), lighten(GOLD, 0.5), ink=False)
    g.fill(path([(28.0, 18.0), (34.0, 18.0)], bezier((34.0, 18.0), (34.0, 40.0), (42.0, 52.0), n=8),
                [(36.0, 50.0)], bezier((36.0, 50.0), (28.0, 40.0), (28.0, 18.0), n=8)),
           (1, 1, 1, 0.4), ink=False)
    finish(g, c, ow=2.6)


def stamp(c, colour, mark):
    """A round rubber stamp, a little askew, with a check or a cross."""
    g = Group()
    with frame(g, 50.0, 50.0, -12.0):
        teeth = []
        for i in range(48):
            r = 46.0 if i % 2 == 0 else 43.0
            t = math.radians(i * 7.5)
            teeth.append((r * math.cos(t), r * math.sin(t)))
        g.fill([teeth, circle(0.0, 0.0, 38.0)[::-1]], colour)
        g.fill(ring(0.0, 0.0, 34.0, 30.0), colour)
        g.fill(circle(0.0, 0.0, 30.0), alpha(lighten(colour, 0.85), 0.9))
        for k in range(8):
            t = math.radians(k * 45.0 + 22.5)
            g.fill(star(40.5 * math.cos(t), 40.5 * math.sin(t), 2.2, 0.9, 4), WHITE, ink=False)
        if mark == "check":
            g.stroke([(-16.0, 0.0), (-5.0, 12.0), (18.0, -14.0)], 9.0, colour)
        else:
            g.stroke([(-13.0, -13.0), (13.0, 13.0)], 9.0, colour)
            g.stroke([(13.0, -13.0), (-13.0, 13.0)], 9.0, colour)
    g.render(c, ow=1.6, ink_colour=darken(colour, 0.55), shadow=(0.0, 2.0, 0.3))


def stamp_win(c):
    stamp(c, hexc("#2fa84a"), "check")


def stamp_lose(c):
    stamp(c, hexc("#d8333a"), "cross")


def joystick_base(c):
    c.fill(circle(50.0, 50.0, 48.0), (0.05, 0.06, 0.12, 0.45))
    c.fill(ring(50.0, 50.0, 48.0, 45.5), (1.0, 1.0, 1.0, 0.55))
    c.fill(ring(50.0, 50.0, 30.0, 29.0), (1.0, 1.0, 1.0, 0.18))
    for k in range(4):
        with c.saved():
            c.rotate(k * 90.0, 50.0, 50.0)
            c.fill([(50.0, 8.0), (56.0, 15.0), (44.0, 15.0)], (1.0, 1.0, 1.0, 0.5))


def joystick_knob(c):
    c.fill(circle(50.0, 53.0, 44.0), (0.0, 0.0, 0.0, 0.3))
    c.fill(circle(50.0, 50.0, 44.0), INK)
    c.fill(circle(50.0, 50.0, 41.0), vgrad(9.0, 91.0, hexc("#f4f7ff"), hexc("#a9b6d6")))
    c.fill(circle(50.0, 50.0, 30.0), vgrad(20.0, 80.0, hexc("#c8d2ea"), hexc("#eef2fc")))
    c.fill(ellipse(38.0, 30.0, 14.0, 7.0, -30.0), (1, 1, 1, 0.7))


def pause(c):
    g = Group()
    g.fill(rrect(24.0, 18.0, 18.0, 64.0, 5.0), WHITE)
    g.fill(rrect(58.0, 18.0, 18.0, 64.0, 5.0), WHITE)
    finish(g, c, ow=3.0)


def back(c):
    g = Group()
    g.fill([(12.0, 50.0), (46.0, 16.0), (46.0, 36.0), (86.0, 36.0), (86.0, 64.0), (46.0, 64.0),
            (46.0, 84.0)], WHITE)
    finish(g, c, ow=3.0)


def settings(c):
    g = Group()
    g.fill([gear_path(50.0, 50.0, 42.0, 32.0, 8, 0.0), circle(50.0, 50.0, 13.0)[::-1]],
           vgrad(8.0, 92.0, STEEL, STEEL_DARK))
    g.fill(ring(50.0, 50.0, 24.0, 19.0), alpha(WHITE, 0.4), ink=False)
    finish(g, c, ow=3.0)


MUTED = hexc("#8a8f99")


def off_slash(g):
    """The switched-off mark over a symbol: a red bar from corner to corner."""
    g.stroke([(16.0, 16.0), (84.0, 84.0)], 11.0, RED)


def music(c, off=False):
    g = Group()
    col = MUTED if off else WHITE
    g.fill(path([(36.0, 26.0), (82.0, 14.0), (82.0, 28.0), (36.0, 40.0)]), col)
    g.fill(rrect(34.0, 26.0, 6.0, 50.0, 2.0), col)
    g.fill(rrect(76.0, 14.0, 6.0, 52.0, 2.0), col)
    g.fill(ellipse(28.0, 76.0, 12.0, 9.0, -20.0), col)
    g.fill(ellipse(70.0, 66.0, 12.0, 9.0, -20.0), col)
    if off:
        off_slash(g)
    finish(g, c, ow=3.0)


def music_off(c):
    music(c, off=True)


def sound(c, off=False):
    g = Group()
    col = MUTED if off else WHITE
    g.fill(path([(14.0, 38.0), (30.0, 38.0), (52.0, 18.0), (52.0, 82.0), (30.0, 62.0),
                 (14.0, 62.0)]), col)
    for r in (16.0, 30.0):
        g.stroke(arc(52.0, 50.0, r, -45.0, 45.0, 16), 6.0, col)
    if off:
        off_slash(g)
    finish(g, c, ow=3.0)


def sound_off(c):
    sound(c, off=True)


def calendar(c):
    g = Group()
    g.fill(rrect(12.0, 18.0, 76.0, 72.0, 9.0), hexc("#fbf8f2"))
    g.fill(path([(12.0, 42.0), (12.0, 27.0)], arc(21.0, 27.0, 9.0, 180.0, 270.0, 8),
                arc(79.0, 27.0, 9.0, 270.0, 360.0, 8), [(88.0, 42.0)]), RED)
    for row in range(3):
        for col in range(4):
            x = 22.0 + col * 16.0
            y = 50.0 + row * 12.0
            g.fill(rrect(x, y, 10.0, 8.0, 2.0), hexc("#c9c2b6") if (row, col) != (1, 2)
                   else RED, ink=False)
    for x in (30.0, 70.0):
        g.fill(rrect(x - 3.5, 10.0, 7.0, 18.0, 3.5), STEEL_MID)
    finish(g, c, ow=2.6)


def quest(c):
    g = Group()
    g.fill(rrect(20.0, 20.0, 60.0, 62.0, 4.0), PARCHMENT)
    for y in (34.0, 44.0, 54.0, 64.0):
        g.line((30.0, y), (70.0 - (y % 20.0), y), 3.0, hexc("#a8916a"), ink=False)
    g.fill(rrect(14.0, 12.0, 72.0, 14.0, 7.0), lighten(PARCHMENT, 0.2))
    g.fill(rrect(14.0, 76.0, 72.0, 14.0, 7.0), lighten(PARCHMENT, 0.2))
    for y in (19.0, 83.0):
        g.fill(circle(14.0, y, 7.0), darken(PARCHMENT, 0.2))
        g.fill(circle(86.0, y, 7.0), darken(PARCHMENT, 0.2))
    g.fill(circle(70.0, 70.0, 8.0), RED)
    g.fill(star(70.0, 70.0, 4.0, 1.8, 5), lighten(RED, 0.4), ink=False)
    finish(g, c, ow=2.6)


def achievement(c):
    g = Group()
    for (sx, col) in ((-1, hexc("#d8333a")), (1, hexc("#2f6fd8"))):
        g.fill([(50.0, 44.0), (50.0 + sx * 6.0, 8.0), (50.0 + sx * 26.0, 8.0),
                (50.0 + sx * 16.0, 46.0)], col)
    g.fill(circle(50.0, 62.0, 28.0), vgrad(34.0, 90.0, GOLD_LIGHT, GOLD, GOLD_DARK))
    g.fill(ring(50.0, 62.0, 22.0, 19.0), alpha(GOLD_DARK, 0.7), ink=False)
    g.fill(star(50.0, 62.0, 14.0, 6.0, 5), lighten(GOLD, 0.5), ink=False)
    finish(g, c, ow=2.6)


def shop(c):
    g = Group()
    sack = hexc("#c89858")
    g.fill(path(bezier((36.0, 30.0), (10.0, 50.0), (12.0, 90.0), (50.0, 90.0), n=18),
                bezier((50.0, 90.0), (88.0, 90.0), (90.0, 50.0), (64.0, 30.0), n=18)),
           vgrad(30.0, 90.0, lighten(sack, 0.15), darken(sack, 0.2)))
    g.fill(path([(36.0, 30.0), (30.0, 12.0), (40.0, 18.0), (50.0, 10.0), (60.0, 18.0),
                 (70.0, 12.0), (64.0, 30.0)]), lighten(sack, 0.1))
    g.fill(rrect(34.0, 26.0, 32.0, 7.0, 3.5), hexc("#8a4a2a"))
    g.fill(circle(50.0, 62.0, 15.0), GOLD)
    g.fill(ring(50.0, 62.0, 11.0, 8.5), GOLD_DARK, ink=False)
    g.fill(star(50.0, 62.0, 6.0, 2.6, 5), GOLD_DARK, ink=False)
    finish(g, c, ow=2.6)


def hero(c):
    """A knight's helmet."""
    g = Group()
    steel = vgrad(10.0, 90.0, STEEL, STEEL_DARK)
    g.fill(path(bezier((60.0, 20.0), (70.0, 4.0), (90.0, 6.0), (92.0, 16.0), n=12),
                bezier((92.0, 16.0), (80.0, 12.0), (72.0, 18.0), (66.0, 28.0), n=12)),
           hexc("#d8333a"))
    g.fill(path(arc(50.0, 50.0, 32.0, 180.0, 360.0, 32), [(82.0, 78.0)],
                bezier((82.0, 78.0), (70.0, 90.0), (30.0, 90.0), (18.0, 78.0), n=14)), steel)
    g.fill(rrect(22.0, 50.0, 56.0, 8.0, 3.0), INK, ink=False)
    g.fill(rrect(47.0, 24.0, 6.0, 58.0, 3.0), alpha(WHITE, 0.45), ink=False)
    for k in range(3):
        g.fill(rrect(36.0 + k * 10.0, 66.0, 4.0, 12.0, 2.0), alpha(INK, 0.7), ink=False)
    g.fill(ellipse(34.0, 32.0, 7.0, 4.0, -40.0), (1, 1, 1, 0.6), ink=False)
    finish(g, c, ow=2.6)


def campaign(c):
    """A folded map with a dotted route to a cross."""
    g = Group()
    panels = [[(10.0, 22.0), (36.0, 14.0), (36.0, 80.0), (10.0, 88.0)],
              [(36.0, 14.0), (64.0, 22.0), (64.0, 88.0), (36.0, 80.0)],
              [(64.0, 22.0), (90.0, 14.0), (90.0, 80.0), (64.0, 88.0)]]
    for k, pts in enumerate(panels):
        g.fill(pts, PARCHMENT if k != 1 else darken(PARCHMENT, 0.1))
    g.fill(ellipse(22.0, 40.0, 8.0, 6.0), alpha(hexc("#6fb84a"), 0.8), ink=False)
    g.fill(ellipse(76.0, 64.0, 8.0, 7.0), alpha(hexc("#5a9ad8"), 0.8), ink=False)
    route = bezier((18.0, 72.0), (40.0, 30.0), (56.0, 80.0), (76.0, 36.0), n=20)
    for i in range(0, 20, 3):
        g.fill(circle(route[i][0], route[i][1], 2.0), hexc("#8a4a2a"), ink=False)
    g.line((70.0, 28.0), (82.0, 40.0), 4.0, RED)
    g.line((82.0, 28.0), (70.0, 40.0), 4.0, RED)
    finish(g, c, ow=2.6)


def survival(c):
    g = Group()
    g.fill(heater_path(50.0, 50.0, 76.0, 86.0), vgrad(8.0, 92.0, hexc("#8a2a30"), hexc("#4a1018")))
    g.fill(heater_path(50.0, 50.0, 64.0, 74.0), alpha(hexc("#b8404a"), 0.5), ink=False)
    skull(g, 50.0, 42.0, 40.0)
    finish(g, c, ow=2.6)


def tournament(c):
    g = Group()
    sword(g, 16.0, 86.0, 86.0, -45.0, guard=GOLD, gem=hexc("#3f8cff"))
    with g.saved():
        g.translate(100.0, 0.0)
        g.scale(-1.0, 1.0)
        sword(g, 16.0, 86.0, 86.0, -45.0, guard=GOLD, gem=hexc("#e8383a"))
    finish(g, c, ow=2.4)


def video(c):
    g = Group()
    g.fill(rrect(8.0, 20.0, 84.0, 60.0, 16.0), vgrad(20.0, 80.0, hexc("#ff5a5a"),
                                                     hexc("#c81e2a")))
    g.fill(rrect(14.0, 24.0, 72.0, 18.0, 9.0), (1, 1, 1, 0.2), ink=False)
    g.fill([(40.0, 34.0), (66.0, 50.0), (40.0, 66.0)], WHITE, ink=False)
    finish(g, c, ow=2.6)


def check(c):
    """The owned and claimed mark: a green tick on a round badge."""
    g = Group()
    g.fill(circle(50.0, 52.0, 40.0), darken(GREEN, 0.35))
    g.fill(circle(50.0, 50.0, 40.0), vgrad(10.0, 90.0, lighten(GREEN, 0.35), GREEN, darken(GREEN, 0.2)))
    g.stroke([(30.0, 52.0), (44.0, 66.0), (71.0, 36.0)], 11.0, WHITE)
    finish(g, c, ow=2.6)


def point(c, state):
    """A step of the online reward line: still to come (grey), claimed (green) or ready (gold)."""
    fill = {"wait": (hexc("#9aa3b5"), hexc("#5d6577")),
            "done": (lighten(GREEN, 0.3), darken(GREEN, 0.25)),
            "ready": (GOLD_LIGHT, GOLD_DARK)}[state]
    g = Group()
    if state == "ready":
        g.fill(circle(50.0, 50.0, 46.0), alpha(GOLD_LIGHT, 0.45), ink=False)
    g.fill(circle(50.0, 50.0, 34.0), vgrad(16.0, 84.0, fill[0], fill[1]))
    g.fill(circle(50.0, 50.0, 14.0), (1, 1, 1, 0.85 if state != "wait" else 0.4), ink=False)
    finish(g, c, ow=2.6, shadow=False)


def point_wait(c):
    point(c, "wait")


def point_done(c):
    point(c, "done")


def point_ready(c):
    point(c, "ready")


def glow(c):
    """Soft gold rays behind a hero just bought; the game turns it."""
    g = Group()
    rays = 12
    for k in range(rays):
        a0 = math.radians(k * 360.0 / rays - 6.0)
        a1 = math.radians(k * 360.0 / rays + 6.0)
        g.fill([(50.0, 50.0), (50.0 + 49.0 * math.cos(a0), 50.0 + 49.0 * math.sin(a0)),
                (50.0 + 49.0 * math.cos(a1), 50.0 + 49.0 * math.sin(a1))], alpha(GOLD_LIGHT, 0.55), ink=False)
    g.fill(circle(50.0, 50.0, 30.0), alpha(GOLD_LIGHT, 0.5), ink=False)
    g.fill(circle(50.0, 50.0, 20.0), alpha(WHITE, 0.5), ink=False)
    finish(g, c, ow=0.0, shadow=False)


def boss_lock(c):
    """A boss level not reached yet, 160 x 124 pixels like the boss level's button: a dark crest
    with a skull, and the padlock of the ordinary locked level hung over it."""
    g = Group()
    for sx in (-1, 1):  # horns over the crest's shoulders
        g.fill([(80.0 + sx * 30.0, 22.0), (80.0 + sx * 54.0, 8.0), (80.0 + sx * 46.0, 34.0)],
               vgrad(8.0, 34.0, hexc("#8a6a52"), hexc("#4a3326")))
    g.fill(heater_path(80.0, 64.0, 100.0, 114.0), vgrad(8.0, 121.0, STEEL_MID, STEEL_DARK,
                                                        hexc("#4a5566")))
    g.fill(heater_path(80.0, 62.0, 84.0, 98.0), vgrad(14.0, 111.0, hexc("#5b6678"), hexc("#323a48")),
           ink=False)
    skull(g, 76.0, 50.0, 40.0, bone=hexc("#c9c3b4"))
    # The padlock of an ordinary locked level, hung over the crest.
    with frame(g, 86.0, 46.0, 0.0, 0.8):
        padlock(g)
    finish(g, c, ow=3.0)


def card_glow(c):
    """The light around a reward card that can be claimed now, 128 x 168 pixels: soft gold fading
    outward from the card's edge (14 pixels in from the picture's), clear where the card lies."""
    inset = 14.0
    steps = 12
    for k in range(steps, -1, -1):
        grow = inset * k / steps
        a = (1.0 - k / steps) ** 1.2
        c.stroke(rrect(inset - grow, inset - grow, c.w - 2 * (inset - grow), c.h - 2 * (inset - grow),
                       10.0 + grow), 3.0, alpha(mix(GOLD, GOLD_LIGHT, k / steps), a), closed=True)
    c.stroke(rrect(inset, inset, c.w - 2 * inset, c.h - 2 * inset, 10.0), 4.0, GOLD_LIGHT, closed=True)


ICONS = [
    ("coin", coin), ("gem", gem), ("star", star_icon), ("lock", lock), ("cup", cup),
    ("stamp_win", stamp_win), ("stamp_lose", stamp_lose), ("joystick_knob", joystick_knob),
    ("pause", pause), ("back", back), ("settings", settings), ("music", music),
    ("music_off", music_off), ("sound", sound), ("sound_off", sound_off), ("calendar", calendar), ("quest", quest), ("achievement", achievement),
    ("shop", shop), ("hero", hero), ("campaign", campaign), ("survival", survival),
    ("tournament", tournament), ("video", video), ("check", check),
]


def images():
    out = [("ui/%s.png" % name, 128, 128, fn, ()) for (name, fn) in ICONS]
    out.append(("ui/joystick_base.png", 256, 256, joystick_base, ()))
    out.append(("ui/button.png", 256, 96, button, ()))
    out.append(("ui/button_pressed.png", 256, 96, button_pressed, ()))
    out.append(("ui/panel.png", 512, 512, panel, ()))
    for name, fn in (("point_wait", point_wait), ("point_done", point_done), ("point_ready", point_ready)):
        out.append(("ui/%s.png" % name, 48, 48, fn, ()))
    out.append(("ui/glow.png", 256, 256, glow, ()))
    out.append(("ui/boss_lock.png", 160, 124, boss_lock, ()))
    out.append(("ui/card_glow.png", 128, 168, card_glow, ()))
    return out

"""The thirteen in-match items, 128 x 128, on the dark item frame with a tinted glow."""

import math

from raster import (WHITE, Group, alpha, arc, bezier, circle, darken, ellipse, hexc, lighten, path,
                    ribbon, rrect, star, transform)
from shapes import (FIRE_RED, FIRE_YELLOW, GOLD, STEEL, STEEL_DARK, STEEL_MID, bolt_shape,
                    clock_face, drop_path, finish, flames, frame, heart_path, heater_path,
                    round_shield, sparkle, square_badge, streak, sword, vgrad)

FRAME_TOP = hexc("#433a63")
FRAME_BOTTOM = hexc("#1c1830")
FRAME_RIM = hexc("#c9a45a")


def item_badge(c, glow):
    square_badge(c, FRAME_TOP, FRAME_BOTTOM, FRAME_RIM, glow)


def stopwatch(c):
    item_badge(c, hexc("#7fe0ff"))
    g = Group()
    g.fill(rrect(44.0, 14.0, 12.0, 9.0, 2.0), STEEL_MID)
    g.fill(rrect(40.0, 10.0, 20.0, 6.0, 3.0), GOLD)
    g.fill(rrect(46.0, 21.0, 8.0, 8.0, 1.0), STEEL_DARK)
    with frame(g, 50.0, 57.0, 45.0):
        g.fill(rrect(-4.0, -36.0, 8.0, 8.0, 2.0), GOLD)
    clock_face(g, 50.0, 57.0, 29.0, h1=-90.0, h2=-20.0, ticks=12)
    g.fill(path([(50.0, 57.0)], arc(50.0, 57.0, 20.0, -90.0, -20.0, 16)),
           alpha(hexc("#34b7e8"), 0.45), ink=False)
    g.fill(ellipse(40.0, 44.0, 8.0, 4.5, -35.0), (1, 1, 1, 0.55), ink=False)
    finish(g, c)


def dispel_sash(c):
    item_badge(c, hexc("#b7e8ff"))
    g = Group()
    band = bezier((14.0, 26.0), (40.0, 30.0), (60.0, 52.0), (76.0, 70.0), n=24)
    cloth = hexc("#7cc8f2")
    g.fill(ribbon(bezier((64.0, 66.0), (60.0, 78.0), (50.0, 88.0), n=12), (9.0, 6.0)),
           darken(cloth, 0.15))
    g.fill(ribbon(bezier((68.0, 68.0), (76.0, 80.0), (74.0, 90.0), n=12), (9.0, 6.0)),
           darken(cloth, 0.15))
    g.fill([(47.0, 89.0), (51.0, 86.0), (53.0, 92.0)], darken(cloth, 0.15))
    g.fill(ribbon(band, lambda t: 15.0 - 3.0 * t), cloth)
    g.fill(ribbon(transform(band, -1.5, -3.0), lambda t: 4.0 - 1.0 * t), lighten(cloth, 0.55),
           ink=False)
    # stitched rune border
    for k in range(6):
        t = 0.1 + k * 0.15
        i = int(t * 24)
        x, y = band[i]
        g.fill(star(x + 1.5, y + 1.5, 2.6, 1.0, 4, 45.0), GOLD, ink=False)
    g.fill(ellipse(66.0, 66.0, 8.0, 7.0, 30.0), lighten(cloth, 0.1))
    g.line((62.0, 63.0), (70.0, 69.0), 1.2, darken(cloth, 0.35), ink=False)
    finish(g, c)
    g2 = Group()
    sparkle(g2, 28.0, 58.0, 7.0)
    sparkle(g2, 80.0, 36.0, 5.0)
    sparkle(g2, 40.0, 74.0, 4.0)
    g2.render(c)


def blood_scent(c):
    item_badge(c, hexc("#ff5a6a"))
    g = Group()
    red = hexc("#d6202e")
    g.fill(drop_path(40.0, 62.0, 34.0), red)
    g.fill(ellipse(32.0, 62.0, 4.0, 8.0, 20.0), (1, 1, 1, 0.55), ink=False)
    g.fill(circle(44.0, 70.0, 2.5), lighten(red, 0.3), ink=False)
    for k in range(3):
        y0 = 30.0 + k * 14.0
        wave = [(58.0 + i * 1.6, y0 + math.sin(i * 0.55) * 3.5 - i * 0.5) for i in range(18)]
        g.fill(ribbon(wave, lambda t: 4.2 * math.sin(math.pi * t) ** 0.5 + 0.2),
               hexc("#ffc2c8"))
    finish(g, c)


def aubrel_shield(c):
    item_badge(c, hexc("#8fb8ff"))
    g = Group()
    round_shield(g, 50.0, 52.0, 34.0, face=hexc("#2f62c2"), rim=STEEL_MID, boss=GOLD)
    g.fill(rrect(47.0, 24.0, 6.0, 56.0, 2.0), alpha(GOLD, 0.9), ink=False)
    g.fill(rrect(22.0, 49.0, 56.0, 6.0, 2.0), alpha(GOLD, 0.9), ink=False)
    g.fill(circle(50.0, 52.0, 10.0), GOLD, ink=False)
    g.fill(circle(47.5, 49.0, 4.0), lighten(GOLD, 0.6), ink=False)
    g.fill(ellipse(36.0, 36.0, 9.0, 4.0, -40.0), (1, 1, 1, 0.35), ink=False)
    finish(g, c)


def breastplate_path(cx, top, w, h):
    x0, x1 = cx - w / 2, cx + w / 2
    return path([(x0 + w * 0.18, top)],
                bezier((x0 + w * 0.3, top + h * 0.12), (cx, top + h * 0.2),
                       (x1 - w * 0.3, top + h * 0.12), (x1 - w * 0.18, top), n=10),
                [(x1, top + h * 0.12), (x1 - w * 0.04, top + h * 0.3)],
                bezier((x1 - w * 0.12, top + h * 0.4), (x1 - w * 0.05, top + h * 0.9),
                       (cx + w * 0.1, top + h), n=10),
                [(cx, top + h * 0.95)],
                bezier((cx - w * 0.1, top + h), (x0 + w * 0.05, top + h * 0.9),
                       (x0 + w * 0.12, top + h * 0.4), n=10),
                [(x0 + w * 0.04, top + h * 0.3), (x0, top + h * 0.12)])


def cinderplate(c):
    item_badge(c, hexc("#ff7a2a"))
    g = Group()
    flames(g, 50.0, 86.0, 44.0, 60.0, n=3)
    iron = hexc("#4b4650")
    g.fill(breastplate_path(50.0, 24.0, 52.0, 58.0), vgrad(24.0, 82.0, lighten(iron, 0.3),
                                                           darken(iron, 0.3)))
    g.line((50.0, 34.0), (50.0, 78.0), 1.4, darken(iron, 0.5), ink=False)
    g.fill(path(bezier((30.0, 44.0), (40.0, 40.0), (48.0, 44.0), n=8), [(48.0, 50.0)],
                bezier((48.0, 50.0), (40.0, 46.0), (31.0, 50.0), n=8)), lighten(iron, 0.35),
           ink=False)
    # glowing cracks
    crack = hexc("#ffb02e")
    for pts in (((38.0, 56.0), (43.0, 62.0), (40.0, 68.0), (45.0, 74.0)),
                ((60.0, 50.0), (56.0, 58.0), (61.0, 64.0)),
                ((55.0, 70.0), (60.0, 76.0))):
        g.stroke(list(pts), 2.2, crack, ink=False)
        g.stroke(list(pts), 0.9, FIRE_YELLOW, ink=False)
    for x in (32.0, 68.0):
        g.fill(circle(x, 31.0, 2.0), GOLD, ink=False)
    finish(g, c)


def wardsoul(c):
    item_badge(c, hexc("#7dffd8"))
    ghost = hexc("#8ff5dd")
    g = Group()
    g.fill(heater_path(50.0, 52.0, 58.0, 66.0), alpha(ghost, 0.5))
    g.fill(heater_path(50.0, 52.5, 48.0, 56.0), alpha(lighten(ghost, 0.5), 0.35), ink=False)
    g.stroke(heater_path(50.0, 52.5, 48.0, 56.0), 2.0, alpha(WHITE, 0.8), closed=True, ink=False)
    # a soul flame in the middle
    wisp = path(bezier((50.0, 70.0), (38.0, 68.0), (40.0, 54.0), (47.0, 46.0), n=14),
                bezier((47.0, 46.0), (47.0, 52.0), (52.0, 52.0), (53.0, 38.0), n=10),
                bezier((53.0, 38.0), (62.0, 48.0), (64.0, 66.0), (50.0, 70.0), n=14))
    g.fill(wisp, WHITE, ink=False)
    g.fill(ellipse(46.5, 60.0, 2.0, 3.0), darken(ghost, 0.6), ink=False)
    g.fill(ellipse(54.0, 60.0, 2.0, 3.0), darken(ghost, 0.6), ink=False)
    g.render(c, ow=2.2, ink_colour=hexc("#0f3d3a"), shadow=None)
    g2 = Group()
    for (x, y, r) in ((22.0, 30.0, 3.0), (80.0, 26.0, 2.2), (78.0, 76.0, 2.6), (20.0, 72.0, 2.0)):
        g2.circle(x, y, r, alpha(ghost, 0.8))
    g2.render(c)


def excalibur(c):
    item_badge(c, hexc("#ffe98a"))
    rays = Group()
    for k in range(12):
        a = -90.0 + k * 30.0
        pts = [(50.0, 46.0)]
        for da in (-5.0, 5.0):
            t = math.radians(a + da)
            pts.append((50.0 + 46.0 * math.cos(t), 46.0 + 46.0 * math.sin(t)))
        rays.fill(pts, (1.0, 0.95, 0.7, 0.18))
    rays.render(c)
    g = Group()
    sword(g, 50.0, 92.0, 82.0, -90.0, blade=hexc("#eef6ff"), guard=GOLD,
          grip=hexc("#2e4fa8"), gem=hexc("#3fb5ff"))
    finish(g, c)
    s = Group()
    sparkle(s, 36.0, 22.0, 6.0)
    sparkle(s, 64.0, 36.0, 4.5)
    s.render(c)


def gorewhet(c):
    item_badge(c, hexc("#ff4d5a"))
    g = Group()
    with frame(g, 50.0, 52.0, -30.0):
        stone = hexc("#8f8c86")
        g.fill(rrect(-34.0, -11.0, 68.0, 22.0, 10.0), vgrad(-11.0, 11.0, lighten(stone, 0.3),
                                                           darken(stone, 0.25)))
        g.fill(rrect(-30.0, 5.0, 60.0, 6.0, 3.0), hexc("#d3202e"), ink=False)
        g.fill(rrect(-30.0, 5.0, 60.0, 2.0, 1.0), hexc("#ff7a80"), ink=False)
        for (x, y) in ((-18.0, -4.0), (-4.0, -6.0), (12.0, -3.0), (22.0, -6.0), (4.0, 0.0)):
            g.fill(circle(x, y, 1.3), darken(stone, 0.3), ink=False)
        g.fill(rrect(-28.0, -8.0, 50.0, 3.0, 1.5), (1, 1, 1, 0.35), ink=False)
    g.fill(drop_path(68.0, 82.0, 8.0), hexc("#d3202e"))
    g.fill(drop_path(78.0, 72.0, 5.0), hexc("#d3202e"))
    finish(g, c)


def barbcloak(c):
    item_badge(c, hexc("#c94a6a"))
    g = Group()
    cloth = hexc("#7a1f3a")
    pts = [(38.0, 22.0), (62.0, 22.0)]
    # barbed hem: a row of spikes along the bottom
    hem = []
    n = 7
    for i in range(n + 1):
        x = 82.0 - 64.0 * i / n
        hem.append((x, 84.0 + (3.0 if i % 2 else 0.0)))
        if i < n:
            hem.append((x - 64.0 / n / 2, 92.0 if i % 2 == 0 else 90.0))
    cloak = path(pts, bezier((62.0, 22.0), (70.0, 40.0), (82.0, 84.0), n=12), hem,
                 bezier((18.0, 84.0), (30.0, 40.0), (38.0, 22.0), n=12))
    g.fill(cloak, vgrad(22.0, 90.0, lighten(cloth, 0.15), darken(cloth, 0.35)))
    for x in (40.0, 50.0, 60.0):
        g.line((x, 34.0), (x + (x - 50.0) * 0.6, 82.0), 1.4, darken(cloth, 0.45), ink=False)
    # spiked collar
    g.fill(path(bezier((30.0, 28.0), (50.0, 40.0), (70.0, 28.0), n=12), [(66.0, 20.0)],
                bezier((66.0, 20.0), (50.0, 28.0), (34.0, 20.0), n=12)), hexc("#3a3440"))
    for k in range(5):
        x = 34.0 + k * 8.0
        y = 25.0 + (4.0 if 0 < k < 4 else 1.0)
        g.fill([(x - 3.0, y), (x, y - 12.0), (x + 3.0, y)], STEEL)
    for (x, y) in ((26.0, 60.0), (74.0, 60.0), (30.0, 44.0), (70.0, 44.0)):
        g.fill([(x - 2.5, y), (x + (x - 50.0) * 0.16, y - 5.0), (x + 2.5, y)], STEEL)
    g.fill(circle(50.0, 34.0, 4.0), GOLD)
    finish(g, c)


def furyfang(c):
    item_badge(c, hexc("#ff8a3a"))
    g = Group()
    ivory = hexc("#f6eed8")
    fang = path(bezier((34.0, 18.0), (56.0, 14.0), (72.0, 20.0), n=10),
                bezier((72.0, 20.0), (70.0, 52.0), (56.0, 76.0), (36.0, 90.0), n=18),
                bezier((36.0, 90.0), (44.0, 66.0), (44.0, 40.0), (34.0, 18.0), n=18))
    g.fill(fang, vgrad(16.0, 90.0, ivory, hexc("#d8c69a")))
    g.fill(path(bezier((36.0, 90.0), (46.0, 80.0), (52.0, 74.0), n=6),
                bezier((52.0, 74.0), (46.0, 76.0), (40.0, 80.0), n=6)), hexc("#d3202e"),
           ink=False)
    g.fill(rrect(30.0, 12.0, 46.0, 12.0, 5.0), hexc("#7a4a2a"))
    g.line((34.0, 18.0), (72.0, 18.0), 1.2, darken(hexc("#7a4a2a"), 0.4), ink=False)
    g.stroke(bezier((52.0, 28.0), (58.0, 44.0), (50.0, 64.0), n=12), 2.6, (1, 1, 1, 0.7),
             ink=False)
    # anger marks
    for (x, y, deg) in ((20.0, 40.0, 0.0), (80.0, 56.0, 30.0)):
        with frame(g, x, y, deg):
            for k in range(4):
                with frame(g, 0.0, 0.0, 45.0 + 90.0 * k):
                    g.fill(rrect(2.0, -1.6, 7.0, 3.2, 1.5), FIRE_RED)
    finish(g, c)


def god_of_war(c):
    item_badge(c, hexc("#ffd36a"))
    g = Group()
    wing = hexc("#fff4dc")
    for s in (-1, 1):
        feathers = []
        for k in range(4):
            y = 44.0 + k * 6.5
            L = 16.0 - k * 2.6
            x0 = 50.0 + s * 19.0
            feathers.append(path([(x0, y - 2.0)],
                                 bezier((x0 + s * L * 0.5, y - 10.0 + k), (x0 + s * L, y - 14.0 + k * 2),
                                        (x0 + s * L * 1.3, y - 18.0 + k * 3), n=10),
                                 bezier((x0 + s * L * 1.3, y - 18.0 + k * 3), (x0 + s * L * 0.9, y - 4.0),
                                        (x0, y + 4.0), n=10)))
        for f in feathers[::-1]:
            g.fill(f if s > 0 else f[::-1], wing)
    helm = GOLD
    dome = path(arc(50.0, 52.0, 22.0, 180.0, 360.0, 40), [(72.0, 76.0), (60.0, 80.0), (58.0, 62.0),
                                                          (42.0, 62.0), (40.0, 80.0), (28.0, 76.0)])
    g.fill(dome, vgrad(30.0, 80.0, lighten(helm, 0.3), darken(helm, 0.3)))
    g.fill(rrect(47.0, 54.0, 6.0, 18.0, 2.0), darken(helm, 0.15))
    g.fill(rrect(28.0, 50.0, 44.0, 5.0, 2.0), hexc("#c8321e"))
    # crest
    g.fill(path(bezier((36.0, 32.0), (50.0, 10.0), (66.0, 30.0), n=14),
                bezier((66.0, 30.0), (52.0, 24.0), (36.0, 32.0), n=10)), hexc("#d8321e"))
    g.fill(ellipse(40.0, 40.0, 5.0, 8.0, 30.0), (1, 1, 1, 0.4), ink=False)
    finish(g, c)


def undaunted(c):
    item_badge(c, hexc("#ff6a6a"))
    g = Group()
    iron = hexc("#5a5f6e")
    anvil = path([(22.0, 62.0), (78.0, 62.0), (84.0, 58.0), (86.0, 64.0), (72.0, 70.0),
                  (64.0, 72.0), (64.0, 80.0), (74.0, 88.0), (26.0, 88.0), (36.0, 80.0),
                  (36.0, 72.0), (26.0, 70.0), (14.0, 62.0)])
    g.fill(anvil, vgrad(58.0, 88.0, lighten(iron, 0.35), darken(iron, 0.35)))
    g.fill(rrect(24.0, 62.0, 50.0, 3.0, 1.5), lighten(iron, 0.5), ink=False)
    red = hexc("#e0283a")
    g.fill(heart_path(50.0, 38.0, 40.0), vgrad(18.0, 58.0, lighten(red, 0.2), darken(red, 0.2)))
    # riveted iron band across the heart
    g.fill(path([(30.0, 34.0), (70.0, 30.0), (72.0, 38.0), (30.0, 42.0)]), STEEL_MID)
    for x in (35.0, 50.0, 65.0):
        g.fill(circle(x, 36.5 - (x - 35.0) * 0.1, 1.6), STEEL_DARK, ink=False)
    g.fill(ellipse(38.0, 26.0, 5.0, 3.0, -30.0), (1, 1, 1, 0.5), ink=False)
    finish(g, c)


def flashhh(c):
    item_badge(c, hexc("#fff06a"))
    g = Group()
    for (y, x0) in ((30.0, 12.0), (50.0, 8.0), (70.0, 14.0)):
        streak(g, x0, y, x0 + 24.0, y, 4.0, (1, 1, 1, 0.85))
    g.fill(bolt_shape(54.0, 50.0, 80.0, 12.0), vgrad(10.0, 90.0, hexc("#fff7a8"), hexc("#ffb81c")))
    g.fill(bolt_shape(54.0, 50.0, 56.0, 12.0), alpha(WHITE, 0.6), ink=False)
    finish(g, c)


ITEMS = [
    ("stopwatch", stopwatch),
    ("stop_watch", stopwatch),  # the name the item table uses
    ("dispel_sash", dispel_sash),
    ("blood_scent", blood_scent),
    ("aubrel_shield", aubrel_shield),
    ("cinderplate", cinderplate),
    ("wardsoul", wardsoul),
    ("excalibur", excalibur),
    ("gorewhet", gorewhet),
    ("barbcloak", barbcloak),
    ("furyfang", furyfang),
    ("god_of_war", god_of_war),
    ("undaunted", undaunted),
    ("flashhh", flashhh),
]


def images():
    return [("items/%s.png" % name, 128, 128, fn, ()) for (name, fn) in ITEMS]

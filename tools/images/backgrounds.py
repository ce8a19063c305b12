"""The two 1280 x 720 backdrops, drawn in pixels.

battlefield.png: a bright side-view field. Sky on top, far mountains and hills on the horizon,
and the grass over the lower three fifths, where every lane the heroes walk in lies, each lane
shaded apart from the next.
menu.png: a calm dusk with layered mountain silhouettes and a keep on a hill, quiet enough for
menus to sit on.

The scattered details (clouds, grass, stars) come from a fixed-seed generator, so the pictures
never change between runs.
"""

import math

from raster import alpha, circle, ellipse, hexc, mix, rrect
from shapes import moon_path, rgrad, vgrad

W, H = 1280, 720
# The battlefield is wider than the screen: the camera follows the heroes across it, and the art
# scrolls behind at its own rate, so it must reach past the view on both sides.
BW = 2080

# The scene shows the battlefield 100 pixels to the world unit, its middle row at y = 0
# (assets/scenes/game.json). The heroes walk in lanes 0.3 high from the field's lower edge at
# y = -3.2 up to its upper edge at y = -0.4, and a match puts the user's hero at y = -0.15: the
# horizon stands well above all of them, so every fight is on the grass.
PIXELS_PER_UNIT = 100.0
FIELD_BOTTOM_Y, FIELD_TOP_Y, LANE_HEIGHT = -3.2, -0.4, 0.3
HORIZON = 280.0


def row(y):
    """The picture's pixel row of the world height y."""
    return H / 2.0 - y * PIXELS_PER_UNIT


class Rand:
    """A tiny linear congruential generator, the same on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


def ridge(base, amp, waves, x0=-20.0, x1=W + 20.0, step=8.0, bottom=H + 10.0):
    """A skyline: base - amp * sum of sines (frequency, phase, weight), closed at the bottom."""
    pts = [(x0, bottom)]
    x = x0
    while x <= x1:
        y = 0.0
        for (f, ph, wgt) in waves:
            y += wgt * math.sin(x * f + ph)
        pts.append((x, base - amp * y))
        x += step
    pts.append((x1, bottom))
    return pts


def peaks(base, tops, bottom=H + 10.0, right=W + 20.0):
    """Mountains as straight-edged peaks: tops is a list of (x, height)."""
    pts = [(-20.0, bottom), (-20.0, base)]
    for (x, h) in tops:
        pts.append((x, base - h))
    pts += [(right, base), (right, bottom)]
    return pts


def cloud(c, x, y, s, colour):
    puffs = [(-40, 6, 26), (-14, -10, 34), (18, -16, 38), (48, -4, 28), (66, 8, 20), (8, 8, 30)]
    for (dx, dy, r) in puffs:
        c.fill(circle(x + dx * s, y + dy * s, r * s, 48), colour)
    c.fill(rrect(x - 60 * s, y + 4 * s, 136 * s, 26 * s, 13 * s), colour)


def castle(c, x, base, s, colour):
    """A small keep silhouette: towers with crenellations."""
    parts = [(-60, 60, 26, 40), (-30, 90, 60, 70), (34, 56, 24, 40), (-8, 120, 16, 30)]
    for (dx, h, w, _) in parts:
        x0 = x + dx * s
        top = base - h * s
        c.fill(rrect(x0, top, w * s, h * s + 2, 0.0), colour)
        n = max(2, int(w / 8))
        for k in range(n):
            if k % 2 == 0:
                c.fill(rrect(x0 + k * w * s / n, top - 6 * s, w * s / n, 6 * s + 1, 0.0), colour)
    c.fill([(x - 8 * s, base - 120 * s), (x, base - 150 * s), (x + 8 * s, base - 120 * s)],
           colour)
    c.fill([(x, base - 150 * s), (x + 22 * s, base - 143 * s), (x, base - 136 * s)], colour)


def battlefield(c):
    horizon = HORIZON
    c.fill(rrect(0, 0, BW, H, 0), vgrad(0.0, horizon, hexc("#4f9ff0"), hexc("#bfe4ff")))
    # sun and its glow
    c.fill(circle(1010.0, 96.0, 210.0, 128), rgrad(1010.0, 96.0, 210.0, (1.0, 0.98, 0.85, 0.55),
                                                    (1.0, 0.98, 0.85, 0.0)))
    c.fill(circle(1010.0, 96.0, 42.0, 96), hexc("#fff6cf"))
    rnd = Rand(7)
    for (x, y, s) in ((170.0, 80.0, 0.9), (520.0, 50.0, 0.7), (760.0, 112.0, 0.8),
                      (1180.0, 150.0, 0.55), (330.0, 160.0, 0.5), (1420.0, 64.0, 0.75),
                      (1700.0, 134.0, 0.55), (1960.0, 76.0, 0.8)):
        cloud(c, x, y + 6.0, s, (0.55, 0.7, 0.85, 0.25))
        cloud(c, x, y, s, (1.0, 1.0, 1.0, 0.88))
    # far mountains, hazy
    c.fill(peaks(horizon - 20.0, [(60, 63), (180, 28), (300, 105), (420, 49), (520, 84),
                                  (640, 35), (760, 119), (880, 56), (990, 91), (1100, 42),
                                  (1220, 98), (1340, 49), (1460, 112), (1580, 42), (1700, 84),
                                  (1820, 35), (1940, 105), (2060, 56)], right=BW + 20.0),
           vgrad(horizon - 140.0, horizon, hexc("#a9c6e6"), hexc("#c9def0")))
    # snow caps on the tallest
    for (x, h) in ((300, 105), (760, 119), (1220, 98), (1460, 112), (1940, 105)):
        top = horizon - 20.0 - h
        c.fill([(x, top), (x + 26, top + 30), (x + 10, top + 24), (x, top + 34), (x - 12, top + 24),
                (x - 26, top + 30)], (1.0, 1.0, 1.0, 0.85))
    castle(c, 930.0, horizon - 14.0, 0.55, hexc("#7d9f86"))
    c.fill(ridge(horizon - 18.0, 22.0, [(0.006, 0.5, 1.0), (0.017, 2.0, 0.5), (0.041, 1.0, 0.2)],
                 x1=BW + 20.0),
           hexc("#8fb896"))
    c.fill(ridge(horizon + 2.0, 16.0, [(0.009, 1.3, 1.0), (0.023, 0.2, 0.4), (0.05, 3.0, 0.15)],
                 x1=BW + 20.0),
           hexc("#6f9f5a"))
    # tree line on the near hills
    for k in range(98):
        x = rnd.uniform(-20.0, BW + 20.0)
        h = rnd.uniform(24.0, 44.0)
        y = horizon + 8.0 + rnd.uniform(-4.0, 6.0)
        col = mix(hexc("#4f7f3e"), hexc("#3f6a34"), rnd.next())
        c.fill(ellipse(x, y - h * 0.45, h * 0.32, h * 0.5, 0.0, 32), col)
    # the grass, from just below the trees to the bottom
    ground_top = horizon + 14.0
    c.fill(rrect(0, ground_top, BW, H - ground_top, 0),
           vgrad(ground_top, H, hexc("#8cc45a"), hexc("#5f9a3a"), hexc("#4a7f2c")))
    c.fill(rrect(0, ground_top, BW, 10.0, 0), vgrad(ground_top, ground_top + 10.0,
                                                 (0.2, 0.35, 0.15, 0.35), (0.2, 0.35, 0.15, 0.0)))
    # the lanes: every other one a shade darker, as mown grass, fading out past the field's edges
    lanes = int(round((FIELD_TOP_Y - FIELD_BOTTOM_Y) / LANE_HEIGHT))
    for k in range(-1, lanes + 2):
        if k % 2 == 0:
            continue
        top = row(FIELD_BOTTOM_Y + (k + 1) * LANE_HEIGHT)
        shade = 0.06 if 0 <= k < lanes else 0.03
        c.fill(rrect(0, top, BW, LANE_HEIGHT * PIXELS_PER_UNIT, 0), (0.1, 0.2, 0.05, shade))
    # grass tufts and a few stones, larger nearer the bottom
    for k in range(358):
        y = rnd.uniform(ground_top + 12.0, H + 6.0)
        x = rnd.uniform(-10.0, BW + 10.0)
        s = 0.5 + (y - ground_top) / (H - ground_top) * 1.1
        col = alpha(mix(hexc("#4f8a30"), hexc("#3a6e24"), rnd.next()), 0.7)
        for j in (-1, 0, 1):
            c.fill([(x + j * 4.0 * s - 2.0 * s, y), (x + j * 7.0 * s, y - (10.0 - abs(j) * 3.0) * s),
                    (x + j * 4.0 * s + 2.0 * s, y)], col)
    for k in range(26):
        y = rnd.uniform(ground_top + 30.0, H - 10.0)
        x = rnd.uniform(20.0, BW - 20.0)
        s = 0.6 + (y - ground_top) / (H - ground_top)
        c.fill(ellipse(x, y + 3.0 * s, 12.0 * s, 4.0 * s, 0.0, 32), (0.1, 0.2, 0.05, 0.25))
        c.fill(ellipse(x, y, 10.0 * s, 6.5 * s, 0.0, 32), hexc("#a6a89a"))
        c.fill(ellipse(x - 3.0 * s, y - 2.0 * s, 4.0 * s, 2.0 * s, 0.0, 24), hexc("#c8cabc"))


def menu(c):
    horizon = 470.0
    c.fill(rrect(0, 0, W, H, 0), vgrad(0.0, horizon, hexc("#1d2150"), hexc("#5a3f86"),
                                       hexc("#d9787a"), hexc("#f7b978")))
    rnd = Rand(11)
    for k in range(120):
        x = rnd.uniform(0.0, W)
        y = rnd.uniform(0.0, 300.0)
        r = rnd.uniform(0.8, 2.2)
        c.fill(circle(x, y, r, 12), (1.0, 1.0, 1.0, 0.35 + 0.5 * rnd.next() * (1.0 - y / 300.0)))
    c.fill(circle(240.0, 150.0, 160.0, 96), rgrad(240.0, 150.0, 160.0, (1.0, 0.95, 0.85, 0.25),
                                                  (1.0, 0.95, 0.85, 0.0)))
    c.fill(moon_path(240.0, 150.0, 54.0, 26.0, 48.0, -20.0), hexc("#fff2d8"))
    c.fill(peaks(horizon + 10.0, [(80, 150), (220, 80), (380, 210), (520, 110), (660, 190),
                                  (800, 90), (960, 230), (1110, 120), (1240, 180)]),
           vgrad(horizon - 230.0, horizon, hexc("#6a4f8e"), hexc("#8a5f8e")))
    castle(c, 980.0, horizon + 56.0, 1.0, hexc("#3a285c"))
    c.fill(ridge(horizon + 30.0, 34.0, [(0.005, 0.4, 1.0), (0.013, 2.2, 0.45),
                                        (0.031, 1.0, 0.2)]), hexc("#4a3470"))
    c.fill(ridge(horizon + 90.0, 40.0, [(0.004, 2.0, 1.0), (0.011, 0.7, 0.5),
                                        (0.027, 3.1, 0.2)]), hexc("#2e2050"))
    c.fill(ridge(horizon + 170.0, 36.0, [(0.003, 4.0, 1.0), (0.012, 1.1, 0.4),
                                         (0.035, 0.3, 0.15)]), hexc("#1c1434"))
    # a soft mist over the low ground
    c.fill(rrect(0, horizon + 60.0, W, H - horizon - 60.0, 0),
           vgrad(horizon + 60.0, H, (0.95, 0.75, 0.8, 0.0), (0.95, 0.75, 0.8, 0.12)))


def images():
    return [("backgrounds/battlefield.png", BW, H, battlefield, ()),
            ("backgrounds/menu.png", W, H, menu, ())]

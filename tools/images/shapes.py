"""Shared pieces for the icons: badges, weapons, effects and little props.

Every helper draws onto a painter (usually a Group, so the piece gets the outline when the
group is rendered) in its own local frame: most take a position, a size and an angle in
degrees and push/pop the painter's transform around their drawing. Sizes are design units;
an icon is 100 x 100 of them.
"""

import math

from raster import (INK, WHITE, LinearGradient, RadialGradient, alpha, arc, bezier, circle,
                    crescent, darken, ellipse, hexc, lighten, mix, path, ribbon, ring, rrect, star,
                    transform)

# Materials
STEEL = hexc("#e6edf5")
STEEL_MID = hexc("#b3c0cf")
STEEL_DARK = hexc("#7d8a9c")
GOLD = hexc("#ffcd3c")
GOLD_DARK = hexc("#c98a12")
WOOD = hexc("#a86a38")
WOOD_DARK = hexc("#6e4220")
LEATHER = hexc("#7a4a2a")
RED = hexc("#e8383a")
FIRE_RED = hexc("#e6402a")
FIRE_ORANGE = hexc("#ff9a1f")
FIRE_YELLOW = hexc("#ffe45c")
BRASS = hexc("#e0a93a")
COPPER = hexc("#c8643a")
GUNMETAL = hexc("#4a5260")
GUNMETAL_LIGHT = hexc("#6f7a8a")
SHADOW = (0.0, 0.0, 0.0, 0.35)

OW = 2.2  # outline width of icon pieces, design units


def vgrad(y0, y1, c0, c1, *more):
    """Vertical gradient from c0 at y0 to c1 at y1 (optionally more evenly spaced stops)."""
    cols = (c0, c1) + more
    n = len(cols) - 1
    return LinearGradient((0.0, y0), (0.0, y1), [(i / n, col) for i, col in enumerate(cols)])


def lgrad(p0, p1, c0, c1):
    return LinearGradient(p0, p1, [(0.0, c0), (1.0, c1)])


def rgrad(cx, cy, r, c0, c1, *more):
    cols = (c0, c1) + more
    n = len(cols) - 1
    return RadialGradient((cx, cy), r, [(i / n, col) for i, col in enumerate(cols)])


class frame:
    """with frame(g, x, y, deg, s): draw in a frame moved to (x, y), turned and scaled."""

    def __init__(self, g, x, y, deg=0.0, s=1.0):
        self.g = g
        g.push()
        g.translate(x, y)
        if deg:
            g.rotate(deg)
        if s != 1.0:
            g.scale(s)

    def __enter__(self):
        return self.g

    def __exit__(self, *exc):
        self.g.pop()


# --------------------------------------------------------------------------------------------
# Badges


def square_badge(c, top, bottom, rim, glow=None, inset=3.0):
    """The rounded-square background of a skill or item icon."""
    x0, x1 = inset, 100.0 - inset
    size = x1 - x0
    c.fill(rrect(x0 - 1.2, x0 - 1.2, size + 2.4, size + 2.4, 20.0), INK)
    c.fill(rrect(x0, x0, size, size, 18.5), vgrad(x0, x1, rim, darken(rim, 0.35)))
    c.fill(rrect(x0 + 4, x0 + 4, size - 8, size - 8, 14.5), vgrad(x0 + 4, x1 - 4, top, bottom))
    if glow is not None:
        c.fill(rrect(x0 + 4, x0 + 4, size - 8, size - 8, 14.5),
               rgrad(50.0, 48.0, 40.0, alpha(glow, 0.75), alpha(glow, 0.0)))
    # A soft sheen across the top half
    sheen = rrect(x0 + 6, x0 + 6, size - 12, (size - 12) * 0.42, 11.0)
    c.fill(sheen, vgrad(x0 + 6, x0 + 6 + (size - 12) * 0.42, (1, 1, 1, 0.22), (1, 1, 1, 0.0)))
    c.stroke(rrect(x0 + 4, x0 + 4, size - 8, size - 8, 14.5), 1.2, alpha(INK, 0.55),
             closed=True)


def round_badge(c, cx, cy, r, inner_top, inner_bottom, rim, rim_dark=None, glow=None):
    rim_dark = rim_dark or darken(rim, 0.4)
    c.fill(circle(cx, cy, r + 1.3, 160), INK)
    c.fill(circle(cx, cy, r, 160), vgrad(cy - r, cy + r, lighten(rim, 0.25), rim_dark))
    ri = r * 0.88
    c.fill(circle(cx, cy, ri + 0.9, 160), INK)
    c.fill(circle(cx, cy, ri, 160), vgrad(cy - ri, cy + ri, inner_top, inner_bottom))
    if glow is not None:
        c.fill(circle(cx, cy, ri, 160), rgrad(cx, cy - ri * 0.2, ri, alpha(glow, 0.7),
                                                 alpha(glow, 0.0)))
    return ri


def finish(g, c, ow=OW, shadow=True):
    g.render(c, ow=ow, shadow=(0.0, 2.2, 0.35) if shadow else None)


# --------------------------------------------------------------------------------------------
# Edged weapons (drawn along +x from the pommel)


def sword(g, x, y, length, deg, blade=STEEL, guard=GOLD, grip=LEATHER, width=None, gem=RED):
    w = width or length * 0.13
    L = length
    with frame(g, x, y, deg):
        g.fill(rrect(0.02 * L, -w * 0.22, 0.22 * L, w * 0.44, w * 0.2), grip)
        for k in range(3):
            xx = 0.07 * L + k * 0.055 * L
            g.stroke([(xx, -w * 0.22), (xx + 0.03 * L, w * 0.22)], w * 0.08,
                     darken(grip, 0.35), ink=False)
        g.fill(circle(0.02 * L, 0.0, w * 0.32), guard)
        tip = [(0.24 * L, -w / 2), (0.86 * L, -w / 2), (L, 0.0), (0.86 * L, w / 2),
               (0.24 * L, w / 2)]
        g.fill(tip, blade)
        g.fill([(0.24 * L, -w / 2), (0.86 * L, -w / 2), (L, 0.0), (0.24 * L, 0.0)],
               lighten(blade, 0.5), ink=False)
        g.stroke([(0.27 * L, 0.0), (0.85 * L, 0.0)], w * 0.1, darken(blade, 0.3), ink=False)
        g.fill(rrect(0.2 * L, -w * 1.05, 0.06 * L, w * 2.1, w * 0.15), guard)
        if gem is not None:
            g.fill(circle(0.23 * L, 0.0, w * 0.2), gem)


def katana(g, x, y, length, deg, blade=STEEL, guard=GOLD, grip=hexc("#2b2f4a"), bend=0.06):
    L = length
    w = L * 0.085
    with frame(g, x, y, deg):
        g.fill(rrect(0.0, -w * 0.42, 0.25 * L, w * 0.84, w * 0.3), grip)
        for k in range(4):
            xx = 0.03 * L + k * 0.055 * L
            g.stroke([(xx, -w * 0.42), (xx + 0.025 * L, w * 0.42)], w * 0.16,
                     lighten(grip, 0.35), ink=False)
        g.fill(ellipse(0.26 * L, 0.0, w * 0.35, w * 1.05), guard)
        top = bezier((0.28 * L, -w * 0.5), (0.65 * L, -w * 0.5 - bend * L),
                     (L, -bend * L * 1.6), n=18)
        bot = bezier((L, -bend * L * 1.6), (0.65 * L, w * 0.5 - bend * L * 0.9),
                     (0.28 * L, w * 0.5), n=18)
        g.fill(path(top, bot), blade)
        edge = bezier((0.28 * L, w * 0.05), (0.65 * L, w * 0.05 - bend * L * 0.95),
                      (0.98 * L, -bend * L * 1.6), n=18)
        g.fill(path(top, edge[::-1]), lighten(blade, 0.55), ink=False)


def sabre(g, x, y, length, deg, blade=STEEL, guard=GOLD, grip=hexc("#241a14")):
    """A curved blade that widens before the tip."""
    L = length
    w = L * 0.11
    with frame(g, x, y, deg):
        g.fill(rrect(0.0, -w * 0.3, 0.22 * L, w * 0.6, w * 0.25), grip)
        g.fill(circle(0.0, 0.0, w * 0.38), guard)
        top = bezier((0.24 * L, -w * 0.4), (0.6 * L, -w * 0.7), (L, -0.2 * L), n=18)
        bot = bezier((L, -0.2 * L), (0.75 * L, w * 0.6 - 0.05 * L), (0.24 * L, w * 0.45), n=18)
        g.fill(path(top, bot), blade)
        mid = bezier((0.26 * L, 0.0), (0.62 * L, -w * 0.2), (0.98 * L, -0.2 * L), n=18)
        g.fill(path(top, mid[::-1]), lighten(blade, 0.55), ink=False)
        g.fill(rrect(0.19 * L, -w * 0.95, 0.06 * L, w * 1.9, w * 0.18), guard)


def rapier(g, x, y, length, deg, blade=STEEL, guard=GOLD, grip=hexc("#3a2430")):
    L = length
    w = L * 0.04
    with frame(g, x, y, deg):
        g.fill(rrect(0.0, -w * 1.2, 0.17 * L, w * 2.4, w), grip)
        g.fill(circle(0.0, 0.0, w * 1.6), guard)
        g.fill([(0.2 * L, -w), (L, 0.0), (0.2 * L, w)], blade)
        g.fill([(0.2 * L, -w), (L, 0.0), (0.2 * L, 0.0)], lighten(blade, 0.6), ink=False)
        # knuckle bow and cup
        g.stroke(bezier((0.03 * L, w * 2.0), (0.08 * L, w * 6.0), (0.19 * L, w * 3.0), n=12),
                 w * 0.9, guard)
        g.fill(ellipse(0.19 * L, 0.0, w * 1.6, w * 4.2), guard)
        g.fill(ellipse(0.185 * L, -w * 1.2, w * 0.6, w * 1.6), lighten(guard, 0.5), ink=False)


def knife(g, x, y, length, deg, blade=STEEL, handle=hexc("#2f6f72"), ringc=GOLD):
    """A throwing knife: ring pommel, short wrapped handle, leaf blade."""
    L = length
    w = L * 0.2
    with frame(g, x, y, deg):
        g.fill(ring(0.0, 0.0, w * 0.42, w * 0.2, 32), ringc)
        g.fill(rrect(0.08 * L, -w * 0.22, 0.26 * L, w * 0.44, w * 0.15), handle)
        g.stroke([(0.15 * L, -w * 0.22), (0.18 * L, w * 0.22)], w * 0.08, lighten(handle, 0.4),
                 ink=False)
        g.stroke([(0.24 * L, -w * 0.22), (0.27 * L, w * 0.22)], w * 0.08, lighten(handle, 0.4),
                 ink=False)
        top = bezier((0.33 * L, -w * 0.18), (0.55 * L, -w * 0.75), (L, 0.0), n=14)
        bot = bezier((L, 0.0), (0.55 * L, w * 0.75), (0.33 * L, w * 0.18), n=14)
        g.fill(path(top, bot), blade)
        g.fill(path(top, [(0.34 * L, 0.0)]), lighten(blade, 0.6), ink=False)


def kunai(g, x, y, length, deg, blade=GUNMETAL_LIGHT, wrap=hexc("#5b2b86")):
    L = length
    w = L * 0.2
    with frame(g, x, y, deg):
        g.fill(ring(0.0, 0.0, w * 0.45, w * 0.22, 32), blade)
        g.fill(rrect(0.08 * L, -w * 0.2, 0.3 * L, w * 0.4, w * 0.12), wrap)
        for k in range(4):
            xx = 0.12 * L + k * 0.06 * L
            g.stroke([(xx, -w * 0.2), (xx + 0.03 * L, w * 0.2)], w * 0.07, lighten(wrap, 0.4),
                     ink=False)
        g.fill([(0.38 * L, -w * 0.15), (0.5 * L, -w * 0.55), (L, 0.0), (0.5 * L, w * 0.55),
                (0.38 * L, w * 0.15)], blade)
        g.fill([(0.5 * L, -w * 0.55), (L, 0.0), (0.42 * L, 0.0)], lighten(blade, 0.45),
               ink=False)


# --------------------------------------------------------------------------------------------
# Ranged weapons and projectiles


def arrow(g, x0, y0, x1, y1, shaft=WOOD, head=STEEL, fletch=hexc("#ffffff"), width=3.0,
          head_len=None):
    """An arrow from the tail (x0, y0) to the tip (x1, y1)."""
    L = math.hypot(x1 - x0, y1 - y0)
    deg = math.degrees(math.atan2(y1 - y0, x1 - x0))
    hl = head_len or max(width * 3.2, L * 0.2)
    with frame(g, x0, y0, deg):
        g.fill(rrect(0.0, -width * 0.3, L - hl * 0.7, width * 0.6, width * 0.3), shaft)
        g.fill([(L - hl, -width * 1.15), (L, 0.0), (L - hl, width * 1.15),
                (L - hl * 0.8, 0.0)], head)
        g.fill([(L - hl, -width * 1.15), (L, 0.0), (L - hl * 0.8, 0.0)], lighten(head, 0.5),
               ink=False)
        fl = min(L * 0.28, width * 4.0)
        for s in (-1, 1):
            g.fill([(0.0, 0.0), (fl * 0.35, s * width * 1.35), (fl, s * width * 1.35),
                    (fl * 0.85, 0.0)], fletch)


def bolt(g, x0, y0, x1, y1, shaft=hexc("#4b2f5e"), head=STEEL, fletch=hexc("#d8c2ff"),
         width=3.0):
    """A crossbow bolt: shorter and heavier than an arrow, with a square head."""
    L = math.hypot(x1 - x0, y1 - y0)
    deg = math.degrees(math.atan2(y1 - y0, x1 - x0))
    hl = width * 3.2
    with frame(g, x0, y0, deg):
        g.fill(rrect(0.0, -width * 0.42, L - hl * 0.6, width * 0.84, width * 0.3), shaft)
        g.fill([(L - hl, -width * 1.0), (L - hl * 0.3, -width * 1.0), (L, 0.0),
                (L - hl * 0.3, width * 1.0), (L - hl, width * 1.0)], head)
        g.fill([(L - hl, -width * 1.0), (L - hl * 0.3, -width * 1.0), (L, 0.0),
                (L - hl, 0.0)], lighten(head, 0.5), ink=False)
        for s in (-1, 1):
            g.fill([(0.0, s * width * 0.3), (width * 1.2, s * width * 1.4),
                    (width * 3.4, s * width * 1.4), (width * 2.8, s * width * 0.3)], fletch)


def bow(g, cx, cy, height, deg=0.0, wood=WOOD, grip=hexc("#f2d34a"), string=WHITE,
        drawn=0.0, with_arrow=None):
    """A recurve bow standing upright (deg=0), belly to the left, string on the right."""
    h = height / 2.0
    with frame(g, cx, cy, deg):
        sx = h * 0.2 + drawn
        g.line((sx, -h * 0.96), (sx + drawn * 0.0, 0.0), 1.4, string)
        g.line((sx, h * 0.96), (sx, 0.0), 1.4, string)
        limb = bezier((h * 0.2, -h), (-h * 0.95, -h * 0.55), (-h * 0.45, 0.0), n=22)
        limb2 = bezier((-h * 0.45, 0.0), (-h * 0.95, h * 0.55), (h * 0.2, h), n=22)
        pts = limb + limb2[1:]
        g.fill(ribbon(pts, lambda t: 1.2 + 4.2 * math.sin(math.pi * t) ** 0.6 * height / 60.0),
               wood)
        for yy in (-h, h):
            g.fill(circle(h * 0.2, yy, 1.6 * height / 60.0), grip)
        g.fill(rrect(-h * 0.62, -h * 0.16, h * 0.3, h * 0.32, h * 0.08), grip)
        if with_arrow is not None:
            arrow(g, sx, 0.0, sx - h * 1.55, 0.0, **with_arrow)


def crossbow(g, x, y, size, deg=0.0, wood=hexc("#6a3f86"), metal=STEEL_MID, string=WHITE,
             loaded=True):
    """A crossbow pointing along +x, centred on its trigger."""
    s = size / 60.0
    with frame(g, x, y, deg, s):
        # prod (the bow across the front)
        g.line((22.0, -24.0), (4.0, 0.0), 1.3, string)
        g.line((22.0, 24.0), (4.0, 0.0), 1.3, string)
        prod = bezier((20.0, -25.0), (34.0, -10.0), (34.0, 0.0), n=14) + \
            bezier((34.0, 0.0), (34.0, 10.0), (20.0, 25.0), n=14)[1:]
        g.fill(ribbon(prod, lambda t: 2.5 + 3.5 * math.sin(math.pi * t)), metal)
        # stock
        g.fill(path([(-30.0, -4.0), (36.0, -3.5), (38.0, 0.0), (36.0, 3.5), (-8.0, 4.5),
                     (-22.0, 11.0), (-31.0, 9.0)]), wood)
        g.fill([(-28.0, -3.0), (34.0, -2.5), (34.0, -0.5), (-28.0, -0.5)],
               lighten(wood, 0.35), ink=False)
        g.fill(rrect(-6.0, 3.0, 5.0, 9.0, 2.0), darken(wood, 0.3))
        g.fill(circle(30.0, 0.0, 3.0), GOLD)
        if loaded:
            bolt(g, 0.0, -6.0, 44.0, -6.0, width=2.4)


def bullet(g, x, y, length, deg=0.0, case=BRASS, tip=COPPER):
    L = length
    w = L * 0.42
    with frame(g, x, y, deg):
        g.fill(rrect(0.0, -w / 2, L * 0.55, w, w * 0.12), case)
        g.fill(path([(L * 0.52, -w / 2)], bezier((L * 0.6, -w / 2), (L, -w * 0.45), (L, 0.0), n=8),
                    bezier((L, 0.0), (L, w * 0.45), (L * 0.6, w / 2), n=8), [(L * 0.52, w / 2)]),
               tip)
        g.fill(rrect(L * 0.02, -w * 0.36, L * 0.86, w * 0.22, w * 0.1), (1, 1, 1, 0.45),
               ink=False)
        g.stroke([(L * 0.12, -w / 2), (L * 0.12, w / 2)], w * 0.12, darken(case, 0.3), ink=False)


def shell(g, x, y, length, deg=90.0, body=hexc("#6b7d5a"), tip=hexc("#c9463a")):
    """An artillery shell with fins, pointing along deg."""
    L = length
    w = L * 0.42
    with frame(g, x, y, deg):
        for s in (-1, 1):
            g.fill([(0.0, s * w * 0.2), (0.0, s * w * 0.75), (L * 0.25, s * w * 0.45),
                    (L * 0.3, s * w * 0.2)], darken(body, 0.2))
        g.fill(path([(L * 0.1, -w / 2)], bezier((L * 0.6, -w / 2), (L, -w * 0.45), (L, 0.0), n=8),
                    bezier((L, 0.0), (L, w * 0.45), (L * 0.6, w / 2), n=8), [(L * 0.1, w / 2)]),
               body)
        g.fill(path(bezier((L * 0.75, -w * 0.42), (L, -w * 0.3), (L, 0.0), n=6),
                    bezier((L, 0.0), (L, w * 0.3), (L * 0.75, w * 0.42), n=6)), tip)
        g.stroke([(L * 0.15, -w * 0.3), (L * 0.7, -w * 0.3)], w * 0.14, (1, 1, 1, 0.4),
                 ink=False)


def pistol(g, x, y, size, deg=0.0, body=GUNMETAL, trim=hexc("#d23a35"), grip=hexc("#2a1a1a")):
    """A pistol pointing along +x, origin at the trigger."""
    s = size / 40.0
    with frame(g, x, y, deg, s):
        g.fill(path([(-12.0, 0.0), (-5.0, 0.0), (-1.0, 18.0), (-7.0, 20.0), (-14.0, 18.0),
                     (-15.0, 3.0)]), grip)
        g.fill(rrect(-16.0, -9.0, 40.0, 10.0, 2.5), body)
        g.fill(rrect(22.0, -8.0, 6.0, 6.0, 1.0), darken(body, 0.25))
        g.fill(rrect(-14.0, -8.0, 34.0, 3.0, 1.2), lighten(body, 0.35), ink=False)
        g.stroke(bezier((-6.0, 1.0), (-6.0, 7.0), (2.0, 6.0), n=8), 1.8, body)
        g.fill(rrect(-10.0, -3.0, 24.0, 2.2, 1.0), trim, ink=False)
        g.fill(rrect(-15.5, -11.5, 4.0, 3.5, 1.0), body)


def rifle(g, x, y, size, deg=0.0, wood=hexc("#8a5429"), metal=GUNMETAL, scope=True):
    """A long rifle pointing along +x, origin at the trigger."""
    s = size / 80.0
    with frame(g, x, y, deg, s):
        g.fill(path([(-40.0, -3.0), (-14.0, -5.0), (-6.0, -5.0), (-6.0, 3.0), (-14.0, 4.0),
                     (-34.0, 11.0), (-42.0, 10.0)]), wood)
        g.fill([(-38.0, -1.5), (-10.0, -3.5), (-10.0, -2.0), (-38.0, 1.0)],
               lighten(wood, 0.3), ink=False)
        g.fill(rrect(-8.0, -6.0, 26.0, 9.0, 2.0), metal)
        g.fill(rrect(14.0, -4.8, 34.0, 4.0, 1.5), metal)
        g.fill(rrect(16.0, -0.5, 22.0, 4.5, 1.5), wood)
        g.fill(rrect(46.0, -6.0, 4.0, 6.0, 1.0), darken(metal, 0.3))
        g.stroke(bezier((-2.0, 3.0), (-2.0, 9.0), (6.0, 8.0), n=8), 1.8, metal)
        if scope:
            g.fill(rrect(-6.0, -13.0, 22.0, 5.0, 2.4), darken(metal, 0.2))
            g.fill(rrect(14.0, -14.0, 4.0, 7.0, 1.5), darken(metal, 0.35))
            g.fill(circle(17.6, -10.5, 1.5), hexc("#7fe3ff"), ink=False)
            g.line((0.0, -8.0), (0.0, -6.0), 2.0, metal)
            g.line((10.0, -8.0), (10.0, -6.0), 2.0, metal)


# --------------------------------------------------------------------------------------------
# Defensive and hand-to-hand


def heater_path(cx, cy, w, h):
    """A heater shield outline, flat top, pointed bottom."""
    x0, x1 = cx - w / 2, cx + w / 2
    top = cy - h / 2
    return path([(x0, top + h * 0.06)], bezier((x0 + w * 0.25, top - h * 0.02), (cx, top),
                                              (cx, top), n=6),
                bezier((cx, top), (x1 - w * 0.25, top - h * 0.02), (x1, top + h * 0.06), n=6),
                bezier((x1, top + h * 0.06), (x1 + w * 0.02, top + h * 0.7), (cx, cy + h / 2),
                       n=16),
                bezier((cx, cy + h / 2), (x0 - w * 0.02, top + h * 0.7), (x0, top + h * 0.06),
                       n=16))


def heater_shield(g, cx, cy, w, h, face=STEEL_MID, rim=GOLD, emblem=GOLD):
    g.fill(heater_path(cx, cy, w, h), rim)
    g.fill(heater_path(cx, cy + h * 0.01, w * 0.8, h * 0.84), vgrad(cy - h / 2, cy + h / 2,
                                                                      lighten(face, 0.35),
                                                                      darken(face, 0.25)))
    if emblem is not None:
        g.fill(path(heater_path(cx, cy + h * 0.01, w * 0.8, h * 0.84)[:14]) +
               [(cx, cy + h * 0.05)], (1, 1, 1, 0.18), ink=False)
        g.fill(star(cx, cy - h * 0.02, w * 0.22, w * 0.09, 4, -90.0), emblem)
        g.stroke([(cx, cy - h * 0.3), (cx, cy + h * 0.3)], w * 0.05, darken(rim, 0.25),
                 ink=False)


def round_shield(g, cx, cy, r, face=hexc("#3b6fc4"), rim=STEEL_MID, boss=GOLD, rivets=True):
    g.fill(circle(cx, cy, r), rim)
    g.fill(circle(cx, cy, r * 0.82), rgrad(cx - r * 0.25, cy - r * 0.3, r * 1.1,
                                           lighten(face, 0.3), darken(face, 0.3)))
    if rivets:
        for k in range(8):
            t = math.radians(22.5 + 45 * k)
            g.fill(circle(cx + r * 0.91 * math.cos(t), cy + r * 0.91 * math.sin(t), r * 0.05),
                   darken(rim, 0.35), ink=False)
    g.fill(circle(cx, cy, r * 0.3), boss)
    g.fill(circle(cx - r * 0.08, cy - r * 0.09, r * 0.12), lighten(boss, 0.6), ink=False)


def fist(g, x, y, size, deg=0.0, glove=hexc("#e8742a"), cuff=hexc("#b8322a"), studs=GOLD):
    """A gauntleted fist seen from the front, knuckles up (deg=0), centred."""
    s = size / 40.0
    with frame(g, x, y, deg, s):
        g.fill(rrect(-12.0, 8.0, 24.0, 14.0, 3.0), cuff)
        g.fill(rrect(-11.0, 10.0, 22.0, 3.0, 1.5), lighten(cuff, 0.3), ink=False)
        g.fill(rrect(-16.0, -12.0, 32.0, 24.0, 8.0), glove)
        for k in range(4):
            kx = -12.0 + k * 8.0
            g.fill(circle(kx, -12.0, 5.0), glove)
            g.fill(circle(kx - 1.0, -13.5, 2.0), lighten(glove, 0.45), ink=False)
            if studs is not None:
                g.fill(circle(kx, -9.0, 1.4), studs, ink=False)
        for k in range(3):
            kx = -8.0 + k * 8.0
            g.stroke([(kx, -10.0), (kx, -4.0)], 1.2, darken(glove, 0.35), ink=False)
        g.fill(path(bezier((-17.0, 2.0), (-6.0, -4.0), (6.0, 2.0), n=10),
                    bezier((6.0, 2.0), (4.0, 8.0), (-14.0, 8.0), n=10)), lighten(glove, 0.12))
        g.stroke(bezier((-16.0, 3.0), (-6.0, -2.0), (5.0, 3.0), n=10), 1.0, darken(glove, 0.4),
                 ink=False)


# --------------------------------------------------------------------------------------------
# Effects


def lightning_path(x0, y0, x1, y1, w=7.0):
    """A zigzag bolt from (x0, y0) to (x1, y1)."""
    L = math.hypot(x1 - x0, y1 - y0)
    deg = math.degrees(math.atan2(y1 - y0, x1 - x0))
    pts = [(0.0, 0.0), (L * 0.52, -w * 0.9), (L * 0.47, -w * 0.05), (L, 0.0),
           (L * 0.48, w * 0.9), (L * 0.53, w * 0.05)]
    return transform(pts, x0, y0, deg)


def bolt_shape(cx, cy, h, deg=0.0):
    """The classic lightning-flash silhouette, standing (deg=0)."""
    s = h / 100.0
    pts = [(12, -50), (-26, 6), (-2, 6), (-14, 50), (28, -10), (4, -10), (20, -50)]
    return transform([(x * s, y * s) for (x, y) in pts], cx, cy, deg)


def burst_path(cx, cy, r_out, r_in, points=10, rot=-90.0, jitter=0.0):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        if i % 2 == 0 and jitter:
            r *= 1.0 - jitter * ((i * 37 % 11) / 10.0)
        t = math.radians(rot + 180.0 * i / points)
        out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return out


def explosion(g, cx, cy, r, points=11):
    g.fill(burst_path(cx, cy, r, r * 0.68, points, -90, 0.18), FIRE_RED)
    g.fill(burst_path(cx, cy, r * 0.76, r * 0.5, points, -75, 0.2), FIRE_ORANGE, ink=False)
    g.fill(burst_path(cx, cy, r * 0.5, r * 0.32, points - 2, -60, 0.15), FIRE_YELLOW,
           ink=False)
    g.fill(circle(cx, cy, r * 0.2), hexc("#fffbe0"), ink=False)


def speed_lines(g, x0, x1, ys, colour=WHITE, width=3.0, stagger=8.0):
    """Tapered horizontal streaks from x0 (thin) to x1 (thick)."""
    for k, y in enumerate(ys):
        xa = x0 + (k % 2) * stagger
        g.fill(ribbon([(xa, y), (x1, y)], lambda t: 0.3 + width * t), colour)


def streak(g, x0, y0, x1, y1, width, colour, ink=True):
    g.fill(ribbon([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2), (x1, y1)],
                  lambda t: 0.3 + width * t), colour, ink=ink)


def spiral(cx, cy, r0, r1, a0, turns, n=80):
    return [(cx + (r0 + (r1 - r0) * i / n) * math.cos(math.radians(a0 + 360.0 * turns * i / n)),
             cy + (r0 + (r1 - r0) * i / n) * math.sin(math.radians(a0 + 360.0 * turns * i / n)))
            for i in range(n + 1)]


def swirl(g, cx, cy, r, colour=WHITE, turns=1.4, width=6.0, a0=0.0, ink=True):
    g.fill(ribbon(spiral(cx, cy, r * 0.15, r, a0, turns), lambda t: 0.4 + width * t ** 0.7),
           colour, ink=ink)


def tornado(g, cx, base_y, h, colour=hexc("#e8f6ff"), tilt=0.0):
    """A funnel of stacked, widening swirls."""
    n = 6
    for i in range(n):
        t = i / (n - 1)
        y = base_y - h * t
        rx = h * (0.1 + 0.32 * t)
        x = cx + tilt * t * h + math.sin(t * 5.0) * h * 0.04
        band = arc(x, y, rx, 200.0, 520.0, 40, ry=rx * 0.28)
        g.fill(ribbon(band, lambda u: 0.5 + (2.0 + 3.5 * t) * math.sin(math.pi * u)),
               mix(colour, WHITE, 0.3 * t))


def slash(g, cx, cy, r, a0, a1, thick, colour=WHITE, ink=True):
    g.fill(crescent(cx, cy, r, a0, a1, thick), colour, ink=ink)


def sparkle(g, cx, cy, r, colour=WHITE, ink=False):
    g.fill(star(cx, cy, r, r * 0.22, 4, -90.0), colour, ink=ink)


def heart_path(cx, cy, size):
    s = size / 2.0
    return path(bezier((cx, cy + s * 0.95), (cx - s * 1.25, cy + s * 0.05),
                       (cx - s * 1.1, cy - s * 0.95), (cx - s * 0.5, cy - s * 0.85), n=16),
                bezier((cx - s * 0.5, cy - s * 0.85), (cx - s * 0.15, cy - s * 0.8),
                       (cx, cy - s * 0.5), n=8),
                bezier((cx, cy - s * 0.5), (cx + s * 0.15, cy - s * 0.8),
                       (cx + s * 0.5, cy - s * 0.85), n=8),
                bezier((cx + s * 0.5, cy - s * 0.85), (cx + s * 1.1, cy - s * 0.95),
                       (cx + s * 1.25, cy + s * 0.05), (cx, cy + s * 0.95), n=16))


def drop_path(cx, cy, size):
    """A drop standing on its round end; (cx, cy) is the centre of the round part."""
    r = size * 0.5
    return path([(cx, cy - size * 1.25)],
                bezier((cx, cy - size * 1.25), (cx + r * 0.4, cy - r * 1.0), (cx + r, cy), n=14),
                arc(cx, cy, r, 0.0, 180.0, 24),
                bezier((cx - r, cy), (cx - r * 0.4, cy - r * 1.0), (cx, cy - size * 1.25), n=14))


def flame_path(cx, base_y, w, h, lean=0.0):
    tip = (cx + lean, base_y - h)
    return path(bezier((cx, base_y), (cx + w * 0.75, base_y), (cx + w * 0.55, base_y - h * 0.5),
                       tip, n=16),
                bezier(tip, (cx - w * 0.1, base_y - h * 0.55), (cx - w * 0.8, base_y - h * 0.35),
                       (cx, base_y), n=16))


def flames(g, cx, base_y, w, h, n=3):
    for i in range(n):
        t = (i - (n - 1) / 2.0)
        g.fill(flame_path(cx + t * w * 0.42, base_y, w * 0.55, h * (0.75 if i % 2 else 1.0),
                          lean=t * 2.0), FIRE_RED)
    for i in range(n):
        t = (i - (n - 1) / 2.0)
        g.fill(flame_path(cx + t * w * 0.42, base_y - 1.0, w * 0.32,
                          h * (0.45 if i % 2 else 0.62), lean=t), FIRE_ORANGE, ink=False)
    g.fill(flame_path(cx, base_y - 1.0, w * 0.22, h * 0.35), FIRE_YELLOW, ink=False)


def moon_path(cx, cy, r, cut_offset, cut_r, deg=0.0):
    """A crescent: the disc (cx, cy, r) minus a disc moved by cut_offset along deg."""
    d = cut_offset
    x = (d * d + r * r - cut_r * cut_r) / (2 * d)
    y = math.sqrt(max(0.0, r * r - x * x))
    ta = math.degrees(math.atan2(y, x))
    tb = math.degrees(math.atan2(y, x - d))
    outer = arc(0.0, 0.0, r, ta, 360.0 - ta, 48)
    inner = [(d + p[0], p[1]) for p in arc(0.0, 0.0, cut_r, 360.0 - tb, tb, 48)]
    return transform(path(outer, inner), cx, cy, deg)


def gear_path(cx, cy, r_out, r_in, teeth=8, rot=0.0):
    out = []
    step = 360.0 / teeth
    for i in range(teeth):
        a = rot + i * step
        for (da, r) in ((-0.5, r_in), (-0.28, r_in), (-0.2, r_out), (0.2, r_out), (0.28, r_in)):
            t = math.radians(a + da * step)
            out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return out


def skull(g, cx, cy, s, bone=hexc("#f2ecdc"), eye=INK):
    """A skull of about s across, centred on the cranium."""
    g.fill(path(arc(cx, cy, s * 0.5, 150.0, 390.0, 40),
                [(cx + s * 0.36, cy + s * 0.42), (cx + s * 0.25, cy + s * 0.62),
                 (cx - s * 0.25, cy + s * 0.62), (cx - s * 0.36, cy + s * 0.42)]), bone)
    g.fill(ellipse(cx - s * 0.19, cy + s * 0.1, s * 0.13, s * 0.15, 10.0), eye, ink=False)
    g.fill(ellipse(cx + s * 0.19, cy + s * 0.1, s * 0.13, s * 0.15, -10.0), eye, ink=False)
    g.fill([(cx, cy + s * 0.24), (cx - s * 0.07, cy + s * 0.36), (cx + s * 0.07, cy + s * 0.36)],
           eye, ink=False)
    for k in (-1, 0, 1):
        g.line((cx + k * s * 0.11, cy + s * 0.47), (cx + k * s * 0.11, cy + s * 0.6), s * 0.04,
               darken(bone, 0.45), ink=False)
    g.fill(ellipse(cx - s * 0.15, cy - s * 0.22, s * 0.12, s * 0.07, -20.0), (1, 1, 1, 0.6),
           ink=False)


def shuriken(g, cx, cy, r, rot=0.0, metal=GUNMETAL_LIGHT, edge=None, points=4):
    edge = edge or lighten(metal, 0.45)
    pts = []
    for i in range(points):
        a = math.radians(rot + 360.0 * i / points)
        b = math.radians(rot + 360.0 * (i + 0.5) / points)
        c = math.radians(rot + 360.0 * (i + 0.2) / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        pts.append((cx + r * 0.45 * math.cos(c), cy + r * 0.45 * math.sin(c)))
        pts.append((cx + r * 0.3 * math.cos(b), cy + r * 0.3 * math.sin(b)))
    g.fill([pts, circle(cx, cy, r * 0.14, 24)[::-1]], metal)
    for i in range(points):
        a = math.radians(rot + 360.0 * i / points)
        c = math.radians(rot + 360.0 * (i + 0.2) / points)
        g.fill([(cx + r * 0.2 * math.cos(a), cy + r * 0.2 * math.sin(a)),
                (cx + r * math.cos(a), cy + r * math.sin(a)),
                (cx + r * 0.45 * math.cos(c), cy + r * 0.45 * math.sin(c))], edge, ink=False)


def hourglass(g, cx, cy, h, frame_c=GOLD, glass=hexc("#bff4ff"), sand=hexc("#ffd66b"),
              top_sand=0.45):
    w = h * 0.62
    hh = h / 2.0
    bulb = path(bezier((cx - w * 0.42, cy - hh * 0.82), (cx - w * 0.5, cy - hh * 0.2),
                       (cx - w * 0.06, cy), n=12),
                bezier((cx - w * 0.06, cy), (cx - w * 0.5, cy + hh * 0.2),
                       (cx - w * 0.42, cy + hh * 0.82), n=12),
                bezier((cx + w * 0.42, cy + hh * 0.82), (cx + w * 0.5, cy + hh * 0.2),
                       (cx + w * 0.06, cy), n=12),
                bezier((cx + w * 0.06, cy), (cx + w * 0.5, cy - hh * 0.2),
                       (cx + w * 0.42, cy - hh * 0.82), n=12))
    g.fill(bulb, alpha(glass, 0.9))
    # sand: a heap at the bottom, what is left at the top, a thin stream between
    g.fill(path(bezier((cx - w * 0.42, cy + hh * 0.8), (cx, cy + hh * 0.2),
                       (cx + w * 0.42, cy + hh * 0.8), n=12)), sand, ink=False)
    ts = top_sand
    g.fill(path([(cx - w * 0.44 * (0.3 + ts), cy - hh * 0.5 * ts)],
                [(cx + w * 0.44 * (0.3 + ts), cy - hh * 0.5 * ts)], [(cx + w * 0.05, cy - 1.0)],
                [(cx - w * 0.05, cy - 1.0)]), sand, ink=False)
    g.line((cx, cy), (cx, cy + hh * 0.6), max(0.8, h * 0.025), sand, ink=False)
    g.line((cx - w * 0.3, cy - hh * 0.62), (cx - w * 0.2, cy - hh * 0.25), h * 0.04,
           (1, 1, 1, 0.7), ink=False)
    for sy in (-1, 1):
        g.fill(rrect(cx - w * 0.58, cy + sy * hh - h * 0.07, w * 1.16, h * 0.14, h * 0.04),
               frame_c)
    for sx in (-1, 1):
        g.line((cx + sx * w * 0.5, cy - hh + h * 0.06), (cx + sx * w * 0.5, cy + hh - h * 0.06),
               h * 0.05, darken(frame_c, 0.2))


def clock_face(g, cx, cy, r, face=hexc("#fff8e6"), rim=GOLD, hands=INK, h1=-60.0, h2=30.0,
               ticks=12):
    g.fill(circle(cx, cy, r), rim)
    g.fill(circle(cx, cy, r * 0.8), face)
    for k in range(ticks):
        t = math.radians(360.0 * k / ticks)
        r0 = r * (0.6 if k % 3 == 0 else 0.68)
        g.line((cx + r0 * math.cos(t), cy + r0 * math.sin(t)),
               (cx + r * 0.74 * math.cos(t), cy + r * 0.74 * math.sin(t)),
               r * (0.07 if k % 3 == 0 else 0.04), darken(face, 0.5), ink=False)
    g.line((cx, cy), (cx + r * 0.42 * math.cos(math.radians(h1)),
                      cy + r * 0.42 * math.sin(math.radians(h1))), r * 0.1, hands, ink=False)
    g.line((cx, cy), (cx + r * 0.62 * math.cos(math.radians(h2)),
                      cy + r * 0.62 * math.sin(math.radians(h2))), r * 0.07, hands, ink=False)
    g.fill(circle(cx, cy, r * 0.08), hands, ink=False)


def curved_arrow(g, cx, cy, r, a0, a1, width, colour, head=None):
    """A thick arc ending in an arrow head at a1 (degrees; a1 < a0 turns anticlockwise)."""
    pts = arc(cx, cy, r, a0, a1)
    g.stroke(pts[:-2], width, colour, cap="butt")
    head = head or width * 1.3
    t = math.radians(a1)
    x, y = cx + r * math.cos(t), cy + r * math.sin(t)
    sgn = 1.0 if a1 > a0 else -1.0
    tx, ty = -math.sin(t) * sgn, math.cos(t) * sgn  # direction of travel
    nx, ny = math.cos(t), math.sin(t)
    g.fill([(x + tx * head * 1.1, y + ty * head * 1.1),
            (x - tx * head * 0.5 + nx * head, y - ty * head * 0.5 + ny * head),
            (x - tx * head * 0.5 - nx * head, y - ty * head * 0.5 - ny * head)], colour)


def chevron(cx, cy, w, h, t):
    """A > shaped chevron of stroke thickness t pointing right."""
    return [(cx - w / 2, cy - h / 2), (cx - w / 2 + t, cy - h / 2), (cx + w / 2, cy),
            (cx - w / 2 + t, cy + h / 2), (cx - w / 2, cy + h / 2), (cx + w / 2 - t, cy)]

"""The twelve heroes: palettes, portraits (256 x 256) and skill icons (128 x 128).

A portrait is a head-and-shoulders figure on a round badge in the hero's colours, with the
hero's weapon beside it. The figure is built from layers (back hair, body, neck, head, front
hair or headgear), each rendered with its own outline so the parts read apart at phone size.

Skill icons sit on a rounded-square badge in the hero's colours; the symbol on it follows the
skill: projectiles, slashes, shields, swirls, marks.
"""

import math

from raster import (INK, WHITE, Group, alpha, arc, bezier, circle, darken, ellipse, hexc, lighten,
                    path, regular, ribbon, ring, rrect, star)
from shapes import (BRASS, FIRE_ORANGE, FIRE_YELLOW, GOLD, GUNMETAL, GUNMETAL_LIGHT, LEATHER,
                    STEEL, STEEL_MID, arrow, bolt, bow, bullet, burst_path, chevron, clock_face,
                    crossbow, curved_arrow, explosion, finish, fist, frame, heart_path,
                    heater_shield, hourglass, katana, knife, kunai, lgrad, lightning_path,
                    moon_path, pistol, rapier, rgrad, rifle, round_badge, sabre, shell, shuriken,
                    slash, sparkle, speed_lines, spiral, square_badge, streak, swirl, sword,
                    tornado, vgrad)


class Palette:
    def __init__(self, primary, secondary, dark, glow, skin, hair, eyes="#2a1d2e", cloth=None):
        self.primary = hexc(primary)
        # The colour of the hero's top, where it is not the badge's own (the figures on the field
        # wear it too, see tools/skeletons).
        self.cloth = hexc(cloth or primary)
        self.secondary = hexc(secondary)
        self.dark = hexc(dark)
        self.glow = hexc(glow)
        self.skin = hexc(skin)
        self.hair = hexc(hair)
        self.eyes = hexc(eyes)


# The hero colours: the badge runs from primary (top) to dark (bottom) with a secondary rim;
# the glow lights the middle of the badge. The figures on the field take their skin, hair and top
# from here, so a hero looks the same in its portrait and in a fight; no two heroes share the
# colour of their top.
PALETTES = {
    "pellis": Palette("#4caf3e", "#f4d03f", "#1d5a22", "#d9ff7a", "#f3cfae", "#f2c94c",
                      "#2e5b1e"),
    "omrik": Palette("#a0683a", "#f08a24", "#4a2c16", "#ffc070", "#d9a27a", "#5a3a22"),
    "corvel": Palette("#d0302f", "#2a2228", "#5c0f14", "#ff8a6a", "#e8b995", "#1e1a1e"),
    "merrith": Palette("#8e44ad", "#d8b4ff", "#3a1550", "#e6b8ff", "#f1d1bd", "#2d1c40",
                       "#5a2a7a"),
    "tovrik": Palette("#3a7bd5", "#3fe0ff", "#163070", "#9ff6ff", "#f0cbb0", "#dfe8f2",
                      "#1f7fa8"),
    "selvane": Palette("#b81d63", "#f5f1ea", "#4e0826", "#ff9ac8", "#f5d6c0", "#4a2a1a"),
    "brisova": Palette("#1f9c94", "#8ff0e4", "#0b4a47", "#a8fff4", "#c98c64", "#1d6d69"),
    "halvira": Palette("#8a97a8", "#e8b83a", "#3a4350", "#fff0b0", "#f1cba8", "#b5542c",
                       "#3a5a8a"),
    "dunna": Palette("#f07a1e", "#c8281e", "#6e1e0c", "#ffd080", "#b77450", "#e0441c"),
    "kaerno": Palette("#1f3a78", "#cfd8e3", "#0b1838", "#9cc4ff", "#efcdb0", "#13204a"),
    "oskav": Palette("#e5b22a", "#1c1a1a", "#6a4a08", "#fff0a0", "#d8a780", "#121010"),
    "dromm": Palette("#3a2a4e", "#9b4dff", "#120c1c", "#c08aff", "#c99575", "#15121c",
                     "#c27bff", cloth="#2a2234"),
}

HERO_ORDER = ["pellis", "omrik", "corvel", "merrith", "tovrik", "selvane", "brisova",
              "halvira", "dunna", "kaerno", "oskav", "dromm"]

FOW = 1.05  # outline of the portrait layers (design units of a 256 px portrait)


# --------------------------------------------------------------------------------------------
# Figure pieces (portrait frame: 100 x 100, head centred at (50, 45))


def body_path(shoulder=1.0, neck_y=64.0):
    s = shoulder
    return path(bezier((50 - 42 * s, 108.0), (50 - 40 * s, 82.0), (50 - 32 * s, 73.0),
                       (41.0, neck_y), n=16),
                bezier((59.0, neck_y), (50 + 32 * s, 73.0), (50 + 40 * s, 82.0),
                       (50 + 42 * s, 108.0), n=16))


def neck(g, P):
    g.fill(rrect(43.5, 52.0, 13.0, 16.0, 4.0), darken(P.skin, 0.12))
    g.fill(path([(43.5, 58.0), (56.5, 58.0), (56.5, 62.0)],
                bezier((56.5, 62.0), (50.0, 64.0), (43.5, 62.0), n=6)),
           darken(P.skin, 0.25), ink=False)


def head(g, P, ears=True, cx=50.0, cy=45.0):
    if ears:
        for sx in (-1, 1):
            g.fill(ellipse(cx + sx * 14.2, cy + 2.0, 3.0, 4.0), P.skin)
            g.fill(ellipse(cx + sx * 14.6, cy + 2.0, 1.3, 2.2), darken(P.skin, 0.2), ink=False)
    g.fill(path(arc(cx, cy, 14.5, 180.0, 360.0, 40),
                bezier((cx + 14.5, cy), (cx + 14.5, cy + 12.0), (cx + 6.0, cy + 16.5),
                       (cx, cy + 16.5), n=12),
                bezier((cx, cy + 16.5), (cx - 6.0, cy + 16.5), (cx - 14.5, cy + 12.0),
                       (cx - 14.5, cy), n=12)),
           vgrad(cy - 14.0, cy + 16.0, lighten(P.skin, 0.08), darken(P.skin, 0.06)))


def face(g, P, mouth="smile", brow=None, brow_tilt=1.0, cx=50.0, cy=45.0, eye_glow=False,
         blush=True, eyes=True):
    brow = brow or darken(P.hair, 0.25)
    ey = cy + 2.5
    if blush:
        for sx in (-1, 1):
            g.fill(ellipse(cx + sx * 8.5, ey + 5.0, 3.0, 1.8), (0.95, 0.35, 0.35, 0.22),
                   ink=False)
    if eyes:
        for sx in (-1, 1):
            ex = cx + sx * 5.6
            if eye_glow:
                g.fill(ellipse(ex, ey, 3.6, 2.2, -sx * 10.0), alpha(P.eyes, 0.45), ink=False)
                g.fill(ellipse(ex, ey, 2.4, 1.3, -sx * 10.0), P.eyes, ink=False)
                g.fill(ellipse(ex, ey, 1.2, 0.7, -sx * 10.0), WHITE, ink=False)
            else:
                g.fill(ellipse(ex, ey, 2.3, 2.7), WHITE, ink=False)
                g.fill(ellipse(ex + sx * 0.1, ey + 0.3, 1.6, 2.1), P.eyes, ink=False)
                g.fill(ellipse(ex + sx * 0.1, ey + 0.4, 0.8, 1.1), INK, ink=False)
                g.fill(circle(ex + 0.6, ey - 0.6, 0.55), WHITE, ink=False)
                g.stroke([(ex - 2.5, ey - 1.4), (ex + 2.5, ey - 1.4)], 0.9, INK, ink=False)
            g.stroke([(ex - sx * 3.0, ey - 4.6 + brow_tilt * -0.6),
                      (ex + sx * 2.6, ey - 3.6 + brow_tilt * 1.0)], 1.4, brow, ink=False)
    g.stroke([(cx + 0.3, cy + 6.0), (cx + 1.0, cy + 8.4), (cx - 0.2, cy + 8.8)], 0.7,
             darken(P.skin, 0.3), ink=False)
    my = cy + 12.0
    if mouth == "smile":
        g.stroke(arc(cx, my - 2.5, 3.6, 35.0, 145.0, 10), 0.9, darken(P.skin, 0.55), ink=False)
    elif mouth == "grin":
        g.fill(path([(cx - 4.2, my - 1.0), (cx + 4.2, my - 1.0)],
                    arc(cx, my - 1.0, 4.2, 0.0, 180.0, 12)), INK, ink=False)
        g.fill(path([(cx - 3.4, my - 0.6), (cx + 3.4, my - 0.6), (cx + 3.0, my + 0.6),
                     (cx - 3.0, my + 0.6)]), WHITE, ink=False)
    elif mouth == "smirk":
        g.stroke(bezier((cx - 3.0, my), (cx + 0.5, my + 0.8), (cx + 3.6, my - 1.4), n=8), 0.9,
                 darken(P.skin, 0.55), ink=False)
    else:
        g.stroke([(cx - 2.8, my), (cx + 2.8, my)], 0.9, darken(P.skin, 0.55), ink=False)


def render_layers(c, layers, ow=FOW):
    for g in layers:
        g.render(c, ow=ow)


def portrait_badge(c, P, motif=None):
    ri = round_badge(c, 50.0, 50.0, 47.0, lighten(P.primary, 0.1), P.dark, P.secondary,
                     glow=P.glow)
    c.set_clip(circle(50.0, 50.0, ri, 160))
    if motif is not None:
        motif(c, P)
    c.fill(circle(50.0, 50.0, ri, 160), rgrad(50.0, 50.0, ri, (0, 0, 0, 0.0), (0, 0, 0, 0.0),
                                              (0, 0, 0, 0.35)))
    c.clear_clip()
    return ri


def clip_badge(c, ri):
    c.set_clip(circle(50.0, 50.0, ri, 160))


def rays_motif(colour, n=12, width=8.0):
    def draw(c, P):
        g = Group()
        for k in range(n):
            a = k * 360.0 / n
            pts = [(50.0, 45.0)]
            for da in (-width / 2, width / 2):
                t = math.radians(a + da)
                pts.append((50.0 + 70.0 * math.cos(t), 45.0 + 70.0 * math.sin(t)))
            g.fill(pts, colour)
        g.render(c)
    return draw


# --------------------------------------------------------------------------------------------
# Portraits


def portrait_pellis(c):
    P = PALETTES["pellis"]
    ri = portrait_badge(c, P, rays_motif((1.0, 1.0, 0.7, 0.1)))
    clip_badge(c, ri)
    back = Group()
    # long ponytail and the quiver over the shoulder
    back.fill(ribbon(bezier((58.0, 34.0), (76.0, 40.0), (70.0, 64.0), (78.0, 82.0), n=20),
                     lambda t: 10.0 - 6.0 * t), P.hair)
    back.fill(rrect(22.0, 48.0, 10.0, 36.0, 4.0), LEATHER)
    for k, col in enumerate((WHITE, P.secondary, WHITE)):
        x = 22.0 + k * 4.0
        back.fill([(x - 1.0, 50.0), (x + 1.5, 36.0), (x + 4.0, 50.0)], col)
    body = Group()
    body.fill(body_path(0.95), vgrad(64.0, 100.0, P.primary, P.dark))
    body.fill(path([(40.0, 64.0), (50.0, 78.0), (60.0, 64.0), (56.0, 64.0), (50.0, 72.0),
                    (44.0, 64.0)]), P.secondary)
    body.stroke([(30.0, 72.0), (64.0, 100.0)], 4.0, LEATHER)
    body.fill(circle(42.0, 86.0, 2.4), GOLD, ink=False)
    nk = Group()
    neck(nk, P)
    hd = Group()
    # hood behind the head
    hd.fill(path(arc(50.0, 46.0, 19.0, 150.0, 390.0, 40), [(64.0, 66.0), (36.0, 66.0)]),
            darken(P.primary, 0.1))
    head(hd, P, ears=False)
    face(hd, P, mouth="smile")
    front = Group()
    front.fill(path(arc(50.0, 45.0, 16.5, 195.0, 345.0, 30),
                    bezier((66.0, 40.0), (60.0, 32.0), (50.0, 34.0), n=8),
                    bezier((50.0, 34.0), (42.0, 32.0), (34.0, 40.0), n=8)), P.hair)
    front.fill(path(arc(50.0, 46.0, 19.5, 180.0, 360.0, 40),
                    [(69.5, 52.0), (66.0, 52.0)], arc(50.0, 46.0, 16.0, 355.0, 185.0, 34),
                    [(34.0, 52.0), (30.5, 52.0)]), P.primary)
    front.fill(ribbon(arc(50.0, 46.0, 18.5, 200.0, 250.0, 10), 1.6), (1, 1, 1, 0.35), ink=False)
    render_layers(c, [back, body, nk, hd, front])
    c.clear_clip()
    w = Group()
    bow(w, 82.0, 56.0, 72.0, 8.0, wood=hexc("#8a5a2a"), grip=P.secondary)
    finish(w, c, ow=1.2, shadow=False)


def portrait_omrik(c):
    P = PALETTES["omrik"]
    ri = portrait_badge(c, P, rays_motif((1.0, 0.85, 0.6, 0.1), 10, 10.0))
    w_back = Group()
    rifle(w_back, 60.0, 66.0, 92.0, -58.0, wood=hexc("#7a4a22"))
    finish(w_back, c, ow=1.2, shadow=False)
    clip_badge(c, ri)
    body = Group()
    body.fill(body_path(1.05), vgrad(64.0, 100.0, P.primary, P.dark))
    body.fill(path([(36.0, 66.0), (50.0, 82.0), (64.0, 66.0)]), darken(P.primary, 0.35))
    body.stroke([(22.0, 76.0), (74.0, 100.0)], 5.0, hexc("#4a3020"))
    for k in range(4):
        body.fill(rrect(30.0 + k * 9.0, 78.0 + k * 4.2, 4.0, 7.0, 1.0), BRASS)
    nk = Group()
    neck(nk, P)
    # orange scarf
    nk.fill(path(bezier((38.0, 60.0), (50.0, 70.0), (62.0, 60.0), n=10), [(64.0, 66.0)],
                 bezier((64.0, 66.0), (50.0, 76.0), (36.0, 66.0), n=10)), P.secondary)
    nk.fill(path([(54.0, 68.0), (62.0, 82.0), (56.0, 84.0), (50.0, 70.0)]), P.secondary)
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="flat", brow_tilt=1.6)
    beard = Group()
    beard.fill(path([(35.5, 46.0)], bezier((36.0, 60.0), (44.0, 66.0), (50.0, 66.0), n=10),
                    bezier((50.0, 66.0), (56.0, 66.0), (64.0, 60.0), (64.5, 46.0), n=10),
                    [(61.0, 50.0)], bezier((60.0, 56.0), (50.0, 53.0), (40.0, 56.0), n=8),
                    [(39.0, 50.0)]), P.hair)
    beard.fill(path(bezier((42.0, 56.5), (50.0, 53.0), (58.0, 56.5), n=8), [(56.0, 58.0)],
                    bezier((56.0, 58.0), (50.0, 56.0), (44.0, 58.0), n=8)), darken(P.skin, 0.45),
               ink=False)
    hat = Group()
    hat.fill(ellipse(50.0, 33.5, 27.0, 5.5), darken(P.primary, 0.15))
    hat.fill(path([(36.0, 34.0), (37.0, 20.0)], bezier((38.0, 16.0), (50.0, 12.0), (62.0, 16.0), n=10),
                  [(63.0, 20.0), (64.0, 34.0)], bezier((64.0, 34.0), (50.0, 36.0), (36.0, 34.0), n=8)),
             vgrad(14.0, 34.0, lighten(P.primary, 0.1), darken(P.primary, 0.25)))
    hat.fill(path([(36.5, 27.0), (63.5, 27.0), (64.0, 33.0)],
                  bezier((64.0, 33.0), (50.0, 35.5), (36.0, 33.0), n=8)), P.secondary,
             ink=False)
    hat.stroke(bezier((44.0, 16.0), (50.0, 19.0), (56.0, 16.0), n=6), 1.0,
               darken(P.primary, 0.4), ink=False)
    render_layers(c, [body, nk, hd, beard, hat])
    c.clear_clip()


def portrait_corvel(c):
    P = PALETTES["corvel"]
    ri = portrait_badge(c, P, rays_motif((1.0, 0.6, 0.5, 0.1), 8, 14.0))
    clip_badge(c, ri)
    body = Group()
    body.fill(body_path(1.0), vgrad(64.0, 100.0, P.primary, darken(P.primary, 0.45)))
    for sx in (-1, 1):
        body.fill(path([(50.0 + sx * 9.0, 64.0), (50.0 + sx * 2.0, 90.0),
                        (50.0 + sx * 18.0, 72.0), (50.0 + sx * 14.0, 66.0)]), P.secondary)
    body.fill(path([(44.0, 64.0), (50.0, 82.0), (56.0, 64.0)]), hexc("#f0e6dc"))
    nk = Group()
    neck(nk, P)
    back_hair = Group()
    back_hair.fill(path(arc(50.0, 43.0, 16.5, 160.0, 380.0, 40)), P.hair)
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="smirk", brow_tilt=2.2)
    hd.stroke([(59.0, 51.0), (62.0, 56.0)], 0.9, darken(P.skin, 0.35), ink=False)  # scar
    hair = Group()
    hair.fill(path([(34.5, 44.0)], bezier((33.0, 30.0), (44.0, 24.0), (56.0, 27.0), n=12),
                   [(70.0, 24.0), (64.0, 31.0), (66.0, 42.0)],
                   bezier((64.0, 36.0), (58.0, 34.0), (52.0, 34.0), n=6), [(46.0, 38.0), (44.0, 34.0)],
                   bezier((40.0, 36.0), (37.0, 38.0), (36.0, 46.0), n=6)), P.hair)
    hair.fill(ribbon(bezier((40.0, 30.0), (50.0, 26.0), (60.0, 28.0), n=10), (1.2, 0.2)),
              (1, 1, 1, 0.3), ink=False)
    # red bandana knotted around the forehead
    hair.fill(path(bezier((35.0, 38.5), (50.0, 33.0), (65.0, 38.5), n=12), [(65.5, 42.0)],
                   bezier((65.5, 42.0), (50.0, 36.5), (34.5, 42.0), n=12)), P.primary)
    hair.fill(path([(64.0, 39.0), (74.0, 34.0), (72.0, 40.0), (76.0, 44.0), (65.0, 42.0)]),
              P.primary)
    render_layers(c, [back_hair, body, nk, hd, hair])
    c.clear_clip()
    w = Group()
    pistol(w, 16.0, 80.0, 36.0, -42.0, trim=P.primary)
    with w.saved():
        w.translate(100.0, 0.0)
        w.scale(-1.0, 1.0)
        pistol(w, 16.0, 80.0, 36.0, -42.0, trim=P.primary)
    finish(w, c, ow=1.2, shadow=False)


def portrait_merrith(c):
    P = PALETTES["merrith"]
    ri = portrait_badge(c, P, rays_motif((0.9, 0.8, 1.0, 0.08), 14, 6.0))
    clip_badge(c, ri)
    back = Group()
    back.fill(path(arc(50.0, 44.0, 18.0, 180.0, 360.0, 40), [(70.0, 60.0)],
                   bezier((72.0, 72.0), (64.0, 80.0), (60.0, 80.0), n=6), [(40.0, 80.0)],
                   bezier((36.0, 80.0), (28.0, 72.0), (30.0, 60.0), n=6)), P.hair)
    body = Group()
    body.fill(body_path(0.92), vgrad(64.0, 100.0, P.primary, P.dark))
    # high cloak collar
    for sx in (-1, 1):
        body.fill(path([(50.0 + sx * 7.0, 64.0), (50.0 + sx * 20.0, 56.0), (50.0 + sx * 26.0, 74.0),
                        (50.0 + sx * 10.0, 76.0)]), darken(P.primary, 0.25))
    body.fill(circle(50.0, 76.0, 3.0), P.secondary)
    body.fill(path([(40.0, 90.0), (60.0, 90.0), (62.0, 94.0), (38.0, 94.0)]), LEATHER, ink=False)
    nk = Group()
    neck(nk, P)
    nk.fill(rrect(43.5, 58.0, 13.0, 3.0, 1.0), P.secondary, ink=False)
    hd = Group()
    head(hd, P, ears=False)
    face(hd, P, mouth="flat", brow_tilt=1.2)
    hair = Group()
    hair.fill(path(arc(50.0, 44.0, 16.5, 180.0, 360.0, 40), [(66.5, 54.0), (62.0, 46.0)],
                   bezier((62.0, 38.0), (52.0, 38.0), (46.0, 34.0), n=8),
                   bezier((44.0, 40.0), (38.0, 44.0), (36.0, 56.0), n=8), [(33.5, 54.0)]), P.hair)
    hair.fill(ribbon(bezier((40.0, 32.0), (48.0, 28.0), (58.0, 30.0), n=10), (1.4, 0.3)),
              (1, 1, 1, 0.25), ink=False)
    # a feather tucked in the hair
    hair.fill(path(bezier((62.0, 36.0), (72.0, 22.0), (82.0, 18.0), n=10),
                   bezier((82.0, 18.0), (76.0, 28.0), (64.0, 38.0), n=10)), P.secondary)
    render_layers(c, [back, body, nk, hd, hair])
    c.clear_clip()
    w = Group()
    crossbow(w, 70.0, 84.0, 46.0, -30.0, wood=darken(P.primary, 0.2))
    finish(w, c, ow=1.2, shadow=False)


def tovrik_motif(c, P):
    g = Group()
    for k in range(12):
        t = math.radians(k * 30.0)
        r0 = 34.0 if k % 3 else 31.0
        g.line((50.0 + r0 * math.cos(t), 50.0 + r0 * math.sin(t)),
               (50.0 + 39.0 * math.cos(t), 50.0 + 39.0 * math.sin(t)), 2.0,
               alpha(P.secondary, 0.35))
    g.fill(ring(50.0, 50.0, 40.0, 38.5), alpha(P.secondary, 0.3))
    g.render(c)


def portrait_tovrik(c):
    P = PALETTES["tovrik"]
    ri = portrait_badge(c, P, tovrik_motif)
    clip_badge(c, ri)
    body = Group()
    body.fill(body_path(0.98), vgrad(64.0, 100.0, P.primary, P.dark))
    for sx in (-1, 1):
        body.fill(path([(50.0 + sx * 8.0, 62.0), (50.0 + sx * 16.0, 60.0), (50.0 + sx * 14.0, 76.0),
                        (50.0 + sx * 3.0, 92.0)]), darken(P.primary, 0.2))
        body.stroke([(50.0 + sx * 14.0, 62.0), (50.0 + sx * 3.0, 92.0)], 1.6, P.secondary,
                    ink=False)
    body.fill(circle(50.0, 84.0, 3.0), P.secondary)
    body.fill(circle(50.0, 84.0, 1.4), WHITE, ink=False)
    nk = Group()
    neck(nk, P)
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="smile", brow=hexc("#8a9ab0"))
    hair = Group()
    spikes = [(34.0, 48.0), (31.0, 36.0), (36.0, 38.0), (35.0, 26.0), (42.0, 31.0), (46.0, 20.0),
              (51.0, 29.0), (58.0, 20.0), (60.0, 30.0), (68.0, 26.0), (65.0, 36.0), (70.0, 38.0),
              (66.0, 48.0), (62.0, 40.0)]
    hair.fill(path(spikes, bezier((60.0, 36.0), (50.0, 34.0), (40.0, 37.0), n=8), [(38.0, 41.0)]),
              vgrad(20.0, 48.0, WHITE, P.hair))
    # goggles on the forehead
    gog = Group()
    gog.fill(path(bezier((34.0, 36.0), (50.0, 31.0), (66.0, 36.0), n=10), [(66.0, 39.0)],
                  bezier((66.0, 39.0), (50.0, 34.0), (34.0, 39.0), n=10)), hexc("#3a3040"))
    for sx in (-1, 1):
        gog.fill(circle(50.0 + sx * 6.5, 34.5, 5.0), BRASS)
        gog.fill(circle(50.0 + sx * 6.5, 34.5, 3.4), rgrad(50.0 + sx * 6.5 - 1.0, 33.5, 4.0,
                                                          WHITE, P.secondary,
                                                          darken(P.secondary, 0.3)), ink=False)
    render_layers(c, [body, nk, hd, hair, gog])
    c.clear_clip()
    w = Group()
    with frame(w, 82.0, 70.0, 14.0):
        hourglass(w, 0.0, 0.0, 32.0, frame_c=GOLD, glass=hexc("#c9f7ff"), sand=P.secondary)
    finish(w, c, ow=1.2, shadow=False)


def portrait_selvane(c):
    P = PALETTES["selvane"]
    ri = portrait_badge(c, P, rays_motif((1.0, 0.85, 0.9, 0.1), 10, 8.0))
    clip_badge(c, ri)
    back = Group()
    back.fill(path(arc(50.0, 46.0, 17.0, 180.0, 360.0, 30), [(68.0, 66.0), (32.0, 66.0)]), P.hair)
    body = Group()
    body.fill(body_path(0.95), vgrad(64.0, 100.0, P.primary, P.dark))
    body.stroke([(50.0, 74.0), (50.0, 100.0)], 1.2, darken(P.primary, 0.5), ink=False)
    for y in (80.0, 88.0, 96.0):
        body.fill(circle(50.0, y, 1.6), GOLD, ink=False)
    body.fill(path([(26.0, 72.0), (36.0, 68.0), (36.0, 72.0), (24.0, 78.0)]), GOLD, ink=False)
    nk = Group()
    neck(nk, P)
    ruff = Group()
    for k in range(9):
        t = math.radians(200.0 - k * 27.5)
        ruff.fill(ellipse(50.0 + 12.0 * math.cos(t), 64.0 + 3.5 * math.sin(t) + 1.0, 4.0, 3.2),
                  P.secondary)
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="smirk", brow_tilt=0.8)
    hair = Group()
    hair.fill(path(arc(50.0, 45.0, 15.5, 190.0, 350.0, 30), [(65.0, 46.0)],
                   bezier((60.0, 38.0), (54.0, 40.0), (50.0, 36.0), n=6),
                   bezier((46.0, 42.0), (40.0, 40.0), (35.0, 46.0), n=6)), P.hair)
    hat = Group()
    hat.fill(path(bezier((24.0, 36.0), (40.0, 26.0), (60.0, 26.0), (78.0, 32.0), n=16),
                  bezier((78.0, 32.0), (60.0, 34.0), (40.0, 36.0), (24.0, 40.0), n=16)),
             darken(P.primary, 0.15))
    hat.fill(path(bezier((34.0, 33.0), (34.0, 18.0), (48.0, 14.0), (60.0, 16.0), n=14),
                  bezier((60.0, 16.0), (66.0, 20.0), (66.0, 28.0), (66.0, 30.0), n=10),
                  bezier((66.0, 30.0), (50.0, 29.0), (34.0, 33.0), n=8)),
             vgrad(14.0, 33.0, lighten(P.primary, 0.1), darken(P.primary, 0.2)))
    hat.fill(path(bezier((34.5, 30.0), (50.0, 26.0), (65.8, 26.5), n=10), [(66.0, 30.0)],
                  bezier((66.0, 30.0), (50.0, 29.0), (34.0, 33.0), n=8)), GOLD, ink=False)
    plume = bezier((40.0, 28.0), (30.0, 12.0), (14.0, 14.0), (8.0, 30.0), n=24)
    hat.fill(ribbon(plume, lambda t: 2.0 + 9.0 * math.sin(math.pi * t) ** 0.7), P.secondary)
    hat.stroke(plume[2:-2], 0.8, darken(P.secondary, 0.25), ink=False)
    render_layers(c, [back, body, nk, ruff, hd, hair, hat])
    c.clear_clip()
    w = Group()
    rapier(w, 78.0, 94.0, 84.0, -82.0, guard=GOLD)
    finish(w, c, ow=1.2, shadow=False)


def portrait_brisova(c):
    P = PALETTES["brisova"]
    ri = portrait_badge(c, P, rays_motif((0.8, 1.0, 1.0, 0.1), 12, 7.0))
    clip_badge(c, ri)
    back = Group()
    back.fill(path(arc(50.0, 45.0, 17.0, 180.0, 360.0, 30), [(67.0, 58.0), (60.0, 60.0),
                                                                   (40.0, 60.0), (33.0, 58.0)]),
              P.hair)
    body = Group()
    body.fill(body_path(0.92), vgrad(64.0, 100.0, hexc("#2a3a3a"), hexc("#121a1a")))
    for sx in (-1, 1):
        body.fill(path([(50.0 + sx * 6.0, 64.0), (50.0 + sx * 4.0, 100.0), (50.0 + sx * 20.0, 100.0),
                        (50.0 + sx * 22.0, 72.0)]), P.primary)
    body.stroke([(28.0, 88.0), (72.0, 88.0)], 3.4, LEATHER)
    for x in (34.0, 42.0, 58.0, 66.0):
        body.fill([(x - 1.5, 86.0), (x, 78.0), (x + 1.5, 86.0)], STEEL)
    nk = Group()
    neck(nk, P)
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="grin", brow_tilt=0.5)
    hair = Group()
    hair.fill(path(arc(50.0, 45.0, 16.0, 180.0, 360.0, 30), [(66.0, 56.0), (62.0, 56.0)],
                   bezier((63.0, 44.0), (60.0, 40.0), (56.0, 38.0), n=6), [(52.0, 42.0), (48.0, 37.0),
                                                                           (43.0, 42.0), (40.0, 39.0)],
                   bezier((37.0, 42.0), (37.0, 50.0), (38.0, 56.0), n=6), [(34.0, 56.0)]), P.hair)
    hair.fill(path(bezier((34.0, 36.0), (50.0, 30.0), (66.0, 36.0), n=10), [(66.5, 39.5)],
                   bezier((66.5, 39.5), (50.0, 33.5), (33.5, 39.5), n=10)), P.secondary)
    hair.fill(path([(64.0, 36.0), (73.0, 30.0), (70.0, 37.0), (75.0, 42.0), (65.0, 40.0)]),
              P.secondary)
    render_layers(c, [back, body, nk, hd, hair])
    c.clear_clip()
    for (x, y, deg) in ((62.0, 97.0, -50.0), (84.0, 95.0, -88.0)):
        w = Group()
        knife(w, x, y, 44.0, deg, handle=darken(P.primary, 0.25), blade=STEEL_MID)
        finish(w, c, ow=1.2, shadow=False)


def portrait_halvira(c):
    P = PALETTES["halvira"]
    ri = portrait_badge(c, P, rays_motif((1.0, 0.95, 0.7, 0.12), 12, 9.0))
    clip_badge(c, ri)
    back = Group()
    for sx in (-1, 1):
        back.fill(ribbon(bezier((50.0 + sx * 13.0, 46.0), (50.0 + sx * 18.0, 60.0),
                                (50.0 + sx * 16.0, 72.0), n=12), (6.0, 4.5)), P.hair)
    body = Group()
    body.fill(body_path(1.02), vgrad(64.0, 100.0, hexc("#5a6678"), hexc("#2a3240")))
    body.fill(path([(40.0, 64.0), (60.0, 64.0), (64.0, 100.0), (36.0, 100.0)]),
              vgrad(64.0, 100.0, lighten(P.primary, 0.3), P.primary))
    body.fill(star(50.0, 82.0, 7.0, 2.6, 4), P.secondary)
    for sx in (-1, 1):
        body.fill(path(arc(50.0 + sx * 28.0, 80.0, 14.0, 180.0, 360.0, 20)),
                  vgrad(66.0, 80.0, lighten(P.primary, 0.4), P.primary))
        body.stroke(arc(50.0 + sx * 28.0, 80.0, 14.0, 185.0, 355.0, 20), 1.6, P.secondary,
                    ink=False)
    nk = Group()
    neck(nk, P)
    hd = Group()
    head(hd, P, ears=False)
    face(hd, P, mouth="flat", brow=darken(P.hair, 0.3), brow_tilt=1.4)
    helm = Group()
    steel = hexc("#c7d0db")
    helm.fill(path(arc(50.0, 43.0, 17.0, 180.0, 360.0, 40), [(67.0, 56.0), (62.0, 58.0),
                                                                   (63.0, 42.0), (37.0, 42.0),
                                                                   (38.0, 58.0), (33.0, 56.0)]),
              vgrad(26.0, 58.0, lighten(steel, 0.3), darken(steel, 0.25)))
    helm.fill(path([(33.2, 38.0), (66.8, 38.0), (66.8, 42.5), (33.2, 42.5)]), P.secondary)
    helm.fill(rrect(48.0, 40.0, 4.0, 12.0, 1.5), P.secondary)
    helm.fill(path([(47.0, 26.5), (50.0, 18.0), (53.0, 26.5)]), P.secondary)
    helm.fill(ellipse(42.0, 32.0, 4.0, 2.4, -30.0), (1, 1, 1, 0.6), ink=False)
    for x in (38.0, 44.0, 56.0, 62.0):
        helm.fill(circle(x, 40.2, 0.9), darken(P.secondary, 0.4), ink=False)
    render_layers(c, [back, body, nk, hd, helm])
    c.clear_clip()
    w = Group()
    heater_shield(w, 20.0, 74.0, 30.0, 38.0, face=hexc("#3a5a9a"), rim=P.secondary,
                  emblem=P.secondary)
    finish(w, c, ow=1.2, shadow=False)


def portrait_dunna(c):
    P = PALETTES["dunna"]
    ri = portrait_badge(c, P, rays_motif((1.0, 0.9, 0.5, 0.12), 9, 14.0))
    clip_badge(c, ri)
    body = Group()
    body.fill(body_path(1.1), vgrad(64.0, 100.0, darken(P.skin, 0.05), darken(P.skin, 0.3)))
    body.fill(path([(36.0, 68.0), (64.0, 68.0), (68.0, 100.0), (32.0, 100.0)]),
              vgrad(68.0, 100.0, P.primary, darken(P.primary, 0.3)))
    body.fill(path([(36.0, 68.0)], bezier((42.0, 74.0), (58.0, 74.0), (64.0, 68.0), n=8),
                   [(64.0, 72.0)], bezier((58.0, 78.0), (42.0, 78.0), (36.0, 72.0), n=8)),
              P.secondary, ink=False)
    nk = Group()
    nk.fill(rrect(42.0, 52.0, 16.0, 16.0, 4.0), darken(P.skin, 0.12))
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="grin", brow_tilt=2.0, brow=darken(P.hair, 0.5))
    hair = Group()
    spikes = [(34.0, 44.0), (30.0, 32.0), (37.0, 34.0), (36.0, 20.0), (44.0, 28.0), (50.0, 14.0),
              (56.0, 28.0), (64.0, 20.0), (63.0, 34.0), (70.0, 32.0), (66.0, 44.0)]
    hair.fill(path(spikes, bezier((60.0, 38.0), (50.0, 36.0), (40.0, 38.0), n=8)),
              vgrad(14.0, 44.0, lighten(P.hair, 0.3), darken(P.hair, 0.15)))
    hair.fill(path(bezier((34.0, 38.0), (50.0, 33.0), (66.0, 38.0), n=10), [(66.3, 42.0)],
                   bezier((66.3, 42.0), (50.0, 37.0), (33.7, 42.0), n=10)), P.secondary)
    hair.fill(ribbon(bezier((34.0, 40.0), (26.0, 42.0), (22.0, 50.0), n=8), (4.0, 2.0)),
              P.secondary)
    hair.fill(ribbon(bezier((34.0, 41.0), (28.0, 46.0), (28.0, 56.0), n=8), (3.4, 1.6)),
              P.secondary)
    render_layers(c, [body, nk, hd, hair])
    c.clear_clip()
    w = Group()
    fist(w, 22.0, 82.0, 34.0, -12.0, glove=P.primary, cuff=P.secondary)
    fist(w, 78.0, 82.0, 34.0, 12.0, glove=P.primary, cuff=P.secondary)
    finish(w, c, ow=1.2, shadow=False)


def portrait_kaerno(c):
    P = PALETTES["kaerno"]

    def motif(c, P):
        g = Group()
        swirl(g, 28.0, 30.0, 16.0, alpha(P.glow, 0.25), 1.2, 3.0, 40.0)
        swirl(g, 74.0, 66.0, 12.0, alpha(P.glow, 0.2), 1.1, 2.4, 200.0)
        g.render(c)

    ri = portrait_badge(c, P, motif)
    w_back = Group()
    katana(w_back, 6.0, 86.0, 100.0, -40.0, grip=hexc("#1a2450"), guard=P.secondary)
    finish(w_back, c, ow=1.2, shadow=False)
    clip_badge(c, ri)
    back = Group()
    back.fill(ribbon(bezier((52.0, 28.0), (66.0, 22.0), (76.0, 30.0), (80.0, 44.0), n=16),
                     (8.0, 2.0)), P.hair)
    body = Group()
    body.fill(body_path(0.98), vgrad(64.0, 100.0, P.primary, P.dark))
    body.fill(path([(42.0, 63.0), (60.0, 100.0), (66.0, 100.0), (48.0, 63.0)]), P.secondary)
    body.fill(path([(58.0, 63.0), (44.0, 86.0), (40.0, 82.0), (52.0, 63.0)]), P.secondary)
    body.fill(path([(30.0, 74.0), (42.0, 70.0), (36.0, 100.0), (26.0, 100.0)]),
              darken(P.primary, 0.25), ink=False)
    nk = Group()
    neck(nk, P)
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="flat", brow_tilt=1.8, brow=INK)
    hair = Group()
    hair.fill(path(arc(50.0, 45.0, 16.0, 180.0, 360.0, 30), [(66.0, 50.0)],
                   bezier((62.0, 40.0), (58.0, 38.0), (54.0, 36.0), n=6), [(52.0, 42.0), (46.0, 37.0),
                                                                           (42.0, 44.0)],
                   bezier((38.0, 42.0), (36.0, 46.0), (35.0, 52.0), n=6), [(33.0, 50.0)]),
              P.hair)
    hair.fill(ellipse(52.0, 27.5, 6.0, 4.0), P.hair)
    hair.fill(path(bezier((34.5, 37.0), (50.0, 31.5), (65.5, 37.0), n=10), [(66.0, 40.0)],
                   bezier((66.0, 40.0), (50.0, 34.5), (34.0, 40.0), n=10)), P.secondary)
    hair.fill(rrect(46.0, 32.0, 8.0, 5.0, 1.5), lighten(P.secondary, 0.4))
    render_layers(c, [back, body, nk, hd, hair])
    c.clear_clip()
    w = Group()
    swirl(w, 80.0, 26.0, 13.0, hexc("#e8f4ff"), 1.3, 4.0, 120.0)
    finish(w, c, ow=1.0, shadow=False)


def portrait_oskav(c):
    P = PALETTES["oskav"]
    ri = portrait_badge(c, P, rays_motif((1.0, 1.0, 0.8, 0.14), 16, 6.0))
    clip_badge(c, ri)
    body = Group()
    # A golden robe with black lapels and black shoulder guards, as his figure wears it.
    body.fill(body_path(1.0), vgrad(64.0, 100.0, P.cloth, darken(P.cloth, 0.45)))
    for sx in (-1, 1):
        body.fill(path([(50.0 + sx * 8.0, 63.0), (50.0 + sx * 1.0, 100.0), (50.0 + sx * 7.0, 100.0),
                        (50.0 + sx * 14.0, 64.0)]), P.secondary)
        body.fill(path(arc(50.0 + sx * 30.0, 80.0, 13.0, 180.0, 360.0, 20)),
                  vgrad(67.0, 80.0, hexc("#3a3430"), hexc("#0e0c0a")))
    nk = Group()
    neck(nk, P)
    hd = Group()
    head(hd, P)
    face(hd, P, mouth="flat", brow_tilt=2.4, brow=INK)
    hd.stroke([(41.0, 41.0), (45.0, 53.0)], 0.9, darken(P.skin, 0.35), ink=False)
    hair = Group()
    hair.fill(path(arc(50.0, 45.0, 15.5, 185.0, 355.0, 30), [(65.0, 42.0)],
                   bezier((60.0, 36.0), (50.0, 34.0), (40.0, 36.0), n=8), [(35.0, 42.0)]), P.hair)
    hair.fill(circle(50.0, 24.5, 6.0), P.hair)
    hair.fill(rrect(45.0, 28.0, 10.0, 3.0, 1.0), P.primary)
    hair.fill(path(bezier((35.0, 37.5), (50.0, 33.0), (65.0, 37.5), n=10), [(65.4, 40.5)],
                   bezier((65.4, 40.5), (50.0, 36.0), (34.6, 40.5), n=10)), P.primary)
    render_layers(c, [body, nk, hd, hair])
    c.clear_clip()
    for sx in (1, -1):
        w = Group()
        with w.saved():
            if sx < 0:
                w.translate(100.0, 0.0)
                w.scale(-1.0, 1.0)
            sabre(w, 60.0, 97.0, 74.0, -122.0, guard=P.primary)
        finish(w, c, ow=1.2, shadow=False)


def ninja_head(g, P, cx=50.0, cy=45.0, hood=None, mask=None, scarf=True):
    hood = hood or P.hair
    mask = mask or darken(P.primary, 0.2)
    g.fill(path(arc(cx, cy, 17.0, 180.0, 360.0, 40),
                bezier((cx + 17.0, cy), (cx + 17.0, cy + 14.0), (cx + 8.0, cy + 19.0),
                       (cx, cy + 19.0), n=12),
                bezier((cx, cy + 19.0), (cx - 8.0, cy + 19.0), (cx - 17.0, cy + 14.0),
                       (cx - 17.0, cy), n=12)), hood)
    g.fill(rrect(cx - 12.5, cy - 3.0, 25.0, 10.0, 4.5), P.skin, ink=False)
    g.fill(path([(cx - 14.0, cy + 4.5), (cx + 14.0, cy + 4.5)],
                bezier((cx + 14.0, cy + 4.5), (cx + 12.0, cy + 16.0), (cx, cy + 17.0), n=10),
                bezier((cx, cy + 17.0), (cx - 12.0, cy + 16.0), (cx - 14.0, cy + 4.5), n=10)),
           mask, ink=False)
    g.stroke([(cx - 13.0, cy + 5.0), (cx + 13.0, cy + 5.0)], 1.0, INK, ink=False)


def portrait_dromm(c):
    P = PALETTES["dromm"]

    def motif(c, P):
        g = Group()
        g.fill(moon_path(68.0, 26.0, 14.0, 7.0, 12.0, -30.0), (0.9, 0.8, 1.0, 0.25))
        for (x, y, r) in ((24.0, 24.0, 1.6), (34.0, 16.0, 1.0), (18.0, 40.0, 1.2),
                          (80.0, 48.0, 1.0), (30.0, 32.0, 0.8)):
            sparkle(g, x, y, r * 2.2, (1, 1, 1, 0.5))
        g.render(c)

    ri = portrait_badge(c, P, motif)
    clip_badge(c, ri)
    body = Group()
    body.fill(body_path(0.96), vgrad(64.0, 100.0, hexc("#2a2234"), hexc("#0c0a12")))
    body.fill(path([(40.0, 64.0), (60.0, 64.0), (50.0, 80.0)]), hexc("#1a1522"))
    body.stroke([(28.0, 72.0), (62.0, 100.0)], 3.2, P.secondary)
    scarf = Group()
    scarf.fill(path(bezier((34.0, 60.0), (50.0, 70.0), (66.0, 60.0), n=10), [(66.0, 66.0)],
                    bezier((66.0, 66.0), (50.0, 74.0), (34.0, 66.0), n=10)), P.secondary)
    scarf.fill(ribbon(bezier((62.0, 64.0), (72.0, 66.0), (78.0, 74.0), (88.0, 72.0), n=14),
                      (5.0, 2.0)), P.secondary)
    hd = Group()
    ninja_head(hd, P, hood=hexc("#1c1724"), mask=hexc("#2b2336"))
    face(hd, P, mouth=None, eye_glow=True, brow=INK, brow_tilt=2.6, blush=False)
    # the face function draws a nose and mouth; the mask hides them again
    hd.fill(path([(36.0, 49.5), (64.0, 49.5)], bezier((64.0, 49.5), (62.0, 61.0), (50.0, 62.0), n=10),
                 bezier((50.0, 62.0), (38.0, 61.0), (36.0, 49.5), n=10)), hexc("#2b2336"),
            ink=False)
    hd.stroke([(37.0, 50.0), (63.0, 50.0)], 1.0, P.secondary, ink=False)
    hd.fill(path(bezier((36.0, 36.0), (50.0, 31.0), (64.0, 36.0), n=10), [(64.0, 39.0)],
                 bezier((64.0, 39.0), (50.0, 34.0), (36.0, 39.0), n=10)), P.secondary, ink=False)
    render_layers(c, [body, scarf, hd])
    c.clear_clip()
    w = Group()
    shuriken(w, 80.0, 80.0, 14.0, 15.0)
    shuriken(w, 20.0, 22.0, 8.0, 40.0)
    finish(w, c, ow=1.2, shadow=False)


PORTRAITS = {
    "pellis": portrait_pellis, "omrik": portrait_omrik, "corvel": portrait_corvel,
    "merrith": portrait_merrith, "tovrik": portrait_tovrik, "selvane": portrait_selvane,
    "brisova": portrait_brisova, "halvira": portrait_halvira, "dunna": portrait_dunna,
    "kaerno": portrait_kaerno, "oskav": portrait_oskav, "dromm": portrait_dromm,
}


def draw_portrait(c, name):
    PORTRAITS[name](c)


# --------------------------------------------------------------------------------------------
# Skill icons


def skill_badge(c, P):
    square_badge(c, lighten(P.primary, 0.12), P.dark, P.secondary, P.glow)


def hawk_path(cx, cy, span):
    s = span / 100.0
    right = [(4, -6), (18, -20), (34, -30), (50, -30), (42, -22), (48, -20), (38, -12),
             (42, -8), (30, -2), (20, 4), (8, 6), (10, 18), (4, 26)]
    pts = [(0.0, -14.0)] + [(x, y) for (x, y) in right] + [(0.0, 22.0)] + \
        [(-x, y) for (x, y) in right[::-1]]
    return [(cx + x * s, cy + y * s) for (x, y) in pts]


def skill_icon(c, hero, n):
    P = PALETTES[hero]
    skill_badge(c, P)
    g = Group()
    SKILLS[hero][n](g, P)
    finish(g, c)


# pellis ---------------------------------------------------------------------------------------


def pellis_attack(g, P):
    streak(g, 10.0, 90.0, 30.0, 70.0, 5.0, alpha(WHITE, 0.6))
    arrow(g, 20.0, 80.0, 82.0, 18.0, width=4.5, fletch=P.secondary)


def pellis_1(g, P):
    """Gale Stance: a gust of wind pushing an arrow along."""
    for (y, r, a0) in ((30.0, 10.0, 180.0), (72.0, 9.0, 180.0)):
        wind = path([(12.0, y)], [(60.0, y)], arc(60.0, y - r, r, 90.0, -150.0, 20))
        g.fill(ribbon(wind, lambda t: 0.8 + 4.0 * math.sin(math.pi * min(1.0, t * 1.3)) ** 0.5),
               alpha(WHITE, 0.95))
    arrow(g, 14.0, 52.0, 88.0, 50.0, width=4.5, fletch=P.secondary)


def pellis_2(g, P):
    """Skyfall Volley: arrows raining down at a slant."""
    for k in range(5):
        x = 14.0 + k * 16.0
        y = 12.0 + (k % 2) * 12.0
        arrow(g, x - 6.0, y, x + 8.0, y + 52.0, width=3.2, fletch=P.secondary)


def pellis_3(g, P):
    """Hawk Burst: a hawk that bursts into a fan of arrows."""
    for k in range(5):
        deg = 55.0 + k * 17.5
        t = math.radians(deg)
        arrow(g, 50.0 + 10.0 * math.cos(t), 46.0 + 10.0 * math.sin(t),
              50.0 + 46.0 * math.cos(t), 46.0 + 46.0 * math.sin(t), width=2.8,
              fletch=P.secondary)
    g.fill(hawk_path(50.0, 36.0, 82.0), hexc("#8a5a2e"))
    g.fill(path([(50.0, 24.5), (46.0, 28.0), (50.0, 36.0), (54.0, 28.0)]), WHITE, ink=False)
    g.fill([(48.0, 25.0), (50.0, 30.0), (52.0, 25.0)], P.secondary, ink=False)


def pellis_4(g, P):
    """Thunder Arrow: a long arrow crackling with lightning."""
    g.fill(lightning_path(14.0, 70.0, 86.0, 34.0, 9.0), FIRE_YELLOW)
    arrow(g, 10.0, 80.0, 90.0, 22.0, width=4.5, fletch=P.secondary, head=hexc("#fff5a0"))
    for (x, y) in ((24.0, 30.0), (76.0, 76.0)):
        g.fill(star(x, y, 8.0, 3.4, 5), FIRE_YELLOW)


# omrik ----------------------------------------------------------------------------------------


def grenade(g, cx, cy, r, body=hexc("#5d7a3a")):
    g.fill(ellipse(cx, cy, r, r * 1.15), body)
    for k in (-1, 0, 1):
        g.stroke([(cx + k * r * 0.45, cy - r), (cx + k * r * 0.45, cy + r)], r * 0.1,
                 darken(body, 0.35), ink=False)
    g.stroke([(cx - r, cy), (cx + r, cy)], r * 0.1, darken(body, 0.35), ink=False)
    g.fill(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.45, 20.0), (1, 1, 1, 0.35),
           ink=False)
    g.fill(rrect(cx - r * 0.4, cy - r * 1.5, r * 0.8, r * 0.45, r * 0.1), GUNMETAL_LIGHT)
    g.fill(path([(cx + r * 0.3, cy - r * 1.45), (cx + r * 0.9, cy - r * 1.3),
                 (cx + r * 0.85, cy - r * 0.4), (cx + r * 0.65, cy - r * 0.4),
                 (cx + r * 0.65, cy - r * 1.15), (cx + r * 0.3, cy - r * 1.2)]), STEEL_MID)
    g.fill(ring(cx - r * 0.6, cy - r * 1.45, r * 0.3, r * 0.17, 24), GOLD)


def omrik_attack(g, P):
    speed_lines(g, 10.0, 46.0, [34.0, 50.0, 66.0], alpha(WHITE, 0.85), 3.5)
    bullet(g, 40.0, 50.0, 46.0, 0.0)


def omrik_1(g, P):
    """Bouncing Grenade: a grenade and the hops it makes."""
    for (x, y) in ((14.0, 84.0), (30.0, 60.0), (44.0, 80.0)):
        g.fill(circle(x, y, 3.0), alpha(WHITE, 0.85))
    g.stroke(bezier((14.0, 84.0), (22.0, 50.0), (32.0, 84.0), n=12), 1.6, alpha(WHITE, 0.5),
             ink=False)
    g.stroke(bezier((32.0, 84.0), (46.0, 40.0), (58.0, 62.0), n=12), 1.6, alpha(WHITE, 0.5),
             ink=False)
    explosion(g, 34.0, 84.0, 10.0, 8)
    grenade(g, 66.0, 52.0, 17.0)


def omrik_2(g, P):
    """Deadeye: a scope's crosshair locked on."""
    red = hexc("#ff3b3b")
    g.fill(ring(50.0, 50.0, 32.0, 26.0), WHITE)
    for k in range(4):
        with frame(g, 50.0, 50.0, k * 90.0):
            g.fill(rrect(14.0, -3.0, 26.0, 6.0, 2.0), WHITE)
    g.fill(circle(50.0, 50.0, 6.0), red)
    g.fill(ring(50.0, 50.0, 16.0, 13.0), alpha(red, 0.9))


def omrik_3(g, P):
    """Tripmine: a pressure mine with its light on."""
    for r in (26.0, 34.0):
        g.stroke(arc(50.0, 36.0, r, 220.0, 320.0, 16), 3.0, alpha(hexc("#ff5a4a"), 0.9),
                 ink=False)
    g.fill(ellipse(50.0, 70.0, 34.0, 12.0), darken(GUNMETAL, 0.2))
    g.fill(path(arc(50.0, 64.0, 30.0, 180.0, 360.0, 30, ry=10.0), [(80.0, 70.0)],
                arc(50.0, 70.0, 30.0, 0.0, 180.0, 30, ry=8.0), [(20.0, 64.0)]), GUNMETAL)
    g.fill(ellipse(50.0, 62.0, 28.0, 9.0), GUNMETAL_LIGHT)
    for k in range(6):
        t = math.radians(200.0 + k * 28.0)
        x, y = 50.0 + 24.0 * math.cos(t), 62.0 + 7.0 * math.sin(t)
        g.fill([(x - 2.2, y), (x, y - 7.0), (x + 2.2, y)], STEEL_MID)
    g.fill(rrect(44.0, 52.0, 12.0, 8.0, 3.0), darken(GUNMETAL, 0.3))
    g.fill(circle(50.0, 54.0, 4.0), hexc("#ff3b3b"))
    g.fill(circle(48.8, 52.8, 1.4), WHITE, ink=False)


def omrik_4(g, P):
    """Shell Storm: shells falling on the field."""
    explosion(g, 30.0, 78.0, 16.0)
    explosion(g, 74.0, 80.0, 12.0, 9)
    for (x, y, L) in ((26.0, 14.0, 30.0), (54.0, 22.0, 26.0), (78.0, 12.0, 30.0)):
        streak(g, x - 6.0, y - 14.0, x, y, 3.0, alpha(WHITE, 0.7))
        shell(g, x, y, L, 70.0)


# corvel ---------------------------------------------------------------------------------------


def muzzle_flash(g, x, y, r, deg=0.0):
    g.fill(burst_path(x, y, r, r * 0.45, 7, deg), FIRE_ORANGE)
    g.fill(burst_path(x, y, r * 0.6, r * 0.3, 7, deg + 20.0), FIRE_YELLOW, ink=False)


def corvel_attack(g, P):
    muzzle_flash(g, 80.0, 44.0, 14.0)
    pistol(g, 36.0, 52.0, 50.0, 0.0, trim=P.primary)


def corvel_1(g, P):
    """Piercing Line: a shot that tears through everything in its row."""
    g.fill(ribbon([(8.0, 50.0), (70.0, 50.0)], lambda t: 1.0 + 12.0 * t),
           lgrad((8.0, 0.0), (70.0, 0.0), alpha(WHITE, 0.1), hexc("#ffe0a0")))
    for x in (30.0, 52.0):
        g.fill(path([(x - 3.0, 26.0), (x + 3.0, 26.0), (x + 3.0, 42.0), (x + 7.0, 44.0),
                     (x + 2.0, 46.0), (x + 3.0, 74.0), (x - 3.0, 74.0), (x - 2.0, 56.0),
                     (x - 7.0, 54.0), (x - 2.0, 52.0)]), hexc("#8a6a4a"))
    g.fill(ribbon([(20.0, 50.0), (74.0, 50.0)], lambda t: 0.5 + 6.0 * t), hexc("#fff4c0"),
           ink=False)
    bullet(g, 66.0, 50.0, 28.0, 0.0)


def corvel_2(g, P):
    """Blast Shot: a heavy round that explodes and spurs him on."""
    explosion(g, 62.0, 48.0, 30.0, 12)
    bullet(g, 12.0, 54.0, 36.0, -10.0)
    for k in range(2):
        g.fill(chevron(20.0 + k * 12.0, 82.0, 10.0, 14.0, 4.0), WHITE)


def corvel_3(g, P):
    """Dash Shot: dashes, then fires on landing."""
    speed_lines(g, 6.0, 40.0, [36.0, 50.0, 64.0], alpha(WHITE, 0.85), 3.5, 10.0)
    muzzle_flash(g, 86.0, 42.0, 11.0)
    pistol(g, 50.0, 50.0, 44.0, -5.0, trim=P.primary)


def corvel_4(g, P):
    """Bullet Barrage: both guns emptied in a spray."""
    for k in range(5):
        deg = -40.0 + k * 20.0
        t = math.radians(deg)
        bullet(g, 34.0 + 30.0 * math.cos(t), 60.0 + 30.0 * math.sin(t), 16.0, deg)
    muzzle_flash(g, 34.0, 60.0, 10.0)
    pistol(g, 18.0, 66.0, 28.0, -10.0, trim=P.primary)
    pistol(g, 20.0, 86.0, 26.0, 10.0, trim=P.primary)


# merrith --------------------------------------------------------------------------------------


def merrith_attack(g, P):
    streak(g, 10.0, 88.0, 32.0, 66.0, 5.0, alpha(WHITE, 0.6))
    bolt(g, 20.0, 78.0, 82.0, 20.0, width=5.0, fletch=P.secondary)


def merrith_1(g, P):
    """Slide Shot: a low slide that ends with a bolt."""
    g.fill(ribbon(bezier((8.0, 80.0), (40.0, 80.0), (70.0, 76.0), n=12),
                  lambda t: 1.0 + 8.0 * t), alpha(WHITE, 0.7))
    for k in range(3):
        g.fill(circle(30.0 + k * 14.0, 86.0 - k, 2.5 + k * 0.8), alpha(hexc("#e8d8c0"), 0.9))
    bolt(g, 18.0, 48.0, 90.0, 40.0, width=5.0, fletch=P.secondary)


def merrith_2(g, P):
    """Vanish: she fades away, leaving a decoy."""
    ghost = alpha(P.secondary, 0.45)
    g.fill(circle(34.0, 40.0, 12.0), alpha(WHITE, 0.35))
    g.fill(path(bezier((16.0, 84.0), (18.0, 58.0), (50.0, 58.0), (52.0, 84.0), n=16)),
           alpha(WHITE, 0.35))
    g.fill(circle(64.0, 36.0, 12.0), ghost)
    g.fill(path(bezier((46.0, 80.0), (48.0, 54.0), (80.0, 54.0), (82.0, 80.0), n=16)), ghost)
    for (x, y, r) in ((74.0, 20.0, 6.0), (86.0, 44.0, 4.0), (54.0, 22.0, 3.0)):
        sparkle(g, x, y, r, WHITE, ink=True)


def merrith_3(g, P):
    """Recoil Bolt: a bolt that knocks its target back."""
    g.fill(burst_path(70.0, 46.0, 22.0, 12.0, 9), alpha(WHITE, 0.95))
    bolt(g, 8.0, 52.0, 66.0, 46.0, width=5.0, fletch=P.secondary)
    for k in range(2):
        g.fill(chevron(72.0 + k * 11.0, 76.0, 10.0, 16.0, 4.0), P.secondary)


def merrith_4(g, P):
    """Huntress: her aim sharpens and her shots come faster."""
    for k in range(3):
        with frame(g, 26.0 + k * 24.0, 30.0 + (k % 2) * -8.0, -90.0):
            g.fill(chevron(0.0, 0.0, 12.0, 18.0, 4.5), alpha(P.secondary, 0.95))
    crossbow(g, 46.0, 68.0, 62.0, -15.0, wood=P.primary)


# tovrik ---------------------------------------------------------------------------------------


def boomerang_blade(g, cx, cy, s, deg=0.0, col=STEEL):
    """A bent throwing blade, elbow up (deg=0), about s across."""
    with frame(g, cx, cy, deg, s / 40.0):
        outer = path([(-22.0, 12.0)], bezier((-14.0, -2.0), (-6.0, -12.0), (0.0, -14.0), n=8),
                     bezier((0.0, -14.0), (6.0, -12.0), (14.0, -2.0), (22.0, 12.0), n=8),
                     [(17.0, 13.0)], bezier((12.0, 4.0), (4.0, -4.0), (0.0, -5.0), n=8),
                     bezier((0.0, -5.0), (-4.0, -4.0), (-12.0, 4.0), (-17.0, 13.0), n=8))
        g.fill(outer, col)
        g.fill(path([(-20.0, 11.0)], bezier((-13.0, -1.0), (-6.0, -10.0), (0.0, -12.0), n=8),
                    [(0.0, -8.0)], bezier((-5.0, -7.0), (-12.0, 1.0), (-17.0, 10.0), n=8)),
               lighten(col, 0.6), ink=False)
        g.fill(circle(0.0, -8.5, 3.4), hexc("#3fe0ff"))


def tovrik_attack(g, P):
    slash(g, 42.0, 62.0, 34.0, 200.0, 330.0, 10.0, alpha(WHITE, 0.9))
    boomerang_blade(g, 58.0, 56.0, 56.0, 35.0)


def tovrik_1(g, P):
    """Returning Blade: thrown out, it widens and comes back."""
    curved_arrow(g, 50.0, 52.0, 30.0, 200.0, 480.0, 5.0, alpha(P.secondary, 0.95))
    boomerang_blade(g, 50.0, 54.0, 56.0, -15.0)


def tovrik_2(g, P):
    """Time Bomb: a zone that goes off after a delay."""
    g.fill(ellipse(50.0, 84.0, 36.0, 8.0), alpha(P.secondary, 0.45))
    g.stroke(bezier((64.0, 26.0), (70.0, 14.0), (80.0, 16.0), n=8), 2.4, hexc("#c8a878"))
    sparkle(g, 82.0, 15.0, 8.0, FIRE_YELLOW, ink=True)
    g.fill(circle(48.0, 56.0, 28.0), hexc("#24304a"))
    g.fill(rrect(56.0, 24.0, 10.0, 8.0, 2.0), GUNMETAL_LIGHT)
    clock_face(g, 48.0, 56.0, 19.0, face=hexc("#e8fbff"), rim=P.secondary, h1=-90.0, h2=30.0)
    g.fill(ellipse(34.0, 40.0, 6.0, 3.5, -40.0), (1, 1, 1, 0.4), ink=False)


def tovrik_3(g, P):
    """Rift Step: a dash through a tear in time."""
    speed_lines(g, 6.0, 48.0, [38.0, 52.0, 66.0], alpha(WHITE, 0.85), 3.5, 8.0)
    g.fill(ellipse(68.0, 52.0, 14.0, 34.0), hexc("#0c1434"))
    g.fill([ellipse(68.0, 52.0, 14.0, 34.0), ellipse(68.0, 52.0, 9.0, 27.0)[::-1]],
           P.secondary)
    g.fill(ellipse(68.0, 52.0, 8.0, 26.0), rgrad(68.0, 52.0, 26.0, hexc("#e8ffff"),
                                                 alpha(P.secondary, 0.6), hexc("#0c1434")),
           ink=False)
    sparkle(g, 88.0, 26.0, 6.0)
    sparkle(g, 86.0, 80.0, 4.0)


def tovrik_4(g, P):
    """Rewind: back to where his shadow walks."""
    curved_arrow(g, 50.0, 50.0, 34.0, 60.0, -220.0, 7.0, WHITE, head=9.0)
    hourglass(g, 50.0, 50.0, 36.0, frame_c=GOLD, glass=hexc("#d0f8ff"), sand=P.secondary)


# selvane --------------------------------------------------------------------------------------


def selvane_attack(g, P):
    rapier(g, 16.0, 84.0, 90.0, -45.0)
    sparkle(g, 80.0, 20.0, 10.0, WHITE, ink=True)


def selvane_1(g, P):
    """Lunge: a dashing strike."""
    speed_lines(g, 6.0, 40.0, [30.0, 44.0, 72.0], alpha(WHITE, 0.85), 3.0, 8.0)
    rapier(g, 14.0, 58.0, 82.0, -4.0)


def selvane_2(g, P):
    """Riposte: parry everything, then strike back."""
    rapier(g, 16.0, 84.0, 80.0, -48.0)
    with g.saved():
        g.translate(100.0, 0.0)
        g.scale(-1.0, 1.0)
        rapier(g, 16.0, 84.0, 80.0, -48.0, guard=STEEL_MID)
    g.fill(burst_path(50.0, 40.0, 16.0, 7.0, 8), FIRE_YELLOW)
    g.fill(circle(50.0, 40.0, 4.0), WHITE, ink=False)


def selvane_3(g, P):
    """Twin Waves: two slashes that each send a wave."""
    slash(g, 30.0, 60.0, 30.0, 250.0, 380.0, 11.0, WHITE)
    slash(g, 54.0, 60.0, 30.0, 250.0, 380.0, 11.0, P.secondary)
    for x in (18.0, 48.0):
        g.fill(path(bezier((x, 88.0), (x + 10.0, 74.0), (x + 22.0, 76.0), (x + 30.0, 88.0), n=12)),
               alpha(WHITE, 0.9))


def selvane_4(g, P):
    """Fourfold Imprint: four points to light, then a healing ring."""
    g.fill(ring(50.0, 50.0, 30.0, 24.0), alpha(hexc("#7dffb0"), 0.85))
    for k in range(4):
        t = math.radians(-90.0 + k * 90.0)
        x, y = 50.0 + 27.0 * math.cos(t), 50.0 + 27.0 * math.sin(t)
        g.fill(regular(x, y, 9.0, 4), P.secondary)
        g.fill(regular(x, y, 4.0, 4), P.primary, ink=False)
    g.fill(rrect(45.0, 36.0, 10.0, 28.0, 3.0), WHITE)
    g.fill(rrect(36.0, 45.0, 28.0, 10.0, 3.0), WHITE)


# brisova --------------------------------------------------------------------------------------


def brisova_attack(g, P):
    slash(g, 46.0, 56.0, 34.0, 190.0, 320.0, 10.0, alpha(WHITE, 0.9))
    knife(g, 26.0, 80.0, 60.0, -50.0, handle=P.primary)


def brisova_1(g, P):
    """Knife Throw: one knife, straight ahead."""
    speed_lines(g, 6.0, 40.0, [38.0, 52.0, 66.0], alpha(WHITE, 0.85), 3.5, 10.0)
    knife(g, 30.0, 52.0, 62.0, 0.0, handle=P.primary)


def brisova_2(g, P):
    """Knife Rain: knives from above, a great one left in the ground."""
    for (x, y) in ((18.0, 12.0), (36.0, 22.0), (70.0, 14.0), (86.0, 26.0)):
        knife(g, x, y, 32.0, 90.0, handle=P.primary)
    g.fill(rrect(10.0, 84.0, 80.0, 6.0, 3.0), hexc("#6a4a30"))
    knife(g, 52.0, 22.0, 66.0, 90.0, handle=P.primary)


def brisova_3(g, P):
    """Blink Strike: to her knife in a flash."""
    for k in range(5):
        t = k / 4.0
        x = 16.0 + t * 46.0
        y = 70.0 - math.sin(t * math.pi) * 34.0
        g.fill(circle(x, y, 2.0 + t * 2.0), alpha(P.secondary, 0.5 + 0.5 * t))
    sparkle(g, 18.0, 70.0, 10.0, WHITE, ink=True)
    knife(g, 74.0, 24.0, 50.0, 100.0, handle=P.primary)
    g.fill(rrect(50.0, 80.0, 44.0, 5.0, 2.5), hexc("#6a4a30"))
    sparkle(g, 76.0, 56.0, 12.0, WHITE, ink=True)


def brisova_4(g, P):
    """Whirling Blades: she spins with her knives out."""
    g.fill(ribbon(spiral(50.0, 50.0, 10.0, 30.0, 0.0, 0.9), lambda t: 0.5 + 5.0 * t),
           alpha(WHITE, 0.7))
    for k in range(4):
        t = math.radians(k * 90.0 + 20.0)
        knife(g, 50.0 + 12.0 * math.cos(t), 50.0 + 12.0 * math.sin(t), 34.0, k * 90.0 + 20.0 - 20.0,
              handle=P.primary)
    g.fill(circle(50.0, 50.0, 7.0), P.secondary)


# halvira --------------------------------------------------------------------------------------


def halvira_attack(g, P):
    slash(g, 42.0, 58.0, 34.0, 200.0, 330.0, 10.0, alpha(WHITE, 0.9))
    sword(g, 24.0, 80.0, 64.0, -50.0, guard=P.secondary)


def halvira_1(g, P):
    """Shield Rush: a charge behind the shield."""
    speed_lines(g, 6.0, 40.0, [30.0, 50.0, 70.0], alpha(WHITE, 0.85), 3.5, 10.0)
    heater_shield(g, 62.0, 50.0, 44.0, 58.0, face=hexc("#3a5a9a"), rim=P.secondary,
                  emblem=P.secondary)


def halvira_2(g, P):
    """Bulwark: the shield held high, then a burst around her."""
    g.fill(ring(50.0, 52.0, 40.0, 35.0), alpha(P.secondary, 0.8))
    for k in range(8):
        with frame(g, 50.0, 52.0, k * 45.0 + 22.5):
            g.fill([(36.0, -3.0), (44.0, 0.0), (36.0, 3.0)], alpha(P.secondary, 0.9))
    heater_shield(g, 50.0, 52.0, 44.0, 56.0, face=STEEL_MID, rim=P.secondary,
                  emblem=P.secondary)


def halvira_3(g, P):
    """Bash and Charge: a stunning shield bash."""
    heater_shield(g, 44.0, 58.0, 40.0, 52.0, face=hexc("#3a5a9a"), rim=P.secondary,
                  emblem=P.secondary)
    g.fill(burst_path(74.0, 56.0, 16.0, 8.0, 8), WHITE)
    for (x, y) in ((30.0, 18.0), (50.0, 12.0), (70.0, 20.0)):
        g.fill(star(x, y, 7.0, 3.0, 5), FIRE_YELLOW)
    g.stroke(arc(50.0, 24.0, 24.0, 200.0, 340.0, 20, ry=8.0), 1.6, alpha(FIRE_YELLOW, 0.8),
             ink=False)


def halvira_4(g, P):
    """Radiant Beam: light rising from her feet in three stages."""
    g.fill(ellipse(50.0, 84.0, 32.0, 8.0), alpha(P.secondary, 0.7))
    g.fill(rrect(34.0, 10.0, 32.0, 76.0, 10.0), lgrad((34.0, 0.0), (66.0, 0.0),
                                                     alpha(P.secondary, 0.7),
                                                     alpha(hexc("#fff8d0"), 0.95)))
    g.fill(rrect(42.0, 10.0, 16.0, 76.0, 8.0), WHITE, ink=False)
    for y in (30.0, 52.0, 74.0):
        g.fill(ellipse(50.0, y, 22.0, 4.0), alpha(P.secondary, 0.9), ink=False)
    sparkle(g, 20.0, 32.0, 7.0, WHITE, ink=True)
    sparkle(g, 80.0, 52.0, 6.0, WHITE, ink=True)


# dunna ----------------------------------------------------------------------------------------


def dunna_attack(g, P):
    speed_lines(g, 6.0, 40.0, [34.0, 50.0, 66.0], alpha(WHITE, 0.85), 3.5, 10.0)
    g.fill(burst_path(80.0, 50.0, 16.0, 8.0, 8), alpha(WHITE, 0.9))
    fist(g, 56.0, 50.0, 46.0, 90.0, glove=P.primary, cuff=P.secondary)


def dunna_1(g, P):
    """Haymaker: hold to charge, release to punch."""
    for r in (30.0, 38.0):
        g.stroke(arc(46.0, 52.0, r, 120.0, 240.0, 16), 3.0, alpha(FIRE_YELLOW, 0.9), ink=False)
    g.fill(burst_path(74.0, 52.0, 24.0, 12.0, 10), FIRE_YELLOW)
    fist(g, 50.0, 52.0, 56.0, 90.0, glove=P.primary, cuff=P.secondary)


def dunna_2(g, P):
    """Adrenaline: her heart races, her blows quicken."""
    red = hexc("#e8283a")
    g.fill(heart_path(50.0, 50.0, 56.0), vgrad(24.0, 78.0, lighten(red, 0.2), darken(red, 0.2)))
    g.fill(ellipse(38.0, 38.0, 6.0, 4.0, -30.0), (1, 1, 1, 0.45), ink=False)
    g.stroke([(10.0, 54.0), (30.0, 54.0), (38.0, 40.0), (46.0, 68.0), (54.0, 34.0),
              (62.0, 58.0), (68.0, 54.0), (90.0, 54.0)], 4.0, WHITE)


def dunna_3(g, P):
    """Jab: a quick punch; her skin hardens after it."""
    g.fill(regular(60.0, 52.0, 32.0, 6, 0.0), alpha(hexc("#ffe08a"), 0.55))
    g.fill(regular(60.0, 52.0, 26.0, 6, 0.0), alpha(hexc("#ffe08a"), 0.35), ink=False)
    speed_lines(g, 6.0, 30.0, [40.0, 60.0], alpha(WHITE, 0.85), 3.0, 6.0)
    fist(g, 48.0, 50.0, 38.0, 90.0, glove=P.primary, cuff=P.secondary)


def dunna_4(g, P):
    """Earthshaker: both gauntlets slam the ground."""
    ground = hexc("#7a5030")
    g.fill(rrect(6.0, 74.0, 88.0, 14.0, 4.0), ground)
    for pts in (((50.0, 74.0), (44.0, 80.0), (48.0, 86.0)), ((50.0, 74.0), (58.0, 80.0),
                                                                (54.0, 86.0)),
                ((30.0, 74.0), (24.0, 82.0)), ((70.0, 74.0), (78.0, 82.0))):
        g.stroke(list(pts), 2.2, darken(ground, 0.5), ink=False)
    for (x, y, r) in ((16.0, 62.0, 4.0), (84.0, 60.0, 5.0), (12.0, 50.0, 3.0), (88.0, 46.0, 3.0)):
        g.fill(regular(x, y, r, 5, 10.0), lighten(ground, 0.2))
    for x in (22.0, 34.0, 46.0, 54.0, 66.0, 78.0):
        g.line((x, 10.0), (x, 30.0), 2.4, alpha(WHITE, 0.8), ink=False)
    fist(g, 34.0, 54.0, 34.0, 180.0, glove=P.primary, cuff=P.secondary)
    fist(g, 66.0, 54.0, 34.0, 180.0, glove=P.primary, cuff=P.secondary)
    for x in (18.0, 50.0, 82.0):
        g.fill(burst_path(x, 74.0, 9.0, 4.0, 6, -90.0), alpha(WHITE, 0.9))


# kaerno ---------------------------------------------------------------------------------------


def kaerno_attack(g, P):
    slash(g, 44.0, 58.0, 36.0, 200.0, 330.0, 10.0, alpha(WHITE, 0.9))
    katana(g, 18.0, 84.0, 86.0, -48.0, guard=P.secondary)


def kaerno_1(g, P):
    """Thrust: a landed thrust charges a tornado."""
    tornado(g, 64.0, 86.0, 54.0, hexc("#dff0ff"), 0.06)
    katana(g, 6.0, 70.0, 66.0, -14.0, guard=P.secondary)


def kaerno_2(g, P):
    """Double Slash: two quick cuts."""
    slash(g, 34.0, 66.0, 36.0, 230.0, 350.0, 11.0, WHITE)
    slash(g, 56.0, 74.0, 36.0, 230.0, 350.0, 11.0, lighten(P.glow, 0.3))
    katana(g, 12.0, 88.0, 52.0, -70.0, guard=P.secondary)


def kaerno_3(g, P):
    """Dash: a gust of a dash that ends in a whirl."""
    for (y, w) in ((34.0, 3.0), (50.0, 4.0), (66.0, 3.0)):
        streak(g, 6.0 + (y % 20.0), y, 54.0, y, w, alpha(WHITE, 0.85))
    swirl(g, 68.0, 50.0, 22.0, hexc("#e8f4ff"), 1.5, 6.0, 180.0)


def kaerno_4(g, P):
    """Sky Finisher: leaps up, then slams them all down."""
    g.fill(burst_path(50.0, 82.0, 22.0, 10.0, 10), alpha(WHITE, 0.9))
    g.fill(ellipse(50.0, 86.0, 36.0, 6.0), alpha(P.glow, 0.6))
    for x in (24.0, 76.0):
        with frame(g, x, 36.0, 90.0):
            g.fill(chevron(0.0, 0.0, 12.0, 18.0, 4.5), alpha(WHITE, 0.95))
    katana(g, 50.0, 8.0, 74.0, 90.0, guard=P.secondary, bend=0.0)


# oskav ----------------------------------------------------------------------------------------


def oskav_attack(g, P):
    slash(g, 44.0, 58.0, 36.0, 200.0, 330.0, 10.0, alpha(WHITE, 0.9))
    sabre(g, 20.0, 84.0, 76.0, -40.0, guard=P.primary)


def oskav_1(g, P):
    """Phantom Strike: untouchable while the blade goes through."""
    for k, a in enumerate((0.25, 0.5)):
        g.fill(path(bezier((22.0 + k * 10.0, 86.0), (40.0 + k * 10.0, 40.0), (78.0, 18.0), n=16),
                    bezier((78.0, 18.0), (48.0 + k * 10.0, 46.0), (32.0 + k * 10.0, 88.0), n=16)),
               alpha(WHITE, a), ink=False)
    sabre(g, 26.0, 84.0, 74.0, -48.0, guard=P.primary)
    sparkle(g, 80.0, 18.0, 9.0, WHITE, ink=True)


def oskav_2(g, P):
    """Meditation: he heals while he sits still."""
    g.fill(ring(50.0, 30.0, 17.0, 13.0), alpha(hexc("#fff6c0"), 0.95))
    for k in range(7):
        deg = 180.0 + k * 30.0
        with frame(g, 50.0, 82.0, deg + 90.0):
            g.fill(ellipse(0.0, -12.0, 5.5, 12.0), hexc("#ffc0d8") if k % 2 else hexc("#ff9ac0"))
    dark = hexc("#1c1a1a")
    g.fill(circle(50.0, 30.0, 8.5), dark)
    g.fill(path(bezier((37.0, 68.0), (36.0, 46.0), (44.0, 40.0), (50.0, 40.0), n=10),
                bezier((50.0, 40.0), (56.0, 40.0), (64.0, 46.0), (63.0, 68.0), n=10)), dark)
    g.fill(path(bezier((18.0, 76.0), (26.0, 62.0), (50.0, 64.0), n=10),
                bezier((50.0, 64.0), (74.0, 62.0), (82.0, 76.0), n=10),
                bezier((82.0, 76.0), (50.0, 82.0), (18.0, 76.0), n=12)), dark)
    for sx in (-1, 1):
        g.fill(ribbon(bezier((50.0 + sx * 11.0, 46.0), (50.0 + sx * 20.0, 58.0),
                             (50.0 + sx * 6.0, 66.0), n=10), 4.0), dark)
    for (x, y) in ((20.0, 36.0), (80.0, 36.0)):
        g.fill(rrect(x - 2.5, y - 7.0, 5.0, 14.0, 1.5), hexc("#7dffb0"))
        g.fill(rrect(x - 7.0, y - 2.5, 14.0, 5.0, 1.5), hexc("#7dffb0"))


def oskav_3(g, P):
    """Fivefold Cut: up to five cuts in a row."""
    for k in range(5):
        deg = -60.0 + k * 30.0
        with frame(g, 50.0, 50.0, deg):
            g.fill(ribbon([(-40.0, 0.0), (0.0, 0.0), (40.0, 0.0)],
                          lambda t: 7.0 * math.sin(math.pi * t) ** 0.8 + 0.2),
                   WHITE if k % 2 == 0 else P.primary)


def oskav_4(g, P):
    """Ascendance: every move empowered for a while."""
    flame = path(bezier((50.0, 92.0), (14.0, 86.0), (20.0, 50.0), (32.0, 30.0), n=14),
                 bezier((32.0, 30.0), (34.0, 46.0), (42.0, 48.0), (50.0, 6.0), n=12),
                 bezier((50.0, 6.0), (58.0, 48.0), (66.0, 46.0), (68.0, 30.0), n=12),
                 bezier((68.0, 30.0), (80.0, 50.0), (86.0, 86.0), (50.0, 92.0), n=14))
    g.fill(flame, vgrad(6.0, 92.0, hexc("#fff4a8"), P.primary, hexc("#e07a10")))
    sabre(g, 38.0, 90.0, 80.0, -80.0, guard=hexc("#1c1a1a"), grip=hexc("#1c1a1a"))


# dromm ----------------------------------------------------------------------------------------


def dromm_attack(g, P):
    slash(g, 46.0, 56.0, 34.0, 200.0, 330.0, 10.0, alpha(P.secondary, 0.9))
    kunai(g, 22.0, 80.0, 66.0, -48.0, wrap=P.secondary)


def dromm_1(g, P):
    """Shuriken: a star that gathers marks."""
    for r in (32.0, 38.0):
        g.stroke(arc(50.0, 50.0, r, 200.0, 290.0, 14), 2.6, alpha(WHITE, 0.8), ink=False)
        g.stroke(arc(50.0, 50.0, r, 20.0, 110.0, 14), 2.6, alpha(WHITE, 0.8), ink=False)
    shuriken(g, 50.0, 50.0, 28.0, 20.0)
    g.fill(circle(50.0, 50.0, 3.6), P.secondary, ink=False)


def ninja_silhouette(g, cx, cy, s, body, eyes, ink=True):
    g.fill(circle(cx, cy, 13.0 * s), body, ink=ink)
    g.fill(path(bezier((cx - 22.0 * s, cy + 40.0 * s), (cx - 20.0 * s, cy + 12.0 * s),
                       (cx + 20.0 * s, cy + 12.0 * s), (cx + 22.0 * s, cy + 40.0 * s), n=16)),
           body, ink=ink)
    g.fill(ribbon([(cx + 10.0 * s, cy - 4.0 * s), (cx + 20.0 * s, cy - 8.0 * s),
                   (cx + 28.0 * s, cy - 4.0 * s)], (3.0 * s, 1.0 * s)), body, ink=ink)
    g.fill(rrect(cx - 9.0 * s, cy - 3.5 * s, 18.0 * s, 5.0 * s, 2.0 * s), eyes, ink=False)
    for sx in (-1, 1):
        g.fill(ellipse(cx + sx * 4.5 * s, cy - 1.0 * s, 2.2 * s, 1.2 * s), WHITE, ink=False)


def dromm_2(g, P):
    """Shadow Double: a shadow that repeats his moves; swap places with it."""
    ninja_silhouette(g, 64.0, 36.0, 1.15, alpha(P.secondary, 0.5), alpha(P.secondary, 0.9))
    ninja_silhouette(g, 38.0, 44.0, 1.15, hexc("#15121c"), P.secondary)
    curved_arrow(g, 50.0, 86.0, 16.0, 200.0, 340.0, 3.0, WHITE, head=4.5)


def dromm_3(g, P):
    """Shadow Slash: a slash the shadow repeats."""
    slash(g, 56.0, 64.0, 38.0, 210.0, 340.0, 12.0, alpha(P.secondary, 0.6))
    slash(g, 44.0, 58.0, 38.0, 210.0, 340.0, 12.0, WHITE)
    kunai(g, 20.0, 84.0, 50.0, -60.0, wrap=P.secondary)


def dromm_4(g, P):
    """Night Marks: he vanishes and marks every foe nearby."""
    g.fill(moon_path(40.0, 40.0, 24.0, 12.0, 20.0, -40.0), hexc("#f2ecff"))
    for (x, y, r) in ((72.0, 32.0, 10.0), (70.0, 72.0, 8.0), (32.0, 78.0, 8.0)):
        g.fill(ring(x, y, r, r * 0.7, 40), P.secondary)
        g.line((x - r * 0.5, y - r * 0.5), (x + r * 0.5, y + r * 0.5), r * 0.25, P.secondary)
        g.line((x + r * 0.5, y - r * 0.5), (x - r * 0.5, y + r * 0.5), r * 0.25, P.secondary)


SKILLS = {}
for _hero in HERO_ORDER:
    SKILLS[_hero] = {"attack": globals()[_hero + "_attack"]}
    for _n in range(1, 5):
        SKILLS[_hero][_n] = globals()["%s_%d" % (_hero, _n)]


# Generic buttons: attack and dash on a neutral badge
NEUTRAL = Palette("#4a72b0", "#e6edf5", "#1a2a48", "#b8d4ff", "#f0cbb0", "#333333")


def generic_attack(c):
    skill_badge(c, NEUTRAL)
    g = Group()
    slash(g, 46.0, 58.0, 36.0, 200.0, 330.0, 10.0, alpha(WHITE, 0.9))
    sword(g, 20.0, 82.0, 74.0, -48.0)
    finish(g, c)


def generic_dash(c):
    skill_badge(c, NEUTRAL)
    g = Group()
    for (y, x0, w) in ((30.0, 12.0, 3.0), (50.0, 6.0, 4.5), (70.0, 12.0, 3.0)):
        streak(g, x0, y, 52.0, y, w, alpha(WHITE, 0.9))
    g.fill(chevron(62.0, 50.0, 18.0, 36.0, 7.0), NEUTRAL.glow)
    g.fill(chevron(80.0, 50.0, 18.0, 36.0, 7.0), WHITE)
    finish(g, c)


def images():
    out = []
    for hero in HERO_ORDER:
        out.append(("portraits/%s.png" % hero, 256, 256, draw_portrait, (hero,)))
        out.append(("skills/%s_attack.png" % hero, 128, 128, skill_icon, (hero, "attack")))
        for n in range(1, 5):
            out.append(("skills/%s_%d.png" % (hero, n), 128, 128, skill_icon, (hero, n)))
    out.append(("skills/attack.png", 128, 128, generic_attack, ()))
    out.append(("skills/dash.png", 128, 128, generic_dash, ()))
    return out

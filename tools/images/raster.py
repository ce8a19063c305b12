"""The small vector rasteriser behind make_images.py.

Shapes are closed polygons (lists of (x, y) points, several of them for shapes with holes) in
"design units"; a canvas maps them to pixels through a 2D affine transform. Filling works on
scanlines: every pixel row is cut into SUB sub-scanlines, and along each sub-scanline the
covered spans are accumulated with their exact fractional ends. That gives smooth edges
(SUB x exact horizontal coverage) at the price of one pass per row of the shape's bounding box.

Colours are (r, g, b, a) tuples of floats in 0..1. The canvas keeps premultiplied colour and
composites with the usual "over" operator.

Groups record shapes and replay them with a dark outline around the silhouette and an optional
soft drop shadow: that is the look every icon of the game shares.
"""

import math
import struct
import zlib

SUB = 4  # sub-scanlines per pixel row


# --------------------------------------------------------------------------------------------
# Colours


def hexc(code, a=1.0):
    code = code.lstrip("#")
    return (int(code[0:2], 16) / 255.0, int(code[2:4], 16) / 255.0, int(code[4:6], 16) / 255.0, a)


def mix(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(4))


def lighten(c, t):
    return mix(c, (1.0, 1.0, 1.0, c[3]), t)


def darken(c, t):
    return mix(c, (0.0, 0.0, 0.0, c[3]), t)


def alpha(c, a):
    return (c[0], c[1], c[2], c[3] * a)


INK = hexc("#1b1420")  # the outline colour of every icon
WHITE = (1.0, 1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0, 1.0)


# --------------------------------------------------------------------------------------------
# Affine transforms: (a, b, c, d, e, f) maps (x, y) to (a x + c y + e, b x + d y + f)

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mat_mul(m, n):
    """m after n: the point goes through n first."""
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def mat_apply(m, pts):
    a, b, c, d, e, f = m
    return [(a * x + c * y + e, b * x + d * y + f) for (x, y) in pts]


def mat_scale(m):
    """Average length scale of the transform (for stroke widths and radii)."""
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


# --------------------------------------------------------------------------------------------
# Paints


class Solid:
    def __init__(self, colour):
        self.colour = colour

    def bind(self, m):
        return self


class LinearGradient:
    """Colour stops [(t, colour), ...] along the segment p0 -> p1 (design units)."""

    def __init__(self, p0, p1, stops):
        self.p0, self.p1, self.stops = p0, p1, stops

    def bind(self, m):
        (x0, y0), (x1, y1) = mat_apply(m, [self.p0, self.p1])
        return _BoundLinear(x0, y0, x1, y1, self.stops)


class RadialGradient:
    def __init__(self, centre, radius, stops):
        self.centre, self.radius, self.stops = centre, radius, stops

    def bind(self, m):
        (cx, cy), = mat_apply(m, [self.centre])
        return _BoundRadial(cx, cy, self.radius * mat_scale(m), self.stops)


def _stop_colour(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for i in range(1, len(stops)):
        t1, c1 = stops[i]
        if t <= t1:
            t0, c0 = stops[i - 1]
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
    return stops[-1][1]


class _BoundLinear:
    def __init__(self, x0, y0, x1, y1, stops):
        self.x0, self.y0 = x0, y0
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy or 1.0
        self.ux, self.uy = dx / ll, dy / ll
        self.stops = stops
        self.vertical = abs(dx) < 1e-9
        # A table of 256 colours keeps the per-pixel cost low.
        self.table = [_stop_colour(stops, i / 255.0) for i in range(256)]

    def at(self, x, y):
        t = (x - self.x0) * self.ux + (y - self.y0) * self.uy
        return self.table[0 if t <= 0 else 255 if t >= 1 else int(t * 255 + 0.5)]


class _BoundRadial:
    def __init__(self, cx, cy, r, stops):
        self.cx, self.cy, self.r = cx, cy, max(r, 1e-6)
        self.vertical = False
        self.table = [_stop_colour(stops, i / 255.0) for i in range(256)]

    def at(self, x, y):
        t = math.hypot(x - self.cx, y - self.cy) / self.r
        return self.table[255 if t >= 1 else int(t * 255 + 0.5)]


def as_paint(p):
    return Solid(p) if isinstance(p, tuple) else p


# --------------------------------------------------------------------------------------------
# Coverage


def _is_single(paths):
    return len(paths) > 0 and isinstance(paths[0][0], (int, float))


def coverage_rows(subpaths, width, height, evenodd=False):
    """Yields (y, x0, covs) for every pixel row the shape touches; covs[i] is the coverage of
    pixel (x0 + i, y) in 0..1. subpaths are in pixel coordinates."""
    edges = []
    xmin = ymin = float("inf")
    xmax = ymax = float("-inf")
    for sp in subpaths:
        n = len(sp)
        if n < 3:
            continue
        for i in range(n):
            x0, y0 = sp[i]
            x1, y1 = sp[i + 1] if i + 1 < n else sp[0]
            if x0 < xmin:
                xmin = x0
            if x0 > xmax:
                xmax = x0
            if y0 < ymin:
                ymin = y0
            if y0 > ymax:
                ymax = y0
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
    if not edges:
        return
    iy0 = max(0, int(math.floor(ymin)))
    iy1 = min(height, int(math.ceil(ymax)))
    ix0 = max(0, int(math.floor(xmin)))
    ix1 = min(width, int(math.ceil(xmax)))
    if iy0 >= iy1 or ix0 >= ix1:
        return
    nsub = (iy1 - iy0) * SUB
    buckets = [[] for _ in range(nsub)]
    for (x0, y0, x1, y1) in edges:
        slope = (x1 - x0) / (y1 - y0)
        if y0 < y1:
            d, ya, yb, xa = 1, y0, y1, x0
        else:
            d, ya, yb, xa = -1, y1, y0, x1
        s0 = max(0, int(math.ceil((ya - iy0) * SUB - 0.5)))
        s1 = min(nsub, int(math.ceil((yb - iy0) * SUB - 0.5)))
        for s in range(s0, s1):
            ys = iy0 + (s + 0.5) / SUB
            buckets[s].append((xa + (ys - ya) * slope, d))
    bw = ix1 - ix0
    w = 1.0 / SUB
    for row in range(iy1 - iy0):
        cov = None
        lo, hi = bw, -1
        for k in range(SUB):
            b = buckets[row * SUB + k]
            if not b:
                continue
            b.sort()
            wind = 0
            start = 0.0
            for (x, d) in b:
                before = wind != 0
                if evenodd:
                    wind ^= 1
                else:
                    wind += d
                after = wind != 0
                if after and not before:
                    start = x
                elif before and not after:
                    a = start - ix0
                    e = x - ix0
                    if a < 0.0:
                        a = 0.0
                    if e > bw:
                        e = float(bw)
                    if e <= a:
                        continue
                    if cov is None:
                        cov = [0.0] * (bw + 1)
                        delta = [0.0] * (bw + 1)
                    ia = int(a)
                    ib = int(e)
                    if ia == ib:
                        cov[ia] += (e - a) * w
                    else:
                        cov[ia] += (ia + 1 - a) * w
                        delta[ia + 1] += w
                        delta[ib] -= w
                        cov[ib] += (e - ib) * w
                    if ia < lo:
                        lo = ia
                    if ib > hi:
                        hi = ib
        if cov is None:
            continue
        hi = min(hi, bw - 1)
        acc = 0.0
        for j in range(lo + 1):
            acc += delta[j]
        out = [0.0] * (hi - lo + 1)
        out[0] = cov[lo] + acc
        for j in range(lo + 1, hi + 1):
            acc += delta[j]
            out[j - lo] = cov[j] + acc
        yield iy0 + row, ix0 + lo, out


# --------------------------------------------------------------------------------------------
# Stroke geometry (in pixel space, so round joins get the right number of segments)


def _orient(pts):
    area = 0.0
    n = len(pts)
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        area += x0 * y1 - x1 * y0
    return pts if area >= 0 else pts[::-1]


def _disc(cx, cy, r):
    n = max(8, min(64, int(r * 1.6) + 8))
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def stroke_polys(pts, width, closed=False, cap="round"):
    """Subpaths whose non-zero union is the stroke of the polyline pts."""
    h = width / 2.0
    out = []
    n = len(pts)
    segs = list(range(n if closed else n - 1))
    for i in segs:
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        ll = math.hypot(dx, dy)
        if ll < 1e-9:
            continue
        nx, ny = -dy / ll * h, dx / ll * h
        out.append(_orient([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                            (x0 - nx, y0 - ny)]))
    for i in range(n):
        if not closed and cap != "round" and (i == 0 or i == n - 1):
            continue
        out.append(_orient(_disc(pts[i][0], pts[i][1], h)))
    return out


# --------------------------------------------------------------------------------------------
# Painters: the transform stack shared by canvases and groups


class Painter:
    def __init__(self, m=IDENTITY):
        self.m = m
        self._stack = []

    def push(self):
        self._stack.append(self.m)
        return self

    def pop(self):
        self.m = self._stack.pop()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.pop()

    def saved(self):
        """with p.saved(): ... restores the transform afterwards."""
        return self.push()

    def translate(self, x, y):
        self.m = mat_mul(self.m, (1.0, 0.0, 0.0, 1.0, x, y))
        return self

    def scale(self, sx, sy=None):
        self.m = mat_mul(self.m, (sx, 0.0, 0.0, sx if sy is None else sy, 0.0, 0.0))
        return self

    def rotate(self, deg, cx=0.0, cy=0.0):
        r = math.radians(deg)
        co, si = math.cos(r), math.sin(r)
        self.translate(cx, cy)
        self.m = mat_mul(self.m, (co, si, -si, co, 0.0, 0.0))
        self.translate(-cx, -cy)
        return self

    # Convenience wrappers
    def circle(self, cx, cy, r, paint, **kw):
        self.fill(circle(cx, cy, r), paint, **kw)

    def ellipse(self, cx, cy, rx, ry, paint, rot=0.0, **kw):
        self.fill(ellipse(cx, cy, rx, ry, rot), paint, **kw)

    def rrect(self, x, y, w, h, r, paint, **kw):
        self.fill(rrect(x, y, w, h, r), paint, **kw)

    def poly(self, pts, paint, **kw):
        self.fill(pts, paint, **kw)

    def line(self, p0, p1, width, paint, **kw):
        self.stroke([p0, p1], width, paint, **kw)


class Canvas(Painter):
    def __init__(self, width, height, unit=1.0):
        Painter.__init__(self, (unit, 0.0, 0.0, unit, 0.0, 0.0))
        self.w, self.h = width, height
        self.px = [0.0] * (width * height * 4)
        self.clip = None

    def layer(self):
        """A transparent canvas of the same size and transform."""
        c = Canvas(self.w, self.h)
        c.m = self.m
        return c

    # -- clipping
    def set_clip(self, paths, evenodd=False):
        if _is_single(paths):
            paths = [paths]
        mask = [0.0] * (self.w * self.h)
        dev = [mat_apply(self.m, sp) for sp in paths]
        for y, x0, covs in coverage_rows(dev, self.w, self.h, evenodd):
            base = y * self.w + x0
            for j, cv in enumerate(covs):
                mask[base + j] = 1.0 if cv > 1.0 else cv
        self.clip = mask

    def clear_clip(self):
        self.clip = None

    # -- drawing
    def fill(self, paths, paint, opacity=1.0, evenodd=False, **_):
        if _is_single(paths):
            paths = [paths]
        self.fill_device([mat_apply(self.m, sp) for sp in paths],
                         as_paint(paint).bind(self.m), opacity, evenodd)

    def stroke(self, pts, width, paint, closed=False, cap="round", opacity=1.0, **_):
        dev = mat_apply(self.m, pts)
        polys = stroke_polys(dev, width * mat_scale(self.m), closed, cap)
        self.fill_device(polys, as_paint(paint).bind(self.m), opacity, False)

    def fill_device(self, dev_paths, bound, opacity=1.0, evenodd=False):
        px = self.px
        w = self.w
        clip = self.clip
        solid = isinstance(bound, Solid)
        if solid:
            r, g, b, a = bound.colour
            a *= opacity
            if a <= 0.0:
                return
        for y, x0, covs in coverage_rows(dev_paths, self.w, self.h, evenodd):
            if not solid and bound.vertical:
                r, g, b, a = bound.at(0.0, y + 0.5)
                a *= opacity
                row_solid = True
            else:
                row_solid = solid
            if row_solid:
                pr, pg, pb = r * a, g * a, b * a
            base = y * w + x0
            for j, cv in enumerate(covs):
                if cv <= 0.0005:
                    continue
                if cv > 1.0:
                    cv = 1.0
                if clip is not None:
                    cv *= clip[base + j]
                    if cv <= 0.0005:
                        continue
                i = (base + j) * 4
                if row_solid:
                    k = cv * a
                    if k >= 0.9999:
                        px[i] = pr
                        px[i + 1] = pg
                        px[i + 2] = pb
                        px[i + 3] = 1.0
                        continue
                    inv = 1.0 - k
                    px[i] = pr * cv + px[i] * inv
                    px[i + 1] = pg * cv + px[i + 1] * inv
                    px[i + 2] = pb * cv + px[i + 2] * inv
                    px[i + 3] = k + px[i + 3] * inv
                else:
                    cr, cg, cb, ca = bound.at(x0 + j + 0.5, y + 0.5)
                    k = cv * ca * opacity
                    inv = 1.0 - k
                    px[i] = cr * k + px[i] * inv
                    px[i + 1] = cg * k + px[i + 1] * inv
                    px[i + 2] = cb * k + px[i + 2] * inv
                    px[i + 3] = k + px[i + 3] * inv

    def composite(self, other, dx=0, dy=0, opacity=1.0):
        """Draws another canvas of the same size over this one, shifted by whole pixels."""
        px, op = self.px, other.px
        w, h = self.w, self.h
        clip = self.clip
        for y in range(max(0, dy), min(h, h + dy)):
            sy = y - dy
            for x in range(max(0, dx), min(w, w + dx)):
                j = (sy * w + x - dx) * 4
                sa = op[j + 3]
                if sa <= 0.0:
                    continue
                k = opacity if clip is None else opacity * clip[y * w + x]
                i = (y * w + x) * 4
                inv = 1.0 - sa * k
                px[i] = op[j] * k + px[i] * inv
                px[i + 1] = op[j + 1] * k + px[i + 1] * inv
                px[i + 2] = op[j + 2] * k + px[i + 2] * inv
                px[i + 3] = sa * k + px[i + 3] * inv

    # -- output
    def to_rgba_bytes(self):
        out = bytearray(self.w * self.h * 4)
        px = self.px
        for i in range(0, len(px), 4):
            a = px[i + 3]
            if a <= 0.0:
                continue
            if a > 1.0:
                a = 1.0
            for c in range(3):
                v = px[i + c] / a
                out[i + c] = 0 if v <= 0.0 else 255 if v >= 1.0 else int(v * 255.0 + 0.5)
            out[i + 3] = int(a * 255.0 + 0.5)
        return bytes(out)

    def save_png(self, path):
        write_png(path, self.w, self.h, self.to_rgba_bytes())


class Group(Painter):
    """Records shapes so they can be replayed with an outline and a shadow.

    Every shape added with ink=True (the default) contributes to the silhouette that gets the
    dark outline; highlights and glows pass ink=False.
    """

    def __init__(self):
        Painter.__init__(self)
        self.ops = []

    def fill(self, paths, paint, opacity=1.0, evenodd=False, ink=True):
        if _is_single(paths):
            paths = [paths]
        self.ops.append(("fill", [mat_apply(self.m, sp) for sp in paths], as_paint(paint),
                         self.m, opacity, evenodd, ink))

    def stroke(self, pts, width, paint, closed=False, cap="round", opacity=1.0, ink=True):
        self.ops.append(("stroke", mat_apply(self.m, pts), width * mat_scale(self.m),
                         as_paint(paint), self.m, opacity, closed, cap, ink))

    def _silhouette(self, c, ink_colour, ow):
        """The outline pass: every inked shape grown by ow, in the ink colour."""
        s = mat_scale(c.m)
        bound = Solid(ink_colour)
        for op in self.ops:
            if op[0] == "fill":
                _, paths, _, _, _, evenodd, ink = op
                if not ink:
                    continue
                dev = [mat_apply(c.m, sp) for sp in paths]
                c.fill_device(dev, bound, 1.0, evenodd)
                if ow > 0:
                    polys = []
                    for sp in dev:
                        polys.extend(stroke_polys(sp, 2 * ow * s, closed=True))
                    c.fill_device(polys, bound)
            else:
                _, pts, width, _, _, _, closed, cap, ink = op
                if not ink:
                    continue
                dev = mat_apply(c.m, pts)
                c.fill_device(stroke_polys(dev, (width + 2 * ow) * s, closed, cap), bound)

    def render(self, c, ow=0.0, ink_colour=INK, shadow=None):
        """Draws the group on canvas c. ow: outline width in c's design units. shadow:
        (dx, dy, opacity) in design units, a darker copy of the outlined silhouette below."""
        s = mat_scale(c.m)
        if shadow is not None:
            dx, dy, op = shadow
            lay = c.layer()
            self._silhouette(lay, BLACK, ow)
            c.composite(lay, int(round(dx * s)), int(round(dy * s)), op)
        if ow > 0:
            self._silhouette(c, ink_colour, ow)
        for op in self.ops:
            if op[0] == "fill":
                _, paths, paint, m, opacity, evenodd, _ = op
                c.fill_device([mat_apply(c.m, sp) for sp in paths],
                              paint.bind(mat_mul(c.m, m)), opacity, evenodd)
            else:
                _, pts, width, paint, m, opacity, closed, cap, _ = op
                dev = mat_apply(c.m, pts)
                c.fill_device(stroke_polys(dev, width * s, closed, cap),
                              paint.bind(mat_mul(c.m, m)), opacity)


# --------------------------------------------------------------------------------------------
# Path builders (design units; angles in degrees, 0 = +x, 90 = down since y grows downwards)


def circle(cx, cy, r, n=96):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def ellipse(cx, cy, rx, ry, rot=0.0, n=96):
    co, si = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * co - y * si, cy + x * si + y * co))
    return out


def ring(cx, cy, r_out, r_in, n=96):
    return [circle(cx, cy, r_out, n), circle(cx, cy, r_in, n)[::-1]]


def arc(cx, cy, r, a0, a1, n=None, ry=None):
    """Points along an arc from a0 to a1 degrees (both included)."""
    if n is None:
        n = max(6, int(abs(a1 - a0) / 4))
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rrect(x, y, w, h, r, n=10):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    if r == 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    pts = []
    for (cx, cy, a0) in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0),
                         (x + r, y + h - r, 90), (x + r, y + r, 180)):
        pts.extend(arc(cx, cy, r, a0, a0 + 90, n))
    return pts


def star(cx, cy, r_out, r_in, points=5, rot=-90.0):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(rot + 180.0 * i / points)
        out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return out


def regular(cx, cy, r, sides, rot=-90.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / sides)),
             cy + r * math.sin(math.radians(rot + 360.0 * i / sides))) for i in range(sides)]


def bezier(p0, p1, p2, p3=None, n=16):
    """Quadratic (three points) or cubic (four points) curve, n+1 samples."""
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        if p3 is None:
            out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                        u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
        else:
            out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0]
                        + t * t * t * p3[0],
                        u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1]
                        + t * t * t * p3[1]))
    return out


def path(*pieces):
    """Joins point lists and single points into one outline, dropping repeated points."""
    out = []
    for p in pieces:
        pts = [p] if isinstance(p[0], (int, float)) else p
        for q in pts:
            if not out or abs(out[-1][0] - q[0]) > 1e-9 or abs(out[-1][1] - q[1]) > 1e-9:
                out.append(q)
    return out


def ribbon(pts, widths):
    """A band along the polyline pts; widths is one number, (start, end) or a function of
    t in 0..1. Gives tapered strokes: slashes, swirls, flames, hair."""
    n = len(pts)
    if callable(widths):
        wf = widths
    elif isinstance(widths, tuple):
        w0, w1 = widths
        wf = lambda t: w0 + (w1 - w0) * t
    else:
        wf = lambda t: widths
    left, right = [], []
    for i in range(n):
        xa, ya = pts[max(0, i - 1)]
        xb, yb = pts[min(n - 1, i + 1)]
        dx, dy = xb - xa, yb - ya
        ll = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ll, dx / ll
        h = wf(i / (n - 1)) / 2.0
        x, y = pts[i]
        left.append((x + nx * h, y + ny * h))
        right.append((x - nx * h, y - ny * h))
    return left + right[::-1]


def crescent(cx, cy, r, a0, a1, thick, n=None):
    """A slash: an arc band that is thick in the middle and sharp at both ends."""
    pts = arc(cx, cy, r, a0, a1, n)
    return ribbon(pts, lambda t: thick * math.sin(math.pi * t) ** 0.8)


def transform(pts, dx=0.0, dy=0.0, deg=0.0, sx=1.0, sy=None, cx=0.0, cy=0.0):
    """Scales and rotates pts about (cx, cy), then moves them by (dx, dy)."""
    sy = sx if sy is None else sy
    co, si = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    out = []
    for (x, y) in pts:
        x, y = (x - cx) * sx, (y - cy) * sy
        out.append((cx + x * co - y * si + dx, cy + x * si + y * co + dy))
    return out


def mirror_x(pts, cx):
    return [(2 * cx - x, y) for (x, y) in pts][::-1]


# --------------------------------------------------------------------------------------------
# PNG output (8-bit RGBA, deterministic: fixed filter choice and compression level)


def _chunk(tag, data):
    return (struct.pack(">I", len(data)) + tag + data
            + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))


def write_png(path, width, height, rgba):
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        # "Up" filter: rows of a picture mostly look like the row above.
        up = bytes((row[i] - prev[i]) & 0xFF for i in range(stride))
        if sum(1 for v in up if v) < sum(1 for v in row if v):
            raw.append(2)
            raw += up
        else:
            raw.append(0)
            raw += row
        prev = row
    data = (b"\x89PNG\r\n\x1a\n"
            + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)

"""The backdrop art of the later levels, drawn as SVG from a level's Backdrop entry
(tools/level_content.py): a sky, three rows of silhouettes (far, mid, near) and street props.
Everything is drawn at 100 px per unit and declared at a quarter of that, like the city's
skylines, and depends on nothing but its arguments (a row's seed picks sizes and gaps)."""
import math
import random

FAR_STRIP = {"width": 9600, "height": 1600}
MID_STRIP = {"width": 9600, "height": 1200}
NEAR_STRIP = {"width": 7200, "height": 1400}


def shade(colour, factor):
    c = colour.lstrip("#")
    return "#" + "".join("%02x" % max(0, min(255, int(round(int(c[i:i + 2], 16) * factor)))) for i in (0, 2, 4))


def mix(a, b, t):
    a, b = a.lstrip("#"), b.lstrip("#")
    return "#" + "".join("%02x" % int(round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t))
                         for i in (0, 2, 4))


class Pen:
    def __init__(self):
        self.out = []

    def rect(self, x, y, w, h, fill, rx=0, opacity=None):
        extra = (' rx="%.1f"' % rx if rx else "") + (' fill-opacity="%.2f"' % opacity if opacity is not None else "")
        self.out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"%s fill="%s"/>' % (x, y, w, h, extra, fill))

    def poly(self, pts, fill, opacity=None):
        extra = ' fill-opacity="%.2f"' % opacity if opacity is not None else ""
        self.out.append('<polygon points="%s"%s fill="%s"/>' % (" ".join("%.1f,%.1f" % p for p in pts), extra, fill))

    def circle(self, cx, cy, r, fill, opacity=None):
        extra = ' fill-opacity="%.2f"' % opacity if opacity is not None else ""
        self.out.append('<circle cx="%.1f" cy="%.1f" r="%.1f"%s fill="%s"/>' % (cx, cy, r, extra, fill))

    def ring(self, cx, cy, r, stroke, width):
        self.out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="%s" stroke-width="%.1f"/>'
                        % (cx, cy, r, stroke, width))

    def line(self, x1, y1, x2, y2, stroke, width):
        self.out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" '
                        'stroke-linecap="round"/>' % (x1, y1, x2, y2, stroke, width))

    def path(self, d, stroke, width, fill="none"):
        self.out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"/>'
                        % (d, fill, stroke, width))


# ---- silhouettes: each stands on `ground` (the strip's bottom), from x, about `size` px tall -------

def tent(p, x, ground, size, body, detail, rng):
    w = size * rng.uniform(0.9, 1.25)
    wall = size * 0.42
    stripes = 6
    for i in range(stripes):
        p.rect(x + i * w / stripes, ground - wall, w / stripes + 0.5, wall + 6, body if i % 2 == 0 else detail)
    top = ground - size
    for i in range(stripes):
        x0, x1 = x + i * w / stripes, x + (i + 1) * w / stripes
        p.poly([(x + w / 2, top), (x0, ground - wall), (x1, ground - wall)], body if i % 2 else detail)
    p.poly([(x - w * 0.04, ground - wall + 4), (x + w * 1.04, ground - wall + 4), (x + w, ground - wall - 30),
            (x, ground - wall - 30)], shade(body, 0.8))
    p.line(x + w / 2, top, x + w / 2, top - size * 0.16, shade(body, 0.6), 8)
    p.poly([(x + w / 2, top - size * 0.16), (x + w / 2 + size * 0.14, top - size * 0.12),
            (x + w / 2, top - size * 0.08)], detail)
    p.rect(x + w * 0.42, ground - wall * 0.7, w * 0.16, wall * 0.7 + 6, shade(body, 0.45))
    return w


def booth(p, x, ground, size, body, detail, rng):
    w = size * rng.uniform(0.6, 0.8)
    h = size * 0.45
    p.rect(x, ground - h, w, h + 6, shade(body, 0.85))
    p.rect(x + w * 0.1, ground - h * 0.75, w * 0.8, h * 0.35, shade(detail, 0.9))
    n = 5
    for i in range(n):
        x0 = x - w * 0.05 + i * w * 1.1 / n
        p.rect(x0, ground - h - size * 0.14, w * 1.1 / n + 0.5, size * 0.14, body if i % 2 == 0 else detail)
        p.circle(x0 + w * 0.55 / n, ground - h, w * 0.55 / n, body if i % 2 == 0 else detail)
    p.rect(x + w * 0.45, ground - h - size * 0.35, 8, size * 0.21, shade(body, 0.6))
    p.circle(x + w * 0.45 + 4, ground - h - size * 0.38, size * 0.06, detail)
    return w


def wheel(p, x, ground, size, body, detail, rng):
    r = size * rng.uniform(0.42, 0.5)
    cx, cy = x + r * 1.1, ground - size + r
    frame = shade(body, 0.75)
    p.poly([(cx - r * 0.55, ground + 6), (cx - 10, cy), (cx + 10, cy), (cx + r * 0.55, ground + 6),
            (cx + r * 0.55 - 24, ground + 6), (cx, cy + 30), (cx - r * 0.55 + 24, ground + 6)], frame)
    p.ring(cx, cy, r, body, max(6, r * 0.05))
    p.ring(cx, cy, r * 0.72, body, max(3, r * 0.025))
    spokes = 12
    for i in range(spokes):
        a = 2 * math.pi * i / spokes
        p.line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), body, max(3, r * 0.02))
    for i in range(spokes):
        a = 2 * math.pi * (i + 0.5) / spokes
        gx, gy = cx + r * math.cos(a), cy + r * math.sin(a)
        p.rect(gx - r * 0.07, gy, r * 0.14, r * 0.12, detail if i % 2 else shade(detail, 0.85), r * 0.03)
    p.circle(cx, cy, r * 0.08, detail)
    return 2.2 * r


def carousel(p, x, ground, size, body, detail, rng):
    w = size * rng.uniform(0.85, 1.0)
    roof_y = ground - size * 0.62
    p.rect(x, ground - size * 0.12, w, size * 0.12 + 6, shade(body, 0.7))
    for i in range(6):
        px = x + w * (0.08 + i * 0.168)
        p.rect(px, roof_y, 8, size * 0.5, shade(detail, 0.8))
        p.rect(px - 16, roof_y + size * (0.22 + 0.08 * (i % 2)), 40, size * 0.08, body if i % 2 else detail, 8)
    p.poly([(x - w * 0.06, roof_y), (x + w / 2, ground - size), (x + w * 1.06, roof_y)], body)
    n = 8
    for i in range(n):
        p.circle(x - w * 0.06 + (i + 0.5) * w * 1.12 / n, roof_y, w * 0.56 / n, detail if i % 2 else body)
    p.circle(x + w / 2, ground - size - 10, size * 0.04, detail)
    return w


def coaster(p, x, ground, size, body, detail, rng):
    w = size * rng.uniform(2.0, 2.6)
    pts = []
    steps = 40
    for i in range(steps + 1):
        t = i / steps
        h = size * (0.25 + 0.6 * abs(math.sin(t * math.pi * 1.5 + 0.3)) * (1 - 0.35 * t))
        pts.append((x + w * t, ground - h))
    for i in range(0, steps + 1, 3):
        px, py = pts[i]
        p.line(px, py, px, ground + 4, shade(body, 0.85), 6)
        if i + 3 <= steps:
            p.line(px, ground - (ground - py) * 0.5, pts[i + 3][0], ground, shade(body, 0.85), 4)
    d = "M " + " L ".join("%.1f %.1f" % q for q in pts)
    p.path(d, body, 16)
    p.path(d, detail, 5)
    return w


def hill(p, x, ground, size, body, detail, rng):
    w = size * rng.uniform(2.2, 3.0)
    h = size * rng.uniform(0.35, 0.55)
    d = "M %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (x, ground + 6, x + w / 2, ground - 2 * h, x + w, ground + 6)
    p.path(d, body, 0, fill=body)
    return w * 0.8


def tree(p, x, ground, size, body, detail, rng):
    h = size * rng.uniform(0.6, 0.85)
    r = h * 0.32
    cx = x + r * 1.2
    p.rect(cx - r * 0.1, ground - h * 0.5, r * 0.2, h * 0.5 + 6, shade(body, 0.55))
    for dx, dy, k in ((-0.55, 0.15, 0.75), (0.55, 0.12, 0.8), (0, -0.2, 1.0)):
        p.circle(cx + dx * r, ground - h + r + dy * r, r * k, body)
    p.circle(cx - r * 0.3, ground - h + r * 0.7, r * 0.35, shade(body, 1.15), 0.6)
    return 2.4 * r


def pine(p, x, ground, size, body, detail, rng):
    h = size * rng.uniform(0.65, 0.9)
    w = h * 0.45
    p.rect(x + w / 2 - 8, ground - h * 0.2, 16, h * 0.2 + 6, shade(body, 0.55))
    for k in range(3):
        top = ground - h + k * h * 0.22
        half = w * (0.3 + 0.2 * k)
        p.poly([(x + w / 2, top), (x + w / 2 - half, top + h * 0.38), (x + w / 2 + half, top + h * 0.38)],
               shade(body, 0.9 + 0.05 * k))
    return w


def statue(p, x, ground, size, body, detail, rng):
    w = size * 0.5
    cx = x + w / 2
    stone = shade(body, 1.1)
    p.rect(x, ground - size * 0.1, w, size * 0.1 + 6, shade(stone, 0.85))
    p.rect(x + w * 0.12, ground - size * 0.4, w * 0.76, size * 0.3, stone)
    p.rect(x + w * 0.05, ground - size * 0.44, w * 0.9, size * 0.05, shade(stone, 0.9))
    # The figure: a robed walker with a staff raised high.
    fig = shade(body, 0.8)
    base = ground - size * 0.44
    p.poly([(cx - w * 0.2, base), (cx - w * 0.1, base - size * 0.34), (cx + w * 0.1, base - size * 0.34),
            (cx + w * 0.22, base)], fig)
    p.circle(cx, base - size * 0.39, size * 0.05, fig)
    p.line(cx + w * 0.08, base - size * 0.3, cx + w * 0.3, base - size * 0.52, fig, size * 0.03)
    p.line(cx + w * 0.3, base - size * 0.3, cx + w * 0.3, base - size * 0.6, shade(fig, 0.8), size * 0.02)
    p.circle(cx + w * 0.3, base - size * 0.62, size * 0.035, detail)
    return w


def colonnade(p, x, ground, size, body, detail, rng):
    w = size * rng.uniform(1.1, 1.5)
    h = size * 0.5
    p.rect(x, ground - h * 0.08, w, h * 0.08 + 6, shade(body, 0.85))
    cols = 6
    for i in range(cols):
        p.rect(x + w * 0.05 + i * w * 0.9 / (cols - 1) - 14, ground - h, 28, h, detail)
    p.rect(x - 10, ground - h - h * 0.12, w + 20, h * 0.12, body)
    p.poly([(x - 10, ground - h - h * 0.12), (x + w / 2, ground - h - h * 0.4), (x + w + 10, ground - h - h * 0.12)],
           shade(body, 0.92))
    return w


def arch(p, x, ground, size, body, detail, rng):
    w = size * 0.75
    h = size * 0.7
    p.rect(x, ground - h, w, h + 6, body)
    p.rect(x - 12, ground - h - 30, w + 24, 30, shade(body, 0.9))
    ow = w * 0.42
    ox = x + (w - ow) / 2
    p.path("M %.1f %.1f L %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f L %.1f %.1f Z"
           % (ox, ground + 6, ox, ground - h * 0.45, ow / 2, ow / 2, ox + ow, ground - h * 0.45, ox + ow, ground + 6),
           detail, 0, fill=detail)
    return w


def lattice(p, x, ground, size, body, detail, rng):
    h = size * rng.uniform(0.85, 1.0)
    w = h * 0.28
    cx = x + w / 2
    top = ground - h
    legs = [(x, ground), (cx - w * 0.06, top + h * 0.1)], [(x + w, ground), (cx + w * 0.06, top + h * 0.1)]
    for (a, b) in legs:
        p.line(a[0], a[1], b[0], b[1], body, 14)
    for k in range(8):
        t0, t1 = k / 8, (k + 1) / 8
        y0, y1 = ground - h * 0.9 * t0, ground - h * 0.9 * t1
        half0, half1 = w / 2 * (1 - 0.86 * t0), w / 2 * (1 - 0.86 * t1)
        p.line(cx - half0, y0, cx + half1, y1, body, 6)
        p.line(cx + half0, y0, cx - half1, y1, body, 6)
        p.line(cx - half1, y1, cx + half1, y1, body, 5)
    p.rect(cx - w * 0.12, top + h * 0.1, w * 0.24, h * 0.04, body)
    p.line(cx, top + h * 0.1, cx, top, body, 8)
    p.circle(cx, top, 12, detail)
    return w


def block(p, x, ground, size, body, detail, rng):
    w = size * rng.uniform(0.3, 0.45)
    h = size * rng.uniform(0.45, 0.85)
    p.rect(x, ground - h, w, h + 6, body)
    p.rect(x + w * 0.78, ground - h, w * 0.22, h + 6, shade(body, 0.88))
    cols = max(2, int(w / 70))
    row = ground - h + 40
    while row < ground - 80:
        for i in range(cols):
            if rng.random() < 0.7:
                p.rect(x + (i + 0.22) * w / cols, row, 0.5 * w / cols, 40, detail, 4, 0.85)
        row += 90
    return w


def crane(p, x, ground, size, body, detail, rng):
    h = size * rng.uniform(0.85, 1.0)
    mast = 50
    p.rect(x, ground - h, mast, h + 6, body)
    for k in range(int(h / 60)):
        y = ground - k * 60
        p.line(x, y, x + mast, y - 60, shade(body, 0.7), 4)
    jib = size * 0.9
    p.rect(x - jib * 0.3, ground - h - 40, jib, 40, body)
    p.poly([(x + mast / 2, ground - h - 120), (x - jib * 0.3, ground - h - 40), (x + jib * 0.7, ground - h - 40)],
           shade(body, 0.9), 0.5)
    p.rect(x - jib * 0.28, ground - h, jib * 0.15, 60, shade(body, 0.7))
    p.rect(x + mast + 10, ground - h, 70, 60, detail)
    hook = x + jib * 0.55
    p.line(hook, ground - h, hook, ground - h * 0.45, shade(body, 0.6), 4)
    p.rect(hook - 60, ground - h * 0.45, 120, 30, shade(detail, 0.8))
    p.circle(x + jib * 0.68, ground - h - 46, 10, detail)
    return max(jib * 0.75, mast + 160)


def tank(p, x, ground, size, body, detail, rng):
    w = size * 0.45
    h = size * 0.35
    p.rect(x, ground - h, w, h + 6, body, 0)
    p.path("M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f Z" % (x, ground - h, w / 2, w * 0.18, x + w, ground - h),
           body, 0, fill=body)
    for k in range(3):
        p.rect(x, ground - h + (k + 1) * h / 4, w, 8, shade(body, 0.8))
    p.rect(x + w * 0.1, ground - h - 4, 12, h, detail, 0, 0.6)
    return w


def girders(p, x, ground, size, body, detail, rng):
    floors = rng.randint(4, 6)
    w = size * rng.uniform(0.5, 0.7)
    fh = size * 0.8 / floors
    bays = 3
    for f in range(floors):
        y = ground - (f + 1) * fh
        p.rect(x, y, w, 18, body)
        for b in range(bays + 1):
            p.rect(x + b * (w - 18) / bays, y, 18, fh + 2, body)
        if f < floors - 1:
            for b in range(bays):
                x0 = x + b * (w - 18) / bays
                p.line(x0 + 9, y + fh, x0 + (w - 18) / bays + 9, y + 18, shade(body, 0.8), 6)
    p.rect(x + w * 0.2, ground - floors * fh - 50, w * 0.3, 36, detail)
    return w


def roofs(p, x, ground, size, body, detail, rng):
    total = 0
    for k in range(rng.randint(2, 3)):
        w = size * rng.uniform(0.25, 0.35)
        h = size * rng.uniform(0.3, 0.45)
        hx = x + total
        colour = shade(body, 0.9 + 0.1 * (k % 2))
        p.rect(hx, ground - h, w, h + 6, colour)
        p.poly([(hx - 10, ground - h), (hx + w / 2, ground - h - w * 0.55), (hx + w + 10, ground - h)],
               shade(colour, 0.8))
        p.rect(hx + w * 0.7, ground - h - w * 0.45, w * 0.12, w * 0.3, shade(colour, 0.7))
        rows = int((h - 60) / 80)
        for r in range(rows):
            for c in range(2):
                if rng.random() < 0.65:
                    p.rect(hx + w * (0.2 + 0.4 * c), ground - h + 40 + r * 80, w * 0.2, 44, detail, 4)
        total += w
    return total


def clocktower(p, x, ground, size, body, detail, rng):
    h = size * rng.uniform(0.85, 1.0)
    w = h * 0.2
    p.rect(x, ground - h * 0.8, w, h * 0.8 + 6, body)
    p.rect(x - w * 0.08, ground - h * 0.8, w * 1.16, h * 0.04, shade(body, 0.85))
    p.poly([(x - w * 0.08, ground - h * 0.8), (x + w / 2, ground - h), (x + w * 1.08, ground - h * 0.8)],
           shade(body, 0.8))
    cy, r = ground - h * 0.66, w * 0.36
    p.circle(x + w / 2, cy, r * 1.1, shade(body, 0.75))
    p.circle(x + w / 2, cy, r, detail)
    a = rng.uniform(0, 2 * math.pi)
    p.line(x + w / 2, cy, x + w / 2 + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), shade(body, 0.5), 8)
    p.line(x + w / 2, cy, x + w / 2, cy - r * 0.55, shade(body, 0.5), 10)
    for k in range(int(h * 0.5 / 110)):
        p.rect(x + w * 0.38, ground - h * 0.5 + k * 110, w * 0.24, 60, detail, 6, 0.8)
    return w


def spire(p, x, ground, size, body, detail, rng):
    h = size * rng.uniform(0.7, 0.9)
    w = h * 0.16
    p.rect(x, ground - h * 0.55, w, h * 0.55 + 6, body)
    p.poly([(x - 6, ground - h * 0.55), (x + w / 2, ground - h), (x + w + 6, ground - h * 0.55)], shade(body, 0.85))
    p.rect(x + w * 0.3, ground - h * 0.45, w * 0.4, h * 0.12, detail, w * 0.2, 0.85)
    return w


SHAPES = {f.__name__: f for f in (tent, booth, wheel, carousel, coaster, hill, tree, pine, statue, colonnade, arch,
                                   lattice, block, crane, tank, girders, roofs, clocktower, spire)}


def strip(dims, row):
    """A row of silhouettes across the strip, its shapes taken in turn from row["shapes"], its
    colours in turn from row["palette"]; nothing crosses the strip's ends, so two strips side by
    side tile."""
    width, height = dims["width"], dims["height"]
    rng = random.Random(row["seed"])
    p = Pen()
    ground = height + 5
    x = rng.uniform(20, 120)
    i = 0
    while True:
        kind = row["shapes"][i % len(row["shapes"])]
        body, detail = row["palette"][i % len(row["palette"])]
        size = height * rng.uniform(0.6, 0.92)
        trial = Pen()
        w = SHAPES[kind](trial, x, ground, size, body, detail, random.Random(rng.random()))
        if x + w * 1.15 > width - 20:
            break
        p.out += trial.out
        x += w + rng.uniform(0.05, 0.5) * size
        i += 1
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "<!-- drawn at 100 px per unit, declared at 25 so that it loads quickly -->\n"
            % (width // 4, height // 4, width, height))
    return head + "\n".join(p.out) + "\n</svg>\n"


def sky(colours, sun):
    top, middle, horizon = colours
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="600" viewBox="0 0 4000 2400">',
           "<!-- drawn at 100 px per unit, declared at 25 so that it loads quickly -->",
           '<defs><linearGradient id="sky" x1="0%%" y1="0%%" x2="0%%" y2="100%%"><stop offset="0" stop-color="%s"/>'
           '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
           % (top, middle, horizon),
           '<rect x="0" y="0" width="4000" height="2400" fill="url(#sky)"/>']
    if sun:
        out.append('<circle cx="2900" cy="640" r="420" fill="#fff3c0" fill-opacity="0.3"/>')
        out.append('<circle cx="2900" cy="640" r="210" fill="#fff6d0"/>')
    else:
        # A pale moon and a scatter of stars.
        rng = random.Random(len(top) + int(top[1:], 16))
        out.append('<circle cx="2900" cy="560" r="170" fill="#f4f1dc"/>')
        out.append('<circle cx="2960" cy="520" r="150" fill="%s" fill-opacity="0.55"/>' % top)
        for _ in range(60):
            out.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#ffffff" fill-opacity="%.2f"/>'
                       % (rng.uniform(0, 4000), rng.uniform(0, 1300), rng.uniform(4, 10), rng.uniform(0.3, 0.9)))
    out.append("</svg>")
    return "\n".join(out) + "\n"


# ---- street props (drawn at their size, standing on their bottom edge) ----------------------------

def prop(kind, size, palette):
    w, h = size[0] * 100, size[1] * 100
    body, detail = palette[0]
    second = palette[1 % len(palette)][0]
    p = Pen()
    metal = "#3a3d4a"
    if kind in ("lantern", "lamp", "floodlight"):
        p.rect(w * 0.44, h * 0.12, w * 0.12, h * 0.88, metal)
        p.rect(w * 0.3, h * 0.94, w * 0.4, h * 0.06, metal)
        if kind == "floodlight":
            p.rect(w * 0.05, h * 0.02, w * 0.9, h * 0.12, metal, 6)
            for k in range(3):
                p.rect(w * (0.1 + 0.28 * k), h * 0.035, w * 0.22, h * 0.08, "#fff4c2", 4)
        else:
            p.rect(w * 0.22, h * 0.03, w * 0.56, h * 0.12, detail if kind == "lantern" else "#fff1b8", 12)
            p.rect(w * 0.16, h * 0.0, w * 0.68, h * 0.03, metal)
            if kind == "lantern":
                for k in range(4):
                    p.poly([(w * 0.5, h * (0.2 + 0.1 * k)), (w * 0.9, h * (0.24 + 0.1 * k)),
                            (w * 0.5, h * (0.28 + 0.1 * k))], body if k % 2 else second)
    elif kind == "balloons":
        p.rect(w * 0.35, h * 0.72, w * 0.3, h * 0.28, "#8a5a3c", 6)
        colours = [body, second, detail, "#6fc3ff"]
        for k, (bx, by) in enumerate(((0.3, 0.18), (0.62, 0.12), (0.45, 0.32), (0.75, 0.34))):
            p.line(w * 0.5, h * 0.72, w * bx, h * by, "#555555", 3)
            p.circle(w * bx, h * by, w * 0.2, colours[k])
            p.circle(w * bx - w * 0.06, h * by - w * 0.06, w * 0.05, "#ffffff", 0.6)
    elif kind == "popcorn":
        p.rect(w * 0.1, h * 0.45, w * 0.8, h * 0.45, body, 10)
        p.rect(w * 0.18, h * 0.52, w * 0.64, h * 0.22, "#fff6d8", 6)
        for k in range(6):
            p.circle(w * (0.25 + 0.1 * k), h * 0.55, w * 0.05, "#fff9e8")
        for k in range(5):
            p.rect(w * (0.05 + 0.18 * k), h * 0.22, w * 0.18, h * 0.16, body if k % 2 else detail)
        p.rect(w * 0.12, h * 0.38, w * 0.06, h * 0.1, metal)
        p.rect(w * 0.82, h * 0.38, w * 0.06, h * 0.1, metal)
        p.circle(w * 0.25, h * 0.92, h * 0.08, metal)
        p.circle(w * 0.75, h * 0.92, h * 0.08, metal)
    elif kind == "bench":
        p.rect(0, h * 0.3, w, h * 0.14, "#8a5a3c", 6)
        p.rect(0, h * 0.52, w, h * 0.14, "#8a5a3c", 6)
        p.rect(w * 0.08, h * 0.3, w * 0.06, h * 0.7, metal)
        p.rect(w * 0.86, h * 0.3, w * 0.06, h * 0.7, metal)
    elif kind == "planter":
        p.rect(w * 0.05, h * 0.45, w * 0.9, h * 0.55, "#b9b3a2", 8)
        for k in range(5):
            p.circle(w * (0.15 + 0.175 * k), h * 0.4, w * 0.14, body if k % 2 else second)
        for k in range(4):
            p.circle(w * (0.25 + 0.17 * k), h * 0.25, w * 0.05, "#ffd35a" if k % 2 else "#ff7aa8")
    elif kind == "cone":
        p.poly([(w * 0.5, 0), (w * 0.85, h * 0.9), (w * 0.15, h * 0.9)], "#ff7a2e")
        p.rect(w * 0.3, h * 0.45, w * 0.4, h * 0.12, "#ffffff")
        p.rect(0, h * 0.88, w, h * 0.12, "#3a3d4a", 4)
    elif kind == "fence":
        for k in range(6):
            p.rect(w * (0.02 + 0.16 * k), h * 0.2, w * 0.05, h * 0.8, metal)
        for y in (0.3, 0.6):
            p.rect(0, h * y, w, h * 0.1, "#ffc933")
            for k in range(6):
                p.poly([(w * k / 6, h * y), (w * (k + 0.5) / 6, h * y), (w * (k + 0.25) / 6, h * (y + 0.1)),
                        (w * (k - 0.25) / 6, h * (y + 0.1))], "#2b2b2b")
    elif kind == "clockpost":
        p.rect(w * 0.42, h * 0.3, w * 0.16, h * 0.7, metal)
        p.circle(w * 0.5, h * 0.2, w * 0.45, metal)
        p.circle(w * 0.5, h * 0.2, w * 0.37, "#fff4d0")
        p.line(w * 0.5, h * 0.2, w * 0.5, h * 0.08, metal, 6)
        p.line(w * 0.5, h * 0.2, w * 0.72, h * 0.24, metal, 6)
    else:
        raise ValueError("no street prop named %r" % kind)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (w, h, w, h)) + "\n".join(p.out) + "\n</svg>\n"

"""The world map's art (content/art/ui/map/*.svg), drawn by tools/make_map.py: the landscape tiles,
the five landmarks, the level badges and checkpoint flags, the finish gate and small UI pieces.
Everything follows docs/art-style.md: flat colours in three tones, a dark outline of the shape's
own hue, one soft highlight; 100 SVG px per world unit."""

INK = "#1b1d24"
NAVY = "#0d1724"


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + "\n".join(body) + "\n</svg>\n")


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=0, op=None):
    s = '<rect x="%g" y="%g" width="%g" height="%g"' % (x, y, w, h)
    if rx:
        s += ' rx="%g"' % rx
    s += ' fill="%s"' % fill
    if op is not None:
        s += ' fill-opacity="%g"' % op
    if stroke:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (stroke, sw)
    return s + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=0, op=None):
    s = '<circle cx="%g" cy="%g" r="%g" fill="%s"' % (cx, cy, r, fill)
    if op is not None:
        s += ' fill-opacity="%g"' % op
    if stroke:
        s += ' stroke="%s" stroke-width="%g"' % (stroke, sw)
    return s + "/>"


def path(d, fill, stroke=None, sw=0, op=None, cap=True):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if op is not None:
        s += ' fill-opacity="%g"' % op
    if stroke:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (stroke, sw)
        if cap:
            s += ' stroke-linecap="round"'
    return s + "/>"


def poly(points, fill, stroke=None, sw=0, op=None):
    return path("M" + " L".join("%g %g" % p for p in points) + " Z", fill, stroke, sw, op)


def line(x1, y1, x2, y2, stroke, sw):
    return ('<path d="M%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (x1, y1, x2, y2, stroke, sw))


# ---- landscape -------------------------------------------------------------------------------

def sky():
    return svg(64, 540, [
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="540" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#6cc4f0"/><stop offset="0.7" stop-color="#bfe8fb"/>'
        '<stop offset="1" stop-color="#e9f8ff"/></linearGradient></defs>',
        rect(0, 0, 64, 540, "url(#g)")])


def hills_far():
    # 16 units wide, 3 tall: soft rolling hills far behind, no outline, faded towards the sky.
    body = [path("M0 300 L0 170 C180 90 320 80 480 150 C640 220 760 60 980 90 C1180 120 1280 200 1420 150 "
                 "C1500 120 1560 140 1600 170 L1600 300 Z", "#9fd6c0"),
            path("M0 300 L0 230 C220 170 420 200 620 240 C820 280 1000 180 1240 200 C1420 215 1520 240 1600 230 "
                 "L1600 300 Z", "#86caa9")]
    return svg(1600, 300, body)


def road_tile():
    # 4 units wide, 1.2 tall: grass lip, the road with its dashes, the kerb, the top of the earth.
    w = 400
    body = [rect(0, 0, w, 34, "#6fcf5b"), rect(0, 26, w, 10, "#4aa540"),
            rect(0, 34, w, 70, "#5b5569"), rect(0, 34, w, 8, "#6e6880"), rect(0, 96, w, 10, "#443f52"),
            rect(30, 64, 90, 10, "#f4f1e6", rx=5), rect(230, 64, 90, 10, "#f4f1e6", rx=5),
            rect(0, 104, w, 16, "#5e4450")]
    for x in range(10, w, 50):
        body.append(poly([(x, 6), (x + 10, -2 + 6), (x + 20, 6)], "#8fe07a"))
    return svg(w, 120, body)


def earth_tile():
    # 4 units wide, 4 tall: the earth below the road in strata, darker with depth, with stones
    # and roots; the edges line up so the tiles run on without a seam.
    body = ['<defs><linearGradient id="e" x1="0" y1="0" x2="0" y2="400" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#6a4d59"/><stop offset="1" stop-color="#2a1d26"/></linearGradient></defs>',
            rect(0, 0, 400, 400, "url(#e)"),
            path("M0 120 C80 104 160 136 240 120 C300 108 350 116 400 120 L400 150 C340 146 300 138 240 150 "
                 "C160 166 80 134 0 150 Z", "#1b1528", op=0.18),
            path("M0 270 C100 252 180 290 270 268 C330 254 370 262 400 270 L400 300 C360 294 320 286 270 300 "
                 "C180 320 100 282 0 300 Z", "#1b1528", op=0.2),
            path("M120 0 C124 30 108 44 118 70", "none", "#3d2a33", 6),
            path("M310 0 C304 24 322 40 312 58", "none", "#3d2a33", 5)]
    for cx, cy, rx, ry, c in ((70, 80, 30, 16, "#8a7080"), (262, 190, 38, 18, "#7a6070"), (170, 330, 26, 13, "#5e4a56"),
                              (352, 60, 18, 10, "#8a7080"), (40, 220, 20, 11, "#6e5664"), (330, 350, 24, 12, "#54424e")):
        body.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="#2a1d26" stroke-width="3"/>'
                    % (cx, cy, rx, ry, c))
        body.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#ffffff" fill-opacity="0.18"/>'
                    % (cx - rx // 3, cy - ry // 3, rx // 3, ry // 3))
    return svg(400, 400, body)


def tree(kind):
    if kind == 0:  # round tree
        body = [rect(62, 120, 20, 80, "#7a4a2e", rx=6, stroke="#3d2414", sw=4),
                circle(72, 80, 62, "#4cb85a", "#1f4a29", 5), circle(52, 62, 22, "#ffffff", op=0.25),
                path("M20 110 C40 140 110 140 128 108", "#3e9a4b", op=0.9)]
        return svg(150, 205, body)
    body = [rect(44, 150, 18, 50, "#7a4a2e", rx=6, stroke="#3d2414", sw=4),
            poly([(53, 10), (100, 150), (6, 150)], "#3fa35a", "#1f4a29", 5),
            poly([(53, 10), (72, 70), (36, 70)], "#ffffff", op=0.25)]
    return svg(106, 205, body)


def cloud():
    return svg(300, 140, [path("M40 120 C0 120 0 70 40 66 C40 20 110 10 130 50 C150 10 230 14 236 64 "
                               "C290 60 296 120 250 120 Z", "#ffffff", op=0.92),
                          path("M40 120 L250 120 C270 120 280 110 282 100 L20 100 C24 112 30 120 40 120 Z",
                               "#dcefff", op=0.9)])


# ---- landmarks (about 6 units wide, standing on the road's grass) -----------------------------

def city():
    w, h = 700, 560
    body = []
    # Three towers and a low block, each with windows, a shaded side and a roof piece.
    blocks = [(30, 260, 150, "#8d95ca", "#6e749e"), (170, 90, 170, "#7fb0e0", "#5b86b6"),
              (330, 180, 160, "#e59a7f", "#b46a52"), (480, 300, 190, "#9ccfa8", "#6a9e77")]
    for x, top, bw, face, dark in blocks:
        body.append(rect(x, top, bw, h - top - 6, face, rx=10, stroke=dark, sw=6))
        body.append(rect(x + bw * 0.78, top + 3, bw * 0.2, h - top - 12, dark, op=0.45))
        body.append(rect(x + 10, top + 8, bw * 0.5, 14, "#ffffff", rx=7, op=0.28))
        for wy in range(top + 40, h - 60, 58):
            for i in range(3):
                wx = x + 18 + i * (bw - 40) / 3.0
                if wx + 30 < x + bw * 0.78:
                    body.append(rect(wx, wy, 30, 34, "#fff1b8" if (wx + wy) % 3 else "#cadcf2", rx=6))
    body.append(rect(250, 30, 10, 64, "#6e749e"))
    body.append(circle(255, 28, 12, "#ff4f5e", "#5e1911", 4))
    body.append(rect(560, 262, 70, 40, "#6a9e77", rx=8))
    return svg(w, h, body)


def fair():
    w, h = 700, 580
    cx, cy, r = 250, 250, 200
    body = [poly([(cx - 30, cy), (cx - 150, h - 6), (cx - 110, h - 6), (cx, cy + 40)], "#8d93a6", INK, 5),
            poly([(cx + 30, cy), (cx + 150, h - 6), (cx + 110, h - 6), (cx, cy + 40)], "#8d93a6", INK, 5),
            circle(cx, cy, r, "none", "#ff4f5e", 14), circle(cx, cy, r - 30, "none", "#ffd04d", 6)]
    import math
    for i in range(12):
        a = i * math.pi / 6
        body.append(line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), "#f4f1e6", 6))
    for i in range(12):
        a = i * math.pi / 6 + 0.26
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        col = ["#4cd964", "#7fd3ff", "#ffb13b", "#ff4f5e"][i % 4]
        body.append(rect(x - 22, y - 4, 44, 34, col, rx=10, stroke=INK, sw=4))
    body.append(circle(cx, cy, 26, "#ffd04d", "#7a5200", 5))
    # The big top beside the wheel.
    body += [poly([(430, h - 6), (440, 380), (560, 250), (680, 380), (690, h - 6)], "#ff4f5e", "#5e1911", 6),
             poly([(470, h - 6), (480, 385), (560, 250), (520, 385), (515, h - 6)], "#f4f1e6"),
             poly([(600, h - 6), (600, 385), (560, 250), (640, 385), (650, h - 6)], "#f4f1e6"),
             path("M525 %d L525 480 C525 455 595 455 595 480 L595 %d Z" % (h - 6, h - 6), NAVY),
             line(560, 250, 560, 200, INK, 5), poly([(560, 200), (600, 212), (560, 226)], "#ffd04d", "#7a5200", 4)]
    return svg(w, h, body)


def statue():
    w, h = 460, 620
    stone, dark, light = "#a9b4c0", "#6f7b88", "#c9d2dc"
    body = [rect(90, 470, 280, 144, "#8d93a6", rx=12, stroke=INK, sw=6),
            rect(120, 430, 220, 50, "#a9afc0", rx=10, stroke=INK, sw=6),
            rect(110, 480, 240, 14, "#ffffff", rx=7, op=0.25),
            # The driver on the plinth, one arm raised with a wrench.
            path("M170 430 L180 300 C185 250 275 250 280 300 L290 430 Z", stone, dark, 6),
            circle(230, 225, 48, stone, dark, 6),
            path("M190 212 C195 160 265 160 270 212 Z", dark),  # helmet
            rect(196, 205, 68, 14, light, rx=7),
            path("M268 300 L330 190", "none", dark, 30),
            path("M268 300 L330 190", "none", stone, 20),
            path("M316 180 L350 120 L372 130 L360 150 L380 160 L360 186 L340 176 Z", "#8d93a6", INK, 5),
            path("M190 300 L150 380", "none", dark, 30), path("M190 300 L150 380", "none", stone, 20),
            rect(186, 270, 30, 120, "#ffffff", rx=12, op=0.2)]
    return svg(w, h, body)


def tower():
    w, h = 420, 700
    steel, dark = "#ff8a4d", "#8a3a1c"
    body = [poly([(60, h - 6), (190, 120), (230, 120), (360, h - 6), (310, h - 6), (210, 200), (110, h - 6)],
                 steel, dark, 6)]
    for y0 in (300, 430, 560):
        half = (y0 - 120) * 150 / (h - 126) + 20
        body.append(rect(210 - half, y0, half * 2, 18, steel, rx=6, stroke=dark, sw=5))
    for y0, y1 in ((318, 430), (448, 560)):
        h0 = (y0 - 120) * 150 / (h - 126) + 14
        h1 = (y1 - 120) * 150 / (h - 126) + 14
        body.append(line(210 - h0, y0, 210 + h1, y1, dark, 5))
        body.append(line(210 + h0, y0, 210 - h1, y1, dark, 5))
    body += [rect(160, 90, 100, 46, "#f4f1e6", rx=12, stroke=INK, sw=5),
             rect(172, 100, 76, 18, "#7fd3ff", rx=6),
             line(210, 90, 210, 18, INK, 8), circle(210, 16, 12, "#ff4f5e", "#5e1911", 4),
             rect(196, 150, 12, 500, "#ffffff", rx=6, op=0.22)]
    return svg(w, h, body)


def twin_clocks():
    w, h = 640, 640
    body = []
    for x0, top in ((70, 120), (370, 80)):
        bw = 200
        body += [rect(x0, top + 140, bw, h - top - 146, "#e3c48e", rx=10, stroke="#7a5a2a", sw=6),
                 rect(x0 + bw * 0.78, top + 146, bw * 0.2, h - top - 158, "#b8975e", op=0.6),
                 poly([(x0 - 14, top + 146), (x0 + bw / 2, top), (x0 + bw + 14, top + 146)], "#5aa864", "#1f4a29", 6),
                 poly([(x0 + 40, top + 110), (x0 + bw / 2, top + 30), (x0 + 80, top + 110)], "#ffffff", op=0.25),
                 circle(x0 + bw / 2, top + 230, 66, "#f4f1e6", "#7a5a2a", 8),
                 circle(x0 + bw / 2, top + 230, 8, INK),
                 line(x0 + bw / 2, top + 230, x0 + bw / 2, top + 184, INK, 8),
                 line(x0 + bw / 2, top + 230, x0 + bw / 2 + 34, top + 246, INK, 7)]
        for i in range(12):
            import math
            a = i * math.pi / 6
            cx, cy = x0 + bw / 2 + 54 * math.cos(a), top + 230 + 54 * math.sin(a)
            body.append(circle(cx, cy, 4, "#7a5a2a"))
        for wy in range(top + 340, h - 60, 80):
            body.append(path("M%g %g L%g %g C%g %g %g %g %g %g Z" % (x0 + 70, wy + 50, x0 + 70, wy + 16, x0 + 70,
                                                                   wy - 6, x0 + 130, wy - 6, x0 + 130, wy + 16),
                             "#6e4a1e"))
            body.append(rect(x0 + 70, wy + 10, 60, 40, "#6e4a1e"))
    body.append(rect(250, 420, 140, 214, "#d4b47c", rx=8, stroke="#7a5a2a", sw=6))  # the bridge between
    body.append(path("M280 634 L280 540 C280 500 360 500 360 540 L360 634 Z", "#6e4a1e"))
    return svg(w, h, body)


def finish_gate():
    w, h = 300, 420
    body = [rect(20, 60, 24, 354, "#8d93a6", rx=8, stroke=INK, sw=5),
            rect(256, 60, 24, 354, "#8d93a6", rx=8, stroke=INK, sw=5),
            rect(10, 40, 280, 90, "#f4f1e6", rx=14, stroke=INK, sw=6)]
    for i in range(7):
        for j in range(2):
            if (i + j) % 2 == 0:
                body.append(rect(24 + i * 36.6, 54 + j * 31, 36.6, 31, NAVY))
    return svg(w, h, body)


# ---- pins (UI, drawn on the screen canvas over the map) ----------------------------------------

def badge(open_):
    # The level button: a round medal with a rim and a highlight arc.
    face, rim, dark = ("#4cd964", "#ffd04d", "#1f4a29") if open_ else ("#8d93a6", "#a9afc0", "#2a2e3a")
    body = [circle(80, 84, 72, NAVY), circle(80, 76, 70, rim, dark, 6), circle(80, 76, 54, face, dark, 5),
            path("M40 58 C50 32 84 22 112 34", "none", "#ffffff", 9)]
    return svg(160, 164, body)


def flag(open_):
    cloth, dark = ("#ffd04d", "#7a5200") if open_ else ("#a9afc0", "#2a2e3a")
    body = ['<ellipse cx="30" cy="150" rx="24" ry="8" fill="#000000" fill-opacity="0.3"/>',
            rect(24, 10, 12, 140, "#e6dcc6", rx=5, stroke=NAVY, sw=4),
            path("M36 16 L112 16 C106 34 106 50 112 68 L36 68 Z", cloth, dark, 5),
            rect(40, 20, 60, 10, "#ffffff", rx=5, op=0.3),
            circle(30, 10, 9, cloth, dark, 4)]
    return svg(120, 162, body)


def you_tag():
    # The tag over the player's tank: a rounded label with a point at the bottom.
    return svg(160, 96, [path("M18 6 L142 6 C150 6 154 10 154 18 L154 62 C154 70 150 74 142 74 L94 74 L80 90 "
                              "L66 74 L18 74 C10 74 6 70 6 62 L6 18 C6 10 10 6 18 6 Z", "#ff4f5e", "#5e1911", 5),
                         rect(16, 12, 128, 12, "#ffffff", rx=6, op=0.3)])


def focus_ring():
    # Drawn around the pin the keys or a controller point at.
    return svg(200, 200, [circle(100, 100, 88, "none", "#ffd04d", 12), circle(100, 100, 96, "none", "#ffffff", 3),
                          circle(100, 100, 78, "none", "#ffffff", 3)])


def lock():
    return svg(64, 64, [path("M20 28 L20 20 C20 4 44 4 44 20 L44 28", "none", NAVY, 9),
                        path("M20 28 L20 20 C20 4 44 4 44 20 L44 28", "none", "#dfe3ec", 5),
                        rect(10, 26, 44, 32, "#ffd04d", rx=8, stroke="#7a5200", sw=4),
                        circle(32, 40, 5, "#7a5200"), rect(30, 40, 4, 10, "#7a5200")])


def progress_bg():
    return svg(120, 40, [rect(3, 3, 114, 34, NAVY, rx=17), rect(7, 7, 106, 26, "#2a2e3a", rx=13)])


def progress_fill():
    return svg(120, 40, [rect(0, 0, 120, 40, "#ffffff", rx=20), rect(8, 5, 104, 9, "#ffffff", rx=4, op=0.45)])


def arrow():
    return svg(120, 140, [path("M60 134 L10 70 L38 70 L38 8 L82 8 L82 70 L110 70 Z", "#ffd04d", "#7a5200", 6),
                          rect(46, 14, 12, 50, "#ffffff", rx=6, op=0.35)])


def speech():
    return svg(200, 140, [path("M20 10 L180 10 C190 10 194 14 194 24 L194 96 C194 106 190 110 180 110 L70 110 "
                               "L40 134 L46 110 L20 110 C10 110 6 106 6 96 L6 24 C6 14 10 10 20 10 Z",
                               "#f4f1e6", NAVY, 5)])


def tab(on):
    face = "#3a9ad9" if on else "#2a2e3a"
    return svg(200, 100, [rect(4, 10, 192, 86, NAVY, rx=26), rect(4, 4, 192, 84, face, rx=26),
                          rect(18, 10, 164, 16, "#ffffff", rx=8, op=0.22)])


def icon_map():
    return svg(96, 96, [poly([(8, 20), (34, 10), (62, 20), (88, 10), (88, 76), (62, 86), (34, 76), (8, 86)],
                             "#f4f1e6", NAVY, 5),
                        line(34, 12, 34, 76, NAVY, 4), line(62, 20, 62, 84, NAVY, 4),
                        circle(48, 44, 9, "#ff4f5e", "#5e1911", 3)])


def icon_garage():
    return svg(96, 96, [poly([(6, 40), (48, 10), (90, 40), (90, 88), (6, 88)], "#ffb13b", NAVY, 5),
                        rect(22, 48, 52, 40, "#2a2e3a", stroke=NAVY, sw=4),
                        line(22, 60, 74, 60, "#5b6170", 4), line(22, 72, 74, 72, "#5b6170", 4)])


ART = {
    "sky.svg": sky, "hills_far.svg": hills_far, "road_tile.svg": road_tile, "earth_tile.svg": earth_tile,
    "tree_round.svg": lambda: tree(0), "tree_pine.svg": lambda: tree(1), "cloud.svg": cloud,
    "landmark_city.svg": city, "landmark_fair.svg": fair, "landmark_statue.svg": statue,
    "landmark_tower.svg": tower, "landmark_twin_clocks.svg": twin_clocks, "finish_gate.svg": finish_gate,
    "badge_open.svg": lambda: badge(True), "badge_locked.svg": lambda: badge(False),
    "flag_open.svg": lambda: flag(True), "flag_locked.svg": lambda: flag(False), "lock.svg": lock, "focus_ring.svg": focus_ring, "you_tag.svg": you_tag,
    "progress_bg.svg": progress_bg, "progress_fill.svg": progress_fill, "arrow.svg": arrow,
    "speech.svg": speech, "tab_on.svg": lambda: tab(True), "tab_off.svg": lambda: tab(False),
    "icon_map.svg": icon_map, "icon_garage.svg": icon_garage,
}

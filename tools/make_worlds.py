#!/usr/bin/env python3
"""Writes every level's world template and its backdrop art (the levels are the entries of
tools/level_content.py).

    content/templates/<World>.json     backgrounds, the starting street, LevelHolder, LevelSpawner
    content/art/city/skyline_far.svg   Level 1's far skyline strip (16 units tall, 96 wide)
    content/art/city/skyline_mid.svg   Level 1's middle skyline strip (12 units tall, 96 wide)
    content/art/city/haze_band.svg     the flat band that fills in below each backdrop row
    content/art/<key>/{sky,far,mid,near}.svg and the street props of a later level, drawn from its
                                       Backdrop and Streets entries

Run: python3 tools/make_worlds.py [--out-root DIR]   (DIR defaults to the repository root; the
files go to their usual paths under it). The output depends on nothing but this file and
tools/level_content.py.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_content  # noqa: E402
import world_art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# ---- skylines --------------------------------------------------------------------------------
# Drawn at 100 px per unit and declared at a quarter of that so that they rasterise quickly. Each
# building is a body with a shaded right side (the right 22%), a grid of windows and maybe a roof
# piece: "mast" (a plinth half as wide as the body and an antenna at the given x), "gable" (a
# pitched roof 0.35 of the width tall) or "tank" (a water tank on two legs at 0.6 of the width).
# A building row: (x, top, width, window columns, palette entry, roof[, antenna x]); the bodies
# reach 5 px below the strip so that the blur does not show a seam at the bottom edge.
# A palette entry: (body, windows); the shaded side is the body at 90%, a water tank at 85%.
# Positions and widths carry three decimals: the file prints one, and the window grid and the
# shaded side are derived from the unrounded figures.
SKYLINE_WIDTH = 9600
FAR = {"height": 1600, "window": 75, "row": 150}
MID = {"height": 1200, "window": 55, "row": 110}

FAR_PALETTE = [
    ("#9fbdde", "#b8d9ef"),
    ("#86c2e8", "#aedaf3"),
    ("#a3c6cb", "#badce7"),
    ("#9cb4ca", "#b8d5e7"),
    ("#7ec7df", "#acdcef"),
    ("#8ebde5", "#b2d9f2"),
    ("#99c6d3", "#b6dceb"),
]
FAR_BUILDINGS = [
    (0.010, 802.152, 306.592, 5, 0, None),
    (315.086, 890.052, 402.550, 7, 0, None),
    (713.284, 547.252, 305.598, 5, 1, None),
    (1027.470, 726.052, 418.902, 7, 2, 'mast', 1228.6),
    (1481.972, 396.352, 349.152, 6, 3, 'mast', 1649.6),
    (1856.648, 314.852, 405.486, 7, 4, None),
    (2258.340, 364.352, 406.470, 7, 5, None),
    (2668.534, 176.852, 464.252, 8, 5, 'mast', 2891.4),
    (3134.748, 737.252, 250.004, 4, 5, None),
    (3390.942, 584.052, 415.452, 7, 4, None),
    (3820.850, 461.750, 389.502, 7, 5, None),
    (4231.326, 690.174, 500.064, 9, 6, 'gable'),
    (4753.150, 176.452, 435.594, 7, 4, None),
    (5202.912, 425.252, 439.850, 7, 2, None),
    (5638.828, 259.452, 274.774, 4, 5, None),
    (5898.954, 227.150, 464.152, 8, 5, 'mast', 6121.8),
    (6368.738, 866.850, 356.252, 6, 3, 'gable'),
    (6707.700, 486.852, 441.152, 8, 4, None),
    (7145.584, 667.652, 306.050, 5, 3, 'mast', 7292.5),
    (7467.664, 171.352, 248.750, 4, 2, 'mast', 7587.1),
    (7712.238, 645.052, 433.126, 7, 6, 'tank'),
    (8133.680, 554.652, 481.270, 8, 5, 'gable'),
    (8633.586, 823.052, 406.750, 7, 0, None),
    (9069.058, 359.750, 315.952, 5, 1, 'mast', 9220.7),
    (9383.106, 672.750, 216.852, 3, 0, 'tank'),
]
MID_PALETTE = [
    ("#8eabd9", "#b4d2ec"),
    ("#acabcc", "#c0d2e7"),
    ("#a1bcb9", "#bcd8df"),
    ("#7eb4de", "#aed5ef"),
    ("#b3bcaa", "#c4d8d9"),
    ("#a79ba8", "#bfcbd8"),
    ("#70bdce", "#a8d9e8"),
]
MID_BUILDINGS = [
    (0.000, 706.652, 303.452, 5, 0, None),
    (288.598, 658.490, 309.252, 5, 1, 'gable'),
    (605.434, 447.552, 366.850, 6, 0, None),
    (976.470, 768.350, 375.802, 6, 2, 'mast', 1156.9),
    (1356.748, 358.850, 492.572, 8, 0, None),
    (1835.150, 420.252, 467.956, 8, 0, 'tank'),
    (2322.794, 730.052, 334.750, 6, 3, None),
    (2668.596, 697.552, 298.170, 5, 2, 'mast', 2811.7),
    (3003.548, 694.000, 376.798, 6, 4, None),
    (3387.748, 614.252, 403.594, 7, 0, 'tank'),
    (3824.050, 431.164, 277.750, 5, 2, 'gable'),
    (4100.676, 290.750, 339.952, 6, 3, 'gable'),
    (4432.528, 615.052, 281.952, 5, 1, None),
    (4743.048, 463.850, 479.850, 8, 3, 'tank'),
    (5257.392, 625.152, 322.768, 5, 4, 'tank'),
    (5582.808, 678.350, 473.572, 8, 0, 'tank'),
    (6046.372, 662.950, 425.682, 7, 5, None),
    (6470.104, 559.252, 243.650, 4, 2, None),
    (6727.924, 542.052, 493.410, 8, 4, 'tank'),
    (7226.430, 364.152, 404.774, 7, 6, 'mast', 7420.7),
    (7651.004, 571.052, 453.952, 8, 1, None),
    (8115.332, 743.450, 438.252, 7, 1, 'mast', 8325.7),
    (8542.012, 709.950, 348.152, 6, 1, 'mast', 8709.1),
    (8889.736, 295.252, 342.454, 6, 3, 'mast', 9054.1),
    (9264.732, 339.552, 335.252, 6, 2, None),
]


def shade(colour, factor):
    return "#" + "".join("%02x" % int(round(int(colour[i:i + 2], 16) * factor)) for i in (1, 3, 5))


def rect(out, x, y, w, h, fill, rx=None):
    corner = ' rx="%.1f"' % rx if rx else ""
    out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"%s fill="%s" />' % (x, y, w, h, corner, fill))


def building(out, strip, b, palette):
    x, top, w, cols, entry, roof = b[:6]
    body, window = palette[entry]
    bottom = strip["height"] + 5
    rect(out, x, top, w, bottom - top, body)
    rect(out, x + w * 0.78, top, w * 0.22, bottom - top, shade(body, 0.9))
    if roof == "mast":
        rect(out, x + w / 4, top - 60, w / 2, 62, body)
        rect(out, b[6], top - 160, 12, 100, body)
    elif roof == "gable":
        out.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s" />'
                   % (x, top, x + w / 2, top - 0.35 * w, x + w, top, body))
    elif roof == "tank":
        tank_x, colour = x + 0.6 * w, shade(body, 0.85)
        rect(out, tank_x, top - 70, 60, 50, colour, 10)
        rect(out, tank_x + 8, top - 22, 8, 24, colour)
        rect(out, tank_x + 44, top - 22, 8, 24, colour)
    # Window rows start 50 px under the top and stop 90 px above the strip's bottom edge.
    column = w / cols
    row = top + 50
    while row < strip["height"] - 90:
        for i in range(cols):
            rect(out, x + i * column + 0.22 * column, int(row), 0.56 * column, strip["window"], window, 6)
        row += strip["row"]


def skyline(strip, buildings, palette):
    h = strip["height"]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (SKYLINE_WIDTH // 4, h // 4, SKYLINE_WIDTH, h),
           "<!-- drawn at 100 px per unit, declared at 25 so that it loads quickly -->"]
    for b in buildings:
        building(out, strip, b, palette)
    out.append("</svg>")
    return "\n".join(out) + "\n"


# White, with a faint darker lip along the top edge; the sprite's colour tints it.
HAZE_BAND = ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">\n'
             '<rect x="0.0" y="0.0" width="400.0" height="400.0" fill="#ffffff" />'
             '<rect x="0.0" y="0.0" width="400.0" height="30.0" fill="#000000" fill-opacity="0.12"/>\n'
             "</svg>\n")

# ---- the world template -----------------------------------------------------------------------

def ent(name, pos=None, comps=None, children=None, tag=None, layer=None):
    e = {"name": name}
    if tag:
        e["tag"] = tag
    if layer:
        e["layer"] = layer
    if pos is not None:
        e["position"] = pos
    if comps:
        e["components"] = comps
    if children:
        e["children"] = children
    return e


def sprite(path, size, layer, order, pivot, color=None, blur=None):
    s = {"type": "SpriteRenderer", "sprite": path, "size": size, "sortingLayer": layer,
         "orderInLayer": order, "pivot": pivot}
    if color:
        s["color"] = color
    if blur is not None:
        s["material"] = {"shader": "Sprites/Default", "floats": {"_BlurHQ_Intensity_1": blur}}
    return s


def parallax(factor, loop):
    return {"type": "ParallaxLayer", "factor": factor, "loopWidth": loop}


BAND_SPACING = 24


def haze_bands(top, layer, order, color, loop, blur=None):
    """The flat fill under a row of buildings, from its foot down past the street: bands side by
    side over the layer's whole loop. The layer wraps each band to within half a loop of the view,
    so a band that would reach into the view from its left may have jumped a loop ahead; narrow
    bands keep that gap (under one band's spacing) out of any view narrower than the loop minus two
    spacings."""
    assert loop % BAND_SPACING == 0, "bands tile the loop"
    n = loop // BAND_SPACING
    return [ent(f"Band{i}", [i * BAND_SPACING - loop // 2, top],
                [sprite("city/haze_band.svg", [BAND_SPACING + 0.5, 40], layer, order, [0, 1], color, blur)])
            for i in range(n)]


LOOP = 192  # a skyline strip is 96 wide and drawn twice


def skyline_layer(name, z, factor, art, prefix, xs, foot, size, order, blur, band_top, band_color):
    strips = [ent(f"{prefix}{i + 1}", [x, foot], [sprite(art, size, "Background", order, [0.5, 0], blur=blur)])
              for i, x in enumerate(xs)]
    return ent(name, [0, 0, z], [parallax(factor, LOOP)],
               strips + haze_bands(band_top, "Background", order, band_color, LOOP, blur))


# (art, size, x); every near building stands on the same line and is blurred a little.
NEAR_BUILDINGS = [
    ("building_1", [8, 13], -32.0), ("building_2", [7, 10], -13.5), ("building_3", [9, 15], 1.5),
    ("building_4", [7.5, 11.5], 20.75), ("building_5", [8.5, 14], 35.75), ("building_1", [8, 13], 55.0),
    ("building_2", [7, 10], 69.5),
]


NEAR_LOOP = 120


def background():
    # The sky fills the view: it grows with the camera when the camera zooms out over a launch.
    sky = ent("Sky", [0, 0, 60], [dict(parallax([1, 1], 0), scaleWithView=True)], [
        ent("SkyGradient", None, [sprite("city/sky.svg", [40, 24], "Sky", 0, [0.5, 0.5])])])
    clouds = ent("Clouds", [0, 0, 55], [parallax([0.93, 0.9], 120)], [
        ent("Cloud1", [-40, 3.5], [sprite("city/cloud_1.svg", [10, 3.6], "Background", 0, [0.5, 0.5])]),
        ent("Cloud2", [0, 5.0], [sprite("city/cloud_2.svg", [7, 3], "Background", 0, [0.5, 0.5])]),
        ent("Cloud3", [38, 2.8], [sprite("city/cloud_1.svg", [8, 2.9], "Background", 0, [0.5, 0.5])])])
    far = skyline_layer("FarSkyline", 50, [0.85, 0.9], "city/skyline_far.svg", "Far", [0, 96], -3.17,
                        [96.2, 16], 1, 2, -3.05, "#8ebde5")
    mid = skyline_layer("MidSkyline", 40, [0.7, 0.8], "city/skyline_mid.svg", "Mid", [30, 126], -2.94,
                        [96.2, 12], 2, 1, -2.85, "#7eb4de")
    near = ent("NearBuildings", [0, 0, 30], [parallax([0.45, 0.65], float(NEAR_LOOP))],
               [ent(f"Building{i + 1}", [x, -2.65],
                    [sprite(f"city/{art}.svg", size, "Midground", 2, [0.5, 0], blur=0.3)])
                for i, (art, size, x) in enumerate(NEAR_BUILDINGS)]
               + haze_bands(-2.6, "Midground", 1, "#6b7b93", NEAR_LOOP))
    return ent("Background", children=[sky, clouds, far, mid, near])


STREET_LENGTH = 160
TILES = ["ground_tile", "ground_tile_b", "ground_tile", "ground_tile", "ground_tile_b", "ground_tile",
         "ground_tile", "ground_tile_b"]
# (name, art, x, size, pivot x) along the street, standing on it.
SCENERY = [
    ("Lamp1", "streetlamp", 30, [2.6, 7.0], 0.45), ("Hydrant", "hydrant", 52, [1.4, 1.7], 0.5),
    ("Lamp2", "streetlamp", 70, [2.6, 7.0], 0.45), ("Billboard", "billboard", 100, [12, 9], 0.5),
    ("Lamp3", "streetlamp", 110, [2.6, 7.0], 0.45), ("Trash", "trash", 128, [2.8, 1.72], 0.5),
    ("Lamp4", "streetlamp", 150, [2.6, 7.0], 0.45),
]


def start_ground():
    """The street under the vehicle's start: a surface with grip over a deep block without it, and a
    wall at its left end."""
    n = STREET_LENGTH
    block = ent("Block1", [0, 0], [
        {"type": "BoxCollider", "size": [n, 0.6], "offset": [n / 2, -0.3], "friction": 0.5},
        {"type": "BoxCollider", "size": [n, 13.4], "offset": [n / 2, -7.3], "friction": 0}],
        [ent(f"Tile{i + 1}", [20 * i, 0], [sprite(f"world/{art}.svg", [20.02, 14], "Terrain", 0, [0, 1])])
         for i, art in enumerate(TILES)], tag="Ground", layer="Ground")
    wall = ent("Wall", [0, 0], [{"type": "BoxCollider", "size": [1, 20], "offset": [0.5, 10]}],
               tag="Ground", layer="Ground")
    scenery = ent("Scenery", children=[
        ent(name, [x, 0.05], [sprite(f"city/{art}.svg", size, "Default", 0, [pivot, 0])])
        for name, art, x, size, pivot in SCENERY])
    return ent("StartGround", [-60, 0], [{"type": "BoxCollider", "isTrigger": True, "size": [n, 110], "offset": [80, 40]}],
               [ent("Street", children=[block, wall]), scenery], tag="Segment", layer="Trigger")


def level_spawner(level):
    return ent("LevelSpawner", [60, 0], [
        {"type": "RigidBody", "bodyType": "dynamic", "gravityScale": 0, "constraints": ["FreezeRotation"],
         "sleepingAllowed": False},
        {"type": "BoxCollider", "isTrigger": True, "size": [1, 6]},
        {"type": "LevelSpawner", "LevelHolder": "/LevelHolder",
         "EasySegments": level.stretch_segments("Easy"),
         "MediumSegments": level.stretch_segments("Medium"),
         "HardSegment": level.stretch_segments("Hard"),
         "GasStation": "GasStation"}], layer="Trigger")


HEADER = """// The city of level 1: parallax backgrounds, the street under the vehicle's start (x -60..100,
// street surface y 0; the vehicle starts at about (0, 1.5)), LevelHolder, and the LevelSpawner
// 60 ahead of the vehicle that streams the easy, medium and hard segments and places the gas
// station. The level controller's levelSpawner points at "LevelSpawner" in this template.
"""


def city_world():
    level = level_content.BY_NUMBER[1]
    root = ent("CityWorld", children=[background(), ent("LevelHolder"), start_ground(), level_spawner(level)])
    return HEADER + json.dumps(root, indent=1) + "\n"


# ---- a later level's world: the same structure, its own backdrop and street props -------------------

def themed_background(level):
    b, key = level.backdrop, level.key
    sky = ent("Sky", [0, 0, 60], [dict(parallax([1, 1], 0), scaleWithView=True)], [
        ent("SkyGradient", None, [sprite(f"{key}/sky.svg", [40, 24], "Sky", 0, [0.5, 0.5])])])
    clouds = ent("Clouds", [0, 0, 55], [parallax([0.93, 0.9], 120)], [
        ent("Cloud1", [-40, 3.5], [sprite("city/cloud_1.svg", [10, 3.6], "Background", 0, [0.5, 0.5], b.cloud_tint)]),
        ent("Cloud2", [0, 5.0], [sprite("city/cloud_2.svg", [7, 3], "Background", 0, [0.5, 0.5], b.cloud_tint)]),
        ent("Cloud3", [38, 2.8], [sprite("city/cloud_1.svg", [8, 2.9], "Background", 0, [0.5, 0.5], b.cloud_tint)])])

    def row(name, z, factor, art, prefix, strip, foot, order, blur, band_top, band_colour, layer="Background"):
        w = strip["width"] / 100
        loop = int(2 * w)
        strips = [ent(f"{prefix}{i + 1}", [x, foot],
                      [sprite(f"{key}/{art}.svg", [w + 0.2, strip["height"] / 100], layer, order, [0.5, 0],
                              blur=blur)])
                  for i, x in enumerate([0, w])]
        return ent(name, [0, 0, z], [parallax(factor, loop)],
                   strips + haze_bands(band_top, layer, order, band_colour, loop, blur))
    far = row("FarRow", 50, [0.85, 0.9], "far", "Far", world_art.FAR_STRIP, -3.17, 1, 2, -3.05, b.haze[0])
    mid = row("MidRow", 40, [0.7, 0.8], "mid", "Mid", world_art.MID_STRIP, -2.94, 2, 1, -2.85, b.haze[1])
    near = row("NearRow", 30, [0.45, 0.65], "near", "Near", world_art.NEAR_STRIP, -2.65, 2, 0.3, -2.6, b.haze[2],
               "Midground")
    return ent("Background", children=[sky, clouds, far, mid, near])


def themed_start_ground(level):
    st = level.streets
    n = STREET_LENGTH
    block = ent("Block1", [0, 0], [
        {"type": "BoxCollider", "size": [n, 0.6], "offset": [n / 2, -0.3], "friction": 0.5},
        {"type": "BoxCollider", "size": [n, 13.4], "offset": [n / 2, -7.3], "friction": 0}],
        [ent(f"Tile{i + 1}", [20 * i, 0], [sprite(f"world/{art}.svg", [20.02, 14], "Terrain", 0, [0, 1],
                                                  st.ground_tint)])
         for i, art in enumerate(TILES)], tag="Ground", layer="Ground")
    wall = ent("Wall", [0, 0], [{"type": "BoxCollider", "size": [1, 20], "offset": [0.5, 10]}],
               tag="Ground", layer="Ground")
    props = []
    for i, x in enumerate(range(20, n, 26)):
        art, size, pivot = st.props[i % len(st.props)]
        props.append(ent(f"Prop{i + 1}", [x, 0.05], [sprite(f"{art}.svg", size, "Default", 0, [pivot, 0])]))
    return ent("StartGround", [-60, 0], [{"type": "BoxCollider", "isTrigger": True, "size": [n, 110], "offset": [80, 40]}],
               [ent("Street", children=[block, wall]), ent("Scenery", children=props)], tag="Segment", layer="Trigger")


def themed_world(level):
    header = ("// %s: parallax backdrop, the street under the vehicle's start (x -60..100, street\n"
              "// surface y 0), LevelHolder, and the LevelSpawner that streams the level's own segments and\n"
              "// places the gas station. Written by tools/make_worlds.py from tools/level_content.py.\n" % level.title)
    root = ent(level.world, children=[themed_background(level), ent("LevelHolder"), themed_start_ground(level),
                                      level_spawner(level)])
    return header + json.dumps(root, indent=1) + "\n"


def themed_files(level):
    key, b = level.key, level.backdrop
    files = {
        f"content/templates/{level.world}.json": themed_world(level),
        f"content/art/{key}/sky.svg": world_art.sky(b.sky, b.sun),
        f"content/art/{key}/far.svg": world_art.strip(world_art.FAR_STRIP, b.far),
        f"content/art/{key}/mid.svg": world_art.strip(world_art.MID_STRIP, b.mid),
        f"content/art/{key}/near.svg": world_art.strip(world_art.NEAR_STRIP, b.near),
    }
    for art, size, _ in level.streets.props:
        files[f"content/art/{art}.svg"] = world_art.prop(art.split("/")[1], size, b.near["palette"])
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out-root", default=ROOT, help="write under this folder instead of the repository root")
    root = ap.parse_args().out_root
    files = {
        "content/templates/CityWorld.json": city_world(),
        "content/art/city/skyline_far.svg": skyline(FAR, FAR_BUILDINGS, FAR_PALETTE),
        "content/art/city/skyline_mid.svg": skyline(MID, MID_BUILDINGS, MID_PALETTE),
        "content/art/city/haze_band.svg": HAZE_BAND,
    }
    for level in level_content.LEVELS:
        if level.backdrop is not None:
            files.update(themed_files(level))
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="\n") as f:
            f.write(text)
        print(path)


if __name__ == "__main__":
    main()

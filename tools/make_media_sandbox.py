#!/usr/bin/env python3
"""Writes content/scenes/MediaSandbox.json (the runtime showcase scene) and its still twin, the
golden-image fixture tests/render/fixtures/golden.json.
Run: python3 tools/make_media_sandbox.py [--out-root DIR]   (DIR defaults to the repository root)"""
import argparse
import json
import os
PPU_SCREEN = 90.0  # screen pixels per world unit at orthographic size 6

def ent(name, pos=None, comps=None, children=None, **kw):
    e = {"name": name}
    if pos is not None: e["position"] = pos
    e.update(kw)
    if comps: e["components"] = comps
    if children: e["children"] = children
    return e

def sprite(path, layer, order=0, **kw):
    d = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "orderInLayer": order}
    d.update(kw); return d

def rt(amin, amax, size, pivot=None):
    d = {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "sizeDelta": size}
    if pivot: d["pivot"] = pivot
    return d

def img(path=None, **kw):
    d = {"type": "Image"}
    if path: d["sprite"] = path
    d.update(kw); return d

def text(s, size, **kw):
    d = {"type": "Text", "text": s, "fontSize": size, "font": "DejaVuSans-Bold", "color": "#ffffff",
         "outlineWidth": 4, "outlineColor": "#0d1724"}
    d.update(kw); return d

K = "ui/kit/"
S = "ui/showcase/"
GROUND_TOP = -4.1

world = []
world.append(ent("Main Camera", [0, 0, -10], [
    {"type": "Camera", "orthographicSize": 6, "backgroundColor": "#8fd3f4"},
    {"type": "CameraImpulseSource", "amplitude": 0.18, "frequency": 14, "duration": 0.45, "direction": [0.3, -1]}],
    tag="MainCamera"))
world.append(ent("Sky", [0, 0, 50], [sprite(S + "sky.svg", "Sky", size=[23.2, 13.05])]))
world.append(ent("Far City", [0.6, -1.0, 40], [sprite(S + "city_far.svg", "Background", size=[22.5, 0], material="BackgroundBlur")]))
world.append(ent("Hills", [0, -2.7, 30], [sprite(S + "hills.svg", "Midground", size=[22.5, 0])]))
for i, x in enumerate([-8, 0, 8]):
    world.append(ent(f"Ground {i}", [x, GROUND_TOP - 1.1, 0], [sprite(S + "ground.svg", "Terrain", size=[8.02, 0])]))

samples = []
def on_ground(h, pivot_bottom=True):
    return GROUND_TOP + 0.02

samples.append(ent("Tree (sway)", [-7.5, GROUND_TOP - 0.08, 5], [
    sprite(S + "tree.svg", "Props", 0, size=[2.7, 0], pivot=[0.5, 0], material="TreeSway")]))
# The default tank idles and hops on its own: an Animator whose idle clip hands over to the hop
# after three cycles, and back when the hop ends.
tank_animator = {"type": "Animator", "defaultClip": "Idle",
    "clips": [
        {"name": "Idle", "loop": True, "length": 0.6,
         "curves": [{"path": "Body", "property": "scaleY", "interpolation": "smooth",
                     "keys": [[0, 1], [0.3, 0.96], [0.6, 1]]}]},
        {"name": "Hop", "length": 0.8,
         "curves": [{"path": "Body", "property": "y", "interpolation": "smooth", "keys": [[0, 0], [0.4, 1.2], [0.8, 0]]},
                    {"path": "Body", "property": "rotation", "keys": [[0, 0], [0.25, 9], [0.6, -5], [0.8, 0]]},
                    {"path": "Shadow", "property": "scale", "interpolation": "smooth", "keys": [[0, 1], [0.4, 0.6], [0.8, 1]]}]}],
    "transitions": [{"from": "Idle", "to": "Hop", "onEnd": True, "exitTime": 3},
                    {"from": "Hop", "to": "Idle", "onEnd": True}]}
samples.append(ent("Tank (default)", [-4.75, GROUND_TOP + 0.02, 0], [tank_animator], children=[
    ent("Shadow", [0, 0.02, 0], [sprite(S + "shadow.svg", "Props", 0, size=[2.4, 0.42])]),
    ent("Body", [0, 0, 0], [sprite(S + "tank.svg", "Vehicle", 0, size=[2.4, 0], pivot=[0.5, 0])],
        ),
]))
samples.append(ent("Tank (flat colour)", [-2.15, GROUND_TOP + 0.02, 0], [
    sprite(S + "tank.svg", "Vehicle", 0, size=[2.4, 0], pivot=[0.5, 0], flipX=True, color="#1b1528",
           material={"shader": "Sprites/FlatColor"})]))
samples.append(ent("Crate (tint)", [0.2, GROUND_TOP + 0.02, 0], [
    sprite(S + "crate.svg", "Props", 1, size=[1.3, 1.3], pivot=[0.5, 0], material={"colors": {"_Color": "#ff8a7a"}})],
    rotation=0))
samples.append(ent("Crate (default)", [0.5, GROUND_TOP + 1.32, 0], [
    sprite(S + "crate.svg", "Props", 0, size=[1.0, 1.0], pivot=[0.5, 0])], rotation=-12))
samples.append(ent("Gem (inner glow)", [1.85, GROUND_TOP + 1.55, 0], [
    sprite(S + "gem.svg", "Props", 2, size=[1.3, 1.3],
           material={"floats": {"_InnerGlowHQ_Size_1": 6, "_InnerGlowHQ_Intensity_1": 1.2},
                     "colors": {"_InnerGlowHQ_Color_1": "#ffe7a8"}}),
    {"type": "TweenPreset", "tweens": [
        {"id": "bob", "kind": "move", "to": [0, 0.35], "relative": True, "duration": 1.2, "ease": "inOutSine",
         "loops": -1, "loopType": "yoyo", "autoplay": True}]}],
    comment="the bobbing is a TweenPreset of the anim layer"))
samples.append(ent("Gem Shadow", [1.85, GROUND_TOP + 0.04, 0], [sprite(S + "shadow.svg", "Props", 0, size=[1.4, 0.3])]))
samples.append(ent("Gauge (fill offset)", [3.15, GROUND_TOP + 0.02, 0], [], children=[
    ent("Frame", [0, 0, 0], [sprite(S + "gauge_frame.svg", "Props", 0, size=[0.9, 0], pivot=[0.5, 0])]),
    ent("Fuel", [0, 0.108, 0], [sprite(S + "gauge_fill.svg", "Props", 1, size=[0.54, 0], pivot=[0.5, 0],
                                       material={"floats": {"OffsetUV_Y_1": -0.7}})]),
    ent("Glass", [0, 0, 0], [sprite(S + "gauge_glass.svg", "Props", 2, size=[0.9, 0], pivot=[0.5, 0])]),
]))
samples.append(ent("Placeholder_Particles", [1.85, GROUND_TOP + 2.2, 0], [
    {"type": "ParticleEffect", "maxParticles": 48, "looping": True, "duration": 1, "rateOverTime": 14,
     "startLifetime": [0.6, 1.1], "startSpeed": [0.6, 1.6], "startSize": [0.12, 0.3], "gravity": -0.05,
     "shape": "circle", "radius": 0.5, "startColor": "#fff1b8", "startColor2": "#ffd04d",
     "colorOverLifetime": ["#ffffffff", "#ffffff00"], "sprite": S + "spark.svg",
     "sortingLayer": "Effects", "orderInLayer": 0, "additive": True, "seed": 7}],
    comment="sparks from the audio/anim layer's ParticleEffect"))
world.extend(samples)

# Captions on a world canvas along the ground.
captions = [(-7.5, "SWAY"), (-4.75, "DEFAULT"), (-2.15, "FLAT"), (0.3, "TINT"), (1.85, "GLOW"), (3.15, "FILL")]
cap_children = []
for x, s in captions:
    cap_children.append(ent(s.title().replace(" ", ""), [x * PPU_SCREEN, 0], [
        rt([0.5, 0.5], [0.5, 0.5], [260, 60]),
        text(s, 30, outlineWidth=3, shadowOffset=[0, -3], shadowColor="#0d172480")]))
world.append(ent("Captions", [0, GROUND_TOP - 0.55, 0], [
    {"type": "Canvas", "renderMode": "World", "worldSize": [1920, 90], "worldPixelSize": 1 / PPU_SCREEN,
     "sortingLayer": "WorldUI"}], children=cap_children))

# ---- screen UI -----------------------------------------------------------------------------
ui = []
def button(name, label, face, pos, size, onclick, interactable=True, icon=None, fs=36):
    kids = [ent("Label", [0, 10 if not icon else 10], [rt([0, 0], [1, 1], [0, 0]), text(label, fs)])]
    if icon:
        kids = [ent("Icon", [-size[0] / 2 + 52, 12], [rt([0.5, 0.5], [0.5, 0.5], [64, 64]), img(K + icon, preserveAspect=True)]),
                ent("Label", [44, 10], [rt([0, 0], [1, 1], [-60, 0]), text(label, fs)])]
    b = {"type": "Button", "onClick": onclick}
    if not interactable: b["interactable"] = False
    return ent(name, pos, [rt([0.5, 1], [0.5, 1], size, [0.5, 1]),
                           img(K + f"button_{face}.svg", imageType="Sliced", border=[44, 44, 44, 44]), b], children=kids)

DRIVER = "/Sandbox"
panel_kids = [
    ent("Header", [0, -22], [rt([0, 1], [1, 1], [-40, 90], [0.5, 1]), text("CONTROLS", 54, outlineWidth=5)]),
    ent("Volume Label", [40, -120], [rt([0, 1], [0, 1], [300, 56], [0, 1]), text("VOLUME", 36, alignment="MiddleLeft")]),
    ent("Volume Value", [-40, -120], [rt([1, 1], [1, 1], [200, 56], [1, 1]), text("70%", 36, alignment="MiddleRight", color="#ffd04d")]),
    ent("Volume", [0, -196], [rt([0.5, 1], [0.5, 1], [500, 56], [0.5, 1]),
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.7, "fillRect": "Fill Area/Fill",
         "handleRect": "Handle Area/Handle",
         "onValueChanged": [{"target": DRIVER, "component": "MediaSandboxDriver", "method": "OnVolume"}]}],
        children=[
            ent("Track", None, [rt([0, 0], [1, 1], [0, 0]), img(K + "bar_bg.svg", imageType="Sliced", border=[28, 28, 28, 28])]),
            ent("Fill Area", None, [rt([0, 0], [1, 1], [-16, -16])], children=[
                ent("Fill", None, [rt([0, 0], [0.7, 1], [0, 0]), img(K + "bar_fill_green.svg", imageType="Sliced", border=[20, 20, 20, 20])])]),
            ent("Handle Area", None, [rt([0, 0], [1, 1], [-40, 0])], children=[
                ent("Handle", None, [rt([0.7, 0], [0.7, 1], [72, 24]), img(K + "slider_handle.svg", preserveAspect=True)])]),
        ]),
    ent("Health Icon", [40, -288], [rt([0, 1], [0, 1], [72, 72], [0, 1]), img(K + "icon_heart.svg")]),
    ent("Health", [130, -296], [rt([0, 1], [0, 1], [410, 56], [0, 1]), img(K + "bar_bg.svg", imageType="Sliced", border=[28, 28, 28, 28])],
        children=[ent("Fill", None, [rt([0, 0], [1, 1], [-16, -16]),
                                     img(K + "bar_fill_red.svg", imageType="Filled", fillMethod="Horizontal", fillAmount=0.7)])]),
    button("Play Button", "PLAY", "green", [-135, -392], [250, 120],
           [{"target": DRIVER, "component": "MediaSandboxDriver", "method": "OnPlay"}], icon="icon_play.svg"),
    button("Shake Button", "SHAKE", "orange", [135, -392], [250, 120],
           [{"target": DRIVER, "component": "MediaSandboxDriver", "method": "Shake"}], icon="icon_bolt.svg"),
    button("Locked Button", "LOCKED", "grey", [-135, -530], [250, 120], [], interactable=False, icon="icon_lock.svg"),
    ent("Cooldown", [135, -530], [rt([0.5, 1], [0.5, 1], [250, 120], [0.5, 1])], children=[
        ent("Back", [-62, 0], [rt([0.5, 0.5], [0.5, 0.5], [104, 104]), img(K + "round_button.svg", color="#7c8495")]),
        ent("Fill", [-62, 0], [rt([0.5, 0.5], [0.5, 0.5], [104, 104]),
                               img(K + "round_button.svg", imageType="Filled", fillMethod="Radial360", fillOrigin=2, fillAmount=0.6)]),
        ent("Icon", [-62, 4], [rt([0.5, 0.5], [0.5, 0.5], [60, 60]), img(K + "icon_bolt.svg")]),
        ent("Label", [50, 0], [rt([0.5, 0.5], [0.5, 0.5], [150, 60]), text("RADIAL", 30, alignment="MiddleLeft")]),
    ]),
]
# The scroll list.
cards = []
items = [("icon_coin.svg", "COINS"), ("icon_star.svg", "STARS"), ("icon_fuel.svg", "FUEL"), ("icon_heart.svg", "REPAIR"),
         ("icon_gear.svg", "ENGINE"), ("icon_music.svg", "MUSIC"), ("icon_home.svg", "GARAGE"), ("icon_bolt.svg", "BOOST")]
for i, (ic, label) in enumerate(items):
    cards.append(ent(f"Item {i + 1}", [0, -10 - i * 96], [rt([0, 1], [1, 1], [-20, 86], [0.5, 1]),
                       img(K + "card.svg", imageType="Sliced", border=[34, 34, 34, 34])], children=[
        ent("Icon", [44, 4], [rt([0, 0.5], [0, 0.5], [56, 56], [0, 0.5]), img(K + ic)]),
        ent("Label", [120, 6], [rt([0, 0.5], [0, 0.5], [260, 50], [0, 0.5]), text(label, 32, alignment="MiddleLeft", outlineWidth=3)]),
        ent("Price", [-28, 6], [rt([1, 0.5], [1, 0.5], [120, 50], [1, 0.5]), text(str(50 * (i + 1)), 32, alignment="MiddleRight", color="#ffd04d", outlineWidth=3)]),
    ]))
panel_kids.append(ent("List", [0, -676], [rt([0.5, 1], [0.5, 1], [520, 230], [0.5, 1]),
    img(K + "scroll_track.svg", imageType="Sliced", border=[12, 12, 12, 12], color="#0d172480"),
    {"type": "ScrollView", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
     "vertical": True, "verticalScrollbar": "Scrollbar"}], children=[
    ent("Viewport", None, [rt([0, 0], [1, 1], [-44, -12], [0, 0.5]), img(color="#ffffff01")], children=[
        ent("Content", [0, 0], [rt([0, 1], [1, 1], [0, len(items) * 96 + 10], [0.5, 1])], children=cards)]),
    ent("Scrollbar", [-6, 0], [rt([1, 0], [1, 1], [28, -16], [1, 0.5]), img(K + "scroll_track.svg", imageType="Sliced", border=[12, 12, 12, 12]),
        {"type": "Scrollbar", "direction": "BottomToTop", "value": 1, "size": 0.3, "handleRect": "Handle"}],
        children=[ent("Handle", None, [rt([0, 0.7], [1, 1], [0, 0]), img(K + "scroll_handle.svg", imageType="Sliced", border=[12, 14, 12, 14])])]),
]))

ui.append(ent("Panel", [-28, -20], [rt([1, 0.5], [1, 0.5], [600, 960], [1, 0.5]),
                                     img(K + "panel.svg", imageType="Sliced", border=[60, 60, 60, 60])], children=panel_kids))
ui.append(ent("Title", [28, -24], [rt([0, 1], [0, 1], [620, 130], [0, 1]), img(K + "ribbon.svg", imageType="Sliced", border=[60, 40, 60, 40])],
              children=[ent("Label", [0, 16], [rt([0, 0], [1, 1], [-60, 0]), text("MEDIA SANDBOX", 52, outlineColor="#5e1911", outlineWidth=5)])]))
ui.append(ent("Coins", [676, -40], [rt([0, 1], [0, 1], [280, 96], [0, 1]), img(K + "hud_chip.svg", imageType="Sliced", border=[44, 40, 44, 40])],
              children=[ent("Icon", [14, 4], [rt([0, 0.5], [0, 0.5], [84, 84], [0, 0.5]), img(K + "icon_coin.svg")]),
                        ent("Value", [-30, 2], [rt([1, 0.5], [1, 0.5], [170, 70], [1, 0.5]), text("1250", 48, alignment="MiddleRight", color="#ffd04d")])]))
ui.append(ent("Clicks", [28, -170], [rt([0, 1], [0, 1], [400, 60], [0, 1]),
                                     text("CLICKS 0", 38, alignment="MiddleLeft", shadowOffset=[0, -4], shadowColor="#0d172480")]))
# On-screen controls: hold to flip, tap to jump.
for name, action, icon, y in [("Flip Button", "flip", "icon_star.svg", 64), ("Jump Button", "jump", "icon_play.svg", 300)]:
    ui.append(ent(name, [34, y], [rt([0, 0], [0, 0], [150, 158], [0, 0]), img(K + "round_button.svg"),
                                  {"type": "ActionButton", "action": action, "pressScale": 0.9}],
                  children=[ent("Icon", [0, 12], [rt([0.5, 0.5], [0.5, 0.5], [70, 70]), img(K + icon)]),
                            ent("Label", [0, -98], [rt([0.5, 0.5], [0.5, 0.5], [200, 40]), text(action.upper(), 28, outlineWidth=3)])]))

root = {
  "comment": "Media sandbox: sprites with each material, world and screen UI, text, a slider, buttons, "
             "a scroll list, on-screen action buttons; a tween, a particle effect and a slot for an animator "
             "from the audio/anim layer.",
  "frameRate": 300,
  "entities": [ent("Sandbox", None, [{"type": "MediaSandboxDriver", "gauge": "/World/Gauge (fill offset)/Fuel",
                                      "tree": "/World/Tree (sway)",
                                      "clickLabel": "/UI/Clicks", "volumeLabel": "/UI/Panel/Volume Value",
                                      "healthBar": "/UI/Panel/Health/Fill", "cooldown": "/UI/Panel/Cooldown/Fill",
                                      "coinLabel": "/UI/Coins/Value", "impulse": "/World/Main Camera"}]),
               ent("World", None, None, children=world),
               ent("UI", None, [{"type": "Canvas", "referenceResolution": [1920, 1080], "sortingOrder": 0}], children=ui)]
}

# Compact-but-readable JSON: short arrays and small objects on one line.
def dump(v, ind=0):
    sp = "  " * ind
    if isinstance(v, dict):
        flat = json.dumps(v)
        if len(flat) + len(sp) < 110 and not any(isinstance(x, (dict, list)) and len(json.dumps(x)) > 40 for x in v.values()):
            return flat
        items = [f'{sp}  {json.dumps(k)}: {dump(x, ind + 1)}' for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + sp + "}"
    if isinstance(v, list):
        flat = json.dumps(v)
        if len(flat) + len(sp) < 110: return flat
        return "[\n" + ",\n".join(sp + "  " + dump(x, ind + 1) for x in v) + "\n" + sp + "]"
    return json.dumps(v)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ap = argparse.ArgumentParser(description="Writes the media showcase scene and the golden-image fixture.")
ap.add_argument("--out-root", default=ROOT, help="write under this folder instead of the repository root")
OUT_ROOT = ap.parse_args().out_root


def write(rel, text):
    path = os.path.join(OUT_ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


write("content/scenes/MediaSandbox.json", dump(root) + "\n")

# The golden-image fixture of tests/render: the same picture without anything that moves by
# itself (no driver, tween or particles), the moving materials frozen, as one entity tree.
import copy
def strip(e):
    e = copy.deepcopy(e)
    comps = [c for c in e.get("components", []) if c["type"] not in ("TweenPreset", "ParticleEffect", "MediaSandboxDriver", "Animator")]
    for c in comps:
        for k in ("onClick", "onValueChanged"):
            if k in c: c[k] = []
        if c.get("material") == "TreeSway":
            c["material"] = {"floats": {"_WorldGrassUV_WindDirection_1": 0.05}}
    if "components" in e:
        e["components"] = comps
    if "children" in e:
        e["children"] = [strip(x) for x in e["children"] if not x["name"].startswith("Placeholder")]
    return e
golden_world = strip(ent("World", None, None, children=world))
golden_ui = strip(ent("UI", None, [{"type": "Canvas", "referenceResolution": [1920, 1080], "sortingOrder": 0}], children=ui))
golden = {"name": "Golden", "comment": "written by tools/make_media_sandbox.py", "children": [golden_world, golden_ui]}
write("tests/render/fixtures/golden.json", dump(golden) + "\n")

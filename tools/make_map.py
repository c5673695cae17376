#!/usr/bin/env python3
"""Writes the world map: the "Map" scene (content/scenes/Map.json) and its art
(content/art/ui/map/*.svg, drawn in tools/map_art.py).

The map is a landscape five screens wide, in world units (100 px each), seen by the camera on
"MapView", which horizontalDrag moves. The road runs left to right through the five locations;
level L starts at its location and its three checkpoints lie at 1/4, 1/2 and 3/4 of the road to
the next location (level 5 runs on to the finish gate). Level badges, checkpoint flags, titles
and progress bars are buttons and images on a screen canvas kept over their map points by
MapPin, so they take taps, clicks and the keyboard focus like any other button.

Run: python3 tools/make_map.py [--out-root DIR]   (DIR defaults to the repository root)."""
import argparse
import json
import os

from map_art import ART
from ui_kit import (rt, fill_rt, ent, image, text, call, gated, button_sfx, label, icon, big_button, bar, dim,
                    panel_box, ribbon, pop_tweens, navigator, popup, close_action, ok_button, hp_picture, NAVY, WHITE,
                    YELLOW, GREEN, RED, BLUE, ORANGE)

MAPART = "ui/map/"
LEVELART = "ui/level/"

# ---- the layout, in world units ----------------------------------------------------------------
LOCATIONS = [("CITY", "THE CITY", "landmark_city.svg", 11.0, 4.7),
             ("FAIR", "THE FAIR", "landmark_fair.svg", 28.0, 4.6),
             ("STATUE", "THE STATUE", "landmark_statue.svg", 45.0, 4.9),
             ("TOWER", "THE TOWER", "landmark_tower.svg", 62.0, 5.4),
             ("TWIN CLOCKS", "THE TWIN CLOCKS", "landmark_twin_clocks.svg", 79.0, 5.0)]
FINISH_X = 96.0
MAP_WIDTH = 106.0
VIEW_HALF_WIDTH = 9.6          # the camera shows 19.2 x 10.8 units
VIEW_Z = -10
LIMIT_LEFT = VIEW_HALF_WIDTH
LIMIT_RIGHT = MAP_WIDTH - VIEW_HALF_WIDTH
ROAD_TOP = -1.0                # top of the road tile (grass lip)
GROUND_Y = -1.8                # the surface the markers stand on
LEVEL_LENGTHS = [6800, 7000, 5800, 5600, 5800]
FUEL_UP_COST, COST_PER_HP, FULL_REPAIR_COST = 30, 2, 50   # the fill-up costs less than at any gas station


def level_x(level):
    return LOCATIONS[level - 1][3] if level <= 5 else FINISH_X


def checkpoint_x(k):
    level = (k - 1) // 3 + 1
    c = k - 3 * (level - 1)
    a, b = level_x(level), level_x(level + 1)
    return a + (b - a) * c / 4.0


def sprite(name, spr, pos, size, layer, order=0, pivot=None, color=None, folder=MAPART):
    c = {"type": "SpriteRenderer", "sprite": folder + spr, "size": list(size), "sortingLayer": layer,
         "orderInLayer": order}
    if pivot:
        c["pivot"] = list(pivot)
    if color:
        c["color"] = color
    return ent(name, [c], pos=pos)


# ---- the world -----------------------------------------------------------------------------------

def landscape():
    # The far hills and the clouds drift slower than the road while the map is dragged.
    hills = [sprite("Hills%d" % (i + 1), "hills_far.svg", (i * 16.0, ROAD_TOP - 0.3), (16.05, 3.0),
                    "Background", 0, (0, 0)) for i in range(7)]
    clouds = [sprite("Cloud%d" % (i + 1), "cloud.svg", (x, y), (s * 2.14, s), "Background", 1)
              for i, (x, y, s) in enumerate([(4, 3.2, 2.4), (17, 2.4, 1.8), (25, 3.6, 2.6), (37, 2.8, 2.0),
                                             (52, 3.4, 2.8), (60, 2.2, 1.6), (71, 3.5, 2.2), (86, 2.9, 2.6),
                                             (99, 3.3, 2.0)])]
    kids = [ent("FarHills", [{"type": "ParallaxLayer", "factor": [0.35, 0], "loopWidth": 112}], hills),
            ent("Clouds", [{"type": "ParallaxLayer", "factor": [0.6, 0], "loopWidth": 110}], clouds)]
    trees = [(3.5, 0), (5.0, 1), (18.5, 0), (20.0, 1), (22.5, 0), (35.0, 1), (37.5, 0), (39.0, 0), (52.0, 1),
             (54.5, 0), (56.0, 1), (69.0, 0), (71.5, 1), (73.0, 0), (87.0, 1), (89.5, 0), (91.0, 1),
             (100.0, 0), (102.0, 1)]
    for i, (x, kind) in enumerate(trees):
        spr, w = ("tree_round.svg", 1.5) if kind == 0 else ("tree_pine.svg", 1.06)
        kids.append(sprite("Tree%d" % (i + 1), spr, (x, ROAD_TOP - 0.25), (w, 2.05), "Midground", 0, (0.5, 0)))
    for i, (key, title, spr, x, h) in enumerate(LOCATIONS):
        kids.append(sprite("Landmark" + key.title().replace(" ", ""), spr, (x, ROAD_TOP - 0.3), (0, h), "Midground",
                           2, (0.5, 0)))
    kids.append(sprite("FinishGate", "finish_gate.svg", (FINISH_X, ROAD_TOP - 0.55), (2.25, 3.15), "Props", 0,
                       (0.5, 0)))
    n = int(MAP_WIDTH / 4) + 1
    for i in range(n):
        kids.append(sprite("Road%d" % (i + 1), "road_tile.svg", (i * 4.0, ROAD_TOP), (4.02, 1.2), "Terrain", 0,
                           (0, 1)))
        kids.append(sprite("Earth%d" % (i + 1), "earth_tile.svg", (i * 4.0, ROAD_TOP - 1.15), (4.02, 4.4),
                           "Terrain", -1, (0, 1)))
    ground = ent("Ground", [{"type": "BoxCollider", "size": [MAP_WIDTH + 20, 2], "offset": [MAP_WIDTH / 2, -1],
                             "friction": 0.8}], tag="Ground", pos=(0, GROUND_Y))
    ground["layer"] = "Ground"
    kids.append(ground)
    return ent("Landscape", [], kids)


def points():
    kids = [ent("LevelStart%d" % level, [], pos=(level_x(level) + 1.7, GROUND_Y + 1.0)) for level in range(1, 7)]
    kids += [ent("CheckpointSpot%d" % k, [], pos=(checkpoint_x(k) - 1.15, GROUND_Y + 1.0)) for k in range(1, 16)]
    kids += [ent("Level%dPoint" % level, [], pos=(level_x(level), GROUND_Y)) for level in range(1, 6)]
    kids += [ent("Checkpoint%dPoint" % k, [], pos=(checkpoint_x(k), GROUND_Y)) for k in range(1, 16)]
    return ent("Points", [], kids)


def marker(name, size_name, hull, tread, hull_y):
    parts = [sprite("Tread", "tread_%s.svg" % size_name, (0, 0), tread, "Vehicle", 3, folder="vehicle/"),
             sprite("Hull", "hull_%s.svg" % size_name, (0, hull_y), hull, "Vehicle", 2, folder="vehicle/"),
             sprite("Torso", "driver_body.svg", (0.05, hull_y + hull[1] * 0.5 + 0.05), (0.6, 0.6), "Vehicle", 1,
                    folder="vehicle/"),
             sprite("Face", "driver_face_cute.svg", (0.08, hull_y + hull[1] * 0.5 + 0.42), (0.8, 0.8), "Vehicle", 1,
                    folder="vehicle/"),
             sprite("Shadow", "shadow_full.svg", (0, -0.3), (hull[0] * 1.05, 0.3), "Vehicle", -5, folder="vehicle/")]
    return ent(name, [
        {"type": "RigidBody", "gravityScale": 1.5, "constraints": ["FreezeRotation"]},
        {"type": "BoxCollider", "size": [tread[0], tread[1]], "offset": [0, 0]},
        {"type": "controlCarInMap"},
    ], parts, active=False, scale=(0.5, 0.5), pos=(level_x(1) + 1.7, GROUND_Y + 1.0))


def markers():
    return ent("Markers", [], [
        marker("SmallMarker", "small", (2.7, 0.95), (2.6, 0.62), 0.615),
        marker("MediumMarker", "medium", (3.4, 1.1), (3.3, 0.68), 0.68),
        marker("LargeMarker", "large", (4.2, 1.35), (4.1, 0.76), 0.815),
    ])


# ---- pins over the map -----------------------------------------------------------------------

def pin(name, anchor, size, children, offset=(0, 0), comps=None):
    return ent(name, [rt((0, 0), (0, 0), (0.5, 0.5), size), {"type": "MapPin", "anchor": anchor,
                                                             "offset": list(offset)}] + (comps or []), children)


def level_pin(level):
    key, title, _, _, _ = LOCATIONS[level - 1]
    actions = [button_sfx(), call("SetLevelTitle", "/MapManager", "MapManager", "LEVEL %d" % level),
               call("OpenStartPanel", "/MapManager", "MapManager")]
    if level == 1:
        actions.append(call("TutorialLevel1", "/TutorialMap", "TutorialMap"))
    button = ent("Level%d" % level, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (150, 154)),
                                     image(None, "#00000000", raycast=True),
                                     {"type": "Button", "onClick": actions, "pressScale": 0.92}], [
        ent("Level%dOpen" % level, [fill_rt(), image("badge_open.svg", folder=MAPART)], [
            label("Number", str(level), (0.5, 0.5), (0.5, 0.5), (0, 6), (110, 100), 68, WHITE, outline=5)]),
        ent("Level%dLocked" % level, [fill_rt(), image("badge_locked.svg", folder=MAPART)], [
            icon("Lock", "lock.svg", (0.5, 0.5), (0, 6), 64)], active=False),
    ])
    # The icon() helper looks under the level's UI folder; the lock is the map's own.
    button["children"][1]["children"][0]["components"][1]["sprite"] = MAPART + "lock.svg"
    soon = ent("Level%dComingSoon" % level, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (220, 56)),
                                             image("ribbon.svg", ORANGE)], [
        label("Text", "COMING SOON", (0.5, 0.5), (0.5, 0.5), (0, 6), (200, 40), 24, WHITE, outline=3)],
        pos=(0, 102), active=False)
    title_label = ent("Level%dTitle" % level, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (360, 50)),
                                               text("LEVEL %d \u00b7 %s" % (level, key), 32, WHITE, outline=4),
                                               {"type": "TweenPreset", "tweens": [
                                                   {"id": "1", "kind": "scale", "from": 1, "to": 1.14,
                                                    "duration": 0.6, "loops": -1, "loopType": "yoyo",
                                                    "ease": "inOutSine", "realTime": True}]}], pos=(0, -104))
    progress = ent("Level%dProgress" % level, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (240, 36)),
                                               image("progress_bg.svg", sliced=17, folder=MAPART)], [
        ent("Fill", [fill_rt(5), image("progress_fill.svg", YELLOW, folder=MAPART, imageType="Filled",
                                       fillMethod="Horizontal", fillAmount=0)])], pos=(0, -150))
    return pin("Level%dPin" % level, "/World/Points/Level%dPoint" % level, (160, 160),
               [progress, title_label, button, soon], offset=(0, 14))


def checkpoint_pin(k):
    level = (k - 1) // 3 + 1
    c = k - 3 * (level - 1)
    actions = [button_sfx(), call("AssignCheckpointValue", "/MapManager", "MapManager", k),
               call("SetCheckpointText", "/MapManager", "MapManager", "LEVEL %d \u00b7 CHECKPOINT %d" % (level, c)),
               call("OpenStartPanel", "/MapManager", "MapManager")]
    button = ent("Checkpoint%d" % k, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (96, 130)),
                                      image(None, "#00000000", raycast=True),
                                      {"type": "Button", "onClick": actions, "pressScale": 0.9}], [
        ent("Checkpoint%dOpen" % k, [fill_rt(), image("flag_open.svg", folder=MAPART, preserveAspect=True)], [
            label("Number", str(c), (0.5, 1), (0.5, 0.5), (20, -32), (60, 44), 30, NAVY, outline=0)]),
        ent("Checkpoint%dLocked" % k, [fill_rt(), image("flag_locked.svg", folder=MAPART, preserveAspect=True)], [
            ent("Lock", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (34, 34)),
                         image("lock.svg", folder=MAPART, preserveAspect=True)], pos=(20, -32))],
            active=False),
    ])
    return pin("Checkpoint%dPin" % k, "/World/Points/Checkpoint%dPoint" % k, (100, 134), [button],
               offset=(14, 58))


# ---- the screen's own controls ---------------------------------------------------------------

def round_button(name, sprite_path, actions, amin, pos, colour="blue", size=110):
    return ent(name, [rt(amin, amin, (0.5, 0.5), (size, size)),
                      image("button_%s.svg" % colour, sliced=40, borderScale=0.8, raycast=True),
                      {"type": "Button", "onClick": [button_sfx()] + actions}],
               [ent("Icon", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (size * 0.58, size * 0.58)),
                             image(None, preserveAspect=True) | {"sprite": sprite_path}], pos=(0, 6))], pos=pos)


def hud():
    tabs = []
    width, gap = 212, 10
    x0 = -(5 * width + 4 * gap) / 2 + width / 2
    travel = ["cityTravel", "fairTravel", "statueTravel", "towerTravel", "twinClocksTravel"]
    for i, (key, _, _, _, _) in enumerate(LOCATIONS):
        name = "Travel" + key.title().replace(" ", "")
        tabs.append(ent(name, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (width, 92)),
                               image("tab_off.svg", sliced=30, folder=MAPART, raycast=True),
                               {"type": "Button", "onClick": [button_sfx(),
                                                              call(travel[i], "/MapView", "horizontalDrag")]}],
                        [ent(name + "Title", [rt((0, 0), (1, 1), (0.5, 0.5), (-16, 0)),
                                              text(key, 28 if len(key) < 8 else 23, WHITE, outline=3)],
                             pos=(0, 4))], pos=(x0 + i * (width + gap), 0)))
    tab_bar = ent("Tabs", [rt((0.5, 1), (0.5, 1), (0.5, 1), (5 * width + 4 * gap, 92))], tabs, pos=(0, -22))

    coins = ent("CoinChip", [rt((0, 0), (0, 0), (0, 0), (270, 96)), image("hud_chip.svg", sliced=30)], [
        icon("Icon", "icon_coin.svg", (0, 0.5), (14, 0), 66, pivot=(0, 0.5)),
        label("Coins", "0", (0, 0.5), (0, 0.5), (92, 2), (170, 62), 46, YELLOW, "MiddleLeft", 4),
    ], pos=(30, 30))
    fuel = ent("FuelChip", [rt((0, 0), (0, 0), (0, 0), (330, 96)), image("hud_chip.svg", sliced=30)], [
        icon("Icon", "icon_fuel.svg", (0, 0.5), (14, 0), 66, pivot=(0, 0.5)),
        label("Fuel", "0", (0, 0.5), (1, 0.5), (190, 2), (100, 62), 44, WHITE, "MiddleRight", 4),
        label("Slash", "/", (0, 0.5), (0.5, 0.5), (204, 0), (24, 50), 32, "#b9c7d6", "MiddleCenter", 3),
        label("Tank", "0", (0, 0.5), (0, 0.5), (218, 0), (100, 50), 32, "#b9c7d6", "MiddleLeft", 3),
    ], pos=(316, 30))
    home = gated(round_button("MapHome", LEVELART + "icon_home.svg", [call("LoadScene", "/SceneLoader", "SceneLoader",
                                                                              "HomeScene")],
                              (0, 1), (85, -78), "grey"), "HomeScene")
    garage = gated(round_button("MapGarage", MAPART + "icon_garage.svg",
                                [call("LoadScene", "/SceneLoader", "SceneLoader", "VehicleAssemblyScene")],
                                (1, 1), (-85, -78), "orange"), "VehicleAssemblyScene")
    service = round_button("MapService", LEVELART + "icon_wrench.svg",
                           [{"target": "/PanelCanvas/ServicePanel", "component": "Entity", "method": "SetActive",
                             "arg": True}], (1, 1), (-210, -78), "blue")
    play = big_button("MapPlay", "PLAY", "green", [call("ChooseNextPoint", "/MapManager", "MapManager")],
                      (-230, 96), (400, 132), "icon_play.svg", 52, amin=(1, 0))
    hint = label("DragHint", "drag the map to look around", (0.5, 0), (0.5, 0), (0, 34), (700, 40), 26, "#dfe7f0",
                 outline=3)
    return ent("HUD", [fill_rt()], [tab_bar, coins, fuel, home, garage, service, play, hint])


def tutorial():
    bob = {"type": "TweenPreset", "tweens": [{"id": "bob", "kind": "anchorMove", "to": [0, 26], "relative": True,
                                              "duration": 0.45, "loops": -1, "loopType": "yoyo", "ease": "inOutSine",
                                              "autoplay": True, "realTime": True}]}
    # The pin follows the badge; the arrow bobs inside it.
    arrow = pin("ArrowLevelbutton", "/World/Points/Level1Point", (110, 130), [
        ent("Arrow", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (110, 130)),
                      image("arrow.svg", folder=MAPART, preserveAspect=True), bob])], offset=(0, 190))
    welcome = ent("TutorialWelcome", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (760, 200)),
                                      image("panel_light.svg", sliced=40),
                                      {"type": "TweenPreset", "tweens": [
                                          {"id": "in", "kind": "scale", "from": 0.2, "to": 1, "duration": 0.4,
                                           "ease": "outBack", "autoplay": True,
                                           "onComplete": [call("AutoChangeDialog", "/TutorialMap", "TutorialMap",
                                                               "/MapCanvas/TutorialCanvas/TutorialHint")]}]}], [
        label("Text", "Welcome to the world map!\nTap LEVEL 1 to start your journey.", (0.5, 0.5), (0.5, 0.5),
              (0, 0), (700, 160), 36, NAVY, outline=0, wrap=True)], pos=(0, 270))
    hint = ent("TutorialHint", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (760, 90)), image("hud_chip.svg", sliced=30)],
               [label("Text", "Drag the map or use the tabs to look around.", (0.5, 0.5), (0.5, 0.5), (0, 2),
                      (720, 60), 30, WHITE, outline=3)], pos=(0, -390), active=False)
    return ent("TutorialCanvas", [fill_rt()], [welcome, hint, arrow], active=False)


def map_canvas():
    ring = ent("FocusRing", [rt((0, 0), (0, 0), (0.5, 0.5), (190, 190)),
                             image("focus_ring.svg", folder=MAPART, preserveAspect=True),
                             {"type": "TweenPreset", "tweens": [
                                 {"id": "pulse", "kind": "scale", "from": 0.92, "to": 1.06, "duration": 0.5,
                                  "loops": -1, "loopType": "yoyo", "ease": "inOutSine", "autoplay": True,
                                  "realTime": True}]}], active=False)
    you = pin("YouTag", "/World/Markers/MediumMarker", (120, 72), [
        ent("Tag", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (120, 72)), image("you_tag.svg", folder=MAPART),
                    {"type": "TweenPreset", "tweens": [
                        {"id": "bob", "kind": "anchorMove", "to": [0, 12], "relative": True, "duration": 0.6,
                         "loops": -1, "loopType": "yoyo", "ease": "inOutSine", "autoplay": True, "realTime": True}]}],
            [label("Text", "YOU", (0.5, 0.5), (0.5, 0.5), (0, 6), (110, 50), 30, WHITE, outline=3)])],
        offset=(0, 190))
    pins = [you] + [level_pin(level) for level in range(1, 6)] + [checkpoint_pin(k) for k in range(1, 16)] + [ring]
    nav_buttons = (["HUD/MapPlay", "HUD/MapHome", "HUD/MapGarage", "HUD/MapService"]
                   + ["Pins/Level%dPin/Level%d" % (lv, lv) for lv in range(1, 6)]
                   + ["Pins/Checkpoint%dPin/Checkpoint%d" % (k, k) for k in range(1, 16)]
                   + ["HUD/Tabs/Travel" + key.title().replace(" ", "") for key, *_ in LOCATIONS])
    nav_buttons.sort(key=lambda p: 0 if "HUD/Map" in p else (1 if "Pins" in p else 2))
    # Pins in the order of the road: level 1, its three checkpoints, level 2, ...
    ordered = ["HUD/MapPlay", "HUD/MapHome", "HUD/MapGarage", "HUD/MapService"]
    for lv in range(1, 6):
        ordered.append("Pins/Level%dPin/Level%d" % (lv, lv))
        ordered += ["Pins/Checkpoint%dPin/Checkpoint%d" % (k, k) for k in range(3 * lv - 2, 3 * lv + 1)]
    ordered += ["HUD/Tabs/Travel" + key.title().replace(" ", "") for key, *_ in LOCATIONS]
    return ent("MapCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                              "sortingOrder": 10},
                             navigator(ordered, "HUD/MapHome", default=0) | {"focusScale": 1.1}],
               [ent("Pins", [fill_rt()], pins), hud(), tutorial()])


# ---- panels --------------------------------------------------------------------------------------

def start_panel():
    box = panel_box("Box", (940, 680), [
        ribbon("THE CITY", 0, BLUE, 760, 52),
        label("CheckpointText", "LEVEL 1", (0.5, 1), (0.5, 1), (0, -110), (860, 70), 50, YELLOW, outline=5),
        ent("Distance", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (620, 100)), image("hud_chip.svg", sliced=30)], [
            icon("Flag", "icon_flag.svg", (0, 0.5), (20, 0), 70, pivot=(0, 0.5)),
            label("Caption", "LENGTH", (0, 0.5), (0, 0.5), (104, 0), (170, 50), 30, "#b9c7d6", "MiddleLeft", 0),
            label("TargetDistance", "1000 KM", (1, 0.5), (1, 0.5), (-24, 2), (300, 62), 46, WHITE, "MiddleRight")],
            pos=(0, 50)),
        label("Detail", "from the start", (0.5, 0.5), (0.5, 0.5), (0, -30), (800, 46), 32, "#dfe7f0", outline=3),
        big_button("StartBack", "BACK", "grey", [call("CloseStartPanel", "/MapManager", "MapManager")],
                   (-250, -210), (300, 124), None, 44),
        big_button("StartPlay", "PLAY", "green", [call("LoadLevelOnClick", "/MapManager", "MapManager")],
                   (170, -210), (460, 136), "icon_play.svg", 56),
        ent("ComingSoonNote", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (460, 136)),
                               image("button_grey.svg", sliced=40, borderScale=0.8)], [
            label("Text", "COMING SOON", (0.5, 0.5), (0.5, 0.5), (0, 18), (420, 56), 40, WHITE),
            label("Sub", "still being built", (0.5, 0.5), (0.5, 0.5), (0, -26), (420, 36), 26, "#dfe7f0", outline=2)],
            pos=(170, -210), active=False),
        ent("Level1Tutorial_SpeechBox", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0), (320, 130)),
                                         image("speech.svg", folder=MAPART),
                                         {"type": "TweenPreset", "tweens": [
                                             {"id": "bob", "kind": "anchorMove", "to": [0, 14], "relative": True, "duration": 0.5, "loops": -1, "loopType": "yoyo",
                                              "ease": "inOutSine", "autoplay": True, "realTime": True}]}], [
            label("Text", "Press PLAY\nto drive!", (0.5, 0.5), (0.5, 0.5), (0, 12), (280, 90), 30, NAVY, outline=0,
                  wrap=True)],
            pos=(330, -128), active=False),
    ], pos=(0, -10), extra=[pop_tweens("open", "close")])
    box["components"][-1]["tweens"][0]["autoplay"] = True
    return ent("StartPanel", [fill_rt(), navigator(["Box/StartPlay", "Box/StartBack"], "Box/StartBack", default=0)],
               [dim(), box], active=False)


def service_panel():

    def price_button(name, caption, cost, colour, method, pos, sprite_name):
        b = big_button(name, caption, colour, [call(method, "/MapManager", "MapManager")], pos, (440, 120),
                       sprite_name, 38)
        b["children"].append(ent("Price", [rt((1, 0), (1, 0), (1, 0.5), (150, 50)), image("hud_chip.svg", sliced=30)], [
            icon("Coin", "icon_coin.svg", (0, 0.5), (8, 0), 36, pivot=(0, 0.5)),
            label("Cost", str(cost), (0, 0.5), (0, 0.5), (50, 0), (90, 40), 28, YELLOW, "MiddleLeft", 3)],
            pos=(-10, 0)))
        return b

    p = "/PanelCanvas/ServicePanel/"
    box = panel_box("Box", (1200, 800), [
        ribbon("SERVICE", 0, ORANGE, 700),
        ent("Coins", [rt((1, 1), (1, 1), (1, 1), (260, 84)), image("hud_chip.svg", sliced=30)], [
            icon("Icon", "icon_coin.svg", (0, 0.5), (14, 0), 60, pivot=(0, 0.5)),
            label("ServiceCoins", "0", (0, 0.5), (0, 0.5), (86, 0), (170, 60), 44, YELLOW, "MiddleLeft")],
            pos=(-40, -40)),
        hp_picture("SmallVehicle", "vehicle/hull_small.svg", 90),
        hp_picture("MediumVehicle", "vehicle/hull_medium.svg", 120),
        hp_picture("LargeVehicle", "vehicle/hull_large.svg", 150),
        price_button("MapRepair", "REPAIR +1", COST_PER_HP, "green", "PromptRepairUI", (250, 190), "icon_wrench.svg"),
        price_button("MapFullRepair", "FULL REPAIR", FULL_REPAIR_COST, "blue", "PromptFullRepairUI", (250, 50),
                     "icon_heart.svg"),
        price_button("MapFuelUp", "FILL TANK", FUEL_UP_COST, "orange", "promptFuelUPUI", (250, -90), "icon_fuel.svg"),
        ent("Fuel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (420, 70))], [
            icon("Icon", "icon_fuel.svg", (0, 0.5), (0, 0), 56, pivot=(0, 0.5)),
            label("Caption", "FUEL", (0, 0.5), (0, 0.5), (70, 0), (100, 44), 28, "#b9c7d6", "MiddleLeft", 0),
            label("ServiceFuel", "0", (0, 0.5), (1, 0.5), (290, 0), (120, 50), 40, WHITE, "MiddleRight"),
            label("Slash", "/", (0, 0.5), (0.5, 0.5), (304, 0), (30, 44), 32, "#b9c7d6"),
            ent("Tank", [rt((0, 0.5), (0, 0.5), (0, 0.5), (120, 50)), text("0", 32, "#b9c7d6", "MiddleLeft"),
                         {"type": "TextMirror", "source": "/MapCanvas/HUD/FuelChip/Tank"}], pos=(320, 0))],
            pos=(-220, -170)),
        big_button("ServiceClose", "DONE", "green",
                   [{"target": p[:-1], "component": "Entity", "method": "SetActive", "arg": False}],
                   (0, -300), (420, 124), "icon_play.svg"),
    ], pos=(0, -10), extra=[pop_tweens("open", "close")])
    box["components"][-1]["tweens"][0]["autoplay"] = True
    pops = [
        popup("MapConfirmFullRepair", "Repair the tank to full health?", [
            big_button("MapFullRepairNo", "NO", "grey", [close_action(p + "MapConfirmFullRepair")], (-170, -100),
                       (280, 110)),
            big_button("MapFullRepairYes", "YES", "green", [call("FullRepairCar", "/MapManager", "MapManager")],
                       (170, -100), (280, 110))]),
        popup("MapConfirmFuelUp", "Fill the fuel tank to the top?", [
            big_button("MapFuelUpNo", "NO", "grey", [close_action(p + "MapConfirmFuelUp")], (-170, -100), (280, 110)),
            big_button("MapFuelUpYes", "YES", "green", [call("RefillFuelTank", "/MapManager", "MapManager")],
                       (170, -100), (280, 110))]),
        popup("MapNotEnoughForFullRepair", "Not enough coins for a full repair.",
              [ok_button(p + "MapNotEnoughForFullRepair")]),
        popup("MapNotEnoughForRepair", "Not enough coins to repair.", [ok_button(p + "MapNotEnoughForRepair")]),
        popup("MapNotEnoughForFuel", "Not enough coins to fill the tank.", [ok_button(p + "MapNotEnoughForFuel")]),
        popup("MapFullHP", "Your tank is already at full health!", [ok_button(p + "MapFullHP")]),
        popup("MapFullTank", "The fuel tank is already full!", [ok_button(p + "MapFullTank")]),
    ]
    return ent("ServicePanel", [fill_rt(), navigator(["Box/MapRepair", "Box/MapFullRepair", "Box/MapFuelUp",
                                                      "Box/ServiceClose"], "Box/ServiceClose", default=3)],
               [dim(), box] + pops, active=False)


def loading_screen():
    return ent("LoadingScreen", [fill_rt(), image(None, "#0d1724ff", raycast=True)], [
        label("Text", "LOADING...", (0.5, 0.5), (0.5, 0.5), (0, 0), (800, 100), 64, WHITE, outline=5)],
        active=False)


def panel_canvas():
    return ent("PanelCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                "sortingOrder": 20}],
               [start_panel(), service_panel(), loading_screen()])


# ---- the scene -----------------------------------------------------------------------------------

def map_manager():
    pins = "/MapCanvas/Pins/"
    sp = "/PanelCanvas/ServicePanel/"
    box = "/PanelCanvas/StartPanel/Box/"
    m = {
        "type": "MapManager",
        "distancePerLevel": LEVEL_LENGTHS,
        "levelButtons": [pins + "Level%dPin/Level%d" % (lv, lv) for lv in range(1, 6)],
        "unlockedLevelsImages": [pins + "Level%dPin/Level%d/Level%dOpen" % (lv, lv, lv) for lv in range(1, 6)],
        "lockedLevelsImages": [pins + "Level%dPin/Level%d/Level%dLocked" % (lv, lv, lv) for lv in range(1, 6)],
        "comingSoonBadges": [pins + "Level%dPin/Level%dComingSoon" % (lv, lv) for lv in range(1, 6)],
        "checkpointButtons": [pins + "Checkpoint%dPin/Checkpoint%d" % (k, k) for k in range(1, 16)],
        "unlockedCheckpointImages": [pins + "Checkpoint%dPin/Checkpoint%d/Checkpoint%dOpen" % (k, k, k)
                                     for k in range(1, 16)],
        "lockedCheckpointImages": [pins + "Checkpoint%dPin/Checkpoint%d/Checkpoint%dLocked" % (k, k, k)
                                   for k in range(1, 16)],
        "cityProgressBarImage": pins + "Level1Pin/Level1Progress/Fill",
        "fairProgressBarImage": pins + "Level2Pin/Level2Progress/Fill",
        "statueProgressBarImage": pins + "Level3Pin/Level3Progress/Fill",
        "towerLevelProgressBarImage": pins + "Level4Pin/Level4Progress/Fill",
        "twinClockLevelProgressBarImage": pins + "Level5Pin/Level5Progress/Fill",
        "spawnLevelPoints": ["/World/Points/LevelStart%d" % lv for lv in range(1, 7)],
        "spawnCheckPoints": ["/World/Points/CheckpointSpot%d" % k for k in range(1, 16)],
        "vehicleMarkers": ["/World/Markers/SmallMarker", "/World/Markers/MediumMarker", "/World/Markers/LargeMarker"],
        "spawnPoint": "/World/Points/LevelStart1",
        "cityLevelTextAnimation": pins + "Level1Pin/Level1Title",
        "fairLevelTextAnimation": pins + "Level2Pin/Level2Title",
        "statueLevelTextAnimation": pins + "Level3Pin/Level3Title",
        "nextLevelTextAnimation": pins + "Level4Pin/Level4Title",
        "coinText": "/MapCanvas/HUD/CoinChip/Coins",
        "fuelText": "/MapCanvas/HUD/FuelChip/Fuel",
        "fuelTankText": "/MapCanvas/HUD/FuelChip/Tank",
        "checkPointText": box + "CheckpointText",
        "targetDistanceText": box + "Distance/TargetDistance",
        "sceneLoader": "/SceneLoader",
        "smallVehicleObject": sp + "Box/SmallVehicle",
        "mediumVehicleObject": sp + "Box/MediumVehicle",
        "largeVehicleObject": sp + "Box/LargeVehicle",
        "fuelUpCost": FUEL_UP_COST,
        "costPerHP": COST_PER_HP,
        "FullRepairCost": FULL_REPAIR_COST,
        "confirmFullRepairPopUP": sp + "MapConfirmFullRepair",
        "confirmFuelUpPopUP": sp + "MapConfirmFuelUp",
        "insufficientCoinsForFullRepairPopUP": sp + "MapNotEnoughForFullRepair",
        "insufficientCoinsForRepairPopUP": sp + "MapNotEnoughForRepair",
        "insufficientCoinsForFuelUpPopUP": sp + "MapNotEnoughForFuel",
        "fullHPPopUP": sp + "MapFullHP",
        "fullFuelTankPopUP": sp + "MapFullTank",
        "startPanel": "/PanelCanvas/StartPanel",
        "startLocationText": box + "Title/Label",
        "startDetailText": box + "Detail",
        "startPlayButton": box + "StartPlay",
        "comingSoonNote": box + "ComingSoonNote",
        "mapNavigator": "/MapCanvas",
        "mapView": "/MapView",
        "viewHalfWidth": VIEW_HALF_WIDTH,
        "focusRing": "/MapCanvas/Pins/FocusRing",
        "markerTag": "/MapCanvas/Pins/YouTag",
        "serviceFuelText": sp + "Box/Fuel/ServiceFuel",
        "serviceCoinText": sp + "Box/Coins/ServiceCoins",
    }
    return ent("MapManager", [m, service_autopilot()])


def service_autopilot():
    # What the autopilot weighs the map's fill-up against: each level's gas-station price, from
    # the level table (read here: that table reads this file's level lengths).
    import level_content
    sp = "/PanelCanvas/ServicePanel/"
    return {"type": "MapServiceAutopilot", "map": "/MapManager", "mapNavigator": "/MapCanvas",
            "serviceButton": "/MapCanvas/HUD/MapService", "serviceNavigator": sp[:-1],
            "fuelUpButton": sp + "Box/MapFuelUp",
            "stationFuelUpCosts": [lv.prices[2] for lv in level_content.LEVELS]}


def map_view():
    def v(x):
        return [x, 0, VIEW_Z]
    drag = {"type": "horizontalDrag", "dragSpeed": 0.12, "limitLeft": v(LIMIT_LEFT), "limitRight": v(LIMIT_RIGHT),
            "cityQuickTravel": v(LOCATIONS[0][3]), "fairQuickTravel": v(LOCATIONS[1][3]),
            "statueQuickTravel": v(LOCATIONS[2][3]), "towerQuickTravel": v(LOCATIONS[3][3]),
            "twinClocksQuickTravel": v(LOCATIONS[4][3]),
            "locationTitleText": ["/MapCanvas/HUD/Tabs/Travel%s/Travel%sTitle" % (k, k)
                                  for k in (key.title().replace(" ", "") for key, *_ in LOCATIONS)],
            "disableColor": "#8fa3b8",
            "mapNavigator": "/MapCanvas",
            "cars": ["/World/Markers/SmallMarker", "/World/Markers/MediumMarker", "/World/Markers/LargeMarker"]}
    return ent("MapView", [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#8fd3f4"}, drag],
               [sprite("Sky", "sky.svg", (0, 0, 20), (19.4, 10.9), "Sky")], tag="MainCamera",
               pos=(LIMIT_LEFT, 0, VIEW_Z))


def sound_manager():
    return ent("SoundManager", [
        {"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
         "exposed": [{"name": "sfxVolume", "group": "SFX"}, {"name": "musicVolume", "group": "Music"}]},
        {"type": "AudioSource", "playOnAwake": False, "loop": False, "volume": 0.55, "mixerGroup": "SFX"},
        {"type": "SoundManager", "audioSource": ".", "audioMixer": ".", "BGM_audioSource": "Music",
         "buttonSFXClip": "audio/click.wav", "showPanelClip": "audio/panel.wav"},
    ], [ent("Music", [{"type": "AudioSource", "clip": "audio/music_loop.wav", "playOnAwake": True, "loop": True,
                       "volume": 0.4, "mixerGroup": "Music"}])], tag="SoundManager")


def scene():
    return {"frameRate": 300, "entities": [
        map_manager(),
        map_view(),
        ent("World", [], [landscape(), points(), markers()]),
        ent("SceneLoader", [{"type": "SceneLoader", "loadingScreen": "/PanelCanvas/LoadingScreen"}]),
        sound_manager(),
        ent("TutorialMap", [{"type": "TutorialMap", "TutorialCanvas": "/MapCanvas/TutorialCanvas",
                             "ArrowLevelbutton": "/MapCanvas/TutorialCanvas/ArrowLevelbutton",
                             "Level1Tutorial_SpeechBox": "/PanelCanvas/StartPanel/Box/Level1Tutorial_SpeechBox"}]),
        map_canvas(),
        panel_canvas(),
    ]}


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Writes the world map scene and its art.")
    ap.add_argument("--out-root", default=os.path.dirname(here),
                    help="root under which content/ is written (default: the repository root)")
    args = ap.parse_args(argv)
    art_dir = os.path.join(args.out_root, "content", "art", "ui", "map")
    os.makedirs(art_dir, exist_ok=True)
    for name in sorted(ART):
        with open(os.path.join(art_dir, name), "w") as f:
            f.write(ART[name]())
    out = os.path.join(args.out_root, "content", "scenes", "Map.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write("// The world map (written by tools/make_map.py): the map controller first, then the view it\n")
        f.write("// places the marker for, the landscape, the pins, the HUD and the panels.\n")
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

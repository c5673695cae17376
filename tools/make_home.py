#!/usr/bin/env python3
"""Writes the home scene, content/scenes/HomeScene.json, and its art under content/art/ui/home/:
the tank stand in the city, the top bar, the home buttons (PLAY, PROFILES, GARAGE, MAP), the
profile table with its three cards on a sliding panel, the body choice, the delete confirmation,
the first-run tutorial's three steps, the garage hint and the loading screen.
    python3 tools/make_home.py [--out-root DIR]
The files go under DIR (the repository root unless given) at their usual paths."""
import argparse
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_vehicle  # noqa: E402  (the tank on the stand is the level's tank, without its physics)
from make_map import LEVEL_LENGTHS  # noqa: E402  (the map's level table)
from ui_kit import (rt, fill_rt, ent, image, text, call, gated, button_sfx, label, icon, big_button, dim,  # noqa: E402
                    panel_box, ribbon, pop_tweens, navigator, popup, close_action, loading_screen, overlay_canvas, NAVY, WHITE, YELLOW, GREEN,
                    RED, BLUE, ORANGE, player_settings_panel)

HOME = "ui/home/"
SUB = "#b9c7d6"
PAPER = "#f4f1e6"
LEVEL1_LENGTH = LEVEL_LENGTHS[0]  # the first level's length, handed over by the home tutorial

# ---------------------------------------------------------------------------------------------
# Art

ART = {
    # A profile card: a light paper face on an ink rim (9-sliced).
    "card.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
  <rect x="4" y="9" width="112" height="107" rx="30" fill="#0d1724" opacity="0.45"/>
  <rect x="4" y="4" width="112" height="106" rx="30" fill="#f4f1e6" stroke="#1b1d24" stroke-width="6"/>
  <rect x="12" y="74" width="96" height="28" rx="14" fill="#e2dccb"/>
  <rect x="18" y="12" width="84" height="16" rx="8" fill="#ffffff" fill-opacity="0.6"/>
</svg>
""",
    # The stand the tank hovers over: a steel turntable with a lit rim.
    "stand.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="640" height="170" viewBox="0 0 640 170">
  <ellipse cx="320" cy="118" rx="300" ry="46" fill="#0d1724" opacity="0.35"/>
  <path d="M 30 80 L 30 108 Q 320 176 610 108 L 610 80 Z" fill="#2a2e3a" stroke="#1b1d24" stroke-width="6" stroke-linejoin="round"/>
  <ellipse cx="320" cy="80" rx="290" ry="52" fill="#5b6170" stroke="#1b1d24" stroke-width="6"/>
  <ellipse cx="320" cy="78" rx="238" ry="38" fill="#8d93a6"/>
  <ellipse cx="320" cy="78" rx="238" ry="38" fill="none" stroke="#7fd3ff" stroke-width="6" stroke-dasharray="26 18"/>
  <ellipse cx="290" cy="66" rx="150" ry="14" fill="#ffffff" fill-opacity="0.28"/>
  <rect x="60" y="104" width="36" height="12" rx="6" fill="#ffd04d"/>
  <rect x="544" y="104" width="36" height="12" rx="6" fill="#ffd04d"/>
</svg>
""",
    # A speech box's tail, pointing down-left at the commander.
    "speech_tail.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">
  <path d="M 10 6 L 70 6 L 14 72 Z" fill="#f4f1e6" stroke="#1b1d24" stroke-width="6" stroke-linejoin="round"/>
  <rect x="8" y="0" width="66" height="12" fill="#f4f1e6"/>
</svg>
""",
    # The tutorial's pointer: a chunky yellow arrow pointing down.
    "arrow.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="140" viewBox="0 0 120 140">
  <path d="M 38 8 L 82 8 L 82 66 L 110 66 L 60 130 L 10 66 L 38 66 Z" fill="#ffd04d" stroke="#7a5200" stroke-width="6" stroke-linejoin="round"/>
  <path d="M 46 16 L 60 16 L 60 70 L 46 70 Z" fill="#ffffff" fill-opacity="0.3"/>
</svg>
""",
    # The halo around the PLAY button: a sun-yellow ring whose glow HightLightButton pulses.
    "halo.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="280" height="100" viewBox="0 0 280 100">
  <rect x="7" y="7" width="266" height="86" rx="34" fill="none" stroke="#ffd04d" stroke-width="10"/>
</svg>
""",
    # The game's name plate: a steel badge with treads either side.
    "logo_plate.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="700" height="180" viewBox="0 0 700 180">
  <rect x="14" y="22" width="672" height="150" rx="44" fill="#0d1724" opacity="0.4"/>
  <rect x="10" y="10" width="680" height="146" rx="44" fill="#2a2e3a" stroke="#1b1d24" stroke-width="6"/>
  <rect x="24" y="22" width="652" height="110" rx="34" fill="#ffb13b"/>
  <rect x="24" y="92" width="652" height="40" rx="20" fill="#e8871e"/>
  <rect x="48" y="30" width="604" height="22" rx="11" fill="#ffffff" fill-opacity="0.3"/>
  <g fill="#1b1d24"><circle cx="40" cy="140" r="10"/><circle cx="660" cy="140" r="10"/></g>
</svg>
""",
    "icon_garage.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <path d="M 8 40 L 48 10 L 88 40 L 88 88 L 8 88 Z" fill="#ffffff" stroke="#0d1724" stroke-width="5" stroke-linejoin="round"/>
  <rect x="22" y="48" width="52" height="40" rx="4" fill="#3a9ad9" stroke="#0d1724" stroke-width="4"/>
  <path d="M 24 60 L 72 60 M 24 72 L 72 72" stroke="#0d1724" stroke-width="4" stroke-linecap="round"/>
</svg>
""",
    "icon_map.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <path d="M 8 20 L 34 10 L 62 20 L 88 10 L 88 78 L 62 88 L 34 78 L 8 88 Z" fill="#ffffff" stroke="#0d1724" stroke-width="5" stroke-linejoin="round"/>
  <path d="M 34 10 L 34 78 M 62 20 L 62 88" stroke="#0d1724" stroke-width="4"/>
  <circle cx="48" cy="44" r="10" fill="#ff4f5e" stroke="#0d1724" stroke-width="4"/>
</svg>
""",
    "icon_profile.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <circle cx="48" cy="34" r="20" fill="#ffffff" stroke="#0d1724" stroke-width="5"/>
  <path d="M 12 88 Q 12 58 48 58 Q 84 58 84 88 Z" fill="#ffffff" stroke="#0d1724" stroke-width="5" stroke-linejoin="round"/>
</svg>
""",
    "icon_trash.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <rect x="20" y="28" width="56" height="60" rx="8" fill="#ffffff" stroke="#0d1724" stroke-width="5"/>
  <rect x="12" y="16" width="72" height="14" rx="6" fill="#ffffff" stroke="#0d1724" stroke-width="5"/>
  <rect x="38" y="6" width="20" height="12" rx="4" fill="#ffffff" stroke="#0d1724" stroke-width="4"/>
  <path d="M 36 42 L 36 76 M 48 42 L 48 76 M 60 42 L 60 76" stroke="#0d1724" stroke-width="4" stroke-linecap="round"/>
</svg>
""",
    "icon_plus.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <path d="M 38 10 L 58 10 L 58 38 L 86 38 L 86 58 L 58 58 L 58 86 L 38 86 L 38 58 L 10 58 L 10 38 L 38 38 Z" fill="#ffffff" stroke="#0d1724" stroke-width="5" stroke-linejoin="round"/>
</svg>
""",
    "icon_chevron.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <path d="M 30 10 L 74 48 L 30 86 L 18 72 L 46 48 L 18 24 Z" fill="#ffffff" stroke="#0d1724" stroke-width="5" stroke-linejoin="round"/>
</svg>
""",
    "icon_close.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <path d="M 22 10 L 48 36 L 74 10 L 86 22 L 60 48 L 86 74 L 74 86 L 48 60 L 22 86 L 10 74 L 36 48 L 10 22 Z" fill="#ffffff" stroke="#0d1724" stroke-width="5" stroke-linejoin="round"/>
</svg>
""",
    # Share: a box with an arrow going out of it.
    "icon_share.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <path d="M 30 36 L 14 36 L 14 86 L 82 86 L 82 36 L 66 36" fill="none" stroke="#0d1724" stroke-width="13" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M 30 36 L 14 36 L 14 86 L 82 86 L 82 36 L 66 36" fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M 48 62 L 48 14 M 30 30 L 48 12 L 66 30" fill="none" stroke="#0d1724" stroke-width="13" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M 48 62 L 48 14 M 30 30 L 48 12 L 66 30" fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>
</svg>
""",
    # The empty profile slot's picture: a tank outline in dashes.
    "empty_tank.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="130" viewBox="0 0 240 130">
  <g fill="none" stroke="#9aa3b2" stroke-width="7" stroke-linecap="round" stroke-linejoin="round" stroke-dasharray="16 12">
    <path d="M 30 70 L 46 34 L 150 34 L 196 58 L 212 70 Z"/>
    <rect x="20" y="74" width="200" height="40" rx="20"/>
    <path d="M 120 34 L 120 14 L 168 14"/>
  </g>
</svg>
""",
}


# The highlight's two materials: the glow that HightLightButton pulses, and the plain look.
MATERIALS = {
    "UIGlowPulse": {"comment": "Menu highlight: HightLightButton pulses the inner glow's size with the time.",
                    "shader": "Sprites/Default",
                    "floats": {"_InnerGlowHQ_Size_1": 0, "_InnerGlowHQ_Intensity_1": 1.0},
                    "colors": {"_InnerGlowHQ_Color_1": "#ffe066a0"}},
    "UIPlain": {"comment": "Menu buttons without a highlight.", "shader": "Sprites/Default"},
}


def write_art(root):
    folder = os.path.join(root, "content", "art", "ui", "home")
    os.makedirs(folder, exist_ok=True)
    for name, svg in ART.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(svg)
    folder = os.path.join(root, "content", "materials")
    os.makedirs(folder, exist_ok=True)
    for name, doc in MATERIALS.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=2)
            f.write("\n")


# ---------------------------------------------------------------------------------------------
# Helpers

HANDLER = "/Showcase"
TUTORIAL = "/HomeController"
PT = "/HomeCanvas/ProfileTable/"


def handler(method, arg=None):
    return call(method, HANDLER, "SaveProfileHandler", arg)


def home(method, arg=None):
    return call(method, TUTORIAL, "HomeMenu", arg)


def tutorial(method, arg=None):
    return call(method, TUTORIAL, "TutorialHomeScene", arg)


def show(path, on=True):
    return {"target": path, "component": "Entity", "method": "SetActive", "arg": on}


def round_button(name, sprite, colour, actions, pos, size=110, amin=(0.5, 0.5), icon_scale=0.58, flip=False):
    ic = icon("Icon", sprite, (0.5, 0.5), (0, 5), int(size * icon_scale))
    if flip:
        ic["scale"] = [-1, 1]
    return ent(name, [rt(amin, amin, (0.5, 0.5), (size, size)),
                      image("button_%s.svg" % colour, sliced=40, borderScale=0.8, raycast=True),
                      {"type": "Button", "onClick": [button_sfx()] + actions}], [ic], pos=pos)


def home_icon(name, sprite, amin, pos, size, pivot=(0.5, 0.5)):
    return ent(name, [rt(amin, amin, pivot, (size, size)), image(sprite, preserveAspect=True, folder=HOME)], pos=pos)


def speech(name, message, pos, size, buttons=(), face="vehicle/driver_face_normal.svg", active=False, extra=None,
           fsize=38, tail=True):
    """The commander's speech box: the driver's face, a paper box with the message, buttons below."""
    w, h = size
    kids = []
    if face:
        kids.append(ent("Commander", [rt((0, 0), (0, 0), (0.5, 0.5), (190, 190)), image("hud_chip.svg", sliced=30)], [
            ent("Face", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (150, 150)),
                         image(None, preserveAspect=True) | {"sprite": face}], pos=(0, 6))], pos=(-40, -30)))
    if tail:
        kids.append(ent("Tail", [rt((0, 0), (0, 0), (0.5, 0.5), (70, 70)),
                                 image("speech_tail.svg", folder=HOME)], pos=(90, -24)))
    kids.append(ent("Message", [rt((0, 0), (1, 1), (0.5, 0.5), (-110 if face else -60, -60 - (110 if buttons else 0))),
                                text(message, fsize, NAVY, "MiddleCenter", 0, wrap=True)],
                    pos=(30 if face else 0, 55 if buttons else 0)))
    kids += list(buttons)
    comps = [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), size), image("panel_light.svg", sliced=40)]
    comps += extra or []
    box = ent(name, comps + [{"type": "TweenPreset", "tweens": [
        {"id": "open", "kind": "scale", "from": 0.3, "to": 1, "duration": 0.35, "ease": "outBack", "autoplay": True,
         "realTime": True}]}], kids, pos=pos)
    return box


# ---------------------------------------------------------------------------------------------
# The world behind the menus: the city at dusk and the tank stand


def backdrop():
    def sprite(name, art, pos, size, layer, order, material=None, color=None):
        c = {"type": "SpriteRenderer", "sprite": art, "size": list(size), "sortingLayer": layer, "orderInLayer": order}
        if material:
            c["material"] = material
        if color:
            c["color"] = color
        return ent(name, [c], pos=pos)
    return ent("Backdrop", [], [
        sprite("Sky", "city/sky", (0, 1.4), (22, 12.4), "Sky", 0),
        sprite("Cloud1", "city/cloud_1", (-5.5, 5.1), (3.6, 1.5), "Sky", 2, color="#ffffffcc"),
        sprite("Cloud2", "city/cloud_2", (4.2, 5.6), (3.0, 1.3), "Sky", 2, color="#ffffffaa"),
        sprite("SkylineFar", "city/skyline_far", (0, -0.2), (24, 5.2), "Background", 0, "BackgroundBlur"),
        sprite("SkylineMid", "city/skyline_mid", (1.5, -1.2), (24, 4.6), "Background", 2),
        sprite("Street", "world/ground_tile", (0, -3.6), (24, 2.6), "Terrain", 0),
        sprite("Lamp1", "city/streetlamp", (-8.3, -1.0), (1.0, 3.6), "Midground", 1),
        sprite("Billboard", "city/billboard", (1.2, 0.1), (3.4, 2.5), "Midground", 0),
        sprite("Cone1", "city/cone", (-1.1, -2.25), (0.5, 0.6), "Props", 0),
        sprite("Cone2", "city/cone", (-7.0, -2.25), (0.5, 0.6), "Props", 0),
    ])


def display_vehicle():
    """The three bodies of the level's tank, drawn only: no physics, controller or effects."""
    vehicle = make_vehicle.lay_out(copy.deepcopy(make_vehicle.VEHICLE["PlayerVehicle"][1]))
    keep = {"SpriteRenderer", "Animator", "SkinSwitcher"}

    def strip(e):
        e = dict(e)
        e.pop("tag", None)
        e.pop("comment", None)
        e["components"] = [c for c in e.get("components", []) if c["type"] in keep]
        kids = [strip(c) for c in e.get("children", []) if c["name"] not in ("EffectHolder", "ShadowHolder")]
        if kids:
            e["children"] = kids
        else:
            e.pop("children", None)
        return e
    bodies = [strip(b) for b in vehicle["children"] if b["name"] in ("SmallVehicle", "MediumVehicle", "LargeVehicle")]
    for b in bodies:
        b["active"] = False
        # A soft shadow on the stand under each body.
        b.setdefault("children", []).insert(0, ent("Shadow", [{"type": "SpriteRenderer", "sprite": "vehicle/shadow_full",
                                                                "size": [4.2, 0.5], "sortingLayer": "Vehicle",
                                                                "orderInLayer": -5, "color": "#ffffff99"}],
                                                   pos=(0, -0.28)))
    loader = dict(vehicle["components"][0])
    assert loader["type"] == "LoadPlayer"
    cards = {"p%dCard" % n: PT + "Box/Viewport/SlidingUI/Profiles/Card%d" % n for n in (1, 2, 3)}
    buttons = {}
    for n in (1, 2, 3):
        base = PT + "Box/Viewport/SlidingUI/Profiles/Card%d/" % n
        buttons["p%dSelectButton" % n] = base + "P%dSelect" % n
        buttons["p%dDeleteButton" % n] = base + "P%dDelete" % n
        buttons["p%dCreateButton" % n] = base + "P%dCreate" % n
    spc = {"type": "SaveProfileHandler", "smallVehicle": "SmallVehicle", "mediumVehicle": "MediumVehicle",
           "largeVehicle": "LargeVehicle", "smallTankCapacity": loader["smallTankCapacity"],
           "mediumTankCapacity": loader["mediumTankCapacity"], "largeTankCapacity": loader["largeTankCapacity"],
           "vehicleModulesList": loader["vehicleModulesList"],
           "leftScrollButton": PT + "Box/ProfilesNext", "rightScrollButton": PT + "Box/ProfilesBack",
           "slidingUI": PT + "Box/Viewport/SlidingUI", "createNewUI": "/HomeCanvas/BodyChoice"}
    spc.update(buttons)
    spc.update(cards)
    stand = ent("Stand", [{"type": "SpriteRenderer", "sprite": "ui/home/stand", "size": [6.4, 1.7],
                           "sortingLayer": "Props", "orderInLayer": 0}], pos=(0, -0.62))
    showcase = ent("Showcase", [spc, {"type": "TransitionHandler", "bobValue": 0.07, "bobSpeed": 2.2,
                                      "bobEveryFrame": True}], bodies, pos=(-4.3, 0))
    # The stand stays put while the tank floats over it.
    return [ent("StandBase", [], [stand], pos=(-4.3, -0.35)), showcase]


# ---------------------------------------------------------------------------------------------
# The home screen


def top_bar():
    logo = ent("Logo", [rt((0, 1), (0, 1), (0, 1), (620, 160)), image("logo_plate.svg", folder=HOME),
                        {"type": "TweenPreset", "tweens": [
                            {"id": "in", "kind": "scale", "from": 0.6, "to": 1, "duration": 0.5, "ease": "outBack",
                             "autoplay": True, "realTime": True}]}], [
        label("Title", "TREADSTORM", (0.5, 0.5), (0.5, 0.5), (0, 14), (560, 110), 68, WHITE, outline=7,
              shadowOffset=[0, -6], shadowColor="#1b152899"),
    ], pos=(36, -24))
    chip = ent("ProfileChip", [rt((1, 1), (1, 1), (1, 1), (500, 100)), image("hud_chip.svg", sliced=30)], [
        home_icon("Icon", "icon_profile.svg", (0, 0.5), (16, 0), 62, pivot=(0, 0.5)),
        ent("ProfileName", [rt((0, 0.5), (0, 0.5), (0, 0.5), (180, 56)), text("PROFILE 1", 32, WHITE, "MiddleLeft", 3)],
            pos=(88, 2)),
        icon("Coin", "icon_coin.svg", (0, 0.5), (300, 0), 58, pivot=(0, 0.5)),
        ent("Coins", [rt((0, 0.5), (0, 0.5), (0, 0.5), (130, 62)), text("0", 46, YELLOW, "MiddleLeft", 4)],
            pos=(364, 2)),
    ], pos=(-30, -30))
    return [logo, chip]


def home_buttons():
    play = big_button("PlayButton", "PLAY", "green", [call("OnTap", ".", "HightLightButton"), home("Play")], (-300, 170), (520, 150), "icon_play.svg", 64,
                      amin=(1, 0.5))
    halo = ent("PlayHalo", [rt((1, 0.5), (1, 0.5), (0.5, 0.5), (556, 184)),
                            image("halo.svg", folder=HOME, material="UIGlowPulse")], pos=(-300, 170))
    halo["components"].append({"type": "TweenPreset", "tweens": [
        {"id": "pulse", "kind": "scale", "from": 1, "to": 1.05, "duration": 0.7, "loops": -1, "loopType": "yoyo",
         "ease": "inOutSine", "autoplay": True}]})
    play["components"].append({"type": "HightLightButton", "GlowInnerValue": 14, "HightLightFX": "../PlayHalo",
                               "glowMaterial": "UIGlowPulse", "uIMaterial": "UIPlain",
                               "otherButtonImages": ["../ProfilesButton", "../GarageButton", "../MapButton"]})
    play["components"].append({"type": "TweenPreset", "tweens": [
        {"id": "pulse", "kind": "scale", "from": 1, "to": 1.05, "duration": 0.7, "loops": -1, "loopType": "yoyo",
         "ease": "inOutSine", "autoplay": True}]})
    profiles = big_button("ProfilesButton", "PROFILES", "grey", [home("OpenProfiles")], (-300, 10), (440, 120),
                          None, 42, amin=(1, 0.5))
    profiles["children"].insert(0, home_icon("Icon", "icon_profile.svg", (0, 0.5), (30, 4), 66, pivot=(0, 0.5)))
    profiles["children"][1] = ent("Label", [rt((0, 0), (1, 1), (0.5, 0.5), (-110, 0)), text("PROFILES", 42)],
                                  pos=(44, 6))
    garage = gated(big_button("GarageButton", "GARAGE", "blue", [home("OpenGarage")], (-300, -270), (440, 120), None,
                              42, amin=(1, 0.5)), "VehicleAssemblyScene")
    garage["children"] = [home_icon("Icon", "icon_garage.svg", (0, 0.5), (30, 4), 66, pivot=(0, 0.5)),
                          ent("Label", [rt((0, 0), (1, 1), (0.5, 0.5), (-110, 0)), text("GARAGE", 42)], pos=(44, 6))]
    world_map = gated(big_button("MapButton", "MAP", "orange", [home("OpenMap")], (-300, -130), (440, 120), None, 42,
                                 amin=(1, 0.5)), "Map")
    world_map["children"] = [home_icon("Icon", "icon_map.svg", (0, 0.5), (30, 4), 66, pivot=(0, 0.5)),
                             ent("Label", [rt((0, 0), (1, 1), (0.5, 0.5), (-110, 0)), text("MAP", 42)], pos=(44, 6))]
    # The player's settings: the gear in the bottom corner (level/PlayerSettings.h).
    settings = round_button("SettingsButton", "icon_gear.svg", "blue",
                            [{"target": "/HomeCanvas/HomeSettings", "component": "Entity", "method": "SetActive",
                              "arg": True}], (90, 90), 120, amin=(0, 0))
    # The navigator lists only the buttons; the glow stays out of it.
    return ent("HomeButtons", [fill_rt(), navigator(["PlayButton", "ProfilesButton", "MapButton", "GarageButton",
                                                     "SettingsButton"])],
               [halo, play, profiles, garage, world_map, settings])


def empty_stand():
    return ent("EmptyStand", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (620, 170)), image("panel.svg", sliced=40)], [
        home_icon("Picture", "empty_tank.svg", (0, 0.5), (30, 0), 150, pivot=(0, 0.5)),
        label("Message", "No tank yet.\nCreate one in PROFILES!", (0, 0.5), (0, 0.5), (196, 0), (400, 130), 34, WHITE,
              "MiddleLeft", 3, wrap=True),
    ], pos=(-430, -10), active=False)


# ---------------------------------------------------------------------------------------------
# The profile table


def profile_card(n):
    base = PT + "Box/Viewport/SlidingUI/Profiles/Card%d" % n
    select = big_button("P%dSelect" % n, "SELECT", "green",
                        [handler("SetActiveProfileIndex", n), home("CloseProfiles")], (-58, 70), (244, 110),
                        "icon_play.svg", 32, amin=(0.5, 0))
    delete = round_button("P%dDelete" % n, "icon_trash.svg", "red",
                          [handler("SetResetIndex", n), show(PT + "ConfirmDelete")], (128, 75), 96, amin=(0.5, 0))
    delete["children"][0]["components"][1]["sprite"] = HOME + "icon_trash.svg"
    create = big_button("P%dCreate" % n, "NEW TANK", "blue",
                        [handler("SetNewProfileIndex", n), home("OpenBodyChoice")], (0, 70), (344, 110), None, 38,
                        amin=(0.5, 0))
    create["children"] = [home_icon("Icon", "icon_plus.svg", (0, 0.5), (22, 4), 56, pivot=(0, 0.5)),
                          ent("Label", [rt((0, 0), (1, 1), (0.5, 0.5), (-90, 0)), text("NEW TANK", 38)], pos=(36, 6))]
    info = ent("Info", [rt((0, 0), (1, 1), (0.5, 0.5), (0, 0))], [
        ent("Body", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (340, 50)), text("MEDIUM TANK", 34, NAVY, outline=0)],
            pos=(0, -150)),
        ent("Hull1", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (250, 84)),
                      image(None, preserveAspect=True) | {"sprite": "vehicle/hull_small.svg"}], pos=(0, 44), active=False),
        ent("Hull2", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (270, 88)),
                      image(None, preserveAspect=True) | {"sprite": "vehicle/hull_medium.svg"}], pos=(0, 44), active=False),
        ent("Hull3", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (290, 92)),
                      image(None, preserveAspect=True) | {"sprite": "vehicle/hull_large.svg"}], pos=(0, 44), active=False),
        icon("CoinIcon", "icon_coin.svg", (0.5, 0.5), (-70, -32), 50),
        ent("Coins", [rt((0.5, 0.5), (0.5, 0.5), (0, 0.5), (180, 56)), text("0", 42, "#c98a00", "MiddleLeft", 0)],
            pos=(-38, -30)),
        ent("Progress", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (340, 44)), text("LEVEL 1", 28, "#5b6170", outline=0)],
            pos=(0, -80)),
    ])
    empty = ent("Empty", [rt((0, 0), (1, 1), (0.5, 0.5), (0, 0))], [
        home_icon("Picture", "empty_tank.svg", (0.5, 0.5), (0, 10), 200),
        label("Caption", "EMPTY SLOT", (0.5, 1), (0.5, 0.5), (0, -150), (340, 50), 34, "#8d93a6", outline=0),
    ], active=False)
    badge = ent("Badge", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (190, 56)),
                          image("button_green.svg", sliced=40, borderScale=0.5)], [
        label("Label", "ACTIVE", (0.5, 0.5), (0.5, 0.5), (0, 3), (180, 50), 28, WHITE, outline=3)], pos=(0, 4),
        active=False)
    return ent("Card%d" % n, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (400, 540)), image("card.svg", sliced=40,
                                                                                          folder=HOME)], [
        ent("Header", [rt((0.5, 1), (0.5, 1), (0.5, 1), (400, 90))], [
            label("Title", "PROFILE %d" % n, (0.5, 0.5), (0.5, 0.5), (0, -10), (340, 60), 42, NAVY, outline=0)],
            pos=(0, -20)),
        badge, info, empty, select, create, delete,
    ], pos=((n - 2) * 440, 0))


def how_to_play_page():
    tips = [
        ("icon_jump.svg", "TAP to jump over gaps and wrecks."),
        ("icon_flip.svg", "HOLD in the air to flip backwards: every flip starts SPEED MODE."),
        ("icon_fuel.svg", "Watch your fuel. Refuel and repair at the gas stations."),
        ("icon_coin.svg", "Grab coins and spend them on weapons in the garage."),
        ("icon_skull.svg", "Beat the boss at the end of each level to win its weapon."),
    ]
    rows = []
    for i, (sprite, tip) in enumerate(tips):
        rows.append(ent("Tip%d" % (i + 1), [rt((0.5, 1), (0.5, 1), (0.5, 1), (1160, 130)),
                                            image("hud_chip.svg", sliced=30)], [
            icon("Icon", sprite, (0, 0.5), (26, 0), 80, pivot=(0, 0.5)),
            label("Text", tip, (0, 0.5), (0, 0.5), (130, 2), (1000, 110), 36, WHITE, "MiddleLeft", 3, wrap=True),
        ], pos=(0, -10 - i * 150)))
    content = ent("Content", [rt((0, 1), (1, 1), (0.5, 1), (0, 5 * 150 + 20))], rows)
    view = ent("TipsView", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1180, 500)), image(None, "#00000000", raycast=True),
                            {"type": "ScrollView", "content": "Content", "horizontal": False, "vertical": True,
                             "verticalScrollbar": "../TipsBar", "movementType": "Clamped"}],
               [content], pos=(-40, 0))
    bar = ent("TipsBar", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (34, 300)), image("bar_bg.svg", sliced=16),
                          {"type": "Scrollbar", "direction": "BottomToTop", "value": 1, "size": 0.65,
                           "handleRect": "Handle"}], [
        ent("Handle", [rt((0, 0), (1, 1), (0.5, 0.5), (-8, 0)), image("bar_fill.svg", YELLOW, sliced=14)])],
        pos=(600, 0))
    up = round_button("TipsUp", "icon_chevron.svg", "blue", [], (600, 210), 80)
    down = round_button("TipsDown", "icon_chevron.svg", "blue", [], (600, -210), 80)
    for b, rot in ((up, 90), (down, -90)):
        b["children"][0]["rotation"] = rot
        b["children"][0]["components"][1]["sprite"] = HOME + "icon_chevron.svg"
    up["components"].append({"type": "ScrollbarIncrementer", "Target": "../TipsBar", "TheOtherButton": "../TipsDown",
                             "Step": 0.34})
    down["components"].append({"type": "ScrollbarIncrementer", "Target": "../TipsBar", "TheOtherButton": "../TipsUp",
                               "Step": 0.34})
    up["components"][2]["onClick"].append({"target": ".", "component": "ScrollbarIncrementer", "method": "Increment"})
    down["components"][2]["onClick"].append({"target": ".", "component": "ScrollbarIncrementer",
                                             "method": "Decrement"})
    up["components"][2]["interactable"] = False
    return ent("HowToPlay", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1340, 560))], [
        label("Heading", "HOW TO PLAY", (0.5, 1), (0.5, 1), (0, 20), (800, 60), 44, YELLOW),
        view, bar, up, down], pos=(1340, -20))


def profile_table():
    sliding = ent("SlidingUI", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1340, 600)),
                                {"type": "TweenPreset", "tweens": [
                                    {"id": "LeftMove", "kind": "anchorMove", "to": [-1340, 0], "relative": True,
                                     "duration": 0.45, "ease": "inOutQuad", "realTime": True}]}], [
        ent("Profiles", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1340, 600))],
            [profile_card(n) for n in (1, 2, 3)]),
        how_to_play_page(),
    ])
    viewport = ent("Viewport", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1340, 600)),
                                {"type": "ScrollView", "content": "SlidingUI", "horizontal": False, "vertical": False}],
                   [sliding], pos=(0, -20))
    nxt = round_button("ProfilesNext", "icon_chevron.svg", "orange",
                       [handler("ScrollUI", True), show(PT + "Box/ProfilesNext", False),
                        show(PT + "Box/ProfilesBack", True)], (-4, -30), 110, amin=(1, 0.5))
    back = round_button("ProfilesBack", "icon_chevron.svg", "orange",
                        [handler("ScrollUI", False), show(PT + "Box/ProfilesBack", False),
                         show(PT + "Box/ProfilesNext", True)], (4, -30), 110, amin=(0, 0.5), flip=True)
    for b in (nxt, back):
        b["children"][0]["components"][1]["sprite"] = HOME + "icon_chevron.svg"
    back["active"] = False
    nxt["children"].append(label("Hint", "HOW TO PLAY", (0.5, 0), (0.5, 1), (0, -8), (220, 40), 24, SUB, outline=0))
    close = round_button("ProfilesClose", "icon_close.svg", "red", [home("CloseProfiles")], (-34, -34), 96,
                         amin=(1, 1))
    close["children"][0]["components"][1]["sprite"] = HOME + "icon_close.svg"
    box = panel_box("Box", (1560, 780), [ribbon("PROFILES", 0, BLUE, 700), viewport, nxt, back, close],
                    pos=(0, -30), extra=[pop_tweens("open", "close")])
    box["components"][-1]["tweens"][0]["autoplay"] = True
    buttons = []
    for n in (1, 2, 3):
        card = "Box/Viewport/SlidingUI/Profiles/Card%d/" % n
        buttons += [card + "P%dSelect" % n, card + "P%dCreate" % n, card + "P%dDelete" % n]
    buttons += ["Box/ProfilesNext", "Box/ProfilesBack", "Box/ProfilesClose",
                "Box/Viewport/SlidingUI/HowToPlay/TipsUp", "Box/Viewport/SlidingUI/HowToPlay/TipsDown"]
    confirm = popup("ConfirmDelete", "Delete this profile? Its tank, coins and progress will be lost.", [
        big_button("DeleteNo", "KEEP", "grey", [close_action(PT + "ConfirmDelete")], (-170, -100), (280, 110)),
        big_button("DeleteYes", "DELETE", "red", [handler("ResetProfileByIndex"), handler("DeleteMethod"),
                                                  home("Refresh"), close_action(PT + "ConfirmDelete")],
                   (170, -100), (280, 110)),
    ])
    # Escape closes the table; it starts on the first card's button.
    return ent("ProfileTable", [fill_rt(), navigator(buttons, "Box/ProfilesClose", default=0)],
               [dim(), box, confirm], active=False)


BODIES = [(1, "Small", "SMALL", "hull_small", "tread_small", "3 SLOTS", 90, "Light and quick"),
          (2, "Medium", "MEDIUM", "hull_medium", "tread_medium", "4 SLOTS", 120, "The all-rounder"),
          (3, "Large", "LARGE", "hull_large", "tread_large", "5 SLOTS", 150, "Heavy and tough")]


def body_card(prefix, n, key, caption, hull, tread, slots, hp, blurb, actions, x):
    b = ent(prefix + key, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (400, 470)),
                           image("card.svg", sliced=40, folder=HOME, raycast=True),
                           {"type": "Button", "onClick": [button_sfx()] + actions}], [
        ent("Tread", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (300, 72)),
                      image(None, preserveAspect=True) | {"sprite": "vehicle/%s.svg" % tread}], pos=(0, -205)),
        ent("Hull", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (320, 110)),
                     image(None, preserveAspect=True) | {"sprite": "vehicle/%s.svg" % hull}], pos=(0, -140)),
        label("Name", caption, (0.5, 0.5), (0.5, 0.5), (0, -34), (360, 60), 46, NAVY, outline=0),
        label("Blurb", blurb, (0.5, 0.5), (0.5, 0.5), (0, -82), (360, 40), 28, "#5b6170", outline=0),
        ent("Stats", [rt((0.5, 0), (0.5, 0), (0.5, 0), (350, 80)), image("hud_chip.svg", sliced=30)], [
            label("Slots", slots, (0, 0.5), (0, 0.5), (20, 2), (150, 50), 28, WHITE, "MiddleLeft", 3),
            icon("Heart", "icon_heart.svg", (1, 0.5), (-150, 0), 40),
            label("HP", "%d HP" % hp, (1, 0.5), (1, 0.5), (-18, 2), (112, 50), 28, WHITE, "MiddleRight", 3),
        ], pos=(0, 24)),
    ], pos=(x, -10))
    return b


def body_choice():
    cards = []
    for (t, key, caption, hull, tread, slots, hp, blurb) in BODIES:
        cards.append(body_card("Body", t, key, caption, hull, tread, slots, hp, blurb,
                               [handler("SetVehicleType", t), handler("SelectCreatedProfile"), home("CloseProfiles")],
                               (t - 2) * 440))
    cancel = big_button("BodyCancel", "BACK", "grey", [home("CloseBodyChoice")], (0, -340), (300, 100), None, 38)
    box = panel_box("Box", (1440, 860), [ribbon("CHOOSE YOUR TANK", 0, GREEN, 940, 52)] + cards + [cancel],
                    pos=(0, -30), extra=[pop_tweens("open", "close")])
    box["components"][-1]["tweens"][0]["autoplay"] = True
    return ent("BodyChoice", [fill_rt(), navigator(["Box/BodySmall", "Box/BodyMedium", "Box/BodyLarge",
                                                    "Box/BodyCancel"], "Box/BodyCancel", default=1)],
               [dim(), box], active=False)


# ---------------------------------------------------------------------------------------------
# The first-run tutorial and the garage hint


def tutorial_steps():
    create = big_button("TutorialCreate", "BUILD MY TANK", "green",
                        [handler("SetNewProfileIndex", 1), tutorial("CreateNewCar")], (0, 80), (520, 120),
                        "icon_wrench.svg", 40, amin=(0.5, 0))
    scene1 = ent("Scene1", [fill_rt(), navigator(["Box/TutorialCreate"])], [
        dim("Dim", 0.35),
        speech("Box", "Welcome, commander! The scrap boss is loose in the city. Let's build you a tank.",
               (200, 0), (1000, 420), [create], fsize=40),
    ], active=False)
    cards = []
    for (t, key, caption, hull, tread, slots, hp, blurb) in BODIES:
        cards.append(body_card("Tutorial", t, key, caption, hull, tread, slots, hp, blurb,
                               [handler("SetVehicleType", t), handler("SelectCreatedProfile"), home("Refresh"),
                                tutorial("ChooseCar"), tutorial("ModifyCar")], (t - 2) * 440))
    scene2 = ent("Scene2", [fill_rt(), navigator(["Box/TutorialSmall", "Box/TutorialMedium", "Box/TutorialLarge"],
                                                 default=1)], [
        dim("Dim", 0.55),
        panel_box("Box", (1440, 820), [ribbon("CHOOSE A BODY", 0, GREEN, 820, 54)] + cards + [
            label("Hint", "Bigger tanks carry more weapons and take more hits.", (0.5, 0), (0.5, 0.5), (0, 70),
                  (1300, 50), 32, SUB, outline=0)], pos=(0, -20), extra=[pop_tweens("open", "close")]),
    ], active=False)
    scene2["children"][1]["components"][-1]["tweens"][0]["autoplay"] = True
    drive = big_button("TutorialPlay", "DRIVE!", "green", [tutorial("PlayButtonTutorial")], (0, 80), (420, 120),
                       "icon_play.svg", 48, amin=(0.5, 0))
    drive["components"].append({"type": "TweenPreset", "tweens": [
        {"id": "pulse", "kind": "scale", "from": 1, "to": 1.07, "duration": 0.6, "loops": -1, "loopType": "yoyo",
         "ease": "inOutSine", "autoplay": True, "realTime": True}]})
    scene3 = ent("Scene3", [fill_rt(), navigator(["Box/TutorialPlay"])], [
        speech("Box", "Your tank is ready! Tap to jump, hold to flip. Roll into Level 1!",
               (340, 200), (900, 380), [drive], fsize=40),
    ], active=False)
    return [scene1, scene2, scene3]


GARAGE_Y = -270  # the garage button's height on the right-hand column


def pointer(name):
    """A yellow arrow left of the garage button, pointing at it and nudging towards it."""
    a = ent(name, [rt((1, 0.5), (1, 0.5), (0.5, 0.5), (100, 120)), image("arrow.svg", folder=HOME),
                   {"type": "TweenPreset", "tweens": [
                       {"id": "bob", "kind": "anchorMove", "to": [24, 0], "relative": True, "duration": 0.45,
                        "loops": -1, "loopType": "yoyo", "ease": "inOutSine", "autoplay": True, "realTime": True}]}],
            pos=(-600, GARAGE_Y))
    a["rotation"] = 90
    return a


def pointer_speech(name, message):
    return ent(name, [rt((1, 0.5), (1, 0.5), (0.5, 0.5), (540, 150)), image("panel_light.svg", sliced=40)], [
        label("Message", message, (0.5, 0.5), (0.5, 0.5), (0, 2), (490, 124), 32, NAVY, outline=0, wrap=True)],
        pos=(-940, GARAGE_Y))


def garage_pointers():
    """The tutorial's pointer at the garage button, and the later garage hint."""
    arrow = pointer("ModifyArrow")
    arrow["active"] = False
    modify = pointer_speech("ModifySpeech", "Later, fit weapons to your tank in the GARAGE!")
    modify["active"] = False
    hint_box = pointer_speech("GarageHintSpeech", "Spend your coins in the GARAGE: new weapons and engines!")
    hint_box["active"] = False
    hint = ent("GarageHint", [rt((0, 0), (1, 1), (0.5, 0.5), (0, 0))], [pointer("Arrow"), hint_box], active=False)
    return [gated(arrow, "VehicleAssemblyScene"), gated(modify, "VehicleAssemblyScene"), hint]


# ---------------------------------------------------------------------------------------------
# The scene


def scene():
    canvas = ent("HomeCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                 "sortingOrder": 10}],
                 top_bar() + [empty_stand(), home_buttons()] + garage_pointers() +
                 [profile_table(), body_choice()] + tutorial_steps() +
                 [player_settings_panel("HomeSettings", "/HomeCanvas/HomeSettings", "HomeScene")])
    overlay = overlay_canvas([loading_screen()])
    hb = "/HomeCanvas/HomeButtons/"
    controller = ent("HomeController", [
        {"type": "TutorialHomeScene", "sceneLoader": "/SceneLoader",
         "Scene1": "/HomeCanvas/Scene1", "Scene2": "/HomeCanvas/Scene2", "Scene3": "/HomeCanvas/Scene3",
         "CustomTutotrial": "/HomeCanvas/GarageHint", "CustomButtonSpeechBox": "/HomeCanvas/GarageHint/GarageHintSpeech",
         "Modify_Arrow": "/HomeCanvas/ModifyArrow", "ModifySpeechBox": "/HomeCanvas/ModifySpeech",
         "ProfileTable": "/HomeCanvas/ProfileTable", "DisableSlot": [hb + "ProfilesButton", hb + "MapButton", hb + "PlayHalo", "/HomeCanvas/EmptyStand"],
         "PlayButton": hb + "PlayButton", "firstLevelLength": LEVEL1_LENGTH,
         "P1_SelectButton": PT + "Box/Viewport/SlidingUI/Profiles/Card1/P1Select",
         "P2_SelectButton": PT + "Box/Viewport/SlidingUI/Profiles/Card2/P2Select",
         "P3_SelectButton": PT + "Box/Viewport/SlidingUI/Profiles/Card3/P3Select"},
        {"type": "HomeMenu", "sceneLoader": "/SceneLoader", "profileTable": "/HomeCanvas/ProfileTable",
         "bodyChoice": "/HomeCanvas/BodyChoice", "profileChip": "/HomeCanvas/ProfileChip",
         "profileText": "/HomeCanvas/ProfileChip/ProfileName", "coinText": "/HomeCanvas/ProfileChip/Coins",
         "emptyStand": "/HomeCanvas/EmptyStand", "closeProfilesButton": PT + "Box/ProfilesClose",
         "firstLevelLength": LEVEL1_LENGTH, "tutorial": "."},
    ])
    sound = ent("SoundManager", [
        {"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
         "exposed": [{"name": "sfxVolume", "group": "SFX"}, {"name": "musicVolume", "group": "Music"}]},
        {"type": "AudioSource", "playOnAwake": False, "loop": False, "volume": 0.55, "mixerGroup": "SFX"},
        {"type": "SoundManager", "audioSource": ".", "audioMixer": ".", "buttonSFXClip": "audio/click.wav",
         "showPanelClip": "audio/panel.wav"},
    ], tag="SoundManager")
    music = ent("MenuMusic", [{"type": "AudioSource", "clip": "audio/music_loop.wav", "playOnAwake": False,
                               "loop": True, "volume": 0.35, "mixerGroup": "Music"},
                              {"type": "DonDestroyOnLoading", "BGM": "audio/music_loop.wav"}])
    camera = ent("MainCamera", [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#8fd3f4"}],
                 tag="MainCamera", pos=(0, 1.1, -10))
    return {"frameRate": 300, "entities": [
        ent("SceneLoader", [{"type": "SceneLoader", "loadingScreen": "/Overlay/LoadingScreen"}]),
        controller, sound, music, camera, backdrop()] + display_vehicle() + [canvas, overlay]}


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Writes the home scene and its art.")
    ap.add_argument("--out-root", default=os.path.dirname(here),
                    help="root under which content/ is written (default: the repository root)")
    args = ap.parse_args(argv)
    write_art(args.out_root)
    out = os.path.join(args.out_root, "content", "scenes", "HomeScene.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write("// The home scene: the tank stand in the city, the home buttons, the profile table and the\n")
        f.write("// first-run tutorial. Written by tools/make_home.py; edit that and regenerate.\n")
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

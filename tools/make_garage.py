#!/usr/bin/env python3
"""Writes the garage: content/scenes/VehicleAssemblyScene.json (the showroom tank on its lift, the
body picker, the slot row, the module browser with its sixteen cards, the detail panel, the
purchase confirmation, the first-visit tutorial and the navigation to home and map), plus the
garage's own copies of the tank and module art:
    content/templates/Showroom_<Module>.json   the module's art only, fitted on the showroom tank
    content/templates/Preview_<Module>.json    the module's picture for the detail panel
The art comes from the vehicle generator's tables (tools/make_vehicle.py), with everything that
drives, shoots or collides left out, so the garage shows exactly what the level will mount.
    python3 tools/make_garage.py [--out-root DIR]
DIR defaults to the repository root."""
import argparse
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_vehicle  # noqa: E402
from ui_kit import (rt, fill_rt, ent, image, text, call, gated, button_sfx, label, icon, big_button, bar, dim,  # noqa: E402
                    panel_box, ribbon, pop_tweens, navigator, popup, close_action, NAVY, WHITE, YELLOW, GREEN,
                    RED, BLUE, ORANGE)

G = "ui/garage/"
GREY_TEXT = "#b9c7d6"
PAPER_TEXT = "#2a2e3a"

# Module order, category, title, description and stats (0..10). Boss weapons name their boss.
MODULES = [
    ("CounterSink", "weapon", "Counter Sink", "A spinning drill that bores through crates and zombies.", 4, 2),
    ("HandSawSingle", "weapon", "Hand Saw", "One whirling blade on an arm. Grinds anything in reach.", 5, 3),
    ("HandSawDual", "weapon", "Twin Saw", "Two blades, twice the grinding. Nothing stays in your way.", 7, 3),
    ("ToasterGun", "weapon", "Toaster Gun", "Pops hot toast at whatever is ahead. Crunchy!", 5, 7),
    ("Cannon", "weapon", "Cannon", "Heavy balls that burst on impact. Won from the boss of level 1.", 8, 8),
    ("FlameThrower", "weapon", "Flame Thrower", "A long tongue of fire. Won from the boss of level 2.", 7, 4),
    ("HailStormer", "weapon", "Hail Stormer", "A storm of ice shards. Won from the boss of level 2.", 6, 6),
    ("LaserGun", "weapon", "Laser Gun", "A beam that cuts through a row of foes. Won from the boss of level 3.", 9, 9),
    ("RocketLauncher", "weapon", "Rocket Launcher", "Homing rockets with a big bang. Won from the boss of level 4.",
     10, 10),
    ("EngineLevel1", "engine", "Engine 1", "A tuned motor: a burning trail that scorches what it touches.", 0, 0),
    ("EngineLevel2", "engine", "Engine 2", "Stronger springs: jumps go much higher.", 0, 0),
    ("EngineLevel3", "engine", "Engine 3", "A turbo: the tank drives faster.", 0, 0),
    ("EngineLevel4", "engine", "Engine 4", "A rocket kick: every jump ends in a boost forwards.", 0, 0),
    ("SmallTank", "fuel", "Small Tank", "20 extra fuel. Drive that little bit further.", 2, 0),
    ("MediumTank", "fuel", "Medium Tank", "50 extra fuel for the long roads.", 5, 0),
    ("LargeTank", "fuel", "Large Tank", "70 extra fuel. Fill up less, smash more.", 7, 0),
]
BOSS_OF = {"Cannon": 1, "FlameThrower": 2, "HailStormer": 2, "LaserGun": 3, "RocketLauncher": 4}
CATEGORY_LIST = {"weapon": "WeaponList", "engine": "EngineList", "fuel": "FuelList"}
BODIES = [(1, "SmallVehicle", "SmallBody", "SMALL", "3 SLOTS"), (2, "MediumVehicle", "MediumBody", "MEDIUM", "4 SLOTS"),
          (3, "LargeVehicle", "LargeBody", "LARGE", "5 SLOTS")]
# What the showroom keeps of the tank and module art: pictures and their idle motion.
KEEP = {"SpriteRenderer", "Animator", "SkinSwitcher"}

GA = "/Garage"                       # the controller
CANVAS = "/GarageCanvas/Screen/"     # the screen's root
TUT = "/GarageCanvas/Tutorial/"


def ga(method, arg=None):
    return call(method, GA, "VehicleAssembler", arg)


def tut(method, arg=None):
    return call(method, "/GarageTutorial", "TutorialAssembly", arg)


# ---------------------------------------------------------------------------------------------
# The art: the vehicle generator's tables, with behaviour left out


def catalogue_prices():
    loader = make_vehicle.VEHICLE["PlayerVehicle"][1]["components"][0]
    return {m["moduleName"]: m["modulePrice"] for m in loader["vehicleModulesList"]}


def art_only(e):
    out = {k: copy.deepcopy(v) for k, v in e.items() if k in ("name", "position", "rotation", "scale", "active")}
    out["components"] = [copy.deepcopy(c) for c in e.get("components", []) if c["type"] in KEEP]
    kids = [art_only(c) for c in e.get("children", [])]
    kids = [k for k in kids if k["components"] or k.get("children")]
    if kids:
        out["children"] = kids
    return out


def showroom_module(name):
    doc = art_only(make_vehicle.MODULES[name][1])
    doc["name"] = "Showroom_" + name
    return doc


def sprites_of(e, origin=(0.0, 0.0), scale=1.0, out=None):
    """Every sprite of an entity tree with its centre and size in the root's units."""
    if out is None:
        out = []
    p = e.get("position", [0, 0])
    s = e.get("scale", [1, 1])[0]
    here = (origin[0] + p[0] * scale, origin[1] + p[1] * scale)
    for c in e.get("components", []):
        if c["type"] == "SpriteRenderer":
            w, h = c.get("size", [1, 1])
            out.append((c.get("orderInLayer", 0), c["sprite"], here, (w * scale * s, h * scale * s)))
    for ch in e.get("children", []):
        sprites_of(ch, here, scale * s, out)
    return out


def picture(name, box_w, box_h, node_name="Picture"):
    """The module's sprites laid out as UI images filling a box, in drawing order."""
    sprites = sorted(sprites_of(make_vehicle.MODULES[name][1]), key=lambda t: t[0])
    x0 = min(c[0] - sz[0] / 2 for _, _, c, sz in sprites)
    x1 = max(c[0] + sz[0] / 2 for _, _, c, sz in sprites)
    y0 = min(c[1] - sz[1] / 2 for _, _, c, sz in sprites)
    y1 = max(c[1] + sz[1] / 2 for _, _, c, sz in sprites)
    k = min(box_w / (x1 - x0), box_h / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    kids = []
    for i, (_, sprite, c, sz) in enumerate(sprites):
        path = sprite if sprite.endswith(".svg") else sprite + ".svg"
        kids.append(ent("Part%d" % (i + 1), [rt(size=(round(sz[0] * k, 1), round(sz[1] * k, 1))),
                                              image(path, folder="")],
                        pos=(round((c[0] - cx) * k, 1), round((c[1] - cy) * k, 1))))
    return ent(node_name, [rt(size=(box_w, box_h))], kids)


def preview_module(name):
    p = picture(name, 240, 150, "Preview_" + name)
    return p


def showroom_body(body):
    """A body of the level's vehicle as art: hull, treads, wheels, driver, shadow and the slot
    anchors, plus a highlight ring over each anchor."""
    vehicle = make_vehicle.lay_out(copy.deepcopy(make_vehicle.VEHICLE["PlayerVehicle"][1]))
    src = make_vehicle.child(vehicle, body)
    keep = []
    for c in src["children"]:
        if c["name"] == "EffectHolder":
            continue
        if c["name"] == "ModuleSlotsParent":
            keep.append({"name": "ModuleSlotsParent", "components": [],
                         "children": [{k: v for k, v in a.items() if k in ("name", "position", "scale")}
                                      | {"components": []} for a in c["children"]]})
        else:
            keep.append(art_only(c))
    rings = []
    for i, a in enumerate(make_vehicle.child(src, "ModuleSlotsParent")["children"]):
        rings.append(ent("Ring%d" % (i + 1), [{"type": "SpriteRenderer", "sprite": G + "slot_ring.svg",
                                               "size": [1.15, 1.15], "sortingLayer": "Effects", "orderInLayer": 5},
                                              {"type": "TweenPreset", "tweens": [
                                                  {"id": "pulse", "kind": "scale", "from": 0.9, "to": 1.1,
                                                   "duration": 0.5, "loops": -1, "loopType": "yoyo",
                                                   "ease": "inOutSine", "autoplay": True, "realTime": True}]}],
                         pos=tuple(a["position"][:2]) + (0,), active=False))
    keep.append(ent("SlotHighlights", [], rings))
    comps = [copy.deepcopy(c) for c in src["components"] if c["type"] in KEEP]
    return {"name": body, "active": False, "components": comps, "children": keep}


# ---------------------------------------------------------------------------------------------
# The screen


def gicon(name, sprite, amin, pos, size, pivot=(0.5, 0.5)):
    return ent(name, [rt(amin, amin, pivot, (size, size)), image(G + sprite, folder="", preserveAspect=True)], pos=pos)


def hidden(e):
    e["active"] = False
    return e


def top_bar():
    home = gated(big_button("HomeButton", "HOME", "grey", [ga("LoadScene", "HomeScene")], (150, -80), (250, 120),
                            "icon_home.svg", 38, amin=(0, 1)), "HomeScene")
    coins = ent("CoinChip", [rt((1, 1), (1, 1), (0.5, 0.5), (320, 104)), image("hud_chip.svg", sliced=30),
                             {"type": "TweenPreset", "tweens": [
                                 {"id": "1", "kind": "punchScale", "to": [0.25, 0.25], "duration": 0.45,
                                  "vibrato": 6, "realTime": True}]}], [
        icon("Icon", "icon_coin.svg", (0, 0.5), (18, 0), 72, pivot=(0, 0.5)),
        label("Coins", "0", (0, 0.5), (0, 0.5), (104, 2), (200, 66), 50, YELLOW, "MiddleLeft", 4),
    ], pos=(-500, -80))
    play = gated(big_button("MapButton", "MAP", "green", [ga("LoadScene", "Map")], (-170, -80), (280, 120),
                            "icon_play.svg", 44, amin=(1, 1)), "Map")
    title = ent("Title", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (560, 140)), image("ribbon.svg", BLUE)],
                [ent("Label", [rt((0, 0), (1, 1), (0.5, 0.5), (-120, -40)), text("GARAGE", 64, outline=5)],
                     pos=(0, 12))], pos=(-60, -82))
    return [home, title, coins, play]


def body_picker():
    kids = []
    for i, (t, _, bname, caption, slots) in enumerate(BODIES):
        b = big_button(bname, caption, "blue", [ga("SetVehicleTypeIndex", t), ga("VehicleTypeSelection")],
                       (190 + i * 260, -215), (220, 120), None, 36, amin=(0, 1))
        b["children"][0]["components"][0]["sizeDelta"] = [0, -40]
        b["children"][0]["position"] = [0, 22]
        b["children"].append(label("Slots", slots, (0.5, 0), (0.5, 0.5), (0, 34), (200, 34), 24, "#dff4ff", outline=3))
        b["components"].append({"type": "TweenPreset", "tweens": [
            {"id": "grow", "kind": "scale", "from": 1, "to": 1.2, "duration": 0.25, "ease": "outBack",
             "realTime": True}]})
        kids.append(b)
    return kids


SLOT_X0, SLOT_STEP, SLOT_Y = 120, 212, -830


def slot_row():
    kids = []
    for i in range(5):
        s = i + 1
        b = ent("SlotButton%d" % s, [rt((0, 1), (0, 1), (0.5, 0.5), (200, 150)),
                               image(G + "slot_button.svg", sliced=40, borderScale=0.8, raycast=True, folder=""),
                               {"type": "Button", "onClick": [button_sfx(), ga("SetSlotNumber", s),
                                                              tut("Slot_Tutorial")]}], [
            ent("Selected", [fill_rt(-6), image(G + "card_frame.svg", sliced=40, borderScale=0.7, folder="")],
                active=False),
            ent("Badge", [rt((0, 1), (0, 1), (0.5, 0.5), (54, 54)), image("round_button.svg")],
                [label("Number", str(s), (0.5, 0.5), (0.5, 0.5), (0, 2), (54, 54), 30, WHITE, outline=3)],
                pos=(2, -2)),
            label("Kind", "WEAPON", (0.5, 1), (0.5, 0.5), (4, -44), (184, 30), 17, "#7fd3ff", outline=0),
            ent("Content", [rt((0.5, 0), (0.5, 0), (0.5, 0.5), (184, 76)),
                            text("EMPTY", 26, WHITE, "MiddleCenter", 3, wrap=True)], pos=(0, 52)),
        ] + ([pointer_at("TutorialPointer", (0.5, 1), (0, 70))] if s == 1 else []), pos=(SLOT_X0 + i * SLOT_STEP, SLOT_Y), active=(s <= 3))
        kids.append(b)
    notice = label("Notice", "", (0, 1), (0.5, 0.5), (560, -960), (1000, 80), 28, YELLOW, outline=3, wrap=True)
    return ent("SlotViewer", [fill_rt()], kids + [notice])


def slot_guide():
    """What the right column shows before a slot is chosen: what the three kinds of module do."""
    rows = [("icon_weapon.svg", "WEAPONS", "Smash crates, zombies and bosses."),
            ("icon_engine.svg", "ENGINES", "Jump higher, drive faster, boost."),
            ("icon_tank.svg", "FUEL TANKS", "More fuel: drive further.")]
    kids = [label("Title", "FIT YOUR TANK", (0.5, 1), (0.5, 0.5), (0, -50), (700, 64), 46, YELLOW, outline=4)]
    for i, (ico, title, line) in enumerate(rows):
        y = 110 - i * 120
        kids += [ent("Row%d" % (i + 1), [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (680, 110)),
                                        image("panel_light.svg", sliced=40, borderScale=0.6)], [
            gicon("Icon", ico, (0, 0.5), (60, 0), 76),
            label("Name", title, (0, 0.5), (0, 0.5), (120, 22), (540, 40), 30, NAVY, "MiddleLeft", 0),
            label("Line", line, (0, 0.5), (0, 0.5), (120, -20), (540, 40), 24, PAPER_TEXT, "MiddleLeft", 0),
        ], pos=(0, y))]
    kids.append(label("Hint", "Tap a slot under your tank to start", (0.5, 0), (0.5, 0.5), (0, 50), (700, 50), 32,
                      WHITE, outline=4))
    box = panel_box("SlotGuide", (760, 600), kids)
    box["components"][0] = rt((1, 1), (1, 1), (0.5, 0.5), (760, 600))
    box["position"] = [-410, -600]
    return box


def card(k, name, cat, title, price):
    boss = BOSS_OF.get(name)
    binds = [button_sfx(), ga("SetModuleTitle", title.upper())]
    desc = MODULES[k][3]
    dmg, rng = MODULES[k][4], MODULES[k][5]
    if cat == "weapon":
        binds += [ga("SetWeaponModuleDescription", desc), ga("SetDMGBarSize", dmg), ga("SetRNGBarSize", rng)]
    elif cat == "engine":
        binds += [ga("SetEngineModuleDescription", desc), ga("SetEngineUIDisplay")]
    else:
        binds += [ga("SetFuelModuleDescription", desc), ga("SetCapacityBarSize", dmg)]
    binds += [ga("DisplayCost", name), ga("SetDimLayer", k + 1), ga("SetModuleSelectionSprite", ".")]
    if name == "CounterSink":
        binds.append(tut("CounterSink_Tutorial"))
    price_row = (ent("Price", [rt((0.5, 0), (0.5, 0), (0.5, 0.5), (180, 40))], [
        icon("Coin", "icon_coin.svg", (0.5, 0.5), (-50, 0), 34),
        label("Amount", str(price), (0.5, 0.5), (0, 0.5), (-28, 0), (120, 38), 28, "#7a5200", "MiddleLeft", 0)],
        pos=(0, 28)) if not boss else
        label("Price", "BOSS %d" % boss, (0.5, 0), (0.5, 0.5), (0, 28), (180, 38), 26, RED, outline=0))
    kids = [
        ent("Chosen", [fill_rt(-6), image(G + "card_frame.svg", sliced=40, borderScale=0.7, folder="")], active=False),
        picture(name, 164, 96) | {"position": [0, 42]},
        label("Name", title.upper(), (0.5, 0), (0.5, 0.5), (0, 80), (184, 56), 22, PAPER_TEXT, outline=0, wrap=True),
        price_row,
        ent("DimLayer", [fill_rt(), image(G + "dim.svg", sliced=40, borderScale=0.7, folder="")], [
            ent("Tag", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (170, 54)), image("button_green.svg", sliced=40,
                                                                                   borderScale=0.5)],
                [label("Label", "FITTED", (0.5, 0.5), (0.5, 0.5), (0, 3), (160, 50), 28, WHITE, outline=3)],
                pos=(0, 4))], active=False),
        ent("PurchasedIcon", [rt((1, 1), (1, 1), (0.5, 0.5), (56, 56)), image(G + "icon_check.svg", folder="")],
            pos=(-18, -18), active=False),
    ]
    if boss:
        kids.append(ent("LockedLayer", [fill_rt(), image(G + "dim.svg", sliced=40, borderScale=0.7, folder="")], [
            gicon("Lock", "icon_lock.svg", (0.5, 0.5), (0, 34), 90)], active=True))
    return ent(name, [rt((0, 0.5), (0, 0.5), (0.5, 0.5), (200, 250)),
                      image(G + "card.svg", sliced=40, borderScale=0.7, raycast=True, folder=""),
                      {"type": "Button", "onClick": binds}], kids)


CARD_STEP = 216
VIEW_W = 610


def module_lists(prices):
    lists = {}
    for k, (name, cat, title, *_rest) in enumerate(MODULES):
        lists.setdefault(cat, []).append(card(k, name, cat, title, prices[name]))
    out = []
    for cat, list_name in CATEGORY_LIST.items():
        cards = lists[cat]
        for i, c in enumerate(cards):
            c["position"] = [16 + 100 + i * CARD_STEP, 0]
        width = max(VIEW_W, 16 + len(cards) * CARD_STEP)
        out.append(ent(list_name, [rt((0, 0), (0, 1), (0, 0.5), (width, 0))], cards, active=False))
    return out


def tabs():
    categories = [("WeaponsTab", "WEAPONS", "icon_weapon.svg", 0), ("EnginesTab", "ENGINES", "icon_engine.svg", 1),
             ("FuelTab", "FUEL", "icon_tank.svg", 2)]
    kids = []
    for i, (n, caption, ico, arg) in enumerate(categories):
        actions = [ga("ModuleButtonControl", arg)]
        if arg == 0:
            actions.append(tut("Type_Tutorial"))
        b = big_button(n, caption, "blue", actions, (-660 + i * 250, -220), (240, 120), None, 28, amin=(1, 1))
        b["children"][0]["position"] = [30, 6]
        b["children"][0]["components"][0]["sizeDelta"] = [-76, 0]
        b["children"].insert(0, ent("Selected", [fill_rt(-6), image(G + "card_frame.svg", sliced=40, borderScale=0.7,
                                                                     folder="")], active=False))
        b["children"].append(gicon("Icon", ico, (0, 0.5), (38, 6), 50))
        b["active"] = False
        kids.append(b)
    return kids


def browser(prices):
    scroller = ent("ModuleScroller", [rt((1, 1), (1, 1), (0.5, 0.5), (VIEW_W, 270)),
                                      image(None, "#0d172400", raycast=True),
                                      {"type": "ScrollView", "content": "WeaponList", "viewport": ".",
                                       "horizontal": True, "vertical": False, "movementType": "Clamped"}],
                   module_lists(prices), pos=(-410, -435))

    def arrow(name, x, direction):
        b = ent(name, [rt((1, 1), (1, 1), (0.5, 0.5), (86, 130)),
                       image("button_blue.svg", sliced=40, borderScale=0.6, raycast=True),
                       {"type": "Button", "onClick": [button_sfx(), ga("ScrollModules", direction)]}],
                [ent("Icon", [rt(size=(60, 60)), image(G + "icon_arrow.svg", folder="", preserveAspect=True)],
                     pos=(0, 4), scale=(direction, 1))], pos=(x, -435), active=False)
        return b
    hint = hidden(label("ChooseModuleHint", "Choose a module", (1, 1), (0.5, 0.5), (-410, -720), (700, 50), 34,
                        WHITE, outline=4))
    return ent("ModuleBrowser", [fill_rt()], tabs() + [scroller, arrow("ScrollLeft", -765, -1),
                                                       arrow("ScrollRight", -55, 1), hint])


def stat_bar(name, caption, y, colour):
    return ent(name + "Row", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (380, 44))], [
        label("Caption", caption, (0, 0.5), (0, 0.5), (0, 0), (126, 40), 21, GREY_TEXT, "MiddleLeft", 0),
        bar(name, (130, 0), (250, 34), colour, amin=(0, 0.5), pivot=(0, 0.5), value=0, max_value=1),
    ], pos=(0, y))


def details():
    desc = lambda n: label(n, "", (0.5, 0.5), (0.5, 0.5), (0, 58), (380, 120), 26, WHITE, "UpperLeft", 0, wrap=True)
    weapons = ent("WeaponStats", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (440, 240))], [
        desc("WeaponDescription"), stat_bar("DamageBar", "DAMAGE", -40, RED), stat_bar("RangeBar", "RANGE", -90, BLUE)],
        pos=(175, 40))
    engines = ent("EngineStats", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (440, 240))], [desc("EngineDescription")],
                  pos=(175, 40), active=False)
    fuels = ent("FuelStats", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (440, 240))], [
        desc("FuelDescription"), stat_bar("CapacityBar", "CAPACITY", -40, ORANGE)], pos=(175, 40), active=False)
    purchase = ent("PurchaseUI", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (300, 96)), image("hud_chip.svg", sliced=30)], [
        icon("Coin", "icon_coin.svg", (0, 0.5), (16, 0), 60, pivot=(0, 0.5)),
        label("Cost", "0", (0, 0.5), (0, 0.5), (90, 2), (200, 60), 44, YELLOW, "MiddleLeft", 4),
    ], pos=(-210, -170))
    select = big_button("SelectButton", "SELECT", "green", [ga("ApplyModule"), tut("Select_Tutorial")], (170, -170),
                        (300, 120), "icon_wrench.svg", 38)
    buy = big_button("BuyButton", "BUY", "orange", [ga("OpenPurchaseConfirmation")], (170, -170), (300, 120),
                     "icon_coin.svg", 40)
    remove = big_button("RemoveButton", "REMOVE", "red", [ga("RemoveModule")], (170, -170), (300, 120), None, 38)
    for b in (select, buy, remove):
        b["active"] = False
    box = panel_box("ModuleDetails", (760, 470), [
        label("Title", "", (0.5, 1), (0.5, 0.5), (0, -44), (700, 64), 44, YELLOW, outline=4),
        ent("PreviewFrame", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (300, 230)), image("panel_light.svg", sliced=40)],
            [ent("ModuleImage", [rt(size=(300, 190))])], pos=(-210, 46)),
        weapons, engines, fuels,
        label("Note", "", (0.5, 0.5), (0.5, 0.5), (0, -88), (700, 40), 26, GREY_TEXT, outline=0),
        purchase, select, buy, remove,
    ], extra=[pop_tweens("open", "close")])
    box["components"][0] = rt((1, 1), (1, 1), (0.5, 0.5), (760, 470))
    box["position"] = [-410, -820]
    box["active"] = False
    box["components"][-1]["tweens"][0]["autoplay"] = True
    box["components"][-1]["tweens"][0]["from"] = 0.85
    box["components"][-1]["tweens"][0]["duration"] = 0.2
    return box


def confirm():
    p = CANVAS + "ConfirmPurchase"
    return popup("ConfirmPurchase", "Buy this module?", [
        big_button("BuyNo", "NO", "grey", [close_action(p)], (-170, -100), (280, 110)),
        big_button("BuyYes", "YES", "green", [ga("SetSlotModule"), tut("Buy_Tutorial"), close_action(p)], (170, -100),
                   (280, 110))])


def screen(prices):
    body_hint = hidden(label("ChooseBodyHint", "Choose a body for your tank", (0, 1), (0.5, 0.5), (560, -520),
                             (900, 60), 40, WHITE, outline=5))
    # The slots come first: when the autopilot finds neither the map nor home to go to, it falls
    # back on the first button it can press, and selecting slot 1 changes nothing.
    nav_buttons = (["SlotViewer/SlotButton%d" % s for s in range(1, 6)]
                   + ["ModuleBrowser/" + t for t in ("WeaponsTab", "EnginesTab", "FuelTab")]
                   + ["ModuleBrowser/ModuleScroller/%s/%s" % (CATEGORY_LIST[m[1]], m[0]) for m in MODULES]
                   + ["ModuleDetails/SelectButton", "ModuleDetails/BuyButton", "ModuleDetails/RemoveButton",
                      "MapButton", "HomeButton"] + [b[2] for b in BODIES])
    # On the first visit the autopilot walks the tutorial: it buys and fits the counter sink in
    # slot 1 with the tutorial's coins and closes it (on later visits the tutorial controller
    # clears these choices), then goes on to the map.
    autopilot = ["SlotViewer/SlotButton1", "ModuleBrowser/ModuleScroller/WeaponList/CounterSink",
                 "ModuleDetails/BuyButton", "ModuleDetails/SelectButton",
                 "/GarageCanvas/Tutorial/Bravo/Done/TutorialDone", "/GarageCanvas/Tutorial/SkipTutorial"]
    nav = navigator(nav_buttons, "HomeButton", default=nav_buttons.index("MapButton"), autopilot=autopilot)
    kids = top_bar() + body_picker() + [body_hint, slot_row(), slot_guide(), browser(prices), details(), confirm()]
    return ent("Screen", [fill_rt(), nav], kids)


def pointer_at(name, amin, pos, rotation=0):
    """The tutorial's bobbing arrow; by default it points down at what is under it."""
    return ent(name, [rt(amin, amin, (0.5, 0.5), (80, 100)), image(G + "pointer.svg", folder=""),
                      {"type": "TweenPreset", "tweens": [
                          {"id": "bob", "kind": "anchorMove", "to": [0, -16], "relative": True, "duration": 0.45,
                           "loops": -1, "loopType": "yoyo", "ease": "inOutSine", "autoplay": True,
                           "realTime": True}]}], pos=pos, active=False) | {"rotation": rotation}


def speech(name, message, pos, pointer=None, extra=None, size=(620, 170), active=False):
    kids = [label("Message", message, (0.5, 0.5), (0.5, 0.5), (0, 10 if not extra else 60),
                  (size[0] - 60, size[1] - 60 if not extra else size[1] - 170), 30, NAVY, outline=0, wrap=True)]
    if pointer:
        px, py, rot = pointer
        p = pointer_at("Pointer", (0.5, 0.5), (px, py), rot)
        p["active"] = True
        kids.append(p)
    kids += extra or []
    box = ent(name, [rt((0, 1), (0, 1), (0.5, 0.5), size), image("panel_light.svg", sliced=40),
                     {"type": "TweenPreset", "tweens": [
                         {"id": "in", "kind": "scale", "from": 0.6, "to": 1, "duration": 0.3, "ease": "outBack",
                          "autoplay": True, "realTime": True}]}], kids, pos=pos, active=active)
    return box


def tutorial():
    gift = ent("Gift", [rt((0.5, 0), (0.5, 0), (0.5, 0.5), (300, 120)),
                        navigator(["TakeCoins"], "TakeCoins")], [
        big_button("TakeCoins", "TAKE 100", "orange", [tut("AddCoin"), close_action(TUT + "Buy/Gift")], (0, 0),
                   (300, 120), "icon_coin.svg", 34)], pos=(0, 70))
    done = ent("Done", [rt((0.5, 0), (0.5, 0), (0.5, 0.5), (300, 120)), navigator(["TutorialDone"], "TutorialDone")],
               [big_button("TutorialDone", "LET'S GO!", "green", [tut("FinishTutorial")], (0, 0), (300, 120),
                           "icon_play.svg", 34)], pos=(0, 70))
    right = 1920 - 410
    boxes = [
        speech("Welcome", "Welcome to your garage! Tap SLOT 1 to fit a weapon on your tank.", (right, -222),
               size=(720, 150), active=True),
        speech("Type", "The weapons that fit slot 1 are here. Tap the COUNTER SINK!", (right - 20, -650),
               (-250, 110, 180)),
        speech("Weapons", "Tap the COUNTER SINK to see what it does.", (right - 20, -650), (-250, 110, 180)),
        speech("Buy", "Here are 100 coins to get you started. Then tap BUY and say YES!", (560, -420),
               None, [gift], (640, 300)),
        speech("Select", "It is yours! Tap SELECT to fit it in slot 1.", (right, -560), (170, -300, 0)),
        speech("Bravo", "Bravo! Your tank is armed. Off you go!", (960, -540), None, [done], (640, 280)),
    ]
    skip = big_button("SkipTutorial", "SKIP", "grey", [tut("FinishTutorial")], (150, -80), (250, 120), None, 38,
                      amin=(0, 1))
    return ent("Tutorial", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                             "sortingOrder": 30}], boxes + [skip], active=False)


def loading_screen():
    return ent("LoadingCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                  "sortingOrder": 50}], [
        ent("LoadingScreen", [fill_rt(), image(None, "#0d1724ff", raycast=True)], [
            label("Label", "LOADING...", (0.5, 0.5), (0.5, 0.5), (0, 0), (800, 100), 64, WHITE, outline=5)],
            active=False)])


def sound_manager():
    return ent("SoundManager", [
        {"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
         "exposed": [{"name": "sfxVolume", "group": "SFX"}, {"name": "musicVolume", "group": "Music"}]},
        {"type": "AudioSource", "playOnAwake": False, "loop": False, "volume": 0.55, "mixerGroup": "SFX"},
        {"type": "SoundManager", "audioSource": ".", "audioMixer": ".", "BGM_audioSource": "Music",
         "buttonSFXClip": "audio/click.wav", "showPanelClip": "audio/panel.wav"},
        # The music starts half a second in: reading the clip would otherwise hold up the
        # garage's first frame.
        {"type": "TweenPreset", "tweens": [
            {"id": "music", "kind": "scale", "from": 1, "to": 1, "duration": 0.01, "delay": 0.5, "autoplay": True,
             "realTime": True, "onComplete": [{"target": "Music", "component": "Entity", "method": "SetActive",
                                               "arg": True}]}]},
    ], [ent("Music", [{"type": "AudioSource", "clip": "audio/music_loop.wav", "playOnAwake": True, "loop": True,
                       "volume": 0.35, "mixerGroup": "Music"}], active=False)], tag="SoundManager")


def assembler(prices):
    catalogue = [{"moduleName": n, "moduleObject": "Showroom_" + n, "UIObjects": "Preview_" + n,
                  "modulePrice": prices[n]} for n, *_ in MODULES]
    sc = CANVAS + "SlotViewer/"
    mb = CANVAS + "ModuleBrowser/"
    md = CANVAS + "ModuleDetails/"
    ms = mb + "ModuleScroller/"
    selected = {"normalColor": "#ffffff", "highlightedColor": "#ffffff", "pressedColor": "#c7c7c7",
                "selectedColor": "#ffffff", "disabledColor": "#ffffff80"}
    unselected = {"normalColor": "#8fa0b5", "highlightedColor": "#b7c3d2", "pressedColor": "#7a8899",
                  "selectedColor": "#c9d3df", "disabledColor": "#8fa0b580"}
    va = {
        "type": "VehicleAssembler",
        "smallVehicle": "/Showroom/SmallVehicle", "mediumVehicle": "/Showroom/MediumVehicle",
        "largeVehicle": "/Showroom/LargeVehicle",
        "smallTankCapacity": 20, "mediumTankCapacity": 50, "largeTankCapacity": 70,
        "vehicleModulesList": catalogue,
        "smallVehicleSlots": ["/Showroom/SmallVehicle/SlotHighlights/Ring%d" % i for i in range(1, 4)],
        "mediumVehicleSlots": ["/Showroom/MediumVehicle/SlotHighlights/Ring%d" % i for i in range(1, 5)],
        "largeVehicleSlots": ["/Showroom/LargeVehicle/SlotHighlights/Ring%d" % i for i in range(1, 6)],
        "moduleIndividualElements": [ms + CATEGORY_LIST[m[1]] + "/" + m[0] for m in MODULES],
        "moduleTitles": [m[2] for m in MODULES],
        "selectionButtons": [sc + "SlotButton%d" % s for s in range(1, 6)],
        "slotLabels": [sc + "SlotButton%d/Content" % s for s in range(1, 6)],
        "slotKinds": [sc + "SlotButton%d/Kind" % s for s in range(1, 6)],
        "slotRowCenterX": 560, "slotSpacing": SLOT_STEP,
        "moduleButtons": [mb + "WeaponsTab", mb + "EnginesTab", mb + "FuelTab"],
        "weaponModules": ms + "WeaponList", "engineModules": ms + "EngineList", "fuelModules": ms + "FuelList",
        "moduleElementsScroller": ms[:-1],
        "leftArrowButton": mb + "ScrollLeft", "rightArrowButton": mb + "ScrollRight",
        "moduleNavigationParentObject": mb[:-1], "moduleSlotViewerParentObject": sc[:-1],
        "moduleDetailsUI": md[:-1], "moduleTitle": md + "Title", "moduleImage": md + "PreviewFrame/ModuleImage",
        "damageBar": md + "WeaponStats/DamageBarRow/DamageBar", "rangeBar": md + "WeaponStats/RangeBarRow/RangeBar",
        "capacityBar": md + "FuelStats/CapacityBarRow/CapacityBar",
        "weaponsStatsObj": md + "WeaponStats", "fuelsStatsObj": md + "FuelStats", "engineStatsObj": md + "EngineStats",
        "weaponsDescriptionText": md + "WeaponStats/WeaponDescription",
        "fuelDescriptionText": md + "FuelStats/FuelDescription",
        "engineDescriptionText": md + "EngineStats/EngineDescription",
        "selectButton": md + "SelectButton", "buyButton": md + "BuyButton", "removeButton": md + "RemoveButton",
        "purchaseUI": md + "PurchaseUI", "confirmPurchaseUI": CANVAS + "ConfirmPurchase",
        "confirmMessage": CANVAS + "ConfirmPurchase/Box/Message",
        "smallVehicleButton": CANVAS + "SmallBody", "mediumVehicleButton": CANVAS + "MediumBody",
        "largeVehicleButton": CANVAS + "LargeBody",
        "coinText": CANVAS + "CoinChip/Coins", "coinCostText": md + "PurchaseUI/Cost", "purchaseNote": md + "Note",
        "noticeText": sc + "Notice",
        "chooseBodyHint": CANVAS + "ChooseBodyHint", "chooseSlotHint": CANVAS + "SlotGuide",
        "chooseModuleHint": mb + "ChooseModuleHint",
        "selectedColor": selected, "unselectedColor": unselected,
        "_sceneLoader": "/SceneLoader", "navigator": "/GarageCanvas/Screen",
    }
    return ent("Garage", [va])


def tutorial_controller():
    return ent("GarageTutorial", [{
        "type": "TutorialAssembly", "coinCount_Effect": CANVAS + "CoinChip", "PlayButton": CANVAS + "MapButton",
        "TutorialCanvas": "/GarageCanvas/Tutorial", "Scene4": TUT + "Welcome", "Scene5": TUT + "Weapons",
        "ButtonS1": CANVAS + "MapButton", "slotPointer": CANVAS + "SlotViewer/SlotButton1/TutorialPointer",
        "TypeSpeechBox": TUT + "Type", "BuySpeechBox": TUT + "Buy", "SelectSpeechBox": TUT + "Select",
        "bravoSpeechBox": TUT + "Bravo", "DisableButtons": [CANVAS + "HomeButton"],
        "vehicleAssembler": "/Garage", "sceneLoader": "/SceneLoader", "bonusCoins": 100,
        "screenNavigator": CANVAS[:-1]}])


def backdrop():
    # The garage behind the tank, in pieces that rasterise side by side on the loader's workers
    # (one picture the size of the screen would hold the first frame up on its own); the wall
    # itself is the camera's background colour. One unit is 90 px of the 1920 x 1080 frame.
    def piece(name, sprite, x, y, w, h, layer="Background", order=0):
        return ent(name, [{"type": "SpriteRenderer", "sprite": G + sprite, "size": [w, h], "sortingLayer": layer,
                           "orderInLayer": order}], pos=(x, y, 0))
    return ent("Backdrop", [], [
        piece("Wall", "wall.svg", 0, 1.222, 21.4, 6.23),
        piece("Floor", "floor.svg", 0, -3.833, 21.4, 4.34),
        piece("LampLeft", "lamp.svg", -4.89, 5.42, 1.56, 1.33, order=1),
        piece("LampRight", "lamp.svg", 3.11, 5.42, 1.56, 1.33, order=1),
    ])


def scene(prices):
    showroom = ent("Showroom", [], [showroom_body(b[1]) for b in BODIES], pos=(-4.3, -1.05, 0), scale=(1.6, 1.6))
    return {"frameRate": 300, "entities": [
        assembler(prices),
        tutorial_controller(),
        ent("SceneLoader", [{"type": "SceneLoader", "loadingScreen": "/LoadingCanvas/LoadingScreen"}]),
        sound_manager(),
        ent("MainCamera", [{"type": "Camera", "orthographicSize": 6, "backgroundColor": "#33465f"}],
            tag="MainCamera", pos=(0, 0, -10)),
        backdrop(),
        ent("Lift", [{"type": "SpriteRenderer", "sprite": G + "lift.svg", "size": [10, 1.7],
                      "sortingLayer": "Midground"}], pos=(-4.3, -1.72, 0)),
        showroom,
        ent("GarageCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                              "sortingOrder": 10}], [focus_tint(screen(prices)), focus_tint(tutorial())]),
        loading_screen(),
    ]}


def focus_tint(e):
    """Every button of the screen shows the keyboard and controller focus in a warm tint as well
    as the navigator's grow, so the focus is plain on the paper cards and the dark slots alike."""
    for c in e.get("components", []):
        if c.get("type") == "Button" and "colors" not in c:
            c["colors"] = {"selectedColor": "#ffe27a", "highlightedColor": "#fff4cc"}
    for ch in e.get("children", []):
        focus_tint(ch)
    return e


def write(root, rel, header, doc):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        for line in header:
            f.write("// " + line + "\n")
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out-root", default=os.path.dirname(here), help="where content/ is written (default: the repository)")
    args = ap.parse_args()
    prices = catalogue_prices()
    for name, *_ in MODULES:
        write(args.out_root, "content/templates/Showroom_%s.json" % name,
              ["The %s as the garage shows it on the tank: its art only (tools/make_garage.py)." % name],
              showroom_module(name))
        write(args.out_root, "content/templates/Preview_%s.json" % name,
              ["The %s's picture in the garage's detail panel (tools/make_garage.py)." % name], preview_module(name))
    write(args.out_root, "content/scenes/VehicleAssemblyScene.json",
          ["The garage: the showroom tank, body picker, slots, module browser and details, the purchase",
           "confirmation and the first-visit tutorial (tools/make_garage.py)."], scene(prices))


if __name__ == "__main__":
    main()

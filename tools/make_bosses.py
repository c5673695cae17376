#!/usr/bin/env python3
"""Writes the bosses of levels 2 to 5, their shots, wrecks and art, and the boss arenas:

    content/templates/Boss_Level2.json   the Hornet: a gunship on two flight paths, low while the
                                         tank is on the street, high while it flies; bombs from
                                         its bay, bursts from its chin gun
    content/templates/Boss_Level3.json   the Howitzer: a tracked gun carriage racing the tank,
                                         one cannon firing back at it, one forward
    content/templates/Boss_Level4.json   the Silo: a launcher truck racing the tank, firing
                                         rockets two at a time while its pods are raised
    content/templates/Boss_Level5.json   the Dreadnought: a fortress racing the tank with rocket
                                         volleys, its cannon, and a gun drone riding two paths
                                         over it
    content/templates/Boss_Level*_Wreck.json, Shot_Boss*.json   wrecks and shots
    content/art/bosses/*.svg             their art
    content/scenes/BossArena1..5.json    a flat street, the tank of the active profile, the
                                         level controller and one boss, out at once

Run: python3 tools/make_bosses.py [--out-root DIR]   (DIR defaults to the repository root; the
files go to their usual paths under it). The output depends on nothing but this file and the
helpers it imports from make_enemies.py, make_worlds.py and make_levels.py.

Fair play: every gun and launcher glows before it fires, shots are big and bright, and each boss
stands well ahead of the tank when it comes out.
"""
import argparse
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_content  # noqa: E402
from content_files import write_art, write_template  # noqa: E402
import make_levels  # noqa: E402
import make_worlds as make_city  # noqa: E402
from make_enemies import offscreen_marker, INK, STEEL, STEEL_DARK, STEEL_LIGHT, RED, ORANGE, YELLOW, shot, svg, badge  # noqa: E402

# ---- art ------------------------------------------------------------------------------------
# 100 px per unit, facing left (towards the oncoming tank). Three tones per surface, one
# highlight, outlines of the hue, as the street's enemies are drawn.

PALETTES = {
    # body, shade, ink, accent
    "hornet": ("#4fb3a9", "#2f857c", "#123a36", YELLOW),
    "howitzer": ("#7d8a4a", "#5b6733", "#262d10", ORANGE),
    "silo": ("#d86a3a", "#a84a22", "#4a1a08", "#f4f1e6"),
    "dread": ("#6a4f8a", "#4a3466", "#1e1030", RED),
}


def hull_art(p, w, h):
    """A tracked hull seen from the side: slanted armour over a tread band, rivets, a highlight."""
    body, shade, ink, accent = PALETTES[p]
    W, H = w * 100, h * 100
    return svg(W, H, [
        '<polygon points="%g,%g %g,%g %g,%g %g,%g %g,%g %g,%g" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
        % (6, H - 6, 6, H * 0.42, W * 0.14, 8, W * 0.86, 8, W - 6, H * 0.42, W - 6, H - 6, body, ink),
        '<rect x="12" y="%g" width="%g" height="%g" rx="14" fill="%s"/>' % (H * 0.62, W - 24, H * 0.3, shade),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="12" fill="%s" stroke="%s" stroke-width="6"/>'
        % (W * 0.2, H * 0.22, W * 0.6, H * 0.26, STEEL_DARK, ink),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.3"/>' % (W * 0.35, H * 0.12, W * 0.2, H * 0.04),
    ] + ['<circle cx="%g" cy="%g" r="12" fill="%s"/>' % (W * (0.1 + 0.1 * i), H * 0.56, ink) for i in range(9)]
      + ['<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s"/>' % (W * 0.24, H * 0.3, W * 0.1, H * 0.1, accent)])


def treads_art(p, w, h):
    body, shade, ink, accent = PALETTES[p]
    W, H = w * 100, h * 100
    wheels = int(w / 1.6)
    step = (W - 2 * H * 0.5) / max(1, wheels - 1)
    out = ['<rect x="6" y="6" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="8"/>'
           % (W - 12, H - 12, (H - 12) / 2, STEEL_DARK, INK)]
    for i in range(wheels):
        cx = H * 0.5 + i * step
        out += ['<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="6"/>' % (cx, H / 2, H * 0.32, STEEL, INK),
                '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, H / 2, H * 0.12, STEEL_LIGHT)]
    return svg(W, H, out)


def barrel_art(p, w, h):
    """A heavy gun barrel facing right, pivot at its left end (the trunnion)."""
    body, shade, ink, accent = PALETTES[p]
    W, H = w * 100, h * 100
    return svg(W, H, [
        '<rect x="6" y="6" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="7"/>' % (H, H - 12, H * 0.3, shade, ink),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="%s" stroke="%s" stroke-width="6"/>'
        % (H * 0.9, H * 0.25, W - H * 1.1, H * 0.5, STEEL_LIGHT, INK),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="%s" stroke="%s" stroke-width="6"/>'
        % (W - H * 0.45, H * 0.14, H * 0.38, H * 0.72, STEEL, INK),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="4" fill="%s"/>' % (H * 1.2, H * 0.3, W * 0.4, H * 0.1, "#ffffff"),
    ])


def gunship_art():
    body, shade, ink, accent = PALETTES["hornet"]
    W, H = 820, 380
    return svg(W, H, [
        # tail boom and fin
        '<path d="M 520 150 L 800 110 L 810 170 L 540 220 Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (shade, ink),
        '<path d="M 740 118 L 790 30 L 816 34 L 806 150 Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (body, ink),
        # hull
        '<path d="M 30 210 Q 40 120 170 100 L 520 100 Q 600 110 600 200 L 590 280 Q 560 320 480 320 L 120 320 Q 30 310 30 210 Z" '
        'fill="%s" stroke="%s" stroke-width="9" stroke-linejoin="round"/>' % (body, ink),
        '<path d="M 50 250 L 590 250 L 585 285 Q 560 315 480 315 L 120 315 Q 60 305 50 250 Z" fill="%s"/>' % shade,
        # canopy
        '<path d="M 50 200 Q 70 130 170 120 L 230 120 L 230 205 Z" fill="#7fd3ff" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % INK,
        '<ellipse cx="130" cy="150" rx="40" ry="10" fill="#ffffff" opacity="0.45"/>',
        # stripes and eye
        '<path d="M 300 110 L 340 110 L 300 245 L 260 245 Z" fill="%s"/>' % accent,
        '<path d="M 380 110 L 420 110 L 380 245 L 340 245 Z" fill="%s"/>' % accent,
        '<circle cx="110" cy="230" r="16" fill="%s" stroke="%s" stroke-width="5"/>' % (RED, INK),
        # skids
        '<path d="M 130 320 L 110 360 M 450 320 L 470 360 M 80 362 L 520 362" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % INK,
        # rotor mast
        '<rect x="330" y="60" width="40" height="44" rx="8" fill="%s" stroke="%s" stroke-width="6"/>' % (STEEL, INK),
        '<ellipse cx="380" cy="200" rx="140" ry="14" fill="#ffffff" opacity="0.18"/>',
    ])


def rotor_art():
    return svg(900, 60, [
        '<ellipse cx="450" cy="30" rx="440" ry="18" fill="%s" opacity="0.35"/>' % STEEL_LIGHT,
        '<rect x="20" y="22" width="860" height="16" rx="8" fill="%s" stroke="%s" stroke-width="5"/>' % (STEEL_DARK, INK),
        '<circle cx="450" cy="30" r="24" fill="%s" stroke="%s" stroke-width="6"/>' % (STEEL, INK),
    ])


def pod_art(p, w=2.2, h=3.0, tubes=3):
    """A rocket pod standing up: a box of tubes with red caps."""
    body, shade, ink, accent = PALETTES[p]
    W, H = w * 100, h * 100
    out = ['<rect x="8" y="8" width="%g" height="%g" rx="16" fill="%s" stroke="%s" stroke-width="8"/>' % (W - 16, H - 16, body, ink),
           '<rect x="14" y="%g" width="%g" height="%g" rx="10" fill="%s"/>' % (H * 0.7, W - 28, H * 0.25, shade)]
    tw = (W - 40) / tubes
    for i in range(tubes):
        x = 20 + i * tw
        out += ['<rect x="%g" y="24" width="%g" height="%g" rx="10" fill="%s" stroke="%s" stroke-width="5"/>' % (x + 4, tw - 8, H * 0.5, STEEL_DARK, INK),
                '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + tw / 2, 46, tw * 0.28, RED)]
    out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="8" fill="#ffffff" opacity="0.3"/>' % (W * 0.4, H * 0.62, W * 0.3))
    return svg(W, H, out)


def cab_art(p, w=4.0, h=3.2):
    body, shade, ink, accent = PALETTES[p]
    W, H = w * 100, h * 100
    return svg(W, H, [
        '<path d="M 8 %g L 8 %g Q 8 10 90 10 L %g 10 L %g %g Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
        % (H - 6, H * 0.45, W - 8, W - 8, H - 6, body, ink),
        '<path d="M 30 %g Q 34 40 100 40 L %g 40 L %g %g Z" fill="#7fd3ff" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
        % (H * 0.5, W * 0.5, W * 0.5, H * 0.5, INK),
        '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="5"/>' % (W * 0.3, H * 0.36, H * 0.08, RED, INK),
        '<rect x="14" y="%g" width="%g" height="%g" rx="8" fill="%s"/>' % (H * 0.72, W - 28, H * 0.2, shade),
        '<ellipse cx="%g" cy="28" rx="%g" ry="7" fill="#ffffff" opacity="0.3"/>' % (W * 0.55, W * 0.25),
    ])


def tower_art(p, w=5.0, h=5.5):
    """The fortress's keep: a stepped tower with battlements and a glowing slit."""
    body, shade, ink, accent = PALETTES[p]
    W, H = w * 100, h * 100
    out = ['<path d="M 20 %g L 50 100 L %g 100 L %g %g Z" fill="%s" stroke="%s" stroke-width="9" stroke-linejoin="round"/>'
           % (H - 6, W - 50, W - 20, H - 6, body, ink)]
    for i in range(5):
        x = 50 + i * (W - 100) / 4.5
        out.append('<rect x="%g" y="30" width="%g" height="80" rx="8" fill="%s" stroke="%s" stroke-width="7"/>'
                   % (x, (W - 100) / 9, body, ink))
    out += ['<rect x="40" y="%g" width="%g" height="%g" rx="10" fill="%s"/>' % (H * 0.7, W - 80, H * 0.22, shade),
            '<rect x="%g" y="%g" width="%g" height="40" rx="20" fill="%s" stroke="%s" stroke-width="6"/>'
            % (W * 0.25, H * 0.35, W * 0.5, accent, INK),
            '<ellipse cx="%g" cy="130" rx="%g" ry="9" fill="#ffffff" opacity="0.3"/>' % (W * 0.4, W * 0.25)]
    return svg(W, H, out)


def drone_art():
    body, shade, ink, accent = PALETTES["dread"]
    return svg(260, 180, [
        '<path d="M 40 60 L 10 20 M 220 60 L 250 20" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % INK,
        '<ellipse cx="130" cy="95" rx="110" ry="62" fill="%s" stroke="%s" stroke-width="8"/>' % (body, ink),
        '<path d="M 30 115 Q 130 170 230 115 L 225 130 Q 130 175 35 130 Z" fill="%s"/>' % shade,
        '<circle cx="90" cy="90" r="30" fill="#ffd6dc" stroke="%s" stroke-width="6"/>' % INK,
        '<circle cx="84" cy="90" r="14" fill="%s"/>' % RED,
        '<ellipse cx="150" cy="56" rx="46" ry="9" fill="#ffffff" opacity="0.3"/>',
    ])


def wreck_art(p, w, h):
    body, shade, ink, accent = PALETTES[p]
    W, H = w * 100, h * 100
    return svg(W, H, [
        '<path d="M 10 %g L %g %g L %g %g L %g %g L %g %g L %g %g Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
        % (H - 8, W * 0.12, H * 0.3, W * 0.4, H * 0.45, W * 0.55, 10, W * 0.85, H * 0.35, W - 10, H - 8, shade, ink),
        '<rect x="20" y="%g" width="%g" height="%g" rx="14" fill="%s" stroke="%s" stroke-width="6"/>' % (H * 0.7, W - 40, H * 0.25, STEEL_DARK, INK),
        '<path d="M %g %g L %g %g M %g %g L %g %g" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
        % (W * 0.3, H * 0.5, W * 0.42, H * 0.62, W * 0.62, H * 0.4, W * 0.7, H * 0.58, ink),
        '<circle cx="%g" cy="%g" r="%g" fill="#3a3a3a" opacity="0.5"/>' % (W * 0.55, H * 0.3, H * 0.2),
    ])


def rocket_art():
    return svg(120, 44, [
        '<path d="M 8 10 L 24 22 L 8 34 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (ORANGE, INK),
        '<rect x="20" y="10" width="72" height="24" rx="10" fill="#f4f1e6" stroke="%s" stroke-width="5"/>' % INK,
        '<rect x="44" y="10" width="12" height="24" fill="%s"/>' % RED,
        '<path d="M 90 10 Q 116 22 90 34 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (RED, "#5e1911"),
    ])


def bomb_art():
    return svg(80, 96, [
        '<path d="M 28 8 L 52 8 L 48 26 L 32 26 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (PALETTES["hornet"][0], INK),
        '<ellipse cx="40" cy="58" rx="30" ry="34" fill="%s" stroke="%s" stroke-width="6"/>' % (STEEL_DARK, INK),
        '<rect x="12" y="50" width="56" height="10" fill="%s"/>' % YELLOW,
        '<ellipse cx="30" cy="42" rx="9" ry="5" fill="#ffffff" opacity="0.3"/>',
    ])


def glow_art(colour):
    return svg(80, 80, [
        '<circle cx="40" cy="40" r="36" fill="%s" opacity="0.3"/>' % colour,
        '<circle cx="40" cy="40" r="22" fill="%s" opacity="0.7"/>' % colour,
        '<circle cx="40" cy="40" r="9" fill="#ffffff"/>',
    ])


def slam_ring_art():
    """The slam's warning on the street: a flat ring of red and yellow dashes round the point
    of impact, with a bright core, seen a little from above."""
    return svg(400, 120, [
        '<ellipse cx="200" cy="60" rx="190" ry="50" fill="%s" opacity="0.22"/>' % RED,
        '<ellipse cx="200" cy="60" rx="186" ry="46" fill="none" stroke="%s" stroke-width="14" stroke-dasharray="46 22"/>' % YELLOW,
        '<ellipse cx="200" cy="60" rx="150" ry="34" fill="none" stroke="%s" stroke-width="9" stroke-dasharray="30 18"/>' % RED,
        '<ellipse cx="200" cy="60" rx="40" ry="12" fill="#ffffff" opacity="0.85"/>',
    ])


def shock_wave_art():
    """The shock wave: a crest of split paving and dust thrown up from the street, running left."""
    return svg(220, 150, [
        '<path d="M 6 146 Q 30 40 96 14 Q 84 70 120 96 Q 150 52 196 40 Q 170 100 214 146 Z" fill="%s" stroke="%s" '
        'stroke-width="8" stroke-linejoin="round"/>' % (ORANGE, INK),
        '<path d="M 30 146 Q 52 80 92 52 Q 92 100 124 124 Q 150 92 180 84 Q 168 120 190 146 Z" fill="%s"/>' % YELLOW,
        '<path d="M 40 146 L 58 118 L 74 146 M 110 146 L 130 112 L 146 146" stroke="%s" stroke-width="7" fill="none" '
        'stroke-linejoin="round"/>' % INK,
        '<circle cx="70" cy="40" r="10" fill="#ffffff" opacity="0.6"/>',
    ])


def mine_art():
    """The rolling mine: a spiked steel ball with a blinking red light."""
    out = []
    for i in range(8):
        a = i * math.pi / 4
        x1, y1 = 70 + 44 * math.cos(a), 70 + 44 * math.sin(a)
        x2, y2 = 70 + 66 * math.cos(a), 70 + 66 * math.sin(a)
        out.append('<path d="M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % (x1, y1, x2, y2, INK))
    out += ['<circle cx="70" cy="70" r="48" fill="%s" stroke="%s" stroke-width="8"/>' % (STEEL_DARK, INK),
            '<rect x="24" y="62" width="92" height="16" fill="%s"/>' % YELLOW,
            '<circle cx="70" cy="70" r="14" fill="%s" stroke="%s" stroke-width="5"/>' % (RED, INK),
            '<ellipse cx="54" cy="46" rx="14" ry="8" fill="#ffffff" opacity="0.35"/>']
    return svg(140, 140, out)


ART = {
    "slam_ring": slam_ring_art(),
    "shock_wave": shock_wave_art(),
    "boss_mine": mine_art(),
    "hornet_ship": gunship_art(),
    "hornet_rotor": rotor_art(),
    "hornet_gun": barrel_art("hornet", 1.6, 0.5),
    "hornet_wreck": wreck_art("hornet", 7, 2.4),
    "howitzer_hull": hull_art("howitzer", 12, 5),
    "howitzer_treads": treads_art("howitzer", 13, 2.6),
    "howitzer_barrel": barrel_art("howitzer", 6, 1.3),
    "howitzer_cab": cab_art("howitzer"),
    "howitzer_wreck": wreck_art("howitzer", 12, 4),
    "silo_hull": hull_art("silo", 10, 4),
    "silo_treads": treads_art("silo", 11, 2.4),
    "silo_cab": cab_art("silo"),
    "silo_pod": pod_art("silo"),
    "silo_wreck": wreck_art("silo", 10, 3.5),
    "dread_hull": hull_art("dread", 15, 5.5),
    "dread_treads": treads_art("dread", 16, 3),
    "dread_tower": tower_art("dread"),
    "dread_pod": pod_art("dread", 2.4, 3.2, 4),
    "dread_barrel": barrel_art("dread", 5, 1.2),
    "dread_drone": drone_art(),
    "dread_wreck": wreck_art("dread", 15, 5),
    "boss_rocket": rocket_art(),
    "boss_bomb": bomb_art(),
    "glow_yellow": glow_art(YELLOW),
    "glow_red": glow_art(RED),
}


# ---- template pieces ------------------------------------------------------------------------

def sprite(art, size, order, pivot=(0.5, 0.5), layer="Enemies", folder="bosses"):
    return {"type": "SpriteRenderer", "sprite": "%s/%s.svg" % (folder, art), "size": list(size),
            "sortingLayer": layer, "orderInLayer": order, "pivot": list(pivot)}


def part(name, art, size, pos, order, pivot=(0.5, 0.5), rotation=None, children=None, extra=None):
    e = {"name": name, "position": list(pos), "components": [sprite(art, size, order, pivot)] + list(extra or [])}
    if rotation is not None:
        e["rotation"] = rotation
    if children:
        e["children"] = children
    return e


def glow(name, colour, size, pos=(0, 0)):
    """Shown for a moment before a gun fires."""
    return {"name": name, "active": False, "position": list(pos),
            "components": [sprite("glow_" + colour, (size, size), 8, layer="Effects")]}


def flash(name, angle=40, rotation=180, count=14):
    return {"name": name, "components": [
        {"type": "ParticleEffect", "playOnAwake": False, "looping": False, "duration": 0.2, "rateOverTime": 0,
         "maxParticles": 20, "bursts": [{"time": 0, "count": count}], "startLifetime": [0.2, 0.4],
         "startSpeed": [3, 7], "startSize": [0.5, 1.0], "shape": "cone", "angle": angle, "shapeRotation": rotation,
         "startColor": "#ff7a1c", "startColor2": "#ffe36a", "colorOverLifetime": ["#ffffffff", "#ffffff00"],
         "sprite": "vehicle/fx/smoke", "sortingLayer": "Effects"}]}


def cannon(name, pos, barrel_art, barrel_size, facing_back, period, wind_up, parent="..", always_right=False,
           shell="Shot_BossShellSteep"):
    """A boss cannon: its barrel, a muzzle with a glow before each shot and a flash."""
    length = barrel_size[0]
    muzzle_x = -length if facing_back else length
    c = {"name": name, "position": list(pos), "components": [
        {"type": "BossCanon", "fireTemplate": shell, "firePoint": "Muzzle", "fireEffect": "Muzzle/Flash",
         "TimeForEachShoot": period, "WindUp": "Muzzle/Glow", "WindUpTime": wind_up, "poolSize": 4,
         "isAlwaysRight": always_right}],
        "children": [
            {"name": "Barrel", "rotation": 180 if facing_back else 0,
             "components": [sprite(barrel_art, barrel_size, 2, pivot=(0.08, 0.5))]},
            # A shell flies along its muzzle's -x at its speed; the forward gun gives it a negative
            # speed (twice the boss's own pace), so its muzzle stays unturned too.
            {"name": "Muzzle", "position": [muzzle_x, 0],
             "children": [glow("Glow", "yellow", 1.8), flash("Flash")]}]}
    if parent:
        c["components"][0]["Parent"] = parent
    return c


def ground_boss(name, w, h, health, boss_name, report, sprites, children, extra_components=(), charge=5, scale=0.7,
                level=None):
    """A tracked boss on the street: a trigger hull the weapons hurt, the blade at its front that
    holds the tank there, feet that only the ground meets and a sensor for leaving the ground."""
    return {"name": name, "tag": "Boss", "layer": "Enemy", "scale": [scale, scale], "components": [
        {"type": "RigidBody", "mass": 3000, "constraints": ["FreezeRotation"], "gravityScale": 1, "sleepingAllowed": False},
        {"type": "BoxCollider", "isTrigger": True, "size": [w, h], "offset": [0, h / 2]},
        {"type": "BossHealth", "BossStartHealth": health, "bossName": boss_name, "reportName": report,
         "spriteRenderers": sprites, "DeathBody": name + "_Wreck", "DeathBodySpawnPoint": ".", "BossHolder": "."},
        {"type": "BossMovement", "TimeEachCharge": charge}] + list(extra_components),
        "children": list(children) + ([slam_part(level)] if level else []) + [
            {"name": "Blade", "layer": "Default", "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.5, 70], "offset": [-w / 2, 15]}, {"type": "BossBlade"}]},
            {"name": "Feet", "layer": "BossFeet", "components": [
                {"type": "BoxCollider", "size": [w - 1, 1.8], "offset": [0, 0.9], "friction": 0.3}]},
            {"name": "GroundSensor", "layer": "BossFeet", "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [w - 2, 0.5], "offset": [0, 0]}]}]}


def wreck(name, art, size, smoke_at):
    return {"name": name, "layer": "Default", "children": [
        {"name": "Hulk", "components": [sprite(art, size, 1, pivot=(0.5, 0))]},
        {"name": "Smoke", "position": list(smoke_at), "components": [
            {"type": "ParticleEffect", "playOnAwake": True, "looping": True, "duration": 1, "rateOverTime": 10,
             "maxParticles": 40, "startLifetime": [1.2, 2.2], "startSpeed": [1, 2.5], "startSize": [1.2, 2.4],
             "shape": "cone", "angle": 20, "shapeRotation": 90, "startColor": "#3a3a3acc", "startColor2": "#6a6a6a88",
             "colorOverLifetime": ["#ffffffff", "#ffffff00"], "sprite": "vehicle/fx/smoke", "sortingLayer": "Effects"}]}]}


# ---- the slam: the attack only a jump clears ------------------------------------------------
# Every boss has one. A tank that never leaves the street takes every wave; a player who jumps as
# the ring closes (or as a wave comes running) takes none. One line a boss, all its numbers:
#   every   seconds from one slam to the next (the wind-up included)
#   delay   seconds of the fight before the first one's wind-up can begin
#   windup  seconds the ring shows and closes before the slam
#   speed   how much faster than the boss's own pace the wave runs (units a second)
#   range   how far it runs
#   damage  what it does to a tank it meets on the street
#   knock   how hard it throws that tank back (units a second; off the blade, when it was held)
#   wave    its template: the shock wave, or the Hornet's rolling mine
#   at      where it starts, in the boss's own units (the front of its treads, or the Hornet's bay)

class Slam:
    def __init__(self, every, delay, windup, speed, range_, damage, knock, wave, at, rear=None, max_drop=1.5, drop=False):
        self.every, self.delay, self.windup, self.speed, self.range = every, delay, windup, speed, range_
        self.damage, self.knock, self.wave, self.at = damage, knock, wave, at
        self.rear, self.max_drop, self.drop = rear, max_drop, drop


# `rear`: how far behind `at` the back of the treads is, where a wave starts for a tank that got
# ahead of the boss; `max_drop`: how high over the street `at` may be for a slam (a ground boss
# in the air off a ledge slams once it is down; the Hornet drops its mine only once it is down
# low, diving at the tank or at the bottom of its sweep); `drop`: the wave falls from `at` onto
# the street.
SLAMS = {
    1: Slam(3.2, 2.0, 1.2, 16, 36, 56, 20, "Shot_BossWave", (-7.4, 0), rear=14.8),
    2: Slam(2.2, 3.0, 1.0, 10, 40, 62, 16, "Shot_BossMine", (0.4, -1.9), max_drop=3, drop=True),
    3: Slam(3.6, 2.0, 1.2, 16, 36, 58, 20, "Shot_BossWave", (-5.75, 0), rear=11.5),
    4: Slam(4.2, 2.0, 1.1, 17, 36, 58, 20, "Shot_BossWave", (-5.0, 0), rear=10.0),
    5: Slam(3.6, 2.0, 1.1, 18, 40, 60, 20, "Shot_BossWave", (-7.25, 0), rear=14.5),
}
CUE_FROM, CUE_TO = 3.0, 0.6   # the ring's size at the start of the wind-up and at the slam


def slam_part(level):
    """The slam of a boss: the ring that warns of it, the dust and thud of the impact, and the
    pooled waves it sends along the street (bosses/BossSlam.h)."""
    sl = SLAMS[level]
    part = {"name": "Slam", "position": list(sl.at), "components": [
        {"type": "BossSlam", "Wave": sl.wave, "Origin": ".", "Cue": "Cue", "SlamEffect": "Dust",
         "WarnSound": "Warn", "SlamSound": "Thud", "Every": sl.every, "Delay": sl.delay, "WindUp": sl.windup,
         "Speed": sl.speed, "Range": sl.range, "Damage": sl.damage, "Knock": sl.knock,
         "CueFrom": CUE_FROM, "CueTo": CUE_TO, "MaxDrop": sl.max_drop, "Drop": sl.drop, "poolSize": 3}],
        "children": ([{"name": "Rear", "position": [sl.rear, 0]}] if sl.rear else []) + [
            {"name": "Cue", "active": False, "components": [
                sprite("slam_ring", (4.0, 1.2), 9, layer="Effects"),
                badge("hazard", 1.6, ".")]},
            {"name": "Dust", "components": [
                {"type": "ParticleEffect", "playOnAwake": False, "looping": False, "duration": 0.3, "rateOverTime": 0,
                 "maxParticles": 30, "bursts": [{"time": 0, "count": 24}], "startLifetime": [0.4, 0.8],
                 "startSpeed": [4, 9], "startSize": [0.8, 1.6], "shape": "cone", "angle": 70, "shapeRotation": 90,
                 "startColor": "#c9b89a", "startColor2": "#ffb13b", "colorOverLifetime": ["#ffffffff", "#ffffff00"],
                 "sprite": "vehicle/fx/smoke", "sortingLayer": "Effects"}]},
            {"name": "Warn", "components": [
                {"type": "AudioSource", "playOnAwake": False, "volume": 0.8, "mixerGroup": "SFX", "clip": "audio/boss_warn.wav"}]},
            {"name": "Thud", "components": [
                {"type": "AudioSource", "playOnAwake": False, "volume": 0.9, "mixerGroup": "SFX", "clip": "audio/boss_slam.wav"}]}]}
    if sl.rear:
        part["components"][0]["Rear"] = "Rear"
    return part


def ground_wave(name, art, size, collider, header_art_pivot=(0.5, 0)):
    """A wave the slam sends along the street: low, kinematic, hurting the tank it meets."""
    return {"name": name, "layer": "Enemy", "components": [
        {"type": "RigidBody", "bodyType": "kinematic", "sleepingAllowed": False},
        {"type": "BoxCollider", "isTrigger": True, "size": list(collider), "offset": [0, collider[1] / 2]},
        {"type": "GroundWave", "Art": "Art", "Burst": "Burst"},
        badge("hazard", round(max(size) * 1.1, 2), "Art")],
        "children": [
            {"name": "Art", "components": [sprite(art, size, 3, pivot=header_art_pivot, layer="Projectiles")],
             "children": [{"name": "Trail", "position": [size[0] * 0.4, 0.2], "components": [
                 {"type": "ParticleEffect", "playOnAwake": True, "looping": True, "duration": 1, "rateOverTime": 24,
                  "maxParticles": 30, "startLifetime": [0.25, 0.5], "startSpeed": [1, 3], "startSize": [0.4, 0.9],
                  "shape": "cone", "angle": 30, "shapeRotation": 60, "startColor": "#c9b89a", "startColor2": "#8d7a5c",
                  "colorOverLifetime": ["#ffffffff", "#ffffff00"], "sprite": "vehicle/fx/smoke",
                  "sortingLayer": "Effects"}]}]},
            {"name": "Burst", "active": False, "position": [0, 0.6], "children": [flash("Fire", angle=180, rotation=90, count=18)]}]}


# ---- the bosses -----------------------------------------------------------------------------

def hornet():
    """Boss_Level2. The root keeps level with the tank (FollowPlayer with its authored offset 0;
    it stands where the level put it while its entrance plays), so the two paths ride along the
    street with it: the low one sweeps down in front of the tank
    within reach of a saw and climbs away again; the high one circles 9 to 13 above the street.
    Every few seconds it dives: its lights pulse, it comes down to hover just ahead of the tank,
    in reach of its ground weapons, and climbs back onto its path.
    "Ship" is the boss's body: tagged "Boss", a trigger the weapons hurt."""
    low = [[18, 7], [12, 3.0], [7, 2.0], [4, 1.9], [2.5, 2.0], [6, 3.5], [14, 6], [20, 7.5]]
    high = [[16, 13], [9, 11], [5, 10], [10, 12.5], [17, 14]]

    def path(pid, start, pts, duration, active):
        return {"name": pid, "active": active, "position": list(start), "components": [
            {"type": "TweenPreset", "tweens": [
                {"id": "fly", "kind": "path", "points": pts, "pathType": "catmullRom", "duration": duration,
                 "ease": "inOutSine", "loops": -1, "loopType": "yoyo"}]}]}

    gun = {"name": "ChinGun", "position": [-2.0, -1.2], "components": [
        sprite("hornet_gun", (1.6, 0.5), 4, pivot=(0.08, 0.5)),
        {"type": "EnemyLook", "isLookPlayer": True, "rotationSpeed": 140},
        {"type": "EnemyShoot", "Bullet": "Shot_EnemyBullet", "PlaceToShoot": "Muzzle", "ShootCooldown": 1.7,
         "IsDelayActive": True, "DelayTime": 1.5, "WindUp": "Muzzle/Glow", "WindUpTime": 0.55, "poolSize": 4}],
        "children": [{"name": "Muzzle", "position": [1.55, 0], "children": [glow("Glow", "red", 1.0)]}]}
    bay = {"name": "Bay", "position": [0.4, -1.7], "components": [
        {"type": "EnemyShoot", "Bullet": "Shot_BossBomb", "PlaceToShoot": ".", "ShootCooldown": 1.6,
         "IsDelayActive": True, "DelayTime": 2.5, "WindUp": "Glow", "WindUpTime": 0.6, "poolSize": 4}],
        "children": [glow("Glow", "yellow", 1.2)]}
    ship = {"name": "Ship", "tag": "Boss", "layer": "Enemy", "components": [
        {"type": "RigidBody", "bodyType": "kinematic", "sleepingAllowed": False},
        {"type": "BoxCollider", "isTrigger": True, "size": [6.6, 2.4], "offset": [0, -0.2]},
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.6, "mixerGroup": "SFX"}],
        "children": [
            part("Hull", "hornet_ship", (8.2, 3.8), (0, 0), 3),
            part("Rotor", "hornet_rotor", (9, 0.6), (0.3, 1.85), 4, extra=[
                {"type": "TweenPreset", "tweens": [
                    {"id": "spin", "kind": "scale", "from": [1, 1], "to": [0.35, 1], "duration": 0.08, "loops": -1,
                     "loopType": "yoyo", "autoplay": True}]}]),
            gun, bay, slam_part(2),
            # The dive's signal: lights at the nose and the tail pulse from the moment it
            # decides to come down until it climbs away.
            {"name": "DiveSignal", "active": False, "components": [
                {"type": "TweenPreset", "tweens": [
                    {"id": "pulse", "kind": "scale", "from": [1, 1], "to": [1.6, 1.6], "duration": 0.2, "loops": -1,
                     "loopType": "yoyo", "autoplay": True}]}],
             "children": [dict(glow("Nose", "red", 1.4, (-3.2, 0.2)), active=True),
                          dict(glow("Tail", "red", 1.2, (3.6, 1.4)), active=True)]}]}
    return {"name": "Boss_Level2", "tag": "Boss", "layer": "Enemy", "components": [
        {"type": "FollowPlayer", "isFollowHorizontal": True, "keepAuthoredOffset": True, "offset": [0, 0, 0],
         "holdDuringCutscene": True},
        {"type": "BossHealth", "BossStartHealth": 1000, "bossName": "Boss2", "reportName": "Boss_Level2",
         "spriteRenderers": ["Path1/Ship/Hull", "Path1/Ship/Rotor", "Path1/Ship/ChinGun"],
         "DeathBody": "Boss_Level2_Wreck", "DeathBodySpawnPoint": "Path1/Ship", "BossHolder": "."},
        {"type": "BossStage2Behavior", "Boss": "Path1/Ship", "bossHealth": ".", "DistanceToChangeHeight": 6,
         "Path1": "Path1", "Path2": "Path2", "CoolDownChangePath": 5,
         # Every 2 s on its paths it signals for 1.2 s, comes down to hover 5 ahead of the tank
         # and 2.1 over the street (5 higher at most, after a tank lifted by a bump) for 5.5 s of
         # the tank in its reach, in reach of a saw, and climbs away.
         "DiveEvery": 2, "DiveWarning": 1.2, "DiveTime": 5.5, "DiveAhead": 5, "DiveHeight": 2.1, "DiveSpeed": 14,
         "DiveRise": 5,
         "DiveSignal": "Path1/Ship/DiveSignal",
         # Close to the tank its guns hold their fire: a shot from there would hit before its glow showed.
         "DiveHoldFire": ["Path1/Ship/ChinGun", "Path1/Ship/Bay"]}],
        "children": [
            dict(path("Path1", (22, 8), low, 6.5, True), children=[ship]),
            path("Path2", (20, 14), high, 6.5, False)]}


def howitzer():
    """Boss_Level3: a gun carriage racing the tank, a cannon over its cab firing back at the tank
    and a long gun on its back firing forward at twice its own pace, so a tank that jumps past it
    is shelled from the front too."""
    w, h = 11.5, 6.0
    kids = [
        part("Treads", "howitzer_treads", (13, 2.6), (0, 0), 6, pivot=(0.5, 0)),
        part("Hull", "howitzer_hull", (12, 5), (0, 1.4), 5, pivot=(0.5, 0)),
        part("Cab", "howitzer_cab", (4, 3.2), (-3.2, 6.2), 4, pivot=(0.5, 0)),
        cannon("BackGun", (-2.0, 8.4), "howitzer_barrel", (4.6, 1.1), True, 2.6, 0.6, parent=None),
        cannon("FrontGun", (2.5, 7.2), "howitzer_barrel", (6, 1.3), False, 3.2, 0.6, always_right=True,
               shell="Shot_BossShellForward"),
    ]
    sprites = ["Treads", "Hull", "Cab", "BackGun/Barrel", "FrontGun/Barrel"]
    return ground_boss("Boss_Level3", w, h, 1200, "Boss3", "Boss_Level3", sprites, kids, charge=4, level=3)


def rocket_skill_animator(pods):
    """Idle, then the skill: the pods' lights glow 0.7 s before the first volley; volleys go while
    the skill is active (1.9 s), then the pods cool down for 2.4 s before the next."""
    glow_curves = lambda keys: [{"path": p + "/Glow", "property": "alpha", "keys": keys} for p in pods]
    return {"type": "Animator", "defaultClip": "Idle", "clips": [
        {"name": "Idle", "loop": True, "length": 1,
         "curves": glow_curves([[0, 0], [1, 0]])},
        {"name": "Skill", "length": 2.6,
         "curves": glow_curves([[0, 0.2], [0.35, 1], [0.7, 1], [2.6, 0.6]]),
         "events": [{"time": 0.7, "method": "ActiveSkill_01"}, {"time": 2.6, "method": "StopSkill_01"}]},
        {"name": "Cooldown", "length": 2.4, "curves": glow_curves([[0, 0], [2.4, 0]])}],
        "transitions": [
            {"from": "Idle", "to": "Skill", "trigger": "isUseSkill1"},
            {"from": "Skill", "to": "Cooldown", "onEnd": True},
            {"from": "Cooldown", "to": "Idle", "onEnd": True}]}


def pod(name, art, size, pos):
    return part(name, art, size, pos, 3, pivot=(0.5, 0), children=[
        {"name": "Glow", "position": [0, size[1] + 0.2], "components": [
            dict(sprite("glow_red", (1.6, 1.6), 8, layer="Effects"), color="#ffffff00")]},
        {"name": "Launch", "position": [0, size[1] + 0.3]}])


def silo():
    """Boss_Level4: a launcher truck racing the tank. Its two pods glow, then fire two rockets at a
    time, straight up; each climbs, turns and homes on the tank."""
    w, h = 10, 5.0
    kids = [
        part("Treads", "silo_treads", (11, 2.4), (0, 0), 6, pivot=(0.5, 0)),
        part("Hull", "silo_hull", (10, 4), (0, 1.3), 5, pivot=(0.5, 0)),
        part("Cab", "silo_cab", (4, 3.2), (-3.0, 5.1), 4, pivot=(0.5, 0)),
        pod("PodLeft", "silo_pod", (2.2, 3.0), (0.6, 5.1)),
        pod("PodRight", "silo_pod", (2.2, 3.0), (3.2, 5.1)),
    ]
    sprites = ["Treads", "Hull", "Cab", "PodLeft", "PodRight"]
    stage4 = {"type": "BossStage4Behavior", "Delay": 4, "Rocket": "Shot_BossRocket",
              "PlaceToSpawnRocketLeft": "PodLeft/Launch", "PlaceToSpawnRocketRight": "PodRight/Launch",
              "TimeForEachShoot": 0.9, "poolSize": 8}
    return ground_boss("Boss_Level4", w, h, 1700, "Boss4", "Boss_Level4", sprites, kids,
                       [stage4, rocket_skill_animator(["PodLeft", "PodRight"])], charge=6, level=4)


def dreadnought():
    """Boss_Level5, the last: a fortress on treads racing the tank, with a cannon firing back from
    its keep, rocket volleys from its two pods, and a gun drone on a tether that rides one of two
    paths over it: low while the tank is on the street, high while the tank flies. It unlocks
    nothing."""
    w, h = 14.5, 7.0
    drone = {"name": "Drone", "tag": "Boss", "layer": "Enemy", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2.2, 1.5]}],
        "children": [
            part("Body", "dread_drone", (2.6, 1.8), (0, 0), 7),
            {"name": "Gun", "position": [-0.6, -0.4], "components": [
                sprite("hornet_gun", (1.3, 0.42), 8, pivot=(0.08, 0.5)),
                {"type": "EnemyLook", "isLookPlayer": True, "rotationSpeed": 160},
                {"type": "EnemyShoot", "Bullet": "Shot_EnemyBullet", "PlaceToShoot": "Muzzle", "ShootCooldown": 1.4,
                 "IsDelayActive": True, "DelayTime": 2.0, "WindUp": "Muzzle/Glow", "WindUpTime": 0.5, "poolSize": 4}],
             "children": [{"name": "Muzzle", "position": [1.3, 0], "children": [glow("Glow", "red", 0.9)]}]}]}

    def path(pid, start, pts, duration, active):
        return {"name": pid, "active": active, "position": list(start), "components": [
            {"type": "TweenPreset", "tweens": [
                {"id": "fly", "kind": "path", "points": pts, "pathType": "catmullRom", "duration": duration,
                 "ease": "inOutSine", "loops": -1, "loopType": "yoyo"}]}]}

    kids = [
        part("Treads", "dread_treads", (16, 3), (0, 0), 6, pivot=(0.5, 0)),
        part("Hull", "dread_hull", (15, 5.5), (0, 1.6), 5, pivot=(0.5, 0)),
        part("Tower", "dread_tower", (5, 5.5), (1.5, 6.6), 3, pivot=(0.5, 0)),
        pod("PodLeft", "dread_pod", (2.4, 3.2), (-4.6, 6.6)),
        pod("PodRight", "dread_pod", (2.4, 3.2), (5.6, 6.6)),
        cannon("KeepGun", (-0.4, 10.2), "dread_barrel", (4.4, 1.1), True, 2.8, 0.6, parent=None),
        dict(path("DronePath1", (-6, 10), [[-9, 8.5], [-5, 11], [-1, 12], [-7, 9.5]], 4.5, True), children=[drone]),
        path("DronePath2", (-6, 15), [[-10, 17], [-3, 19], [-8, 16]], 5.0, False),
    ]
    sprites = ["Treads", "Hull", "Tower", "PodLeft", "PodRight", "KeepGun/Barrel", "DronePath1/Drone/Body"]
    stage4 = {"type": "BossStage4Behavior", "Delay": 6, "Rocket": "Shot_BossRocket",
              "PlaceToSpawnRocketLeft": "PodLeft/Launch", "PlaceToSpawnRocketRight": "PodRight/Launch",
              "TimeForEachShoot": 1.1, "poolSize": 8}
    stage2 = {"type": "BossStage2Behavior", "Boss": "DronePath1/Drone", "bossHealth": ".", "DistanceToChangeHeight": 6,
              "Path1": "DronePath1", "Path2": "DronePath2", "CoolDownChangePath": 4}
    b = ground_boss("Boss_Level5", w, h, 2000, "", "Boss_Level5", sprites, kids,
                    [stage4, rocket_skill_animator(["PodLeft", "PodRight"]), stage2], charge=5, scale=0.6, level=5)
    return b


def boss_rocket():
    return {"name": "Shot_BossRocket", "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "RigidBody", "gravityScale": 0, "mass": 0.3},
        {"type": "CircleCollider", "radius": 0.35, "isTrigger": True},
        {"type": "RocketMotion", "speed": 15, "rotateSpeed": 220, "TimeBeforeFindTarget": 0.6, "spriteHolder": "Sprite",
         "DamageObject": "Blast"},
        {"type": "OffscreenWarning", "Marker": "Marker", "Pointer": "Marker/Arrow"}, badge("shell", 1.9, "Sprite")],
        "children": [
            offscreen_marker(),
            {"name": "Sprite", "rotation": 90, "components": [sprite("boss_rocket", (1.2, 0.44), 2, layer="Projectiles")],
             "children": [{"name": "Trail", "position": [-0.6, 0], "components": [
                 {"type": "ParticleEffect", "playOnAwake": True, "looping": True, "duration": 1, "rateOverTime": 30,
                  "maxParticles": 40, "startLifetime": [0.2, 0.45], "startSpeed": [1, 2], "startSize": [0.3, 0.6],
                  "shape": "cone", "angle": 20, "shapeRotation": 180, "startColor": "#ffb13b", "startColor2": "#f4f1e6",
                  "colorOverLifetime": ["#ffffffff", "#ffffff00"], "sprite": "vehicle/fx/smoke",
                  "sortingLayer": "Effects"}]}]},
            {"name": "Blast", "active": False, "components": [
                {"type": "CircleCollider", "radius": 1.4, "isTrigger": True},
                {"type": "BombDamage", "isDamagePlayer": True, "Damage": 16}],
             "children": [flash("Fire", angle=180, rotation=90, count=18)]}]}


TEMPLATES = {
    "Boss_Level2": (["The level 2 boss, the Hornet: a gunship riding one of two flight paths that keep level with",
                     "the tank, the low one while the tank is on the street and the high one while it is 6 or more",
                     "up, choosing again every 5 s. Its chin gun turns to the tank and glows before each burst;",
                     "its bay glows before each bomb. Its attacks are what ends a run that cannot hurt it."],
                    hornet()),
    "Boss_Level2_Wreck": (["What falls out of the sky when the Hornet's health runs out."],
                          dict(wreck("Boss_Level2_Wreck", "hornet_wreck", (7, 2.4), (0.5, 1.5)),
                               components=[{"type": "RigidBody", "mass": 200, "gravityScale": 1},
                                           {"type": "BoxCollider", "size": [6, 1.6], "offset": [0, 0.8]}])),
    "Boss_Level3": (["The level 3 boss, the Howitzer: a gun carriage racing the tank down the street, a cannon",
                     "firing back at the tank and one firing forward, each muzzle glowing before it fires; its",
                     "blade holds the tank at its front."], howitzer()),
    "Boss_Level3_Wreck": (["The Howitzer burnt out where it stood."],
                          wreck("Boss_Level3_Wreck", "howitzer_wreck", (12, 4), (0, 3))),
    "Boss_Level4": (["The level 4 boss, the Silo: a launcher truck racing the tank. After 4 s its pods glow,",
                     "then fire two homing rockets at a time while the skill lasts, and cool down."], silo()),
    "Boss_Level4_Wreck": (["The Silo burnt out where it stood."], wreck("Boss_Level4_Wreck", "silo_wreck", (10, 3.5), (1, 2.5))),
    "Boss_Level5": (["The last boss, the Dreadnought: a fortress on treads racing the tank, a cannon firing back",
                     "from its keep, rocket volleys from two pods, and a gun drone riding two paths over it (low",
                     "while the tank is on the street, high while it flies). It guards no weapon."], dreadnought()),
    "Boss_Level5_Wreck": (["The Dreadnought burnt out where it stood."],
                          wreck("Boss_Level5_Wreck", "dread_wreck", (15, 5), (1, 3.5))),
    "Shot_BossRocket": (["A boss's rocket: launched straight up, it climbs for a second, then homes on the tank and",
                         "bursts on it."], boss_rocket()),
    "Shot_BossBomb": (["The Hornet's bomb: falls from its bay; bursts on the street, the tank or its shield."],
                      # Carried on at 12 while it falls: it drifts back onto a tank that drives on
                      # under the boss at the boss's pace.
                      shot("Shot_BossBomb", "shot_bomb", (0.8, 0.96), 14, [{"type": "EnemyFlyForward", "FlySpeed": 12}],
                           0.4, gravity=1,
                           burst_colours=("#ff7a1c", "#ffe36a"))),
    "Shot_BossShellSteep": (["The shell of a boss's gun facing the tank: lobbed on at 27 (about the pace the boss races at, so",
                             "it falls back as it bends), down steeply onto the tank behind the boss."],
                            shot("Shot_BossShellSteep", "shot_shell", (0.9, 0.56), 16,
                                 [{"type": "projectileMotion", "speed": -27, "TimeBeforeChangeDirection": 0,
                                   "angle": -62}], 0.35, burst_colours=("#ff7a1c", "#ffe36a"))),
    "Shot_BossShellForward": (["The shell of a boss's forward gun: flies on ahead of the boss at twice its pace and bends",
                               "down into the street."],
                              shot("Shot_BossShellForward", "shot_shell", (0.9, 0.56), 14,
                                   [{"type": "projectileMotion", "speed": 14, "TimeBeforeChangeDirection": 0.15,
                                     "angle": -35}], 0.35, burst_colours=("#ff7a1c", "#ffe36a"))),
    "Shot_BossWave": (["A boss's shock wave: sent along the street by its slam, it keeps to the street's height and",
                       "hurts the tank it meets there. It is low: a tank in the air passes over it."],
                      ground_wave("Shot_BossWave", "shock_wave", (2.2, 1.5), (1.4, 1.2))),
    "Shot_BossMine": (["The Hornet's rolling mine: dropped from its bay, it lands on the street and rolls along it",
                       "at the tank. It is low: a tank in the air passes over it."],
                      ground_wave("Shot_BossMine", "boss_mine", (1.3, 1.3), (1.1, 1.1))),
    "Boss_Level1_Slam": (["The Wrecker's slam: the ring on the street at the front of its treads, then the shock wave",
                          "along the street at the tank (bosses/BossSlam.h). Boss_Level1 carries it as a copy."],
                         slam_part(1)),
}
# The bomb keeps the boss's own art.
TEMPLATES["Shot_BossBomb"][1]["children"][0]["components"][0]["sprite"] = "bosses/boss_bomb.svg"


# ---- the arenas -----------------------------------------------------------------------------

ARENA_BOSSES = ["Boss_Level1", "Boss_Level2", "Boss_Level3", "Boss_Level4", "Boss_Level5"]
STREET_TILE = 20.02
STREET_LOOP = 200   # ten tiles: more than the widest view (a half height of 32) plus two tiles
LAMP_LOOP = 90


def arena_world():
    """A flat street without end: one long ground collider, its tiles and lamps repeating
    around the view (layers fixed to the world), under the city's backdrop."""
    length = 20000
    tiles = [{"name": "Tile%d" % (i + 1), "position": [20 * i, 0], "components": [
        make_city.sprite("world/%s.svg" % ("ground_tile_b" if i % 3 == 1 else "ground_tile"), [STREET_TILE, 14],
                         "Terrain", 0, [0, 1])]} for i in range(STREET_LOOP // 20)]
    lamps = [{"name": "Lamp%d" % (i + 1), "position": [30 * i, 0.05], "components": [
        make_city.sprite("city/streetlamp.svg", [2.6, 7.0], "Default", 0, [0.45, 0])]} for i in range(LAMP_LOOP // 30)]
    return {"name": "World", "children": [
        make_city.background(),
        {"name": "Street", "tag": "Ground", "layer": "Ground", "position": [-60, 0], "components": [
            {"type": "BoxCollider", "size": [length, 0.6], "offset": [length / 2, -0.3], "friction": 0.5},
            {"type": "BoxCollider", "size": [length, 13.4], "offset": [length / 2, -7.3], "friction": 0}]},
        {"name": "Wall", "tag": "Ground", "layer": "Ground", "position": [-60, 0], "components": [
            {"type": "BoxCollider", "size": [1, 20], "offset": [0.5, 10]}]},
        {"name": "StreetTiles", "position": [-60, 0, 0],
         "components": [{"type": "ParallaxLayer", "factor": [0, 0], "loopWidth": STREET_LOOP}], "children": tiles},
        {"name": "Lamps", "position": [0, 0, 0],
         "components": [{"type": "ParallaxLayer", "factor": [0, 0], "loopWidth": LAMP_LOOP}], "children": lamps},
    ]}


def arena_scene(number, boss):
    """The arena of one boss: the level scene's controller, vehicle, camera, HUD and panels on a
    flat street, without the track's spawner, gas stations, portals or tutorial; the controller
    brings the boss out at once (isBossArena)."""
    level = level_content.Level(number, "arena", "Boss arena %d" % number, 0, 0, None,
                                level_content.Music("music_loop", 140, []),
                                level_content.Boss(boss, (48, 0), 34), tutorial=True)
    doc = make_levels.scene(level, arena_world(), "PlayerVehicle")
    drop = {"Portals", "PortalExit", "TutorialSegment", "StartSegment", "GuideCanvas", "DynamicObstacles"}
    doc["entities"] = [e for e in doc["entities"] if e.get("name") not in drop]
    gm = doc["entities"][0]["components"][0]
    assert gm["type"] == "GameManager"
    gm["isBossArena"] = True
    gm.pop("levelSpawner", None)
    gm.pop("BossAppearCutscene", None)
    return doc


# ---- writing --------------------------------------------------------------------------------

def write_generated(root, name, header, doc):
    write_template(root, name, header + ["Written by tools/make_bosses.py; do not edit."], doc)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out-root", default=os.path.dirname(here), help="where content/ is written (default: the repository)")
    args = ap.parse_args()
    write_art(args.out_root, "bosses", ART)
    for name, (header, doc) in TEMPLATES.items():
        write_generated(args.out_root, name, header, copy.deepcopy(doc))
    scenes = os.path.join(args.out_root, "content", "scenes")
    os.makedirs(scenes, exist_ok=True)
    for i, boss in enumerate(ARENA_BOSSES, start=1):
        with open(os.path.join(scenes, "BossArena%d.json" % i), "w", encoding="utf-8") as f:
            f.write("// Boss arena %d: %s on a flat street, out at once, against the tank of the active profile.\n" % (i, boss))
            f.write("// Written by tools/make_bosses.py; do not edit.\n")
            json.dump(arena_scene(i, boss), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

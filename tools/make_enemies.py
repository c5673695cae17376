#!/usr/bin/env python3
"""Writes the street's moving enemies, their shots and their art:

    content/templates/Enemy_*.json   runner, jumper, chaser (a patroller that gives chase),
                                     flyer, gunner, bomber, rocket truck, lurker (hidden until
                                     the tank reaches its trigger)
    content/templates/Shot_Enemy*.json, Shot_BossShell.json   their bullets, bombs, rockets, the
                                     boss's cannon shell
    content/art/enemies/*.svg        every enemy's body, corpse, gun and shot

Run: python3 tools/make_enemies.py [--out-root DIR]   (DIR defaults to the repository root; the
files go to their usual paths under it). The output depends on nothing but this file and the
target helpers of make_segments.py.

Fair play: every gun shows a glow for a moment before it fires, bullets are big and bright, and
the rocket truck's launch puff shows before its rocket climbs away.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_segments import debris, health_bar  # noqa: E402
from content_files import write_art, write_template  # noqa: E402

INK = "#1b1d24"
STEEL_DARK = "#2a2e3a"
STEEL = "#5b6170"
STEEL_LIGHT = "#8d93a6"
RED = "#ff4f5e"
RED_SHADE = "#b53e2f"
RED_INK = "#5e1911"
ORANGE = "#ffb13b"
YELLOW = "#ffd04d"


# ---- art ------------------------------------------------------------------------------------
# 100 px per unit, facing left (towards the oncoming tank) for the walking kinds, facing right
# for guns (they turn to aim). Three tones per surface, one highlight, outlines of the hue.

def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + "".join("  " + line + "\n" for line in body) + "</svg>\n")


def creature(skin, shade, ink, w=80, h=170, horns=False, goggles=False, crest=False):
    """A walker on two legs, facing left: legs, torso with a shade band, arms, head, red eyes."""
    cx = w / 2
    body = [
        '<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (cx - 20, h - 62, 15, 56, STEEL, INK),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (cx + 5, h - 62, 15, 56, STEEL, INK),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="12" fill="%s" stroke="%s" stroke-width="5"/>'
        % (cx - 25, h - 118, 50, 64, skin, ink),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s"/>' % (cx - 22, h - 78, 44, 20, shade),
        '<path d="M %g %g L %g %g" stroke="%s" stroke-width="11" stroke-linecap="round"/>'
        % (cx - 20, h - 108, cx - 38, h - 84, shade),
        '<path d="M %g %g L %g %g" stroke="%s" stroke-width="11" stroke-linecap="round"/>'
        % (cx + 20, h - 108, cx + 34, h - 128, shade),
        '<circle cx="%g" cy="%g" r="25" fill="%s" stroke="%s" stroke-width="5"/>' % (cx, h - 140, skin, ink),
        '<ellipse cx="%g" cy="%g" rx="12" ry="6" fill="#ffffff" opacity="0.3"/>' % (cx - 6, h - 154),
    ]
    if goggles:
        body.append('<rect x="%g" y="%g" width="40" height="14" rx="7" fill="%s" stroke="%s" stroke-width="4"/>'
                    % (cx - 24, h - 148, "#7fd3ff", INK))
    else:
        body += ['<circle cx="%g" cy="%g" r="5" fill="%s"/>' % (cx - 11, h - 143, RED),
                 '<circle cx="%g" cy="%g" r="5" fill="%s"/>' % (cx + 5, h - 143, RED)]
    body.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                % (cx - 14, h - 128, cx + 4, h - 128, ink))
    if horns:
        body += ['<path d="M %g %g L %g %g L %g %g Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                 % (cx - 18, h - 158, cx - 26, h - 178 + 12, cx - 8, h - 163, "#f4f1e6", ink)]
    if crest:
        body += ['<path d="M %g %g Q %g %g %g %g" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
                 % (cx - 14, h - 162, cx, h - 178 + 10, cx + 16, h - 160, ORANGE)]
    return svg(w, h, body)


def corpse(skin, shade, ink, w=170, h=60):
    return svg(w, h, [
        '<rect x="10" y="22" width="130" height="30" rx="12" fill="%s" stroke="%s" stroke-width="5"/>' % (skin, ink),
        '<rect x="14" y="38" width="122" height="10" rx="5" fill="%s"/>' % shade,
        '<circle cx="140" cy="30" r="20" fill="%s" stroke="%s" stroke-width="5"/>' % (skin, ink),
        '<path d="M 132 24 L 140 32 M 140 24 L 132 32 M 146 24 L 154 32 M 154 24 L 146 32" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % ink,
    ])


def drone(colour, shade, ink, w=180, h=110, bomb_bay=False):
    """A flying machine facing left: a rounded hull, a glass eye, two rotors on masts."""
    body = [
        '<path d="M 40 30 L 40 16 M 140 30 L 140 16" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK,
        '<rect x="10" y="6" width="60" height="12" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (STEEL_LIGHT, INK),
        '<rect x="110" y="6" width="60" height="12" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (STEEL_LIGHT, INK),
        '<rect x="16" y="28" width="148" height="56" rx="24" fill="%s" stroke="%s" stroke-width="5"/>' % (colour, ink),
        '<rect x="22" y="60" width="136" height="18" rx="9" fill="%s"/>' % shade,
        '<ellipse cx="70" cy="40" rx="34" ry="7" fill="#ffffff" opacity="0.3"/>',
        '<circle cx="40" cy="54" r="14" fill="#7fd3ff" stroke="%s" stroke-width="4"/>' % INK,
        '<circle cx="38" cy="54" r="6" fill="%s"/>' % RED,
    ]
    if bomb_bay:
        body.append('<rect x="76" y="80" width="40" height="20" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (STEEL_DARK, INK))
    return svg(w, h, body)


def wreck(colour, ink, w=170, h=60):
    return svg(w, h, [
        '<path d="M 10 52 L 30 20 L 80 28 L 120 14 L 160 52 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (colour, ink),
        '<path d="M 50 40 L 70 34 M 100 38 L 120 30" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % ink,
    ])


def turret_base(w=150, h=110):
    return svg(w, h, [
        '<rect x="12" y="60" width="126" height="42" rx="12" fill="%s" stroke="%s" stroke-width="5"/>' % (STEEL, INK),
        '<rect x="16" y="84" width="118" height="14" rx="6" fill="%s"/>' % STEEL_DARK,
        '<path d="M 40 60 Q 75 10 110 60 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % ("#6e7a4a", "#2e3a1a"),
        '<ellipse cx="66" cy="40" rx="16" ry="5" fill="#ffffff" opacity="0.3"/>',
        '<circle cx="44" cy="80" r="6" fill="%s"/>' % RED, '<circle cx="106" cy="80" r="6" fill="%s"/>' % RED,
    ])


def gun_barrel(w=130, h=44):
    """Facing right, pivot at its left end (the mount)."""
    return svg(w, h, [
        '<rect x="6" y="8" width="40" height="28" rx="10" fill="%s" stroke="%s" stroke-width="5"/>' % (STEEL_DARK, INK),
        '<rect x="40" y="13" width="82" height="18" rx="7" fill="%s" stroke="%s" stroke-width="4"/>' % (STEEL_LIGHT, INK),
        '<rect x="112" y="10" width="12" height="24" rx="4" fill="%s" stroke="%s" stroke-width="4"/>' % (STEEL, INK),
    ])


def truck(w=300, h=150):
    return svg(w, h, [
        '<rect x="10" y="60" width="280" height="60" rx="16" fill="#8a5a3a" stroke="#3a2010" stroke-width="6"/>',
        '<rect x="14" y="96" width="272" height="18" rx="8" fill="#6e4630"/>',
        '<rect x="12" y="24" width="80" height="44" rx="12" fill="#a4704a" stroke="#3a2010" stroke-width="6"/>',
        '<rect x="22" y="32" width="40" height="20" rx="6" fill="#7fd3ff" stroke="%s" stroke-width="4"/>' % INK,
        '<rect x="140" y="20" width="120" height="44" rx="10" fill="%s" stroke="%s" stroke-width="6" transform="rotate(-18 200 42)"/>' % (STEEL, INK),
        '<circle cx="180" cy="34" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (ORANGE, INK),
        '<circle cx="214" cy="24" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (ORANGE, INK),
        '<circle cx="60" cy="122" r="22" fill="%s" stroke="%s" stroke-width="6"/>' % (STEEL_DARK, INK),
        '<circle cx="240" cy="122" r="22" fill="%s" stroke="%s" stroke-width="6"/>' % (STEEL_DARK, INK),
        '<circle cx="60" cy="122" r="8" fill="%s"/>' % STEEL_LIGHT, '<circle cx="240" cy="122" r="8" fill="%s"/>' % STEEL_LIGHT,
        '<ellipse cx="80" cy="68" rx="50" ry="5" fill="#ffffff" opacity="0.3"/>',
    ])


def slug(colour, core, w=60, h=36):
    return svg(w, h, [
        '<ellipse cx="30" cy="18" rx="25" ry="12" fill="%s" stroke="%s" stroke-width="4"/>' % (colour, RED_INK),
        '<ellipse cx="36" cy="15" rx="11" ry="5" fill="%s"/>' % core,
    ])


def bomb(w=60, h=70):
    return svg(w, h, [
        '<path d="M 22 10 L 38 10 L 34 22 L 26 22 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (STEEL_LIGHT, INK),
        '<circle cx="30" cy="42" r="22" fill="%s" stroke="%s" stroke-width="5"/>' % (STEEL_DARK, INK),
        '<circle cx="30" cy="42" r="8" fill="%s"/>' % RED,
        '<ellipse cx="22" cy="32" rx="7" ry="4" fill="#ffffff" opacity="0.3"/>',
    ])


def glow(colour, w=60, h=60):
    return svg(w, h, [
        '<circle cx="30" cy="30" r="26" fill="%s" opacity="0.35"/>' % colour,
        '<circle cx="30" cy="30" r="16" fill="%s" opacity="0.7"/>' % colour,
        '<circle cx="30" cy="30" r="7" fill="#ffffff"/>',
    ])


def warning_marker(w=90, h=90):
    """The badge at the view's edge for a rocket coming from off screen: a red disc with an
    exclamation mark."""
    return svg(w, h, [
        '<circle cx="45" cy="45" r="38" fill="%s" stroke="%s" stroke-width="6"/>' % (RED, RED_INK),
        '<rect x="39" y="18" width="12" height="34" rx="6" fill="#ffffff"/>',
        '<circle cx="45" cy="66" r="7" fill="#ffffff"/>',
    ])


def warning_arrow(w=140, h=60):
    """Its arrow, pointing along +x from the badge's centre to the rocket."""
    return svg(w, h, [
        '<path d="M 100 8 L 136 30 L 100 52 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (RED, RED_INK),
    ])


def enemy_rocket_art(w=80, h=30):
    return svg(w, h, [
        '<path d="M 6 8 L 16 15 L 6 22 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (ORANGE, INK),
        '<rect x="14" y="7" width="48" height="16" rx="7" fill="#f4f1e6" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M 60 7 Q 76 15 60 23 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (RED, RED_INK),
    ])


ART = {
    "runner": creature("#9ac07a", "#7a9a5a", "#2a3a1a"),
    "runner_corpse": corpse("#9ac07a", "#7a9a5a", "#2a3a1a"),
    "jumper": creature("#c07ab8", "#9a5a94", "#3a1a36", w=80, h=160, crest=True),
    "jumper_corpse": corpse("#c07ab8", "#9a5a94", "#3a1a36"),
    "chaser": creature("#d8a05a", "#b07a3a", "#4a2a10", w=90, h=180, horns=True),
    "chaser_corpse": corpse("#d8a05a", "#b07a3a", "#4a2a10"),
    "lurker": creature("#6a8aa0", "#4e6a80", "#1a2a36", w=80, h=170, goggles=True),
    "lurker_corpse": corpse("#6a8aa0", "#4e6a80", "#1a2a36"),
    "flyer": drone("#ff4f5e", "#b53e2f", "#5e1911"),
    "bomber": drone("#ffb13b", "#e8871e", "#6a3a10", bomb_bay=True),
    "drone_wreck": wreck(STEEL, INK),
    "gunner_base": turret_base(),
    "gunner_gun": gun_barrel(),
    "truck": truck(),
    "truck_wreck": wreck("#8a5a3a", "#3a2010", w=300, h=90),
    "shot_bullet": slug(RED, YELLOW),
    "shot_shell": slug(ORANGE, "#ffffff", w=80, h=50),
    "shot_bomb": bomb(),
    "shot_rocket": enemy_rocket_art(),
    "glow_red": glow(RED),
    "warning": warning_marker(),
    "warning_arrow": warning_arrow(),
    "glow_orange": glow(ORANGE),
}


# ---- templates ------------------------------------------------------------------------------

def sprite(path, size, order=2, pivot=None, layer="Enemies"):
    s = {"type": "SpriteRenderer", "sprite": "enemies/%s.svg" % path, "size": list(size), "sortingLayer": layer,
         "orderInLayer": order}
    if pivot:
        s["pivot"] = list(pivot)
    return s


def burst(name, colour, colour2, count=12, active=False):
    return {"name": name, "active": active, "components": [
        {"type": "ParticleEffect", "playOnAwake": True, "looping": False, "duration": 0.2, "rateOverTime": 0,
         "maxParticles": 24, "bursts": [{"time": 0, "count": count}], "startLifetime": [0.2, 0.45],
         "startSpeed": [2, 5], "startSize": [0.25, 0.55], "shape": "cone", "angle": 180, "shapeRotation": 90,
         "startColor": colour, "startColor2": colour2, "colorOverLifetime": ["#ffffffff", "#ffffff00"],
         "sprite": "vehicle/fx/smoke", "sortingLayer": "Effects"}]}


def wind_up(name, art, pos, size=0.7):
    """The glow a gun shows before it fires."""
    return {"name": name, "active": False, "position": list(pos), "components": [
        sprite(art, (size, size), order=8, layer="Effects")]}


def enemy_obstacle(health, damage, extra=None):
    o = {"type": "Obstacle", "Health": health, "Damage": damage, "isMovingEnemy": True, "EnemyBody": "Body",
         "EnemyDeathBody": "Corpse", "DamagedSprites": ["Body"], "HealthBar": "HealthBar/Fill",
         "ImpactSound": "audio/hit.wav", "audioSource": ".", "isUseInPooling": True}
    o.update(extra or {})
    return o


AUDIO = {"type": "AudioSource", "playOnAwake": False, "volume": 0.6, "mixerGroup": "SFX"}


def walking(name, art, health, damage, movement, size=(0.8, 1.7), mass=20, head=True, extra_children=(), friction=0.2):
    """A two-legged enemy: body, corpse, head zone to stomp, health bar, its movement components."""
    w, h = size
    children = [
        {"name": "Body", "position": [0, h / 2], "components": [sprite(art, (w + 0.1, h))]},
        {"name": "Corpse", "active": False, "position": [0, 0.2], "components": [sprite(art + "_corpse", (1.6, 0.56), order=1)]},
    ]
    if head:
        children.append({"name": "Head", "layer": "Trigger", "position": [0, h], "components": [
            {"type": "BoxCollider", "size": [w + 0.15, 0.35], "isTrigger": True},
            {"type": "EnemyTopDead", "enemy": ".."}]})
    children.append(health_bar(h + 0.45, 90))
    children += list(extra_children)
    obstacle = enemy_obstacle(health, damage, {"enemyTopDead": "Head"} if head else None)
    return {"name": name, "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "RigidBody", "mass": mass, "constraints": ["FreezeRotation"]},
        {"type": "BoxCollider", "size": [w, h], "offset": [0, h / 2], "friction": friction}, obstacle, AUDIO] + movement,
        "children": children}


def runner():
    return walking("Enemy_Runner", "runner", 10, 10, [
        {"type": "EnemyMovement", "enemyType": "Small", "speed": 20, "isfacingRight": False, "GroundLayer": ["Ground"],
         "WaitUntilSeePlayer": True}])


def jumper():
    return walking("Enemy_Jumper", "jumper", 14, 12, [
        {"type": "EnemyMovement", "enemyType": "Medium", "speed": 20, "isfacingRight": False, "GroundLayer": ["Ground"],
         "WaitUntilSeePlayer": True},
        {"type": "JumpBehavior", "jumpForce": 12000, "jumpDistance": 11, "enemyMovement": ".", "FlipTime": 0.6}],
        size=(0.8, 1.6))


def chaser():
    """A patroller between two marks; seeing the tank it gives chase. The marks stand beside it
    in the template, not under it, so they stay where the segment put them."""
    walker = walking("Walker", "chaser", 16, 10, [
        {"type": "WalkerBehavior", "speed": 2, "LimitLeft": "../LimitLeft", "LimitRight": "../LimitRight",
         "smartEnemyMovement": ".", "RadarRange": 9, "colliderFillter": ["Player"], "isFacingLeft": True,
         "isRandomJump": True, "JumpForce": 9000, "jumpRate": 3},
        {"type": "SmartEnemyMovement", "enabled": False, "startScale": [1, 1], "RadarRange": 3,
         "RadarCheckgroundOffset": [-1.2, 0.5, 0], "colliderFillter": ["Ground"]}],
        size=(0.9, 1.8), mass=60, friction=0)  # pressed down every frame, friction would hold it
    return {"name": "Enemy_Chaser", "children": [
        walker,
        {"name": "LimitLeft", "position": [-4, 0]},
        {"name": "LimitRight", "position": [4, 0]}]}


def flying(name, art, health, damage, speed, height, extra_components=(), extra_children=()):
    """A machine flying along its own x axis at a fixed height; it falls apart when it dies."""
    w, h = 1.8, 1.1
    return {"name": name, "tag": "Enemy", "layer": "Enemy", "position": [0, 0], "children": [
        {"name": "Craft", "tag": "Enemy", "layer": "Enemy", "position": [0, height], "components": [
            {"type": "RigidBody", "gravityScale": 0, "mass": 5, "constraints": ["FreezeRotation"]},
            {"type": "BoxCollider", "size": [w - 0.2, h - 0.3], "friction": 0.1},
            enemy_obstacle(health, damage),
            AUDIO,
            {"type": "EnemyFlyForward", "FlySpeed": speed}] + list(extra_components),
         "children": [
            {"name": "Body", "components": [sprite(art, (w, h))]},
            {"name": "Corpse", "active": False, "components": [sprite("drone_wreck", (1.7, 0.6), order=1)]},
            health_bar(h / 2 + 0.35, 90)] + list(extra_children)}]}


def flyer():
    return flying("Enemy_Flyer", "flyer", 10, 12, -5, 4.2)


def bomber():
    return flying("Enemy_Bomber", "bomber", 14, 8, -3, 7.5, [
        {"type": "EnemyShoot", "Bullet": "Shot_EnemyBomb", "PlaceToShoot": "Bay", "ShootCooldown": 1.8, "IsDelayActive": True,
         "DelayTime": 0.6, "WindUp": "Bay/Glow", "WindUpTime": 0.5, "poolSize": 3}],
        [{"name": "Bay", "position": [0.05, -0.55], "children": [wind_up("Glow", "glow_orange", (0, 0), 0.6)]}])


def gunner():
    gun = {"name": "Gun", "position": [-0.1, 0.85], "components": [
        sprite("gunner_gun", (1.3, 0.44), order=3, pivot=(0.08, 0.5)),
        {"type": "EnemyLook", "isLookPlayer": True, "rotationSpeed": 120},
        {"type": "EnemyShoot", "Bullet": "Shot_EnemyBullet", "PlaceToShoot": "Muzzle", "ShootCooldown": 2.4,
         "IsDelayActive": True, "DelayTime": 0.8, "WindUp": "Muzzle/Glow", "WindUpTime": 0.5, "poolSize": 3}],
        "children": [{"name": "Muzzle", "position": [1.25, 0], "children": [wind_up("Glow", "glow_red", (0, 0))]}]}
    return {"name": "Enemy_Gunner", "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "RigidBody", "mass": 80, "constraints": ["FreezeRotation"]},
        {"type": "BoxCollider", "size": [1.4, 0.9], "offset": [0, 0.45], "friction": 0.6},
        enemy_obstacle(24, 10), AUDIO],
        "children": [
            {"name": "Body", "position": [0, 0.55], "components": [sprite("gunner_base", (1.5, 1.1))], "children": [gun]},
            {"name": "Corpse", "active": False, "position": [0, 0.3], "components": [sprite("drone_wreck", (1.7, 0.6), order=1)]},
            health_bar(1.6, 100)]}


def rocket_truck():
    return {"name": "Enemy_RocketTruck", "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "RigidBody", "mass": 200, "constraints": ["FreezeRotation"]},
        {"type": "BoxCollider", "size": [2.8, 1.1], "offset": [0, 0.75], "friction": 0.6},
        enemy_obstacle(40, 15), AUDIO,
        {"type": "EnemyRocket", "Rocket": "Shot_EnemyRocket", "ShootFX": "Body/Launcher/Puff", "TimeForEachShoot": 3.5,
         "PlaceToSpawnRocket": "Body/Launcher", "poolSize": 3}],
        "children": [
            {"name": "Body", "position": [0, 0.75], "components": [sprite("truck", (3, 1.5))], "children": [
                {"name": "Launcher", "position": [0.5, 0.6], "children": [
                    {"name": "Puff", "components": [
                        {"type": "ParticleEffect", "playOnAwake": False, "looping": False, "duration": 0.3, "rateOverTime": 0,
                         "maxParticles": 16, "bursts": [{"time": 0, "count": 12}], "startLifetime": [0.3, 0.6],
                         "startSpeed": [1, 3], "startSize": [0.3, 0.6], "shape": "cone", "angle": 50, "shapeRotation": 90,
                         "startColor": "#ffb13b", "startColor2": "#f4f1e6", "colorOverLifetime": ["#ffffffff", "#ffffff00"],
                         "sprite": "vehicle/fx/smoke", "sortingLayer": "Effects"}]}]}]},
            {"name": "Corpse", "active": False, "position": [0, 0.45], "components": [sprite("truck_wreck", (3, 0.9), order=1)]},
            health_bar(1.9, 120)]}


def lurker():
    """Hidden until the tank reaches the zone 22 units before it; then it runs at the tank."""
    enemy = walking("Lurker", "lurker", 12, 10, [
        {"type": "EnemyMovement", "enemyType": "Small", "speed": 20, "isfacingRight": False, "GroundLayer": ["Ground"]}])
    enemy["position"] = [0, 0]
    return {"name": "Enemy_Lurker", "children": [
        {"name": "Zone", "layer": "Trigger", "position": [-22, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [2, 30], "offset": [0, 12]},
            {"type": "TriggerEnemy", "Enemy": "../Lurker"}]},
        enemy]}


def badge(shape, size, art):
    """The outline that tells this shot apart by its shape when the player asks for it
    (level/ShapeCues.h): "shot" for an enemy's, "shell" for the boss's."""
    return {"type": "ShapeBadge", "shape": shape, "size": round(size, 2), "art": art}


def shot(name, art, size, damage, components, radius, gravity=0, burst_colours=(RED, YELLOW)):
    return {"name": name, "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "RigidBody", "gravityScale": gravity, "mass": 0.2, "constraints": ["FreezeRotation"]},
        {"type": "CircleCollider", "radius": radius, "isTrigger": True},
        {"type": "EnemyBullet", "BulletDamage": damage, "BulletDestroyFX": "Burst", "BulletArt": "Art"},
        badge("shell" if name.startswith("Shot_Boss") else "shot", max(size) * 1.8, "Art")] + components,
        "children": [
            {"name": "Art", "components": [sprite(art, size, order=2, layer="Projectiles")]},
            burst("Burst", burst_colours[0], burst_colours[1])]}


def offscreen_marker():
    """Shown at the edge of the view while its rocket is off screen (OffscreenWarning)."""
    return {"name": "Marker", "active": False, "components": [
        sprite("warning", (0.9, 0.9), order=20, layer="WorldUI"),
        {"type": "TweenPreset", "tweens": [
            {"id": "pulse", "kind": "scale", "from": [1, 1], "to": [1.25, 1.25], "duration": 0.25, "loops": -1,
             "loopType": "yoyo", "ease": "inOutSine", "autoplay": True}]}],
        "children": [{"name": "Arrow", "components": [sprite("warning_arrow", (1.4, 0.6), order=21, layer="WorldUI")]}]}


def enemy_rocket():
    return {"name": "Shot_EnemyRocket", "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "RigidBody", "gravityScale": 0, "mass": 0.3},
        {"type": "CircleCollider", "radius": 0.3, "isTrigger": True},
        {"type": "RocketMotion", "speed": 7, "rotateSpeed": 160, "TimeBeforeFindTarget": 0.9, "spriteHolder": "Sprite",
         "DamageObject": "Blast"},
        {"type": "OffscreenWarning", "Marker": "Marker", "Pointer": "Marker/Arrow"}, badge("shot", 1.4, "Sprite")],
        "children": [
            offscreen_marker(),
            # The rocket's art points along its up axis, the way it flies.
            {"name": "Sprite", "rotation": 90, "components": [sprite("shot_rocket", (0.8, 0.3), layer="Projectiles")],
             "children": [burst("Trail", "#ffb13b", "#f4f1e6", count=6, active=True)]},
            {"name": "Blast", "active": False, "components": [
                {"type": "CircleCollider", "radius": 1.2, "isTrigger": True},
                {"type": "BombDamage", "isDamagePlayer": True, "Damage": 15}],
             "children": [burst("Fire", "#ff7a1c", "#ffe36a", count=16, active=True)]}]}


TEMPLATES = {
    "Enemy_Runner": (["Runs at the tank at 20 once it has been on screen; stomp it, saw it, shoot it."], runner()),
    "Enemy_Jumper": (["Runs at the tank and leaps over it with a flip when it comes near, then turns and runs after it."],
                     jumper()),
    "Enemy_Chaser": (["Patrols between its two marks, hopping now and then; once it sees the tank it chases it."],
                     chaser()),
    "Enemy_Flyer": (["A drone flying low at the tank along the street."], flyer()),
    "Enemy_Gunner": (["A turret on the street: its barrel follows the tank and glows before each shot."], gunner()),
    "Enemy_Bomber": (["A drone flying slowly over the street dropping bombs; its bay glows before each drop."], bomber()),
    "Enemy_RocketTruck": (["A truck launching a rocket forward every few seconds; the rocket turns back to home on the tank."],
                          rocket_truck()),
    "Enemy_Lurker": (["Hidden until the tank reaches its zone, 22 units before it; then it runs at the tank."], lurker()),
    "Shot_EnemyBullet": (["An enemy gun's bullet: flies along its x axis; hurts the tank, stopped by the ground and shield."],
                         shot("Shot_EnemyBullet", "shot_bullet", (0.6, 0.36), 8,
                              [{"type": "EnemyFlyForward", "FlySpeed": 11}], 0.22)),
    "Shot_EnemyBomb": (["A bomber's bomb: falls; bursts on the ground, the tank or its shield."],
                       shot("Shot_EnemyBomb", "shot_bomb", (0.6, 0.7), 12, [], 0.3, gravity=1,
                            burst_colours=("#ff7a1c", "#ffe36a"))),
    "Shot_EnemyRocket": (["A rocket truck's rocket: climbs away, then homes on the tank and bursts on it."], enemy_rocket()),
    "Shot_BossShell": (["The boss cannon's shell: flies off its muzzle with the boss's own speed and bends down into the street."],
                       shot("Shot_BossShell", "shot_shell", (0.9, 0.56), 14,
                            [{"type": "projectileMotion", "speed": 14, "TimeBeforeChangeDirection": 0.15, "angle": 40}],
                            0.35, burst_colours=("#ff7a1c", "#ffe36a"))),
}


def write_generated(root, name, header, doc):
    write_template(root, name, header + ["Written by tools/make_enemies.py; do not edit."], doc)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out-root", default=os.path.dirname(here), help="where content/ is written (default: the repository)")
    args = ap.parse_args()
    write_art(args.out_root, "enemies", ART)
    for name, (header, doc) in TEMPLATES.items():
        write_generated(args.out_root, name, header, doc)


if __name__ == "__main__":
    main()

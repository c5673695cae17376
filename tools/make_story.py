#!/usr/bin/env python3
"""Writes the story scene, content/scenes/StoryScene.json, and its art under content/art/ui/story/:
four illustrated pages of how the tank came to be, turning by themselves (or on NEXT), with SKIP
always at hand; the last page leads to the home scene.
    python3 tools/make_story.py [--out-root DIR]
The files go under DIR (the repository root unless given) at their usual paths."""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui_kit import (rt, fill_rt, ent, image, text, label, big_button, navigator, loading_screen,  # noqa: E402
                    overlay_canvas, NAVY, WHITE, YELLOW)

STORY = "ui/story/"
PAGE_SECONDS = 4.5

ART = {
    # The comic panel's frame: a thick ink border with rounded corners (9-sliced, hollow).
    "frame.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <path d="M 0 0 L 160 0 L 160 160 L 0 160 Z M 16 36 Q 16 16 36 16 L 124 16 Q 144 16 144 36 L 144 124 Q 144 144 124 144 L 36 144 Q 16 144 16 124 Z" fill="#0d1724" fill-rule="evenodd"/>
  <path d="M 16 36 Q 16 16 36 16 L 124 16 Q 144 16 144 36 L 144 124 Q 144 144 124 144 L 36 144 Q 16 144 16 124 Z" fill="none" stroke="#f4f1e6" stroke-width="6"/>
</svg>
""",
    # A calm sky over the bay with a low sun.
    "sky_day.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="520" viewBox="0 0 1000 520">
  <defs><linearGradient id="s" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0%" stop-color="#8fd3f4"/><stop offset="100%" stop-color="#dff4ff"/></linearGradient></defs>
  <rect width="1000" height="520" fill="url(#s)"/>
  <circle cx="760" cy="180" r="86" fill="#ffe58a"/>
  <circle cx="760" cy="180" r="64" fill="#ffd04d"/>
</svg>
""",
    # The same sky when the alarm goes: red haze and smoke.
    "sky_alarm.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="520" viewBox="0 0 1000 520">
  <defs><linearGradient id="s" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0%" stop-color="#1b1528"/><stop offset="55%" stop-color="#b53e2f"/>
    <stop offset="100%" stop-color="#ffb13b"/></linearGradient></defs>
  <rect width="1000" height="520" fill="url(#s)"/>
  <g fill="#2a2e3a" opacity="0.55">
    <circle cx="180" cy="150" r="70"/><circle cx="250" cy="120" r="60"/><circle cx="320" cy="160" r="54"/>
    <circle cx="640" cy="110" r="64"/><circle cx="710" cy="90" r="50"/>
  </g>
</svg>
""",
    # The crew's garage: corrugated wall, a lamp and tools on a board.
    "garage_wall.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="520" viewBox="0 0 1000 520">
  <rect width="1000" height="520" fill="#5b6170"/>
  <g fill="#4d5262">
    <rect x="0" y="0" width="40" height="420"/><rect x="80" y="0" width="40" height="420"/>
    <rect x="160" y="0" width="40" height="420"/><rect x="240" y="0" width="40" height="420"/>
    <rect x="320" y="0" width="40" height="420"/><rect x="400" y="0" width="40" height="420"/>
    <rect x="480" y="0" width="40" height="420"/><rect x="560" y="0" width="40" height="420"/>
    <rect x="640" y="0" width="40" height="420"/><rect x="720" y="0" width="40" height="420"/>
    <rect x="800" y="0" width="40" height="420"/><rect x="880" y="0" width="40" height="420"/>
    <rect x="960" y="0" width="40" height="420"/>
  </g>
  <rect x="0" y="420" width="1000" height="100" fill="#2a2e3a"/>
  <rect x="0" y="414" width="1000" height="12" fill="#ffd04d"/>
  <rect x="640" y="70" width="280" height="170" rx="16" fill="#8a6a4a" stroke="#1b1d24" stroke-width="5"/>
  <g stroke="#1b1d24" stroke-width="5" stroke-linecap="round" fill="#a9afc0">
    <path d="M 690 100 L 690 200"/><rect x="672" y="92" width="36" height="22" rx="8"/>
    <path d="M 760 100 L 760 210"/><circle cx="760" cy="96" r="14"/>
    <path d="M 830 96 L 870 210" /><path d="M 870 96 L 830 210"/>
  </g>
  <path d="M 150 0 L 150 60" stroke="#1b1d24" stroke-width="5"/>
  <path d="M 110 60 L 190 60 L 170 90 L 130 90 Z" fill="#ffd04d" stroke="#1b1d24" stroke-width="5" stroke-linejoin="round"/>
  <path d="M 130 90 L 60 300 L 240 300 L 170 90 Z" fill="#fff6c2" opacity="0.25"/>
</svg>
""",
    # A comic burst: something big just happened.
    "burst.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">
  <path d="M 200 10 L 236 120 L 340 60 L 290 168 L 392 200 L 290 232 L 340 340 L 236 280 L 200 390 L 164 280 L 60 340 L 110 232 L 8 200 L 110 168 L 60 60 L 164 120 Z" fill="#ffd04d" stroke="#7a5200" stroke-width="8" stroke-linejoin="round"/>
  <path d="M 200 70 L 222 150 L 290 120 L 256 186 L 330 200 L 256 214 L 290 280 L 222 250 L 200 330 L 178 250 L 110 280 L 144 214 L 70 200 L 144 186 L 110 120 L 178 150 Z" fill="#ffffff" fill-opacity="0.45"/>
</svg>
""",
    # The road the last page rolls along.
    "road.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="140" viewBox="0 0 1000 140">
  <rect x="0" y="0" width="1000" height="20" fill="#6e6880"/>
  <rect x="0" y="20" width="1000" height="120" fill="#5b5569"/>
  <g fill="#f4f1e6"><rect x="40" y="70" width="120" height="14" rx="7"/><rect x="300" y="70" width="120" height="14" rx="7"/>
  <rect x="560" y="70" width="120" height="14" rx="7"/><rect x="820" y="70" width="120" height="14" rx="7"/></g>
</svg>
""",
}


def img(name, sprite, pos, size, amin=(0.5, 0.5), color=WHITE, rotation=None, flip=False, aspect=True):
    e = ent(name, [rt(amin, amin, (0.5, 0.5), size), image(None, color, preserveAspect=aspect) | {"sprite": sprite}],
            pos=pos)
    if rotation:
        e["rotation"] = rotation
    if flip:
        e["scale"] = [-1, 1]
    return e


def tank(name, pos, scale=1.0):
    """The medium tank with its driver, from the vehicle's own art."""
    s = scale
    return ent(name, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (400 * s, 260 * s))], [
        img("Driver", "vehicle/driver_body.svg", (-10 * s, 70 * s), (80 * s, 80 * s)),
        img("Face", "vehicle/driver_face_normal.svg", (-6 * s, 112 * s), (100 * s, 100 * s)),
        img("Hull", "vehicle/hull_medium.svg", (0, -10 * s), (360 * s, 116 * s)),
        img("Tread", "vehicle/tread_medium.svg", (0, -78 * s), (350 * s, 72 * s)),
        img("Saw", "vehicle/modules/saw_arm.svg", (170 * s, 0), (120 * s, 92 * s)),
    ], pos=pos)


def art_layer(children):
    # The picture inside the frame, cut to it.
    return ent("Art", [rt((0, 0), (1, 1), (0.5, 0.5), (-24, -24)),
                       {"type": "ScrollView", "content": "Picture", "horizontal": False, "vertical": False}], [
        ent("Picture", [fill_rt()], children)])


def page(n, caption, children):
    frame = ent("Frame", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1500, 720))], [
        art_layer(children),
        ent("Border", [fill_rt(), image("frame.svg", folder=STORY, sliced=50, borderScale=0.9)]),
    ], pos=(0, 70))
    cap = ent("Caption", [rt((0.5, 0), (0.5, 0), (0.5, 0), (1240, 150)), image("panel_light.svg", sliced=40)], [
        ent("Text", [rt((0, 0), (1, 1), (0.5, 0.5), (-80, -30)), text(caption, 42, NAVY, outline=0, wrap=True)]),
    ], pos=(0, 40))
    # Each page slides in from the right.
    return ent("Page%d" % n, [fill_rt(), {"type": "TweenPreset", "tweens": [
        {"id": "in", "kind": "anchorMove", "from": [220, 0], "to": [0, 0], "duration": 0.45, "ease": "outCubic",
         "autoplay": True, "realTime": True}]}], [frame, cap], active=n == 1)


def pages():
    city = [
        img("Sky", STORY + "sky_day.svg", (0, 0), (1460, 700), aspect=False),
        img("Cloud", "city/cloud_1.svg", (-420, 220), (300, 120)),
        img("SkylineFar", "city/skyline_far.svg", (0, -60), (1600, 270), color="#d9eef9", aspect=False),
        img("SkylineMid", "city/skyline_mid.svg", (100, -150), (1700, 300), aspect=False),
        img("Billboard", "city/billboard.svg", (430, -120), (330, 250)),
        img("Lamp", "city/streetlamp.svg", (-560, -170), (110, 300)),
        img("Street", "world/ground_tile.svg", (0, -320), (1600, 110), aspect=False),
    ]
    invasion = [
        img("Sky", STORY + "sky_alarm.svg", (0, 0), (1460, 700), aspect=False),
        img("SkylineFar", "city/skyline_far.svg", (0, -60), (1600, 270), color="#4a2a35", aspect=False),
        img("Burst", STORY + "burst.svg", (200, 20), (520, 520)),
        img("BossTreads", "world/boss1_treads.svg", (180, -230), (560, 140)),
        img("BossHull", "world/boss1_hull.svg", (170, -90), (470, 270)),
        img("BossCab", "world/boss1_cab.svg", (240, 110), (330, 260)),
        img("BossArm", "world/boss1_arm.svg", (-190, -40), (440, 70), rotation=-12),
        img("Wreck", "world/ramp_car.svg", (-470, -260), (300, 150)),
        img("Street", "world/ground_tile.svg", (0, -320), (1600, 110), aspect=False),
    ]
    garage = [
        img("Wall", STORY + "garage_wall.svg", (0, 0), (1460, 700), aspect=False),
        tank("Tank", (-120, -150), 1.25),
        img("Spark1", "vehicle/fx/spark.svg", (180, -60), (90, 90)),
        img("Spark2", "vehicle/fx/spark.svg", (240, -20), (60, 60)),
        img("Wrench", "ui/level/icon_wrench.svg", (-520, -250), (120, 120), rotation=-70),
        img("Fuel", "ui/level/icon_fuel.svg", (520, -200), (120, 120)),
    ]
    rollout = [
        img("Sky", STORY + "sky_day.svg", (0, 0), (1460, 700), aspect=False),
        img("SkylineMid", "city/skyline_mid.svg", (0, -60), (1700, 300), color="#cfe6f2", aspect=False),
        img("Road", STORY + "road.svg", (0, -290), (1600, 180), aspect=False),
        img("Lines", "ui/level/speed_lines.svg", (0, 0), (1460, 700), color="#ffffffaa", aspect=False),
        img("Trail", "vehicle/speed_trail.svg", (-430, -150), (520, 130)),
        img("Star", STORY + "burst.svg", (420, 150), (260, 260)),
        tank("Tank", (40, -110), 1.15),
    ]
    return [
        page(1, "Rivet Bay was a quiet city of cranes, lamps and billboards...", city),
        page(2, "...until the scrap boss rolled in, eating cars and lamp posts!", invasion),
        page(3, "Across town, in a garage, a small crew built a small tank.", garage),
        page(4, "Your turn now: fuel it, arm it, flip it. Roll out!", rollout),
    ]


def scene():
    controls = ent("StoryControls", [fill_rt(), navigator(["StoryNext", "StorySkip"], "StorySkip", default=0)], [
        big_button("StoryNext", "NEXT", "green", [{"target": "/StoryController", "component": "StorySceneController",
                                                   "method": "NextPage"}], (-180, 110), (300, 110), "icon_play.svg",
                   40, amin=(1, 0)),
        big_button("StorySkip", "SKIP", "grey", [{"target": "/StoryController", "component": "StorySceneController",
                                                  "method": "LoadHomeScene"}], (-130, -70), (220, 90), None, 36,
                   amin=(1, 1)),
        label("PageCounter", "1 / 4", (0, 0), (0, 0.5), (60, 110), (200, 60), 40, YELLOW, "MiddleLeft"),
    ])
    canvas = ent("StoryCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                  "sortingOrder": 10}],
                 [ent("Backdrop", [fill_rt(), image(None, "#1b1528ff")]), ent("Pages", [fill_rt()], pages()), controls])
    controller = ent("StoryController", [{"type": "StorySceneController", "storySceneLoader": "/SceneLoader",
                                          "pages": ["/StoryCanvas/Pages/Page%d" % n for n in range(1, 5)],
                                          "pageSeconds": PAGE_SECONDS,
                                          "pageCounter": "/StoryCanvas/StoryControls/PageCounter"}])
    sound = ent("SoundManager", [
        {"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
         "exposed": [{"name": "sfxVolume", "group": "SFX"}, {"name": "musicVolume", "group": "Music"}]},
        {"type": "AudioSource", "playOnAwake": False, "loop": False, "volume": 0.55, "mixerGroup": "SFX"},
        {"type": "SoundManager", "audioSource": ".", "audioMixer": ".", "buttonSFXClip": "audio/click.wav"},
    ], tag="SoundManager")
    music = ent("MenuMusic", [{"type": "AudioSource", "clip": "audio/music_loop.wav", "playOnAwake": False,
                               "loop": True, "volume": 0.35, "mixerGroup": "Music"},
                              {"type": "DonDestroyOnLoading", "BGM": "audio/music_loop.wav"}])
    camera = ent("MainCamera", [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#1b1528"}],
                 tag="MainCamera", pos=(0, 0, -10))
    return {"frameRate": 300, "entities": [
        ent("SceneLoader", [{"type": "SceneLoader", "loadingScreen": "/Overlay/LoadingScreen"}]),
        controller, sound, music, camera, canvas, overlay_canvas([loading_screen()])]}


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Writes the story scene and its art.")
    ap.add_argument("--out-root", default=os.path.dirname(here),
                    help="root under which content/ is written (default: the repository root)")
    args = ap.parse_args(argv)
    folder = os.path.join(args.out_root, "content", "art", "ui", "story")
    os.makedirs(folder, exist_ok=True)
    for name, svg in ART.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(svg)
    out = os.path.join(args.out_root, "content", "scenes", "StoryScene.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write("// The story scene: four illustrated pages, then the home scene. Written by\n")
        f.write("// tools/make_story.py; edit that and regenerate.\n")
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the level scenes, content/scenes/LevelN.json: the level controller, the vehicle, the
world, the camera, the HUD and every panel of a level. Everything here is shared; what makes a
level its own (world template, boss and its entrance, music, length, reward, prices) is its entry
in tools/level_content.py. Without --level every level is written; the other options change the
one level written:
    python3 tools/make_levels.py [--out-root DIR] [--level N] [--world TEMPLATE] [--boss TEMPLATE]
                                 [--music CLIP] [--placeholder] [--vehicle TEMPLATE]
The files go to DIR/content/scenes/ (DIR: the repository root unless given)."""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_content  # noqa: E402

from ui_kit import (rt, fill_rt, ent, image, text, call, gated, button_sfx, label, icon, big_button, bar, dim,
                     panel_box, ribbon, pop_tweens, stat, navigator, popup, close_action, ok_button, loading_screen,
                     overlay_canvas, hp_picture, NAVY,
                     WHITE, YELLOW, GREEN, RED, BLUE, ORANGE)

# ---------------------------------------------------------------------------------------------
# HUD


def hud():
    fuel_chip = ent("FuelChip", [rt((0, 1), (0, 1), (0, 1), (420, 100)), image("hud_chip.svg", sliced=30)], [
        icon("Icon", "icon_fuel.svg", (0, 0.5), (16, 0), 72, pivot=(0, 0.5)),
        label("Caption", "FUEL", (0, 1), (0, 1), (104, -10), (120, 30), 22, "#b9c7d6", "MiddleLeft", 0),
        label("CurrentFuel", "100", (0, 0), (0, 0), (104, 8), (150, 58), 48, WHITE, "MiddleLeft", 4),
        label("MaxFuel", "100", (0, 0), (0, 0), (254, 10), (140, 44), 30, "#b9c7d6", "MiddleLeft", 3),
        label("Slash", "/", (0, 0), (0, 0), (232, 10), (30, 44), 30, "#b9c7d6", "MiddleCenter", 3),
        ent("LowFuel", [rt((0, 0), (0, 0), (0, 1), (300, 70)),
                        text("LOW FUEL!", 40, RED, "MiddleLeft", 5),
                        {"type": "TweenPreset", "tweens": [
                            {"id": "blink", "kind": "scale", "from": 1, "to": 1.15, "duration": 0.4, "loops": -1,
                             "loopType": "yoyo", "ease": "inOutSine", "autoplay": True, "realTime": True}]}],
            pos=(16, -100), active=False),
    ], pos=(30, -30))
    health = ent("HealthChip", [rt((0, 1), (0, 1), (0, 1), (420, 84)), image("hud_chip.svg", sliced=30)], [
        icon("Icon", "icon_heart.svg", (0, 0.5), (18, 0), 60, pivot=(0, 0.5)),
        bar("VehicleHUDDamageFX", (92, 0), (300, 40), "#ffffff", amin=(0, 0.5), pivot=(0, 0.5), value=1, max_value=1),
        bar("VehicleHealthHUD", (92, 0), (300, 40), GREEN, amin=(0, 0.5), pivot=(0, 0.5), value=1, max_value=1,
            back=False, extra_comps=[{"type": "TweenPreset", "tweens": [
                {"id": "1", "kind": "punchScale", "to": [0.12, 0.25], "duration": 0.3, "vibrato": 8}]}]),
        label("HealthText", "120/120", (0, 0.5), (0.5, 0.5), (242, 2), (300, 40), 26, WHITE, "MiddleCenter", 3),
    ], pos=(30, -142))

    distance = ent("DistancePanel", [rt((0.5, 1), (0.5, 1), (0.5, 1), (820, 130))], [
        label("CurrentDistance", "0", (0.5, 1), (1, 1), (-6, -4), (300, 62), 54, WHITE, "MiddleRight", 5),
        label("Unit", "m", (0.5, 1), (0, 1), (4, -14), (40, 46), 32, "#b9c7d6", "MiddleLeft", 3),
        label("TargetDistance", "1000", (1, 1), (1, 1), (-56, -20), (220, 40), 28, "#b9c7d6", "MiddleRight", 3),
        bar("DistanceBar", (0, -86), (740, 44), GREEN, amin=(0.5, 1), pivot=(0.5, 0.5), value=0, max_value=1,
            on_change=[call("displacementBarColorHandler")]),
        icon("FinishFlag", "icon_flag.svg", (1, 1), (-10, -72), 76),
    ], pos=(0, -18))

    coins = ent("CoinChip", [rt((1, 1), (1, 1), (1, 1), (300, 100)), image("hud_chip.svg", sliced=30)], [
        icon("Icon", "icon_coin.svg", (0, 0.5), (16, 0), 70, pivot=(0, 0.5)),
        label("Coins", "0", (0, 0.5), (0, 0.5), (100, 2), (184, 64), 50, YELLOW, "MiddleLeft", 4),
    ], pos=(-170, -30))

    pause = ent("PauseButton", [rt((1, 1), (1, 1), (1, 1), (110, 110)),
                                image("button_blue.svg", sliced=40, borderScale=0.8, raycast=True),
                                {"type": "Button", "onClick": [button_sfx(), call("PauseGame")]}],
                [icon("Icon", "icon_pause.svg", (0.5, 0.5), (0, 6), 62)], pos=(-30, -26))

    gas_ahead = ent("GasStationText", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (620, 96)),
                                       image("button_orange.svg", sliced=40, borderScale=0.7),
                                       {"type": "TweenPreset", "tweens": [
                                           {"id": "pulse", "kind": "scale", "from": 1, "to": 1.06, "duration": 0.5,
                                            "loops": -1, "loopType": "yoyo", "ease": "inOutSine", "autoplay": True}]}],
                    [icon("Icon", "icon_fuel.svg", (0, 0.5), (26, 2), 62, pivot=(0, 0.5)),
                     label("Label", "GAS STATION AHEAD", (0.5, 0.5), (0.5, 0.5), (34, 6), (520, 60), 38)],
                    pos=(0, -210), active=False)

    speed = ent("SpeedModeTile", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (560, 150)),
                                  pop_tweens()], [
        label("Title", "SPEED MODE!", (0.5, 1), (0.5, 1), (0, 0), (560, 84), 66, YELLOW, outline=6,
              shadowOffset=[0, -6], shadowColor="#0d172480"),
        label("Timer", "0.00", (0.5, 0), (0.5, 0), (0, 8), (300, 58), 46, WHITE, outline=4),
    ], pos=(0, -330))
    timer_fx = {"type": "TweenPreset", "tweens": [
        {"id": "1", "kind": "punchScale", "to": [0.35, 0.35], "duration": 0.4, "vibrato": 6}]}
    speed["children"][1]["components"].append(timer_fx)

    combo = ent("ComboTitle", [rt((1, 0.5), (1, 0.5), (1, 0.5), (360, 200)), pop_tweens()], [
        label("Caption", "COMBO", (0.5, 1), (0.5, 1), (0, 0), (360, 70), 50, ORANGE, outline=5),
        ent("ComboValue", [rt((0.5, 0), (0.5, 0), (0.5, 0), (360, 110)),
                           text("2", 96, WHITE, outline=6), {"type": "TweenPreset", "tweens": [
                               {"id": "1", "kind": "punchScale", "to": [0.4, 0.4], "duration": 0.35,
                                "vibrato": 6}]}]),
        label("X", "x", (0.5, 0), (0.5, 0), (-96, 22), (60, 60), 52, ORANGE, outline=4),
    ], pos=(-50, 140), active=False)
    combo_lost = ent("ComboLost", [rt((1, 0.5), (1, 0.5), (1, 0.5), (420, 80)),
                                   text("COMBO LOST", 44, "#ff4f5e00", outline=0),
                                   {"type": "TweenPreset", "tweens": [
                                       {"id": "1", "kind": "color", "from": [1, 0.31, 0.37, 1],
                                        "to": [1, 0.31, 0.37, 0], "duration": 0.9, "ease": "inQuad"}]}],
                     pos=(-50, 40))

    jump = ent("JumpControl", [rt((0, 0), (0, 0), (0.5, 0.5), (250, 250)),
                               image("round_button.svg", raycast=True),
                               {"type": "ActionButton", "action": "jump", "pressScale": 0.9},
                               {"type": "CanvasGroup"}],
               [icon("Icon", "icon_jump.svg", (0.5, 0.5), (0, 14), 110),
                label("Label", "JUMP", (0.5, 0), (0.5, 0), (0, 34), (200, 44), 32, WHITE, outline=3)],
               pos=(190, 190))
    flip = ent("FlipControl", [rt((1, 0), (1, 0), (0.5, 0.5), (250, 250)),
                               image("round_button.svg", raycast=True),
                               {"type": "ActionButton", "action": "flip", "pressScale": 0.9},
                               {"type": "CanvasGroup"}],
               [icon("Icon", "icon_flip.svg", (0.5, 0.5), (0, 14), 110),
                label("Label", "HOLD: FLIP", (0.5, 0), (0.5, 0), (0, 34), (220, 44), 28, WHITE, outline=3)],
               pos=(-190, 190))

    boss_panel = ent("BossPanel", [rt((0.5, 1), (0.5, 1), (0.5, 1), (760, 110))], [
        icon("Icon", "icon_skull.svg", (0, 0.5), (0, 0), 84, pivot=(0, 0.5)),
        label("Name", "BOSS", (0, 1), (0, 1), (100, 0), (300, 44), 34, RED, "MiddleLeft"),
        bar("BossHealthBar", (100, -6), (640, 44), RED, amin=(0, 0.5), pivot=(0, 0.5), value=1, max_value=1),
        label("HPValue", "", (1, 1), (1, 1), (0, 0), (300, 44), 34, WHITE, "MiddleRight"),
    ], pos=(0, -30), active=False)

    handed = {"type": "HandedControls", "jumpControl": "/GameplayCanvas/UI_handeler/JumpControl",
              "flipControl": "/GameplayCanvas/UI_handeler/FlipControl",
              "flipCaption": "/GameplayCanvas/UI_handeler/FlipControl/Label"}
    # The time against the best run, when a stretch ends (level/GhostRun.h).
    # Below the SPEED MODE tile, which a stretch often ends under.
    split = label("Split", "", (0.5, 1), (0.5, 1), (0, -430), (600, 80), 64, YELLOW, outline=5)
    controls = ent("UI_handeler", [fill_rt(), handed], [fuel_chip, health, distance, coins, pause, gas_ahead, combo,
                                                combo_lost, jump, flip, split])
    distance_fx = {"type": "TweenPreset", "tweens": [
        # Quick off the top: the boss bar comes in where it was, at once.
        {"id": "1", "kind": "anchorMove", "to": [0, 260], "relative": True, "duration": 0.35, "ease": "outCubic"}]}
    distance["components"].append(distance_fx)

    speed_lines = ent("FastTrailLinesFX", [fill_rt(), image("speed_lines.svg", "#ffffffcc"),
                                           {"type": "TweenPreset", "tweens": [
                                               {"id": "1", "kind": "anchorMove", "from": [80, 0], "to": [-80, 0],
                                                "duration": 0.25, "loops": -1, "ease": "linear",
                                                "autoplay": True}]}], active=False)
    damage = ent("DamageFading", [fill_rt(), image(None, "#ff1e3c00"),
                                  {"type": "TweenPreset", "tweens": [
                                      {"id": "1", "kind": "color", "from": [1, 0.12, 0.24, 0.45],
                                       "to": [1, 0.12, 0.24, 0], "duration": 0.45, "ease": "outQuad",
                                       "realTime": True, "onComplete": [{"method": "SetActive", "arg": False}]}]}], active=False)
    return ent("GameplayCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                   "sortingOrder": 10}],
               [speed_lines, damage, controls, speed, boss_panel])


# ---------------------------------------------------------------------------------------------
# Panels


def pause_ui():
    content = ent("PauseContent", [fill_rt(), navigator(["Box/Resume", "Box/Settings", "Box/PauseRestart",
                                                         "Box/PauseHome"],
                                                        "Box/Resume")], [
        panel_box("Box", (700, 700), [
            ribbon("PAUSED", 0, BLUE),
            big_button("Resume", "RESUME", "green", [call("ResumeGame")], (0, 150), (460, 124), "icon_play.svg"),
            big_button("Settings", "SETTINGS", "blue", [call("OpenSettings")], (0, 0), (460, 124), "icon_gear.svg"),
            big_button("PauseRestart", "RESTART", "orange", [call("RestartLevel")], (0, -150),
                       (460, 124), "icon_restart.svg"),
            gated(big_button("PauseHome", "HOME", "grey", [call("OnHome")], (0, -290), (300, 100), "icon_home.svg", 36),
                  "HomeScene"),
        ], pos=(0, -20), extra=[pop_tweens("open", "close")]),
    ])
    content["children"][0]["components"][-1]["tweens"][0]["autoplay"] = True
    # Left: the volumes. Right: the player's own settings (level/PlayerSettings.h), one button
    # each, and RESTORE BACKUP with its confirmation.
    sp = "/PanelCanvas/PauseUI/SettingsPanel/"
    toggles = [("FrameRate", "CycleFrameRate"), ("VSync", "ToggleVSync"), ("FlipMode", "ToggleFlipMode"),
               ("ScreenShake", "ToggleScreenShake"), ("Handed", "ToggleLeftHanded"), ("ShapeCues", "ToggleShapeCues"),
               ("LargeText", "ToggleLargeText")]

    def setting(name, method, y, colour="blue"):
        return big_button(name, "", colour, [call(method, sp[:-1], "PlayerSettings")], (360, y), (620, 80), fsize=30)

    restore = popup("RestoreConfirm", "", [
        big_button("RestoreKeep", "KEEP", "grey", [call("CloseRestore", sp[:-1], "PlayerSettings")], (-170, -100),
                   (280, 110)),
        big_button("RestoreYes", "RESTORE", "green", [call("RestoreNewestBackup", sp[:-1], "PlayerSettings")],
                   (170, -100), (280, 110))])
    buttons = ["Box/JumpKey", "Box/FlipKey"] + ["Box/" + n for n, _ in toggles] + ["Box/RestoreBackup", "Box/Back"]
    player_settings = {"type": "PlayerSettings", "frameRateLabel": sp + "Box/FrameRate/Label",
                       "vsyncLabel": sp + "Box/VSync/Label", "flipLabel": sp + "Box/FlipMode/Label",
                       "shakeLabel": sp + "Box/ScreenShake/Label", "handLabel": sp + "Box/Handed/Label",
                       "shapeCuesLabel": sp + "Box/ShapeCues/Label", "largeTextLabel": sp + "Box/LargeText/Label",
                       "jumpKeyLabel": sp + "Box/JumpKey/Label", "flipKeyLabel": sp + "Box/FlipKey/Label",
                       "restorePanel": sp + "RestoreConfirm", "restoreMessage": sp + "RestoreConfirm/Box/Message",
                       "restoreConfirm": sp + "RestoreConfirm/Box/RestoreYes"}
    settings = ent("SettingsPanel", [fill_rt(), navigator(buttons, "Box/Back", default=len(buttons) - 1) |
                                     {"sliders": ["Box/SfxSlider", "Box/MusicSlider"]}, player_settings], [
        panel_box("Box", (1500, 900), [
            ribbon("SETTINGS", 0, BLUE),
            icon("SfxIcon", "icon_speaker.svg", (0.5, 0.5), (-640, 150), 80),
            label("SfxLabel", "EFFECTS", (0.5, 0.5), (0, 0.5), (-580, 190), (300, 44), 32, "#b9c7d6", "MiddleLeft", 0),
            bar("SfxSlider", (-290, 136), (560, 50), YELLOW, value=1, max_value=1, interactable=True, handle=True,
                on_change=[call("SetSFXVolume", "/SoundManager", "SoundManager")]),
            icon("MusicIcon", "icon_music.svg", (0.5, 0.5), (-640, -20), 80),
            label("MusicLabel", "MUSIC", (0.5, 0.5), (0, 0.5), (-580, 20), (300, 44), 32, "#b9c7d6", "MiddleLeft", 0),
            bar("MusicSlider", (-290, -34), (560, 50), YELLOW, value=1, max_value=1, interactable=True, handle=True,
                on_change=[call("SetMusicVolume", "/SoundManager", "SoundManager")]),
            # The keys and buttons of JUMP and FLIP: press, then the key or button to use.
            big_button("JumpKey", "", "grey", [call("CaptureJumpKey", sp[:-1], "PlayerSettings")], (-330, -140),
                       (620, 80), fsize=26),
            big_button("FlipKey", "", "grey", [call("CaptureFlipKey", sp[:-1], "PlayerSettings")], (-330, -235),
                       (620, 80), fsize=26),
        ] + [setting(n, m, 300 - 88 * k) for k, (n, m) in enumerate(toggles)] + [
            big_button("RestoreBackup", "RESTORE A BACKUP", "orange", [call("OpenRestore", sp[:-1], "PlayerSettings")],
                       (-330, -330), (620, 80), fsize=30),
            big_button("Back", "BACK", "green",
                       [call("SaveAudioSettings", "/SoundManager", "SoundManager"), call("CloseSettings")],
                       (360, -345), (380, 110), "icon_play.svg"),
        ], pos=(0, -20), extra=[pop_tweens("open", "close")]),
        restore,
    ], active=False)
    settings["children"][0]["components"][-1]["tweens"][0]["autoplay"] = True
    return ent("PauseUI", [fill_rt()], [dim(), content, settings], active=False)


def game_over_ui():
    box = panel_box("Box", (920, 880), [
        ribbon("GAME OVER", 0, RED, 700, 64),
        label("Reason", "", (0.5, 1), (0.5, 1), (0, -100), (700, 56), 44, YELLOW, outline=4),
        label("Reached", "DISTANCE REACHED", (0.5, 1), (0.5, 1), (0, -150), (600, 40), 28, "#b9c7d6", outline=0),
        bar("ProgressBar", (-50, 215), (640, 50), ORANGE, value=0, max_value=1),
        label("Percent", "0%", (0.5, 0.5), (0, 0.5), (290, 217), (140, 60), 46, WHITE, "MiddleLeft"),
        ent("Stats", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (720, 210))], [
            stat("Flips", "icon_flip.svg", "FLIPS", -240),
            stat("Coins", "icon_coin.svg", "COINS", 0),
            stat("Kills", "icon_kill.svg", "KILLS", 240)], pos=(0, 60)),
        big_button("Checkpoint", "CHECKPOINT", "green", [call("RestartAtLastCheckpoint")], (-205, -115), (400, 124),
                   "icon_flag.svg", 36),
        big_button("Restart", "RESTART", "orange", [call("RestartLevel")], (205, -115), (400, 124),
                   "icon_restart.svg", 40),
        gated(big_button("Home", "HOME", "grey", [call("OnHome")], (-290, -240), (260, 110), "icon_home.svg", 34),
              "HomeScene"),
        # Back to the world map, to choose another start or visit the garage first.
        gated(big_button("GameOverMap", "MAP", "blue", [call("ContinueButtonBehaviour")], (0, -240), (260, 110),
                         "icon_flag.svg", 34), "Map"),
        # The run so far, played back; then this panel again.
        big_button("GameOverReplay", "REPLAY", "blue", [call("WatchReplay")], (290, -240), (260, 110),
                   "icon_play.svg", 34),
        # The last seconds again, slowly, with what did the damage outlined; then this panel.
        big_button("GameOverWhatHitMe", "WHAT HIT ME?", "red", [call("WhatHitMe")], (0, -355), (620, 90),
                   "icon_play.svg", 36),
    ], pos=(0, 10), extra=[pop_tweens("open", "close")])
    box["components"][-1]["tweens"][0]["autoplay"] = True
    # The autopilot presses the default (CHECKPOINT) only: the replays are last and never its.
    return ent("GameOverUI", [fill_rt(), navigator(["Box/Checkpoint", "Box/Restart", "Box/Home", "Box/GameOverMap",
                                                    "Box/GameOverReplay", "Box/GameOverWhatHitMe"])],
               [dim(), box], active=False)


def look_back():
    """What the game-over panel's WHAT HIT ME? shows over the slow look back: the outlines in the
    world and the banner saying what the look is (level/ShapeCues.h)."""
    banner = ent("Banner", [rt((0.5, 0), (0.5, 0), (0.5, 0), (1180, 150)), image("panel.svg", sliced=40)], [
        label("Caption", "", (0.5, 1), (0.5, 1), (0, -18), (1100, 64), 46, YELLOW, outline=4),
        label("Hint", "SLOW MOTION - ANY KEY OR TAP SKIPS", (0.5, 0), (0.5, 0), (0, 18), (1100, 40), 28, WHITE,
              outline=0),
    ], pos=(0, 24), active=False)
    return [overlay_canvas([banner], "LookBackCanvas", 40),
            ent("LookBack", [{"type": "LookBackView", "banner": "/LookBackCanvas/Banner",
                              "caption": "/LookBackCanvas/Banner/Caption"}])]


def level_complete_ui():
    # What each boss's death unlocks: the second boss guards two weapons.
    weapons = [("Boss1", "CANNON"), ("Boss2", "FLAME THROWER + HAIL STORMER"), ("Boss3", "LASER GUN"),
               ("Boss4", "ROCKET LAUNCHER")]
    unlock = ent("NewWeaponUnlockPanel", [fill_rt(), navigator(["Box/Continue", "Box/UnlockPlayAgain"])], [
        dim("Dim", 0.5),
        panel_box("Box", (760, 560), [
            ribbon("NEW WEAPON!", 0, GREEN),
            icon("Star", "icon_star.svg", (0.5, 0.5), (0, 90), 150),
        ] + [ent(b + "UnlockPanel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (700, 160))], [
            label("Name", name, (0.5, 0.5), (0.5, 0.5), (0, 10), (700, 70), 56 if len(name) <= 16 else 40, YELLOW,
                  outline=5),
            label("Hint", "fit it in the garage", (0.5, 0), (0.5, 0), (0, 0), (700, 40), 28, "#b9c7d6", outline=0)],
            pos=(0, -60), active=False) for b, name in weapons] + [
            gated(big_button("Continue", "CONTINUE", "green", [call("ContinueButtonBehaviour")], (0, -200),
                             (420, 120), "icon_play.svg"), "Map"),
            gated(big_button("UnlockPlayAgain", "PLAY AGAIN", "green", [call("RestartLevel")], (0, -200), (420, 120),
                             "icon_restart.svg"), "Map", True)], pos=(0, -10), extra=[pop_tweens("open", "close")]),
    ], active=False)
    unlock["children"][1]["components"][-1]["tweens"][0]["autoplay"] = True
    box = panel_box("Box", (900, 780), [
        ribbon("LEVEL COMPLETE", 0, GREEN, 760, 54),
        icon("Star1", "icon_star.svg", (0.5, 1), (-150, -150), 110),
        icon("Star2", "icon_star.svg", (0.5, 1), (0, -130), 140),
        icon("Star3", "icon_star.svg", (0.5, 1), (150, -150), 110),
        ent("Stats", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (720, 210))], [
            stat("Flips", "icon_flip.svg", "FLIPS", -240),
            stat("Coins", "icon_coin.svg", "COINS", 0),
            stat("Kills", "icon_kill.svg", "KILLS", 240)], pos=(0, 40)),
        ent("Reward", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (520, 90)), image("hud_chip.svg", sliced=30)], [
            label("Caption", "REWARD", (0, 0.5), (0, 0.5), (26, 0), (200, 50), 32, "#b9c7d6", "MiddleLeft", 0),
            icon("Icon", "icon_coin.svg", (0, 0.5), (230, 0), 64, pivot=(0, 0.5)),
            label("Plus", "+", (0, 0.5), (0, 0.5), (300, 2), (40, 60), 46, YELLOW, "MiddleLeft"),
            label("Amount", "0", (0, 0.5), (0, 0.5), (336, 2), (180, 60), 50, YELLOW, "MiddleLeft"),
        ], pos=(0, -120)),
        gated(big_button("Next", "NEXT", "green", [call("NextButtonBehaviour")], (110, -270), (420, 120),
                         "icon_play.svg"), "Map"),
        # Until there is a map to go on to, the level can be played again from here.
        gated(big_button("PlayAgain", "PLAY AGAIN", "green", [call("RestartLevel")], (110, -270), (420, 120),
                         "icon_restart.svg", 40), "Map", True),
        gated(big_button("CompleteHome", "HOME", "grey", [call("OnHome")], (-230, -270), (240, 110), "icon_home.svg",
                         32), "HomeScene"),
        share_button(),
        replay_button(),
    ], pos=(0, -20), extra=[pop_tweens("open", "close")])
    box["components"][-1]["tweens"][0]["autoplay"] = True
    return ent("LevelCompleteUI", [fill_rt(), navigator(["Box/Next", "Box/PlayAgain", "Box/CompleteHome",
                                                          "Box/Share", "Box/CompleteReplay"])],
               [dim(), box, unlock, shared_notice()], active=False)


def busted_panel():
    return ent("BustedPanel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (900, 300)),
                               {"type": "TweenPreset", "tweens": [
                                   {"id": "1", "kind": "scale", "from": 3, "to": 1, "duration": 0.45,
                                    "ease": "outBack", "realTime": True, "autoplay": True}]}], [
        ent("Ribbon", [fill_rt(), image("ribbon.svg", RED)]),
        label("Label", "BUSTED!", (0.5, 0.5), (0.5, 0.5), (0, 40), (700, 140), 110, WHITE, outline=7,
              shadowOffset=[0, -8], shadowColor="#0d172499"),
    ], active=False)


def gas_station_panel():

    def price_button(name, caption, cost, colour, actions, pos, sprite):
        b = big_button(name, caption, colour, actions, pos, (440, 120), sprite, 38)
        b["children"].append(ent("Price", [rt((1, 0), (1, 0), (1, 0.5), (150, 50)),
                                           image("hud_chip.svg", sliced=30)], [
            icon("Coin", "icon_coin.svg", (0, 0.5), (8, 0), 36, pivot=(0, 0.5)),
            label("Cost", str(cost), (0, 0.5), (0, 0.5), (50, 0), (90, 40), 28, YELLOW, "MiddleLeft", 3)],
            pos=(-10, 0)))
        return b

    box = panel_box("Box", (1200, 800), [
        ribbon("GAS STATION", 0, ORANGE, 700),
        ent("Coins", [rt((1, 1), (1, 1), (1, 1), (260, 84)), image("hud_chip.svg", sliced=30)], [
            icon("Icon", "icon_coin.svg", (0, 0.5), (14, 0), 60, pivot=(0, 0.5)),
            ent("Coins", [rt((0, 0.5), (0, 0.5), (0, 0.5), (170, 60)), text("0", 44, YELLOW, "MiddleLeft"),
                          {"type": "TextMirror", "source": "/GameplayCanvas/UI_handeler/CoinChip/Coins"}],
                pos=(86, 0))],
            pos=(-40, -40)),
        hp_picture("SmallVehicle", "vehicle/hull_small.svg", 90),
        hp_picture("MediumVehicle", "vehicle/hull_medium.svg", 120),
        hp_picture("LargeVehicle", "vehicle/hull_large.svg", 150),
        price_button("Repair", "REPAIR +1", 2, "green", [call("PromptRepairUI")], (250, 190), "icon_wrench.svg"),
        price_button("FullRepair", "FULL REPAIR", 80, "blue", [call("PromptFullRepairUI")], (250, 50),
                     "icon_heart.svg"),
        price_button("FuelUp", "FILL TANK", 60, "orange", [call("promptFuelUPUI")], (250, -90), "icon_fuel.svg"),
        ent("Fuel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (420, 70))], [
            icon("Icon", "icon_fuel.svg", (0, 0.5), (0, 0), 56, pivot=(0, 0.5)),
            label("Caption", "FUEL", (0, 0.5), (0, 0.5), (70, 0), (100, 44), 28, "#b9c7d6", "MiddleLeft", 0),
            ent("Fuel", [rt((0, 0.5), (0, 0.5), (1, 0.5), (120, 50)), text("0", 40, WHITE, "MiddleRight"),
                         {"type": "TextMirror", "source": "/GameplayCanvas/UI_handeler/FuelChip/CurrentFuel"}],
                pos=(290, 0)),
            label("Slash", "/", (0, 0.5), (0.5, 0.5), (304, 0), (30, 44), 32, "#b9c7d6"),
            ent("Tank", [rt((0, 0.5), (0, 0.5), (0, 0.5), (120, 50)), text("0", 32, "#b9c7d6", "MiddleLeft"),
                         {"type": "TextMirror", "source": "/GameplayCanvas/UI_handeler/FuelChip/MaxFuel"}],
                pos=(320, 0))],
            pos=(-220, -170)),
        big_button("Leave", "CONTINUE", "green", [call("ExitGasStation")], (0, -300), (460, 124), "icon_play.svg"),
    ], pos=(0, -10), extra=[pop_tweens("open", "close")])
    box["components"][-1]["tweens"][0]["autoplay"] = True
    panel_path = "/PanelCanvas/GasStationPanel/"
    pops = [
        popup("ConfirmFullRepair", "Repair the tank to full health?", [
            big_button("FullRepairNo", "NO", "grey", [close_action(panel_path + "ConfirmFullRepair")], (-170, -100),
                       (280, 110)),
            big_button("FullRepairYes", "YES", "green", [call("FullRepairCar")], (170, -100), (280, 110))]),
        popup("ConfirmFuelUp", "Fill the fuel tank to the top?", [
            big_button("FuelUpNo", "NO", "grey", [close_action(panel_path + "ConfirmFuelUp")], (-170, -100), (280, 110)),
            big_button("FuelUpYes", "YES", "green", [call("RefillFuelTank")], (170, -100), (280, 110))]),
        popup("NotEnoughForFullRepair", "Not enough coins for a full repair.",
              [ok_button(panel_path + "NotEnoughForFullRepair")]),
        popup("NotEnoughForRepair", "Not enough coins to repair.", [ok_button(panel_path + "NotEnoughForRepair")]),
        popup("NotEnoughForFuel", "Not enough coins to fill the tank.", [ok_button(panel_path + "NotEnoughForFuel")]),
        popup("FullHP", "Your tank is already at full health!", [ok_button(panel_path + "FullHP")]),
        popup("FullTank", "The fuel tank is already full!", [ok_button(panel_path + "FullTank")]),
    ]
    return ent("GasStationPanel", [fill_rt(), navigator(["Box/Repair", "Box/FullRepair", "Box/FuelUp", "Box/Leave"],
                                                        default=3),
                                   {"type": "GasStationAutopilot", "navigator": ".", "fuelUpButton": "Box/FuelUp",
                                    "fullRepairButton": "Box/FullRepair"}],
               [dim(), box] + pops, active=False)


def shop_reminder():
    return ent("ShopReminderUI", [rt((0.5, 0), (0.5, 0), (0.5, 0), (900, 120)),
                                  image("panel_light.svg", sliced=40)], [
        icon("Icon", "icon_wrench.svg", (0, 0.5), (24, 0), 76, pivot=(0, 0.5)),
        label("Message", "Upgrade your tank in the GARAGE!", (0, 0.5), (0, 0.5), (116, 4), (640, 70), 34, NAVY,
              "MiddleLeft", 0),
        ent("Close", [rt((1, 0.5), (1, 0.5), (1, 0.5), (90, 90)),
                      image("button_red.svg", sliced=40, borderScale=0.6, raycast=True),
                      {"type": "Button", "onClick": [close_action("/PanelCanvas/ShopReminderUI")]}],
            [label("X", "X", (0.5, 0.5), (0.5, 0.5), (0, 4), (80, 80), 40)], pos=(-16, 0)),
    ], pos=(0, 14), active=False)


def fades():
    return [
        ent("DarkFading", [fill_rt(), image(None, "#000000ff", raycast=True),
                           {"type": "TweenPreset", "tweens": [
                               {"id": "1", "kind": "fade", "from": 1, "to": 0, "duration": 1.5, "ease": "inQuad",
                                "autoplay": True, "realTime": True}]}], active=False),
        ent("LightFading", [fill_rt(), image(None, "#ffffffff"),
                            {"type": "TweenPreset", "tweens": [
                                {"id": "1", "kind": "fade", "from": 1, "to": 0, "duration": 0.8, "ease": "outQuad",
                                 "autoplay": True}]}], active=False),
    ]


def panel_canvas():
    return ent("PanelCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                "sortingOrder": 20}],
               [busted_panel(), gas_station_panel(), game_over_ui(), level_complete_ui(), pause_ui(),
                shop_reminder()] + fades())


# ---------------------------------------------------------------------------------------------
# Sharing a result, and the loading screen


def share_button():
    # SHARE on the results: the branded frame goes over the screen for the one frame captured.
    return ent("Share", [rt((1, 1), (1, 1), (0.5, 0.5), (110, 110)),
                         image("button_blue.svg", sliced=40, borderScale=0.8, raycast=True),
                         {"type": "Button", "onClick": [button_sfx(), {"target": "/ShareController",
                                                                       "component": "ScreenshotHandler",
                                                                       "method": "TakeScreenshot"},
                                                        {"target": "/ShareController", "component": "BuildCard",
                                                         "method": "MakeBuildCard"}]}],
               [ent("Icon", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (62, 62)),
                             image("icon_share.svg", folder="ui/home/", preserveAspect=True)], pos=(0, 5))],
               pos=(-80, -120))


def replay_button():
    # WATCH REPLAY on the results, in the corner facing SHARE: the run played back, then the results.
    return ent("CompleteReplay", [rt((0, 1), (0, 1), (0.5, 0.5), (110, 110)),
                                  image("button_blue.svg", sliced=40, borderScale=0.8, raycast=True),
                                  {"type": "Button", "onClick": [button_sfx(), call("WatchReplay")]}],
               [icon("Icon", "icon_play.svg", (0.5, 0.5), (4, 5), 62)], pos=(80, -120))


def shared_notice():
    # Where the shared picture went (a desktop saves it; nothing is sent anywhere).
    return ent("SharedNotice", [rt((0.5, 0), (0.5, 0), (0.5, 0), (1400, 90)), image("hud_chip.svg", sliced=30),
                                {"type": "TweenPreset", "tweens": [
                                    {"id": "hide", "kind": "fade", "from": 1, "to": 1, "duration": 4,
                                     "autoplay": True, "realTime": True,
                                     "onComplete": [{"method": "SetActive", "arg": False}]}]}], [
        ent("Text", [rt((0, 0), (1, 1), (0.5, 0.5), (-40, 0)), text("", 28, WHITE, "MiddleCenter", 3)])],
        pos=(0, 30), active=False)


def share_panel():
    # The frame around a shared picture: the game's name plate and the level cleared.
    return ent("SharePanel", [fill_rt()], [
        ent("Frame", [fill_rt(), image("frame.svg", folder="ui/story/", sliced=50, borderScale=1.2)]),
        ent("Plate", [rt((0, 1), (0, 1), (0, 1), (520, 134)), image("logo_plate.svg", folder="ui/home/")], [
            label("Title", "TREADSTORM", (0.5, 0.5), (0.5, 0.5), (0, 12), (470, 90), 58, WHITE, outline=6)],
            pos=(40, -40)),
        ent("Banner", [rt((0.5, 0), (0.5, 0), (0.5, 0), (760, 150)), image("ribbon.svg", GREEN)], [
            ent("Header", [rt((0.5, 0.5), (0.5, 0.5), (1, 0.5), (300, 90)), text("LEVEL", 60, WHITE, "MiddleRight", 6)],
                pos=(-10, 18)),
            ent("Level", [rt((0.5, 0.5), (0.5, 0.5), (0, 0.5), (120, 90)), text("1", 60, YELLOW, "MiddleLeft", 6)],
                pos=(10, 18)),
        ], pos=(0, 40)),
        ent("Badge", [rt((0, 0), (0, 0), (0.5, 0.5), (150, 150)), image("icon_star.svg", preserveAspect=True)], [
            ent("Body", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (100, 70)), text("1", 52, NAVY, outline=0)],
                pos=(0, -4))], pos=(130, 130)),
        label("Cleared", "CLEARED!", (1, 0), (1, 0), (-60, 60), (420, 90), 64, YELLOW, "MiddleRight", 6),
    ], active=False)


def share_controller():
    bc = "/BuildCardCanvas/BuildCard"
    return ent("ShareController", [
        {"type": "ScreenshotHandler", "screenshotPanel": "/ShareCanvas/SharePanel",
         "levelTextHeader": "/ShareCanvas/SharePanel/Banner/Level",
         "levelTextBody": "/ShareCanvas/SharePanel/Badge/Body", "imagePath": "ShareHighScore.png",
         "sharedNotice": "/PanelCanvas/LevelCompleteUI/SharedNotice",
         "sharedNoticeText": "/PanelCanvas/LevelCompleteUI/SharedNotice/Text"},
        {"type": "BuildCard", "card": bc, "cardRect": bc, "smallHull": bc + "/Tank/Small",
         "mediumHull": bc + "/Tank/Medium", "largeHull": bc + "/Tank/Large", "bodyText": bc + "/Body",
         "modulesText": bc + "/Modules", "levelText": bc + "/Level", "distanceText": bc + "/Distance",
         "timeText": bc + "/Time"}])


def build_card():
    """The card SHARE also draws (frontend/BuildCard.h): 1600 x 840 on the canvas, cut out and
    written at 1200 x 630."""
    def hull(name, sprite, size, active):
        return ent(name, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), size),
                          image(sprite, folder="vehicle/", preserveAspect=True)], active=active)

    def caption(name, s, pos, size=(420, 50)):
        return label(name, s, (0.5, 0.5), (0.5, 0.5), pos, size, 34, "#b9c7d6", outline=0)

    return ent("BuildCard", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1600, 840)),
                             image("panel.svg", sliced=40)], [
        ent("Plate", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (620, 150)), image("logo_plate.svg", folder="ui/home/")], [
            label("Title", "TREADSTORM", (0.5, 0.5), (0.5, 0.5), (0, 12), (560, 100), 66, WHITE, outline=6)],
            pos=(0, -80)),
        label("Heading", "MY BUILD", (0.5, 1), (0.5, 1), (0, -190), (800, 60), 44, YELLOW, outline=4),
        ent("Tank", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (620, 260))], [
            hull("Small", "hull_small.svg", (420, 150), False),
            hull("Medium", "hull_medium.svg", (520, 170), True),
            hull("Large", "hull_large.svg", (600, 190), False)], pos=(-360, 40)),
        label("Body", "", (0.5, 0.5), (0.5, 0.5), (-360, -130), (620, 70), 52, WHITE, outline=5),
        caption("ModulesCaption", "MODULES", (330, 150)),
        label("Modules", "", (0.5, 0.5), (0.5, 1), (330, 115), (640, 300), 38, WHITE, "UpperCenter", 4, wrap=True),
        caption("LevelCaption", "LEVEL", (-450, -250), (300, 44)),
        label("Level", "", (0.5, 0.5), (0.5, 0.5), (-450, -310), (360, 70), 56, YELLOW, outline=5),
        caption("DistanceCaption", "DISTANCE", (0, -250), (300, 44)),
        label("Distance", "", (0.5, 0.5), (0.5, 0.5), (0, -310), (360, 70), 56, YELLOW, outline=5),
        caption("TimeCaption", "RUN TIME", (450, -250), (300, 44)),
        label("Time", "", (0.5, 0.5), (0.5, 0.5), (450, -310), (360, 70), 56, YELLOW, outline=5),
    ], active=False)


def share_canvas():
    return overlay_canvas([share_panel()], "ShareCanvas", 40)


# ---------------------------------------------------------------------------------------------
# The scene


def game_manager(level):
    p = "/PanelCanvas/"
    h = "/GameplayCanvas/UI_handeler/"
    g = p + "GasStationPanel/"
    gb = g + "Box/"
    go = p + "GameOverUI/Box/"
    lc = p + "LevelCompleteUI/Box/"
    nw = p + "LevelCompleteUI/NewWeaponUnlockPanel/Box/"
    gm = {
        "type": "GameManager",
        "vehicleHolder": "/PlayerVehicle",
        "fuelOutEffect": h + "FuelChip/LowFuel",
        "vCam": "/MainCamera",
        "levelConfigs": [{"level": lv.name, "rewardCount": lv.reward} for lv in level_content.LEVELS],
        "displacementSlider": h + "DistancePanel/DistanceBar",
        "progressSlider": go + "ProgressBar",
        "distanceBarGradient": {"keys": [{"time": 0, "color": "#4cd964"}, {"time": 0.5, "color": "#c7e33c"},
                                         {"time": 0.75, "color": "#ffc933"}, {"time": 1, "color": "#ff7a2e"}]},
        "displacementSliderImage": h + "DistancePanel/DistanceBar/FillArea/Fill",
        "currentDisplacementText": h + "DistancePanel/CurrentDistance",
        "targetDestinationText": h + "DistancePanel/TargetDistance",
        "currentFuelAmountText": h + "FuelChip/CurrentFuel",
        "maxFuelLimitText": h + "FuelChip/MaxFuel",
        "gameplayCanvas": "/GameplayCanvas",
        "pauseButton": h + "PauseButton",
        "pauseUI": p + "PauseUI",
        "pauseUIChildHolder": p + "PauseUI/PauseContent",
        "coinCountText": h + "CoinChip/Coins",
        "gameOverUI": p + "GameOverUI",
        "ShopReminderUI": p + "ShopReminderUI",
        "levelCompleteUI": p + "LevelCompleteUI",
        "settingsPanel": p + "PauseUI/SettingsPanel",
        "killText_Win": lc + "Stats/Kills/Value",
        "flipText_Win": lc + "Stats/Flips/Value",
        "coinText_Win": lc + "Stats/Coins/Value",
        "coinRewardCount_Win": lc + "Reward/Amount",
        "killText_Lose": go + "Stats/Kills/Value",
        "flipText_Lose": go + "Stats/Flips/Value",
        "coinText_Lose": go + "Stats/Coins/Value",
        "progressPercentageText_Lose": go + "Percent",
        "gameOverReasonText": go + "Reason",
        "FastTrailLinesFX": "/GameplayCanvas/FastTrailLinesFX",
        "CompleteInstanceEffect": "/MainCamera/WorldFX/CompleteInstanceEffect",
        "SpeedModeTile": "/GameplayCanvas/SpeedModeTile",
        "timeSpeedMode": "/GameplayCanvas/SpeedModeTile/Timer",
        "timeSpeedMoedeEffect": "/GameplayCanvas/SpeedModeTile/Timer",
        "ComboTitle": h + "ComboTitle",
        "comboValueText": h + "ComboTitle/ComboValue",
        "comboValueEffect": h + "ComboTitle/ComboValue",
        "ShutdownEffect": h + "ComboLost",
        "DamageFading": "/GameplayCanvas/DamageFading",
        "BossObject": "/Boss",
        "BossHealth": "/Boss",
        "isUseCutSceneWhenBossApear": level.boss.cutscene_duration is not None,
        "BossAppearCutscene": "/BossAppearCutscene",
        "DisplacementBar_DisappearEffect": h + "DistancePanel",
        "BossPanel": "/GameplayCanvas/BossPanel",
        "UI_handeler": "/GameplayCanvas/UI_handeler",
        "bossLeadDistance": level.boss.lead,
        "BustedPanel": p + "BustedPanel",
        "GasStationPanel": g[:-1],
        "GasStationText": h + "GasStationText",
        "levelSpawner": "/World/LevelSpawner",
        "fuelUpCost": level.prices[2],
        "costPerHP": level.prices[0],
        "FullRepairCost": level.prices[1],
        "smallVehicleObject": gb + "SmallVehicle",
        "mediumVehicleObject": gb + "MediumVehicle",
        "largeVehicleObject": gb + "LargeVehicle",
        "confirmFullRepairPopUP": g + "ConfirmFullRepair",
        "confirmFuelUpPopUP": g + "ConfirmFuelUp",
        "insufficientCoinsForFullRepairPopUP": g + "NotEnoughForFullRepair",
        "insufficientCoinsForRepairPopUP": g + "NotEnoughForRepair",
        "insufficientCoinsForFuelUpPopUP": g + "NotEnoughForFuel",
        "fullHPPopUP": g + "FullHP",
        "fullFuelTankPopUP": g + "FullTank",
        "boss1UnlockPanel": nw + "Boss1UnlockPanel",
        "boss2UnlockPanel": nw + "Boss2UnlockPanel",
        "boss3UnlockPanel": nw + "Boss3UnlockPanel",
        "boss4UnlockPanel": nw + "Boss4UnlockPanel",
        "newWeaponUnlockPanel": p + "LevelCompleteUI/NewWeaponUnlockPanel",
        "DarkFading": p + "DarkFading",
        "LightFading": p + "LightFading",
        "FastFlashFX": "/MainCamera/WorldFX/FastFlashFX",
        "FastFlashFxVertical": "/MainCamera/WorldFX/FastFlashFxVertical",
        "cameraImpulseSource": "/MainCamera",
        "_sceneLoader": "/SceneLoader",
    }
    return ent("GameManager", [gm])


def sound_manager(music, ambience=None):
    return ent("SoundManager", [
        {"type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
         "exposed": [{"name": "sfxVolume", "group": "SFX"}, {"name": "musicVolume", "group": "Music"}]},
        {"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0.55, "mixerGroup": "SFX"},
        {"type": "SoundManager", "audioSource": ".", "audioMixer": ".", "BGM_audioSource": "Music",
         "CarEngineRunClip": "audio/engine_drive.wav", "CarEngineStopClip": "audio/engine_stop.wav",
         "flipCompletedClip": "audio/flip.wav", "buttonSFXClip": "audio/click.wav", "jumpAudioClip": "audio/jump.wav",
         "groundTouchDownClip": "audio/land.wav", "gasStationSFXClip": "audio/gas_station.wav",
         "showPanelClip": "audio/panel.wav", "WinClip": "audio/level_passed.wav", "LoseClip": "audio/game_over.wav",
         "sfxVolumeSlider": "/PanelCanvas/PauseUI/SettingsPanel/Box/SfxSlider",
         "musicVolumeSlider": "/PanelCanvas/PauseUI/SettingsPanel/Box/MusicSlider"},
    ], [ent("Music", [{"type": "AudioSource", "clip": music, "playOnAwake": True, "loop": True, "volume": 0.5,
                       "mixerGroup": "Music"}])]
        # The level's bed of sound: under the effects' slider, as a sound of the place.
        + ([ent("Ambience", [{"type": "AudioSource", "clip": ambience, "playOnAwake": True, "loop": True,
                              "volume": 0.35, "mixerGroup": "SFX"}])] if ambience else []),
        tag="SoundManager")


def world_fx():
    def burst(name, colour, colour2, shape_rot, speed, count, size=(0.15, 0.4)):
        return ent(name, [{"type": "ParticleEffect", "playOnAwake": False, "looping": False, "duration": 0.3,
                           "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "maxParticles": count,
                           "startLifetime": [0.3, 0.6], "startSpeed": speed, "startSize": list(size),
                           "startColor": colour, "startColor2": colour2, "shape": "cone", "angle": 20,
                           "shapeRotation": shape_rot, "colorOverLifetime": ["#ffffffff", "#ffffff00"],
                           "sortingLayer": "Effects", "orderInLayer": 50}])
    return ent("WorldFX", [], [
        burst("CompleteInstanceEffect", "#ffe066", "#ffffff", 90, [4, 9], 40),
        burst("FastFlashFX", "#bdf3ff", "#ffffff", 180, [10, 18], 30, (0.08, 0.2)),
        burst("FastFlashFxVertical", "#bdf3ff", "#ffffff", 270, [8, 14], 30, (0.08, 0.2)),
    ], pos=(-6, -1.6, 10))


def explosives():
    # The cannon's blast, shared by every ball: shown for a moment where a ball bursts, hurting
    # what is inside. A dynamic body (no gravity) so it also reaches bodiless crates.
    blast = ent("CannonBlast", [
        {"type": "RigidBody", "gravityScale": 0, "constraints": ["FreezeRotation"]},
        {"type": "CircleCollider", "radius": 2.5, "isTrigger": True},
        {"type": "BombDamage", "isDamageEnemy": True, "Damage": 25},
        {"type": "CannonExplosionBehavior"},
        {"type": "SpriteRenderer", "sprite": "vehicle/fx/blast.svg", "size": [4.2, 4.2], "sortingLayer": "Effects"},
        {"type": "AudioSource", "clip": "audio/explosion.wav", "playOnAwake": True, "volume": 0.7, "mixerGroup": "SFX"},
    ], active=False)
    blast["layer"] = "Projectile"
    return ent("Explosives", [], [blast])


def boss_cutscene(cut, sky_colour):
    return ent("BossAppearCutscene", [
        {"type": "CutscenePlayer", "duration": cut.cutscene_duration, "playOnAwake": True,
         "events": [{"time": cut.appears_at, "call": call("BossAppear")}],
         "activations": [{"time": 0, "target": "Banner", "active": True}]},
    ], [
        ent("CutsceneCamera", [{"type": "Camera", "orthographicSize": cut.camera_size, "backgroundColor": sky_colour,
                                "depth": 5}], pos=cut.camera),
        ent("Banner", [{"type": "Canvas", "referenceResolution": [1920, 1080], "sortingOrder": 30}], [
            ent("Ribbon", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1000, 300)), image("ribbon.svg", RED),
                           {"type": "TweenPreset", "tweens": [
                               {"id": "in", "kind": "scale", "from": 0, "to": 1, "duration": 0.5,
                                "ease": "outBack", "autoplay": True}]}],
                [label("Label", cut.banner, (0.5, 0.5), (0.5, 0.5), (0, 40), (860, 140), 86, WHITE,
                       outline=7)], pos=(0, 250)),
            ent("Skip", [rt((1, 0), (1, 0), (1, 0), (260, 100)),
                         image("button_grey.svg", sliced=40, borderScale=0.8, raycast=True),
                         {"type": "Button", "onClick": [call("SkipCutscene")]}],
                [label("Label", "SKIP", (0.5, 0.5), (0.5, 0.5), (0, 6), (240, 80), 40)], pos=(-40, 40)),
        ], active=False),
    ], active=False)


def scene(level, world_template, vehicle_template):
    ents = [
        game_manager(level),
        {"template": vehicle_template, "name": "PlayerVehicle", "position": [0, 1.5]},
        world_template,
        # The wreck a death leaves is made at load, not in the middle of the run's last frames.
        ent("ObjectPoolManager", [{"type": "ObjectPoolManager", "pools": [
            {"poolName": "VehicleWreck", "template": "VehicleWreck", "size": 1}]}]),
        explosives(),
        # Roaming zombie dogs, placed on the spawn points of each segment as it comes into view.
        ent("DynamicObstacles", [{"type": "DynamicObstacleController", "dogTemplate": "ZombieDog",
                                  "spawnedDogsAmount": 6, "enemySpawnAmount": 0.3}]),
        ent("SceneLoader", [{"type": "SceneLoader", "loadingScreen": "/Overlay/LoadingScreen"}]),
        sound_manager("audio/%s.wav" % level.music.clip,
                      "audio/ambient_%s.wav" % level.key if level.ambience else None),
        ent("MainCamera", [
            {"type": "Camera", "orthographicSize": 7, "backgroundColor": level.sky_colour},
            {"type": "FollowCamera", "follow": "/PlayerVehicle", "followOffset": [6, 2.2, -10],
             "damping": [0.08, 0.35, 0.6], "lensOrthographicSize": 7},
            {"type": "TrackCamera", "groundLayer": "Ground", "maxOrthographicSize": 32},
            {"type": "CameraImpulseSource", "amplitude": 0.3, "frequency": 18, "duration": 0.35},
            # Testers' captures: F12 (Space jumps here) writes the screen; TakeScreenshot the camera.
            {"type": "TestScreenshotScript", "triggerKey": "F12", "screenshotPanel": "/ShareCanvas/SharePanel"},
        ], [world_fx()], tag="MainCamera", pos=(6, 4.7, -10)),
        {"template": level.boss.template, "name": "Boss", "position": list(level.boss.position), "active": False},
    ]
    ents += track_scene_pieces(level)
    if level.tutorial:
        ents += gameplay_tutorial(ents)
    if level.boss.cutscene_duration is not None:
        ents.append(boss_cutscene(level.boss, level.sky_colour))
    ents += [
        hud(),
        panel_canvas(),
        share_controller(),
        share_canvas(),
        overlay_canvas([build_card()], "BuildCardCanvas", 45),
        overlay_canvas([loading_screen()]),
    ]
    ents += ghost_run()
    ents += look_back()
    return {"frameRate": 300, "entities": ents}


def ghost_run():
    """The best run's translucent tank beside the player's, and the split (level/GhostRun.h)."""
    tint = [0.65, 0.9, 1, 0.4]
    ghost = ent("Ghost", [], [
        ent("Hull", [{"type": "SpriteRenderer", "sprite": "vehicle/hull_medium", "size": [3.4, 1.1], "color": tint,
                      "sortingLayer": "Vehicle", "orderInLayer": -12}], pos=(0, 0.3)),
        ent("Tread", [{"type": "SpriteRenderer", "sprite": "vehicle/tread_medium", "size": [3.3, 0.68],
                       "color": tint, "sortingLayer": "Vehicle", "orderInLayer": -11}], pos=(0, -0.3)),
    ], active=False)
    return [ghost, ent("GhostRun", [{"type": "GhostRun", "ghost": "/Ghost",
                                     "splitText": "/GameplayCanvas/UI_handeler/Split"}])]


def track_scene_pieces(level):
    """The level's portals and the fuel gauge beside the tank. The portal controller opens a
    portal 40 ahead of the tank at each of its distances (a third, three fifths and four fifths of
    the level's length: in the medium and hard stretches, clear of the checkpoint windows); driving into it sends the tank to
    PortalExit, which rides 85 ahead of it at street height. Zones in the medium and hard
    segments let the portals open again after a trip."""
    portal = ent("Portals", [{"type": "PortalController", "DistanceToActivePortal": level.portal_distances(),
                              "OpenPortalFX": "Portal", "PortalObject": "Portal"}], [
        ent("Portal", [{"type": "BoxCollider", "isTrigger": True, "size": [1.4, 5.0], "offset": [0, 0]},
                       {"type": "SpriteRenderer", "sprite": "world/portal.svg", "size": [3.0, 5.0],
                        "sortingLayer": "Effects", "orderInLayer": 0},
                       {"type": "TweenPreset", "tweens": [
                           {"id": "open", "kind": "scale", "from": [0.1, 0.1], "to": [1, 1], "duration": 0.45,
                            "ease": "outBack"}]},
                       {"type": "TeleportPlayer", "PlaceToTeleport": "/PortalExit"}], active=False),
    ], pos=(-61.9, 0, 0))
    portal["children"][0]["layer"] = "Trigger"
    portal["components"][0]["OpenPortalFX"] = "Portal"
    exit_ = ent("PortalExit", [{"type": "FollowPlayer", "isFollowHorizontal": True}], pos=(85, 2.5, 0))
    gauge = ent("FuelGauge", [{"type": "FollowPlayer", "isFollowHorizontal": False, "isFollowBoth": True}], [
        ent("Frame", [{"type": "SpriteRenderer", "sprite": "world/fuel_gauge.svg", "size": [0.42, 0.98],
                       "sortingLayer": "WorldUI", "orderInLayer": 0, "color": "#2a2e3a99"}]),
        ent("Fill", [{"type": "SpriteRenderer", "sprite": "world/fuel_gauge.svg", "size": [0.42, 0.98],
                      "sortingLayer": "WorldUI", "orderInLayer": 1,
                      "material": {"shader": "Sprites/Default", "floats": {"OffsetUV_Y_1": -1}}},
                     {"type": "FuelShaderController"}])], pos=(-2.1, 3.1, 0))
    return [portal, exit_, gauge]


def find_entity(ents, name):
    for e in ents:
        if e.get("name") == name:
            return e
        found = find_entity(e.get("children", []), name)
        if found:
            return found
    return None


def gameplay_tutorial(ents):
    """The tutorial on the first stretch of the level, while "PlayTime" is at most 2: zones at
    x 14 (tap to jump, a rubble heap at 36 to clear), 68 (over the kicker at 52, in the air: hold to
    flip), 100 (speed mode shields) and 126 (the end). The prompt names the key as well as the
    on-screen control. StartSegment is the normal start: nothing added to the street."""
    zones = {"type": "TutorialGameplay", "ControlStatusText": "/GuideCanvas/Prompt/Status",
             "KeyHintText": "/GuideCanvas/Prompt/KeyHint", "LockedText_color": "#ffd04d",
             "JumpButton": "/GameplayCanvas/UI_handeler/JumpControl",
             "FlipButton": "/GameplayCanvas/UI_handeler/FlipControl",
             "WarnningBubble": "/GuideCanvas/Warning", "ArrowTutorial": "/GuideCanvas/Arrow",
             "FinishTutorialButton": "/GuideCanvas/FinishTutorial", "GuideCanvas": "/GuideCanvas",
             "CanavasNeedToDisable": ["/GameplayCanvas/UI_handeler/DistancePanel",
                                      "/GameplayCanvas/UI_handeler/PauseButton"],
             "TutorialSegment": "/TutorialSegment", "StartSegment": "/StartSegment"}
    trigger = lambda x, y, h: {"type": "BoxCollider", "isTrigger": True, "size": [1.5, h], "offset": [x, y]}
    segment = ent("TutorialSegment", [], [
        ent("TutorialZones", [trigger(14, 10, 20), trigger(68, 17, 28), trigger(100, 10, 20), trigger(126, 10, 20),
                              zones]),
        {"template": "Bump_Rubble", "name": "Rubble", "position": [36, 0]},
        {"template": "Ramp_Kicker", "name": "Kicker", "position": [52, 0]},
    ])
    segment["children"][0]["layer"] = "Trigger"
    start = ent("StartSegment", [], active=False)
    guide = ent("GuideCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                 "sortingOrder": 15}], [
        # Wide enough for the longest prompt ("FLIP 360 DEGREES TO ACTIVE SHIELD") and low enough
        # to clear the fuel and health panels.
        ent("Prompt", [rt((0.5, 1), (0.5, 1), (0.5, 1), (1120, 200)), image("panel.svg", "#ffffffd0", sliced=40)], [
            label("Status", "LOCKED CONTROL", (0.5, 1), (0.5, 1), (0, -22), (1080, 100), 52, YELLOW, outline=6),
            label("KeyHint", "", (0.5, 0), (0.5, 0), (0, 26), (1080, 56), 36, WHITE, outline=4)],
            pos=(0, -240)),
        ent("Warning", [rt((1, 0), (1, 0), (0.5, 0), (420, 196)), image("tutorial_bubble.svg")], [
            label("Text", "DON'T LET GO!", (0.5, 1), (0.5, 1), (0, -24), (380, 80), 40, NAVY, outline=0)],
            pos=(-260, 330), active=False),
        ent("Arrow", [rt((0.5, 0), (0.5, 0), (0.5, 0), (120, 140)), image("tutorial_arrow.svg"),
                      {"type": "TweenPreset", "tweens": [
                          {"id": "bob", "kind": "anchorMove", "from": [0, 420], "to": [0, 380], "duration": 0.4,
                           "loops": -1, "loopType": "yoyo", "ease": "inOutSine", "autoplay": True, "realTime": True}]}],
            pos=(0, 400), active=False),
        big_button("FinishTutorial", "GOT IT!", "green",
                   [call("FinishTutorial", "/TutorialSegment/TutorialZones", "TutorialGameplay")], (0, 260),
                   (460, 124), "icon_play.svg", amin=(0.5, 0)),
    ], active=False)
    guide["children"][3]["active"] = False
    pulse = {"type": "TweenPreset", "tweens": [
        {"id": "pulse", "kind": "scale", "from": [1, 1], "to": [1.18, 1.18], "duration": 0.35, "loops": -1,
         "loopType": "yoyo", "ease": "inOutSine", "realTime": True}]}
    for name in ("JumpControl", "FlipControl"):
        control = find_entity(ents, name)
        if control is not None:
            control["components"].append(dict(pulse))
    return [segment, start, guide]


def placeholder_world():
    # Flat ground so the vehicle can drive until the streamed world is in.
    e = ent("World", [], [
        ent("Ground", [{"type": "BoxCollider", "size": [20000, 2], "offset": [9900, -1], "friction": 0.8},
                       {"type": "SpriteRenderer", "sprite": "world/ground_tile.svg", "size": [20000, 1.6], "sortingLayer": "Terrain",
                        "pivot": [0.005, 0.85]}],
            tag="Ground", pos=(0, 0)),
        ent("LevelSpawner", [{"type": "LevelSpawner"}]),
    ])
    e["children"][0]["layer"] = "Ground"
    return e


def write_level(level, world_tpl, vehicle, out_root):
    out = os.path.join(out_root, "content", "scenes", level.name + ".json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write("// %s: the level controller first (it must exist before the vehicle's build\n" % level.title)
        f.write("// loader), then the vehicle, the world, sound, camera, HUD and panels.\n")
        json.dump(scene(level, world_tpl, vehicle), f, indent=1)
        f.write("\n")


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Writes the level scenes.")
    ap.add_argument("--out-root", default=os.path.dirname(here),
                    help="root under which content/scenes/LevelN.json is written (default: the repository root)")
    ap.add_argument("--level", type=int, choices=sorted(level_content.BY_NUMBER),
                    help="only this level (default: every level)")
    ap.add_argument("--world", help="the world template (default: the level's own)")
    ap.add_argument("--boss", help="the boss template (default: the level's own)")
    ap.add_argument("--music", help="the music clip (default: the level's own)")
    ap.add_argument("--placeholder", action="store_true", help="flat ground instead of the streamed world")
    ap.add_argument("--vehicle", default="PlayerVehicle", help="the vehicle template")
    args = ap.parse_args(argv)

    if args.level is None:
        if args.world or args.boss or args.music or args.placeholder:
            ap.error("--world, --boss, --music and --placeholder change one level: give --level too")
        for level in level_content.LEVELS:
            write_level(level, {"template": level.world, "name": "World"}, args.vehicle, args.out_root)
        return
    level = level_content.BY_NUMBER[args.level]
    if args.world:
        level.world = args.world
    if args.boss:
        level.boss.template = args.boss
    if args.music:
        level.music.clip = os.path.splitext(os.path.basename(args.music))[0]
    world_tpl = placeholder_world() if args.placeholder else {"template": level.world, "name": "World"}
    write_level(level, world_tpl, args.vehicle, args.out_root)


if __name__ == "__main__":
    main()

"""Building blocks shared by the scene generators (tools/make_*.py): entities, rect transforms,
images, texts, buttons, bars, panels, pop-ups and panel navigators, in the game's UI style.
Sprites are looked up under content/art/ui/level/ unless an image names another folder."""

ART = "ui/level/"
NAVY = "#0d1724"
WHITE = "#ffffff"
YELLOW = "#ffd04d"
GREEN = "#4cd964"
RED = "#ff4f5e"
BLUE = "#3a9ad9"
ORANGE = "#ffb13b"
FONT = "DejaVuSans-Bold"


def rt(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), size=(100, 100)):
    if amax is None:
        amax = amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "pivot": list(pivot), "sizeDelta": list(size)}


def fill_rt(margin=0):
    return rt((0, 0), (1, 1), (0.5, 0.5), (-2 * margin, -2 * margin))


def ent(name, comps=None, children=None, pos=None, active=None, tag=None, scale=None):
    e = {"name": name}
    if tag:
        e["tag"] = tag
    if active is not None:
        e["active"] = active
    if pos is not None:
        e["position"] = list(pos)
    if scale is not None:
        e["scale"] = list(scale)
    e["components"] = comps or []
    if children:
        e["children"] = children
    return e


def image(sprite=None, color=WHITE, sliced=None, raycast=False, folder=ART, **kw):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = folder + sprite
    if sliced:
        c["imageType"] = "Sliced"
        c["border"] = [sliced, sliced, sliced, sliced]
        c["borderScale"] = kw.pop("borderScale", 1)
    c.update(kw)
    return c


def text(s, size=40, color=WHITE, align="MiddleCenter", outline=4, **kw):
    c = {"type": "Text", "text": s, "font": FONT, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if outline:
        c["outlineWidth"] = outline
        c["outlineColor"] = NAVY
    c.update(kw)
    return c


def call(method, target="/GameManager", component="GameManager", arg=None):
    a = {"target": target, "component": component, "method": method}
    if arg is not None:
        a["arg"] = arg
    return a


def gate(scene, show_while_missing=False):
    g = {"type": "SceneGate", "scene": scene}
    if show_while_missing:
        g["showWhileMissing"] = True
    return g


def gated(e, scene, show_while_missing=False):
    # The gate goes first so it hides the control before the rest of it starts.
    e["components"].insert(0, gate(scene, show_while_missing))
    return e


def button_sfx():
    return call("PlayButtonSFX", "/SoundManager", "SoundManager")


def label(name, s, amin, pivot, pos, size, fsize, color=WHITE, align="MiddleCenter", outline=4, **kw):
    return ent(name, [rt(amin, amin, pivot, size), text(s, fsize, color, align, outline, **kw)], pos=pos)


def icon(name, sprite, amin, pos, size, pivot=(0.5, 0.5)):
    return ent(name, [rt(amin, amin, pivot, (size, size)), image(sprite, preserveAspect=True)], pos=pos)


def big_button(name, caption, colour, actions, pos, size=(420, 120), icon_sprite=None, fsize=44, amin=(0.5, 0.5)):
    children = []
    if icon_sprite:
        children.append(icon("Icon", icon_sprite, (0, 0.5), (28, 4), 70, pivot=(0, 0.5)))
        children.append(ent("Label", [rt((0, 0), (1, 1), (0.5, 0.5), (-110, 0)), text(caption, fsize)],
                            pos=(44, 6)))
    else:
        children.append(ent("Label", [fill_rt(), text(caption, fsize)], pos=(0, 6)))
    return ent(name, [rt(amin, amin, (0.5, 0.5), size),
                      image("button_%s.svg" % colour, sliced=40, borderScale=0.8, raycast=True),
                      {"type": "Button", "onClick": [button_sfx()] + actions}],
               children, pos=pos)


def bar(name, pos, size, fill_color, amin=(0.5, 0.5), pivot=(0.5, 0.5), value=1, max_value=1,
        back=True, extra_comps=None, interactable=False, handle=False, on_change=None, fill_name="Fill"):
    kids = []
    if back:
        kids.append(ent("Track", [fill_rt(), image("bar_bg.svg", sliced=18)]))
    kids.append(ent("FillArea", [fill_rt(5)], [
        ent(fill_name, [rt((0, 0), (1, 1), (0.5, 0.5), (0, 0)), image("bar_fill.svg", fill_color, sliced=15)])]))
    slider = {"type": "Slider", "minValue": 0, "maxValue": max_value, "value": value,
              "fillRect": "FillArea/" + fill_name, "interactable": interactable, "pressScale": 1}
    if handle:
        kids.append(ent("HandleArea", [rt((0, 0), (1, 1), (0.5, 0.5), (-40, 0))], [
            ent("Handle", [rt((0, 0.5), (0, 0.5), (0.5, 0.5), (70, 70)), image("slider_handle.svg", raycast=True)])]))
        slider["handleRect"] = "HandleArea/Handle"
    if on_change:
        slider["onValueChanged"] = on_change
    comps = [rt(amin, amin, pivot, size)]
    if interactable:
        comps.append(image(None, "#00000000", raycast=True))
    comps.append(slider)
    comps += extra_comps or []
    return ent(name, comps, kids, pos=pos)


def dim(name="Dim", alpha=0.62):
    return ent(name, [fill_rt(), image(None, "#0d1724%02x" % int(alpha * 255), raycast=True)])


def panel_box(name, size, children, pos=(0, 0), sprite="panel.svg", extra=None):
    return ent(name, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), size), image(sprite, sliced=40)] + (extra or []),
               children, pos=pos)


def ribbon(caption, y, colour=RED, width=640, fsize=60):
    return ent("Title", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (width, 150)),
                         image("ribbon.svg", colour)],
               [ent("Label", [rt((0, 0), (1, 1), (0.5, 0.5), (-120, -40)), text(caption, fsize, outline=5)],
                    pos=(0, 12))], pos=(0, y))


def pop_tweens(show_id="1", hide_id="2"):
    return {"type": "TweenPreset", "tweens": [
        {"id": show_id, "kind": "scale", "from": 0.2, "to": 1, "duration": 0.35, "ease": "outBack", "realTime": True},
        {"id": hide_id, "kind": "scale", "to": 0, "duration": 0.25, "ease": "inBack", "realTime": True,
         "onComplete": [{"method": "SetActive", "arg": False}]}]}


def stat(name, sprite, caption, x):
    return ent(name, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (220, 210))], [
        icon("Icon", sprite, (0.5, 1), (0, -42), 76),
        label("Value", "0", (0.5, 0.5), (0.5, 0.5), (0, -8), (220, 62), 52, YELLOW),
        label("Caption", caption, (0.5, 0), (0.5, 0), (0, 8), (220, 40), 28, "#b9c7d6", outline=0),
    ], pos=(x, 0))


def navigator(buttons, cancel=None, default=0, autopilot=None):
    n = {"type": "PanelNavigator", "buttons": buttons, "defaultButton": default}
    if cancel:
        n["cancelButton"] = cancel
    if autopilot:
        n["autopilotButtons"] = autopilot
    return n


def popup(name, message, buttons, active=False):
    kids = [dim("Dim", 0.45), panel_box("Box", (720, 380), [
        label("Message", message, (0.5, 0.5), (0.5, 0.5), (0, 70), (640, 150), 38, WHITE, wrap=True),
    ] + buttons, extra=[pop_tweens("open", "close")])]
    kids[1]["components"][-1]["tweens"][0]["autoplay"] = True
    names = ["Box/" + b["name"] for b in buttons]
    # Enter confirms (the last button: YES or OK), Escape backs out (the first: NO or OK).
    return ent(name, [fill_rt(), navigator(names, names[0], default=len(names) - 1)], kids, active=active)


def close_action(path):
    return {"target": path, "component": "Entity", "method": "SetActive", "arg": False}


def ok_button(path, caption="OK"):
    # Named after its popup: button names are unique in the scene.
    return big_button(path.rsplit("/", 1)[-1] + "OK", caption, "blue", [close_action(path)], (0, -100), (300, 110))


def loading_screen(name="LoadingScreen"):
    """The loading screen a SceneLoader shows: the name plate, a turning wheel and LOADING...
    Put it in a canvas drawn over everything else, inactive."""
    return ent(name, [fill_rt(), image(None, NAVY + "ff", raycast=True)], [
        ent("Plate", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (620, 160)), image("logo_plate.svg", folder="ui/home/")], [
            label("Title", "TREADSTORM", (0.5, 0.5), (0.5, 0.5), (0, 14), (560, 110), 68, WHITE, outline=7)],
            pos=(0, 90)),
        ent("Wheel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (110, 110)),
                      image(None, preserveAspect=True) | {"sprite": "vehicle/wheel.svg"},
                      {"type": "TweenPreset", "tweens": [
                          {"id": "spin", "kind": "rotate", "to": -360, "relative": True, "duration": 0.8,
                           "loops": -1, "ease": "linear", "autoplay": True, "realTime": True}]}], pos=(-150, -90)),
        label("Caption", "LOADING...", (0.5, 0.5), (0, 0.5), (-70, -90), (400, 70), 52, WHITE, "MiddleLeft", 4),
    ], active=False)


def overlay_canvas(children, name="Overlay", order=50):
    """A screen canvas drawn over the scene's own canvases (loading screens, notices)."""
    return ent(name, [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                       "sortingOrder": order}], children)


def player_settings_panel(name, path, after_restore):
    """The player's own settings (level/PlayerSettings.h) as a panel of one column: the JUMP and
    FLIP keys, frame rate, vsync, flip hold or toggle, screen shake, the left-handed layout, shape
    cues, larger text and RESTORE A BACKUP with its confirmation. `path` is the panel's own path in its scene; BACK
    closes it. Button names carry the panel's name, so they stay unique beside another panel."""
    rows = [("JumpKey", "CaptureJumpKey", "grey"), ("FlipKey", "CaptureFlipKey", "grey"),
            ("FrameRate", "CycleFrameRate", "blue"), ("VSync", "ToggleVSync", "blue"),
            ("FlipMode", "ToggleFlipMode", "blue"), ("ScreenShake", "ToggleScreenShake", "blue"),
            ("Handed", "ToggleLeftHanded", "blue"), ("ShapeCues", "ToggleShapeCues", "blue"),
            ("LargeText", "ToggleLargeText", "blue")]
    n = lambda r: name + r  # noqa: E731
    buttons = [big_button(n(r), "", colour, [call(m, path, "PlayerSettings")], (0, 365 - 78 * k), (640, 70), fsize=26)
               for k, (r, m, colour) in enumerate(rows)]
    buttons.append(big_button(n("Restore"), "RESTORE A BACKUP", "orange", [call("OpenRestore", path, "PlayerSettings")],
                              (0, 365 - 78 * len(rows)), (640, 70), fsize=26))
    buttons.append(big_button(n("Back"), "BACK", "green", [close_action(path)], (0, -428), (360, 90), "icon_play.svg"))
    confirm = popup(n("Confirm"), "", [
        big_button(n("Keep"), "KEEP", "grey", [call("CloseRestore", path, "PlayerSettings")], (-170, -100), (280, 110)),
        big_button(n("RestoreYes"), "RESTORE", "green", [call("RestoreNewestBackup", path, "PlayerSettings")],
                   (170, -100), (280, 110))])
    box = path + "/Box/"
    component = {"type": "PlayerSettings", "frameRateLabel": box + n("FrameRate") + "/Label",
                 "vsyncLabel": box + n("VSync") + "/Label", "flipLabel": box + n("FlipMode") + "/Label",
                 "shakeLabel": box + n("ScreenShake") + "/Label", "handLabel": box + n("Handed") + "/Label",
                 "shapeCuesLabel": box + n("ShapeCues") + "/Label", "largeTextLabel": box + n("LargeText") + "/Label",
                 "jumpKeyLabel": box + n("JumpKey") + "/Label", "flipKeyLabel": box + n("FlipKey") + "/Label",
                 "restorePanel": path + "/" + n("Confirm"), "restoreMessage": path + "/" + n("Confirm") + "/Box/Message",
                 "restoreConfirm": path + "/" + n("Confirm") + "/Box/" + n("RestoreYes"),
                 "afterRestoreScene": after_restore}
    names = ["Box/" + b["name"] for b in buttons]
    box_ent = panel_box("Box", (820, 1000), [ribbon("SETTINGS", 0, BLUE)] + buttons, pos=(0, -30),
                        extra=[pop_tweens("open", "close")])
    box_ent["components"][-1]["tweens"][0]["autoplay"] = True
    return ent(name, [fill_rt(), navigator(names, names[-1], default=len(names) - 1), component],
               [dim(), box_ent, confirm], active=False)


def hp_picture(name, sprite, max_hp):
    """A body's picture over its health bar (current / max), as the gas station and the map's
    service panel show it; hidden until the panel shows the body in use."""
    return ent(name, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (420, 330))], [
        ent("Picture", [rt((0.5, 1), (0.5, 1), (0.5, 0.5), (380, 170)),
                        image(None, preserveAspect=True) | {"sprite": sprite}], pos=(0, -110)),
        ent("HPBar", [rt((0.5, 0), (0.5, 0), (0.5, 0), (400, 110))], [
            icon("Heart", "icon_heart.svg", (0, 0.5), (0, 10), 56, pivot=(0, 0.5)),
            bar(name + "Bar", (66, 10), (330, 44), GREEN, amin=(0, 0.5), pivot=(0, 0.5), value=max_hp,
                max_value=max_hp),
            label("CurrentHP", str(max_hp), (0.5, 0), (1, 0), (30, -4), (160, 44), 34, WHITE, "MiddleRight", 3),
            label("Slash", "/", (0.5, 0), (0.5, 0), (50, -4), (30, 44), 30, "#b9c7d6", "MiddleCenter", 3),
            label("MaxHP", str(max_hp), (0.5, 0), (0, 0), (70, -4), (160, 44), 34, "#b9c7d6", "MiddleLeft", 3),
        ]),
    ], pos=(-220, 40), active=False)

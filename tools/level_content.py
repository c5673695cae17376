"""What makes each level its own: the one table the level generators read.

    tools/make_worlds.py    a level's world template (backdrop, start street, spawner) and its art
    tools/make_segments.py  a level's streamed segments (Level 1's are authored, later ones laid
                            out from the numbers below) and the shared pickups, targets, station
    tools/make_levels.py    a level's scene (controller, vehicle, HUD, panels, boss, music)
    tools/make_sounds.py    a level's music loop

A level is an entry of LEVELS. Everything else those generators write is shared. To add a level,
add an entry here (and its location on the map): see docs/level.md.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_map import LEVEL_LENGTHS  # noqa: E402  (the map's level table: every level's length)


class Music:
    """A music loop: tempo, chord progression (names from CHORDS in make_sounds.py), the lead's
    voice and the seed of its melody."""

    def __init__(self, clip, bpm, progression, lead="pulse", seed=43, swing=0.0, bass_octave_jump=True):
        self.clip = clip                 # content/audio/<clip>.wav
        self.bpm = bpm
        self.progression = progression
        self.lead = lead
        self.seed = seed
        self.swing = swing
        self.bass_octave_jump = bass_octave_jump


class Backdrop:
    """The parallax rows behind the street. Each row is drawn by make_worlds.py from `shapes`
    (kinds it knows how to draw, picked in turn with the row's seed) in the row's palette."""

    def __init__(self, sky, haze, far, mid, near, cloud_tint="#ffffff", sun=True):
        self.sky = sky                   # (top, middle, horizon) colours
        self.haze = haze                 # (far band, mid band, near band) colours
        self.far = far                   # {"shapes": [...], "palette": [(body, detail), ...], "seed": n}
        self.mid = mid
        self.near = near
        self.cloud_tint = cloud_tint
        self.sun = sun


class Streets:
    """How a level's segments are laid out, per difficulty: the gaps' widths, how many, how high
    the raised blocks stand, and what stands on the street (targets by turns). The hard streets
    are the ones the boss is fought on (it comes out just past the third checkpoint): plain street
    in Levels 2 to 4, so that only a jump clears its slams."""

    def __init__(self, seed, gaps, gap_width, heights, bumps, targets, rings, ledges, ground_tint, props, runway=None,
                 health=None):
        self.seed = seed
        self.gaps = gaps                 # difficulty -> (fewest, most) gaps per segment
        self.gap_width = gap_width       # difficulty -> (narrowest, widest)
        self.heights = heights           # difficulty -> raised block heights to pick from
        self.bumps = bumps               # difficulty -> bumps per long run
        self.targets = targets           # difficulty -> what stands after each spawn point, by turns
        self.rings = rings               # difficulty -> segment numbers (1..4) with a ring loop
        self.ledges = ledges             # difficulty -> segment numbers with a one-way ledge
        self.ground_tint = ground_tint   # the street tiles' colour
        self.props = props               # scenery standing on the street: (art, size, pivot x)
        # difficulty -> the shortest block between two gaps (make_segments.BLOCK_MIN where not
        # given): a tank landing from one jump needs street to reach the next ramp on.
        self.runway = runway or {}
        # difficulty -> how high over the street its segments' health pickup hangs (0: on it), or
        # False for none (where not given: the hard ones have one on the street)
        self.health = health or {}


class Boss:
    """The level's boss and its entrance (cutscene_duration None: it comes out without one)."""

    def __init__(self, template, position, lead, cutscene_duration=None, appears_at=None, camera=None,
                 camera_size=None, banner=None):
        self.template = template
        self.position = position
        self.lead = lead                 # how far ahead of the vehicle it stands after its entrance
        self.cutscene_duration = cutscene_duration
        self.appears_at = appears_at
        self.camera = camera
        self.camera_size = camera_size
        self.banner = banner


class Level:
    def __init__(self, number, key, title, length, reward, world, music, boss, backdrop=None, streets=None,
                 prices=(2, 80, 60), tutorial=False, sky_colour="#8fd3f4", ambience=None, stretches=None):
        self.number = number
        self.name = "Level%d" % number
        self.key = key                   # art folder content/art/<key>/, segment names Segment_<Key>_...
        self.title = title
        self.length = length             # the map's level table (LEVEL_LENGTHS below); 0: no track
        self.reward = reward             # levelConfigs: coins for passing it
        self.world = world               # the world template's name
        self.music = music
        self.boss = boss
        self.backdrop = backdrop         # None: Level 1's authored city (make_worlds.py)
        self.streets = streets           # None: Level 1's authored segments (make_segments.py)
        self.prices = prices             # gas station: coins per HP, full repair, fill-up
        self.tutorial = tutorial         # the gameplay tutorial on its first stretch
        self.sky_colour = sky_colour     # the camera's clear colour behind the sky
        # The bed of sound under the music (make_sounds.py `ambience`, content/audio/ambient_<key>.wav):
        # the noise floor's level and cutoff, and how many chirps, tinkles, clanks, horns; ticks and
        # a bell for clocks. None: none.
        self.ambience = ambience
        # What each stretch of the run draws its segments from (before the first checkpoint,
        # to the third, after it): stretch -> difficulties whose four segments join the draw; one
        # named twice is drawn twice as often. None, or a stretch left out: its own four.
        self.stretches = stretches or {}

    def segment_names(self, difficulty):
        if self.streets is None:
            return ["Segment_%s_%d" % (difficulty, i) for i in range(1, 5)]
        return ["Segment_%s_%s_%d" % (self.key.capitalize(), difficulty, i) for i in range(1, 5)]

    def stretch_segments(self, stretch):
        """The segments the spawner draws from in `stretch` ("Easy", "Medium", "Hard")."""
        return [n for d in self.stretches.get(stretch, [stretch]) for n in self.segment_names(d)]

    def portal_distances(self):
        # A third, three fifths and four fifths of the way: in the medium and hard stretches,
        # clear of the checkpoint windows.
        return [int(round(self.length * f)) for f in (0.33, 0.60, 0.82)]


DIFFICULTIES = ("Easy", "Medium", "Hard")

# The health kit on the plain streets a boss is fought on hangs this high: a jump reaches it, a
# tank that never leaves the street does not.
HIGH_HEALTH = 3.5

# A boss template every level meets instead of its own (to try a level before its boss is built).
# None: every level meets its own.
BOSS_STANDIN = None

LEVELS = [
    Level(1, "city", "Level 1, the city", LEVEL_LENGTHS[0], 150, "CityWorld",
          Music("music_loop", 140, ["A", "F", "C", "G", "A", "F", "G", "E"]),
          Boss("Boss_Level1", (48, 0), 34, 3.5, 2.2, (44, 8.5, -10), 11, "BOSS INCOMING!"),
          tutorial=True, ambience={"seed": 61, "floor": 0.35, "floor_cutoff": 350, "horns": 3},
          stretches={"Medium": ["Easy", "Easy", "Easy", "Medium"]}),
    Level(2, "fair", "Level 2, the fair", LEVEL_LENGTHS[1], 200, "FairWorld",
          Music("music_fair", 152, ["C", "Am", "F", "G", "C", "Am", "Dm", "G"], lead="square", seed=7, swing=0.12),
          # The Hornet's ship starts its flight 22 ahead of and 8 above the boss's own place:
          # placed at 26, it comes in where the entrance's camera looks.
          Boss(BOSS_STANDIN or "Boss_Level2", (26, 0), 34, 3.5, 2.2, (44, 8.5, -10), 11, "THE HORNET SWOOPS IN!"),
          backdrop=Backdrop(
              sky=("#f08a5d", "#f9c784", "#fde9c4"), haze=("#e7a7b8", "#c98bb0", "#7a5a8c"),
              far={"shapes": ["wheel", "tent", "coaster", "tent", "booth"], "palette": [
                  ("#efb3bf", "#f8d7dc"), ("#e9a2b3", "#f6cdd6"), ("#f0bfa8", "#f9ddd0")], "seed": 21},
              mid={"shapes": ["tent", "booth", "wheel", "tent", "carousel", "booth"], "palette": [
                  ("#d9607a", "#fbe3a1"), ("#4f8fc0", "#fbe3a1"), ("#e9a23b", "#fff1c9"),
                  ("#7bb661", "#fbe3a1")], "seed": 22},
              near={"shapes": ["tent", "carousel", "booth", "wheel", "tent"], "palette": [
                  ("#c8324e", "#fff4d6"), ("#2e6fb0", "#ffe27a"), ("#e58a1f", "#fff4d6"),
                  ("#6a3d91", "#ffd34d")], "seed": 23},
              cloud_tint="#ffe8ea"),
          streets=Streets(
              seed=200, gaps={"Easy": (1, 1), "Medium": (1, 2), "Hard": (0, 0)},
              gap_width={"Easy": (9, 12), "Medium": (10, 14)},
              runway={"Easy": 100, "Medium": 90},
              heights={"Easy": [0], "Medium": [0, 1.0]},
              bumps={"Easy": 2, "Medium": 2, "Hard": 0},
              targets={"Easy": ["Target_Crate", "Target_Walker", None, "Target_Crate"],
                       "Medium": ["Target_Walker", "Target_Barricade", "Enemy_Runner", "Target_Walker"],
                       "Hard": [None]},
              rings={"Easy": [], "Medium": [2, 4], "Hard": []}, ledges={"Easy": [3], "Medium": [1], "Hard": []},
              health={"Hard": HIGH_HEALTH}, ground_tint="#f0c08c",
              props=[("fair/lantern", [1.6, 6.4], 0.5), ("fair/balloons", [2.0, 4.6], 0.5),
                     ("fair/popcorn", [2.6, 3.2], 0.5)]),
          prices=(2, 90, 70), sky_colour="#f9c784",
          ambience={"seed": 62, "floor": 0.3, "floor_cutoff": 900, "tinkles": 10},
          stretches={"Medium": ["Easy", "Medium"]}),
    Level(3, "statue", "Level 3, the statue", LEVEL_LENGTHS[2], 250, "StatueWorld",
          Music("music_statue", 128, ["Dm", "Bb", "F", "C", "Dm", "Bb", "C", "A"], lead="triangle", seed=11),
          Boss(BOSS_STANDIN or "Boss_Level3", (48, 0), 34, 3.5, 2.2, (44, 8.5, -10), 11, "THE HOWITZER ROLLS UP!"),
          backdrop=Backdrop(
              sky=("#4f9fd8", "#a6d8ee", "#e9f7f2"), haze=("#9cc7b6", "#7fae96", "#4f7b62"),
              far={"shapes": ["hill", "statue", "hill", "pine", "hill"], "palette": [
                  ("#a8cfc0", "#c5e2d6"), ("#9ec6bd", "#bfdcd2")], "seed": 31},
              mid={"shapes": ["tree", "colonnade", "tree", "pine", "tree", "arch"], "palette": [
                  ("#6fa884", "#d8e8d0"), ("#86b88e", "#e3efd9"), ("#b9b3a2", "#e6e1d3")], "seed": 32},
              near={"shapes": ["tree", "statue", "tree", "pine", "arch", "tree"], "palette": [
                  ("#3f7d57", "#cfe3c4"), ("#558f5f", "#e0ecd2"), ("#8e8877", "#d9d3c2")], "seed": 33}),
          streets=Streets(
              seed=300, gaps={"Easy": (1, 2), "Medium": (2, 2), "Hard": (0, 0)},
              gap_width={"Easy": (10, 12), "Medium": (12, 15)},
              runway={"Easy": 90, "Medium": 80},
              heights={"Easy": [0, 0.8], "Medium": [0, 1.0, 1.4]},
              bumps={"Easy": 2, "Medium": 2, "Hard": 0},
              targets={"Easy": ["Target_Walker", "Target_Crate", "Target_Walker", None],
                       "Medium": ["Target_Barricade", "Enemy_Runner", "Target_Brute", "Target_Walker"],
                       "Hard": [None]},
              rings={"Easy": [4], "Medium": [1, 3], "Hard": []}, ledges={"Easy": [2], "Medium": [2, 4], "Hard": []},
              health={"Hard": HIGH_HEALTH}, ground_tint="#c8dcae",
              props=[("statue/bench", [3.0, 1.6], 0.5), ("statue/lamp", [1.4, 6.0], 0.5),
                     ("statue/planter", [2.4, 1.8], 0.5)]),
          prices=(3, 100, 80), sky_colour="#a6d8ee",
          ambience={"seed": 63, "floor": 0.25, "floor_cutoff": 250, "chirps": 9}),
    Level(4, "tower", "Level 4, the tower", LEVEL_LENGTHS[3], 300, "TowerWorld",
          Music("music_tower", 160, ["Em", "C", "D", "B", "Em", "C", "Am", "B"], lead="saw", seed=17),
          Boss(BOSS_STANDIN or "Boss_Level4", (48, 0), 34, 3.5, 2.2, (44, 8.5, -10), 11, "THE SILO OPENS FIRE!"),
          backdrop=Backdrop(
              sky=("#3b3f6b", "#8a7fb3", "#f2b880"), haze=("#8c7fa8", "#6e6390", "#3f3a5c"),
              far={"shapes": ["lattice", "block", "block", "lattice", "block"], "palette": [
                  ("#8a86ad", "#b2aed0"), ("#7e7aa3", "#a6a2c6")], "seed": 41},
              mid={"shapes": ["crane", "block", "lattice", "block", "tank"], "palette": [
                  ("#5f5a85", "#f6d28b"), ("#6b6690", "#f3c46e"), ("#575178", "#f6d28b")], "seed": 42},
              near={"shapes": ["girders", "crane", "block", "lattice", "block"], "palette": [
                  ("#3d3858", "#ffd27a"), ("#48425f", "#f0b85a"), ("#2f2b45", "#ffcf6b")], "seed": 43},
              cloud_tint="#c8b6d8", sun=False),
          streets=Streets(
              seed=400, gaps={"Easy": (1, 2), "Medium": (2, 3), "Hard": (0, 0)},
              gap_width={"Easy": (10, 13), "Medium": (12, 16)},
              runway={"Easy": 80, "Medium": 70},
              heights={"Easy": [0, 1.0], "Medium": [0, 1.2, 1.6]},
              bumps={"Easy": 1, "Medium": 2, "Hard": 0},
              targets={"Easy": ["Target_Barricade", "Target_Walker", "Target_Crate", "Target_Walker"],
                       "Medium": ["Target_Brute", "Enemy_Gunner", "Target_Walker", "Enemy_Runner"],
                       "Hard": [None]},
              rings={"Easy": [1], "Medium": [2, 4], "Hard": []}, ledges={"Easy": [3], "Medium": [3], "Hard": []},
              health={"Hard": HIGH_HEALTH}, ground_tint="#aab4d4",
              props=[("tower/cone", [1.2, 1.6], 0.5), ("tower/fence", [4.0, 2.2], 0.5),
                     ("tower/floodlight", [2.0, 7.0], 0.5)]),
          prices=(3, 110, 90), sky_colour="#8a7fb3",
          ambience={"seed": 64, "floor": 0.3, "floor_cutoff": 300, "clanks": 6}),
    Level(5, "clocks", "Level 5, the twin clocks", LEVEL_LENGTHS[4], 400, "ClocksWorld",
          Music("music_clocks", 172, ["Am", "E", "F", "C", "Dm", "E", "Am", "E"], lead="pulse", seed=23),
          Boss(BOSS_STANDIN or "Boss_Level5", (48, 0), 34, 3.5, 2.2, (44, 8.5, -10), 11, "THE DREADNOUGHT!"),
          backdrop=Backdrop(
              sky=("#0f1b3d", "#2d3f7a", "#6a6fb0"), haze=("#3c4a80", "#2e3868", "#1c2244"),
              far={"shapes": ["roofs", "clocktower", "roofs", "spire", "roofs"], "palette": [
                  ("#3f4d86", "#f5e2a0"), ("#45538f", "#f0d890")], "seed": 51},
              mid={"shapes": ["roofs", "spire", "roofs", "clocktower", "roofs"], "palette": [
                  ("#2c3669", "#ffd97a"), ("#333d73", "#ffe08f")], "seed": 52},
              near={"shapes": ["clocktower", "roofs", "roofs", "clocktower", "roofs"], "palette": [
                  ("#1e2550", "#ffd56a"), ("#252c5c", "#ffe38c")], "seed": 53},
              cloud_tint="#7f86b8", sun=False),
          streets=Streets(
              seed=500, gaps={"Easy": (2, 2), "Medium": (2, 3), "Hard": (4, 5)},
              gap_width={"Easy": (10, 13), "Medium": (11, 15), "Hard": (16, 21)},
              runway={"Easy": 70, "Medium": 70},
              heights={"Easy": [0, 1.0], "Medium": [0, 1.2, 1.6], "Hard": [0, 1.4, 2.0]},
              bumps={"Easy": 2, "Medium": 2, "Hard": 2},
              targets={"Easy": ["Target_Walker", "Target_Barricade", "Target_Walker", "Target_Crate"],
                       "Medium": ["Target_Brute", "Enemy_Gunner", "Enemy_Chaser", "Target_Walker"],
                       "Hard": ["Enemy_Lurker", "Target_Brute", "Enemy_Gunner", "Enemy_Jumper", "Enemy_Runner"]},
              rings={"Easy": [2], "Medium": [1, 3], "Hard": [2, 4]}, ledges={"Easy": [4], "Medium": [2, 4], "Hard": [1, 3]},
              ground_tint="#a89cd0",
              props=[("clocks/lamp", [1.4, 6.2], 0.5), ("clocks/clockpost", [1.6, 5.4], 0.5),
                     ("clocks/bench", [3.0, 1.6], 0.5)]),
          prices=(4, 120, 100), sky_colour="#2d3f7a",
          ambience={"seed": 65, "floor": 0.22, "floor_cutoff": 220, "ticks": True, "bell": True}),
]

BY_NUMBER = {lv.number: lv for lv in LEVELS}

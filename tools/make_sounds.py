#!/usr/bin/env python3
"""Makes Treadstorm's sound cues and its music loop procedurally and writes them as WAV files
(22050 Hz, mono, 16-bit) into content/audio/.

    python3 tools/make_sounds.py                       # writes every sound
    python3 tools/make_sounds.py coin jump             # only these
    python3 tools/make_sounds.py --out-root DIR [...]  # under DIR/content/audio instead

Only the standard library is used, and every random draw is seeded, so the output is the same on
every run: regenerate after changing a recipe and commit the files.
"""

import argparse
import array
import math
import os
import random
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_content  # noqa: E402

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "content", "audio")
TAU = 2 * math.pi


# ---- building blocks -----------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dst, src, at=0.0, gain=1.0):
    start = int(at * RATE)
    end = min(len(dst), start + len(src))
    for i in range(start, end):
        dst[i] += src[i - start] * gain
    return dst


def osc(shape, phase):
    """One sample of a waveform at a phase in cycles."""
    p = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "pulse":
        return 1.0 if p < 0.25 else -1.0
    if shape == "saw":
        return 2.0 * p - 1.0
    if shape == "triangle":
        return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
    raise ValueError(shape)


def tone(seconds, freq, shape="sine", env=None, vibrato=0.0, vib_rate=6.0):
    """A tone whose frequency may be a function of time (a glide); env maps t to a gain."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * t)
        phase += f / RATE
        g = env(t) if env else 1.0
        out[i] = osc(shape, phase) * g
    return out


def noise(seconds, seed, env=None, cutoff=None):
    """White noise, optionally through a one-pole low-pass whose cutoff may vary with time."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = [0.0] * n
    y = 0.0
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1.0, 1.0)
        if cutoff is not None:
            c = cutoff(t) if callable(cutoff) else cutoff
            a = 1.0 - math.exp(-TAU * c / RATE)
            y += a * (x - y)
            x = y
        out[i] = x * (env(t) if env else 1.0)
    return out


def adsr(attack, decay, sustain, release, length):
    def env(t):
        if t < attack:
            return t / attack if attack > 0 else 1.0
        if t < attack + decay:
            return 1.0 - (1.0 - sustain) * (t - attack) / decay
        if t < length - release:
            return sustain
        if t < length:
            return sustain * (length - t) / release if release > 0 else 0.0
        return 0.0
    return env


def expdecay(rate, attack=0.002):
    return lambda t: (t / attack if t < attack else 1.0) * math.exp(-rate * t)


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        y += a * (x - y)
        out[i] = y
    return out


def fade_edges(samples, seconds=0.004):
    n = min(len(samples) // 2, int(seconds * RATE))
    for i in range(n):
        g = i / n
        samples[i] *= g
        samples[-1 - i] *= g
    return samples


def write(name, samples, peak=0.85, soft=True):
    """Normalises to `peak`, soft-clips, and writes content/audio/NAME.wav."""
    top = max(1e-9, max(abs(s) for s in samples))
    data = array.array("h")
    for s in samples:
        v = s / top * peak
        if soft:
            v = math.tanh(v * 1.2) / math.tanh(1.2)
        data.append(int(max(-1.0, min(1.0, v)) * 32767))
    if sys.byteorder != "little":
        data.byteswap()
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
    print(f"{path}: {len(samples) / RATE:.2f} s")


def note(name):
    """Frequency of a note like "A4", "C#5", "Eb3"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        n += 1
        rest = rest[1:]
    elif rest[0] == "b":
        n -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((n + 12 * (octave - 4)) / 12)


# ---- engine --------------------------------------------------------------------------------

def engine(seconds, firing, base, rough, seed):
    """A looping engine: a saw at `base` Hz pulsed at the firing rate, with rumble noise. One
    period holds whole cycles of everything; it is built twice over and filtered, and the second
    copy (with the filters settled) is kept, so the loop has no seam."""
    n = int(seconds * RATE)
    rng = random.Random(seed)
    white = noise(seconds, seed)
    jitter = [rng.uniform(0.85, 1.0) for _ in range(int(seconds * firing) + 1)]
    period = [0.0] * n
    for i in range(n):
        t = i / RATE
        fire_phase = (t * firing) % 1.0
        pulse = jitter[int(t * firing)] * math.exp(-5.0 * fire_phase)
        body = osc("saw", t * base) * 0.6 + osc("square", t * base * 0.5) * 0.3
        period[i] = body * (0.35 + 0.65 * pulse) + white[i] * rough * 0.12 * (0.5 + pulse)
    twice = lowpass(lowpass(period + period, 900), 1400)
    return twice[n:]


def engine_idle():
    # 1.0 s: 24 firings, 48 Hz body: whole cycles in one second.
    return engine(1.0, 24, 48, 0.5, 11)


def engine_drive():
    return engine(1.0, 40, 80, 0.7, 12)


def engine_stop():
    d = 1.1
    n = int(d * RATE)
    out = [0.0] * n
    phase_b = phase_f = 0.0
    rum = noise(d, 13, cutoff=160)
    for i in range(n):
        t = i / RATE
        k = max(0.0, 1.0 - t / d)
        base = 20 + 60 * k * k
        firing = 8 + 32 * k * k
        phase_b += base / RATE
        phase_f += firing / RATE
        pulse = math.exp(-5.0 * (phase_f % 1.0))
        out[i] = (osc("saw", phase_b) * 0.6 * (0.3 + 0.7 * pulse) + rum[i] * 0.6 * pulse) * k
    return fade_edges(lowpass(out, 700))


# ---- cues ----------------------------------------------------------------------------------

def jump():
    d = 0.28
    s = tone(d, lambda t: 180 + 700 * (t / d) ** 0.7, "square", env=adsr(0.005, 0.05, 0.6, 0.12, d))
    mix_into(s, noise(0.08, 21, env=expdecay(40), cutoff=3000), 0, 0.5)
    return lowpass(s, 5000)


def land():
    d = 0.35
    thump = tone(d, lambda t: 95 * math.exp(-6 * t) + 35, "sine", env=expdecay(14))
    grit = noise(d, 22, env=expdecay(25), cutoff=lambda t: 1200 * math.exp(-8 * t) + 200)
    return mix_into(thump, grit, 0, 0.7)


def flip():
    d = 0.6
    whoosh = noise(d, 23, env=lambda t: math.sin(math.pi * min(1.0, t / d)) ** 2,
                   cutoff=lambda t: 400 + 3500 * (t / d))
    out = [x * 0.5 for x in whoosh]
    for k, n in enumerate(["C5", "E5", "G5", "C6"]):
        mix_into(out, tone(0.16, note(n), "pulse", env=expdecay(14)), 0.12 + 0.09 * k, 0.45)
    return out


def coin():
    out = tone(0.07, note("B5"), "square", env=adsr(0.002, 0.02, 0.7, 0.01, 0.07))
    out += tone(0.28, note("E6"), "square", env=expdecay(9))
    return lowpass(out, 7000)


def fuel():
    d = 0.5
    out = silence(d)
    for k in range(6):
        f0 = 300 * 1.25 ** k
        mix_into(out, tone(0.09, lambda t, f0=f0: f0 * (1 + 2.5 * t), "sine", env=expdecay(30)), 0.06 * k, 0.8)
    mix_into(out, tone(0.22, note("A5"), "triangle", env=expdecay(10)), 0.3, 0.6)
    return out


def hit():
    d = 0.35
    crunch = noise(d, 24, env=expdecay(12), cutoff=lambda t: 2500 * math.exp(-5 * t) + 150)
    body = tone(d, lambda t: 220 * math.exp(-7 * t) + 60, "square", env=expdecay(16))
    return mix_into(crunch, body, 0, 0.6)


def explosion():
    d = 1.4
    blast = noise(d, 25, env=lambda t: (min(1.0, t / 0.01)) * math.exp(-3.2 * t),
                  cutoff=lambda t: 2800 * math.exp(-3.5 * t) + 90)
    boom = tone(d, lambda t: 70 * math.exp(-2.5 * t) + 28, "sine", env=expdecay(3.5))
    out = mix_into(blast, boom, 0, 1.2)
    crackle = noise(0.8, 26, env=lambda t: 0.35 * math.exp(-4 * t), cutoff=5000)
    rng = random.Random(27)
    for i in range(len(crackle)):
        if rng.random() > 0.03:
            crackle[i] *= 0.1
    return mix_into(out, crackle, 0.08, 0.8)


def shot():
    d = 0.22
    crack = noise(d, 28, env=expdecay(30), cutoff=lambda t: 6000 * math.exp(-18 * t) + 300)
    zap = tone(d, lambda t: 900 * math.exp(-14 * t) + 90, "square", env=expdecay(18))
    return mix_into(crack, zap, 0, 0.45)


def boss_warn():
    """A boss winding up its slam: three rising square blips over a swelling rumble."""
    d = 0.9
    out = noise(d, 31, env=lambda t: 0.5 * min(1.0, t / 0.6), cutoff=lambda t: 200 + 500 * t)
    for i, f in enumerate((440, 554, 740)):
        mix_into(out, tone(0.14, f, "square", env=expdecay(14)), 0.1 + 0.25 * i, 0.5)
    return out


def boss_slam():
    """The slam landing: a deep thud and split paving."""
    d = 0.8
    thud = tone(d, lambda t: 90 * math.exp(-4 * t) + 32, "sine", env=expdecay(5))
    crunch = noise(d, 32, env=expdecay(9), cutoff=lambda t: 1800 * math.exp(-6 * t) + 120)
    return mix_into(thud, crunch, 0, 0.8)


def click():
    d = 0.06
    out = tone(d, lambda t: 1800 - 8000 * t, "square", env=expdecay(90))
    return mix_into(out, noise(0.01, 29, env=expdecay(400), cutoff=6000), 0, 0.5)


def panel():
    d = 0.32
    return noise(d, 30, env=lambda t: math.sin(math.pi * t / d) ** 2,
                 cutoff=lambda t: 300 + 2200 * math.sin(math.pi * t / d))


def bell(freq, d):
    env = expdecay(5)
    out = tone(d, freq, "sine", env=env)
    mix_into(out, tone(d, freq * 2.76, "sine", env=expdecay(9)), 0, 0.35)
    mix_into(out, tone(d, freq * 5.4, "sine", env=expdecay(16)), 0, 0.15)
    return out


def gas_station():
    out = silence(1.0)
    mix_into(out, bell(note("E6"), 0.6), 0.0)
    mix_into(out, bell(note("C6"), 0.7), 0.25)
    return out


def game_over():
    out = silence(2.0)
    for k, n in enumerate(["G4", "Eb4", "C4"]):
        mix_into(out, tone(0.32, note(n), "square", env=adsr(0.01, 0.1, 0.6, 0.08, 0.32), vibrato=0.01), 0.35 * k, 0.5)
    low = tone(0.9, lambda t: note("B3") * (1 - 0.06 * t), "square",
               env=adsr(0.01, 0.2, 0.7, 0.4, 0.9), vibrato=0.02, vib_rate=5)
    mix_into(out, low, 1.05, 0.55)
    return lowpass(out, 3000)


def level_passed():
    out = silence(2.2)
    seq = [("C5", 0.0, 0.14), ("E5", 0.14, 0.14), ("G5", 0.28, 0.14), ("C6", 0.42, 0.3),
           ("G5", 0.78, 0.12), ("C6", 0.92, 1.1)]
    for n, at, d in seq:
        mix_into(out, tone(d, note(n), "pulse", env=adsr(0.005, 0.05, 0.7, 0.05, d), vibrato=0.006), at, 0.5)
        mix_into(out, tone(d, note(n) / 2, "triangle", env=adsr(0.005, 0.05, 0.8, 0.05, d)), at, 0.4)
    for k in range(4):
        mix_into(out, noise(0.12, 31 + k, env=expdecay(25), cutoff=5000), 0.92 + 0.08 * k, 0.2)
    return lowpass(out, 6000)


# ---- music ---------------------------------------------------------------------------------

# Chords the loops are made of: the bass root and the stab's three notes. "A" is Level 1's A minor.
ROOTS = {"A": "A2", "F": "F2", "C": "C3", "G": "G2", "E": "E2", "Am": "A2", "Dm": "D3", "Em": "E2",
         "Bb": "A#2", "D": "D3", "B": "B2"}
CHORDS = {"A": ["A3", "C4", "E4"], "F": ["F3", "A3", "C4"], "C": ["C4", "E4", "G4"],
          "G": ["G3", "B3", "D4"], "E": ["E3", "G#3", "B3"], "Am": ["A3", "C4", "E4"],
          "Dm": ["D4", "F4", "A4"], "Em": ["E3", "G3", "B3"], "Bb": ["A#3", "D4", "F4"],
          "D": ["D4", "F#4", "A4"], "B": ["B3", "D#4", "F#4"]}


def music_loop(bpm=140, prog=("A", "F", "C", "G", "A", "F", "G", "E"), lead_shape="pulse", seed=43, swing=0.0):
    """An arcade loop: 24 bars of drums, a driving bass, chord stabs and a lead (Level 1's: 140
    BPM, about 41 s, a pulse lead over Am F C G, then a lift to F G Am E in the last four bars of
    every eight). The length is a whole number of bars, so the file loops without a seam."""
    beat = 60 / bpm
    bars = 24
    n = int(round(bars * 4 * beat * RATE))
    out = [0.0] * (n + 2 * RATE)  # room for the last notes' tails, folded back below
    step = beat / 4  # sixteenths

    prog = list(prog)
    roots = {ch: ROOTS[ch] for ch in prog}
    chords = {ch: CHORDS[ch] for ch in prog}

    kick = tone(0.3, lambda t: 150 * math.exp(-22 * t) + 45, "sine", env=expdecay(11))
    snare = mix_into(noise(0.22, 41, env=expdecay(16), cutoff=4500),
                     tone(0.22, 190, "triangle", env=expdecay(22)), 0, 0.6)
    hat = noise(0.05, 42, env=expdecay(80), cutoff=9000)
    bass_cache = {}
    stab_cache = {}
    lead_cache = {}

    def bass(nm, d):
        key = (nm, d)
        if key not in bass_cache:
            f = note(nm)
            s = tone(d, f, "square", env=adsr(0.003, 0.05, 0.7, 0.02, d))
            sub = tone(d, f / 2, "sine", env=adsr(0.003, 0.05, 0.9, 0.02, d))
            bass_cache[key] = lowpass(mix_into(s, sub, 0, 0.8), 900)
        return bass_cache[key]

    def stab(ch, d):
        key = (ch, d)
        if key not in stab_cache:
            s = silence(d)
            for nm in chords[ch]:
                mix_into(s, tone(d, note(nm), "saw", env=adsr(0.005, 0.12, 0.3, 0.05, d)), 0, 0.33)
            stab_cache[key] = lowpass(s, 2400)
        return stab_cache[key]

    def lead(freq, d):
        key = (round(freq, 2), d)
        if key not in lead_cache:
            lead_cache[key] = lowpass(tone(d, freq, lead_shape, env=adsr(0.004, 0.06, 0.6, 0.03, d),
                                           vibrato=0.004, vib_rate=5.5), 4000)
        return lead_cache[key]

    rng = random.Random(seed)
    # a fixed melody per chord: scale steps over the chord tones, re-used every pass
    melody = {}
    for ch in chords:
        tones = [note(nm) * 2 for nm in chords[ch]]
        pattern = []
        for k in range(8):
            pattern.append(tones[rng.randrange(3)] * (2 if rng.random() < 0.2 else 1))
        melody[ch] = pattern

    for bar in range(bars):
        ch = prog[bar % len(prog)]
        t0 = bar * 4 * beat
        section = (bar // 8) % 3  # 0: groove, 1: full, 2: full with lead
        for s16 in range(16):
            t = t0 + s16 * step + (swing * step if s16 % 2 else 0.0)
            if s16 % 4 == 0 or (s16 == 14 and bar % 2 == 1):
                mix_into(out, kick, t, 0.9)
            if s16 in (4, 12):
                mix_into(out, snare, t, 0.55)
            if s16 % 2 == 0 or section > 0:
                mix_into(out, hat, t, 0.18 if s16 % 4 == 2 else 0.1)
            # bass: driving eighths, octave jumps on the off-beats
            if s16 % 2 == 0:
                nm = roots[ch]
                if s16 % 4 == 2:
                    nm = nm[:-1] + str(int(nm[-1]) + 1)
                mix_into(out, bass(nm, step * 2 * 0.9), t, 0.42)
        # chord stabs on the "and" of two and four
        if section > 0:
            for b in (1.5, 3.5):
                mix_into(out, stab(ch, beat * 0.45), t0 + b * beat, 0.3)
        if section == 2 or (section == 1 and bar % 8 >= 4):
            for k, f in enumerate(melody[ch]):
                mix_into(out, lead(f, beat * 0.48), t0 + k * beat / 2, 0.22)
    # The tails of the last bar ring on into the first, so the loop has no seam.
    for i in range(n, len(out)):
        out[i - n] += out[i]
    return out[:n]


# ---- ambience --------------------------------------------------------------------------------

AMBIENT_SECONDS = 16.0


def ambience(recipe):
    """A level's bed of sound under the music, 16 s that loop without a seam: a noise floor
    (traffic, a crowd, wind) swelling on slow whole-loop cycles, and events scattered with the
    recipe's seed: chirps (birds), tinkles (a fairground organ far off), clanks (steel), ticks and
    a bell (clocks), horns (traffic). Every event's tail past the end rings on into the start."""
    rng = random.Random(recipe["seed"])
    n = int(AMBIENT_SECONDS * RATE)
    out = [0.0] * (n + 2 * RATE)
    floor = noise(AMBIENT_SECONDS, recipe["seed"], cutoff=recipe["floor_cutoff"])
    for i in range(n):
        t = i / RATE
        swell = 0.75 + 0.25 * math.sin(TAU * t / AMBIENT_SECONDS * 2) * math.sin(TAU * t / AMBIENT_SECONDS)
        out[i] += floor[i] * recipe["floor"] * swell
    for _ in range(recipe.get("chirps", 0)):
        at = rng.uniform(0, AMBIENT_SECONDS)
        f0 = rng.uniform(2600, 4200)
        for k in range(rng.randint(2, 4)):
            mix_into(out, tone(0.07, lambda t, f0=f0: f0 + 1800 * t / 0.07, "sine", env=adsr(0.005, 0.02, 0.6, 0.03, 0.07)),
                     at + k * 0.11, 0.12)
    organ = ["C5", "E5", "G5", "C6", "A5", "F5", "D5", "G5"]
    for k in range(recipe.get("tinkles", 0)):
        at = rng.uniform(0, AMBIENT_SECONDS)
        mix_into(out, tone(0.35, note(organ[k % len(organ)]), "triangle", env=expdecay(7)), at, 0.08)
    for _ in range(recipe.get("clanks", 0)):
        at = rng.uniform(0, AMBIENT_SECONDS)
        f = rng.uniform(300, 700)
        clank = mix_into(tone(0.5, f, "square", env=expdecay(12)), tone(0.5, f * 2.76, "sine", env=expdecay(9)), 0, 0.5)
        mix_into(out, lowpass(clank, 3000), at, 0.07)
    if recipe.get("ticks"):
        tick = lowpass(noise(0.02, recipe["seed"] + 1, env=expdecay(200)), 6000)
        beats = int(AMBIENT_SECONDS)
        for k in range(beats):
            mix_into(out, tick, k + 0.0, 0.25 if k % 2 == 0 else 0.18)
    if recipe.get("bell"):
        mix_into(out, bell(note("E4"), 3.0), AMBIENT_SECONDS / 2, 0.18)
    for _ in range(recipe.get("horns", 0)):
        at = rng.uniform(0, AMBIENT_SECONDS)
        f = rng.choice([330, 392, 440])
        mix_into(out, lowpass(tone(0.4, f, "square", env=adsr(0.02, 0.05, 0.8, 0.1, 0.4)), 1500), at, 0.05)
    for i in range(n, len(out)):
        out[i - n] += out[i]
    return out[:n]


SOUNDS = {
    "engine_idle": engine_idle,
    "engine_drive": engine_drive,
    "engine_stop": engine_stop,
    "jump": jump,
    "land": land,
    "flip": flip,
    "coin": coin,
    "fuel": fuel,
    "hit": hit,
    "explosion": explosion,
    "shot": shot,
    "boss_warn": boss_warn,
    "boss_slam": boss_slam,
    "click": click,
    "panel": panel,
    "gas_station": gas_station,
    "game_over": game_over,
    "level_passed": level_passed,
}

# Each level's loop, from its entry in tools/level_content.py.
for _level in level_content.LEVELS:
    _m = _level.music
    SOUNDS[_m.clip] = (lambda m=_m: music_loop(m.bpm, m.progression, m.lead, m.seed, m.swing))

    if _level.ambience:
        SOUNDS["ambient_" + _level.key] = (lambda r=_level.ambience: ambience(r))

# Loops get no edge fades, so their ends meet.
LOOPS = ({"engine_idle", "engine_drive"} | {lv.music.clip for lv in level_content.LEVELS}
         | {"ambient_" + lv.key for lv in level_content.LEVELS if lv.ambience})
# The engine runs under everything and the music under the cues: they are mastered quieter.
PEAKS = {"engine_idle": 0.55, "engine_drive": 0.6, "engine_stop": 0.6}
PEAKS.update({lv.music.clip: 0.75 for lv in level_content.LEVELS})
PEAKS.update({"ambient_" + lv.key: 0.5 for lv in level_content.LEVELS if lv.ambience})


def main(argv):
    global OUT
    ap = argparse.ArgumentParser(description="Makes the game's sound cues and music loop.")
    ap.add_argument("--out-root", default=ROOT, help="write under this folder instead of the repository root")
    ap.add_argument("names", nargs="*", help="only these sounds (default: every one)")
    args = ap.parse_args(argv)
    OUT = os.path.join(args.out_root, "content", "audio")
    names = args.names
    os.makedirs(OUT, exist_ok=True)
    for name in names or SOUNDS:
        if name not in SOUNDS:
            sys.exit(f"unknown sound {name!r}; known: {', '.join(SOUNDS)}")
        samples = SOUNDS[name]()
        if name not in LOOPS:
            samples = fade_edges(samples)
        write(name, samples, peak=PEAKS.get(name, 0.85), soft=True)


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Synthesises every sound of the game: the four music loops and the short effects.

Everything is made here from oscillators, noise and envelopes; no recording is used. The
output is 16-bit mono WAV at 22050 Hz in assets/sounds/, one file per sound, named as the game
loads them (assets/sounds/hit.wav is "sounds/hit.wav"). The generator is deterministic: noise
comes from a fixed-seed generator of its own and nothing reads the clock, so running it again
gives the same files.

Re-run it after changing a sound, from the repository root:

    python3 tools/sounds/make_sounds.py            # writes assets/sounds/
    python3 tools/sounds/make_sounds.py --out DIR  # writes somewhere else
    python3 tools/sounds/make_sounds.py --only hit coin

Python 3 standard library only.
"""

import argparse
import math
import os
import struct
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


class Noise:
    """A small linear congruential generator: the same noise on every machine and version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0

    def below(self, n):
        self.next()
        return (self.state >> 8) % n


# ---------------------------------------------------------------------------------------------
# Building blocks. A sound is a list of floats in [-1, 1] at RATE samples per second.

def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def midi_freq(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def wave_value(kind, phase, duty=0.5):
    p = phase - math.floor(phase)
    if kind == "square":
        # Centred, so narrow pulses carry no constant offset into the mix.
        return (1.0 if p < duty else -1.0) - (2.0 * duty - 1.0)
    if kind == "triangle":
        return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
    if kind == "saw":
        return 2.0 * p - 1.0
    return math.sin(TWO_PI * p)


def tone(seconds, freq, kind="square", duty=0.5, env=None, vibrato=(0.0, 0.0)):
    """An oscillator whose frequency may change with time: freq is Hz or a function of t."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    depth, rate = vibrato
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if depth:
            f *= 1.0 + depth * math.sin(TWO_PI * rate * t)
        phase += f / RATE
        v = wave_value(kind, phase, duty)
        out[i] = v * (env(t) if env else 1.0)
    return out


def noise(seconds, seed, env=None, cutoff=None, highpass=None):
    """White noise, optionally low-passed (cutoff Hz or function of t) and high-passed."""
    n = samples(seconds)
    gen = Noise(seed)
    out = [0.0] * n
    low = 0.0
    high_state = 0.0
    for i in range(n):
        t = i / RATE
        v = gen.next()
        if cutoff is not None:
            c = cutoff(t) if callable(cutoff) else cutoff
            a = 1.0 - math.exp(-TWO_PI * c / RATE)
            low += a * (v - low)
            v = low
        if highpass is not None:
            a = 1.0 - math.exp(-TWO_PI * highpass / RATE)
            high_state += a * (v - high_state)
            v = v - high_state
        out[i] = v * (env(t) if env else 1.0)
    return out


def decay(tau, attack=0.002):
    def env(t):
        rise = min(1.0, t / attack) if attack > 0 else 1.0
        return rise * math.exp(-t / tau)
    return env


def adsr(length, attack=0.005, decay_s=0.05, sustain=0.7, release=0.05):
    def env(t):
        if t < attack:
            level = t / attack
        elif t < attack + decay_s:
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay_s
        else:
            level = sustain
        if t > length - release:
            level *= max(0.0, (length - t) / release)
        return level
    return env


def sweep(f0, f1, seconds, curve=1.0):
    def f(t):
        x = min(1.0, t / seconds) ** curve
        return f0 + (f1 - f0) * x
    return f


def exp_sweep(f0, f1, seconds):
    ratio = f1 / f0

    def f(t):
        return f0 * ratio ** min(1.0, t / seconds)
    return f


def mix(length_s, parts):
    """parts: (start seconds, sound, gain)."""
    out = [0.0] * samples(length_s)
    for start, sound, gain in parts:
        offset = int(round(start * RATE))
        for i, v in enumerate(sound):
            j = offset + i
            if j >= len(out):
                break
            out[j] += v * gain
    return out


def fade_out(sound, seconds):
    n = min(len(sound), samples(seconds))
    for i in range(n):
        sound[len(sound) - n + i] *= 1.0 - (i + 1) / n
    return sound


def normalise(sound, peak):
    top = max((abs(v) for v in sound), default=0.0)
    if top <= 0.0:
        return sound
    gain = peak / top
    return [v * gain for v in sound]


def soft_limit(sound, drive=1.2):
    norm = math.tanh(drive)
    return [math.tanh(v * drive) / norm for v in sound]


# ---------------------------------------------------------------------------------------------
# Effects. Each returns a finished sound.

def fx_button():
    return mix(0.09, [(0, tone(0.09, sweep(880, 1320, 0.03), "square", 0.25, decay(0.03)), 0.6)])


def fx_hit():
    return mix(0.18, [
        (0, noise(0.12, 11, decay(0.03), cutoff=3500), 0.9),
        (0, tone(0.18, exp_sweep(180, 60, 0.15), "sine", env=decay(0.06)), 1.0),
    ])


def fx_hit_heavy():
    return mix(0.4, [
        (0, noise(0.3, 12, decay(0.08), cutoff=sweep(4000, 600, 0.3)), 1.0),
        (0, tone(0.4, exp_sweep(140, 38, 0.35), "sine", env=decay(0.13)), 1.2),
        (0, tone(0.12, exp_sweep(300, 90, 0.1), "square", 0.5, decay(0.04)), 0.3),
    ])


def fx_arrow_shoot():
    return mix(0.3, [
        (0, tone(0.2, exp_sweep(700, 280, 0.2), "triangle", env=decay(0.07)), 0.7),
        (0, noise(0.3, 13, decay(0.1, attack=0.02), cutoff=sweep(6000, 1500, 0.3), highpass=800), 0.8),
    ])


def fx_arrow_hit():
    return mix(0.15, [
        (0, noise(0.02, 14, decay(0.006), highpass=2000), 0.8),
        (0.005, tone(0.14, exp_sweep(240, 90, 0.12), "sine", env=decay(0.04)), 1.0),
        (0.005, tone(0.08, 520, "triangle", env=decay(0.02)), 0.3),
    ])


def fx_bow_draw():
    length = 0.5
    creak = tone(length, sweep(160, 260, length), "saw", env=adsr(length, 0.05, 0.1, 0.6, 0.08),
                 vibrato=(0.06, 23))
    return mix(length, [
        (0, creak, 0.35),
        (0, noise(length, 15, adsr(length, 0.1, 0.1, 0.5, 0.1), cutoff=sweep(600, 2400, length)), 0.5),
    ])


def fx_skill():
    parts = []
    for k, note in enumerate([72, 76, 79, 84]):
        parts.append((k * 0.07, tone(0.16, midi_freq(note), "square", 0.25, decay(0.06)), 0.5))
    parts.append((0, noise(0.4, 16, decay(0.15, attack=0.05), cutoff=sweep(1000, 7000, 0.35), highpass=1500), 0.25))
    return mix(0.45, parts)


def fx_dash():
    return mix(0.28, [
        (0, noise(0.28, 17, adsr(0.28, 0.03, 0.05, 0.7, 0.15), cutoff=exp_sweep(500, 6000, 0.25)), 1.0),
        (0, tone(0.2, exp_sweep(200, 600, 0.2), "triangle", env=decay(0.08)), 0.25),
    ])


def fx_stun():
    length = 0.7
    parts = []
    for k in range(4):
        base = 1400 if k % 2 == 0 else 1700
        parts.append((k * 0.15, tone(0.18, sweep(base, base * 0.85, 0.18), "sine", env=decay(0.07),
                                     vibrato=(0.03, 30)), 0.5))
    return mix(length, parts)


def fx_die():
    length = 0.9
    return mix(length, [
        (0, tone(length, exp_sweep(440, 70, length), "square", 0.5, adsr(length, 0.01, 0.2, 0.6, 0.3),
                 vibrato=(0.04, 9)), 0.5),
        (0, noise(0.3, 18, decay(0.1), cutoff=1200), 0.4),
    ])


def jingle(notes, step, hold, kind, duty, length):
    parts = []
    for k, note in enumerate(notes):
        if note is None:
            continue
        parts.append((k * step, tone(hold, midi_freq(note), kind, duty, adsr(hold, 0.005, 0.08, 0.6, 0.06)), 0.45))
        parts.append((k * step, tone(hold, midi_freq(note - 12), "triangle", env=adsr(hold, 0.005, 0.1, 0.5, 0.06)), 0.35))
    return mix(length, parts)


def fx_win():
    return fade_out(jingle([72, 76, 79, 84, None, 79, 84, 88], 0.12, 0.3, "square", 0.5, 1.6), 0.3)


def fx_lose():
    return fade_out(jingle([67, 66, 65, 64, None, 60, 55], 0.18, 0.32, "square", 0.25, 1.6), 0.4)


def fx_coin():
    return mix(0.3, [
        (0, tone(0.07, midi_freq(83), "square", 0.5, decay(0.05)), 0.5),
        (0.06, tone(0.24, midi_freq(88), "square", 0.5, decay(0.09)), 0.5),
    ])


def fx_explosion():
    length = 1.1
    return mix(length, [
        (0, noise(length, 19, decay(0.3, attack=0.005), cutoff=exp_sweep(3000, 150, length)), 1.2),
        (0, tone(0.6, exp_sweep(90, 30, 0.5), "sine", env=decay(0.2)), 1.0),
        (0, noise(0.08, 20, decay(0.02), highpass=1500), 0.5),
    ])


def fx_heal():
    length = 0.8
    parts = []
    for k, note in enumerate([67, 71, 74, 79, 83]):
        parts.append((k * 0.08, tone(0.4, midi_freq(note), "sine", env=decay(0.18, attack=0.02),
                                     vibrato=(0.005, 6)), 0.4))
        parts.append((k * 0.08 + 0.02, tone(0.3, midi_freq(note + 12), "triangle", env=decay(0.1)), 0.12))
    return mix(length, parts)


def fx_whoosh():
    length = 0.38
    return mix(length, [
        (0, noise(length, 21, adsr(length, 0.12, 0.05, 0.8, 0.2), cutoff=sweep(300, 3000, length * 0.5)), 1.0),
    ])


def fx_shot():
    return mix(0.25, [
        (0, noise(0.05, 22, decay(0.012), highpass=1200), 1.0),
        (0, noise(0.22, 23, decay(0.06), cutoff=1800), 0.7),
        (0, tone(0.15, exp_sweep(160, 50, 0.12), "sine", env=decay(0.05)), 0.8),
    ])


def fx_blade():
    length = 0.35
    parts = [(0, noise(0.12, 24, decay(0.04, attack=0.01), cutoff=sweep(2000, 8000, 0.1), highpass=1500), 0.6)]
    for freq, gain in ((2093, 0.25), (3136, 0.18), (4699, 0.12)):
        parts.append((0.03, tone(0.3, freq, "sine", env=decay(0.08)), gain))
    return mix(length, parts)


def sword_cut(seed, pitch):
    """The duelist's cut: a short airy sweep with a bright ring of the blade on top."""
    length = 0.3
    parts = [(0, noise(0.16, seed, adsr(0.16, 0.02, 0.04, 0.6, 0.08), cutoff=sweep(900, 6000, 0.12), highpass=700), 0.7)]
    for freq, gain in ((1568 * pitch, 0.16), (2637 * pitch, 0.1)):
        parts.append((0.06, tone(0.22, freq, "sine", env=decay(0.06)), gain))
    return mix(length, parts)


def fx_slash1():
    return sword_cut(41, 1.0)


def fx_slash2():
    return sword_cut(42, 1.12)


def fx_slash3():
    return sword_cut(43, 0.89)


def fx_slash_wave():
    """A slash wave leaving the blade: a long rising sweep with a shimmer."""
    length = 0.5
    return mix(length, [
        (0, noise(length, 44, adsr(length, 0.05, 0.1, 0.7, 0.25), cutoff=sweep(400, 5000, length * 0.6)), 0.9),
        (0.02, tone(0.4, sweep(700, 1400, 0.4), "triangle", env=decay(0.15), vibrato=(0.01, 11)), 0.2),
    ])


def fx_punch():
    return mix(0.16, [
        (0, tone(0.16, exp_sweep(150, 55, 0.12), "sine", env=decay(0.05)), 1.2),
        (0, noise(0.06, 25, decay(0.015), cutoff=2500), 0.7),
    ])


def fx_shield():
    length = 0.55
    parts = [(0, noise(0.05, 26, decay(0.01), highpass=1000), 0.6)]
    for freq, gain in ((620, 0.35), (931, 0.25), (1395, 0.2), (1870, 0.12)):
        parts.append((0, tone(length, freq, "sine", env=decay(0.14), vibrato=(0.004, 7)), gain))
    return mix(length, parts)


def fx_throw():
    length = 0.26
    return mix(length, [
        (0, noise(length, 27, adsr(length, 0.06, 0.05, 0.6, 0.12), cutoff=sweep(1200, 4500, length)), 0.9),
        (0, tone(0.12, exp_sweep(300, 500, 0.12), "triangle", env=decay(0.05)), 0.2),
    ])


def fx_magic():
    length = 0.9
    gen = Noise(28)
    scale = [0, 2, 4, 7, 9]
    parts = []
    for k in range(10):
        note = 84 + scale[gen.below(len(scale))] + 12 * gen.below(2)
        parts.append((k * 0.06, tone(0.25, midi_freq(note), "sine", env=decay(0.07)), 0.3))
    parts.append((0, tone(length, sweep(300, 900, length), "triangle", env=adsr(length, 0.05, 0.2, 0.4, 0.3),
                          vibrato=(0.02, 5)), 0.25))
    return mix(length, parts)


def fx_buy():
    return mix(0.55, [
        (0, noise(0.05, 29, decay(0.012), highpass=2500), 0.4),
        (0.02, tone(0.1, midi_freq(88), "square", 0.5, decay(0.05)), 0.4),
        (0.1, tone(0.4, midi_freq(91), "sine", env=decay(0.15)), 0.5),
        (0.1, tone(0.4, midi_freq(96), "sine", env=decay(0.1)), 0.2),
    ])


def fx_levelup():
    notes = [67, 72, 76, 79, 84]
    parts = []
    for k, note in enumerate(notes):
        hold = 0.14 if k < len(notes) - 1 else 0.5
        parts.append((k * 0.1, tone(hold, midi_freq(note), "square", 0.5, adsr(hold, 0.005, 0.05, 0.7, 0.05)), 0.4))
        parts.append((k * 0.1, tone(hold, midi_freq(note + 7), "square", 0.25, adsr(hold, 0.005, 0.05, 0.5, 0.05)), 0.15))
    return fade_out(mix(1.2, parts), 0.3)


def fx_equip():
    return mix(0.35, [
        (0, noise(0.04, 41, decay(0.01), highpass=3000), 0.35),
        (0.01, tone(0.12, midi_freq(64), "square", 0.25, decay(0.05)), 0.4),
        (0.08, tone(0.22, midi_freq(71), "triangle", env=decay(0.08)), 0.5),
    ])


def fx_claim():
    return fade_out(mix(0.9, [
        (0, tone(0.1, midi_freq(79), "square", 0.5, decay(0.06)), 0.4),
        (0.08, tone(0.1, midi_freq(83), "square", 0.5, decay(0.06)), 0.4),
        (0.16, tone(0.5, midi_freq(86), "sine", env=decay(0.2)), 0.5),
        (0.16, tone(0.5, midi_freq(91), "sine", env=decay(0.14)), 0.25),
        (0.2, noise(0.3, 53, decay(0.08), highpass=5000), 0.12),
    ]), 0.2)


# The gunner: a dry crack for his quick shots, a heavier boom with a casing ring for the fourth,
# a clunk for each grenade bounce, two rising beeps for the trap's stages, a long rifle crack for
# the aimed shot and a deep blast for the shells.
def fx_gun_shot():
    return mix(0.22, [
        (0, noise(0.03, 51, decay(0.006), highpass=2500), 1.0),
        (0, noise(0.18, 52, decay(0.04), cutoff=3200), 0.6),
        (0, tone(0.1, exp_sweep(240, 70, 0.08), "sine", env=decay(0.03)), 0.6),
    ])


def fx_gun_heavy():
    return mix(0.5, [
        (0, noise(0.05, 53, decay(0.01), highpass=1800), 1.0),
        (0, noise(0.4, 54, decay(0.12), cutoff=exp_sweep(2400, 300, 0.4)), 0.9),
        (0, tone(0.3, exp_sweep(120, 38, 0.25), "sine", env=decay(0.1)), 1.0),
        (0.18, tone(0.2, 3520, "sine", env=decay(0.05)), 0.12),
    ])


def fx_bounce():
    return mix(0.18, [
        (0, tone(0.14, exp_sweep(420, 180, 0.1), "triangle", env=decay(0.04)), 0.9),
        (0, noise(0.05, 55, decay(0.012), cutoff=1500), 0.5),
    ])


def trap_beep(freq):
    return mix(0.3, [
        (0, tone(0.12, freq, "square", 0.5, adsr(0.12, 0.004, 0.03, 0.7, 0.03)), 0.5),
        (0.14, tone(0.12, freq * 1.5, "square", 0.5, adsr(0.12, 0.004, 0.03, 0.7, 0.03)), 0.5),
    ])


def fx_trap_beep1():
    return trap_beep(880)


def fx_trap_beep2():
    return trap_beep(1320)


def fx_rifle_crack():
    length = 0.7
    return mix(length, [
        (0, noise(0.04, 56, decay(0.008), highpass=3000), 1.0),
        (0, noise(length, 57, decay(0.2), cutoff=exp_sweep(5000, 400, length)), 0.7),
        (0, tone(0.25, exp_sweep(300, 60, 0.2), "sine", env=decay(0.08)), 0.7),
    ])


def fx_shell_blast():
    length = 0.9
    return mix(length, [
        (0, noise(length, 58, decay(0.22, attack=0.004), cutoff=exp_sweep(2600, 120, length)), 1.2),
        (0, tone(0.5, exp_sweep(70, 25, 0.45), "sine", env=decay(0.18)), 1.1),
    ])


def gauntlet_punch(seed, pitch):
    """The brawler's gauntlet punch: a low thump with a metal clank on top."""
    length = 0.22
    return mix(length, [
        (0, tone(0.18, exp_sweep(170 * pitch, 60 * pitch, 0.14), "sine", env=decay(0.05)), 1.1),
        (0, noise(0.05, seed, decay(0.012), cutoff=3000), 0.6),
        (0.01, tone(0.12, 1245 * pitch, "square", duty=0.3, env=decay(0.03)), 0.12),
    ])


def fx_fist1():
    return gauntlet_punch(61, 1.0)


def fx_fist2():
    return gauntlet_punch(62, 1.1)


def fx_fist3():
    return gauntlet_punch(63, 0.85)


def fx_charge():
    """The dash punch's wind-up: a rising hum with a growl under it."""
    length = 0.7
    return mix(length, [
        (0, tone(length, sweep(110, 330, length), "square", duty=0.25,
                 env=adsr(length, 0.1, 0.1, 0.8, 0.15)), 0.25),
        (0, noise(length, 64, adsr(length, 0.2, 0.1, 0.6, 0.2), cutoff=sweep(300, 1500, length)), 0.4),
    ])


def fx_dash_punch():
    """The dash punch going off: a rush of air and a heavy hit at its head."""
    length = 0.45
    return mix(length, [
        (0, noise(0.3, 65, adsr(0.3, 0.02, 0.05, 0.7, 0.15), cutoff=sweep(600, 4000, 0.25), highpass=300), 0.7),
        (0.05, tone(0.25, exp_sweep(140, 45, 0.2), "sine", env=decay(0.08)), 1.0),
    ])


def fx_roar():
    """The attack-speed buff: a short rising growl."""
    length = 0.5
    return mix(length, [
        (0, tone(length, sweep(90, 160, length), "square", duty=0.4, env=adsr(length, 0.04, 0.1, 0.7, 0.2),
                 vibrato=(0.03, 23)), 0.35),
        (0, noise(length, 66, adsr(length, 0.04, 0.1, 0.5, 0.2), cutoff=900), 0.35),
    ])


def fx_slam():
    """The slam: the ground struck, a deep boom and grit."""
    length = 0.8
    return mix(length, [
        (0, tone(0.6, exp_sweep(90, 30, 0.5), "sine", env=decay(0.2)), 1.2),
        (0, noise(length, 67, decay(0.18, attack=0.003), cutoff=exp_sweep(3000, 150, length)), 0.9),
    ])


def fx_rewind():
    """The rewind: a falling, reversed-sounding swell like a clock winding back."""
    length = 0.6
    return mix(length, [
        (0, noise(length, 61, adsr(length, 0.35, 0.05, 0.6, 0.1), cutoff=exp_sweep(300, 4000, length)), 0.7),
        (0, tone(length, exp_sweep(1600, 300, length), "triangle", env=adsr(length, 0.3, 0.1, 0.5, 0.15)), 0.3),
    ])


def fx_rewind_back():
    """The return from the rewind: a quick rising chime."""
    length = 0.45
    return mix(length, [
        (0, tone(0.35, exp_sweep(500, 1800, 0.2), "sine", env=decay(0.12)), 0.6),
        (0.05, tone(0.3, 2400, "triangle", env=decay(0.08)), 0.25),
        (0, noise(0.12, 62, decay(0.04), cutoff=3500), 0.4),
    ])


def fx_tick():
    """A clock tick: the zone's placing."""
    return mix(0.12, [
        (0, noise(0.02, 63, decay(0.005), highpass=2500), 0.9),
        (0, tone(0.08, 2100, "square", env=decay(0.02)), 0.2),
    ])


def greatsword_cut(seed, pitch):
    """The swordsman's cut: a heavier, lower sweep than the duelist's, with a deep ring."""
    length = 0.36
    parts = [(0, noise(0.2, seed, adsr(0.2, 0.025, 0.05, 0.65, 0.1), cutoff=sweep(600, 4200, 0.16), highpass=300), 0.8)]
    for freq, gain in ((784 * pitch, 0.16), (1175 * pitch, 0.1), (98 * pitch, 0.25)):
        parts.append((0.07, tone(0.26, freq, "sine", env=decay(0.07)), gain))
    return mix(length, parts)


def fx_greatsword1():
    return greatsword_cut(71, 1.0)


def fx_greatsword2():
    return greatsword_cut(72, 1.1)


def fx_greatsword3():
    return greatsword_cut(73, 0.86)


def fx_thrust():
    """The thrust: a short piercing hiss and a ring at the tip."""
    length = 0.3
    return mix(length, [
        (0, noise(0.12, 74, decay(0.04, attack=0.01), cutoff=sweep(1500, 7000, 0.1), highpass=900), 0.7),
        (0.05, tone(0.22, 1975, "sine", env=decay(0.05)), 0.22),
        (0.05, tone(0.18, exp_sweep(220, 110, 0.15), "sine", env=decay(0.05)), 0.4),
    ])


def fx_tornado():
    """The tornado leaving the blade: a swelling, spinning roar of wind."""
    length = 0.8
    return mix(length, [
        (0, noise(length, 75, adsr(length, 0.08, 0.1, 0.8, 0.3), cutoff=sweep(300, 2600, length)), 1.0),
        (0, tone(length, sweep(180, 420, length), "triangle", env=adsr(length, 0.05, 0.1, 0.6, 0.3),
                 vibrato=(0.06, 17)), 0.25),
    ])


def fx_double_slash():
    """Two quick cuts, the second a little higher."""
    length = 0.55
    return mix(length, [(0, greatsword_cut(76, 1.05), 0.8), (0.2, greatsword_cut(77, 1.25), 0.8)])


def fx_whirl():
    """The whirl: air cut all round, rising and falling."""
    length = 0.6
    return mix(length, [
        (0, noise(length, 78, adsr(length, 0.05, 0.1, 0.8, 0.2), cutoff=sweep(500, 4500, length)), 0.9),
        (0.05, tone(0.5, sweep(500, 900, 0.5), "triangle", env=decay(0.2), vibrato=(0.08, 9)), 0.2),
    ])


def fx_sky_strike():
    """The finisher: a leap whoosh and a ringing blow from above."""
    length = 0.7
    return mix(length, [
        (0, noise(0.3, 79, adsr(0.3, 0.1, 0.05, 0.7, 0.1), cutoff=sweep(400, 3500, 0.3)), 0.7),
        (0.25, tone(0.4, exp_sweep(130, 45, 0.3), "sine", env=decay(0.12)), 1.0),
        (0.25, tone(0.35, 1568, "sine", env=decay(0.1)), 0.2),
    ])


def crossbow_shot(seed, pitch):
    """The crossbow hero's shot: the string's hard snap and the bolt's short hiss."""
    length = 0.26
    return mix(length, [
        (0, noise(0.03, seed, decay(0.008), highpass=1800), 0.9),
        (0, tone(0.1, exp_sweep(520 * pitch, 180 * pitch, 0.08), "triangle", env=decay(0.03)), 0.8),
        (0.01, noise(0.22, seed + 1, decay(0.07, attack=0.01), cutoff=sweep(5000, 1800, 0.22), highpass=900), 0.45),
    ])


def fx_crossbow1():
    return crossbow_shot(71, 1.0)


def fx_crossbow2():
    return crossbow_shot(73, 1.08)


def fx_crossbow3():
    return crossbow_shot(75, 0.9)


def fx_crossbow_push():
    """The push-back bolt: a heavier snap with a low thud under it."""
    length = 0.4
    return mix(length, [
        (0, noise(0.04, 77, decay(0.01), highpass=1200), 1.0),
        (0, tone(0.3, exp_sweep(160, 50, 0.25), "sine", env=decay(0.09)), 1.0),
        (0.02, noise(0.3, 78, decay(0.1), cutoff=sweep(3000, 800, 0.3)), 0.5),
    ])


def fx_crossbow_ult():
    """The ultimate: a cold shimmer rising over a hum."""
    length = 0.8
    parts = [(0, tone(length, sweep(220, 440, length), "square", duty=0.2, env=adsr(length, 0.1, 0.1, 0.6, 0.25)), 0.18)]
    for k, note in enumerate([76, 79, 83, 88]):
        parts.append((k * 0.09, tone(0.3, midi_freq(note), "triangle", env=decay(0.1), vibrato=(0.02, 11)), 0.35))
    parts.append((0, noise(length, 79, adsr(length, 0.2, 0.1, 0.4, 0.3), cutoff=sweep(800, 6000, length), highpass=1500), 0.2))
    return mix(length, parts)


def shield_bash(seed, pitch):
    """The shield hero's bash: a dull wooden thud under a bright ring of the shield's rim."""
    length = 0.3
    return mix(length, [
        (0, tone(0.2, exp_sweep(130 * pitch, 50 * pitch, 0.16), "sine", env=decay(0.06)), 1.1),
        (0, noise(0.07, seed, decay(0.02), cutoff=1800), 0.7),
        (0.005, tone(0.28, 880 * pitch, "triangle", env=decay(0.09), vibrato=(0.003, 9)), 0.18),
        (0.005, tone(0.28, 1320 * pitch, "sine", env=decay(0.07)), 0.1),
    ])


def fx_shield_bash1():
    return shield_bash(71, 1.0)


def fx_shield_bash2():
    return shield_bash(72, 1.12)


def fx_shield_bash3():
    return shield_bash(73, 0.82)


def fx_shield_rush():
    """The shield dash: boots on the ground and a rush of air behind the shield."""
    length = 0.5
    parts = [(0, noise(0.4, 74, adsr(0.4, 0.03, 0.05, 0.6, 0.2), cutoff=sweep(500, 2500, 0.4), highpass=200), 0.6)]
    for i in range(4):
        parts.append((i * 0.09, tone(0.06, 90, "sine", env=decay(0.02)), 0.7))
    return mix(length, parts)


def fx_shield_up():
    """The shield raised: a rising shimmer, like light gathering on metal."""
    length = 0.6
    return mix(length, [
        (0, tone(length, exp_sweep(400, 1200, length), "sine", env=adsr(length, 0.1, 0.1, 0.6, 0.25),
                 vibrato=(0.01, 6)), 0.35),
        (0.05, tone(0.5, 1800, "triangle", env=adsr(0.5, 0.15, 0.1, 0.4, 0.2)), 0.12),
        (0, noise(0.15, 75, decay(0.05), highpass=3000), 0.2),
    ])


def fx_shield_burst():
    """The shield's burst: a bright crack and a ringing wave going out."""
    length = 0.7
    return mix(length, [
        (0, noise(0.1, 76, decay(0.03), highpass=1500), 0.8),
        (0, tone(0.5, exp_sweep(220, 70, 0.4), "sine", env=decay(0.15)), 0.9),
        (0.02, tone(0.6, 990, "triangle", env=decay(0.2), vibrato=(0.005, 11)), 0.25),
    ])


def fx_beam():
    """The beam: a hum that climbs and a searing hiss when it comes down."""
    length = 0.9
    return mix(length, [
        (0, tone(length, sweep(180, 720, length * 0.6), "square", duty=0.3, env=adsr(length, 0.05, 0.1, 0.7, 0.3)), 0.2),
        (0.1, noise(0.75, 77, adsr(0.75, 0.02, 0.2, 0.5, 0.3), cutoff=6000, highpass=1200), 0.5),
        (0, tone(0.4, exp_sweep(120, 50, 0.35), "sine", env=decay(0.12)), 0.9),
    ])


def katana_cut(seed, pitch):
    """The blade master's cut: a thin, fast hiss with a high, clean ring."""
    length = 0.28
    parts = [(0, noise(0.13, seed, adsr(0.13, 0.01, 0.04, 0.6, 0.06), cutoff=sweep(1800, 8000, 0.1), highpass=1200), 0.75)]
    for freq, gain in ((1568 * pitch, 0.16), (2349 * pitch, 0.08)):
        parts.append((0.04, tone(0.22, freq, "sine", env=decay(0.06)), gain))
    return mix(length, parts)


def fx_katana1():
    return katana_cut(81, 1.0)


def fx_katana2():
    return katana_cut(82, 1.08)


def fx_katana3():
    return katana_cut(83, 0.92)


def fx_phantom_strike():
    """The untargetable strike: a hollow rush through the air and one sharp ring."""
    length = 0.6
    return mix(length, [
        (0, noise(0.35, 84, adsr(0.35, 0.12, 0.05, 0.7, 0.15), cutoff=sweep(400, 5000, 0.3), highpass=200), 0.8),
        (0.25, tone(0.3, 2093, "sine", env=decay(0.08)), 0.25),
        (0.25, tone(0.3, exp_sweep(300, 150, 0.25), "triangle", env=decay(0.1)), 0.3),
    ])


def fx_meditation():
    """The meditation: a soft, even hum with a slow shimmer; it loops."""
    length = 1.0
    return mix(length, [
        (0, tone(length, 220, "sine", vibrato=(0.01, 3)), 0.3),
        (0, tone(length, 330, "sine", vibrato=(0.015, 2)), 0.18),
        (0, tone(length, 660, "triangle", vibrato=(0.02, 5)), 0.05),
    ])


def fx_flurry():
    """One strike of the flurry: a very short, bright cut."""
    length = 0.16
    return mix(length, [
        (0, noise(0.09, 85, decay(0.03, attack=0.004), cutoff=sweep(2500, 9000, 0.08), highpass=1500), 0.7),
        (0.02, tone(0.12, 1760, "sine", env=decay(0.04)), 0.15),
    ])


EFFECTS = {
    "button": fx_button,
    "hit": fx_hit,
    "hit_heavy": fx_hit_heavy,
    "arrow_shoot": fx_arrow_shoot,
    "arrow_hit": fx_arrow_hit,
    "bow_draw": fx_bow_draw,
    "skill": fx_skill,
    "dash": fx_dash,
    "stun": fx_stun,
    "die": fx_die,
    "win": fx_win,
    "lose": fx_lose,
    "coin": fx_coin,
    "explosion": fx_explosion,
    "heal": fx_heal,
    "whoosh": fx_whoosh,
    "shot": fx_shot,
    "blade": fx_blade,
    "punch": fx_punch,
    "shield": fx_shield,
    "throw": fx_throw,
    "magic": fx_magic,
    "buy": fx_buy,
    "levelup": fx_levelup,
    "equip": fx_equip,
    "claim": fx_claim,
    "slash1": fx_slash1,
    "slash2": fx_slash2,
    "slash3": fx_slash3,
    "slash_wave": fx_slash_wave,
    "gun_shot": fx_gun_shot,
    "gun_heavy": fx_gun_heavy,
    "bounce": fx_bounce,
    "trap_beep1": fx_trap_beep1,
    "trap_beep2": fx_trap_beep2,
    "rifle_crack": fx_rifle_crack,
    "shell_blast": fx_shell_blast,
    "fist1": fx_fist1,
    "fist2": fx_fist2,
    "fist3": fx_fist3,
    "charge": fx_charge,
    "dash_punch": fx_dash_punch,
    "roar": fx_roar,
    "slam": fx_slam,
}
EFFECTS.update({"rewind": fx_rewind, "rewind_back": fx_rewind_back, "tick": fx_tick})
EFFECTS.update({"greatsword1": fx_greatsword1, "greatsword2": fx_greatsword2, "greatsword3": fx_greatsword3,
                "thrust": fx_thrust, "tornado": fx_tornado, "double_slash": fx_double_slash, "whirl": fx_whirl,
                "sky_strike": fx_sky_strike})
EFFECTS.update({"crossbow1": fx_crossbow1, "crossbow2": fx_crossbow2, "crossbow3": fx_crossbow3,
                "crossbow_push": fx_crossbow_push, "crossbow_ult": fx_crossbow_ult})
EFFECTS.update({"shield_bash1": fx_shield_bash1, "shield_bash2": fx_shield_bash2, "shield_bash3": fx_shield_bash3,
                "shield_rush": fx_shield_rush, "shield_up": fx_shield_up, "shield_burst": fx_shield_burst,
                "beam": fx_beam})


# The dual-gun hero: two light pistol snaps a little apart in pitch, a quick pair of them for the
# double shot, a tearing crack for the piercing line and a thump with a rush for the blast shot.
def pistol_snap(seed, pitch):
    return mix(0.16, [
        (0, noise(0.02, seed, decay(0.004), highpass=3200), 1.0),
        (0, noise(0.12, seed + 1, decay(0.025), cutoff=4200 * pitch), 0.5),
        (0, tone(0.07, exp_sweep(520 * pitch, 140 * pitch, 0.06), "triangle", env=decay(0.02)), 0.5),
    ])


def fx_pistol1():
    return pistol_snap(71, 1.0)


def fx_pistol2():
    return pistol_snap(73, 1.12)


def fx_pistol_double():
    return mix(0.3, [(0, pistol_snap(75, 1.0), 1.0), (0.1, pistol_snap(77, 1.12), 1.0)])


def fx_pierce():
    length = 0.55
    return mix(length, [
        (0, noise(0.03, 79, decay(0.006), highpass=3500), 1.0),
        (0, noise(length, 80, adsr(length, 0.005, 0.08, 0.5, 0.3), cutoff=exp_sweep(6000, 900, length)), 0.7),
        (0, tone(0.3, exp_sweep(1800, 300, 0.3), "square", duty=0.3, env=decay(0.08)), 0.25),
    ])


def fx_blast_shot():
    length = 0.6
    return mix(length, [
        (0, noise(0.04, 81, decay(0.01), highpass=2000), 0.9),
        (0, tone(0.35, exp_sweep(150, 40, 0.3), "sine", env=decay(0.12)), 1.1),
        (0.03, noise(0.5, 82, decay(0.15), cutoff=exp_sweep(3000, 200, 0.5)), 0.8),
    ])


EFFECTS.update({"pistol1": fx_pistol1, "pistol2": fx_pistol2, "pistol_double": fx_pistol_double,
                "pierce": fx_pierce, "blast_shot": fx_blast_shot})


# Brisova, the knife thrower: light blade cuts, a spinning throw, a rain of falling steel, the
# blink and the spin's ringing sweep.
def knife_cut(seed, pitch):
    """Her knife cut: a short thin swish with a high tick of the blade."""
    length = 0.2
    return mix(length, [
        (0, noise(0.11, seed, adsr(0.11, 0.01, 0.03, 0.5, 0.05), cutoff=sweep(1500, 8000, 0.08), highpass=1200), 0.7),
        (0.04, tone(0.12, 3520 * pitch, "sine", env=decay(0.03)), 0.14),
    ])


def fx_knife1():
    return knife_cut(71, 1.0)


def fx_knife2():
    return knife_cut(72, 1.15)


def fx_knife3():
    return knife_cut(73, 0.9)


def fx_knife_throw():
    """The thrown knife: a whirring flutter that rises away."""
    length = 0.4
    parts = []
    for k in range(6):
        parts.append((k * 0.05, noise(0.04, 74 + k, decay(0.012), cutoff=5000 + 500 * k, highpass=1500), 0.5 - 0.05 * k))
    parts.append((0, tone(0.3, exp_sweep(900, 1800, 0.3), "triangle", env=decay(0.1)), 0.15))
    return mix(length, parts)


def fx_knife_rain():
    """The rain: a sheaf of knives whistling down, then a scatter of steel ticks."""
    length = 0.8
    parts = [(0, tone(0.5, exp_sweep(2400, 900, 0.5), "sine", env=adsr(0.5, 0.05, 0.1, 0.6, 0.2)), 0.25)]
    for k in range(5):
        parts.append((0.42 + k * 0.06, tone(0.1, 2800 + 150 * k, "sine", env=decay(0.025)), 0.2))
        parts.append((0.42 + k * 0.06, noise(0.03, 80 + k, decay(0.008), highpass=2500), 0.35))
    return mix(length, parts)


def fx_blink():
    """The blink: a sucked-in breath of air and a bright snap where she lands."""
    length = 0.45
    return mix(length, [
        (0, noise(0.3, 86, adsr(0.3, 0.25, 0.02, 0.5, 0.03), cutoff=exp_sweep(6000, 800, 0.3)), 0.6),
        (0.3, noise(0.05, 87, decay(0.012), highpass=2000), 0.8),
        (0.3, tone(0.12, 2093, "sine", env=decay(0.04)), 0.25),
    ])


def fx_knife_spin():
    """One pass of the spin: a ringing circular sweep."""
    length = 0.3
    return mix(length, [
        (0, noise(length, 88, adsr(length, 0.08, 0.05, 0.6, 0.12), cutoff=sweep(800, 5000, length * 0.5), highpass=500), 0.7),
        (0.05, tone(0.2, 2637, "sine", env=decay(0.06), vibrato=(0.02, 18)), 0.15),
    ])


EFFECTS.update({"knife1": fx_knife1, "knife2": fx_knife2, "knife3": fx_knife3, "knife_throw": fx_knife_throw,
                "knife_rain": fx_knife_rain, "blink": fx_blink, "knife_spin": fx_knife_spin})
EFFECTS.update({"katana1": fx_katana1, "katana2": fx_katana2, "katana3": fx_katana3,
                "phantom_strike": fx_phantom_strike, "meditation": fx_meditation, "flurry": fx_flurry})


# --- Dromm, the shadow ninja ---------------------------------------------------------------------

def ninja_cut(seed, pitch):
    """The ninja's short blade: a quick thin hiss with a high, dry ring."""
    length = 0.24
    parts = [(0, noise(0.12, seed, adsr(0.12, 0.01, 0.03, 0.5, 0.06), cutoff=sweep(1500, 8000, 0.1), highpass=1200), 0.7)]
    for freq, gain in ((2093 * pitch, 0.14), (3136 * pitch, 0.07)):
        parts.append((0.04, tone(0.16, freq, "sine", env=decay(0.04)), gain))
    return mix(length, parts)


def fx_ninja1():
    return ninja_cut(81, 1.0)


def fx_ninja2():
    return ninja_cut(82, 1.12)


def fx_ninja3():
    return ninja_cut(83, 0.9)


def fx_shuriken():
    """A shuriken leaving the hand: a spinning whirr that fades as it flies."""
    length = 0.35
    return mix(length, [
        (0, noise(length, 84, decay(0.12, attack=0.005), cutoff=sweep(2500, 6000, length), highpass=1500), 0.6),
        (0, tone(length, 1320, "triangle", env=decay(0.12), vibrato=(0.2, 38)), 0.2),
    ])


def fx_shadow_step():
    """The shadow coming out, or the step onto it: a dark falling swoosh with a soft chime."""
    length = 0.5
    return mix(length, [
        (0, noise(0.4, 85, adsr(0.4, 0.05, 0.1, 0.6, 0.2), cutoff=sweep(3000, 400, 0.4)), 0.8),
        (0.05, tone(0.4, exp_sweep(660, 330, 0.35), "sine", env=decay(0.15)), 0.3),
    ])


def fx_shadow_slash():
    """The slash: two blades at once, the shadow's a little lower."""
    length = 0.4
    return mix(length, [(0, ninja_cut(86, 0.95), 0.8), (0.05, ninja_cut(87, 0.8), 0.6)])


def fx_vanish():
    """Skill 4: he vanishes in a hush of smoke, low and wide."""
    length = 0.7
    return mix(length, [
        (0, noise(length, 88, adsr(length, 0.02, 0.1, 0.5, 0.4), cutoff=sweep(5000, 300, length)), 0.9),
        (0, tone(0.5, exp_sweep(220, 70, 0.5), "sine", env=decay(0.2)), 0.5),
    ])


def fx_mark_burst():
    """A mark going off: a sharp crack and a short dark boom."""
    length = 0.6
    return mix(length, [
        (0, noise(0.06, 89, decay(0.02), highpass=2500), 0.7),
        (0, noise(length, 90, decay(0.15, attack=0.003), cutoff=exp_sweep(2500, 120, length)), 0.9),
        (0, tone(0.4, exp_sweep(160, 40, 0.35), "sine", env=decay(0.12)), 0.9),
    ])


EFFECTS.update({"ninja1": fx_ninja1, "ninja2": fx_ninja2, "ninja3": fx_ninja3, "shuriken": fx_shuriken,
                "shadow_step": fx_shadow_step, "shadow_slash": fx_shadow_slash, "vanish": fx_vanish,
                "mark_burst": fx_mark_burst})

# ---------------------------------------------------------------------------------------------
# Music: a tiny tracker. A song is a chord progression in a key; bass, arpeggio and drums
# follow fixed patterns and the lead is a melody grown from a seed, repeated in phrases so it
# sounds written rather than random. Every loop is a whole number of bars and its release tails
# are folded back onto its start, so it repeats without a seam.

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
HARMONIC_MINOR = [0, 2, 3, 5, 7, 8, 11]

SONGS = {
    # Calm and bright for the title screen.
    "menu": dict(bpm=96, root=65, scale=MAJOR, progression=[0, 5, 3, 4], bars=8, seed=101,
                 lead=("triangle", 0.5), bass=("triangle", 0.5), bass_pattern="R...5...R...5.r.",
                 drums="soft", lead_gain=0.5, arp_gain=0.12),
    # Adventurous, in a minor key, for the story lanes.
    "campaign": dict(bpm=120, root=62, scale=MINOR, progression=[0, 5, 2, 6], bars=8, seed=202,
                     lead=("square", 0.5), bass=("triangle", 0.5), bass_pattern="R.R.r.R.R.R.r.5.",
                     drums="full", lead_gain=0.32, arp_gain=0.1),
    # Fast and driving for the endless waves.
    "survival": dict(bpm=150, root=64, scale=HARMONIC_MINOR, progression=[0, 3, 4, 0], bars=12, seed=303,
                     lead=("square", 0.25), bass=("square", 0.5), bass_pattern="RRrRRRrR5R5RrRrR",
                     drums="drive", lead_gain=0.3, arp_gain=0.08),
    # Heroic fanfare feel for the tournament ladder.
    "tournament": dict(bpm=136, root=70, scale=MAJOR, progression=[0, 3, 4, 3], bars=12, seed=404,
                       lead=("square", 0.5), bass=("triangle", 0.5), bass_pattern="R..R..R.r..r.5..",
                       drums="full", lead_gain=0.3, arp_gain=0.1, double_lead=True),
}


def degree_note(root, scale, degree):
    return root + scale[degree % 7] + 12 * (degree // 7)


def chord_degrees(base):
    return [base, base + 2, base + 4]


class NoteCache:
    """Music repeats notes constantly; each (voice, pitch, length) is synthesised once."""

    def __init__(self):
        self.cache = {}

    def note(self, kind, duty, midi, seconds, attack, sustain):
        key = (kind, duty, midi, round(seconds, 5), attack, sustain)
        if key not in self.cache:
            self.cache[key] = tone(seconds, midi_freq(midi), kind, duty,
                                   adsr(seconds, attack, seconds * 0.3, sustain, min(0.04, seconds * 0.3)))
        return self.cache[key]


def drum_kick():
    return tone(0.16, exp_sweep(130, 42, 0.12), "sine", env=decay(0.06))


def drum_snare(seed):
    return mix(0.14, [(0, noise(0.14, seed, decay(0.04), cutoff=5000, highpass=500), 0.8),
                      (0, tone(0.08, 190, "triangle", env=decay(0.03)), 0.4)])


def drum_hat(seed):
    return noise(0.035, seed, decay(0.01), highpass=5000)


DRUM_PATTERNS = {
    # Per 16th step: K kick, S snare, h hat, x kick and hat.
    "soft": "x...h...K...h...",
    "full": "x.h.S.h.x.hxS.h.",
    "drive": "x.hxS.h.x.hxS.hh",
}


def make_melody(song, gen):
    """Two-bar phrases on an eighth-note grid: phrase A, A varied, B, A, and so on."""
    scale_len = 7
    rhythms = ["x.x.xxx.", "x..xx.x.", "x.xxx.x.", "xx.x.xx.", "x...x.xx"]

    def phrase(start_bar):
        notes = []
        degree = 7 + song["progression"][start_bar % len(song["progression"])]
        for bar in range(2):
            chord = chord_degrees(song["progression"][(start_bar + bar) % len(song["progression"])])
            rhythm = rhythms[gen.below(len(rhythms))]
            for step, mark in enumerate(rhythm):
                if mark != "x":
                    notes.append(None)
                    continue
                if step % 4 == 0:
                    # Strong beats land on a tone of the chord, near where the line is.
                    targets = [c + 7 * octave for c in chord for octave in (1, 2)]
                    degree = min(targets, key=lambda d: (abs(d - degree), d))
                else:
                    degree += [-2, -1, -1, 1, 1, 2][gen.below(6)]
                degree = max(5, min(5 + 2 * scale_len, degree))
                notes.append(degree)
        return notes

    bars = song["bars"]
    a = phrase(0)
    b = phrase(2)
    melody = []
    for section in range(bars // 2):
        kind = section % 4
        if kind == 2:
            melody += b
        elif kind == 1:
            varied = list(a)
            # The answer ends on the home note.
            for i in range(len(varied) - 1, -1, -1):
                if varied[i] is not None:
                    varied[i] = 7 + song["progression"][(2 * section + 1) % len(song["progression"])]
                    break
            melody += varied
        else:
            melody += a
    return melody


def render_song(song):
    step = 60.0 / song["bpm"] / 4.0
    bar_steps = 16
    loop_steps = song["bars"] * bar_steps
    loop_len = samples(loop_steps * step)
    tail = samples(1.0)
    out = [0.0] * (loop_len + tail)
    cache = NoteCache()
    gen = Noise(song["seed"])
    root, scale = song["root"], song["scale"]

    def put(sound, at_step, gain):
        offset = int(round(at_step * step * RATE))
        for i, v in enumerate(sound):
            out[offset + i] += v * gain

    progression = song["progression"]
    for bar in range(song["bars"]):
        chord = chord_degrees(progression[bar % len(progression)])
        base_step = bar * bar_steps
        # Bass.
        kind, duty = song["bass"]
        for s, mark in enumerate(song["bass_pattern"]):
            if mark == ".":
                continue
            degree = chord[0] if mark in "Rr" else chord[2]
            note = degree_note(root - 24, scale, degree) + (12 if mark == "r" else 0)
            put(cache.note(kind, duty, note, step * 1.8, 0.004, 0.7), base_step + s, 0.45)
        # Arpeggio in sixteenths.
        for s in range(bar_steps):
            degree = chord[[0, 1, 2, 1][s % 4]] + (7 if s % 8 >= 4 else 0)
            note = degree_note(root - 12, scale, degree)
            put(cache.note("square", 0.125, note, step * 0.9, 0.002, 0.3), base_step + s, song["arp_gain"])
        # Drums.
        for s, mark in enumerate(DRUM_PATTERNS[song["drums"]]):
            if mark in "Kx":
                put(drum_kick(), base_step + s, 0.7)
            if mark == "S":
                put(drum_snare(500 + gen.below(4)), base_step + s, 0.45)
            if mark in "hx":
                put(drum_hat(600 + gen.below(4)), base_step + s, 0.18)

    # Lead, on an eighth-note grid: a note holds until the next one.
    kind, duty = song["lead"]
    melody = make_melody(song, gen)
    for i, degree in enumerate(melody):
        if degree is None:
            continue
        length = 1
        while i + length < len(melody) and melody[i + length] is None and length < 4:
            length += 1
        seconds = length * 2 * step * 0.92
        note = degree_note(root - 7, scale, degree)
        put(cache.note(kind, duty, note, seconds, 0.006, 0.65), i * 2, song["lead_gain"])
        if song.get("double_lead"):
            put(cache.note("triangle", 0.5, note - 12, seconds, 0.006, 0.65), i * 2, song["lead_gain"] * 0.6)

    # Fold the tail of the last notes onto the start so the loop point is seamless.
    for i in range(tail):
        out[i] += out[loop_len + i]
    return out[:loop_len]


# ---------------------------------------------------------------------------------------------

def write_wav(path, sound):
    data = bytearray()
    for v in sound:
        data += struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(data))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "assets", "sounds"))
    parser = argparse.ArgumentParser(description="Synthesise the game's sounds and music.")
    parser.add_argument("--out", default=default_out, help="folder for the WAV files")
    parser.add_argument("--only", nargs="*", help="names of the sounds to make (default: all)")
    args = parser.parse_args()

    jobs = {}
    for name, song in SONGS.items():
        jobs[name] = (lambda s=song: soft_limit(normalise(render_song(s), 0.9), 1.1))
    for name, make in EFFECTS.items():
        jobs[name] = (lambda m=make: normalise(m(), 0.9))
    names = args.only if args.only else list(jobs)
    unknown = [n for n in names if n not in jobs]
    if unknown:
        print("unknown sound(s): " + ", ".join(unknown), file=sys.stderr)
        return 1

    os.makedirs(args.out, exist_ok=True)
    total = 0
    for name in names:
        sound = jobs[name]()
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, sound)
        size = os.path.getsize(path)
        total += size
        print("%-12s %6.2f s %8d bytes" % (name, len(sound) / RATE, size))
    print("total %.2f MB in %s" % (total / 1e6, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

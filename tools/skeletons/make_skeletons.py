#!/usr/bin/env python3
"""Writes the figures of assets/skeletons/: the humanoid rig every hero shares, drawn from bones
(head, body, arms, legs and a weapon per hero), posed by each hero's animations and coloured per
hero, and the simple shapes of the heroes' projectiles and effects.

    python3 tools/skeletons/make_skeletons.py            # rewrite assets/skeletons/
    python3 tools/skeletons/make_skeletons.py --check    # exit 1 if the files are not up to date

A hero faces left at a positive x scale, so the rig is drawn facing -x. Projectiles and effects
face right (+x). A new hero adds its colours to HEROES, its weapon to WEAPONS and its clips to
a function like pellis_animations(); its skin, hair and top come from its portrait's palette
(tools/images/heroes.py), so the figure and the portrait agree. Standard library only; the
output is deterministic.
"""

import argparse
import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "skeletons"

sys.dont_write_bytecode = True  # keep tools/images/ free of __pycache__
sys.path.insert(0, str(ROOT / "tools" / "images"))
from heroes import PALETTES  # noqa: E402

# --- The shared rig ---------------------------------------------------------------------------

def box(w, h, x=0.0, y=0.0, rotation=0.0, slot=None):
    a = {"shape": "box", "width": w, "height": h}
    if x: a["x"] = x
    if y: a["y"] = y
    if rotation: a["rotation"] = rotation
    if slot: a["slot"] = slot
    return a


def circle(r, x=0.0, y=0.0, slot=None):
    a = {"shape": "circle", "radius": r}
    if x: a["x"] = x
    if y: a["y"] = y
    if slot: a["slot"] = slot
    return a


def poly(points, slot=None):
    a = {"shape": "polygon", "points": points}
    if slot: a["slot"] = slot
    return a


def cap(r, cx, cy, a, b, slot, n=40):
    """The part of the circle of radius r about (cx, cy) that lies right of the line from a to b,
    as a convex polygon: a hood or a cap over the head that stays open toward the face."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay

    def side(px, py):
        return dx * (py - ay) - dy * (px - ax)

    ring = [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n)) for k in range(n)]
    out = []
    for k, p in enumerate(ring):
        q = ring[(k + 1) % n]
        if side(*p) <= 0:
            out.append(p)
        if (side(*p) <= 0) != (side(*q) <= 0):
            t = side(*p) / (side(*p) - side(*q))
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return poly([[round(x, 4), round(y, 4)] for x, y in out], slot=slot)


def bone(name, parent=None, attachment=None, **kw):
    b = {"name": name}
    if parent: b["parent"] = parent
    b.update(kw)
    if attachment: b["attachment"] = attachment
    return b


# Weapon shapes per hero, on bones under the front hand ("weapon" and its children).
WEAPONS = {
    "bow": [
        bone("weapon", "arm_f_l", box(0.08, 0.1, 0.02, slot="weapon_grip"), x=0.28),
        bone("bow_upper", "weapon", box(0.05, 0.46, 0.05, 0.23, -12, slot="weapon"), y=0.02),
        bone("bow_lower", "weapon", box(0.05, 0.46, 0.05, -0.23, 12, slot="weapon"), y=-0.02),
        bone("bow_string", "weapon", box(0.015, 0.86, -0.02, slot="weapon_string"), x=0.0),
    ],
}

WEAPONS["sword"] = [
    bone("weapon", "arm_f_l", box(0.1, 0.08, 0.02, slot="weapon_grip"), x=0.28, rotation=-50),
    bone("sword_guard", "weapon", box(0.05, 0.24, 0.08, slot="weapon_guard")),
    bone("blade", "weapon", poly([[0.1, -0.03], [0.82, -0.025], [0.92, 0], [0.82, 0.025], [0.1, 0.03]], slot="weapon")),
]

# A rifle held along the forearm, with a muzzle flash that the shot clips light.
WEAPONS["gun"] = [
    bone("weapon", "arm_f_l", box(0.26, 0.12, 0.0, -0.03, slot="weapon_grip"), x=0.24),
    bone("gun_body", "weapon", box(0.34, 0.1, 0.26, 0.01, slot="weapon")),
    bone("gun_barrel", "weapon", box(0.34, 0.045, 0.58, 0.03, slot="weapon_barrel")),
    bone("muzzle", "weapon", circle(0.12, slot="flash"), x=0.8, y=0.03, scaleX=0.01, scaleY=0.01),
]

# A heavy gauntlet over the front fist, with a glow that the charge and the slam light.
WEAPONS["gauntlet"] = [
    bone("weapon", "arm_f_l", box(0.16, 0.15, 0.02, slot="weapon_grip"), x=0.28),
    bone("fist", "weapon", box(0.2, 0.22, 0.1, slot="weapon")),
    bone("knuckles", "fist", box(0.05, 0.24, 0.2, slot="weapon_guard")),
    bone("fist_glow", "fist", circle(0.22, 0.1, slot="flash"), scaleX=0.01, scaleY=0.01),
]

# A short hooked blade, the same one he throws.
WEAPONS["hookblade"] = [
    bone("weapon", "arm_f_l", box(0.1, 0.08, 0.02, slot="weapon_grip"), x=0.28, rotation=-50),
    bone("blade", "weapon", poly([[0.06, -0.03], [0.5, -0.05], [0.62, 0.08], [0.5, 0.02], [0.06, 0.03]], slot="weapon")),
    bone("blade_hook", "blade", circle(0.05, 0.5, 0.0, slot="weapon_guard")),
]

# A broad two-handed sword with a long guard and a glowing fuller that the charge lights.
WEAPONS["greatsword"] = [
    bone("weapon", "arm_f_l", box(0.14, 0.09, 0.02, slot="weapon_grip"), x=0.28, rotation=-40),
    bone("sword_guard", "weapon", box(0.07, 0.34, 0.09, slot="weapon_guard")),
    bone("blade", "weapon", poly([[0.11, -0.06], [1.02, -0.05], [1.16, 0], [1.02, 0.05], [0.11, 0.06]], slot="weapon")),
    bone("fuller", "blade", box(0.8, 0.025, 0.55, slot="weapon_fuller")),
    bone("blade_glow", "blade", circle(0.3, 0.6, slot="flash"), scaleX=0.01, scaleY=0.01),
]

# A crossbow held level along the forearm: the stock, the bow limbs across its head, the string,
# and a bolt that sits in the groove.
WEAPONS["crossbow"] = [
    bone("weapon", "arm_f_l", box(0.14, 0.1, 0.02, -0.02, slot="weapon_grip"), x=0.26),
    bone("stock", "weapon", box(0.46, 0.08, 0.2, 0.02, slot="weapon")),
    bone("limbs", "stock", box(0.05, 0.52, 0.42, 0.02, slot="weapon_guard")),
    bone("string", "stock", box(0.012, 0.5, 0.34, 0.02, slot="weapon_string")),
    bone("bolt", "stock", box(0.34, 0.03, 0.3, 0.07, slot="bolt")),
]

# A kite shield on the front forearm, its face toward the foe, with a boss and a gilt rim; the
# glow that the shield's burst and the beam light sits on it.
WEAPONS["shield"] = [
    bone("weapon", "arm_f_l", box(0.1, 0.09, 0.02, slot="weapon_grip"), x=0.2),
    bone("shield", "weapon", poly([[-0.44, -0.06], [-0.38, -0.28], [0.12, -0.28], [0.48, -0.12], [0.12, 0.05],
                                   [-0.38, 0.05]], slot="weapon_guard")),
    bone("shield_face", "shield", poly([[-0.38, -0.08], [-0.33, -0.24], [0.1, -0.24], [0.4, -0.12], [0.1, 0.01],
                                        [-0.33, 0.01]], slot="weapon")),
    bone("shield_boss", "shield", circle(0.06, -0.04, -0.12, slot="weapon_grip")),
    bone("shield_glow", "shield", circle(0.4, -0.02, -0.12, slot="flash"), scaleX=0.01, scaleY=0.01),
]

# A pistol in each hand: the front one here, the back one among the hero's own parts, each with a
# muzzle flash that the shot clips light.
WEAPONS["pistols"] = [
    bone("weapon", "arm_f_l", box(0.1, 0.13, 0.0, -0.05, slot="weapon_grip"), x=0.27),
    bone("pistol", "weapon", box(0.28, 0.09, 0.1, 0.02, slot="weapon")),
    bone("muzzle", "weapon", circle(0.11, slot="flash"), x=0.27, y=0.02, scaleX=0.01, scaleY=0.01),
    # The piercing line's tracer: nothing in the setup pose, drawn out by skill 1.
    bone("beam", "weapon", box(6.5, 0.07, 3.25, 0.0, slot="beam"), x=0.3, y=0.02, scaleX=0.01, scaleY=0.01),
]

# A slender curved sabre with a round guard and a golden edge that his buff lights.
WEAPONS["sabre"] = [
    bone("weapon", "arm_f_l", box(0.12, 0.07, 0.02, slot="weapon_grip"), x=0.28, rotation=-45),
    bone("sword_guard", "weapon", circle(0.07, 0.07, slot="weapon_guard")),
    bone("blade", "weapon", poly([[0.1, -0.022], [0.6, -0.03], [0.98, 0.02], [1.04, 0.07], [0.6, 0.02],
                                  [0.1, 0.022]], slot="weapon")),
    bone("blade_glow", "blade", circle(0.28, 0.6, slot="flash"), scaleX=0.01, scaleY=0.01),
]

# Colours per hero: slot -> "#rrggbb(aa)".
# The head's own space: x up, y toward the face. A hood or cap is the head's circle cut open at
# the face by a line from the brow down to behind the ear.
HOOD_OPENING = ((-0.15, -0.03), (0.13, 0.14))

HEROES = {
    "pellis": {
        "weapon": "bow",
        "colours": {
            "eye": "#1d2330", "cloth2": "#2f7a2a", "pants": "#6b4a2e", "boots": "#3b2a1c",
            "weapon": "#8a5a2b", "weapon_grip": "#4a2f18", "weapon_string": "#f0ead8", "quiver": "#7a4a22",
            "hood": "#3f9a34", "aura": "#ffe37acc",
        },
        # Her own marks: a green hood over her head with a blond lock out of its front, and her
        # ponytail out of its back.
        "behind": [
            bone("ponytail", "head", box(0.34, 0.08, -0.12, -0.19, 18, slot="hair")),
        ],
        "extras": [
            bone("hood", "head", cap(0.215, 0.02, -0.03, *HOOD_OPENING, slot="hood")),
            bone("hood_tip", "head", poly([[0.1, -0.17], [-0.06, -0.3], [-0.02, -0.16]], slot="hood")),
            bone("fringe", "head", poly([[0.09, 0.1], [0.15, 0.09], [0.13, 0.16], [0.07, 0.17]], slot="hair")),
        ],
    },
}

HEROES["selvane"] = {
    "weapon": "sword",
    "colours": {
        "eye": "#1d2330", "cloth2": "#7a0f3e", "pants": "#2e2a40", "boots": "#1c1a26", "weapon": "#dfe7f0",
        "weapon_grip": "#6b3a1c", "weapon_guard": "#d9a441", "quiver": "#7a0f3e", "hat": "#8e1a4c",
        "hat_band": "#d9a441", "plume": "#f5f1ea", "ruff": "#f5f1ea", "aura": "#ff78c866",
    },
    # Her own marks: a broad hat with a golden band and a white plume, and a white ruff.
    "neck": [bone("ruff", "torso", circle(0.1, slot="ruff"), x=0.6, y=0.02, scaleY=0.8)],
    "extras": [
        bone("hat_brim", "head", poly([[0.12, -0.31], [0.17, -0.29], [0.19, 0.0], [0.16, 0.31], [0.12, 0.29]],
                                      slot="hat")),
        bone("hat", "head", poly([[0.16, -0.15], [0.16, 0.13], [0.29, 0.09], [0.32, -0.02], [0.29, -0.13]],
                                 slot="hat")),
        bone("hat_band", "head", poly([[0.16, -0.15], [0.16, 0.13], [0.2, 0.12], [0.2, -0.142]], slot="hat_band")),
        bone("plume", "head", poly([[0.24, -0.1], [0.36, -0.2], [0.38, -0.36], [0.3, -0.3], [0.22, -0.16]],
                                   slot="plume")),
    ],
    # Her guard's closing strike lands through the box its clip shows.
    "boxes": [{"name": "hitbox", "bone": "weapon", "points": [[-0.1, -0.4], [0.5, -0.4], [0.5, 0.4], [-0.1, 0.4]]},
              {"name": "guard", "bone": "blade", "points": [[0.0, -0.3], [0.9, -0.3], [0.9, 0.3], [0.0, 0.3]]}],
}

HEROES["tovrik"] = {
    "weapon": "hookblade",
    "colours": {
        "eye": "#1d2330", "cloth2": "#163070", "pants": "#3a3346", "boots": "#1e1a26", "weapon": "#c9f2ff",
        "weapon_grip": "#8a6a2a", "weapon_guard": "#e0b040", "quiver": "#e0b040",
        "goggles": "#e0b040", "lens": "#7ff0ffcc", "aura": "#7ff0ff66",
    },
    # His own marks: white hair in spikes, and brass goggles with a glowing lens.
    "extras": [
        bone("spike1", "head", poly([[0.1, -0.17], [0.3, -0.22], [0.16, -0.06]], slot="hair")),
        bone("spike2", "head", poly([[0.14, -0.1], [0.34, -0.06], [0.18, 0.02]], slot="hair")),
        bone("spike3", "head", poly([[0.15, -0.01], [0.3, 0.1], [0.13, 0.1]], slot="hair")),
        bone("goggles", "head", box(0.08, 0.3, 0.05, 0.04, slot="goggles")),
        bone("lens", "goggles", circle(0.055, 0.06, 0.05, slot="lens")),
    ],
}

HEROES["omrik"] = {
    "weapon": "gun",
    "colours": {
        "eye": "#2a1d2e", "cloth2": "#7a4a22", "pants": "#4a2c16", "boots": "#2a1a0e", "weapon": "#3a3f46",
        "weapon_grip": "#7a4a22", "weapon_barrel": "#20242a", "quiver": "#f08a24",
        "beard": "#5a3a22", "hat": "#8a5530", "hat_brim": "#6e4224", "hat_band": "#f08a24",
        "flash": "#ffd070ee", "aura": "#ffc070cc",
    },
    # His own marks on the shared figure: a beard and a wide-brimmed hat, its crown dented on
    # top and girt with his orange band; the scarf is the shoulder strap's colour.
    "extras": [
        bone("beard", "head", cap(0.19, 0.0, 0.0, (-0.05, 0.2), (0.0, -0.11), slot="beard")),
        bone("hat_brim", "head", poly([[0.13, -0.3], [0.17, -0.3], [0.19, 0.0], [0.17, 0.3], [0.13, 0.3]],
                                      slot="hat_brim")),
        bone("hat", "head", poly([[0.16, -0.15], [0.16, 0.14], [0.31, 0.12], [0.35, 0.06], [0.33, -0.02],
                                  [0.35, -0.1], [0.31, -0.14]], slot="hat")),
        bone("hat_band", "head", poly([[0.16, -0.15], [0.16, 0.14], [0.21, 0.135], [0.21, -0.145]],
                                      slot="hat_band")),
    ],
}

HEROES["dunna"] = {
    "weapon": "gauntlet",
    "colours": {
        "eye": "#1d1410", "cloth2": "#c8281e", "pants": "#6e1e0c", "boots": "#2e140a", "weapon": "#8e96a0",
        "weapon_grip": "#4a2a1a", "weapon_guard": "#ffd080", "quiver": "#6e1e0c",
        "band": "#c8281e", "flash": "#ffb040cc", "aura": "#ff7a2a88",
    },
    # Her own marks on the shared figure: her hair standing up in spikes, and a red brow band
    # whose ends fly behind her.
    "extras": [
        bone("spike1", "head", poly([[0.1, -0.18], [0.32, -0.2], [0.17, -0.05]], slot="hair")),
        bone("spike2", "head", poly([[0.14, -0.1], [0.38, -0.04], [0.18, 0.03]], slot="hair")),
        bone("spike3", "head", poly([[0.15, -0.02], [0.33, 0.12], [0.13, 0.11]], slot="hair")),
        bone("band", "head", box(0.05, 0.37, 0.08, 0.0, slot="band")),
        bone("band_end", "head", box(0.05, 0.2, 0.03, -0.25, -30, slot="band")),
    ],
    # The combo and the punch land through the fist's box; the dash hits through a wider one.
    "boxes": [{"name": "hitbox", "bone": "fist", "points": [[-0.1, -0.35], [0.45, -0.35], [0.45, 0.35], [-0.1, 0.35]]},
              {"name": "punch", "bone": "fist", "points": [[-0.1, -0.45], [0.6, -0.45], [0.6, 0.45], [-0.1, 0.45]]},
              {"name": "dash", "bone": "torso", "points": [[-0.3, -0.7], [0.9, -0.7], [0.9, 0.5], [-0.3, 0.5]]}],
}

HEROES["kaerno"] = {
    "weapon": "greatsword",
    "colours": {
        "eye": "#0b1838", "cloth2": "#cfd8e3", "pants": "#0b1838", "boots": "#13204a", "weapon": "#dfe8f4",
        "weapon_grip": "#3a2a1a", "weapon_guard": "#9cc4ff", "weapon_fuller": "#6f9ce0",
        "quiver": "#9cc4ff", "scarf": "#9cc4ff", "band": "#cfd8e3", "band_plate": "#f4f8fc",
        "flash": "#9cc4ffcc", "aura": "#6fb0ff77",
    },
    # His own marks on the shared figure: a swept-back crest of hair, a white headband with its
    # plate, and a long scarf.
    "extras": [
        bone("crest", "head", poly([[0.0, -0.05], [0.32, -0.3], [0.16, 0.02]], slot="hair")),
        bone("band", "head", box(0.05, 0.37, 0.08, 0.0, slot="band")),
        bone("band_plate", "head", box(0.06, 0.07, 0.08, 0.14, slot="band_plate")),
        bone("scarf", "torso", box(0.46, 0.09, -0.2, 0.0, 160, slot="scarf"), x=0.6, y=0.05),
    ],
    # Each skill hits through its own window of the clips.
    "boxes": [{"name": name, "bone": "blade", "points": [[0.0, -0.3], [1.1, -0.3], [1.1, 0.3], [0.0, 0.3]]}
              for name in ("hitbox", "thrust", "slash1", "slash2")] +
             [{"name": "whirl", "bone": "torso", "points": [[-0.6, -1.2], [0.9, -1.2], [0.9, 1.2], [-0.6, 1.2]]},
              {"name": "dash", "bone": "torso", "points": [[-0.3, -0.7], [0.9, -0.7], [0.9, 0.5], [-0.3, 0.5]]}],
}

HEROES["merrith"] = {
    "weapon": "crossbow",
    "colours": {
        "eye": "#1d2330", "cloth2": "#5e2a78", "pants": "#3a2f48", "boots": "#1e1a26", "weapon": "#5a3a24",
        "weapon_grip": "#2e1e12", "weapon_guard": "#b8c4cc", "weapon_string": "#f0ead8",
        "bolt": "#d9e8f0", "quiver": "#7a2e3a", "cloak": "#5e2a78", "feather": "#d8b4ff",
        "aura": "#9af0ff88",
    },
    # Her own marks on the shared figure: long dark hair down her back, a short cloak at the
    # shoulders and a pale feather in her hair.
    "behind": [
        bone("long_hair", "head", circle(0.23, 0.03, -0.06, slot="hair")),
        bone("long_hair_end", "head", box(0.36, 0.2, -0.14, -0.12, slot="hair")),
        bone("cape", "torso", box(0.4, 0.16, 0.34, -0.2, 8, slot="cloak")),
    ],
    "extras": [
        bone("feather", "head", poly([[0.12, -0.12], [0.24, -0.3], [0.3, -0.4], [0.18, -0.14]], slot="feather")),
    ],
}

HEROES["halvira"] = {
    "weapon": "shield",
    "colours": {
        "eye": "#1d2330", "cloth2": "#5e6a7a", "pants": "#3a4350", "boots": "#262c36", "weapon": "#c9d2de",
        "weapon_grip": "#e8b83a", "weapon_guard": "#e8b83a", "quiver": "#3a4350",
        "helm": "#c7d0db", "plume": "#e8b83a", "flash": "#fff0b0cc", "aura": "#ffe08a77",
    },
    # Her own marks on the shared figure: a steel helm open at the face, with a golden brow band,
    # nose guard and crest, and her braid down her back.
    "behind": [bone("braid", "head", box(0.4, 0.08, -0.16, -0.15, -12, slot="hair"))],
    "extras": [
        bone("helm", "head", cap(0.205, 0.03, -0.01, (-0.12, -0.04), (0.11, 0.17), slot="helm")),
        bone("helm_band", "head", box(0.045, 0.39, 0.1, 0.0, slot="plume")),
        bone("nose_guard", "head", box(0.13, 0.035, 0.05, 0.165, slot="plume")),
        bone("plume", "head", poly([[0.2, -0.04], [0.31, 0.0], [0.2, 0.04]], slot="plume")),
    ],
    # Hits 1 and 2 land through the shield's edge; hit 3 and the bash through its whole face;
    # the shield dash through the box before her body.
    "boxes": [{"name": "hitbox", "bone": "shield", "points": [[-0.45, -0.5], [0.5, -0.5], [0.5, 0.15], [-0.45, 0.15]]},
              {"name": "bash", "bone": "shield", "points": [[-0.55, -0.75], [0.6, -0.75], [0.6, 0.2], [-0.55, 0.2]]},
              {"name": "charge", "bone": "torso", "points": [[-0.3, -0.75], [0.9, -0.75], [0.9, 0.45], [-0.3, 0.45]]}],
}

HEROES["corvel"] = {
    "weapon": "pistols",
    "colours": {
        "eye": "#1d1410", "cloth2": "#5c0f14", "pants": "#2a2228", "boots": "#141014", "weapon": "#4a4d55",
        "weapon_grip": "#6b3a1c", "quiver": "#2a2228", "bandana": "#d0302f",
        "flash": "#ffe08aee", "beam": "#fff2b8dd", "aura": "#ff5a3a88",
    },
    # His own marks: a red bandana knotted at the back of his head, and the second pistol in his
    # back hand (drawn with that hand, see corvel_file()).
    "extras": [
        bone("bandana", "head", box(0.07, 0.39, 0.07, 0.0, slot="bandana")),
        bone("bandana_knot", "head", box(0.06, 0.2, 0.02, -0.26, 25, slot="bandana")),
        bone("weapon_b", "arm_b_l", box(0.1, 0.13, 0.0, -0.05, slot="weapon_grip"), x=0.27),
        bone("pistol_b", "weapon_b", box(0.28, 0.09, 0.1, 0.02, slot="weapon")),
        bone("muzzle_b", "weapon_b", circle(0.11, slot="flash"), x=0.27, y=0.02, scaleX=0.01, scaleY=0.01),
    ],
    # The piercing line: a long box in front of him, shown only by skill 1.
    "boxes": [{"name": "line", "bone": "torso", "points": [[0.2, 0.2], [0.9, 0.2], [0.9, 7.0], [0.2, 7.0]]}],
}

HEROES["oskav"] = {
    "weapon": "sabre",
    "colours": {
        "eye": "#121010", "cloth2": "#1c1a1a", "pants": "#2a2418", "boots": "#121010", "weapon": "#f4f1e8",
        "weapon_grip": "#6a4a08", "weapon_guard": "#e5b22a", "quiver": "#6a4a08",
        "sash": "#1c1a1a", "band": "#e5b22a", "flash": "#fff0a0cc", "aura": "#ffd84a77",
    },
    # His own marks on the shared figure: a topknot over a golden brow band, and a black sash
    # with a hanging end on his golden robe.
    "extras": [
        bone("topknot", "head", circle(0.08, 0.22, 0.02, slot="hair")),
        bone("band", "head", box(0.045, 0.37, 0.1, 0.0, slot="band")),
        bone("sash", "torso", box(0.09, 0.4, 0.05, 0.0, slot="sash"), x=0.05),
        bone("sash_end", "torso", box(0.32, 0.07, -0.16, 0.0, 200, slot="sash"), x=0.05, y=0.18),
    ],
    # His basic swings and the five strikes of skill 3 land through the blade's box.
    "boxes": [{"name": "hitbox", "bone": "blade", "points": [[0.0, -0.3], [1.05, -0.3], [1.05, 0.3], [0.0, 0.3]]}],
}

# A short straight ninja blade held point down the forearm, with a square guard.
WEAPONS["ninjato"] = [
    bone("weapon", "arm_f_l", box(0.1, 0.08, 0.02, slot="weapon_grip"), x=0.28, rotation=-60),
    bone("sword_guard", "weapon", box(0.06, 0.16, 0.07, slot="weapon_guard")),
    bone("blade", "weapon", poly([[0.08, -0.025], [0.62, -0.022], [0.7, 0.02], [0.08, 0.025]], slot="weapon")),
]

HEROES["dromm"] = {
    "weapon": "ninjato",
    "colours": {
        "eye": "#c08aff", "cloth2": "#1c1724", "pants": "#120c1c", "boots": "#0a0810", "weapon": "#d8d0e8",
        "weapon_grip": "#9b4dff", "weapon_guard": "#15121c", "quiver": "#9b4dff",
        "mask": "#2b2336", "hood": "#1c1724", "band": "#9b4dff", "sash": "#9b4dff", "aura": "#9b4dff77",
    },
    # His own marks on the shared figure: a black hood with a violet band across the brow, a
    # face mask below the eyes and a long violet sash.
    "extras": [
        bone("hood", "head", cap(0.205, 0.02, -0.02, *HOOD_OPENING, slot="hood")),
        bone("band", "head", box(0.04, 0.37, 0.11, 0.0, slot="band")),
        bone("mask", "head", box(0.1, 0.34, -0.06, 0.02, slot="mask")),
        bone("sash", "torso", box(0.5, 0.07, -0.22, 0.0, 165, slot="sash"), x=0.62, y=0.06),
    ],
    # Hit 1 through the blade's box, hits 2 and 3 through a wider one; the slash and the strike
    # through their own.
    "boxes": [{"name": "hitbox", "bone": "blade", "points": [[0.0, -0.3], [0.8, -0.3], [0.8, 0.3], [0.0, 0.3]]},
              {"name": "hitbox2", "bone": "blade", "points": [[0.0, -0.4], [0.9, -0.4], [0.9, 0.4], [0.0, 0.4]]},
              {"name": "slash", "bone": "torso", "points": [[-0.6, -1.3], [0.9, -1.3], [0.9, 0.3], [-0.6, 0.3]]},
              {"name": "strike", "bone": "torso", "points": [[-0.8, -1.4], [1.0, -1.4], [1.0, 0.6], [-0.8, 0.6]]}],
}

# The two sides' looks. "black" is the user's side: the hero's own colours (what the StopWatch
# gives back and the user's decoy wears). "white" is the computer's side: the same hero, its
# silhouette, hair, headgear and weapon, in a pale (or, for a pale one, darker) copy of its own
# cloth, with a band across the chest in the computer's colour (the colour of the bar over a
# computer hero too, see assets/templates). So a rival shows its side and still shows which
# hero it is.
RIVAL_STEP = {"cloth": 0.45, "cloth2": 0.4}
SIDE_COLOUR = "#e0243a"
CLEAR = "#00000000"

# The skins the items and status effects switch to: the whole figure in one tone.
SKIN_TONES = {"yellow": ("#ffe14a", "#c9a800")}


def rig(weapon):
    bones = [
        bone("root"),
        bone("hip", "root", y=0.8),
        bone("leg_b_u", "hip", box(0.42, 0.14, 0.21, slot="pants"), x=0.06, rotation=-90),
        bone("leg_b_l", "leg_b_u", box(0.42, 0.13, 0.21, slot="boots"), x=0.4),
        bone("leg_f_u", "hip", box(0.42, 0.15, 0.21, slot="pants"), x=-0.05, rotation=-90),
        bone("leg_f_l", "leg_f_u", box(0.42, 0.14, 0.21, slot="boots"), x=0.4),
        bone("torso", "hip", box(0.58, 0.36, 0.27, slot="cloth"), rotation=90),
        # The side's band, from the back shoulder across the chest to the front hip.
        bone("side", "torso", box(0.56, 0.09, 0.3, 0.0, 140, slot="side")),
        bone("quiver", "torso", box(0.42, 0.11, 0.0, 0.0, -18, slot="quiver"), x=0.34, y=-0.2),
        bone("arm_b_u", "torso", box(0.3, 0.11, 0.15, slot="cloth2"), x=0.52, rotation=180),
        bone("arm_b_l", "arm_b_u", box(0.3, 0.09, 0.15, slot="skin"), x=0.29),
        bone("head", "torso", circle(0.18, slot="skin"), x=0.72),
        bone("hair", "head", circle(0.19, 0.04, -0.05, slot="hair")),
        bone("eye", "head", circle(0.03, 0.03, 0.1, slot="eye")),
        bone("arm_f_u", "torso", box(0.3, 0.12, 0.15, slot="cloth2"), x=0.5, rotation=180),
        bone("arm_f_l", "arm_f_u", box(0.3, 0.1, 0.15, slot="skin"), x=0.29),
    ] + [dict(b) for b in WEAPONS[weapon]] + [
        # The stance glow: nearly nothing in the setup pose, scaled up by the overlay clip.
        bone("aura", "hip", circle(0.7, slot="aura"), scaleX=0.01, scaleY=0.01),
    ]
    order = ["aura", "hair", "arm_b_u", "arm_b_l", "leg_b_u", "leg_b_l", "quiver", "torso", "side",
             "leg_f_u", "leg_f_l", "head", "eye"]
    order += [b["name"] for b in WEAPONS[weapon] if "attachment" in b]
    order += ["arm_f_u", "arm_f_l"]
    return bones, order


def to_hex(c):
    return "#" + "".join("%02x" % round(v * 255) for v in c[:3])


def lightness(colour):
    """CIE lightness, 0 (black) to 100 (white)."""
    def linear(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(int(colour[i:i + 2], 16)) for i in (1, 3, 5))
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    return 116 * y ** (1 / 3) - 16 if y > 0.008856 else 903.3 * y


def rival_shade(colour, t):
    """The same hue a step away: mixed toward white by t, or toward black where the colour is
    already too pale for a paler copy to tell apart."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    end = 0 if lightness(colour) > 70 else 255
    return "#" + "".join("%02x" % round(v + (end - v) * t) for v in rgb) + colour[7:]


def colours(name):
    """A hero's colours: skin, hair and top from its portrait's palette, the rest its figure's
    own; the side band shows on no look but the computer's."""
    palette = PALETTES[name]
    out = {"skin": to_hex(palette.skin), "hair": to_hex(palette.hair), "cloth": to_hex(palette.cloth)}
    out.update(HEROES[name]["colours"])
    out["side"] = CLEAR
    return out


def skins(colours):
    rival = dict(colours)
    rival.update({slot: rival_shade(colours[slot], t) for slot, t in RIVAL_STEP.items()})
    rival["side"] = SIDE_COLOUR
    out = {"default": dict(colours), "black": dict(colours), "white": rival}
    for name, (light, dark) in SKIN_TONES.items():
        tone = {}
        for slot in colours:
            if slot in ("aura", "side"):
                continue
            tone[slot] = dark if slot in ("eye", "pants", "boots", "weapon_grip", "cloth2") else light
        tone["side"] = CLEAR
        out[name] = tone
    return out


# --- Pellis's clips ---------------------------------------------------------------------------

def keys(*frames):
    """frames: (time, {channel: value}) pairs."""
    out = []
    for t, channels in frames:
        k = {"time": round(t, 4)}
        k.update(channels)
        out.append(k)
    return out


def rot(*pairs):
    return keys(*[(t, {"rotation": r}) for t, r in pairs])


def clip(name, duration, bones, events=(), boxes=()):
    c = {"name": name, "duration": duration, "bones": bones}
    if events:
        c["events"] = [{"name": n, "time": t} for n, t in events]
    if boxes:
        c["boxes"] = [{"box": b, "start": s, "end": e} for b, s, e in boxes]
    return c


def draw_pose(t0, t_draw, t_release, t_end, aim=0.0, lean=0.0):
    """A bow shot: the front arm comes up to aim (aim > 0 points higher), the back arm draws the
    string and snaps forward at the release."""
    front = -90 - aim
    return {
        "arm_f_u": rot((t0, 0), (t_draw, front), (t_release + 0.06, front), (t_end, 0)),
        "arm_f_l": rot((t0, 0), (t_draw, -6), (t_end, 0)),
        "arm_b_u": rot((t0, 0), (t_draw, -70 - aim), (t_release, -74 - aim), (t_release + 0.04, -95 - aim), (t_end, 0)),
        "arm_b_l": rot((t0, 0), (t_draw, -120), (t_release, -125), (t_release + 0.04, -10), (t_end, 0)),
        "torso": rot((t0, 0), (t_draw, lean), (t_release + 0.04, lean - 4), (t_end, 0)),
        "head": rot((t0, 0), (t_draw, -lean * 0.5), (t_end, 0)),
    }


def pellis_animations():
    walk = 0.6
    a = [
        clip("idle", 1.0, {
            "hip": keys((0, {"y": 0}), (0.5, {"y": -0.025}), (1.0, {"y": 0})),
            "torso": rot((0, 0), (0.5, 2), (1.0, 0)),
            "arm_f_u": rot((0, 0), (0.5, 4), (1.0, 0)),
            "arm_b_u": rot((0, 0), (0.5, -4), (1.0, 0)),
        }),
        clip("move", walk, {
            "hip": keys((0, {"y": 0}), (0.15, {"y": 0.04}), (0.3, {"y": 0}), (0.45, {"y": 0.04}), (0.6, {"y": 0})),
            "leg_f_u": rot((0, -28), (0.3, 28), (0.6, -28)),
            "leg_b_u": rot((0, 28), (0.3, -28), (0.6, 28)),
            "leg_f_l": rot((0, 8), (0.15, 35), (0.3, 5), (0.6, 8)),
            "leg_b_l": rot((0, 5), (0.3, 8), (0.45, 35), (0.6, 5)),
            "arm_f_u": rot((0, 22), (0.3, -22), (0.6, 22)),
            "arm_b_u": rot((0, -22), (0.3, 22), (0.6, -22)),
            "torso": rot((0, 6), (0.6, 6)),
        }),
        clip("die", 0.8, {
            "root": rot((0, 0), (0.5, -84), (0.8, -88)),
            "torso": rot((0, 0), (0.3, -15), (0.8, -10)),
            "head": rot((0, 0), (0.5, -25)),
            "arm_f_u": rot((0, 0), (0.5, 60)),
            "arm_b_u": rot((0, 0), (0.5, -50)),
            "leg_f_u": rot((0, 0), (0.5, -20)),
        }),
        clip("stun", 0.8, {
            "head": rot((0, -18), (0.4, -26), (0.8, -18)),
            "torso": rot((0, -6), (0.4, 4), (0.8, -6)),
            "arm_f_u": rot((0, 12), (0.4, 18), (0.8, 12)),
            "arm_b_u": rot((0, -12), (0.4, -18), (0.8, -12)),
            "leg_f_l": rot((0, 12), (0.8, 12)),
        }),
        clip("slip_1", 0.15, {
            "hip": keys((0, {"y": 0}), (0.15, {"y": -0.12})),
            "torso": rot((0, 0), (0.15, 28)),
            "leg_f_u": rot((0, 0), (0.15, -40)), "leg_f_l": rot((0, 0), (0.15, 50)),
            "leg_b_u": rot((0, 0), (0.15, 30)), "leg_b_l": rot((0, 0), (0.15, 30)),
        }),
        clip("slip_2", 0.2, {
            "hip": keys((0, {"y": -0.12}), (0.2, {"y": -0.12})),
            "torso": rot((0, 34), (0.2, 34)),
            "leg_f_u": rot((0, -50), (0.2, -50)), "leg_f_l": rot((0, 60), (0.2, 60)),
            "leg_b_u": rot((0, 45), (0.2, 45)), "leg_b_l": rot((0, 20), (0.2, 20)),
            "arm_f_u": rot((0, -60), (0.2, -60)), "arm_b_u": rot((0, 50), (0.2, 50)),
        }),
        clip("slip_3", 0.15, {
            "hip": keys((0, {"y": -0.12}), (0.15, {"y": 0})),
            "torso": rot((0, 28), (0.15, 0)),
            "leg_f_u": rot((0, -40), (0.15, 0)), "leg_f_l": rot((0, 50), (0.15, 0)),
            "leg_b_u": rot((0, 30), (0.15, 0)), "leg_b_l": rot((0, 30), (0.15, 0)),
        }),
        clip("knock_back", 0.4, {
            "torso": rot((0, -22), (0.2, -28), (0.4, -22)),
            "head": rot((0, -15), (0.4, -15)),
            "arm_f_u": rot((0, -70), (0.2, -90), (0.4, -70)),
            "arm_b_u": rot((0, 70), (0.2, 90), (0.4, 70)),
            "leg_f_u": rot((0, -25), (0.4, -25)),
        }),
        # The hit reaction plays under the action on the lowest track: it keys only the head.
        clip("mix_hit", 0.25, {"head": rot((0, 0), (0.06, -22), (0.25, 0))}),
    ]
    # The combo: three shots, "attack" releases the arrow and a press before "call" chains the next.
    for name, aim, lean in (("attack1", 0, 0), ("attack2", -6, 4), ("attack3", 4, -4)):
        a.append(clip(name, 0.5, draw_pose(0, 0.12, 0.2, 0.5, aim, lean),
                      events=[("attack", 0.2), ("call", 0.3)], boxes=[("hitbox", 0.2, 0.3)]))
    # The stance: an overlay on the high track that only lights the glow around her.
    a.append(clip("skill1", 0.6, {"aura": keys((0, {"scaleX": 90, "scaleY": 90}), (0.3, {"scaleX": 110, "scaleY": 110}),
                                                (0.6, {"scaleX": 90, "scaleY": 90}))}))
    # The leap: take-off, top, rain, descent, landing. The movers lift and lower her body; the
    # clip poses her in the air and aims the bow down at the field ahead.
    aim_down = {
        "hip": keys((0, {"y": 0}), (0.1, {"y": -0.15}), (0.2, {"y": 0}), (1.2, {"y": 0}), (1.3, {"y": -0.12}), (1.4, {"y": 0})),
        "leg_f_u": rot((0, 0), (0.1, -40), (0.25, -60), (1.1, -60), (1.25, 0)),
        "leg_f_l": rot((0, 0), (0.1, 50), (0.25, 80), (1.1, 80), (1.25, 0)),
        "leg_b_u": rot((0, 0), (0.1, 30), (0.25, -30), (1.1, -30), (1.25, 0)),
        "leg_b_l": rot((0, 0), (0.25, 70), (1.1, 70), (1.25, 0)),
        "torso": rot((0, 0), (0.25, 25), (0.9, 25), (1.25, 0)),
        "arm_f_u": rot((0, 0), (0.35, -55), (0.9, -55), (1.25, 0)),
        "arm_b_u": rot((0, 0), (0.35, -40), (0.45, -40), (0.5, -70), (0.9, -60), (1.25, 0)),
        "arm_b_l": rot((0, 0), (0.35, -110), (0.45, -115), (0.5, -10), (1.25, 0)),
    }
    a.append(clip("skill2", 1.4, aim_down,
                  events=[("move", 0.1), ("move-end", 0.4), ("attack", 0.45), ("move", 0.9), ("move-end", 1.2)]))
    # The hawk: the bow points high ahead.
    a.append(clip("skill3", 0.8, draw_pose(0, 0.25, 0.4, 0.8, aim=40, lean=-6), events=[("attack", 0.4)]))
    # The ultimate: a long draw with the body leaning into it.
    a.append(clip("skill4", 1.0, draw_pose(0, 0.4, 0.55, 1.0, aim=2, lean=8), events=[("attack", 0.55)]))
    return a


# --- Selvane's clips ---------------------------------------------------------------------------

# The clips every hero plays the same way: standing, walking, falling, dazed, dashing, pushed and
# hit. Selvane takes them from the archer's set.
SHARED_CLIPS = ("idle", "move", "die", "stun", "slip_1", "slip_2", "slip_3", "knock_back", "mix_hit")


def slash(t_raise, t_cut, t_end, high, low, lean):
    """A sword cut: the front arm rises to `high`, cuts down to `low` and comes back."""
    return {
        "arm_f_u": rot((0, 0), (t_raise, high), (t_cut, low), (t_end, 0)),
        "arm_f_l": rot((0, 0), (t_raise, -30), (t_cut, 10), (t_end, 0)),
        "arm_b_u": rot((0, 0), (t_raise, 30), (t_cut, -20), (t_end, 0)),
        "torso": rot((0, 0), (t_raise, -lean * 0.5), (t_cut, lean), (t_end, 0)),
        "leg_f_u": rot((0, 0), (t_cut, -22), (t_end, 0)),
        "leg_b_u": rot((0, 0), (t_cut, 18), (t_end, 0)),
    }


def selvane_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: a lunge between "move" and "move-end", the cut at "attack", a press before
    # "call" chains the next.
    for name, high, low, lean in (("attack1", -150, -40, 10), ("attack2", -60, -170, 6), ("attack3", -170, -20, 16)):
        a.append(clip(name, 0.45, slash(0.1, 0.18, 0.45, high, low, lean),
                      events=[("move", 0.04), ("attack", 0.15), ("move-end", 0.2), ("call", 0.3)],
                      boxes=[("hitbox", 0.15, 0.25)]))
    # The dash strike: low and far, the blade held out in front.
    strike = {
        "hip": keys((0, {"y": 0}), (0.1, {"y": -0.14}), (0.45, {"y": -0.14}), (0.6, {"y": 0})),
        "torso": rot((0, 0), (0.1, 30), (0.45, 30), (0.6, 0)),
        "arm_f_u": rot((0, 0), (0.1, -30), (0.25, -95), (0.45, -95), (0.6, 0)),
        "arm_b_u": rot((0, 0), (0.1, 60), (0.45, 60), (0.6, 0)),
        "leg_f_u": rot((0, 0), (0.1, -50), (0.45, -50), (0.6, 0)),
        "leg_f_l": rot((0, 0), (0.1, 60), (0.45, 60), (0.6, 0)),
        "leg_b_u": rot((0, 0), (0.1, 40), (0.45, 40), (0.6, 0)),
    }
    a.append(clip("skill1", 0.6, strike, events=[("move", 0.1), ("attack", 0.25), ("move-end", 0.4)]))
    # The guard: the blade upright before her, then a cut from it.
    guard = {
        "arm_f_u": rot((0, 0), (0.12, -80), (0.55, -80), (0.62, -150), (0.72, -40), (0.9, 0)),
        "arm_f_l": rot((0, 0), (0.12, -70), (0.55, -70), (0.62, -20), (0.9, 0)),
        "arm_b_u": rot((0, 0), (0.12, -60), (0.55, -60), (0.9, 0)),
        "torso": rot((0, 0), (0.12, -8), (0.55, -8), (0.7, 12), (0.9, 0)),
        # The glow bone is nearly nothing in the setup pose; its keys scale it up.
        "aura": keys((0, {"scaleX": 1, "scaleY": 1}), (0.1, {"scaleX": 100, "scaleY": 100}),
                     (0.55, {"scaleX": 110, "scaleY": 110}), (0.6, {"scaleX": 1, "scaleY": 1})),
    }
    a.append(clip("skill2", 0.9, guard, events=[("attack", 0.6)], boxes=[("guard", 0.62, 0.74)]))
    # The two wave slashes: wide cuts, the second from below.
    a.append(clip("skill3_1", 0.5, slash(0.12, 0.22, 0.5, -175, -30, 18),
                  events=[("move", 0.05), ("attack", 0.2), ("move-end", 0.25)]))
    a.append(clip("skill3_2", 0.5, slash(0.12, 0.22, 0.5, -20, -175, 12),
                  events=[("move", 0.05), ("attack", 0.2), ("move-end", 0.25)]))
    return a


def crescent(colour, edge):
    """A slash wave: a crescent that faces right."""
    arc = [[-0.15, -0.55], [0.12, -0.35], [0.22, 0.0], [0.12, 0.35], [-0.15, 0.55], [0.02, 0.0]]
    inner = [[-0.1, -0.4], [0.08, -0.25], [0.15, 0.0], [0.08, 0.25], [-0.1, 0.4], [0.03, 0.0]]
    return {
        "bones": [bone("root", y=0.8), bone("arc", "root", poly(arc, slot="wave")),
                  bone("edge", "root", poly(inner, slot="edge"))],
        "skins": {"default": {"wave": colour, "edge": edge}},
    }


def ellipse(rx, ry, slot, points=28):
    import math
    return poly([[round(rx * math.cos(2 * math.pi * k / points), 4), round(ry * math.sin(2 * math.pi * k / points), 4)]
                 for k in range(points)], slot=slot)


def heal_zone():
    """The heal zone: a glowing ellipse on the ground that breathes."""
    return {
        "bones": [bone("root"),
                  bone("ring", "root", ellipse(1.15, 0.36, "ring")),
                  bone("core", "root", ellipse(0.8, 0.24, "core"))],
        "skins": {"default": {"ring": "#ff8ad466", "core": "#ffd2ee88"}},
        "animations": [clip("idle", 1.0, {
            "ring": keys((0, {"scaleX": 1, "scaleY": 1}), (0.5, {"scaleX": 1.08, "scaleY": 1.08}),
                         (1.0, {"scaleX": 1, "scaleY": 1})),
            "core": keys((0, {"scaleX": 0.92, "scaleY": 0.92}), (0.5, {"scaleX": 1.0, "scaleY": 1.0}),
                         (1.0, {"scaleX": 0.92, "scaleY": 0.92})),
        })],
    }


# --- Omrik's clips -----------------------------------------------------------------------------

def aim_gun(t_up, t_fire, t_end, kick, flash=True, lean=0.0):
    """A shot: the front arm raises the rifle level, the back arm steadies it, the shot kicks the
    arms back and lights the muzzle."""
    bones = {
        "arm_f_u": rot((0, 0), (t_up, -90), (t_fire, -90), (t_fire + 0.05, -90 - kick), (t_end, 0)),
        "arm_f_l": rot((0, 0), (t_up, 0), (t_end, 0)),
        "arm_b_u": rot((0, 0), (t_up, -75), (t_fire + 0.05, -75 - kick * 0.6), (t_end, 0)),
        "arm_b_l": rot((0, 0), (t_up, -40), (t_end, 0)),
        "torso": rot((0, 0), (t_up, lean), (t_fire + 0.05, lean - kick * 0.3), (t_end, 0)),
    }
    if flash:
        # Key scales multiply the muzzle's setup scale (0.01): 1 keeps it hidden, 130 lights it.
        bones["muzzle"] = keys((0, {"scaleX": 1, "scaleY": 1}), (t_fire, {"scaleX": 1, "scaleY": 1}),
                               (t_fire + 0.02, {"scaleX": 130, "scaleY": 100}), (t_fire + 0.08, {"scaleX": 1, "scaleY": 1}))
    return bones


def omrik_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The gun cycle: "attack" fires, a press before "call" chains the next shot. The third shot
    # is fired from the hip, the fourth is the heavy one.
    a.append(clip("attack1", 0.4, aim_gun(0.08, 0.12, 0.4, 10), events=[("attack", 0.12), ("call", 0.24)]))
    a.append(clip("attack2", 0.4, aim_gun(0.08, 0.12, 0.4, 12, lean=3), events=[("attack", 0.12), ("call", 0.24)]))
    hip = aim_gun(0.08, 0.12, 0.4, 8, lean=-4)
    hip["arm_f_u"] = rot((0, 0), (0.08, -60), (0.12, -60), (0.17, -72), (0.4, 0))
    a.append(clip("attack3", 0.4, hip, events=[("attack", 0.12), ("call", 0.24)]))
    a.append(clip("attack4", 0.6, aim_gun(0.14, 0.22, 0.6, 24, lean=6), events=[("attack", 0.22), ("call", 0.42)]))
    # The reload after the fourth shot: the rifle comes down, the back hand works the breech.
    a.append(clip("reload", 0.7, {
        "arm_f_u": rot((0, 0), (0.12, -40), (0.58, -40), (0.7, 0)),
        "arm_b_u": rot((0, 0), (0.15, -50), (0.3, -30), (0.45, -55), (0.58, -30), (0.7, 0)),
        "arm_b_l": rot((0, 0), (0.15, -90), (0.3, -60), (0.45, -95), (0.58, -60), (0.7, 0)),
        "head": rot((0, 0), (0.15, 12), (0.58, 12), (0.7, 0)),
    }))
    # The grenade: an overhand throw with the back arm.
    a.append(clip("skill1", 0.6, {
        "arm_b_u": rot((0, 0), (0.2, 150), (0.3, 40), (0.6, 0)),
        "arm_b_l": rot((0, 0), (0.2, -40), (0.3, 0), (0.6, 0)),
        "torso": rot((0, 0), (0.2, -12), (0.32, 14), (0.6, 0)),
        "leg_f_u": rot((0, 0), (0.3, -20), (0.6, 0)),
    }, events=[("attack", 0.3)]))
    # The aimed shot: a long steady aim (the line shows from "call" to "attack"), then a big kick.
    aimed = aim_gun(0.12, 0.85, 1.1, 26, lean=4)
    aimed["head"] = rot((0, 0), (0.15, -8), (0.85, -8), (1.1, 0))
    a.append(clip("skill2", 1.1, aimed, events=[("call", 0.15), ("attack", 0.85)]))
    # The trap: a crouch to set it on the ground ahead.
    a.append(clip("skill3", 0.6, {
        "hip": keys((0, {"y": 0}), (0.2, {"y": -0.2}), (0.4, {"y": -0.2}), (0.6, {"y": 0})),
        "torso": rot((0, 0), (0.2, 35), (0.4, 35), (0.6, 0)),
        "arm_b_u": rot((0, 0), (0.2, -60), (0.4, -60), (0.6, 0)),
        "leg_f_u": rot((0, 0), (0.2, -50), (0.4, -50), (0.6, 0)),
        "leg_f_l": rot((0, 0), (0.2, 70), (0.4, 70), (0.6, 0)),
        "leg_b_u": rot((0, 0), (0.2, 30), (0.4, 30), (0.6, 0)),
        "leg_b_l": rot((0, 0), (0.2, 40), (0.4, 40), (0.6, 0)),
    }, events=[("call", 0.3)]))
    # The barrage: the rifle points to the sky and fires a shell at each "call".
    barrage = {
        "arm_f_u": rot((0, 0), (0.15, -150), (1.15, -150), (1.3, 0)),
        "arm_b_u": rot((0, 0), (0.15, -130), (1.15, -130), (1.3, 0)),
        "torso": rot((0, 0), (0.15, -10), (1.15, -10), (1.3, 0)),
        # Over the aura's and the muzzle's setup scale (0.01), as for the shot's flash.
        "aura": keys((0, {"scaleX": 1, "scaleY": 1}), (0.1, {"scaleX": 100, "scaleY": 100}),
                     (1.15, {"scaleX": 110, "scaleY": 110}), (1.3, {"scaleX": 1, "scaleY": 1})),
    }
    flashes = [(0, {"scaleX": 1, "scaleY": 1})]
    for t in (0.35, 0.65, 0.95):
        flashes += [(t, {"scaleX": 1, "scaleY": 1}), (t + 0.02, {"scaleX": 140, "scaleY": 110}),
                    (t + 0.1, {"scaleX": 1, "scaleY": 1})]
    barrage["muzzle"] = keys(*flashes)
    a.append(clip("skill4", 1.3, barrage, events=[("call", 0.35), ("call", 0.65), ("call", 0.95)]))
    return a


# --- Dunna's clips -----------------------------------------------------------------------------

def jab(t_back, t_hit, t_end, reach, lean, low=0.0):
    """A gauntlet punch: the front arm draws back, drives straight out and returns."""
    return {
        "arm_f_u": rot((0, 0), (t_back, 40), (t_hit, -90 + low), (t_end, 0)),
        "arm_f_l": rot((0, 0), (t_back, -80), (t_hit, 0), (t_end, 0)),
        "arm_b_u": rot((0, 0), (t_back, -40), (t_hit, 30), (t_end, 0)),
        "torso": rot((0, 0), (t_back, -lean * 0.6), (t_hit, lean), (t_end, 0)),
        "hip": keys((0, {"x": 0}), (t_hit, {"x": reach}), (t_end, {"x": 0})),
        "leg_f_u": rot((0, 0), (t_hit, -25), (t_end, 0)),
        "leg_b_u": rot((0, 0), (t_hit, 20), (t_end, 0)),
    }


def glow(*pairs):
    return keys(*[(t, {"scaleX": v, "scaleY": v}) for t, v in pairs])


def dunna_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: a step in between "move" and "move-end", the punch at "attack", a press before
    # "call" chains the next; the fist's box shows just after the event.
    for name, reach, lean, low in (("attack1", 0.06, 10, 0), ("attack2", 0.08, 14, 20), ("attack3", 0.12, 20, -30)):
        a.append(clip(name, 0.45, jab(0.08, 0.16, 0.45, reach, lean, low),
                      events=[("move", 0.04), ("attack", 0.15), ("move-end", 0.2), ("call", 0.3)],
                      boxes=[("hitbox", 0.16, 0.26)]))
    # The wind-up and the charge play over her walk: the fist drawn back, glowing brighter.
    a.append(clip("skill1_1", 0.3, {"arm_f_u": rot((0, 0), (0.3, 60)), "arm_f_l": rot((0, 0), (0.3, -100)),
                                     "fist_glow": glow((0, 1), (0.3, 60))}))
    a.append(clip("skill1_2", 0.4, {"arm_f_u": rot((0, 60), (0.4, 60)), "arm_f_l": rot((0, -100), (0.4, -100)),
                                     "fist_glow": glow((0, 60), (0.2, 90), (0.4, 60)),
                                     "aura": glow((0, 80), (0.2, 110), (0.4, 80))}))
    a.append(clip("skill1_3", 0.2, jab(0.05, 0.15, 0.2, 0.1, 20)))
    # The dash: low, fist out in front, the dash box on the whole way.
    a.append(clip("skill1_4", 0.3, {
        "hip": keys((0, {"y": -0.12}), (0.3, {"y": -0.12})),
        "torso": rot((0, 30), (0.3, 30)),
        "arm_f_u": rot((0, -95), (0.3, -95)), "arm_f_l": rot((0, 0), (0.3, 0)),
        "arm_b_u": rot((0, 70), (0.3, 70)),
        "leg_f_u": rot((0, -55), (0.3, -55)), "leg_b_u": rot((0, 45), (0.3, 45)),
        "fist_glow": glow((0, 90), (0.3, 90)),
    }, boxes=[("dash", 0, 0.3)]))
    a.append(clip("skill1_5", 0.35, {
        "hip": keys((0, {"y": -0.12}), (0.35, {"y": 0})),
        "torso": rot((0, 30), (0.35, 0)),
        "arm_f_u": rot((0, -95), (0.35, 0)), "arm_b_u": rot((0, 70), (0.35, 0)),
        "fist_glow": glow((0, 90), (0.35, 1)),
    }))
    # The punch: a long straight drive, its box a frame after "attack".
    a.append(clip("skill3", 0.55, jab(0.15, 0.25, 0.55, 0.18, 24), events=[("attack", 0.24)],
                  boxes=[("punch", 0.25, 0.36)]))
    # The slam: both arms up, then down onto the ground.
    a.append(clip("skill4", 0.8, {
        "arm_f_u": rot((0, 0), (0.3, -200), (0.42, -30), (0.8, 0)),
        "arm_b_u": rot((0, 0), (0.3, -200), (0.42, -30), (0.8, 0)),
        "torso": rot((0, 0), (0.3, -10), (0.42, 25), (0.8, 0)),
        "hip": keys((0, {"y": 0}), (0.3, {"y": 0.15}), (0.42, {"y": -0.15}), (0.8, {"y": 0})),
        "fist_glow": glow((0, 1), (0.3, 40), (0.42, 120), (0.6, 1)),
        "aura": glow((0, 1), (0.42, 1), (0.45, 150), (0.65, 1)),
    }, events=[("attack", 0.42)]))
    return a


# --- Kaerno's clips ----------------------------------------------------------------------------

def kaerno_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: broad two-handed cuts, a step in between "move" and "move-end", a press before
    # "call" chains the next; the blade's box shows just after "attack".
    for name, high, low, lean in (("attack1", -160, -30, 12), ("attack2", -40, -175, 8), ("attack3", -185, -5, 20)):
        a.append(clip(name, 0.5, slash(0.12, 0.2, 0.5, high, low, lean),
                      events=[("move", 0.05), ("attack", 0.18), ("move-end", 0.24), ("call", 0.34)],
                      boxes=[("hitbox", 0.19, 0.29)]))
    # The charge glow: only the blade's light and the stance glow, so it plays over anything.
    a.append(clip("mix_tornador", 0.6, {"blade_glow": glow((0, 70), (0.3, 110), (0.6, 70)),
                                        "aura": glow((0, 60), (0.3, 80), (0.6, 60))}))
    # The thrust: the blade driven straight out at chest height.
    thrust = {
        "arm_f_u": rot((0, 0), (0.1, 40), (0.2, -90), (0.45, -90), (0.6, 0)),
        "arm_f_l": rot((0, 0), (0.1, -70), (0.2, 0), (0.6, 0)),
        "weapon": rot((0, 0), (0.2, 40), (0.45, 40), (0.6, 0)),
        "arm_b_u": rot((0, 0), (0.1, -30), (0.2, 40), (0.6, 0)),
        "torso": rot((0, 0), (0.1, -8), (0.2, 16), (0.6, 0)),
        "hip": keys((0, {"x": 0}), (0.2, {"x": -0.15}), (0.6, {"x": 0})),
        "leg_f_u": rot((0, 0), (0.2, -35), (0.6, 0)), "leg_b_u": rot((0, 0), (0.2, 25), (0.6, 0)),
    }
    a.append(clip("skill1_1", 0.6, thrust, events=[("attack", 0.19)], boxes=[("thrust", 0.2, 0.32)]))
    # The charged thrust: the same drive with the blade alight, the tornado leaving at "attack".
    charged = dict(thrust)
    charged["blade_glow"] = glow((0, 80), (0.2, 140), (0.35, 1))
    charged["aura"] = glow((0, 1), (0.15, 120), (0.35, 1))
    a.append(clip("skill1_2", 0.6, charged, events=[("attack", 0.2)]))
    # The double slash: a cut down and a cut back up, each with its own window.
    double = {
        "arm_f_u": rot((0, 0), (0.1, -170), (0.2, -20), (0.32, -20), (0.42, -175), (0.7, 0)),
        "arm_f_l": rot((0, 0), (0.1, -30), (0.2, 10), (0.42, -20), (0.7, 0)),
        "arm_b_u": rot((0, 0), (0.1, 30), (0.2, -20), (0.42, 30), (0.7, 0)),
        "torso": rot((0, 0), (0.1, -6), (0.2, 14), (0.32, 10), (0.42, -4), (0.7, 0)),
        "leg_f_u": rot((0, 0), (0.2, -25), (0.7, 0)), "leg_b_u": rot((0, 0), (0.2, 20), (0.7, 0)),
    }
    a.append(clip("skill2", 0.7, double, events=[("attack", 0.18)],
                  boxes=[("slash1", 0.19, 0.27), ("slash2", 0.4, 0.48)]))
    # The dash: low, blade trailing behind, the dash box on the whole way.
    a.append(clip("skill3_1", 0.3, {
        "hip": keys((0, {"y": -0.14}), (0.3, {"y": -0.14})),
        "torso": rot((0, 34), (0.3, 34)),
        "arm_f_u": rot((0, 40), (0.3, 40)), "weapon": rot((0, 60), (0.3, 60)),
        "arm_b_u": rot((0, 70), (0.3, 70)),
        "leg_f_u": rot((0, -55), (0.3, -55)), "leg_f_l": rot((0, 60), (0.3, 60)),
        "leg_b_u": rot((0, 45), (0.3, 45)),
    }, boxes=[("dash", 0, 0.3)]))
    # The whirl: a full turn of the body with the blade held out.
    a.append(clip("skill3_2", 0.6, {
        "root": keys((0, {"scaleX": 1}), (0.1, {"scaleX": -1}), (0.2, {"scaleX": 1}), (0.3, {"scaleX": -1}),
                     (0.4, {"scaleX": 1})),
        "arm_f_u": rot((0, 0), (0.05, -90), (0.4, -90), (0.6, 0)),
        "weapon": rot((0, 0), (0.05, 50), (0.4, 50), (0.6, 0)),
        "arm_b_u": rot((0, 0), (0.05, 90), (0.4, 90), (0.6, 0)),
        "aura": glow((0, 1), (0.1, 130), (0.35, 130), (0.45, 1)),
    }, boxes=[("whirl", 0.12, 0.3)]))
    # The finisher: a leap, two strikes from above ("call"), a landing.
    a.append(clip("skill4", 0.9, {
        "hip": keys((0, {"y": 0}), (0.15, {"y": 0.5}), (0.6, {"y": 0.5}), (0.8, {"y": 0})),
        "arm_f_u": rot((0, 0), (0.15, -190), (0.3, -20), (0.4, -190), (0.55, -20), (0.9, 0)),
        "arm_b_u": rot((0, 0), (0.15, -150), (0.3, 20), (0.4, -150), (0.55, 20), (0.9, 0)),
        "torso": rot((0, 0), (0.15, -12), (0.3, 18), (0.4, -12), (0.55, 18), (0.9, 0)),
        "leg_f_u": rot((0, 0), (0.15, -60), (0.7, -60), (0.9, 0)), "leg_f_l": rot((0, 0), (0.15, 80), (0.7, 80), (0.9, 0)),
        "blade_glow": glow((0, 1), (0.25, 120), (0.6, 120), (0.7, 1)),
    }, events=[("call", 0.3), ("call", 0.55)]))
    return a


def kaerno_tornado():
    """The tornado: three stacked whirling rings that narrow toward the ground."""
    def ring(name, y, r, slot):
        return bone(name, "spin", ellipse(r, r * 0.28, slot), y=y)
    return {
        "bones": [bone("root"), bone("spin", "root"),
                  ring("ring0", 0.2, 0.22, "wind2"), ring("ring1", 0.6, 0.38, "wind"),
                  ring("ring2", 1.0, 0.52, "wind2"), ring("ring3", 1.4, 0.66, "wind")],
        "drawOrder": ["ring0", "ring1", "ring2", "ring3"],
        "skins": {"default": {"wind": "#9cc4ffaa", "wind2": "#e8f2ffcc"}},
        "animations": [clip("idle", 0.3, {
            "ring0": keys((0, {"x": 0}), (0.15, {"x": 0.06}), (0.3, {"x": 0})),
            "ring1": keys((0, {"x": 0.05}), (0.15, {"x": -0.05}), (0.3, {"x": 0.05})),
            "ring2": keys((0, {"x": -0.06}), (0.15, {"x": 0.07}), (0.3, {"x": -0.06})),
            "ring3": keys((0, {"x": 0.08}), (0.15, {"x": -0.08}), (0.3, {"x": 0.08})),
        })],
    }


# --- Halvira's clips ---------------------------------------------------------------------------

def guard_push(t_set, t_hit, t_end, reach, lean, lift=0.0):
    """A shield strike: the shield comes up upright before her (upper arm forward, forearm up),
    is driven out at `t_hit` and comes back."""
    return {
        "arm_f_u": rot((0, 0), (t_set, -90 - lift), (t_hit, -80 - lift), (t_end, 0)),
        "arm_f_l": rot((0, 0), (t_set, -90), (t_hit, -95), (t_end, 0)),
        "arm_b_u": rot((0, 0), (t_set, 30), (t_hit, -20), (t_end, 0)),
        "torso": rot((0, 0), (t_set, -lean * 0.5), (t_hit, lean), (t_end, 0)),
        "hip": keys((0, {"x": 0}), (t_set, {"x": 0}), (t_hit, {"x": -reach}), (t_end, {"x": 0})),
        "leg_f_u": rot((0, 0), (t_hit, -25), (t_end, 0)),
        "leg_b_u": rot((0, 0), (t_hit, 22), (t_end, 0)),
    }


def shield_glow(*pairs):
    return keys(*[(t, {"scaleX": v, "scaleY": v}) for t, v in pairs])


def halvira_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: two pushes with the shield's edge and a full bash, a step forward between
    # "move" and "move-end"; the box shows from "attack" on, the bash's long enough for its late hit.
    for name, reach, lean, lift, box_name, box_end in (("attack1", 0.05, 8, 0, "hitbox", 0.27),
                                                      ("attack2", 0.07, 12, 20, "hitbox", 0.27),
                                                      ("attack3", 0.12, 20, -10, "bash", 0.33)):
        a.append(clip(name, 0.48, guard_push(0.1, 0.17, 0.48, reach, lean, lift),
                      events=[("move", 0.04), ("attack", 0.15), ("move-end", 0.2), ("call", 0.32)],
                      boxes=[(box_name, 0.15, box_end)]))
    # The shield dash: low behind the shield; the contact box is up while she runs.
    rush = {
        "hip": keys((0, {"y": 0}), (0.08, {"y": -0.1}), (0.5, {"y": -0.1}), (0.6, {"y": 0})),
        "torso": rot((0, 0), (0.08, 24), (0.5, 24), (0.6, 0)),
        "arm_f_u": rot((0, 0), (0.08, -100), (0.5, -100), (0.6, 0)),
        "arm_f_l": rot((0, 0), (0.08, -80), (0.5, -80), (0.6, 0)),
        "leg_f_u": rot((0, 0), (0.08, -40), (0.2, -10), (0.32, -40), (0.44, -10), (0.6, 0)),
        "leg_b_u": rot((0, 0), (0.08, 30), (0.2, 5), (0.32, 30), (0.44, 5), (0.6, 0)),
        "shield_glow": shield_glow((0, 1), (0.1, 30), (0.5, 30), (0.55, 1)),
    }
    a.append(clip("skill1", 0.6, rush, events=[("move", 0.06), ("attack", 0.1), ("move-end", 0.5)],
                  boxes=[("charge", 0.1, 0.5)]))
    # The shield raised overhead; the held shield is a golden dome over her on the high track.
    a.append(clip("skill2_1", 0.35, {
        "arm_f_u": rot((0, 0), (0.2, -160), (0.35, -150)),
        "arm_f_l": rot((0, 0), (0.2, -30), (0.35, -30)),
        "torso": rot((0, 0), (0.2, -6), (0.35, 0)),
        "shield_glow": shield_glow((0, 1), (0.2, 60), (0.35, 1)),
    }))
    a.append(clip("skill2_1_mix", 0.3, {"aura": glow((0, 1), (0.3, 120))}))
    a.append(clip("skill2_2", 0.6, {"aura": glow((0, 120), (0.3, 132), (0.6, 120))}))
    a.append(clip("skill2_3", 0.45, {
        "arm_f_u": rot((0, 0), (0.1, -120), (0.2, -90), (0.45, 0)),
        "arm_f_l": rot((0, 0), (0.1, -60), (0.2, -90), (0.45, 0)),
        "arm_b_u": rot((0, 0), (0.1, -60), (0.2, 40), (0.45, 0)),
        "torso": rot((0, 0), (0.1, -10), (0.2, 14), (0.45, 0)),
        "shield_glow": shield_glow((0, 1), (0.15, 90), (0.35, 1)),
    }))
    a.append(clip("skill2_3_mix", 0.25, {"aura": glow((0, 120), (0.1, 160), (0.25, 1))}))
    # The bash: the full face of the shield driven forward; the follow-through, the charge behind
    # the glowing shield and its end.
    a.append(clip("skill3_1", 0.45, guard_push(0.1, 0.17, 0.45, 0.14, 24, -5),
                  events=[("attack", 0.15), ("call", 0.3)], boxes=[("bash", 0.15, 0.3)]))
    a.append(clip("skill3_2", 0.2, {
        "arm_f_u": rot((0, -80), (0.2, -95)), "arm_f_l": rot((0, -95), (0.2, -85)),
        "torso": rot((0, 24), (0.2, 28)), "hip": keys((0, {"y": 0}), (0.2, {"y": -0.1})),
    }))
    a.append(clip("skill3_3", 0.3, {
        "hip": keys((0, {"y": -0.1}), (0.15, {"y": -0.06}), (0.3, {"y": -0.1})),
        "torso": rot((0, 28), (0.3, 28)),
        "arm_f_u": rot((0, -95), (0.3, -95)), "arm_f_l": rot((0, -85), (0.3, -85)),
        "leg_f_u": rot((0, -45), (0.15, -10), (0.3, -45)), "leg_b_u": rot((0, 35), (0.15, 5), (0.3, 35)),
        "shield_glow": shield_glow((0, 50), (0.15, 70), (0.3, 50)),
    }))
    a.append(clip("skill3_4", 0.3, {
        "hip": keys((0, {"y": -0.1}), (0.3, {"y": 0})), "torso": rot((0, 28), (0.3, 0)),
        "arm_f_u": rot((0, -95), (0.3, 0)), "arm_f_l": rot((0, -85), (0.3, 0)),
        "shield_glow": shield_glow((0, 50), (0.2, 1)),
    }))
    # The beam called: the shield raised to the sky, the call when it is highest.
    a.append(clip("skill4", 0.7, {
        "arm_f_u": rot((0, 0), (0.3, -170), (0.5, -170), (0.7, 0)),
        "arm_f_l": rot((0, 0), (0.3, -10), (0.5, -10), (0.7, 0)),
        "arm_b_u": rot((0, 0), (0.3, -60), (0.7, 0)),
        "torso": rot((0, 0), (0.3, -8), (0.7, 0)),
        "shield_glow": shield_glow((0, 1), (0.35, 110), (0.55, 1)),
    }, events=[("call", 0.4)]))
    return a


def halvira_burst():
    """The shield's burst: a golden ring thrown out around her."""
    return burst("explo", "#ffd86acc", "#fff6d0", 0.4, 5.0)


def halvira_beam():
    """The beam: a glow gathers on the ground, a column rises, the beam comes down in a flash.
    Every part is nearly nothing in the setup pose; the keys scale it up (by factors of 100)."""
    def grow(*frames):
        return keys(*[(t, {"scaleX": x, "scaleY": y}) for t, x, y in frames])
    return {
        "bones": [bone("root"),
                  bone("pool", "root", ellipse(1.1, 0.3, "pool"), scaleX=0.01, scaleY=0.01),
                  bone("column", "root", box(2.6, 0.9, 1.3, slot="column"), rotation=90, scaleX=0.01, scaleY=0.01),
                  bone("core", "root", box(2.6, 0.35, 1.3, slot="core"), rotation=90, scaleX=0.01, scaleY=0.01),
                  bone("flash", "root", ellipse(1.3, 0.4, "flash"), scaleX=0.01, scaleY=0.01)],
        "skins": {"default": {"pool": "#ffe08a88", "column": "#ffe9a066", "core": "#fffbe8dd", "flash": "#ffffffcc"}},
        "animations": [
            clip("e1", 0.35, {"pool": grow((0, 10, 10), (0.35, 100, 100))}),
            clip("e2", 0.3, {"pool": grow((0, 100, 100), (0.3, 110, 110)),
                             "column": grow((0, 5, 60), (0.3, 100, 60))}),
            clip("e3", 0.5, {"pool": grow((0, 110, 110), (0.5, 1, 1)),
                             "column": grow((0, 100, 160), (0.4, 100, 120), (0.5, 1, 20)),
                             "core": grow((0, 100, 100), (0.4, 100, 80), (0.5, 1, 10)),
                             "flash": grow((0, 100, 100), (0.15, 140, 140), (0.3, 1, 1))}),
        ],
    }


# --- Oskav's clips -----------------------------------------------------------------------------

# His clips and the twins his buff plays: the same moves, quicker, with the stance glow and the
# blade's light on.
OSKAV_TWINS = {"idle": "idle_ULT", "move": "move_ULT", "attack1": "attack1_ULT", "attack2": "attack2_ULT",
               "attack3": "attack3_ULT", "skill1": "skill1_ULT", "skill2_1": "skill2_1_ULT",
               "skill2_2": "skill2_2_ULT", "skill2_3": "skill2_3_ULT", "skill3": "skill3_ULT",
               "knock_back": "knock_back_ULT", "stun": "stun_ULT", "die": "die_ULT", "slip_1": "slip1_ULT",
               "slip_2": "slip2_ULT", "slip_3": "slip3_ULT"}
OSKAV_TWIN_PACE = 0.85


def twin(c, name):
    """The buffed form of clip c: its times scaled by OSKAV_TWIN_PACE, the glows lit throughout."""
    k = OSKAV_TWIN_PACE
    d = round(c["duration"] * k, 4)
    bones = {}
    for b, frames in c["bones"].items():
        bones[b] = [dict(f, time=round(f["time"] * k, 4)) for f in frames]
    bones["aura"] = glow((0, 90), (d / 2, 110), (d, 90))
    bones["blade_glow"] = glow((0, 60), (d / 2, 80), (d, 60))
    out = {"name": name, "duration": d, "bones": bones}
    if "events" in c:
        out["events"] = [{"name": e["name"], "time": round(e["time"] * k, 4)} for e in c["events"]]
    if "boxes" in c:
        out["boxes"] = [{"box": b["box"], "start": round(b["start"] * k, 4), "end": round(b["end"] * k, 4)}
                        for b in c["boxes"]]
    return out


def oskav_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: quick, flat cuts, a step in between "move" and "move-end", a press before "call"
    # chains the next; the blade's box shows just after "attack".
    for name, high, low, lean in (("attack1", -120, -10, 10), ("attack2", -20, -150, 8), ("attack3", -175, -15, 16)):
        a.append(clip(name, 0.42, slash(0.09, 0.16, 0.42, high, low, lean),
                      events=[("move", 0.03), ("attack", 0.14), ("move-end", 0.19), ("call", 0.28)],
                      boxes=[("hitbox", 0.15, 0.24)]))
    # The untargetable strike: he flickers low through the line, the blade drawn across.
    a.append(clip("skill1", 0.7, {
        "hip": keys((0, {"y": 0, "x": 0}), (0.15, {"y": -0.16, "x": -0.1}), (0.5, {"y": -0.16, "x": -0.3}),
                    (0.7, {"y": 0, "x": 0})),
        "torso": rot((0, 0), (0.15, 38), (0.5, 38), (0.7, 0)),
        "arm_f_u": rot((0, 0), (0.15, 60), (0.3, -110), (0.5, -110), (0.7, 0)),
        "weapon": rot((0, 0), (0.3, 30), (0.5, 30), (0.7, 0)),
        "arm_b_u": rot((0, 0), (0.15, 80), (0.5, 80), (0.7, 0)),
        "leg_f_u": rot((0, 0), (0.15, -60), (0.5, -60), (0.7, 0)), "leg_f_l": rot((0, 0), (0.15, 70), (0.5, 70), (0.7, 0)),
        "leg_b_u": rot((0, 0), (0.15, 50), (0.5, 50), (0.7, 0)),
        "blade_glow": glow((0, 1), (0.28, 120), (0.45, 1)),
    }, events=[("attack", 0.3)]))
    # The meditation: he kneels (opening), sits still in a slow golden glow, and rises (closing).
    kneel = {"hip": -0.32, "leg_f_u": -80, "leg_f_l": 150, "leg_b_u": 70, "leg_b_l": 80, "arm_f_u": -40,
             "arm_f_l": -90, "arm_b_u": -30, "arm_b_l": -100, "head": -10}

    def pose(t0, t1, start, end):
        out = {}
        for b, v in kneel.items():
            v0, v1 = v * start, v * end
            out[b] = keys((t0, {"y": v0}), (t1, {"y": v1})) if b == "hip" else rot((t0, v0), (t1, v1))
        return out

    a.append(clip("skill2_1", 0.4, pose(0, 0.4, 0, 1)))
    sit = pose(0, 1.0, 1, 1)
    sit["torso"] = rot((0, 0), (0.5, 3), (1.0, 0))
    sit["aura"] = glow((0, 70), (0.5, 95), (1.0, 70))
    a.append(clip("skill2_2", 1.0, sit))
    a.append(clip("skill2_3", 0.35, pose(0, 0.35, 1, 0)))
    # The flurry: five quick cuts, one window of the blade's box each, "attack" before the first.
    cuts = [(0.08 + 0.2 * k, 0.16 + 0.2 * k) for k in range(5)]
    flurry = {
        "arm_f_u": rot(*[(0, 0)] + [p for (t0, t1), hi in zip(cuts, (-150, -20, -160, -30, -170))
                                    for p in ((t0 - 0.04, hi), (t1, -hi / 4))] + [(1.2, 0)]),
        "arm_f_l": rot((0, 0), (0.1, -30), (1.0, -10), (1.2, 0)),
        "torso": rot((0, 0), (0.1, 10), (0.5, 14), (1.0, 10), (1.2, 0)),
        "leg_f_u": rot((0, 0), (0.1, -25), (1.0, -25), (1.2, 0)), "leg_b_u": rot((0, 0), (0.1, 20), (1.0, 20), (1.2, 0)),
        "blade_glow": glow((0, 1), (0.1, 50), (1.0, 50), (1.2, 1)),
    }
    a.append(clip("skill3", 1.2, flurry, events=[("attack", 0.04)], boxes=[("hitbox", t0, t1) for t0, t1 in cuts]))
    # The buff: the blade raised upright before him, the glow bursting out.
    a.append(clip("skill4", 0.8, {
        "arm_f_u": rot((0, 0), (0.2, -150), (0.6, -150), (0.8, 0)),
        "arm_f_l": rot((0, 0), (0.2, -20), (0.6, -20), (0.8, 0)),
        "weapon": rot((0, 0), (0.2, 60), (0.6, 60), (0.8, 0)),
        "arm_b_u": rot((0, 0), (0.2, -140), (0.6, -140), (0.8, 0)),
        "torso": rot((0, 0), (0.2, -6), (0.6, -6), (0.8, 0)),
        "aura": glow((0, 1), (0.3, 150), (0.55, 120), (0.8, 90)),
        "blade_glow": glow((0, 1), (0.25, 140), (0.8, 60)),
    }))
    by_name = {c["name"]: c for c in a}
    a += [twin(by_name[plain], name) for plain, name in OSKAV_TWINS.items()]
    return a


# --- Tovrik's clips ----------------------------------------------------------------------------

def aura_pulse(t_on, t_off, size=100):
    """The glow bone, nearly nothing in the setup pose, grown between two times."""
    return keys((0, {"scaleX": 1, "scaleY": 1}), (t_on, {"scaleX": size, "scaleY": size}),
                (t_off, {"scaleX": size, "scaleY": size}), (t_off + 0.05, {"scaleX": 1, "scaleY": 1}))


def tovrik_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: quick hooked cuts, a lunge between "move" and "move-end".
    for name, high, low, lean in (("attack1", -140, -30, 8), ("attack2", -40, -160, 6), ("attack3", -175, -10, 14)):
        a.append(clip(name, 0.42, slash(0.08, 0.16, 0.42, high, low, lean),
                      events=[("move", 0.03), ("attack", 0.14), ("move-end", 0.18), ("call", 0.28)]))
    # The blade throw: a flat sidearm release.
    a.append(clip("skill1", 0.5, {
        "arm_f_u": rot((0, 0), (0.12, 40), (0.22, -100), (0.5, 0)),
        "arm_f_l": rot((0, 0), (0.12, -60), (0.22, 0), (0.5, 0)),
        "torso": rot((0, 0), (0.12, -10), (0.24, 12), (0.5, 0)),
    }, events=[("attack", 0.22)]))
    # The zone cast: both hands forward, the glow at the release.
    a.append(clip("skill2", 0.6, {
        "arm_f_u": rot((0, 0), (0.2, -90), (0.45, -90), (0.6, 0)),
        "arm_b_u": rot((0, 0), (0.2, -80), (0.45, -80), (0.6, 0)),
        "torso": rot((0, 0), (0.2, 8), (0.6, 0)),
        "aura": aura_pulse(0.2, 0.35, 60),
    }, events=[("attack", 0.3)]))
    # The shield overlay: only the glow, so it plays over anything.
    a.append(clip("skill2_shield1", 0.25, {"aura": keys((0, {"scaleX": 1, "scaleY": 1}), (0.25, {"scaleX": 130, "scaleY": 130}))}))
    a.append(clip("skill2_mix_shield", 0.8, {"aura": keys((0, {"scaleX": 130, "scaleY": 130}), (0.4, {"scaleX": 140, "scaleY": 140}),
                                                       (0.8, {"scaleX": 130, "scaleY": 130}))}))
    a.append(clip("skill2_shield2", 0.25, {"aura": keys((0, {"scaleX": 130, "scaleY": 130}), (0.25, {"scaleX": 1, "scaleY": 1}))}))
    # The dash: low and forward between "move" and "move-end".
    a.append(clip("skill3_1", 0.4, {
        "hip": keys((0, {"y": 0}), (0.06, {"y": -0.12}), (0.32, {"y": -0.12}), (0.4, {"y": 0})),
        "torso": rot((0, 0), (0.06, 28), (0.32, 28), (0.4, 0)),
        "arm_f_u": rot((0, 0), (0.06, -60), (0.32, -60), (0.4, 0)),
        "leg_f_u": rot((0, 0), (0.06, -45), (0.32, -45), (0.4, 0)),
    }, events=[("move", 0.05), ("move-end", 0.3)]))
    # The teleport: he winds up and fades, then strikes where he lands.
    a.append(clip("skill3_2", 0.3, {
        "arm_f_u": rot((0, 0), (0.25, -170)),
        "root": keys((0, {"scaleX": 1, "scaleY": 1}), (0.3, {"scaleX": 0.2, "scaleY": 1.3})),
        "aura": aura_pulse(0.1, 0.25, 80),
    }))
    a.append(clip("skill3_3", 0.45, {
        "root": keys((0, {"scaleX": 0.2, "scaleY": 1.3}), (0.06, {"scaleX": 1, "scaleY": 1})),
        "arm_f_u": rot((0, -170), (0.1, -20), (0.45, 0)),
        "torso": rot((0, -6), (0.1, 16), (0.45, 0)),
    }))
    # The rewind: he shrinks into the glow and comes out of it at his shadow.
    a.append(clip("skill4_1", 0.4, {
        "root": keys((0, {"scaleX": 1, "scaleY": 1}), (0.4, {"scaleX": 0.01, "scaleY": 0.01})),
        "aura": aura_pulse(0.05, 0.35, 90),
    }))
    a.append(clip("skill4_2", 0.45, {
        "root": keys((0, {"scaleX": 0.01, "scaleY": 0.01}), (0.3, {"scaleX": 1, "scaleY": 1})),
        "aura": aura_pulse(0.02, 0.3, 90),
    }, events=[("call", 0.1)]))
    return a


def tovrik_shadow():
    """His delayed shadow: his figure in one see-through violet, standing and walking only."""
    fig = hero_file("tovrik")
    tone = {slot: "#5a4a9a77" for slot in colours("tovrik")}
    tone["aura"] = tone["side"] = CLEAR
    fig["skins"] = {"default": tone}
    fig["animations"] = [c for c in fig["animations"] if c["name"] in ("idle", "move")]
    del fig["boundingBoxes"]
    return fig


def tovrik_blade():
    """The thrown blade: a spinning hook that opens into a wide ring."""
    hook = [[0.0, -0.05], [0.3, -0.06], [0.36, 0.06], [0.28, 0.0], [0.0, 0.05]]
    return {
        "bones": [bone("root"),
                  bone("ring", "root", circle(0.3, slot="ring"), scaleX=0.01, scaleY=0.01),
                  bone("spin", "root"),
                  bone("hook1", "spin", poly(hook, slot="blade")),
                  bone("hook2", "spin", poly(hook, slot="blade"), rotation=180)],
        "drawOrder": ["ring", "hook1", "hook2"],
        "skins": {"default": {"ring": "#7ff0ff66", "blade": "#c9f2ff"}},
        "animations": [
            clip("q1", 0.3, {"spin": rot((0, 0), (0.15, 180), (0.3, 360))}),
            # The ring's keys multiply its setup scale (0.01): 300 opens it to three times its size.
            clip("q2", 0.3, {"ring": keys((0, {"scaleX": 1, "scaleY": 1}), (0.3, {"scaleX": 300, "scaleY": 300})),
                             "spin": rot((0, 0), (0.3, 360))}),
            clip("q3", 0.3, {"ring": keys((0, {"scaleX": 300, "scaleY": 300}), (0.15, {"scaleX": 330, "scaleY": 330}),
                                          (0.3, {"scaleX": 300, "scaleY": 300})),
                             "spin": rot((0, 0), (0.3, 360))}),
            clip("q4", 0.25, {"ring": keys((0, {"scaleX": 300, "scaleY": 300}), (0.25, {"scaleX": 1, "scaleY": 1})),
                              "spin": rot((0, 0), (0.25, 360))}),
        ],
    }


def tovrik_zone():
    """The zone: a ticking dial on the ground that flashes at its detonation."""
    hand = box(0.9, 0.05, 0.45, slot="hand")
    return {
        "bones": [bone("root"),
                  bone("dial", "root", ellipse(2.5, 0.75, "dial")),
                  bone("rim", "root", ellipse(2.3, 0.66, "rim")),
                  bone("hand", "root", hand, scaleY=0.3),
                  bone("flash", "root", ellipse(2.5, 0.75, "flash"), scaleX=0.01, scaleY=0.01)],
        "skins": {"default": {"dial": "#1f6f7844", "rim": "#7ff0ff55", "hand": "#e0b040", "flash": "#c9f2ffaa"}},
        "animations": [
            clip("w1", 1.0, {"hand": rot((0, 0), (0.5, -180), (1.0, -360))}),
            # Over the flash's setup scale (0.01).
            clip("w2", 0.35, {"flash": keys((0, {"scaleX": 20, "scaleY": 20}), (0.15, {"scaleX": 110, "scaleY": 110}),
                                            (0.35, {"scaleX": 1, "scaleY": 1}))}),
            clip("w3", 0.6, {"rim": keys((0, {"scaleX": 1, "scaleY": 1}), (0.3, {"scaleX": 0.9, "scaleY": 0.9}),
                                         (0.6, {"scaleX": 1, "scaleY": 1}))}),
            clip("w4", 0.2, {"dial": keys((0, {"scaleX": 1, "scaleY": 1}), (0.2, {"scaleX": 0.01, "scaleY": 0.01}))}),
        ],
    }


def tovrik_orb():
    return {
        "bones": [bone("root"), bone("glow", "root", circle(0.16, slot="glow")), bone("core", "root", circle(0.08, slot="core"))],
        "skins": {"default": {"glow": "#7ff0ff88", "core": "#ffffff"}},
        "animations": [clip("w1", 0.3, {"glow": keys((0, {"scaleX": 1, "scaleY": 1}), (0.15, {"scaleX": 1.4, "scaleY": 1.4}),
                                                     (0.3, {"scaleX": 1, "scaleY": 1}))})],
    }


def tovrik_burst():
    fig = burst("skill4", "#7ff0ffaa", "#ffffff", 0.45, 4.0)
    fig["animations"][0]["events"] = [{"name": "atk", "time": 0.12}]
    return fig


# --- Merrith's clips ---------------------------------------------------------------------------

# The ultimate's look: the glow around her breathes over every state clip.
def ult_glow(duration, size=70):
    half = round(duration / 2, 4)
    return keys((0, {"scaleX": size, "scaleY": size}), (half, {"scaleX": size * 1.12, "scaleY": size * 1.12}),
                (duration, {"scaleX": size, "scaleY": size}))


def ult_twin(c, name):
    twin = json.loads(json.dumps(c))
    twin["name"] = name
    twin["bones"]["aura"] = ult_glow(c["duration"])
    return twin


def merrith_animations():
    shared = {c["name"]: c for c in pellis_animations() if c["name"] in SHARED_CLIPS}
    a = list(shared.values())
    # The ULT twins of the state clips.
    for plain, twin in (("idle", "idle_ULT"), ("move", "move_ULT"), ("die", "die_ULT"), ("stun", "stun_ULT"),
                        ("slip_1", "slip1_ULT"), ("slip_2", "slip2_ULT"), ("slip_3", "slip3_ULT"),
                        ("knock_back", "knock_back_ULT")):
        a.append(ult_twin(shared[plain], twin))
    # The combo: the crossbow comes up level, "attack" looses the bolt, a press before "call"
    # chains the next.
    for name, kick, lean in (("attack1", 8, 0), ("attack2", 10, 3), ("attack3", 14, -3)):
        a.append(clip(name, 0.45, aim_gun(0.1, 0.15, 0.45, kick, flash=False, lean=lean),
                      events=[("attack", 0.15), ("call", 0.28)]))
    ult_shot = aim_gun(0.06, 0.1, 0.35, 12, flash=False, lean=2)
    ult_shot["aura"] = ult_glow(0.35)
    a.append(clip("attack_ULT", 0.35, ult_shot, events=[("attack", 0.1), ("call", 0.2)]))
    # The slide: low along the ground between "move" and "move-end", then a shot from the knee.
    slide = aim_gun(0.38, 0.45, 0.65, 10, flash=False, lean=10)
    slide["hip"] = keys((0, {"y": 0}), (0.06, {"y": -0.22}), (0.4, {"y": -0.22}), (0.55, {"y": 0}))
    slide["leg_f_u"] = rot((0, 0), (0.06, -70), (0.4, -70), (0.55, 0))
    slide["leg_f_l"] = rot((0, 0), (0.06, 40), (0.4, 40), (0.55, 0))
    slide["leg_b_u"] = rot((0, 0), (0.06, 50), (0.4, 50), (0.55, 0))
    slide["leg_b_l"] = rot((0, 0), (0.06, 60), (0.4, 60), (0.55, 0))
    a.append(clip("skill1", 0.65, slide, events=[("move", 0.05), ("move-end", 0.35), ("attack", 0.45)]))
    # The blink of the ultimate: she folds into the glow, and comes out of it with a shot.
    a.append(clip("skill1_1_ULT", 0.25, {
        "root": keys((0, {"scaleX": 1, "scaleY": 1}), (0.25, {"scaleX": 0.15, "scaleY": 1.2})),
        "aura": keys((0, {"scaleX": 100, "scaleY": 100}), (0.25, {"scaleX": 160, "scaleY": 160})),
    }))
    blink_shot = aim_gun(0.06, 0.12, 0.4, 12, flash=False)
    blink_shot["root"] = keys((0, {"scaleX": 0.15, "scaleY": 1.2}), (0.06, {"scaleX": 1, "scaleY": 1}))
    blink_shot["aura"] = ult_glow(0.4)
    a.append(clip("skill1_2_ULT", 0.4, blink_shot, events=[("attack", 0.12)]))
    # The invisibility: an overlay on the high track that only lets the glow shimmer.
    shimmer = {"aura": keys((0, {"scaleX": 60, "scaleY": 60}), (0.3, {"scaleX": 80, "scaleY": 80}),
                            (0.6, {"scaleX": 60, "scaleY": 60}))}
    a.append(clip("skill2", 0.6, shimmer))
    a.append(clip("skill2_ULT", 0.6, {"aura": ult_glow(0.6, 90)}))
    # The push-back bolt: a long, braced aim and a heavy kick.
    push = aim_gun(0.2, 0.35, 0.7, 22, flash=False, lean=6)
    push["leg_f_u"] = rot((0, 0), (0.2, -25), (0.5, -25), (0.7, 0))
    a.append(clip("skill3", 0.7, push, events=[("attack", 0.35)]))
    push_ult = json.loads(json.dumps(push))
    push_ult["aura"] = ult_glow(0.7)
    a.append(clip("skill3_ULT", 0.7, push_ult, events=[("attack", 0.35)]))
    # The ultimate: the crossbow raised to the sky while the glow swells around her.
    a.append(clip("skill4", 0.9, {
        "arm_f_u": rot((0, 0), (0.2, -160), (0.7, -160), (0.9, 0)),
        "arm_b_u": rot((0, 0), (0.2, -150), (0.7, -150), (0.9, 0)),
        "torso": rot((0, 0), (0.2, -8), (0.7, -8), (0.9, 0)),
        "aura": keys((0, {"scaleX": 1, "scaleY": 1}), (0.3, {"scaleX": 160, "scaleY": 160}),
                     (0.9, {"scaleX": 100, "scaleY": 100})),
    }))
    return a


def merrith_decoy():
    """Her decoy: her figure in either side's look, a little see-through so a sharp eye can tell
    it from her; it only walks, reels and is pushed."""
    fig = hero_file("merrith")
    keep = ("move", "move_ULT", "stun", "stun_ULT", "knock_back", "knock_back_ULT", "mix_hit")
    fig["animations"] = [c for c in fig["animations"] if c["name"] in keep]
    for skin in fig["skins"].values():
        for slot, colour in list(skin.items()):
            if slot != "aura" and len(colour) == 7:
                skin[slot] = colour + "cc"
    del fig["boundingBoxes"]
    return fig


def bolt(length, colour, head, glow=None):
    """A crossbow bolt: short and thick, with a broad head; the pushing one trails a glow."""
    fig = arrow(length, colour, head, "#7a2e3a", width=0.05)
    fig["animations"] = [clip("fly", 0.2, {"head": keys((0, {"scaleY": 1}), (0.1, {"scaleY": 1.15}), (0.2, {"scaleY": 1}))})]
    if glow:
        fig["bones"].insert(1, bone("glow", "root", circle(0.16, slot="glow"), x=length / 2))
        fig["skins"]["default"]["glow"] = glow
        fig["drawOrder"] = ["glow", "root", "head", "fletch"]
    return fig



# --- Corvel's clips ----------------------------------------------------------------------------

def flash(*times, bone_scale=(130, 100)):
    """A muzzle lit for a moment at each of `times` (the keys multiply the bone's tiny setup
    scale)."""
    frames = [(0, {"scaleX": 0.01, "scaleY": 0.01})]
    for t in times:
        frames += [(t, {"scaleX": 0.01, "scaleY": 0.01}), (t + 0.02, {"scaleX": bone_scale[0], "scaleY": bone_scale[1]}),
                   (t + 0.08, {"scaleX": 0.01, "scaleY": 0.01})]
    return keys(*frames)


def pistols(t_up, t_end, front=(), back=(), kick=12, hold=None, lean=0.0):
    """Both arms come up level, the front and back pistols fire at their times, each shot kicks
    its arm; `hold` keeps the arms up until then."""
    hold = hold if hold is not None else max(list(front) + list(back) + [t_up]) + 0.06
    def arm(times):
        frames = [(0, 0), (t_up, -90)]
        for t in times:
            frames += [(t, -90), (t + 0.04, -90 - kick), (t + 0.09, -90)]
        frames += [(hold, -90), (t_end, 0)]
        return rot(*sorted(frames))
    bones = {
        "arm_f_u": arm(front), "arm_f_l": rot((0, 0), (t_up, 0), (t_end, 0)),
        "arm_b_u": arm(back), "arm_b_l": rot((0, 0), (t_up, 0), (t_end, 0)),
        "torso": rot((0, 0), (t_up, lean), (t_end, 0)),
    }
    if front:
        bones["muzzle"] = flash(*front)
    if back:
        bones["muzzle_b"] = flash(*back)
    return bones


def legs_walk(duration, backward=False):
    """The walk's legs and hip only, so that the arms of the clip over it stay where they are."""
    sign = -1 if backward else 1
    h = duration / 2
    q = duration / 4
    return {
        "hip": keys((0, {"y": 0}), (q, {"y": 0.04}), (h, {"y": 0}), (h + q, {"y": 0.04}), (duration, {"y": 0})),
        "leg_f_u": rot((0, -28 * sign), (h, 28 * sign), (duration, -28 * sign)),
        "leg_b_u": rot((0, 28 * sign), (h, -28 * sign), (duration, 28 * sign)),
        "leg_f_l": rot((0, 8), (q, 35), (h, 5), (duration, 8)),
        "leg_b_l": rot((0, 5), (h, 8), (h + q, 35), (duration, 5)),
    }


def corvel_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: the front pistol, then the back one; "attack" fires, a press before "call"
    # chains the next.
    a.append(clip("attack1", 0.36, pistols(0.07, 0.36, front=[0.1]), events=[("attack", 0.1), ("call", 0.22)]))
    a.append(clip("attack2", 0.36, pistols(0.07, 0.36, back=[0.1], lean=3), events=[("attack", 0.1), ("call", 0.22)]))
    # The double shot: both pistols, one after the other, a bullet at each "attack".
    a.append(clip("attack3", 0.45, pistols(0.07, 0.45, front=[0.1], back=[0.2], lean=4),
                  events=[("attack", 0.1), ("attack", 0.2), ("call", 0.3)]))
    # The piercing line: both pistols held out together, one long flash; the line's box shows
    # around "attack", and the double shot follows at "call" once the line has hit.
    line = pistols(0.1, 0.55, front=[0.16], back=[0.16], kick=1, hold=0.36, lean=6)
    line["muzzle"] = flash(0.16, bone_scale=(300, 120))
    line["muzzle_b"] = flash(0.16, bone_scale=(300, 120))
    line["beam"] = keys((0, {"scaleX": 1, "scaleY": 1}), (0.15, {"scaleX": 1, "scaleY": 1}),
                        (0.18, {"scaleX": 100, "scaleY": 140}), (0.28, {"scaleX": 100, "scaleY": 60}),
                        (0.32, {"scaleX": 1, "scaleY": 1}))
    line["aura"] = keys((0, {"scaleX": 0.01, "scaleY": 0.01}), (0.14, {"scaleX": 60, "scaleY": 60}),
                        (0.34, {"scaleX": 0.01, "scaleY": 0.01}))
    a.append(clip("skill1", 0.55, line, events=[("attack", 0.16), ("call", 0.42)], boxes=[("line", 0.14, 0.3)]))
    # The blast shot: both pistols together, a heavy kick that rocks him back.
    blast = pistols(0.14, 0.6, front=[0.26], back=[0.26], kick=30, hold=0.42, lean=-8)
    blast["hip"] = keys((0, {"x": 0}), (0.26, {"x": 0}), (0.32, {"x": 0.08}), (0.6, {"x": 0}))
    a.append(clip("skill2", 0.6, blast, events=[("attack", 0.26), ("call", 0.46)]))
    # The dash shot: a crouch, the dash low with the pistols back, the landing shot.
    a.append(clip("skill3_1", 0.22, {
        "hip": keys((0, {"y": 0}), (0.22, {"y": -0.14})),
        "torso": rot((0, 0), (0.22, 30)),
        "leg_f_u": rot((0, 0), (0.22, -45)), "leg_f_l": rot((0, 0), (0.22, 60)),
        "leg_b_u": rot((0, 0), (0.22, 35)), "leg_b_l": rot((0, 0), (0.22, 35)),
        "arm_f_u": rot((0, 0), (0.22, 40)), "arm_b_u": rot((0, 0), (0.22, 50)),
    }))
    a.append(clip("skill3_2", 0.2, {
        "hip": keys((0, {"y": -0.14}), (0.2, {"y": -0.14})),
        "torso": rot((0, 38), (0.2, 38)),
        "leg_f_u": rot((0, -55), (0.2, -55)), "leg_f_l": rot((0, 65), (0.2, 65)),
        "leg_b_u": rot((0, 50), (0.2, 50)), "leg_b_l": rot((0, 25), (0.2, 25)),
        "arm_f_u": rot((0, 70), (0.2, 70)), "arm_b_u": rot((0, 80), (0.2, 80)),
    }))
    land = pistols(0.08, 0.32, front=[0.1], back=[0.1], kick=10, lean=10)
    land["hip"] = keys((0, {"y": -0.14}), (0.16, {"y": 0}))
    a.append(clip("skill3_3", 0.32, land))
    # The barrage: an overlay on the high track that keys only the arms and the flashes, so his
    # legs go on walking under it; the two walks key only the legs.
    mix = pistols(0.04, 0.24, front=[0.02], back=[0.13], kick=10, hold=0.24)
    mix["arm_f_u"] = rot((0, -90), (0.04, -100), (0.09, -90), (0.13, -90), (0.24, -90))
    mix["arm_b_u"] = rot((0, -90), (0.13, -90), (0.17, -100), (0.22, -90), (0.24, -90))
    mix["arm_f_l"] = rot((0, 0), (0.24, 0))
    mix["arm_b_l"] = rot((0, 0), (0.24, 0))
    mix["torso"] = rot((0, 4), (0.24, 4))
    a.append(clip("skill4_mix_gun", 0.24, mix))
    a.append(clip("skill4_move1", 0.6, legs_walk(0.6)))
    a.append(clip("skill4_move2", 0.7, legs_walk(0.7, backward=True)))
    return a


def corvel_file():
    """His figure; the back pistol is drawn with the back hand, under his body."""
    fig = hero_file("corvel")
    order = fig["drawOrder"]
    back = ["weapon_b", "pistol_b", "muzzle_b"]
    for name in back:
        order.remove(name)
    at = order.index("arm_b_l") + 1
    order[at:at] = back
    return fig


def corvel_bullet(length, colour, glow):
    """A pistol bullet facing left, as he does: it flies at its own size."""
    return {
        "bones": [bone("root"),
                  bone("trail", "root", box(length * 2.2, length * 0.22, length * 1.1, slot="trail")),
                  bone("slug", "root", box(length, length * 0.34, slot="slug")),
                  bone("tip", "slug", circle(length * 0.17, -length * 0.5, slot="slug"))],
        "drawOrder": ["trail", "slug", "tip"],
        "skins": {"default": {"slug": colour, "trail": glow}},
    }


def corvel_blast_shot():
    """The blast shot: a glowing slug in flight (facing left), a wide burst at its blast."""
    return {
        "bones": [bone("root"),
                  bone("trail", "root", box(0.7, 0.12, 0.35, slot="trail")),
                  bone("slug", "root", circle(0.13, slot="slug")),
                  bone("ring", "root", circle(0.4, slot="ring"), scaleX=0.01, scaleY=0.01),
                  bone("core", "root", circle(0.25, slot="core"), scaleX=0.01, scaleY=0.01)],
        "drawOrder": ["trail", "slug", "ring", "core"],
        "skins": {"default": {"slug": "#ffcf6a", "trail": "#ff5a3a99", "ring": "#ff5a3acc", "core": "#fff0b0"}},
        "animations": [
            clip("idle", 0.2, {"slug": keys((0, {"scaleX": 1, "scaleY": 1}), (0.1, {"scaleX": 1.25, "scaleY": 1.25}),
                                            (0.2, {"scaleX": 1, "scaleY": 1}))}),
            clip("explo", 0.45, {
                "slug": keys((0, {"scaleX": 0.01, "scaleY": 0.01})),
                "trail": keys((0, {"scaleX": 0.01, "scaleY": 0.01})),
                # The keys multiply the tiny setup scale of the ring and the core.
                "ring": keys((0, {"scaleX": 50, "scaleY": 50}), (0.2, {"scaleX": 320, "scaleY": 240}),
                             (0.45, {"scaleX": 360, "scaleY": 270})),
                "core": keys((0, {"scaleX": 100, "scaleY": 100}), (0.15, {"scaleX": 300, "scaleY": 220}),
                             (0.45, {"scaleX": 1, "scaleY": 1})),
            }),
        ],
    }


# --- Dromm's clips -----------------------------------------------------------------------------

def throw_pose(t_wind, t_throw, t_end):
    """A throw from the shoulder: the front arm winds back and snaps forward."""
    return {
        "arm_f_u": rot((0, 0), (t_wind, 60), (t_throw, -100), (t_end, 0)),
        "arm_f_l": rot((0, 0), (t_wind, -90), (t_throw, 0), (t_end, 0)),
        "arm_b_u": rot((0, 0), (t_wind, -30), (t_throw, 30), (t_end, 0)),
        "torso": rot((0, 0), (t_wind, -10), (t_throw, 14), (t_end, 0)),
    }


def dromm_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: quick low cuts, a step between "move" and "move-end", a press before "call"
    # chains the next; hit 1 through the blade's box, hits 2 and 3 through the wider one.
    for name, high, low, lean, hit in (("attack1", -150, -20, 14, "hitbox"), ("attack2", -30, -160, 10, "hitbox2"),
                                       ("attack3", -175, 10, 22, "hitbox2")):
        a.append(clip(name, 0.42, slash(0.1, 0.17, 0.42, high, low, lean),
                      events=[("move", 0.04), ("attack", 0.15), ("move-end", 0.2), ("call", 0.28)],
                      boxes=[(hit, 0.16, 0.26)]))
    # Skill 1: the shuriken leaves the hand at "attack".
    a.append(clip("skill1", 0.5, throw_pose(0.12, 0.2, 0.5), events=[("attack", 0.2)]))
    # Skill 2: hands together, the shadow steps out at "call".
    a.append(clip("skill2", 0.55, {
        "arm_f_u": rot((0, 0), (0.15, -80), (0.4, -80), (0.55, 0)),
        "arm_b_u": rot((0, 0), (0.15, -70), (0.4, -70), (0.55, 0)),
        "arm_f_l": rot((0, 0), (0.15, -90), (0.4, -90), (0.55, 0)),
        "arm_b_l": rot((0, 0), (0.15, -90), (0.4, -90), (0.55, 0)),
        "hip": keys((0, {"y": 0}), (0.15, {"y": -0.08}), (0.55, {"y": 0})),
        "aura": glow((0, 1), (0.25, 110), (0.45, 1)),
    }, events=[("call", 0.28)]))
    # Skill 3: a wide turning slash.
    a.append(clip("skill3", 0.6, {
        "arm_f_u": rot((0, 0), (0.12, -190), (0.26, 10), (0.6, 0)),
        "arm_f_l": rot((0, 0), (0.12, -20), (0.26, 10), (0.6, 0)),
        "torso": rot((0, 0), (0.12, -16), (0.26, 26), (0.6, 0)),
        "leg_f_u": rot((0, 0), (0.26, -40), (0.6, 0)), "leg_b_u": rot((0, 0), (0.26, 30), (0.6, 0)),
        "hip": keys((0, {"y": 0}), (0.26, {"y": -0.1}), (0.6, {"y": 0})),
    }, events=[("attack", 0.22)], boxes=[("slash", 0.24, 0.34)]))
    # Skill 4: he sinks into his smoke (1), crouches hidden while the flankers go out at "call" (2),
    # then rises in one strike (4).
    a.append(clip("skill4_1", 0.35, {
        "hip": keys((0, {"y": 0}), (0.35, {"y": -0.3})),
        "torso": rot((0, 0), (0.35, 40)),
        "aura": glow((0, 1), (0.2, 160), (0.35, 120)),
    }))
    a.append(clip("skill4_2", 0.6, {
        "hip": keys((0, {"y": -0.3}), (0.6, {"y": -0.3})),
        "torso": rot((0, 40), (0.6, 40)),
        "leg_f_u": rot((0, -70), (0.6, -70)), "leg_f_l": rot((0, 100), (0.6, 100)),
        "leg_b_u": rot((0, 50), (0.6, 50)), "leg_b_l": rot((0, 90), (0.6, 90)),
        "aura": glow((0, 120), (0.3, 140), (0.6, 120)),
    }, events=[("call", 0.1)]))
    a.append(clip("skill4_4", 0.6, {
        "hip": keys((0, {"y": -0.3}), (0.15, {"y": 0.25}), (0.4, {"y": 0}), (0.6, {"y": 0})),
        "arm_f_u": rot((0, -60), (0.15, -200), (0.3, 20), (0.6, 0)),
        "arm_b_u": rot((0, 30), (0.15, -150), (0.3, 30), (0.6, 0)),
        "torso": rot((0, 40), (0.15, -12), (0.3, 24), (0.6, 0)),
        "aura": glow((0, 120), (0.25, 150), (0.45, 1)),
    }, events=[("attack", 0.26)], boxes=[("strike", 0.28, 0.38)]))
    return a


def dromm_shadow():
    """His shadow and flankers: his figure in one see-through violet, with its own copies of the
    throw and the slash, the flanker's leap and throw, and its coming and going."""
    fig = hero_file("dromm")
    tone = {slot: "#4a2a7aaa" for slot in colours("dromm")}
    tone["side"] = CLEAR
    tone["eye"] = "#e0c0ffcc"
    tone["aura"] = "#9b4dff55"
    fig["skins"] = {"default": tone}
    own = [c for c in fig["animations"] if c["name"] in ("idle", "skill1", "skill3")]
    own.append(clip("appear", 0.3, {"root": keys((0, {"scaleX": 0.2, "scaleY": 0.2}), (0.3, {"scaleX": 1, "scaleY": 1}))}))
    own.append(clip("quit", 0.3, {"root": keys((0, {"scaleX": 1, "scaleY": 1}), (0.3, {"scaleX": 0.1, "scaleY": 0.1}))}))
    throw = throw_pose(0.12, 0.22, 0.6)
    throw["hip"] = keys((0, {"y": 0.3}), (0.3, {"y": 0.45}), (0.6, {"y": 0.1}))
    own.append(clip("skill4_3", 0.6, throw, events=[("attack", 0.22), ("call", 0.3)]))
    fig["animations"] = own
    fig["boundingBoxes"] = [b for b in fig["boundingBoxes"] if b["name"] == "slash"]
    for c in fig["animations"]:
        if c["name"] == "skill3":
            c["boxes"] = [{"box": "hitbox", "start": 0.24, "end": 0.34}]
    fig["boundingBoxes"][0]["name"] = "hitbox"
    return fig


def dromm_shuriken():
    """The shuriken: a four-pointed star with a bright hub, spinning."""
    star = poly([[0.22, 0], [0.05, 0.05], [0, 0.22], [-0.05, 0.05], [-0.22, 0], [-0.05, -0.05], [0, -0.22],
                 [0.05, -0.05]], slot="steel")
    return {
        "bones": [bone("root"), bone("spin", "root", star), bone("hub", "spin", circle(0.05, slot="hub"))],
        "drawOrder": ["spin", "hub"],
        "skins": {"default": {"steel": "#d8d0e8", "hub": "#9b4dff"}},
        "animations": [clip("idle", 0.3, {"spin": rot((0, 0), (0.15, 180), (0.3, 360))})],
    }


def dromm_imprint():
    """The mark: a violet ring that tightens over four stages and bursts at the fourth."""
    ring = ellipse(0.34, 0.34, "ring")
    return {
        "bones": [bone("root"), bone("ring", "root", ring, y=0.4), bone("core", "ring", circle(0.08, slot="core"))],
        "drawOrder": ["ring", "core"],
        "skins": {"default": {"ring": "#9b4dff88", "core": "#e0c0ffcc"}},
        "animations": [
            clip("i1", 0.6, {"ring": keys((0, {"scaleX": 1.4, "scaleY": 1.4}), (0.6, {"scaleX": 1.1, "scaleY": 1.1}))}),
            clip("i2", 0.6, {"ring": keys((0, {"scaleX": 1.1, "scaleY": 1.1}), (0.6, {"scaleX": 0.85, "scaleY": 0.85}))}),
            clip("i3", 0.6, {"ring": keys((0, {"scaleX": 0.85, "scaleY": 0.85}), (0.6, {"scaleX": 0.6, "scaleY": 0.6}))}),
            clip("i4", 0.35, {"ring": keys((0, {"scaleX": 0.6, "scaleY": 0.6}), (0.1, {"scaleX": 2.2, "scaleY": 2.2}),
                                           (0.35, {"scaleX": 0.1, "scaleY": 0.1}))}),
        ],
    }

ANIMATIONS = {"pellis": pellis_animations, "selvane": selvane_animations, "omrik": omrik_animations,
              "dunna": dunna_animations, "tovrik": tovrik_animations, "kaerno": kaerno_animations,
              "merrith": merrith_animations, "halvira": halvira_animations, "corvel": corvel_animations,
              "oskav": oskav_animations, "dromm": dromm_animations}


def hero_file(name):
    hero = HEROES[name]
    bones, order = rig(hero["weapon"])
    extras = [dict(b) for b in hero.get("extras", [])]
    behind = [dict(b) for b in hero.get("behind", [])]
    neck = [dict(b) for b in hero.get("neck", [])]
    bones += extras + behind + neck
    # A hero's own parts sit on the face, under the arms; those at the neck under the head; those
    # behind it behind everything.
    at = order.index("eye") + 1
    order[at:at] = [b["name"] for b in extras]
    at = order.index("head")
    order[at:at] = [b["name"] for b in neck]
    order[0:0] = [b["name"] for b in behind]
    return {
        "bones": bones,
        "drawOrder": order,
        "skins": skins(colours(name)),
        "boundingBoxes": hero.get("boxes", [{"name": "hitbox", "bone": "weapon",
                                             "points": [[-0.1, -0.4], [0.5, -0.4], [0.5, 0.4], [-0.1, 0.4]]}]),
        "animations": ANIMATIONS[name](),
    }


# --- Projectiles and effects (face right) -------------------------------------------------------

def arrow(length, colour, head, fletch, width=0.035):
    half = length / 2
    return {
        "bones": [bone("root", attachment=box(length, width, slot="shaft")),
                  bone("head", "root", poly([[half, -0.07], [half + 0.16, 0], [half, 0.07]], slot="tip")),
                  bone("fletch", "root", poly([[-half, 0], [-half - 0.08, 0.07], [-half + 0.12, 0.07], [-half + 0.16, 0]],
                                              slot="fletch"))],
        "skins": {"default": {"shaft": colour, "tip": head, "fletch": fletch}},
    }


def hawk():
    return {
        "bones": [bone("root", attachment=box(0.42, 0.16, slot="body")),
                  bone("head", "root", circle(0.09, slot="body"), x=0.22, y=0.04),
                  bone("beak", "head", poly([[0.06, 0.02], [0.16, -0.02], [0.06, -0.04]], slot="beak")),
                  bone("tail", "root", poly([[-0.2, 0.04], [-0.38, 0.1], [-0.38, -0.1], [-0.2, -0.04]], slot="wing")),
                  bone("wing", "root", poly([[-0.1, 0], [0.12, 0], [-0.05, 0.42]], slot="wing"), y=0.05)],
        "drawOrder": ["tail", "root", "head", "beak", "wing"],
        "skins": {"default": {"body": "#d9a441", "beak": "#ffdd55", "wing": "#a8722a"}},
        "animations": [clip("fly", 0.3, {"wing": keys((0, {"scaleY": 1}), (0.15, {"scaleY": -0.8}), (0.3, {"scaleY": 1}))})],
    }


def burst(name, colour, inner, duration, grow):
    return {
        "bones": [bone("root"),
                  bone("ring", "root", circle(0.3, slot="ring")),
                  bone("core", "root", circle(0.18, slot="core"))],
        "skins": {"default": {"ring": colour, "core": inner}},
        "animations": [clip(name, duration, {
            "ring": keys((0, {"scaleX": 0.3, "scaleY": 0.3}), (duration, {"scaleX": grow, "scaleY": grow})),
            "core": keys((0, {"scaleX": 1, "scaleY": 1}), (duration, {"scaleX": 0.1, "scaleY": 0.1})),
        })],
    }


def ult_arrow():
    fig = arrow(1.1, "#fff3b0", "#ffffff", "#ffcf40", width=0.06)
    fig["bones"].insert(1, bone("glow", "root", circle(0.22, slot="glow"), x=0.5))
    fig["skins"]["default"]["glow"] = "#ffe06a88"
    fig["drawOrder"] = ["glow", "root", "head", "fletch"]
    fig["animations"] = [clip("fly", 0.2, {"glow": keys((0, {"scaleX": 1, "scaleY": 1}), (0.1, {"scaleX": 1.4, "scaleY": 1.4}),
                                                       (0.2, {"scaleX": 1, "scaleY": 1}))})]
    return fig


def bullet(length, colour, glow):
    """A shot of the gun, drawn large: it flies at 0.28 of this size."""
    return {
        "bones": [bone("root"),
                  bone("trail", "root", box(length * 1.6, length * 0.28, -length * 0.8, slot="trail")),
                  bone("slug", "root", box(length, length * 0.36, slot="slug")),
                  bone("tip", "slug", circle(length * 0.18, length * 0.5, slot="slug"))],
        "drawOrder": ["trail", "slug", "tip"],
        "skins": {"default": {"slug": colour, "trail": glow}},
    }


def grenade():
    return {
        "bones": [bone("root"),
                  bone("shell", "root", circle(0.14, slot="shell")),
                  bone("band", "shell", box(0.28, 0.05, slot="band")),
                  bone("pin", "shell", box(0.06, 0.08, 0.0, 0.15, slot="band"))],
        "skins": {"default": {"shell": "#4f5a2a", "band": "#d9a441"}},
    }


def trap():
    pulse = lambda t0: [(t0, {"scaleX": 1, "scaleY": 1}), (t0 + 0.1, {"scaleX": 1.8, "scaleY": 1.8}), (t0 + 0.2, {"scaleX": 1, "scaleY": 1})]
    return {
        "bones": [bone("root"),
                  bone("plate", "root", box(0.56, 0.12, 0.0, 0.06, slot="plate")),
                  bone("dome", "root", circle(0.14, 0.0, 0.12, slot="dome"), scaleY=0.6),
                  bone("light", "root", circle(0.05, 0.0, 0.2, slot="light")),
                  bone("fire", "root", circle(0.5, 0.0, 0.3, slot="fire"), scaleX=0.01, scaleY=0.01)],
        "skins": {"default": {"plate": "#3a3f46", "dome": "#5a6068", "light": "#ff4a3a", "fire": "#ff9a30cc"}},
        "animations": [
            clip("idle", 0.8, {"light": keys((0, {"scaleX": 1, "scaleY": 1}), (0.4, {"scaleX": 0.4, "scaleY": 0.4}),
                                             (0.8, {"scaleX": 1, "scaleY": 1}))}),
            clip("explo1", 0.3, {"light": keys(*pulse(0.0), *pulse(0.1))}),
            clip("explo2", 0.2, {"light": keys((0, {"scaleX": 2, "scaleY": 2}), (0.1, {"scaleX": 1, "scaleY": 1}),
                                               (0.2, {"scaleX": 2.4, "scaleY": 2.4}))}),
            # Key scales multiply the setup scale: the fire's 0.01 and the dome's squash.
            clip("explo3", 0.35, {"fire": keys((0, {"scaleX": 30, "scaleY": 30}), (0.15, {"scaleX": 240, "scaleY": 200}),
                                               (0.35, {"scaleX": 1, "scaleY": 1})),
                                  "dome": keys((0, {"scaleX": 1, "scaleY": 1}), (0.1, {"scaleX": 0.01, "scaleY": 0.01}))}),
        ],
    }


def shell():
    return {
        "bones": [bone("root"),
                  bone("smoke", "root", box(0.6, 0.08, -0.42, slot="smoke")),
                  bone("body", "root", box(0.34, 0.14, slot="body")),
                  bone("nose", "body", circle(0.07, 0.17, slot="body"))],
        "drawOrder": ["smoke", "body", "nose"],
        "skins": {"default": {"body": "#6a5a3a", "smoke": "#c8c0b088"}},
    }


FILES = {
    "pellis.json": lambda: hero_file("pellis"),
    "pellis_arrow.json": lambda: arrow(0.6, "#c8a070", "#dfe6ee", "#3f8a4a"),
    "pellis_rain_arrow.json": lambda: arrow(0.55, "#d8b080", "#ffe27a", "#ffb040"),
    "pellis_fan_arrow.json": lambda: arrow(0.45, "#e0c090", "#ffd040", "#d9a441"),
    "pellis_ult_arrow.json": ult_arrow,
    "pellis_hawk.json": hawk,
    "pellis_burst.json": lambda: burst("burst", "#ffd24dcc", "#fff6c0", 0.35, 2.4),
    "pellis_blast.json": lambda: burst("blast", "#ffe06acc", "#ffffff", 0.5, 5.0),
    "selvane.json": lambda: hero_file("selvane"),
    "selvane_wave.json": lambda: crescent("#ff6ec7cc", "#fff0fa"),
    "selvane_wave2.json": lambda: crescent("#b070ffcc", "#f4eaff"),
    "selvane_zone.json": heal_zone,
    "omrik.json": lambda: hero_file("omrik"),
    "omrik_bullet.json": lambda: bullet(0.9, "#ffd24d", "#ff9a3088"),
    "omrik_bullet4.json": lambda: bullet(1.3, "#ff7a2a", "#ff5a2088"),
    "omrik_grenade.json": grenade,
    "omrik_grenade_blast.json": lambda: burst("explo", "#ff8a3099", "#fff0a0", 0.4, 2.2),
    "omrik_aimed_shot.json": lambda: bullet(1.6, "#fff0c0", "#ff6a2aaa"),
    "omrik_trap.json": trap,
    "omrik_shell.json": shell,
    "dunna.json": lambda: hero_file("dunna"),
}
FILES.update({
    "tovrik.json": lambda: hero_file("tovrik"),
    "tovrik_shadow.json": tovrik_shadow,
    "tovrik_blade.json": tovrik_blade,
    "tovrik_zone.json": tovrik_zone,
    "tovrik_orb.json": tovrik_orb,
    "tovrik_burst.json": tovrik_burst,
})
FILES.update({
    "kaerno.json": lambda: hero_file("kaerno"),
    "kaerno_tornado.json": kaerno_tornado,
    "merrith.json": lambda: hero_file("merrith"),
    "merrith_decoy.json": merrith_decoy,
    "merrith_bolt.json": lambda: bolt(0.42, "#5a3a24", "#d9e8f0"),
    "merrith_push_bolt.json": lambda: bolt(0.55, "#3a2a48", "#9af0ff", glow="#9af0ff88"),
    "halvira.json": lambda: hero_file("halvira"),
    "halvira_burst.json": halvira_burst,
    "halvira_beam.json": halvira_beam,
    "dromm.json": lambda: hero_file("dromm"),
    "dromm_shadow.json": dromm_shadow,
    "dromm_shuriken.json": dromm_shuriken,
    "dromm_imprint.json": dromm_imprint,
})


FILES.update({
    "corvel.json": corvel_file,
    "corvel_bullet.json": lambda: corvel_bullet(0.22, "#ffe27a", "#ff8a3a88"),
    "corvel_barrage_bullet.json": lambda: corvel_bullet(0.18, "#ffb04a", "#ff5a3a88"),
    "corvel_blast_shot.json": corvel_blast_shot,
})

# --- Brisova, the knife thrower ---------------------------------------------------------------

# A slim throwing knife in the front hand, point forward.
WEAPONS["knife"] = [
    bone("weapon", "arm_f_l", box(0.1, 0.07, 0.02, slot="weapon_grip"), x=0.28, rotation=-20),
    bone("knife_guard", "weapon", box(0.04, 0.16, 0.07, slot="weapon_guard")),
    bone("blade", "weapon", poly([[0.08, -0.035], [0.42, -0.02], [0.5, 0.0], [0.42, 0.02], [0.08, 0.035]], slot="weapon")),
]

HEROES["brisova"] = {
    "weapon": "knife",
    "colours": {
        "eye": "#1d2330", "cloth2": "#166a65", "pants": "#24343a", "boots": "#121c20", "weapon": "#e4f6f4",
        "weapon_grip": "#3a2a1c", "weapon_guard": "#8ff0e4", "quiver": "#0b4a47",
        "belt": "#3a2a1c", "blade2": "#cfe9e6", "band": "#8ff0e4", "aura": "#8ff0e488",
    },
    # Her own marks on the shared figure: a pale headband knotted behind, a belt of spare knives
    # and a ponytail.
    "extras": [
        bone("band", "head", box(0.05, 0.37, 0.08, 0.0, slot="band")),
        bone("band_end", "head", box(0.045, 0.18, 0.04, -0.24, -35, slot="band")),
        bone("ponytail", "head", box(0.28, 0.08, -0.14, 0.0, slot="hair"), x=0.02, y=-0.16, rotation=200),
        bone("belt", "torso", box(0.06, 0.4, 0.02, slot="belt"), x=0.02),
        bone("belt_knife1", "belt", box(0.2, 0.035, -0.1, slot="blade2"), y=-0.12, rotation=70),
        bone("belt_knife2", "belt", box(0.2, 0.035, -0.1, slot="blade2"), y=0.06, rotation=70),
    ],
    # The spin cuts all round her; the strikes cut through the knife's box.
    "boxes": [{"name": "hitbox", "bone": "weapon", "points": [[-0.1, -0.4], [0.6, -0.4], [0.6, 0.4], [-0.1, 0.4]]},
              # Along the torso (it points up), in front of her (its +y is her front).
              {"name": "strike", "bone": "torso", "points": [[-0.4, 0.0], [0.8, 0.0], [0.8, 0.45], [-0.4, 0.45]]},
              {"name": "spin", "bone": "hip", "points": [[-1.2, -0.8], [1.2, -0.8], [1.2, 0.9], [-1.2, 0.9]]}],
}


def spin_keys(t0, t1, turns):
    """The figure turning on the spot: the hip's x scale swings through -1 `turns` times."""
    frames, step = [], (t1 - t0) / (turns * 2)
    for k in range(turns * 2 + 1):
        frames.append((t0 + k * step, {"scaleX": 1 if k % 2 == 0 else -1}))
    return keys(*frames)


def brisova_animations():
    a = [c for c in pellis_animations() if c["name"] in SHARED_CLIPS]
    # The combo: quick knife cuts, a step between "move" and "move-end", the cut at "attack", a
    # press before "call" chains the next.
    for name, high, low, lean in (("attack1", -130, -40, 8), ("attack2", -50, -150, 6), ("attack3", -175, -15, 18)):
        a.append(clip(name, 0.42, slash(0.08, 0.16, 0.42, high, low, lean),
                      events=[("move", 0.03), ("attack", 0.14), ("move-end", 0.18), ("call", 0.28)]))
    # The throw: an overhand cast of the knife from the shoulder.
    a.append(clip("skill1", 0.5, {
        "arm_f_u": rot((0, 0), (0.14, 150), (0.24, -95), (0.5, 0)),
        "arm_f_l": rot((0, 0), (0.14, -50), (0.24, 0), (0.5, 0)),
        "torso": rot((0, 0), (0.14, -14), (0.26, 16), (0.5, 0)),
        "leg_f_u": rot((0, 0), (0.24, -25), (0.5, 0)),
    }, events=[("attack", 0.24)]))
    # The rain: both arms flung up to the sky, the knives leave at "call".
    a.append(clip("skill2", 0.7, {
        "arm_f_u": rot((0, 0), (0.2, 160), (0.32, -170), (0.55, -170), (0.7, 0)),
        "arm_b_u": rot((0, 0), (0.2, 150), (0.32, -160), (0.55, -160), (0.7, 0)),
        "torso": rot((0, 0), (0.2, -16), (0.32, -6), (0.7, 0)),
        "hip": keys((0, {"y": 0}), (0.2, {"y": -0.1}), (0.32, {"y": 0.08}), (0.7, {"y": 0})),
        "aura": glow((0, 1), (0.3, 90), (0.5, 1)),
    }, events=[("call", 0.32)]))
    # The blink: a crouch, the figure thins away.
    a.append(clip("skill3_1", 0.35, {
        "hip": keys((0, {"y": 0, "scaleX": 1}), (0.25, {"y": -0.14, "scaleX": 0.6}), (0.35, {"y": -0.14, "scaleX": 0.1})),
        "torso": rot((0, 0), (0.25, 25), (0.35, 25)),
        "aura": glow((0, 1), (0.3, 120)),
    }))
    # The strikes where she lands: a rising cut, wider after a blink onto her own knife.
    for name, reach in (("skill3_2", 0.1), ("skill3_3", 0.16)):
        a.append(clip(name, 0.45, dict(slash(0.05, 0.14, 0.45, -20, -175, 20),
                                       hip=keys((0, {"y": -0.14, "x": 0}), (0.14, {"y": 0, "x": reach}), (0.45, {"x": 0})),
                                       aura=glow((0, 120), (0.2, 1))),
                      boxes=[("strike", 0.12, 0.22)]))
    # The spin: arms out, turning on the spot; its box shows the whole loop.
    a.append(clip("skill4", 0.4, {
        "hip": spin_keys(0, 0.4, 2),
        "arm_f_u": rot((0, -90), (0.4, -90)), "arm_b_u": rot((0, 90), (0.4, 90)),
        "aura": glow((0, 70), (0.2, 85), (0.4, 70)),
    }, boxes=[("spin", 0, 0.4)]))
    # The pick-up spin: one quick turn with the knife out.
    a.append(clip("passive", 0.4, {
        "hip": spin_keys(0, 0.3, 1),
        "arm_f_u": rot((0, 0), (0.06, -90), (0.3, -90), (0.4, 0)),
        "aura": glow((0, 1), (0.1, 60), (0.3, 1)),
    }, boxes=[("strike", 0.08, 0.2)]))
    return a


ANIMATIONS["brisova"] = brisova_animations


def brisova_knife(flying="knife1", landed="knife5", lying="onGround", big=1.0):
    """A throwing knife, point to the right: it spins in flight, sticks point down when it lands
    and lies flat on the ground."""
    blade = [[0.0, -0.04 * big], [0.36 * big, -0.025 * big], [0.46 * big, 0.0], [0.36 * big, 0.025 * big], [0.0, 0.04 * big]]
    return {
        "bones": [bone("root"),
                  bone("knife", "root", y=0.1 * big),
                  bone("grip", "knife", box(0.16 * big, 0.05 * big, -0.08 * big, slot="grip")),
                  bone("guard", "knife", box(0.035 * big, 0.12 * big, slot="guard")),
                  bone("blade", "knife", poly(blade, slot="blade"))],
        "drawOrder": ["grip", "guard", "blade"],
        "skins": {"default": {"grip": "#3a2a1c", "guard": "#8ff0e4", "blade": "#e4f6f4"}},
        "animations": [clip(flying, 0.24, {"knife": rot((0, 0), (0.08, -120), (0.16, -240), (0.24, -360))}),
                       clip(landed, 0.5, {"knife": rot((0, -110), (0.5, -110))}),
                       clip(lying, 0.8, {"knife": keys((0, {"rotation": 8, "y": 0.04}), (0.4, {"rotation": 6, "y": 0.05}),
                                                       (0.8, {"rotation": 8, "y": 0.04}))})],
    }


def brisova_rain_knife():
    """A falling knife of the rain: point down, a teal streak above it; it sticks in the ground."""
    fig = brisova_knife("skill2", "skill2_2", "unused")
    fig["bones"].append(bone("streak", "root", box(0.5, 0.05, 0.0, 0.38, 90, slot="streak")))
    fig["drawOrder"] = ["streak"] + fig["drawOrder"]
    fig["skins"]["default"]["streak"] = "#8ff0e488"
    fig["animations"] = [clip("skill2", 0.3, {"knife": rot((0, -90), (0.3, -90)),
                                              "streak": keys((0, {"scaleX": 1}), (0.15, {"scaleX": 1.2}), (0.3, {"scaleX": 1}))}),
                         clip("skill2_2", 0.5, {"knife": rot((0, -100), (0.5, -100)),
                                                "streak": keys((0, {"scaleX": 0.01}), (0.5, {"scaleX": 0.01}))})]
    return fig


def brisova_glint():
    """The glint over a ground knife: a small star that pops up and twinkles."""
    star = [[0.0, 0.14], [0.03, 0.03], [0.14, 0.0], [0.03, -0.03], [0.0, -0.14], [-0.03, -0.03], [-0.14, 0.0], [-0.03, 0.03]]
    return {
        "bones": [bone("root"), bone("star", "root", poly(star, slot="star"), y=0.25)],
        "skins": {"default": {"star": "#f4fffdee"}},
        "animations": [clip("efx1", 0.25, {"star": keys((0, {"scaleX": 0.01, "scaleY": 0.01}), (0.15, {"scaleX": 1.4, "scaleY": 1.4}),
                                                        (0.25, {"scaleX": 1, "scaleY": 1}))}),
                       clip("efx2", 0.9, {"star": keys((0, {"scaleX": 1, "scaleY": 1, "rotation": 0}),
                                                       (0.45, {"scaleX": 0.5, "scaleY": 0.5, "rotation": 45}),
                                                       (0.9, {"scaleX": 1, "scaleY": 1, "rotation": 90}))})],
    }


FILES.update({
    "brisova.json": lambda: hero_file("brisova"),
    "brisova_knife.json": brisova_knife,
    "brisova_big_knife.json": lambda: brisova_knife(big=1.8),
    "brisova_rain_knife.json": brisova_rain_knife,
    "brisova_glint.json": brisova_glint,
})
FILES.update({"oskav.json": lambda: hero_file("oskav")})


def render(make):
    return json.dumps(make(), indent=1, sort_keys=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--out", type=Path, default=OUT)
    args = parser.parse_args()
    stale = []
    for name, make in FILES.items():
        path = args.out / name
        text = render(make)
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(name)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

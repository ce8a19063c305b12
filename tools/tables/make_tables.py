#!/usr/bin/env python3
"""Writes the sixteen designer tables of assets/tables/ from the parameters below.

The tables are generated rather than edited by hand so that the curves stay curves: change a
parameter, run the script, review the diff of the JSON, and commit both. The output is
deterministic (no clock, no randomness), so running it twice changes nothing.

    python3 tools/tables/make_tables.py            # rewrite assets/tables/
    python3 tools/tables/make_tables.py --check    # exit 1 if assets/tables/ is not up to date
    python3 tools/tables/make_tables.py --out DIR  # write somewhere else

Standard library only.
"""

import argparse
import json
import math
import re
import sys
from pathlib import Path

# ---------------------------------------------------------------------------------------------
# Heroes
# ---------------------------------------------------------------------------------------------

LEVELS = 50

# Every level multiplies the previous level's stats by (1 + growth); 4.7 % a level makes a
# level-50 hero about 9.5 times as strong as at level 1.
DAMAGE_GROWTH = 0.047
HEALTH_GROWTH = 0.047

# Coin price of raising a hero from level L to L + 1: base x (1 + growth)^(L - 1), to the nearest
# ten. The gem price follows at COINS_PER_GEM coins a gem, never below MIN_GEM_UPGRADE.
COIN_UPGRADE_BASE = 120
COIN_UPGRADE_GROWTH = 0.085
COINS_PER_GEM = 50
MIN_GEM_UPGRADE = 2

# One entry per hero, ids 1 to 12 in this order. damage and health are the level-1 stats.
# rates: skill damage multipliers, skills 1 to 4 (the ultimate last and highest).
# cooldowns: seconds, skills 1 to 4 (the ultimate longest).
# behaviours: how many computer behaviour levels the hero has; campaign enemies never ask for more.
HEROES = [
    dict(name="Pellis", role="archer", damage=52, health=900, coin=0, gem=0,
         rates=[1.2, 1.6, 1.8, 3.0], cooldowns=[6, 9, 8, 20], behaviours=5,
         skills=[("Gale Stance", "For a few seconds her arrows push foes back instead of slowing them."),
                 ("Skyfall Volley", "Leaps out of reach and rains three volleys of five arrows."),
                 ("Hawk Burst", "Sends a hawk into the sky that bursts into a fan of seven arrows."),
                 ("Thunder Arrow", "A long arrow that stuns what it touches and explodes into a stunning blast.")]),
    dict(name="Omrik", role="gunner", damage=56, health=920, coin=3000, gem=60,
         rates=[1.5, 1.3, 1.8, 3.2], cooldowns=[5, 7, 10, 22], behaviours=4,
         skills=[("Bouncing Grenade", "A grenade that bounces along the ground and blasts at every bounce."),
                 ("Deadeye", "Aims to the edge of the screen and fires; a hit quickens his step."),
                 ("Tripmine", "Slides out a mine that arms itself and explodes three times; two at most."),
                 ("Shell Storm", "Untouchable while a storm of shells falls on the battlefield.")]),
    dict(name="Corvel", role="dual-gun", damage=48, health=940, coin=4000, gem=80,
         rates=[1.4, 1.6, 1.5, 2.8], cooldowns=[4, 8, 6, 18], behaviours=2,
         skills=[("Piercing Line", "A shot that tears through everything in front of him."),
                 ("Blast Shot", "A heavy blast that also speeds him up for a while."),
                 ("Dash Shot", "Dashes forward and fires as he lands."),
                 ("Bullet Barrage", "Empties both guns in a barrage while he keeps moving.")]),
    dict(name="Merrith", role="crossbow", damage=54, health=880, coin=5000, gem=100,
         rates=[1.5, 1.2, 1.7, 2.5], cooldowns=[5, 12, 7, 22], behaviours=5,
         skills=[("Slide Shot", "Slides ahead out of reach and ends with a bolt."),
                 ("Vanish", "Turns invisible while a decoy walks away; her next shot reveals her."),
                 ("Recoil Bolt", "A bolt that knocks its target back."),
                 ("Huntress", "Raises her damage and attack speed; Slide Shot becomes a blink.")]),
    dict(name="Tovrik", role="time-rewind", damage=50, health=1050, coin=6500, gem=130,
         rates=[1.4, 1.8, 1.6, 3.0], cooldowns=[5, 9, 7, 24], behaviours=4,
         skills=[("Returning Blade", "Throws a blade that widens in flight and homes back to him."),
                 ("Time Bomb", "Marks a zone that detonates after a delay; standing in it shields him."),
                 ("Rift Step", "Dashes ahead; press again to appear at the nearest foe and strike."),
                 ("Rewind", "Heals a little and returns to where his shadow walks, bursting there.")]),
    dict(name="Selvane", role="duelist", damage=48, health=1100, coin=8000, gem=160,
         rates=[1.5, 1.4, 1.7, 2.6], cooldowns=[5, 8, 9, 22], behaviours=5,
         skills=[("Lunge", "A dashing strike."),
                 ("Riposte", "Guards against every blow for a moment, then strikes back."),
                 ("Twin Waves", "Two slashes, each sending a wave along the ground."),
                 ("Fourfold Imprint", "Brands a foe with four points; lighting them all opens a healing ring.")]),
    dict(name="Brisova", role="knife thrower", damage=53, health=1000, coin=10000, gem=200,
         rates=[1.3, 1.7, 1.5, 2.9], cooldowns=[4, 10, 7, 20], behaviours=5,
         skills=[("Knife Throw", "Throws a knife straight ahead."),
                 ("Knife Rain", "Five knives fall from above, then a great knife stays in the ground."),
                 ("Blink Strike", "Blinks to her nearest knife on the ground, or to a foe, and strikes."),
                 ("Whirling Blades", "Spins with her knives; press again to stop.")]),
    dict(name="Halvira", role="shield", damage=42, health=1350, coin=12000, gem=240,
         rates=[1.4, 1.6, 1.8, 3.1], cooldowns=[6, 10, 9, 24], behaviours=5,
         skills=[("Shield Rush", "Charges behind her shield, hitting what she runs into."),
                 ("Bulwark", "Holds up her shield while free to act, then bursts around her."),
                 ("Bash and Charge", "A stunning bash, then a charge nothing can touch."),
                 ("Radiant Beam", "A beam that rises at her feet in three stages.")]),
    dict(name="Dunna", role="gauntlet brawler", damage=46, health=1250, coin=14000, gem=280,
         rates=[1.9, 1.0, 1.5, 3.3], cooldowns=[7, 12, 5, 22], behaviours=5,
         skills=[("Haymaker", "Hold to charge, release to dash in with a punch."),
                 ("Adrenaline", "Raises her attack speed for a while."),
                 ("Jab", "A quick punch; her skin hardens for a moment after it."),
                 ("Earthshaker", "Slams the ground with both gauntlets.")]),
    dict(name="Kaerno", role="swordsman", damage=55, health=1050, coin=17000, gem=340,
         rates=[1.5, 1.7, 1.3, 3.4], cooldowns=[5, 7, 8, 22], behaviours=5,
         skills=[("Thrust", "A thrust; landing it charges the next one to throw a tornado."),
                 ("Double Slash", "Two quick slashes."),
                 ("Dash", "A dash; thrust during it to end in a whirl that throws foes up."),
                 ("Sky Finisher", "Leaps to foes in the air, strikes them all and slams them down.")]),
    dict(name="Oskav", role="blade master", damage=52, health=1100, coin=20000, gem=400,
         rates=[1.8, 1.0, 1.6, 2.8], cooldowns=[6, 14, 9, 25], behaviours=5,
         skills=[("Phantom Strike", "A strike during which nothing can touch him."),
                 ("Meditation", "Heals while he meditates and takes less damage."),
                 ("Fivefold Cut", "Up to five cuts in a row."),
                 ("Ascendance", "For a while every move of his is an empowered one.")]),
    dict(name="Dromm", role="shadow ninja", damage=57, health=980, coin=24000, gem=480,
         rates=[1.4, 1.2, 1.9, 3.5], cooldowns=[5, 10, 7, 24], behaviours=5,
         skills=[("Shuriken", "Throws a shuriken; a marked foe it strikes gathers more."),
                 ("Shadow Double", "Leaves a shadow that repeats his moves; press again to swap places."),
                 ("Shadow Slash", "A slash that his shadow repeats."),
                 ("Night Marks", "Vanishes, marks every foe nearby and sends two flankers, then strikes.")]),
]

# ---------------------------------------------------------------------------------------------
# Items, in stock-slot order (the order of the match's item button and of the saved stock).
# ---------------------------------------------------------------------------------------------

ITEMS = [
    ("StopWatch", "Stops your own clock for 2.5 s: nothing can touch you, and you cannot act.", 300, 6),
    ("DispelSash", "Shakes off stun, slow, knock-back and ties, then speeds you up for 1.25 s.", 200, 4),
    ("BloodScent", "Your hits deal 2% more damage for 5 s.", 150, 3),
    ("AubrelShield", "Armour worth 10% of your maximum health for 5 s.", 250, 5),
    ("Cinderplate", "A burning aura sears nearby foes for 2% of their health every second for 5 s.", 400, 8),
    ("Wardsoul", "Take no hit for 1.5 s and a guard appears that blocks the next blow.", 300, 6),
    ("Excalibur", "20% more damage for 4 s.", 350, 7),
    ("Gorewhet", "Heals you by a quarter of the damage you deal to foes for 5 s.", 350, 7),
    ("Barbcloak", "Throws 15% of every hit you take back at the attacker for 5 s.", 300, 6),
    ("Furyfang", "Your next three basic hits deal 2.2 times the damage.", 250, 5),
    ("GodOfWar", "40% more maximum health for 4 s, at the cost of 40% of your damage.", 450, 9),
    ("Undaunted", "Take 40% less damage for 3 s.", 400, 8),
    ("Flashhh", "Dodge most hits for 3 s.", 500, 10),
]

# The reward kind of each item name, as stored in the reward tables.
GAME_REWARD = {
    "Coin": 0, "Gem": 1, "StopWatch": 2, "DispelSash": 3, "BloodScent": 4, "AubrelShield": 5,
    "Cinderplate": 6, "Wardsoul": 7, "Excalibur": 8, "Gorewhet": 9, "Bomb": 10, "Barbcloak": 11,
    "Furyfang": 12, "GodOfWar": 13, "Undaunted": 14, "MagicHand": 15, "Flashhh": 16,
}

# ---------------------------------------------------------------------------------------------
# Campaign: 5 stages of 10 levels; every fifth level is a boss level, which spawns two at a time.
# ---------------------------------------------------------------------------------------------

CAMPAIGN_LEVELS = 50
LEVELS_PER_STAGE = 10
BOSS_EVERY = 5

# Enemy stat multiplier of level n: FACTOR_START x (1 + FACTOR_GROWTH)^(n - 1), about 0.55 to 3.1.
FACTOR_START = 0.55
FACTOR_GROWTH = 0.036
# Enemies of level n: 1 + floor(ENEMY_COUNT_SCALE x sqrt(n - 1)): one on levels 1-3, five by 46.
ENEMY_COUNT_SCALE = 0.6
# Behaviour type of level n's enemies: the type whose first level is the highest not above n.
TYPE_FROM_LEVEL = {1: 1, 2: 10, 3: 21, 4: 32, 5: 43}
# A boss level adds one boss, stronger and one type smarter, and its escort is a little weaker.
BOSS_FACTOR = 1.6
BOSS_TYPE_BONUS = 1
ESCORT_FACTOR = 0.8
BOSS_HEROES = [2, 4, 6, 5, 8, 9, 10, 11, 12, 7]  # levels 5, 10, ..., 50

# The heroes a stage's levels pick their enemies from, in rotation.
STAGE_ENEMIES = [
    [1, 2, 4, 3],
    [5, 6, 1, 2, 4],
    [7, 8, 9, 5, 6, 3],
    [10, 11, 12, 7, 8, 9],
    [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12],
]

CAMPAIGN_COIN_BASE = 120
CAMPAIGN_COIN_GROWTH = 0.05
BOSS_COIN_MULTIPLIER = 2
# Gems: 1 on stage 1 levels, one more per stage; a boss level pays BOSS_GEMS + 2 per stage.
BOSS_GEMS = 5

# ---------------------------------------------------------------------------------------------
# Survival: 30 waves. The coins paid when a run ends after wave w are what the row of w says.
# ---------------------------------------------------------------------------------------------

SURVIVAL_WAVES = 30
SURVIVAL_COIN_PER_WAVE = 40
SURVIVAL_COIN_PER_WAVE_SQUARED = 3
SURVIVAL_WAVES_PER_TYPE = 6           # waves 1-6 type 1, ... 25-30 type 5
SURVIVAL_ENEMIES_FROM_WAVE = {1: 1, 2: 9, 3: 21}  # how many a wave sends, by its first wave

# ---------------------------------------------------------------------------------------------
# Tournament: four rounds; the opponent's stats are multiples of the user's hero.
# ---------------------------------------------------------------------------------------------

TOURNAMENT = [
    dict(hp=0.8, damage=0.7, coin=400, gem=5),
    dict(hp=1.0, damage=0.85, coin=800, gem=10),
    dict(hp=1.2, damage=1.0, coin=1500, gem=20),
    dict(hp=1.4, damage=1.2, coin=3000, gem=40),
]

# ---------------------------------------------------------------------------------------------
# Daily quests and achievements. The ids are fixed by the events the game counts; a row's id is
# its position. (target, description, reward kind, reward amount)
# ---------------------------------------------------------------------------------------------

QUESTS = [
    (2, "Level up your heroes 2 times", "Coin", 300),            # 0: level-ups
    (2, "Use 2 items in battle", "Coin", 300),                   # 1: items used
    (10, "Defeat 10 enemies in survival", "Coin", 400),          # 2: survival kills
    (3, "Win 3 battles", "Coin", 400),                           # 3: matches won
    (1, "Enter a new tournament", "Gem", 5),                     # 4: brackets drawn
    (8000, "Deal out 8000 damage in battle", "Coin", 300),       # 5: damage of any hit
    (5, "Defeat 5 enemies in survival while wounded", "Coin", 500),  # 6: wounded survival kills
    (1, "Clear a new campaign level", "Gem", 5),                 # 7: first clears
    (2000, "Spend 2000 coins", "Gem", 10),                       # 8: coins spent
    (5, "Claim 5 daily quest rewards", "Gem", 10),               # 9: quest claims
]

ACHIEVEMENTS = [
    (100, "Defeat 100 enemies in the campaign", "Gem", 20),      # 0: campaign kills
    (1, "Raise a hero to level 20", "Gem", 30),                  # 1
    (1, "Raise a hero to level 50", "Gem", 100),                 # 2
    (10, "Land 10 hits beyond a 20-hit combo", "Gem", 10),       # 3
    (10, "Land 10 hits beyond a 30-hit combo", "Gem", 20),       # 4
    (10, "Land 10 hits beyond a 50-hit combo", "Gem", 40),       # 5
    (20, "Make 20 purchases with coins", "Coin", 1000),          # 6: coin spends, first tier
    (100, "Make 100 purchases with coins", "Gem", 50),           # 7: second tier
    (5, "Win 5 tournament battles", "Gem", 20),                  # 8
    (20, "Win 20 tournament battles", "Gem", 50),                # 9
    (50, "Win 50 tournament battles", "Gem", 100),               # 10
    (1000, "Land 1000 hits in battle", "Coin", 1000),            # 11: hits not dodged
    (10000, "Land 10000 hits in battle", "Gem", 50),             # 12
    (10, "Buy 10 items", "Coin", 500),                           # 13: items bought
    (50, "Buy 50 items", "Gem", 30),                             # 14
]

# ---------------------------------------------------------------------------------------------
# Reward calendars. Only currencies and items, never a kind that names neither.
# ---------------------------------------------------------------------------------------------

# 30-day calendar, repeating every five days: coins, an item, more coins, an item, gems. Coins
# grow by day; an item day gives one item whatever the value says, so the value is 1.
CALENDAR_DAYS = 30
CALENDAR_COIN_SMALL = (200, 20)   # base, extra per day
CALENDAR_COIN_LARGE = (300, 30)
CALENDAR_GEMS_PER_FIFTH_DAY = 5   # day 5: 5, day 10: 10, ...
CALENDAR_LAST_DAY_GEMS = 50

# The first week: the kinds here pay coins for Coin and gems for anything else, so only the two
# currencies are used.
FIRST_TIME = [("Coin", 500), ("Gem", 10), ("Coin", 1000), ("Gem", 20), ("Coin", 2000), ("Gem", 30), ("Gem", 80)]

# Four online-time rewards a day, five minutes apart.
ONLINE = [("Coin", 150), ("Coin", 250), ("Gem", 3), ("Coin", 500)]

# Random reward after a video. Rows 0 to 7 are drawn with weights 20, 7, 3, 1, 15, 12, 2, 1 %,
# so the rarer a row the more it pays; rows 8 to 20 (3 % each) pay the items of slots 0 to 12.
RANDOM_CURRENCY = [("Coin", 100), ("Coin", 300), ("Coin", 800), ("Coin", 3000),
                   ("Gem", 3), ("Gem", 5), ("Gem", 20), ("Gem", 50)]
RANDOM_ITEM_COUNT_CHEAP = 2    # items whose coin price is at most RANDOM_CHEAP_PRICE
RANDOM_ITEM_COUNT = 1
RANDOM_CHEAP_PRICE = 250

# ---------------------------------------------------------------------------------------------
# Equipment: kept for the equipment the save records; no screen reads these yet.
# ---------------------------------------------------------------------------------------------

WEAPONS = [("Iron Sword", 0.3, 10), ("Steel Saber", 0.15, 18), ("Dragon Fang", 0.05, 30)]
ARMORS = [("Leather Vest", 0.3, 150), ("Chain Mail", 0.15, 260), ("Plate Armour", 0.05, 420)]
EQUIPMENT_LEVELS = 5

# ---------------------------------------------------------------------------------------------


def half_up(x):
    """Rounds halves away from zero, so the tables do not depend on float tie-breaking."""
    return int(math.floor(x + 0.5))


def to_ten(x):
    return half_up(x / 10.0) * 10


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def hero_data():
    heroes = []
    for index, hero in enumerate(HEROES):
        levels = [dict(damage=half_up(hero["damage"] * (1 + DAMAGE_GROWTH) ** level),
                       health=half_up(hero["health"] * (1 + HEALTH_GROWTH) ** level))
                  for level in range(LEVELS)]
        heroes.append(dict(heroID=index + 1, heroName=hero["name"], gemBuy=hero["gem"], coinBuy=hero["coin"],
                           levels=levels))
    coins = [to_ten(COIN_UPGRADE_BASE * (1 + COIN_UPGRADE_GROWTH) ** step) for step in range(LEVELS - 1)]
    gems = [max(MIN_GEM_UPGRADE, half_up(price / COINS_PER_GEM)) for price in coins]
    return dict(heroData=heroes, coinToUpgrade=coins, gemToUpgrade=gems)


def item_data():
    return dict(itemData=[dict(itemID=i, itemName=name, description=text,
                               image="images/items/%s.png" % snake(name), coin=coin, gem=gem)
                          for i, (name, text, coin, gem) in enumerate(ITEMS)])


def behaviour_type(level):
    return max(t for t, first in TYPE_FROM_LEVEL.items() if first <= level)


def capped(hero_id, kind):
    return min(kind, HEROES[hero_id - 1]["behaviours"])


def campaign_data():
    levels = []
    for n in range(1, CAMPAIGN_LEVELS + 1):
        stage = (n - 1) // LEVELS_PER_STAGE
        place = (n - 1) % LEVELS_PER_STAGE + 1
        pool = STAGE_ENEMIES[stage]
        boss = n % BOSS_EVERY == 0
        factor = FACTOR_START * (1 + FACTOR_GROWTH) ** (n - 1)
        count = 1 + int(ENEMY_COUNT_SCALE * math.sqrt(n - 1))
        kind = behaviour_type(n)
        # Walk the pool one hero a level, the second group half the pool further on.
        first = pool[(n - 1) % len(pool)]
        second = pool[(n - 1 + len(pool) // 2) % len(pool)]
        groups = []
        if boss:
            boss_hero = BOSS_HEROES[n // BOSS_EVERY - 1]
            if first == boss_hero:
                first = second
            groups.append(dict(heroID=boss_hero, amount=1, factor=round(factor * BOSS_FACTOR, 2),
                               type=capped(boss_hero, min(kind + BOSS_TYPE_BONUS, max(TYPE_FROM_LEVEL)))))
            groups.append(dict(heroID=first, amount=count, factor=round(factor * ESCORT_FACTOR, 2),
                               type=capped(first, kind)))
        else:
            groups.append(dict(heroID=first, amount=(count + 1) // 2, factor=round(factor, 2),
                               type=capped(first, kind)))
            if count // 2 > 0:
                groups.append(dict(heroID=second, amount=count // 2, factor=round(factor, 2),
                                   type=capped(second, kind)))
        coins = to_ten(CAMPAIGN_COIN_BASE * (1 + CAMPAIGN_COIN_GROWTH) ** (n - 1))
        levels.append(dict(
            levelName="Stage %d-%d%s" % (stage + 1, place, " Boss" if boss else ""),
            campaignInfor=groups,
            coinReward=coins * (BOSS_COIN_MULTIPLIER if boss else 1),
            gemReward=BOSS_GEMS + 2 * stage if boss else 1 + stage))
    return dict(campaignData=levels)


def survival_data():
    waves = []
    for w in range(1, SURVIVAL_WAVES + 1):
        number = max(k for k, first in SURVIVAL_ENEMIES_FROM_WAVE.items() if first <= w)
        waves.append(dict(reward=to_ten(SURVIVAL_COIN_PER_WAVE * w + SURVIVAL_COIN_PER_WAVE_SQUARED * w * w),
                          typeEnemy=1 + (w - 1) // SURVIVAL_WAVES_PER_TYPE, number=number))
    return dict(survivalData=waves)


def tournament_data():
    return dict(tournamentData=[dict(round=i + 1, damage=r["damage"], hp=r["hp"], coinValue=r["coin"],
                                     gemValue=r["gem"]) for i, r in enumerate(TOURNAMENT)])


def quest_data():
    return dict(questData=[dict(questID=i, number=target, description=text, GameReward=GAME_REWARD[kind],
                                rewardValue=value) for i, (target, text, kind, value) in enumerate(QUESTS)])


def achievement_data():
    return dict(achievementData=[dict(achievementID=i, description=text, GameReward=GAME_REWARD[kind],
                                      rewardValue=value, number=target)
                                 for i, (target, text, kind, value) in enumerate(ACHIEVEMENTS)])


def daily_reward_data():
    rows = []
    item = 0
    for day in range(1, CALENDAR_DAYS + 1):
        step = day % 5
        if day == CALENDAR_DAYS:
            kind, value = "Gem", CALENDAR_LAST_DAY_GEMS
        elif step == 0:
            kind, value = "Gem", CALENDAR_GEMS_PER_FIFTH_DAY * (day // 5)
        elif step in (2, 4):
            kind, value = ITEMS[item % len(ITEMS)][0], 1
            item += 1
        else:
            base, per_day = CALENDAR_COIN_SMALL if step == 1 else CALENDAR_COIN_LARGE
            kind, value = "Coin", base + per_day * (day - 1)
        rows.append(dict(id=day - 1, GameReward=GAME_REWARD[kind], value=value))
    return dict(dailyRewardData=rows)


def first_time_reward_data():
    return dict(firstTimeRewardData=[dict(id=i, GameReward=GAME_REWARD[kind], value=value)
                                     for i, (kind, value) in enumerate(FIRST_TIME)])


def online_data():
    return dict(onlineData=[dict(rewardID=i, GameReward=GAME_REWARD[kind], value=value)
                            for i, (kind, value) in enumerate(ONLINE)])


def random_reward_data():
    rows = [dict(id=i, reward=GAME_REWARD[kind], value=value) for i, (kind, value) in enumerate(RANDOM_CURRENCY)]
    for slot, (name, _, coin, _) in enumerate(ITEMS):
        rows.append(dict(id=len(RANDOM_CURRENCY) + slot, reward=GAME_REWARD[name],
                         value=RANDOM_ITEM_COUNT_CHEAP if coin <= RANDOM_CHEAP_PRICE else RANDOM_ITEM_COUNT))
    return dict(randomRewardData=rows)


def skill_data():
    return dict(heros=[dict(heroID=i + 1, skillDamageRate=h["rates"]) for i, h in enumerate(HEROES)])


def cooldown_data():
    return dict(cooldownData=[dict(heroID=i + 1, timeCooldown=[float(c) for c in h["cooldowns"]])
                              for i, h in enumerate(HEROES)])


def skill_image_data():
    rows = []
    for i, hero in enumerate(HEROES):
        key = hero["name"].lower()
        images = ["images/skills/%s_attack.png" % key] + ["images/skills/%s_%d.png" % (key, n) for n in range(1, 5)]
        rows.append(dict(heroID=i + 1, images=images, skillName=[s[0] for s in hero["skills"]],
                         skillDescription=[s[1] for s in hero["skills"]]))
    return dict(skillImageData=rows)


def weapon_data():
    rows = []
    for i, (name, fall, damage) in enumerate(WEAPONS):
        levels = [dict(damage=damage * (level + 1), critRate=round(0.02 * (level + 1), 2),
                       lifeSteal=round(0.01 * (level + 1), 2), gemToUpgrade=5 * (level + 1) * (i + 1),
                       coinToUpgrade=250 * (level + 1) * (i + 1)) for level in range(EQUIPMENT_LEVELS)]
        rows.append(dict(weaponID=i, weaponName=name, fallRate=fall, weaponLevels=levels))
    return dict(weaponData=rows)


def armor_data():
    rows = []
    for i, (name, fall, health) in enumerate(ARMORS):
        levels = [dict(health=health * (level + 1), gemToUpgrade=5 * (level + 1) * (i + 1),
                       coinToUpgrade=250 * (level + 1) * (i + 1)) for level in range(EQUIPMENT_LEVELS)]
        rows.append(dict(armorID=i, armorName=name, fallRate=fall, armorLevels=levels))
    return dict(armorData=rows)


TABLES = {
    "HeroData": hero_data,
    "ItemData": item_data,
    "CampaignData": campaign_data,
    "SurvivalData": survival_data,
    "TournamentData": tournament_data,
    "QuestData": quest_data,
    "AchievementData": achievement_data,
    "DailyRewardData": daily_reward_data,
    "FirstTimeRewardData": first_time_reward_data,
    "OnlineData": online_data,
    "RandomRewardData": random_reward_data,
    "SkillData": skill_data,
    "CooldownData": cooldown_data,
    "SkillImageData": skill_image_data,
    "WeaponData": weapon_data,
    "ArmorData": armor_data,
}


def render(table):
    return json.dumps(table, indent=2, ensure_ascii=False) + "\n"


def main():
    default_out = Path(__file__).resolve().parents[2] / "assets" / "tables"
    parser = argparse.ArgumentParser(description="Write the designer tables.")
    parser.add_argument("--out", type=Path, default=default_out, help="output directory (default: %(default)s)")
    parser.add_argument("--check", action="store_true", help="only report files that differ; exit 1 if any")
    args = parser.parse_args()

    stale = []
    if not args.check:
        args.out.mkdir(parents=True, exist_ok=True)
    for name, build in TABLES.items():
        path = args.out / (name + ".json")
        text = render(build())
        if args.check:
            if not path.is_file() or path.read_text(encoding="utf-8") != text:
                stale.append(path)
        else:
            path.write_text(text, encoding="utf-8", newline="\n")
    for path in stale:
        print("out of date: %s" % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())

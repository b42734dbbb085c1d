"""The main road: nine chapters of fifty stages."""

from sandbox.wire.enums import eZONETYPE
from sandbox.world import balance
from sandbox.world.contents import zones
from sandbox.world.gear import equipment, supplies
from sandbox.world.balance import CERTAIN, CHAPTERS, STAGES, percent, zone_id
from sandbox.world.currencies import Currency
from sandbox.world.contents.monsters import BEAST, BRUTE, CHIEF, DRAGON, FLYER, LANDS, SLIME, monster_id

WAVES = 3
CHIEF_EVERY = 5
DRAGON_STAGES = (25, 50)

# Sure drops that hand a newcomer something to equip just before the first chiefs.
GIFTS = {
    zone_id(1, 3): equipment.item_id(equipment.WEAPON, 2),
    zone_id(1, 6): equipment.item_id(equipment.HELMET, 1),
    zone_id(1, 8): equipment.item_id(equipment.GAUNTLET, 1),
}

PENALTY_STEPS = 300  # One row for each 0.1 % that the hero falls short, then two for the hopeless.


def _waves(chapter, stage):
    """A chapter opens with slimes and beasts; the other two kinds join on the way, and the packs grow."""
    roles = (SLIME, BEAST, FLYER, BRUTE)[: 2 + (stage >= 4) + (stage >= 8)]
    count = 3 + stage // 15
    packs = [(monster_id(chapter, role), count) for role in roles]
    turns = range(stage - 1, stage - 1 + WAVES)
    return [zones.ring_wave(turn, packs[turn % len(packs)], packs[(turn + 1) % len(packs)]) for turn in turns]


def _boss(chapter, stage):
    if stage % CHIEF_EVERY:
        return None
    return zones.boss_wave(monster_id(chapter, DRAGON if stage in DRAGON_STAGES else CHIEF))


def _reward(chapter, stage):
    depth = balance.depth_of(chapter, stage)
    has_boss = stage % CHIEF_EVERY == 0
    gear_grade = 1 + depth * 6 // (CHAPTERS * STAGES) + (stage in DRAGON_STAGES)
    drops = [(Currency.AWAKEN_STONE, chapter, percent(50 if has_boss else 5))]
    if gift := GIFTS.get(zone_id(chapter, stage)):
        drops.insert(0, (gift, 1, CERTAIN))
    return {
        "dwDiamond": 20 if has_boss else 2,
        "dwGold": balance.stage_gold(depth),
        "dwExp": balance.stage_experience(depth),
        "dwRewardEnchant": 10 + 2 * depth,
        "dwRuby": Currency.RED_DIAMOND,
        "dwRubycount": chapter,
        "dwRubyrate": percent(1),
        "dwReward": drops,
        "dwRewardGroup": [(supplies.gear_drops(gear_grade), 1, percent(40)), (supplies.BOOK_DROPS, 1, percent(35))],
    }


def _add_chapter(world, chapter, land):
    name = world.text(f"chapter_{chapter}", land.name, ko=land.korean, ja=land.japanese)
    after_last = zone_id(chapter + 1, 1) if chapter < CHAPTERS else 0
    for stage in range(1, STAGES + 1):
        zones.add(
            world,
            zone_id(chapter, stage),
            balance.depth_of(chapter, stage),
            waves=_waves(chapter, stage),
            boss=_boss(chapter, stage),
            reward=_reward(chapter, stage),
            dwZoneType=eZONETYPE.ZONETYPE_FIELD,
            dwZoneChapter=chapter,
            dwZoneStage=stage,
            szZoneName=name,
            szComment=f"{land.mark} {land.korean}",
            szScene=f"Zone_{land.theme}",
            szBGM="bgm_field",
            dwNextStage=zone_id(chapter, stage + 1) if stage < STAGES else after_last,
            dwRepeatStage=1,
        )


def _add_penalties(world):
    for key, shortfall in enumerate((*range(PENALTY_STEPS), 350, 450), 1):  # In tenths of a percent.
        world.add(
            "IG_Penalty",
            key,
            fPenalty=(1000 - shortfall) / 1000,
            dwIncreaseHP=CERTAIN + 20 * shortfall,
            dwIncreaseATK=CERTAIN + 20 * shortfall,
            dwDecreasePATK=15 * shortfall,
            dwDecreaseHitRate=10 * shortfall,
        )


def build(world):
    zones.add_shared_rows(world)
    for chapter, land in enumerate(LANDS, 1):
        _add_chapter(world, chapter, land)
    _add_penalties(world)

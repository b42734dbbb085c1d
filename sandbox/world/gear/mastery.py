"""The bonuses that go with equipment as a whole: for all enchant levels of a slot together, and for sets."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMGRADE
from sandbox.world.gear import items
from sandbox.world.abilities import Ability
from sandbox.world.balance import percent

MASTERY_BUFF_TYPE = 1
MASTERY_LEVELS = 20
MASTERY_ABILITIES = {
    eEQUIPSLOT.EQUIPSLOT_WEAPON: Ability.ATTACK_PERCENT,
    eEQUIPSLOT.EQUIPSLOT_ARMOR: Ability.HP_PERCENT,
    eEQUIPSLOT.EQUIPSLOT_GAUNTLET: Ability.CRITICAL_DAMAGE,
    eEQUIPSLOT.EQUIPSLOT_HELMET: Ability.DEFENCE_PERCENT,
    eEQUIPSLOT.EQUIPSLOT_COMB1: Ability.ATTACK_PERCENT,
    eEQUIPSLOT.EQUIPSLOT_RING1: Ability.HP_PERCENT,
    eEQUIPSLOT.EQUIPSLOT_NEKLACE1: Ability.DEFENCE_PERCENT,
}

SET_BUFF_BASE = 9000000
MIRACLE_STEP_COUNT = 4


def set_buffs(grade, tier):
    """Gives the keys of the set bonus of that tier's equipment."""
    return [SET_BUFF_BASE + tier] if grade >= eITEMGRADE.ITEMGRADE_BLUEGREEN else []


def add_set(world, grade, tier):
    """A miracle set has one line for each step, of which one applies."""
    for buff in set_buffs(grade, tier):
        if grade == eITEMGRADE.ITEMGRADE_MIRACLE:
            values = [percent(5 * tier * (step + 1)) for step in range(MIRACLE_STEP_COUNT)]
            world.add(
                "IG_item_buff", buff, dwabilityIndex=[Ability.ATTACK_PERCENT] * len(values), dwabilitycount=values
            )
        else:
            items.add_buff(
                world, buff, {Ability.ATTACK_PERCENT: percent(8 * tier), Ability.HP_PERCENT: percent(4 * tier)}
            )


def build(world):
    for slot, ability in MASTERY_ABILITIES.items():
        for level in range(MASTERY_LEVELS + 1):
            items.add_buff(
                world,
                10000001 + slot * 100000 + level * 1001,
                {ability: percent(2 * level)},
                # Level 0 is no threshold. Its row only lets the panel say "+0%".
                dwbufftype=MASTERY_BUFF_TYPE if level else 0,
                dwbufftypesub=slot,
                dwbuffLv=level,
                dwLvvolume=10 * level * (level + 1),
            )

"""How abilities are named and shown, and what a new hero has of each."""

from types import SimpleNamespace

from sandbox.wire.enums import eABILITY
from sandbox.world.balance import percent

# Ability ids as tables write them: the index in the ability array plus 1.
Ability = SimpleNamespace(**{member.name: member + 1 for member in eABILITY if member != eABILITY.TOTAL_ABILITY})

ICON_BASE = 2000000

NAMES = {
    "HP": "Health",
    "HP_PERCENT": "Health Bonus",
    "ATTACK_PERCENT": "Attack Bonus",
    "DEFENCE_PERCENT": "Defence Bonus",
    "HIT": "Accuracy",
    "HITRATE": "Hit Chance",
    "MONSTER_HP_DECREASE": "Monster Health Reduction",
    "STAGE_TIMER_INCREASE": "Stage Time",
    "ENCHANT_STONE_DUNGEON_ENCHANT_STONE_CLEAR_RATE_INCREASE": "Enchant Stone Yield",
    "ENCHANT_STONE_DUNGEON_STONE_SMITH_STONE_INCREASE": "Smithing Stone Yield",
    "EXP_INCREASE": "Experience Gain",
    "EXP_INCREASE_PERCENT": "Extra Experience Gain",
    "GOLD_DROP_INCREASE": "Gold Gain",
    "GOLD_DROP_INCREASE_PERCENT": "Extra Gold Gain",
    "ATTACK_SPEED_2": "Extra Attack Speed",
    "MOVE_SPEED_2": "Extra Move Speed",
    "MINEATTACK_INCREASE": "Looting Yield",
    "RELIC2_BONUS_INCREASE": "Extra Crystal Bonus",
}
TRANSLATIONS = {
    "HP": {"ko": "체력", "ja": "体力"},
    "ATTACK": {"ko": "공격력", "ja": "攻撃力"},
    "DEFENCE": {"ko": "방어력", "ja": "防御力"},
}

# Every other name is its enumeration member's, with these words replaced and the rest capitalised.
WORDS = {
    **dict.fromkeys(("PERCENT", "PERCNET", "PEERCENT", "INCREASE", "EQUIP"), ""),
    "ABILITY": "Power",
    "ACC": "Accessory",
    "ACIENT": "Ancient",
    "AMOR": "Armour",
    "ARCANAMINE": "Mining",
    "AWAKE": "Awakened",
    "BLESS": "Blessing",
    "BOOTY": "Spoils",
    "COOLTIME": "Cooldown",
    "CRITIAL": "Critical",
    "DAMAGAE": "Damage",
    "DECREASE": "Reduction",
    "EGO": "Steel",
    "ELIC": "Artefact",
    "GUARDIANCARD": "Guardian",
    "HIPER": "Hyper",
    "HP": "Health",
    "INCEASE": "",
    "MECENARY": "Mercenary",
    "MINEATTACK": "Looting",
    "NEKLACE": "Necklace",
    "PROMOTE": "Rank",
    "PUNDLER": "Plunder",
    "PVP": "Arena",
    "RAID2": "Master",
    "RELIC2": "Crystal",
    "STAMP": "Seal",
    "TABLET": "Slate",
    "TEMP": "Temporary",
}

# The first word found in an ability's name picks its sprite.
SPRITES = (
    ("Critical", "critical"),
    ("Attack Speed", "attack_speed"),
    ("Speed", "speed"),
    ("Cooldown", "hourglass"),
    ("Health", "heart"),
    ("Defence", "shield"),
    ("Attack", "attack"),
    ("Accuracy", "target"),
    ("Hit", "target"),
    ("Penetration", "bow"),
    ("Experience", "experience"),
    ("Gold", "gold"),
    ("Drop", "clover"),
    ("", "sparkles"),
)

PLAIN_NUMBERS = {"HP", "ATTACK", "DEFENCE", "HIT", "PENETRATION", "SOLDIER_ATTACK", "SOLDIER_DEFENCE", "SOLDIER_HP"}

FINAL_STATS = ("Attack", "Critical Damage", "Super Critical Damage", "Hyper Critical Damage", "Health", "Defence")
FIRST_FINAL_STAT = 1001

# Abilities that multiply something start at 100 %. These, by index, add to something and start at nothing.
ADDITIVE = {14, 16, *range(43, 56), *range(57, 64), *range(69, 80, 2), 89, 93, 133, 157, 158, 159, *range(166, 170)}
ADDITIVE |= {202, 203, *range(222, 235), 236, 242, 248, *range(263, 270)}

# Health, attack and defence count squared: 1000 is a final stat of 100.
NEW_HERO = {
    eABILITY.HP: 3500,
    eABILITY.ATTACK: 1000,
    eABILITY.DEFENCE: 200,
    eABILITY.HIT: 100,
    eABILITY.PENETRATION: 100,
    eABILITY.CRITIAL_RATE: percent(5),
    eABILITY.CRITICAL_DAMAGE: percent(150),
    eABILITY.SUPER_CRITICAL_DAMAGE: percent(150),
    eABILITY.HIPER_CRITICAL_DAMAGE: percent(150),
}


def trio(prefix):
    """The attack, health and defence rates of one family, such as "CARD"."""
    return [getattr(Ability, f"{prefix}_{stat}_PERCENT") for stat in ("ATTACK", "HP", "DEFENCE")]


def name_of(member):
    words = (WORDS.get(word, word.capitalize()) for word in member.split("_"))
    return NAMES.get(member) or " ".join(filter(None, words))


def _add_order(world, ability, name, rate, mark, **translations):
    sprite = next(sprite for word, sprite in SPRITES if word in name)
    world.add(
        "IG_Ability_Order",
        ability,
        abilityID=ability,
        abilityName=world.text(f"ability_{ability}", name, **translations),
        iconIndex=world.icon(ICON_BASE + ability, sprite),
        rate=rate,
        mark=mark,
        show=1,
    )


def build(world):
    for member, ability in vars(Ability).items():
        if ability == Ability.STAGE_TIMER_INCREASE:
            rate, mark = 1, "s"
        else:
            rate, mark = (1, "") if member in PLAIN_NUMBERS else (0.01, "%")
        _add_order(world, ability, name_of(member), rate, mark, **TRANSLATIONS.get(member, {}))
    for ability, name in enumerate(FINAL_STATS, FIRST_FINAL_STAT):
        _add_order(world, ability, name, 1, "")

    start = [NEW_HERO.get(index, 0 if index in ADDITIVE else percent(100)) for index in range(eABILITY.TOTAL_ABILITY)]
    world.add("IG_player_ability", 1, info=start)

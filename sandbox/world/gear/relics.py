"""Relics, seals, the spoils of looting and the relic crystal."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMTYPE, eRELICS2MISSIONTYPE
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.builder import texts
from sandbox.world.currencies import CRYSTAL_MAX_LEVEL, CRYSTAL_SHARD, Currency

MAX_LEVEL = 20
# The relics of the second page grow much further, and only those at the top feed the crucibles.
TOP_LEVELS = {1: MAX_LEVEL, 2: 100}
LOWEST_RATE = percent(10)
FIRST_RELIC, FIRST_SEAL, FIRST_SPOIL = 130001, 190001, 195001
# Each crucible opens once the one before it is full.
CRUCIBLES = (131001, 131002)
CRUCIBLE = CRUCIBLES[0]
# A crucible climbs 500 levels, a few experience points each, so that every copy melted down shows.
CRUCIBLE_TOP = 500
SPOIL_SLOT = 100
# The seal table names the zone that yields a seal by chapter x 10000 + stage x 100, not by the zone's own id; the
# seal list heads its rows "chapter - stage" from it. All the seals come from stage 6-1.
SEAL_ZONE = 6 * 10000 + 1 * 100
# Missions of the crystal: those of the first ladder are met by feeding it a figure of a grade, a kind and an
# enchant level, and multiply its bonus; those of the second are met by its level, and add an ability.
FIGURE_MISSIONS = ((4, 1, 0, 12000), (5, 2, 1, 15000), (6, 3, 2, 20000))
CRYSTAL_MISSIONS = (2, 5, 10)
FIRST_MISSION = 1000
# The lowest level of each step of the crystal's growth, from a new crystal on.
CRYSTAL_STEPS = (0, 5, 10, 15, 20)

# Name, sprite, page of the relic window, ability, value for each level
RELICS = (
    ("Hero's Candle", "candle", 1, Ability.CORE_ATTACK_PERCENT, percent(5)),
    ("Troll's Urn", "amphora", 1, Ability.SUPER_RELIC_HP_PERCENT, percent(5)),
    ("Merchant's Scales", "scales", 1, Ability.GOLD_DROP_INCREASE, percent(2)),
    ("Stopped Hourglass", "hourglass", 1, Ability.STAGE_TIMER_INCREASE, 1),
    ("Seer's Orb", "orb", 2, Ability.SUPER_RELIC_ATTACK_PERCENT, percent(8)),
    ("Stone Idol", "idol", 2, Ability.SUPER_RELIC_DEFENCE_PERCENT, percent(8)),
)
RELIC_ITEMS = range(FIRST_RELIC, FIRST_RELIC + len(RELICS))
SEALS = (("Seal of the Lion", "lion"), ("Seal of the Bear", "bear"), ("Seal of the Boar", "boar"))
SPOILS = (("Raider's Banner", "banner"), ("Stolen Goblet", "goblet"), ("Broken Gate", "gate"))
TEXTS = texts(
    {
        "Hero's Candle": ("영웅의 촛불", "英雄の燭台"),
        "Troll's Urn": ("트롤의 항아리", "トロルの壺"),
        "Merchant's Scales": ("상인의 저울", "商人の天秤"),
        "Stopped Hourglass": ("멈춘 모래시계", "止まった砂時計"),
        "Seer's Orb": ("예언자의 수정구", "予言者の水晶玉"),
        "Stone Idol": ("돌 우상", "石の偶像"),
        "Grows stronger with every copy.": ("같은 유물을 모을수록 강해집니다.", "同じ遺物を集めるほど強くなります。"),
        "Relic Crucible": ("유물 도가니", "遺物のるつぼ"),
        "Star Crucible": ("별의 도가니", "星のるつぼ"),
        "Melts down spare copies of finished relics.": (
            "다 키운 유물의 여분을 녹여 냅니다.",
            "育ちきった遺物の余りを溶かします。",
        ),
        "Seal of the Lion": ("사자의 인장", "獅子の印章"),
        "Seal of the Bear": ("곰의 인장", "熊の印章"),
        "Seal of the Boar": ("멧돼지의 인장", "猪の印章"),
        "Pressed with copies of itself and enchant stones.": (
            "같은 인장과 강화석으로 강화합니다.",
            "同じ印章と強化石で強化します。",
        ),
        "Raider's Banner": ("약탈자의 깃발", "略奪者の旗"),
        "Stolen Goblet": ("훔친 술잔", "盗まれた杯"),
        "Broken Gate": ("부서진 성문", "壊れた城門"),
        "Carried home by your soldiers.": ("병사들이 가져온 전리품입니다.", "兵士たちが持ち帰った戦利品です。"),
    }
)


def _add_item(world, item, name, comment, sprite, slot, grade):
    kind = {"dwItemType": eITEMTYPE.ITEMTYPE_ABILITY_ITEM, "dwEquipItemType": slot, "dwGradeMain": grade}
    items.add(
        world, item, TEXTS[name], TEXTS[comment], sprite, dwItemIntensionMax=MAX_LEVEL, dwegoexp=10 * grade, **kind
    )


def _level_fields(item, level, ability, value, top=MAX_LEVEL):
    return {
        "dwitemgroup": item,
        "dwenchantlv": level,
        "dwitemnum": 1 + level // 4,
        "dwrate": max(CERTAIN - percent(3) * level, LOWEST_RATE),
        "dwabilityIndex": ability,
        "dwabilitycount": [value * level, value * (level + 1)],
        "dwmax": int(level == top),
    }


def _add_relics(world):
    for item, (name, sprite, page, ability, value) in zip(RELIC_ITEMS, RELICS):
        _add_item(world, item, name, "Grows stronger with every copy.", sprite, eEQUIPSLOT.EQUIPSLOT_RELIC, 3 + page)
        top = TOP_LEVELS[page]
        for level in range(top + 1):
            fields = _level_fields(item, level, ability, value, top)
            world.add("IG_relic", item * 1000 + level, dwtype=page, **fields)
    for number, (item, name) in enumerate(zip(CRUCIBLES, ("Relic Crucible", "Star Crucible")), 1):
        _add_crucible(world, item, TEXTS[name], number)
    world.add(
        "IG_item_antiquity",
        1,
        dwitem_id=FIRST_RELIC,
        dwvalue1=1,
        dwSRate=CERTAIN,
        **items.columns({Ability.ACIENT_ATTACK_PERCENT: percent(5)})
    )


def _add_crucible(world, item, name, number):
    comment = TEXTS["Melts down spare copies of finished relics."]
    kind = {"dwItemType": eITEMTYPE.ITEMTYPE_RELIC_CONVERT, "dwGradeMain": 5 + number}
    items.add(world, item, name, comment, "alembic", **kind)
    for level in range(CRUCIBLE_TOP + 1):
        world.add(
            "IG_intension_relic",
            item * 1000 + level,
            dwNextLevel=item * 1000 + level + 1 if level < CRUCIBLE_TOP else 0,
            dwExp=4 * number * (level + 1),
            dwGroup=item,
            Ability=[(ability, percent(number * level / 25)) for ability in trio("SUPER_ELIC")],
        )


def _add_seals(world):
    for item, ((name, sprite), ability) in enumerate(zip(SEALS, trio("STAMP")), FIRST_SEAL):
        _add_item(
            world, item, name, "Pressed with copies of itself and enchant stones.", sprite, eEQUIPSLOT.EQUIPSLOT_SEAL, 5
        )
        items.add_abilities(world, item, {}, **options.lines((5, 10, 15)))
        for level in range(MAX_LEVEL + 1):
            fields = _level_fields(item, level, ability, percent(6))
            world.add("IG_seal", item * 1000 + level, dwstonenum=200 * (level + 1), dwzoneid=SEAL_ZONE, **fields)


def _add_spoils(world):
    for item, ((name, sprite), ability) in enumerate(zip(SPOILS, trio("PUNDLER")), FIRST_SPOIL):
        _add_item(world, item, name, "Carried home by your soldiers.", sprite, SPOIL_SLOT, 4)
        world.add(
            "IG_Plunder_Ability", item, dwAbilityIndex=ability, dwAbilityCount=percent(1), dwMax=100, dwBarrackLv=1
        )


def _add_crystal(world):
    icon = items.ICON_BASE + CRYSTAL_SHARD
    for level in range(CRYSTAL_MAX_LEVEL + 1):
        # An enchanted figure gives its base experience once more for each enchant level.
        world.add("IG_Relics02_correct", level, dwValue=level)
        world.add(
            "IG_Relics02_intension",
            level,
            dwExp=100 * level**2,
            dwIconIndexMain=icon,
            dwIconIndexSub=items.ICON_BASE + Currency.MOON_STONE,
            dwRelicsWeightAbilityID=[Ability.RELIC2_BONUS],
            fRelicsWeightAbilityValue=[100.0 * level],
        )
    for step, level in enumerate(CRYSTAL_STEPS, 1):
        world.add("IG_Relics02_icon", step, dwIGRelics02intensionID=level, dwMainImg=icon, dwIcon=icon)
    figures = eRELICS2MISSIONTYPE.RELICS2MISSIONTYPE_FIGURE
    for step, (grade, kind, enchant, weight) in enumerate(FIGURE_MISSIONS, 1):
        world.add(
            "IG_Relics02_mission",
            figures * FIRST_MISSION + step,
            dwTab=figures,
            dwRelicsGrade=grade,
            dwRelicsType=kind,
            dwRelicsLevel=enchant,
            dwTabValue=step,
            dwRelicsWeightWeight=weight,
        )
    crystal = eRELICS2MISSIONTYPE.RELICS2MISSIONTYPE_RELIC2
    for step, (level, ability) in enumerate(zip(CRYSTAL_MISSIONS, trio("RELIC2_LEVEL")), 1):
        world.add(
            "IG_Relics02_mission",
            crystal * FIRST_MISSION + step,
            dwTab=crystal,
            dwTabValue=level,
            dwCrystalAbilityID=[ability],
            dwCrystalAbilityValue=[percent(10 * step)],
        )


def build(world):
    _add_relics(world)
    _add_seals(world)
    _add_spoils(world)
    _add_crystal(world)

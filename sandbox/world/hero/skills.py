"""Basic attacks, active skills, passives and runes, with the books and stones that raise them.

Ids are a thousand apart so that the keys composed from them never meet. The client gives the skills 6000 (a fan),
7000 and 20000 (volleys) and 10000 (a spiral) motions of their own.
"""

from typing import NamedTuple

from sandbox.wire.enums import eITEMTYPE, eSKILLGROUP
from sandbox.world.gear import items
from sandbox.world.hero import auras
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

ICON_BASE = 1000000
MAX_LEVEL = 50
TRANSCEND_LEVELS = (10, 20, 30, 40, 50)
EXCEED_LIMITS = 5
EXCEED_LEVELS = 10

BASIC_ATTACKS = (1, 2, 3)  # The three blows of the hero's combination.
MONSTER_ATTACK = 11

METAL, FIRE, ICE, LIGHTNING, DIVINE, DARK = range(1, 7)
ELEMENTS = {METAL: "Metal", FIRE: "Fire", ICE: "Ice", LIGHTNING: "Lightning", DIVINE: "Divine", DARK: "Dark"}
MELEE, RUSH, RANGE, AREA = range(eSKILLGROUP.SKILLGROUP_MELEE, eSKILLGROUP.SKILLGROUP_AOE + 1)

BOOK_BASE = 140000  # Plus the element, or 7 for the book of passives.
PASSIVE_BOOK = BOOK_BASE + len(ELEMENTS) + 1
BOOK_ITEMS = range(BOOK_BASE + 1, PASSIVE_BOOK + 1)

# What a hit may set off.
LIFE_STEAL, CONCUSSION, MOMENTUM = 1, 2, 3


class Active(NamedTuple):
    id: int
    name: str
    sprite: str
    group: int
    element: int
    level: int  # At which it can be activated.
    damage: int  # Percent of the hero's attack, for each hit.
    hits: int
    cooldown: int
    description: str  # {0} is the damage, {1} the duration and {2} the number of hits.
    fields: dict = {}


# How far each group reaches, unless a skill says otherwise.
GROUP_FIELDS = {
    MELEE: {"fCastRange": 3, "fApplyRange": 4.5, "dwApplyDegree": 180, "fKnockBack": 1},
    RUSH: {
        "fCastRange": 10,
        "fApplyRange": 3,
        "dwApplyDegree": 360,
        "fKnockBack": 2,
        "fSpeed": 25,
        "fDurationTime": 0.5,
    },
    RANGE: {
        "fCastRange": 12,
        "fApplyRange": 1.5,
        "dwApplyDegree": 360,
        "fSpeed": 18,
        "fDurationTime": 2,
        "fApplyInterval": 0.2,
    },
    AREA: {"fCastRange": 5, "fApplyRange": 6, "dwApplyDegree": 360, "fDurationTime": 3, "fApplyInterval": 0.5},
}

ACTIVES = (
    Active(1000, "Cleave", "slash", MELEE, METAL, 1, 220, 1, 5, "A wide swing that deals {0}% damage."),
    Active(
        2000,
        "Whirlwind",
        "tornado",
        MELEE,
        METAL,
        3,
        110,
        3,
        8,
        "Spin around, striking {2} times for {0}% damage.",
        {"dwApplyDegree": 360, "dwpassiveID": MOMENTUM},
    ),
    Active(
        3000,
        "Fireball",
        "flame",
        RANGE,
        FIRE,
        6,
        380,
        1,
        7,
        "Hurl a ball of fire that deals {0}% damage.",
        {"fApplyRange": 3},
    ),
    Active(
        4000,
        "Thunder Dash",
        "lightning",
        RUSH,
        LIGHTNING,
        10,
        240,
        2,
        10,
        "Dash through your foes {2} times for {0}% damage.",
        {"fApplyInterval": 0.15},
    ),
    Active(
        5000,
        "Frost Field",
        "snowflake",
        AREA,
        ICE,
        15,
        110,
        6,
        14,
        "Freeze the ground for {1} seconds, stunning foes and dealing {0}% damage {2} times.",
        {"aura1dwID": auras.STUN},
    ),
    Active(
        6000, "Ice Shards", "ice", RANGE, ICE, 20, 260, 3, 9, "Throw a fan of {2} shards that each deal {0}% damage."
    ),
    Active(
        7000,
        "Spark Volley",
        "sparkles",
        RANGE,
        LIGHTNING,
        30,
        220,
        5,
        11,
        "Loose {2} sparks in a row, each dealing {0}% damage.",
    ),
    Active(
        8000,
        "Battle Cry",
        "horn",
        MELEE,
        DIVINE,
        40,
        300,
        1,
        25,
        "Deal {0}% damage all around and raise your attack for a while.",
        {"dwApplyDegree": 360, "aura1dwID": auras.BATTLE_CRY},
    ),
    Active(
        9000,
        "Earthshaker",
        "critical",
        MELEE,
        METAL,
        55,
        900,
        1,
        14,
        "Leap at a foe and land for {0}% damage, which may stun.",
        {"fCastRange": 8, "fApplyRange": 8, "dwApplyDegree": 360, "dwpassiveID": CONCUSSION},
    ),
    Active(
        10000,
        "Hungry Spirits",
        "ghost",
        RANGE,
        DARK,
        70,
        340,
        4,
        13,
        "Release {2} spirits that spiral outwards and deal {0}% damage.",
        {"fCastRange": 4, "fSpeed": 3, "fDurationTime": 5},
    ),
    Active(
        11000,
        "Sanctuary",
        "sun",
        AREA,
        DIVINE,
        90,
        240,
        6,
        20,
        "Bless the ground for {1} seconds, healing you and dealing {0}% damage {2} times.",
        {"aura1dwID": auras.RENEWAL},
    ),
    Active(
        12000,
        "Flame Totem",
        "idol",
        AREA,
        FIRE,
        120,
        320,
        8,
        22,
        "Raise a totem that shoots {2} bolts of {0}% damage.",
        {"fCastRange": 10, "fApplyRange": 1.5, "fDurationTime": 8, "fApplyInterval": 1, "fSpeed": 18},
    ),
    Active(
        13000,
        "Soul Drain",
        "skull",
        MELEE,
        DARK,
        150,
        450,
        4,
        18,
        "Channel {2} hits of {0}% damage that restore your health.",
        {"dwCastType": 2, "fCastTime": 1.5, "fApplyRange": 3.5, "dwApplyDegree": 360, "dwpassiveID": LIFE_STEAL},
    ),
    Active(
        14000,
        "Dancing Blade",
        "blades",
        AREA,
        METAL,
        165,
        260,
        10,
        20,
        "A blade circles you for {1} seconds, dealing {0}% damage up to {2} times.",
        {"fApplyRange": 2, "fDurationTime": 6, "fApplyInterval": 0.4},
    ),
    Active(
        15000,
        "Void Rift",
        "vortex",
        AREA,
        DARK,
        180,
        480,
        6,
        24,
        "Open a rift that pulls foes in and deals {0}% damage {2} times.",
        {"fSpeed": 4},
    ),
    Active(
        20000,
        "Meteor Shower",
        "comet",
        AREA,
        FIRE,
        200,
        700,
        6,
        30,
        "Call down {2} meteors that each deal {0}% damage.",
        {"fCastRange": 10, "fApplyRange": 4, "fApplyInterval": 0.3},
    ),
)

# Id, name, sprite, level, ability, value for each level, description
PASSIVES = (
    (31000, "Sword Mastery", "attack", 5, Ability.SKILL_ATTACK_PERCENT, percent(4), "Raises your attack by {0}."),
    (32000, "Iron Will", "heart", 12, Ability.HP_PERCENT, percent(5), "Raises your health by {0}."),
    (33000, "Keen Eye", "target", 25, Ability.CRITICAL_DAMAGE, percent(3), "Raises your critical damage by {0}."),
    (34000, "Quick Hands", "speed", 50, Ability.ATTACK_SPEED, percent(1), "Raises your attack speed by {0}."),
)

# Id, name, sprite, the two abilities, description
RUNES = (
    (
        41000,
        "Fury",
        "rune_red",
        (trio("RUNE")[0], Ability.CRITICAL_DAMAGE),
        "Raises your attack by {0} and your critical damage by {1}.",
    ),
    (42000, "Stone", "rune_green", trio("RUNE")[1:], "Raises your health by {0} and your defence by {1}."),
    (
        43000,
        "Fortune",
        "rune_gold",
        (Ability.GOLD_DROP_INCREASE, Ability.EXP_INCREASE),
        "Raises your gold by {0} and your experience by {1}.",
    ),
)
RUNE_STONES = range(150001, 150001 + len(RUNES))
STONE_TEXT_OFFSET = 2976  # The client finds the text on a locked rune by the id of its stone, less this.

TEXTS = texts(
    {
        "Cleave": ("가르기", "薙ぎ払い"),
        "A wide swing that deals {0}% damage.": ("크게 휘둘러 {0}%의 피해를 줍니다.", "大きく振り払い、{0}%のダメージを与えます。"),
        "Whirlwind": ("회오리베기", "旋風斬り"),
        "Spin around, striking {2} times for {0}% damage.": (
            "회전하며 {2}회 공격해 {0}%의 피해를 줍니다.",
            "回転しながら{2}回攻撃し、{0}%のダメージを与えます。",
        ),
        "Fireball": ("화염구", "ファイアボール"),
        "Hurl a ball of fire that deals {0}% damage.": (
            "불덩이를 던져 {0}%의 피해를 줍니다.",
            "火の玉を投げつけ、{0}%のダメージを与えます。",
        ),
        "Thunder Dash": ("천둥 질주", "サンダーダッシュ"),
        "Dash through your foes {2} times for {0}% damage.": (
            "적들 사이를 {2}회 돌진해 {0}%의 피해를 줍니다.",
            "敵の間を{2}回駆け抜け、{0}%のダメージを与えます。",
        ),
        "Frost Field": ("서리 지대", "氷結の地"),
        "Freeze the ground for {1} seconds, stunning foes and dealing {0}% damage {2} times.": (
            "{1}초 동안 땅을 얼려 적을 기절시키고 {0}%의 피해를 {2}회 줍니다.",
            "{1}秒間地面を凍らせて敵を気絶させ、{0}%のダメージを{2}回与えます。",
        ),
        "Ice Shards": ("얼음 파편", "氷の礫"),
        "Throw a fan of {2} shards that each deal {0}% damage.": (
            "얼음 파편 {2}개를 부채꼴로 던져 각각 {0}%의 피해를 줍니다.",
            "氷の礫を{2}個扇状に放ち、それぞれ{0}%のダメージを与えます。",
        ),
        "Spark Volley": ("전격 연사", "雷光連射"),
        "Loose {2} sparks in a row, each dealing {0}% damage.": (
            "전격 {2}발을 연달아 쏘아 각각 {0}%의 피해를 줍니다.",
            "雷光を{2}発続けて放ち、それぞれ{0}%のダメージを与えます。",
        ),
        "Battle Cry": ("전투의 함성", "鬨の声"),
        "Deal {0}% damage all around and raise your attack for a while.": (
            "주위에 {0}%의 피해를 주고 잠시 동안 공격력을 올립니다.",
            "周囲に{0}%のダメージを与え、しばらく攻撃力を上げます。",
        ),
        "Earthshaker": ("대지 분쇄", "アースシェイカー"),
        "Leap at a foe and land for {0}% damage, which may stun.": (
            "적에게 뛰어올라 착지하며 {0}%의 피해를 주고, 기절시키기도 합니다.",
            "敵に飛びかかって着地し、{0}%のダメージを与えます。気絶させることもあります。",
        ),
        "Hungry Spirits": ("굶주린 망령", "飢えた亡霊"),
        "Release {2} spirits that spiral outwards and deal {0}% damage.": (
            "망령 {2}기를 풀어 소용돌이치듯 퍼지며 {0}%의 피해를 줍니다.",
            "亡霊を{2}体放ち、渦を描いて広がりながら{0}%のダメージを与えます。",
        ),
        "Sanctuary": ("성역", "サンクチュアリ"),
        "Bless the ground for {1} seconds, healing you and dealing {0}% damage {2} times.": (
            "{1}초 동안 땅을 축복해 체력을 회복하고 {0}%의 피해를 {2}회 줍니다.",
            "{1}秒間地面を祝福し、体力を回復しながら{0}%のダメージを{2}回与えます。",
        ),
        "Flame Totem": ("화염 토템", "炎のトーテム"),
        "Raise a totem that shoots {2} bolts of {0}% damage.": (
            "토템을 세워 {0}%의 피해를 주는 화염탄을 {2}발 쏩니다.",
            "トーテムを立て、{0}%のダメージの火炎弾を{2}発放ちます。",
        ),
        "Soul Drain": ("영혼 흡수", "ソウルドレイン"),
        "Channel {2} hits of {0}% damage that restore your health.": (
            "힘을 모아 {0}%의 피해를 {2}회 주고 체력을 회복합니다.",
            "力を集めて{0}%のダメージを{2}回与え、体力を回復します。",
        ),
        "Dancing Blade": ("춤추는 칼날", "舞い踊る刃"),
        "A blade circles you for {1} seconds, dealing {0}% damage up to {2} times.": (
            "{1}초 동안 칼날이 주위를 돌며 {0}%의 피해를 최대 {2}회 줍니다.",
            "{1}秒間、刃が周囲を回り、{0}%のダメージを最大{2}回与えます。",
        ),
        "Void Rift": ("공허의 균열", "虚空の裂け目"),
        "Open a rift that pulls foes in and deals {0}% damage {2} times.": (
            "균열을 열어 적을 끌어당기며 {0}%의 피해를 {2}회 줍니다.",
            "裂け目を開いて敵を引き寄せ、{0}%のダメージを{2}回与えます。",
        ),
        "Meteor Shower": ("유성우", "メテオシャワー"),
        "Call down {2} meteors that each deal {0}% damage.": (
            "운석 {2}개를 떨어뜨려 각각 {0}%의 피해를 줍니다.",
            "隕石を{2}個降らせ、それぞれ{0}%のダメージを与えます。",
        ),
        "Sword Mastery": ("검술 숙련", "剣術の心得"),
        "Raises your attack by {0}.": ("공격력이 {0} 증가합니다.", "攻撃力が{0}上がります。"),
        "Iron Will": ("강철 의지", "鉄の意志"),
        "Raises your health by {0}.": ("체력이 {0} 증가합니다.", "体力が{0}上がります。"),
        "Keen Eye": ("예리한 눈", "鋭い眼光"),
        "Raises your critical damage by {0}.": ("치명타 피해가 {0} 증가합니다.", "クリティカルダメージが{0}上がります。"),
        "Quick Hands": ("날랜 손", "早業"),
        "Raises your attack speed by {0}.": ("공격 속도가 {0} 증가합니다.", "攻撃速度が{0}上がります。"),
        "Fury": ("분노", "憤怒"),
        "Stone": ("바위", "岩"),
        "Fortune": ("행운", "幸運"),
        "Raises your attack by {0} and your critical damage by {1}.": (
            "공격력이 {0}, 치명타 피해가 {1} 증가합니다.",
            "攻撃力が{0}、クリティカルダメージが{1}上がります。",
        ),
        "Raises your health by {0} and your defence by {1}.": (
            "체력이 {0}, 방어력이 {1} 증가합니다.",
            "体力が{0}、防御力が{1}上がります。",
        ),
        "Raises your gold by {0} and your experience by {1}.": (
            "골드 획득량이 {0}, 경험치 획득량이 {1} 증가합니다.",
            "ゴールド獲得量が{0}、経験値獲得量が{1}上がります。",
        ),
        "Found in Rune Chests.": ("룬 상자에서 얻을 수 있습니다.", "ルーンの宝箱から入手できます。"),
        "No stone": ("룬석 없음", "未所持"),
        "Life Steal": ("흡혈", "吸血"),
        "Concussion": ("뇌진탕", "脳震盪"),
        "Momentum": ("기세", "勢い"),
        "Strike": ("일격", "一撃"),
        "Maul": ("할퀴기", "ひっかき"),
        "Deals {0}% damage.": ("{0}%의 피해를 줍니다.", "{0}%のダメージを与えます。"),
        "Metal": ("금속", "金属"),
        "Fire": ("화염", "炎"),
        "Ice": ("얼음", "氷"),
        "Lightning": ("번개", "雷"),
        "Divine": ("신성", "神聖"),
        "Dark": ("암흑", "闇"),
        "Passive": ("패시브", "パッシブ"),
    }
)
EXCEEDED = Text("True {0}", "진·{0}", "真・{0}")  # A skill
RUNE = Text("Rune of {0}", "{0}의 룬", "{0}のルーン")
RUNESTONE = Text("{0} Runestone", "{0}의 룬석", "{0}のルーン石")
RUNESTONE_COMMENT = Text("Activates and raises the Rune of {0}.", "{0}의 룬을 활성화하고 강화합니다.", "{0}のルーンを習得・強化します。")
BOOK = Text("{0} Skill Book", "{0} 스킬북", "{0}スキル書")  # An element, or passives
BOOK_COMMENT = Text("Raises the level of {0} skills.", "{0} 스킬의 레벨을 올립니다.", "{0}スキルのレベルを上げます。")


def _add_skill(world, skill, name, description, sprite, **fields):
    world.add(
        "IG_skill",
        skill,
        szName=world.text(f"skill_{skill}", name),
        szDescription=world.text(f"skill_{skill}_description", TEXTS[description]),
        dwIcon=world.icon(ICON_BASE + skill, f"skill_{sprite}"),
        dwSlot=skill // 1000,
        **fields,
    )


def _level_fields(skill, level, is_retained):
    """What the two enchant tables share. Every fifth level adds attack for good, equipped or not."""
    fields = {"dwNextSkill": skill * 100 + level + 1 if level < MAX_LEVEL else 0}
    if is_retained and level and level % 5 == 0:
        fields |= {"dwRetentionAbility": Ability.SUPER_SKILL_ATTACK_PERCENT, "dwAbilityValue": percent(level // 5)}
    return fields


def _add_enchant(world, skill, level, book, is_retained, **fields):
    transcends = sum(reached < level for reached in TRANSCEND_LEVELS)
    cost = {"dwResourceID": book, "dwResourceCount": (level + 1) // 2, "dwTranscendenceLevel": transcends}
    world.add("IG_skill_enchant", skill * 100 + level, **cost, **_level_fields(skill, level, is_retained), **fields)


def _add_transcends(world, skill, book, revision):
    for step, level in enumerate(TRANSCEND_LEVELS, 1):
        materials = items.costs((Currency.AWAKEN_STONE, 10 * step), (book, 5 * step))
        world.add(
            "IG_skill_transcendence",
            skill * 100 + 1000 + step,
            dwSkillLevel=level,
            Material=materials,
            fDamageRevision=revision * step,
        )


def _exceeded(skill, limit, level):
    """What an active skill does, grants and has cost at a level within a limit."""
    rank = (limit - 1) * (EXCEED_LEVELS + 1) + level
    stones, books = (20 * (rank + 1), 10 + rank) if level else (100 * limit, 30 * limit)
    return {
        "dwDamage": skill.damage * (20 + rank) // 2,
        "OwnedEffect": [(Ability.HIPER_SKILL_ATTACK_PERCENT, percent(5 + rank))],
        "Material": items.costs((Currency.AWAKEN_STONE, stones), (BOOK_BASE + skill.element, books)),
        "dwNextEnchant": (skill.id + 100 + limit) * 100 + level + 1 if level < EXCEED_LEVELS else 0,
    }


def _add_exceed(world, skill, shape):
    """Adds the limit breaks of an active skill, and the levels of each."""
    kept = (
        "fCastRange",
        "fApplyRange",
        "dwApplyDegree",
        "fApplyInterval",
        "fDurationTime",
        "fSpeed",
        "aura1dwID",
        "dwpassiveID",
    )
    name = world.text(f"skill_{skill.id}_exceeded", EXCEEDED.format(TEXTS[skill.name]))
    for limit in range(1, EXCEED_LIMITS + 1):
        exceed = world.add(
            "IG_skill_exceedlimits",
            skill.id + 100 + limit,
            szName=name,
            szDescription=f"skill_{skill.id}_description",
            dwApplyCount=skill.hits,
            dwCoolTime=skill.cooldown,
            **_exceeded(skill, limit, 0),
            **{field: shape[field] for field in kept if field in shape},
        )
        for level in range(1, EXCEED_LEVELS + 1):
            world.add("IG_skill_exceedlimits_ench", exceed * 100 + level, **_exceeded(skill, limit, level))


def _add_actives(world):
    for rank, skill in enumerate(ACTIVES):
        shape = GROUP_FIELDS[skill.group] | skill.fields
        book = BOOK_BASE + skill.element
        _add_skill(
            world,
            skill.id,
            TEXTS[skill.name],
            skill.description,
            skill.sprite,
            dwGroup=skill.group,
            dwElemental=skill.element,
            dwGrade=1 + rank * 5 // len(ACTIVES),
            dwApplyCount=skill.hits,
            dwDamage=skill.damage,
            dwCoolTime=skill.cooldown,
            dwRequireLevel=skill.level,
            aura1dwProbability=100 if "aura1dwID" in shape else 0,
            szSndHitName=f"hit_{ELEMENTS[skill.element].lower()}",
            **shape,
        )
        for level in range(MAX_LEVEL + 1):
            _add_enchant(world, skill.id, level, book, True, fDamage=skill.damage * (10 + level) // 10)
        _add_transcends(world, skill.id, book, skill.damage // 2)
        _add_exceed(world, skill, shape)


def _add_passives(world):
    for rank, (skill, name, sprite, required, ability, value, description) in enumerate(PASSIVES):
        _add_skill(
            world,
            skill,
            TEXTS[name],
            description,
            sprite,
            dwGroup=eSKILLGROUP.SKILLGROUP_PASSIVE,
            dwGrade=rank + 1,
            dwRequireLevel=required,
            dwpassiveID=skill * 100,
        )
        texts = {"szName": f"skill_{skill}", "szDescription": f"skill_{skill}_description"}
        for level in range(MAX_LEVEL + 1):
            passive = world.add("IG_passive", skill * 100 + level, Ability=[(ability, value * (level + 1))], **texts)
            _add_enchant(world, skill, level, PASSIVE_BOOK, False, dwpassiveID=passive)
        _add_transcends(world, skill, PASSIVE_BOOK, value * 3)


def _add_hit_effects(world):
    on_attacker, on_target = 0, 1
    add_aura, heal, shorten_cooldown = 2, 52, 53
    for passive, name, rate, affected, effect, fields in (
        (LIFE_STEAL, "Life Steal", 100, on_attacker, heal, {"Ability": [(Ability.HP, 1)]}),
        (CONCUSSION, "Concussion", 50, on_target, add_aura, {"dwAuraID": auras.STUN}),
        (
            MOMENTUM,
            "Momentum",
            30,
            on_attacker,
            shorten_cooldown,
            {"Ability": [(0, 1)], "dwApplySkillCoolTime": ACTIVES[0].id},
        ),
    ):
        world.add(
            "IG_passive",
            passive,
            szName=world.text(f"passive_{passive}", TEXTS[name]),
            dwLaunchRate=rate,
            dwApplyAffect=affected,
            dwApplyType=effect,
            **fields,
        )


def _add_runes(world):
    source = world.text("rune_source", TEXTS["Found in Rune Chests."])
    for stone, (skill, name, sprite, raised, description) in zip(RUNE_STONES, RUNES):
        world.text(f"UI_Skill_String{stone - STONE_TEXT_OFFSET}", TEXTS["No stone"])
        name = TEXTS[name]
        items.add(
            world,
            stone,
            RUNESTONE.format(name),
            RUNESTONE_COMMENT.format(name),
            sprite,
            dwItemType=eITEMTYPE.ITEMTYPE_RUNE_STONE,
            dwGradeMain=5,
        )
        _add_skill(
            world,
            skill,
            RUNE.format(name),
            description,
            sprite,
            dwGroup=eSKILLGROUP.SKILLGROUP_RUNE,
            dwGrade=5,
            dwRequireLevel=stone,
            szDropDescription=source,
        )
        for level in range(MAX_LEVEL + 1):
            world.add(
                "IG_skill_enchantRS",
                skill * 100 + level,
                Material=items.costs((stone, 1 + level // 5), (Currency.ENCHANT_STONE, 50 * level)),
                dwRate=100 - level * 3 // 2,
                Ability=[(ability, percent(3 * (level + 1))) for ability in raised],
                **_level_fields(skill, level, True),
            )


def _add_attacks(world):
    blow = {"fCastRange": 2.5, "fApplyRange": 3.5, "dwApplyDegree": 150, "dwApplyCount": 1, "szSndHitName": "hit_metal"}
    for attack, (damage, push) in zip(BASIC_ATTACKS, ((100, 0.2), (100, 0.2), (140, 1))):
        _add_skill(
            world, attack, TEXTS["Strike"], "Deals {0}% damage.", "attack", dwDamage=damage, fKnockBack=push, **blow
        )
    _add_skill(world, MONSTER_ATTACK, TEXTS["Maul"], "Deals {0}% damage.", "paw", dwDamage=100, **blow)


def _add_books(world):
    for item, subject in zip(BOOK_ITEMS, (*ELEMENTS.values(), "Passive")):
        words = TEXTS[subject]
        items.add(
            world,
            item,
            BOOK.format(words),
            BOOK_COMMENT.format(words._replace(en=subject.lower())),
            f"book_{subject.lower()}",
            dwItemType=eITEMTYPE.ITEMTYPE_SKILLBOOK,
            dwGradeMain=3,
        )


def build(world):
    _add_books(world)
    _add_attacks(world)
    _add_hit_effects(world)
    _add_actives(world)
    _add_passives(world)
    _add_runes(world)

"""Timed effects: those of skills, the buffs won by watching an ad, and guild buffs."""

from sandbox.world.abilities import Ability
from sandbox.world.balance import percent
from sandbox.world.builder import texts

ICON_BASE = 3000000

# Aura types. The server applies the first two; the battle applies the others by itself.
BOOST, SHOP_BOOST, ON_TARGET, REGENERATION = 1, 2, 3, 14
BLACKOUT = 1

BATTLE_CRY, STUN, RENEWAL = 151, 152, 153
GUILD_MIGHT, GUILD_FORTUNE = 201, 202
# Each guild buff also raises the ruby pick-ups of its buyer (dwOwner 1) and of the whole guild (dwOwner 2).
OWN, GUILD_WIDE = 1, 2
GUILD_RUBY_AURAS = {GUILD_MIGHT: (203, 204), GUILD_FORTUNE: (205, 206)}
GUILD_RUBY_VALUES = {OWN: percent(20), GUILD_WIDE: percent(5)}

# In the order of the daily ad counters. The id plus 10 is the same buff without an end.
AD_BUFFS = (
    ("Scholar's Luck", "Experience +50%", "experience", Ability.EXP_INCREASE, percent(50)),
    ("Golden Touch", "Gold +50%", "gold", Ability.GOLD_DROP_INCREASE, percent(50)),
    ("Tailwind", "Move speed +30%", "speed", Ability.MOVE_SPEED_2, percent(30)),
    ("Frenzy", "Attack speed +30%", "attack", Ability.ATTACK_SPEED_2, percent(30)),
)
FIRST_AD_BUFF = 101
PERMANENT_OFFSET = 10
AD_BUFF_SECONDS = 20 * 60
DAY_SECONDS = 24 * 60 * 60

TEXTS = texts(
    {
        "Scholar's Luck": ("학자의 행운", "学者の幸運"),
        "Experience +50%": ("경험치 +50%", "経験値 +50%"),
        "Golden Touch": ("황금의 손", "黄金の手"),
        "Gold +50%": ("골드 +50%", "ゴールド +50%"),
        "Tailwind": ("순풍", "追い風"),
        "Move speed +30%": ("이동 속도 +30%", "移動速度 +30%"),
        "Frenzy": ("광란", "狂乱"),
        "Attack speed +30%": ("공격 속도 +30%", "攻撃速度 +30%"),
        "Battle Cry": ("전투의 함성", "鬨の声"),
        "Attack +50%": ("공격력 +50%", "攻撃力 +50%"),
        "Stunned": ("기절", "気絶"),
        "Cannot move or attack.": ("이동하거나 공격할 수 없습니다.", "移動も攻撃もできません。"),
        "Renewal": ("재생", "再生"),
        "Restores 3% of health each second.": ("매초 체력을 3% 회복합니다.", "毎秒、体力を3%回復します。"),
        "Guild Might": ("길드의 힘", "ギルドの力"),
        "Attack +20%": ("공격력 +20%", "攻撃力 +20%"),
        "Guild Fortune": ("길드의 행운", "ギルドの幸運"),
        "Gold +20%": ("골드 +20%", "ゴールド +20%"),
        "Ruby Luck +{0}%": ("루비 행운 +{0}%", "ルビーの幸運 +{0}%"),
        "More rubies for you.": ("내가 줍는 루비가 늘어납니다.", "自分が拾うルビーが増えます。"),
        "Guild Ruby Luck +{0}%": ("길드 루비 행운 +{0}%", "ギルドのルビーの幸運 +{0}%"),
        "More rubies for every member of the guild.": (
            "모든 길드원이 줍는 루비가 늘어납니다.",
            "ギルド全員が拾うルビーが増えます。",
        ),
    }
)


def _add(world, aura, name, description, sprite, aura_type, seconds, ability=0, value=0, **fields):
    world.add(
        "IG_aura",
        aura,
        szName=world.text(f"aura_{aura}", TEXTS[name]),
        szDescription=world.text(f"aura_{aura}_description", TEXTS[description]),
        dwIcon=world.icon(ICON_BASE + aura, sprite),
        dwType=aura_type,
        dwAbility=ability,
        dwAbilityValue=value,
        fExpireTime=seconds,
        dwBuffGroup=aura,
        **fields,
    )


def build(world):
    for aura, (name, description, sprite, ability, value) in enumerate(AD_BUFFS, FIRST_AD_BUFF):
        _add(world, aura, name, description, sprite, SHOP_BOOST, AD_BUFF_SECONDS, ability, value, dwLogout=1)
        _add(
            world,
            aura + PERMANENT_OFFSET,
            name,
            description,
            sprite,
            SHOP_BOOST,
            0,
            ability,
            value,
            dwLogout=1,
            dwRemainType=1,
        )

    _add(
        world,
        BATTLE_CRY,
        "Battle Cry",
        "Attack +50%",
        "horn",
        BOOST,
        10,
        Ability.SKILL_BUFF_ATTACK_PERCENT,
        percent(50),
    )
    _add(world, STUN, "Stunned", "Cannot move or attack.", "dizzy", ON_TARGET, 1.5, dwCC=BLACKOUT)
    _add(
        world,
        RENEWAL,
        "Renewal",
        "Restores 3% of health each second.",
        "heart",
        REGENERATION,
        5,
        value=3,
        dwPeriodicTime=1,
    )

    for aura, name, description, sprite, ability in (
        (GUILD_MIGHT, "Guild Might", "Attack +20%", "banner", Ability.FINAL_ATTACK_PERCENT),
        (GUILD_FORTUNE, "Guild Fortune", "Gold +20%", "sack", Ability.GOLD_DROP_INCREASE_PERCENT),
    ):
        _add(world, aura, name, description, sprite, SHOP_BOOST, DAY_SECONDS, ability, percent(20), dwLogout=1)
    _add_guild_ruby_auras(world)


def _add_guild_ruby_auras(world):
    for own, wide in GUILD_RUBY_AURAS.values():
        for aura, owner, name, description in (
            (own, OWN, "Ruby Luck +{0}%", "More rubies for you."),
            (wide, GUILD_WIDE, "Guild Ruby Luck +{0}%", "More rubies for every member of the guild."),
        ):
            value = GUILD_RUBY_VALUES[owner]
            ability = Ability.RUBY_DROP_RATE_INCREASE
            _add(
                world,
                aura,
                name,
                description,
                "ruby",
                SHOP_BOOST,
                DAY_SECONDS,
                ability,
                value,
                dwLogout=1,
                dwOwner=owner,
            )

"""Mercenaries and conjurants. Each is rescued in a zone of its own once the one before it is fully trained."""

from typing import NamedTuple

from sandbox.wire.enums import eEQUIPSLOT, eITEMTYPE, eZONETYPE
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import percent
from sandbox.world.builder import texts


class Company(NamedTuple):
    first_item: int
    slot: int
    zone_type: int
    abilities: list
    sprite: str
    names: tuple

    def rescue_zone(self, rank):
        return self.zone_type * 1000 + rank + 1


def _conjurant_trio(number):
    return [getattr(Ability, f"BATTLE_CONJURANT_{stat}_PERCENT_{number}") for stat in ("ATTACK", "HP", "DEFENCE")]


MERCENARIES = (
    Company(
        4001,
        eEQUIPSLOT.EQUIPSLOT_STEEL_MERCENARY,
        eZONETYPE.ZONETYPE_MERCENARY_DUNGEON_1,
        trio("EGO"),
        "guard",
        ("Bram", "Hilda", "Osric", "Tove", "Garrick"),
    ),
    Company(
        4101,
        eEQUIPSLOT.EQUIPSLOT_CROSS_MERCENARY,
        eZONETYPE.ZONETYPE_MERCENARY_DUNGEON_2,
        trio("CROSS"),
        "fencer",
        ("Elric", "Maren", "Lucan", "Sela", "Aldous"),
    ),
    Company(
        4201,
        eEQUIPSLOT.EQUIPSLOT_MIRAGE_MERCENARY,
        eZONETYPE.ZONETYPE_MERCENARY_DUNGEON_3,
        trio("MIRAGE"),
        "genie",
        ("Zahra", "Idris", "Nima", "Farid", "Soraya"),
    ),
    Company(
        4301,
        eEQUIPSLOT.EQUIPSLOT_RED_MERCENARY,
        eZONETYPE.ZONETYPE_MERCENARY_DUNGEON_4,
        trio("RED_MECENARY"),
        "vampire",
        ("Rurik", "Carmine", "Vesna", "Dario", "Scarlet"),
    ),
    Company(
        4401,
        eEQUIPSLOT.EQUIPSLOT_SHADOW_MERCENARY,
        eZONETYPE.ZONETYPE_MERCENARY_DUNGEON_5,
        trio("SHADOW_MECENARY"),
        "ninja",
        ("Wren", "Kage", "Nyx", "Corvin", "Umbra"),
    ),
)
CONJURANTS = (
    Company(
        8001,
        eEQUIPSLOT.EQUIPSLOT_BATTLE_CONJURANT_RAGE,
        eZONETYPE.ZONETYPE_BATTLE_CONJURANT_1,
        _conjurant_trio(1),
        "ogre",
        ("Cinder", "Scorch", "Fury", "Havoc", "Inferno"),
    ),
    Company(
        8101,
        eEQUIPSLOT.EQUIPSLOT_BATTLE_CONJURANT_NATURE,
        eZONETYPE.ZONETYPE_BATTLE_CONJURANT_2,
        _conjurant_trio(2),
        "fairy",
        ("Sprout", "Bramble", "Willow", "Thorn", "Old Oak"),
    ),
    Company(
        8201,
        eEQUIPSLOT.EQUIPSLOT_BATTLE_CONJURANT_DARK,
        eZONETYPE.ZONETYPE_BATTLE_CONJURANT_3,
        _conjurant_trio(3),
        "ghost",
        ("Murk", "Shade", "Gloom", "Dread", "Eclipse"),
    ),
)

TEXTS = texts(
    {
        "Bram": ("브람", "ブラム"),
        "Hilda": ("힐다", "ヒルダ"),
        "Osric": ("오스릭", "オズリック"),
        "Tove": ("토베", "トーヴェ"),
        "Garrick": ("개릭", "ギャリック"),
        "Elric": ("엘릭", "エルリック"),
        "Maren": ("마렌", "マレン"),
        "Lucan": ("루칸", "ルーカン"),
        "Sela": ("셀라", "セラ"),
        "Aldous": ("올더스", "オルダス"),
        "Zahra": ("자라", "ザーラ"),
        "Idris": ("이드리스", "イドリス"),
        "Nima": ("니마", "ニマ"),
        "Farid": ("파리드", "ファリド"),
        "Soraya": ("소라야", "ソラヤ"),
        "Rurik": ("루릭", "リューリク"),
        "Carmine": ("카마인", "カーマイン"),
        "Vesna": ("베스나", "ヴェスナ"),
        "Dario": ("다리오", "ダリオ"),
        "Scarlet": ("스칼렛", "スカーレット"),
        "Wren": ("렌", "レン"),
        "Kage": ("카게", "カゲ"),
        "Nyx": ("닉스", "ニュクス"),
        "Corvin": ("코르빈", "コルヴィン"),
        "Umbra": ("움브라", "アンブラ"),
        "Cinder": ("신더", "シンダー"),
        "Scorch": ("스코치", "スコーチ"),
        "Fury": ("퓨리", "フューリー"),
        "Havoc": ("해벅", "ハヴォック"),
        "Inferno": ("인페르노", "インフェルノ"),
        "Sprout": ("스프라우트", "スプラウト"),
        "Bramble": ("브램블", "ブランブル"),
        "Willow": ("윌로", "ウィロウ"),
        "Thorn": ("쏜", "ソーン"),
        "Old Oak": ("올드 오크", "オールドオーク"),
        "Murk": ("머크", "マーク"),
        "Shade": ("셰이드", "シェイド"),
        "Gloom": ("글룸", "グルーム"),
        "Dread": ("드레드", "ドレッド"),
        "Eclipse": ("이클립스", "エクリプス"),
        "Lends you strength once rescued.": ("구출하면 힘을 빌려줍니다.", "救出すると力を貸してくれます。"),
        "Answers your call in battle.": ("전투에서 부름에 응합니다.", "戦闘で呼びかけに応えます。"),
    }
)

# A companion's ability rows follow each other: its base, what training adds, then four bonuses earned on the way.
BASE, TRAINING, BONUS = range(3)
BONUS_COUNT = 4
# Under their own keys, clear of the ability rows of the items that are keyed by their ids.
ABILITY_BASE = 900000
# The client counts a mercenary's training row once for every 5 experience, and a conjurant's for every 10.
MERCENARY_STEP, CONJURANT_STEP = 5, 10


def ability_index(item):
    return ABILITY_BASE + item * 10


def _add_companion(world, company, rank, item_type, comment, opened_by):
    """Adds a companion's item, and gives the key, common fields and weight of each of its ability rows. The first is
    opened by the companion `opened_by`, trained in full, and each of the others by the one before it."""
    item = company.first_item + rank
    grade = rank + 2
    items.add(
        world,
        item,
        TEXTS[company.names[rank]],
        TEXTS[comment],
        company.sprite,
        dwItemType=item_type,
        dwEquipItemType=company.slot,
        dwGradeMain=grade,
        dwGradeSub=rank + 1,
        dwItemAbilityIndex=ability_index(item),
    )
    world.add(
        "IG_item_ability",
        ability_index(item),
        dwEquipItemType=company.slot,
        dwGradeMain=grade,
        dwEquipconditionbuff=[0],
        **options.lines((1, 2, 3, 4, 5)),
    )

    total = 1000 * (rank + 1) ** 2
    shared = {
        "dwZoneID": company.rescue_zone(rank),
        "dwGroup": item,
        "dwTotalEXP": total,
        "dwOpenCondition": item - 1 if rank else opened_by,
    }
    rows = [
        (BASE, 0, 10),
        (TRAINING, 0, 20),
        *((BONUS, total * n // BONUS_COUNT, 3 * n) for n in range(1, BONUS_COUNT + 1)),
    ]
    return [
        (key, shared | {"dwType": row_type, "dwBonusEXP": needed}, weight * (rank + 1))
        for key, (row_type, needed, weight) in enumerate(rows, ability_index(item))
    ]


def _value(fields, weight, experience_per_step):
    """A training row counts once for each step of experience, and trained in full it adds its weight."""
    if fields["dwType"] != TRAINING:
        return percent(weight)
    return max(1, round(percent(weight) * experience_per_step / fields["dwTotalEXP"]))


def _add_mercenary(world, company, rank, opened_by):
    for key, fields, weight in _add_companion(
        world, company, rank, eITEMTYPE.ITEMTYPE_MERCENARY, "Lends you strength once rescued.", opened_by
    ):
        value = _value(fields, weight, MERCENARY_STEP)
        world.add("IG_mercenary_ability", key, Ability=[(ability, value) for ability in company.abilities], **fields)


def _add_conjurant(world, company, rank, opened_by):
    attack, *others = company.abilities
    for key, fields, weight in _add_companion(
        world, company, rank, eITEMTYPE.ITEMTYPE_BATTLE_CONJURANT, "Answers your call in battle.", opened_by
    ):
        is_base, value = fields["dwType"] == BASE, _value(fields, weight, CONJURANT_STEP)
        world.add(
            "IG_BattleConjurant_ability",
            key,
            dwDamage=100 * weight if fields["dwType"] != TRAINING else 0,
            dwCoolTime=40 if is_base else 0,
            dwDurationTime=12 if is_base else 1,
            BondEffect=[(attack, value)],
            OwnedEffect=[(ability, value) for ability in others],
            **fields,
        )


def build(world):
    """Each company and each kind of conjurant opens with the last of the one before it, trained in full."""
    for add, companies in ((_add_mercenary, MERCENARIES), (_add_conjurant, CONJURANTS)):
        previous = 0
        for company in companies:
            for rank in range(len(company.names)):
                add(world, company, rank, previous)
            previous = company.first_item + len(company.names) - 1

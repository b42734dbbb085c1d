"""The monsters of each chapter's land, and the creatures of dungeons and conjurants.

A monster's model is "Mon_<body>_<land>": six bodies, each in the guise of nine lands. Its stats are those of the
first stage; a zone's balance factors scale them.
"""

from typing import NamedTuple

from sandbox.world.hero import companions, pets, skills
from sandbox.world.abilities import Ability
from sandbox.world.balance import percent
from sandbox.world.builder import Text, texts


class Land(NamedTuple):
    theme: str
    name: str
    korean: str
    japanese: str
    mark: str
    monsters: tuple  # By role, from the slime to the dragon.


LANDS = (
    Land(
        "Meadow",
        "Greenleaf Meadow",
        "푸른잎 초원",
        "若葉の草原",
        "🌼",
        ("Dew Slime", "Wild Boar", "Giant Bee", "Goblin", "Goblin Chief", "Bramble Drake"),
    ),
    Land(
        "Forest",
        "Whispering Forest",
        "속삭이는 숲",
        "ささやきの森",
        "🌲",
        ("Moss Slime", "Grey Wolf", "Dusk Moth", "Forest Troll", "Troll Elder", "Verdant Wyrm"),
    ),
    Land(
        "Desert",
        "Sunscorch Desert",
        "불볕 사막",
        "灼熱の砂漠",
        "🌵",
        ("Sand Slime", "Dune Jackal", "Vulture", "Mummy", "Tomb King", "Dust Dragon"),
    ),
    Land(
        "Snow",
        "Frostfang Peaks",
        "서리송곳 봉우리",
        "霜牙の峰",
        "🏔",
        ("Ice Slime", "Snow Wolf", "Frost Sprite", "Yeti", "Yeti Patriarch", "Glacier Dragon"),
    ),
    Land(
        "Swamp",
        "Murkwater Swamp",
        "흙탕물 늪",
        "濁り水の沼",
        "🐸",
        ("Bog Slime", "Mire Hound", "Marsh Wisp", "Lizardman", "Lizard Warlord", "Venom Drake"),
    ),
    Land(
        "Volcano",
        "Cinder Caldera",
        "잿불 화산",
        "燃えさしの火口",
        "🌋",
        ("Magma Slime", "Hellhound", "Fire Imp", "Ash Ogre", "Forge Tyrant", "Inferno Dragon"),
    ),
    Land(
        "Crypt",
        "Hollow Crypt",
        "텅 빈 묘지",
        "虚ろな墓所",
        "🪦",
        ("Grave Ooze", "Bone Hound", "Vampire Bat", "Skeleton", "Death Knight", "Bone Dragon"),
    ),
    Land(
        "Sky",
        "Cloudspire Ruins",
        "구름탑 유적",
        "雲塔の遺跡",
        "🌤",
        ("Cloud Slime", "Storm Lion", "Harpy", "Marble Sentinel", "Titan Warden", "Tempest Dragon"),
    ),
    Land(
        "Void",
        "The Starless Rift",
        "별 없는 균열",
        "星なき裂け目",
        "🌌",
        ("Void Slime", "Rift Stalker", "Watcher", "Abyss Knight", "Herald of Night", "World Eater"),
    ),
)

TEXTS = texts(
    {
        "Dew Slime": ("이슬 슬라임", "しずくスライム"),
        "Wild Boar": ("멧돼지", "イノシシ"),
        "Giant Bee": ("왕벌", "オオバチ"),
        "Goblin": ("고블린", "ゴブリン"),
        "Goblin Chief": ("고블린 족장", "ゴブリン族長"),
        "Bramble Drake": ("가시덤불 드레이크", "イバラドレイク"),
        "Moss Slime": ("이끼 슬라임", "コケスライム"),
        "Grey Wolf": ("회색 늑대", "灰色オオカミ"),
        "Dusk Moth": ("황혼 나방", "黄昏の蛾"),
        "Forest Troll": ("숲 트롤", "森のトロル"),
        "Troll Elder": ("트롤 장로", "トロルの長老"),
        "Verdant Wyrm": ("신록의 웜", "新緑のワーム"),
        "Sand Slime": ("모래 슬라임", "サンドスライム"),
        "Dune Jackal": ("사구 자칼", "砂丘のジャッカル"),
        "Vulture": ("대머리수리", "ハゲワシ"),
        "Mummy": ("미라", "ミイラ"),
        "Tomb King": ("무덤의 왕", "墓所の王"),
        "Dust Dragon": ("흙먼지 드래곤", "砂塵のドラゴン"),
        "Ice Slime": ("얼음 슬라임", "アイススライム"),
        "Snow Wolf": ("설원 늑대", "雪オオカミ"),
        "Frost Sprite": ("서리 요정", "霜の精"),
        "Yeti": ("예티", "イエティ"),
        "Yeti Patriarch": ("예티 우두머리", "イエティの長"),
        "Glacier Dragon": ("빙하 드래곤", "氷河のドラゴン"),
        "Bog Slime": ("늪 슬라임", "沼スライム"),
        "Mire Hound": ("수렁 사냥개", "泥沼の猟犬"),
        "Marsh Wisp": ("늪지 도깨비불", "沼地の鬼火"),
        "Lizardman": ("리자드맨", "リザードマン"),
        "Lizard Warlord": ("리자드 군벌", "リザード将軍"),
        "Venom Drake": ("맹독 드레이크", "猛毒ドレイク"),
        "Magma Slime": ("마그마 슬라임", "マグマスライム"),
        "Hellhound": ("헬하운드", "ヘルハウンド"),
        "Fire Imp": ("불꽃 임프", "炎のインプ"),
        "Ash Ogre": ("잿빛 오우거", "灰のオーガ"),
        "Forge Tyrant": ("용광로의 폭군", "溶鉱炉の暴君"),
        "Inferno Dragon": ("업화 드래곤", "業火のドラゴン"),
        "Grave Ooze": ("무덤 점액", "墓場のウーズ"),
        "Bone Hound": ("해골 사냥개", "骨の猟犬"),
        "Vampire Bat": ("흡혈박쥐", "吸血コウモリ"),
        "Skeleton": ("스켈레톤", "スケルトン"),
        "Death Knight": ("데스 나이트", "デスナイト"),
        "Bone Dragon": ("본 드래곤", "ボーンドラゴン"),
        "Cloud Slime": ("구름 슬라임", "クラウドスライム"),
        "Storm Lion": ("폭풍 사자", "嵐の獅子"),
        "Harpy": ("하피", "ハーピー"),
        "Marble Sentinel": ("대리석 파수꾼", "大理石の番兵"),
        "Titan Warden": ("타이탄 수호자", "タイタンの守り手"),
        "Tempest Dragon": ("폭풍우 드래곤", "嵐のドラゴン"),
        "Void Slime": ("공허 슬라임", "虚空スライム"),
        "Rift Stalker": ("균열 추적자", "裂け目の追跡者"),
        "Watcher": ("감시자", "見張る者"),
        "Abyss Knight": ("심연의 기사", "深淵の騎士"),
        "Herald of Night": ("밤의 전령", "夜の先触れ"),
        "World Eater": ("세계를 삼키는 자", "世界喰らい"),
        "Cinderwing the Undying": ("불사의 신더윙", "不死のシンダーウィング"),
        "The Siege Titan": ("공성 타이탄", "攻城タイタン"),
        "Fox": ("여우", "キツネ"),
        "Turtle": ("거북", "カメ"),
        "Owl": ("올빼미", "フクロウ"),
    }
)
WILD = Text("Wild {0}", "야생 {0}", "野生の{0}")  # A pet's species

# Creature types
COMMON, BOSS, PET_MODEL, UNHURT, UNDYING = range(5)

# Behaviours
CHARGER, SKITTISH, OVERLORD, ALLY = range(1, 5)


class Role(NamedTuple):
    body: str
    health: int
    attack: int
    speed: int  # Percent of the hero's.
    size: float
    behaviour: int = CHARGER
    type: int = COMMON


SLIME, BEAST, FLYER, BRUTE, CHIEF, DRAGON = range(6)
ROLES = (
    Role("Slime", 110, 8, 35, 1),
    Role("Beast", 160, 11, 60, 1),
    Role("Flyer", 90, 9, 55, 1, SKITTISH),
    Role("Brute", 240, 15, 40, 1.2),
    # The first chief stops a new hero whatever the random draws of the fight, and falls to one that has grown a little.
    Role("Chief", 2100, 58, 40, 2, OVERLORD, BOSS),
    Role("Dragon", 3000, 75, 45, 2.5, OVERLORD, BOSS),
)

HIGHEST_BAR = 3.6  # A hit-point bar any higher is hidden by the hub.

RAID_BOSS, GUILD_BOSS = 9901, 9902
FIRST_WILD_PET = 9911
CONJURANT_BASE = 89968000


def monster_id(chapter, role):
    return chapter * 100 + role + 1


def _add(world, creature, name, role, look):
    is_boss = role.behaviour == OVERLORD
    stats = {Ability.HP: role.health, Ability.ATTACK: role.attack, Ability.MOVE_SPEED: percent(role.speed)}
    world.add(
        "IG_creature",
        creature,
        szName=world.text(f"creature_{creature}", name),
        szMonsterLook=look,
        dwAIID=role.behaviour,
        dwGrade=2 if is_boss else 1,
        dwType=role.type,
        dwAbility_index=world.add("IG_creature_ability", creature, dwability=list(stats), info=list(stats.values())),
        dwBasicSkill_index=skills.MONSTER_ATTACK,
        fUnitsize=role.size,
        fHeight=min(2, HIGHEST_BAR / role.size),
        fRadius=0.6,
        szSndAppear="boss_appear" if is_boss else "monster_appear",
        dwKnockBack=1 if is_boss else 0,
        dwBossFx="FX_boss_aura" if is_boss else "",
    )


def _add_behaviours(world):
    fighter = {"FirstStrike": 1, "AttackType": 1, "finddistance": 100, "AttackDistance": 1.5, "ATKDelayTime": 2}
    world.add("IG_AI", CHARGER, AIName="Charger", **fighter)
    world.add("IG_AI", SKITTISH, AIName="Skittish", EscapeType=1, EscapeHp=30, EscapeTime=1, **fighter)
    world.add("IG_AI", OVERLORD, AIName="Overlord", **fighter | {"AttackDistance": 2.5})
    world.add("IG_AI", ALLY, AIName="Ally", **fighter | {"ATKDelayTime": 1})


def build(world):
    _add_behaviours(world)
    for chapter, land in enumerate(LANDS, 1):
        for index, (name, role) in enumerate(zip(land.monsters, ROLES, strict=True)):
            _add(world, monster_id(chapter, index), TEXTS[name], role, f"Mon_{role.body}_{land.theme}")

    colossus = ROLES[DRAGON]._replace(size=4)
    _add(
        world,
        RAID_BOSS,
        TEXTS["Cinderwing the Undying"],
        colossus._replace(type=UNDYING, health=10**6),
        "Mon_Dragon_Volcano",
    )
    # A chief stands much taller than a dragon: at this size the titan fits the arena's view as other bosses do.
    titan = colossus._replace(type=UNHURT, size=2.5)
    _add(world, GUILD_BOSS, TEXTS["The Siege Titan"], titan, "Mon_Chief_Sky")
    for creature, (species, _) in enumerate(pets.FAMILIES, FIRST_WILD_PET):
        _add(
            world,
            creature,
            WILD.format(TEXTS[species]),
            ROLES[BEAST]._replace(type=PET_MODEL, size=1.5),
            f"Pet_{species}",
        )

    # The client finds a conjurant's creature by the item's slot and last digit.
    ally = ROLES[BRUTE]._replace(behaviour=ALLY, speed=90)
    for company, look in zip(companions.CONJURANTS, ("Mon_Brute_Volcano", "Mon_Beast_Forest", "Mon_Flyer_Void")):
        for item, name in enumerate(company.names, company.first_item):
            _add(world, CONJURANT_BASE + company.slot * 1000 + item % 10, companions.TEXTS[name], ally, look)

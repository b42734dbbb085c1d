"""When each part of the game opens."""

from sandbox.world.balance import STAGES, zone_id
from sandbox.world.builder import Text, texts
from sandbox.world.contents import dungeons

STAGE_CLEARED = 1
NOTICE_AT_STAGE = 2
NOTICE_ICON_BASE = 3500000

# Condition id -> the stage to clear, and for those that are announced, what opens and its sprite
CONDITIONS = {
    20002: ((1, 5), "Summoning", "scroll"),
    20001: ((1, 10),),
    10001: ((1, 20), "Accessories", "ring_3"),
    20003: ((1, 30),),
    20011: ((2, 25), "Guilds", "castle"),
    30002: ((2, 40), "Crystal Quarry", "enchant_stone"),
    10009: ((3, 1), "Mercenaries", "guard"),
    # The first rescue of each company after the first, which also waits for the one before it
    10010: ((3, 25),),
    10012: ((4, 25),),
    10033: ((5, 25),),
    10034: ((6, 25),),
    30004: ((3, 20), "Sunken Treasury", "chest_jewels"),
    50001: ((3, 40), "Greater relics", "orb"),
    30006: ((4, 10), "Hall of Blessings", "fleur"),
    30001: ((4, 35), "Pets", "paw"),
    30003: ((4, 35),),
    10008: ((5, 10), "Slates", "idol"),
    30005: ((5, 50), "Sigil Maze", "piece_purple"),
    50002: ((6, 1), "Seals", "lion"),
    10020: ((6, 10), "Conjurants", "ogre"),
    30008: ((6, 25), "Dragon's Hoard", "dragon"),
    10011: ((6, 40),),  # Enchanting accessories
    30009: ((7, 1), "Dungeon Master", "trophy"),
    10019: ((7, 25),),  # Enchanting pets
    1014: ((8, 1),),  # Fused slates
    # The summon store's kinds: armour with the store, relics with the relics, accessories with the accessories, and
    # the seven slates and the three gold cards with the slates
    1001: ((1, 5),),
    1002: ((1, 10),),
    1003: ((1, 20),),
    **dict.fromkeys(range(1004, 1014), ((5, 10),)),
    30007: (dungeons.RUSH_OPENS, "Endless Rush", "speed"),
    # The fourth to the sixth place of a skill deck
    21001: ((1, 15),),
    21002: ((1, 40),),
    21003: ((3, 30),),
    # Equipment and accessories of grade 7, then those of grade 8 from the weakest
    **dict.fromkeys((10013, 10014, 10015), ((7, 1),)),
    **dict.fromkeys((10021, 10025, 10026, 10027, 10028, 10032), ((8, 25),)),
    10022: ((8, 50),),
    10023: ((9, 15),),
    **dict.fromkeys((10024, 10029, 10030, 10031), ((9, 30),)),
}

# The dungeons' names are theirs.
TEXTS = dungeons.TEXTS | texts(
    {
        "Summoning": ("소환", "召喚"),
        "Accessories": ("장신구", "アクセサリー"),
        "Guilds": ("길드", "ギルド"),
        "Mercenaries": ("용병", "傭兵"),
        "Greater relics": ("상급 유물", "上級遺物"),
        "Pets": ("펫", "ペット"),
        "Slates": ("석판", "石板"),
        "Seals": ("인장", "印章"),
        "Conjurants": ("환수", "幻獣"),
        "Dungeon Master": ("던전 마스터", "ダンジョンマスター"),
    }
)
OPENED = Text("{0} unlocked!", "{0} 해금!", "{0}解放！")

# What growth steps wait for.
LIMIT_LEVEL_5, LIMIT_CHAPTER_1, LIMIT_CHAPTER_3, LIMIT_ATTACK_100, LIMIT_AWAKENING_10 = range(1, 6)
LIMITS = {
    LIMIT_LEVEL_5: {"dwReqLevel": 5},
    LIMIT_CHAPTER_1: {"dwChapter": 1, "dwStage": STAGES},
    LIMIT_CHAPTER_3: {"dwChapter": 3, "dwStage": STAGES},
    LIMIT_ATTACK_100: {"dwSteporder": 101, "dwSteporder_value": 100},
    LIMIT_AWAKENING_10: {"dwReqLevel2": 10},
}


def build(world):
    message = world.text(
        "condition_stage",
        "Clear stage {0}-{1} to unlock this.",
        ko="스테이지 {0}-{1} 클리어 시 해금",
        ja="ステージ{0}-{1}クリアで解放",
    )
    for condition, (stage, *notice) in CONDITIONS.items():
        zone = zone_id(*stage)
        world.add("IG_Condition", condition, dwCondition_Type=STAGE_CLEARED, dwCondition_Value=zone, szStringID=message)
        if notice:
            name, sprite = notice
            world.add(
                "IG_open_notice",
                condition,
                dwNoticeIcon=world.icon(NOTICE_ICON_BASE + condition, sprite),
                szOpenNotice=world.text(f"opened_{condition}", OPENED.format(TEXTS[name])),
                dwGainConditionType=NOTICE_AT_STAGE,
                dwConditionDetail=zone,
                dwConditionCount=zone,
            )
    for limit, fields in LIMITS.items():
        world.add("IG_Content_limit", limit, **fields)

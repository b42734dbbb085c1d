"""How abilities are named and shown, and what a new hero has of each."""

from types import SimpleNamespace

from sandbox.wire.enums import eABILITY
from sandbox.world.balance import percent
from sandbox.world.builder import Text, texts

# Ability ids as tables write them: the index in the ability array plus 1.
Ability = SimpleNamespace(**{member.name: member + 1 for member in eABILITY if member != eABILITY.TOTAL_ABILITY})

ICON_BASE = 2000000

NAMES = {
    "HP": Text("Health", "체력", "体力"),
    "HP_PERCENT": Text("Health Bonus", "체력 보너스", "体力ボーナス"),
    "ATTACK_PERCENT": Text("Attack Bonus", "공격력 보너스", "攻撃力ボーナス"),
    "DEFENCE_PERCENT": Text("Defence Bonus", "방어력 보너스", "防御力ボーナス"),
    "HIT": Text("Accuracy", "명중", "命中"),
    "HITRATE": Text("Hit Chance", "명중률", "命中率"),
    "MONSTER_HP_DECREASE": Text("Monster Health Reduction", "몬스터 체력 감소", "モンスター体力減少"),
    "STAGE_TIMER_INCREASE": Text("Stage Time", "스테이지 시간", "ステージ時間"),
    "ENCHANT_STONE_DUNGEON_ENCHANT_STONE_CLEAR_RATE_INCREASE": Text("Enchant Stone Yield", "강화석 획득량", "強化石獲得量"),
    "ENCHANT_STONE_DUNGEON_STONE_SMITH_STONE_INCREASE": Text("Smithing Stone Yield", "제련석 획득량", "錬成石獲得量"),
    "EXP_INCREASE": Text("Experience Gain", "경험치 획득량", "経験値獲得量"),
    "EXP_INCREASE_PERCENT": Text("Extra Experience Gain", "추가 경험치 획득량", "追加経験値獲得量"),
    "GOLD_DROP_INCREASE": Text("Gold Gain", "골드 획득량", "ゴールド獲得量"),
    "GOLD_DROP_INCREASE_PERCENT": Text("Extra Gold Gain", "추가 골드 획득량", "追加ゴールド獲得量"),
    "ATTACK_SPEED_2": Text("Extra Attack Speed", "추가 공격 속도", "追加攻撃速度"),
    "MOVE_SPEED_2": Text("Extra Move Speed", "추가 이동 속도", "追加移動速度"),
    "MINEATTACK_INCREASE": Text("Looting Yield", "약탈 획득량", "略奪獲得量"),
    "RELIC2_BONUS_INCREASE": Text("Extra Crystal Bonus", "추가 크리스탈 보너스", "追加クリスタルボーナス"),
    # A soldier's special abilities: its own stats, or the whole team's.
    "SOLDIER_SPECIAL_1_1": Text("Own Attack", "자신 공격력", "自身攻撃力"),
    "SOLDIER_SPECIAL_1_2": Text("Own Defence", "자신 방어력", "自身防御力"),
    "SOLDIER_SPECIAL_1_3": Text("Own Health", "자신 체력", "自身体力"),
    "SOLDIER_SPECIAL_2_1": Text("Team Attack", "부대 공격력", "部隊攻撃力"),
    "SOLDIER_SPECIAL_2_2": Text("Team Defence", "부대 방어력", "部隊防御力"),
    "SOLDIER_SPECIAL_2_3": Text("Team Health", "부대 체력", "部隊体力"),
    "SOLDIER_ATTACK_TEAM_ATTACK": Text("Attack Team Attack", "공격대 공격력", "攻撃隊攻撃力"),
    "SOLDIER_ATTACK_TEAM_DEFENCE": Text("Attack Team Defence", "공격대 방어력", "攻撃隊防御力"),
    "SOLDIER_ATTACK_TEAM_HP": Text("Attack Team Health", "공격대 체력", "攻撃隊体力"),
    # What the crucibles give, apart from the relics' own super abilities.
    "SUPER_ELIC_ATTACK_PERCENT": Text("Crucible Attack", "도가니 공격력", "るつぼ攻撃力"),
    "SUPER_ELIC_HP_PERCENT": Text("Crucible Health", "도가니 체력", "るつぼ体力"),
    "SUPER_ELIC_DEFENCE_PERCENT": Text("Crucible Defence", "도가니 방어력", "るつぼ防御力"),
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
    "ELIC": "Relic",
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

# The English words of those names in the other languages, where a phrase goes before its words. Japanese joins them.
TRANSLATED_WORDS = texts(
    {
        "Attack Speed": ("공격 속도", "攻撃速度"),
        "Move Speed": ("이동 속도", "移動速度"),
        "Critical Rate": ("치명타 확률", "クリティカル率"),
        "Drop Rate": ("드롭률", "ドロップ率"),
        "Clear Rate": ("클리어 보상", "クリア報酬"),
        "Skill Book": ("스킬북", "スキル書"),
        "Accessory Box": ("장신구 상자", "アクセサリー箱"),
        "Seal Box": ("인장 상자", "印章箱"),
        "Gold Key": ("황금 열쇠", "黄金の鍵"),
        "Attack Team": ("공격대", "攻撃隊"),
        "Basic Attack": ("기본 공격", "通常攻撃"),
        "Battle Conjurant": ("전투 환수", "戦闘幻獣"),
        "Red Mercenary": ("진홍 용병", "真紅傭兵"),
        "Cooldown Reduction": ("쿨타임 감소", "クールタイム短縮"),
        "Accessory": ("장신구", "アクセサリー"),
        "Alchemy": ("연금술", "錬金"),
        "Ancient": ("고대", "古代"),
        "Arena": ("아레나", "アリーナ"),
        "Armour": ("갑옷", "鎧"),
        "Attack": ("공격력", "攻撃力"),
        "Awakened": ("각성", "覚醒"),
        "Awakening": ("각성", "覚醒"),
        "Barrack": ("병영", "兵舎"),
        "Battle": ("전투", "戦闘"),
        "Blessing": ("축복", "祝福"),
        "Bonus": ("보너스", "ボーナス"),
        "Brave": ("용맹", "勇猛"),
        "Buff": ("버프", "バフ"),
        "Card": ("카드", "カード"),
        "Collection": ("컬렉션", "コレクション"),
        "Comb": ("머리 장식", "髪飾り"),
        "Conjurant": ("환수", "幻獣"),
        "Core": ("코어", "コア"),
        "Costume": ("코스튬", "コスチューム"),
        "Critical": ("치명타", "クリティカル"),
        "Cross": ("십자", "十字"),
        "Crystal": ("크리스탈", "クリスタル"),
        "Damage": ("피해", "ダメージ"),
        "Darkness": ("암흑", "闇"),
        "Defence": ("방어력", "防御力"),
        "Divine": ("신성", "神聖"),
        "Drop": ("드롭", "ドロップ"),
        "Duel": ("결투", "決闘"),
        "Dungeon": ("던전", "ダンジョン"),
        "Elemental": ("속성", "属性"),
        "Emblem": ("문장", "紋章"),
        "Extreme": ("극한", "極限"),
        "Figure": ("피규어", "フィギュア"),
        "Final": ("최종", "最終"),
        "Fire": ("화염", "炎"),
        "Gauntlet": ("장갑", "籠手"),
        "Gold": ("골드", "ゴールド"),
        "Grit": ("투지", "闘志"),
        "Guardian": ("가디언", "ガーディアン"),
        "Health": ("체력", "体力"),
        "Helmet": ("투구", "兜"),
        "Hyper": ("하이퍼", "ハイパー"),
        "Ice": ("얼음", "氷"),
        "Level": ("레벨", "レベル"),
        "Lightning": ("번개", "雷"),
        "Limit": ("한계", "限界"),
        "Looting": ("약탈", "略奪"),
        "Master": ("마스터", "マスター"),
        "Maximum": ("최대", "最大"),
        "Mercenary": ("용병", "傭兵"),
        "Metal": ("금속", "金属"),
        "Mining": ("채굴", "採掘"),
        "Miracle": ("기적", "奇跡"),
        "Mirage": ("신기루", "蜃気楼"),
        "Necklace": ("목걸이", "首飾り"),
        "Option": ("옵션", "オプション"),
        "Pattern": ("문양", "紋様"),
        "Penetration": ("관통", "貫通"),
        "Pet": ("펫", "ペット"),
        "Plunder": ("약탈품", "略奪品"),
        "Potential": ("잠재력", "潜在"),
        "Power": ("능력치", "能力値"),
        "Rank": ("전직", "転職"),
        "Rapid": ("쾌속", "高速"),
        "Relic": ("유물", "遺物"),
        "Ring": ("반지", "指輪"),
        "Ruby": ("루비", "ルビー"),
        "Rune": ("룬", "ルーン"),
        "Seal": ("인장", "印章"),
        "Shadow": ("그림자", "影"),
        "Skill": ("스킬", "スキル"),
        "Slate": ("석판", "石板"),
        "Soldier": ("병사", "兵士"),
        "Special": ("특수", "特殊"),
        "Spoils": ("전리품", "戦利品"),
        "Stage": ("스테이지", "ステージ"),
        "Steel": ("강철", "鋼鉄"),
        "Super": ("슈퍼", "スーパー"),
        "Temporary": ("임시", "一時"),
        "Title": ("칭호", "称号"),
        "Transcend": ("초월", "超越"),
        "Trophy": ("트로피", "トロフィー"),
        "Ultimate": ("궁극", "究極"),
        "Unique": ("유니크", "ユニーク"),
        "Upgrade": ("승급", "昇級"),
        "Weapon": ("무기", "武器"),
    }
)
LONGEST_PHRASE = max(len(phrase.split()) for phrase in TRANSLATED_WORDS)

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

FINAL_STATS = ("ATTACK", "CRITICAL_DAMAGE", "SUPER_CRITICAL_DAMAGE", "HIPER_CRITICAL_DAMAGE", "HP", "DEFENCE")
FIRST_FINAL_STAT = 1001

# Abilities that multiply something start at 100 %. These, by index, add to something and start at nothing. The
# dungeons' yields (51 to 55) and the mines' (242) multiply what a sweep gives.
ADDITIVE = {14, 16, *range(43, 51), *range(57, 64), *range(69, 80, 2), 89, 93, 133, 157, 158, 159, *range(166, 170)}
ADDITIVE |= {202, 203, *range(222, 235), 236, 248, *range(263, 270)}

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


def text_of(member):
    """The name of an ability in each language."""
    if member in NAMES:
        return NAMES[member]
    words = [word for word in (WORDS.get(part, part.capitalize()) for part in member.split("_")) if word]
    phrases = []
    while words:
        length = next((n for n in range(LONGEST_PHRASE, 1, -1) if " ".join(words[:n]) in TRANSLATED_WORDS), 1)
        phrases.append(_translated(" ".join(words[:length])))
        words = words[length:]
    english, korean, japanese = zip(*phrases)
    return Text(" ".join(english), " ".join(korean), "".join(japanese))


def _translated(phrase):
    if phrase.isdigit():
        return Text(phrase, phrase, f" {phrase}")  # Japanese sets a number apart.
    return TRANSLATED_WORDS[phrase]


# The character sheet's groups, by the `show` of a row: final stats, then five groups on the left and three on the
# right. The first test that a member's name passes chooses its group.
FINAL_STATS_GROUP = 11
BASIC_STATS = {"HP", "ATTACK", "DEFENCE", "HP_PERCENT", "ATTACK_PERCENT", "DEFENCE_PERCENT", "ATTACK_SPEED", "HIT"}
BASIC_STATS |= {"HITRATE", "MOVE_SPEED", "PENETRATION", "ATTACK_SPEED_2", "MOVE_SPEED_2"}
REWARD_WORDS = ("DROP", "EXP_INCREASE", "CLEAR_RATE", "SMITH_STONE", "BONUS", "MINEATTACK_INCREASE", "ARCANAMINE")
GROUPS = (
    (lambda name: name in BASIC_STATS, 12),
    (lambda name: "CRITI" in name, 13),
    (lambda name: "SKILL" in name and ("COOLTIME" in name or "DAMAG" in name), 27),
    (lambda name: any(word in name for word in REWARD_WORDS), 28),
    (lambda name: name.endswith("_DECREASE") or name.endswith("_INCREASE") or name.endswith("_INCEASE"), 29),
    (lambda name: "ATTACK" in name, 14),
    (lambda name: "HP" in name, 15),
    (lambda name: "DEFENCE" in name, 16),
)
OTHER_GROUP = 29


def group_of(member):
    return next((group for passes, group in GROUPS if passes(member)), OTHER_GROUP)


def _add_order(world, ability, name, rate, mark, show):
    sprite = next(sprite for word, sprite in SPRITES if word in name.en)
    world.add(
        "IG_Ability_Order",
        ability,
        abilityID=ability,
        abilityName=world.text(f"ability_{ability}", name),
        iconIndex=world.icon(ICON_BASE + ability, sprite),
        rate=rate,
        mark=mark,
        show=show,
    )


def build(world):
    for member, ability in vars(Ability).items():
        if ability == Ability.STAGE_TIMER_INCREASE:
            rate, mark = 1, "s"
        else:
            rate, mark = (1, "") if member in PLAIN_NUMBERS else (0.01, "%")
        _add_order(world, ability, text_of(member), rate, mark, group_of(member))
    for ability, member in enumerate(FINAL_STATS, FIRST_FINAL_STAT):
        _add_order(world, ability, text_of(member), 1, "", FINAL_STATS_GROUP)

    start = [NEW_HERO.get(index, 0 if index in ADDITIVE else percent(100)) for index in range(eABILITY.TOTAL_ABILITY)]
    world.add("IG_player_ability", 1, info=start)

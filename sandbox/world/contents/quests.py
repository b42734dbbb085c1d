"""Quests, special missions, titles and the contents guide."""

from sandbox.wire.enums import eQUESTTRIGGER, eQUESTTYPE, eTITLEQUESTTRIGGER
from sandbox.world.gear import items
from sandbox.world.abilities import Ability
from sandbox.world.balance import percent, zone_id
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

# Quest type -> its first id, its reward, and each quest's name, trigger and count
QUESTS = {
    eQUESTTYPE.QUESTTYPE_NEXT: (
        1,
        (Currency.DIAMOND, 50),
        (
            ("Clear 3 stages", eQUESTTRIGGER.QUESTTRIGGER_STAGE, 3),
            ("Reach level 3", eQUESTTRIGGER.QUESTTRIGGER_LEVELUP, 3),
            ("Train with gold 5 times", eQUESTTRIGGER.QUESTTRIGGER_MONEY_ENCAHNT_COUNT, 5),
            ("Enchant your equipment", eQUESTTRIGGER.QUESTTRIGGER_ITEM_ENCAHNT, 1),
            ("Raise a skill", eQUESTTRIGGER.QUESTTRIGGER_SKILL_ECHANT, 1),
        ),
    ),
    eQUESTTYPE.QUESTTYPE_DAILY: (
        1001,
        (Currency.DIAMOND, 100),
        (
            ("Clear 20 stages", eQUESTTRIGGER.QUESTTRIGGER_STAGE, 20),
            ("Summon 10 times", eQUESTTRIGGER.QUESTTRIGGER_ITEM_SUMMON, 10),
        ),
    ),
    eQUESTTYPE.QUESTTYPE_REPEAT: (
        2001,
        (Currency.ENCHANT_STONE, 100),
        (("Combine 10 items", eQUESTTRIGGER.QUESTTRIGGER_ITEM_MIX, 10),),
    ),
    eQUESTTYPE.QUESTTYPE_SPECIALMISSION: (
        3001,
        (Currency.SPECIAL_MISSION_POINT, 30),
        (("Log in", eQUESTTRIGGER.QUESTTRIGGER_SPECIAL_MISSION_ATTEND, 1),),
    ),
}

# Gold-card titles: a group of ten for each kind of card, fulfilled by the stages of a chapter, and their ability.
GOLD_CARD_TITLE_TYPE = 2
GOLD_CARD_TITLE_GROUPS = ((51001, "Wing Keeper", 1), (52001, "Shield Keeper", 2), (53001, "Crown Keeper", 3))
GOLD_CARD_TITLES_PER_GROUP = 10
GOLD_CARD_TITLE_STAGES = 5
GUIDE_LEVELS = (10, 30, 60)

TEXTS = texts(
    {
        "Clear 3 stages": ("스테이지 3회 클리어", "ステージを3回クリア"),
        "Reach level 3": ("레벨 3 달성", "レベル3に到達"),
        "Train with gold 5 times": ("골드로 5회 훈련", "ゴールドで5回訓練"),
        "Enchant your equipment": ("장비 강화", "装備を強化"),
        "Raise a skill": ("스킬 강화", "スキルを強化"),
        "Clear 20 stages": ("스테이지 20회 클리어", "ステージを20回クリア"),
        "Summon 10 times": ("10회 소환", "10回召喚"),
        "Combine 10 items": ("아이템 10개 합성", "アイテムを10個合成"),
        "Log in": ("로그인", "ログイン"),
        "Wanderer": ("방랑자", "放浪者"),
        "Pathfinder": ("개척자", "開拓者"),
        "Champion": ("챔피언", "チャンピオン"),
        "Living Legend": ("살아있는 전설", "生ける伝説"),
        "Wing Keeper": ("날개의 수호자", "翼の守り手"),
        "Shield Keeper": ("방패의 수호자", "盾の守り手"),
        "Crown Keeper": ("왕관의 수호자", "王冠の守り手"),
        "Stages": ("스테이지", "ステージ"),
        "Levels": ("레벨", "レベル"),
        "Summons": ("소환", "召喚"),
        "First steps": ("첫걸음", "はじめの一歩"),
        "Chapters": ("챕터", "チャプター"),
        "Stage Walker": ("스테이지 여행자", "ステージの旅人"),
        "Stage Master": ("스테이지 마스터", "ステージの達人"),
    }
)
TITLE_GOAL = Text("Reach level {0}.", "레벨 {0}에 도달하세요.", "レベル{0}に到達しましょう。")
STAGE_GOAL = Text("Clear stage {0}-50", "스테이지 {0}-50 클리어", "ステージ{0}-50をクリア")
LEVEL_GOAL = Text("Reach level {0}", "레벨 {0} 달성", "レベル{0}に到達")
RANKED_TITLE = Text("{0} {1}", "{0} {1}", "{0} {1}")
SUMMON_GOAL = Text("Summon {0} times", "{0}회 소환", "{0}回召喚")
ZONE_GOAL = Text("Clear stage {0}-{1}", "스테이지 {0}-{1} 클리어", "ステージ{0}-{1}をクリア")


def _add_quests(world):
    for quest_type, (first, (reward, amount), quests) in QUESTS.items():
        for quest, (name, trigger, count) in enumerate(quests, first):
            has_next = quest_type == eQUESTTYPE.QUESTTYPE_NEXT and quest + 1 < first + len(quests)
            name_key = world.text(f"quest_{quest}", TEXTS[name])
            world.add(
                "IG_Quest",
                quest,
                dwQuestType=quest_type,
                szQuestName=name_key,
                szQuestName2=name_key,
                dwQuestClearType_1=trigger,
                dwQuestClearCount_1=count,
                dwQuestReward_1=reward,
                dwQuestRewardCount_1=amount,
                dwRepeat=int(quest_type == eQUESTTYPE.QUESTTYPE_REPEAT),
                dwNextQuest=quest + 1 if has_next else 0,
                dwQuestGroup=1,
            )
    for step in range(1, 4):
        world.add(
            "IG_SpecialMission_Reward",
            step,
            dwDate=7,
            dwReward=Currency.DIAMOND,
            dwRewardCount=100 * step,
            dwPointCount=30 * step,
            dwAddIcon=int(step == 3),
        )


# The titles of the title window: base id, type, grade, the hero's level that earns it, its levels above 0 and its
# ability. Level L is the row B + L; levels 0 and every even level carry a reward of title coins.
WINDOW_TITLES = (
    (1000, 0, 1, "Wanderer", 1, 4, Ability.TITLE_ATTACK_PERCENT),
    (1010, 0, 2, "Pathfinder", 1, 3, Ability.TITLE_HP_PERCENT),
    (1020, 0, 3, "Champion", 30, 4, Ability.TITLE_ATTACK_PERCENT),
    (1030, 0, 5, "Living Legend", 400, 0, Ability.TITLE_DEFENCE_PERCENT),
    (2000, 1, 2, "Stage Walker", 1, 2, Ability.TITLE_DEFENCE_PERCENT),
    (2010, 1, 4, "Stage Master", 100, 3, Ability.TITLE_HP_PERCENT),
)
TITLE_LEVEL_COST = 10
TITLE_REWARD_COINS = 30


def _add_titles(world):
    for base, kind, grade, name, level, levels, ability in WINDOW_TITLES:
        name_key = world.text(f"title_{base}", TEXTS[name])
        goal_key = world.text(f"title_{base}_description", TITLE_GOAL.format(level))
        for step in range(levels + 1):
            world.add(
                "IG_title",
                base + step,
                dwServiceStep=1,
                dwTitleType=kind,
                dwGrade=grade,
                szTitleName=name_key,
                szTitleDescription=goal_key,
                dwGainConditionType=eTITLEQUESTTRIGGER.TITLE_QUESTTRIGGER_LEVEL_UP,
                dwConditionCount=level,
                dwTitleGroup=base,
                dwLevel=step,
                dwReputationPoint=TITLE_LEVEL_COST * step,
                dwRewardAbility=ability,
                dwAbilityValue=percent(grade + step),
                dwRewardItem=Currency.TITLE_COIN if step % 2 == 0 else 0,
                dwRewardCount=TITLE_REWARD_COINS * (step + 1) if step % 2 == 0 else 0,
                dwNextID=base + step + 1 if step < levels else 0,
            )


def _add_gold_card_titles(world):
    for first, name, chapter in GOLD_CARD_TITLE_GROUPS:
        for rank in range(GOLD_CARD_TITLES_PER_GROUP):
            title, stage = first + rank, GOLD_CARD_TITLE_STAGES * (rank + 1)
            world.add(
                "IG_title",
                title,
                dwServiceStep=1,
                dwTitleType=GOLD_CARD_TITLE_TYPE,
                dwGrade=rank + 1,
                szTitleName=world.text(f"title_{title}", RANKED_TITLE.format(TEXTS[name], rank + 1)),
                szTitleDescription=world.text(f"title_{title}_description", ZONE_GOAL.format(chapter, stage)),
                dwGainConditionType=eTITLEQUESTTRIGGER.TITLE_QUESTTRIGGER_STAGE_CLEAR,
                dwConditionDetail=zone_id(chapter, stage),
                dwTitleGroup=first,
                dwLevel=rank + 1,
                dwRewardAbility=Ability.CARD_ATTACK_PERCENT,
                dwAbilityValue=percent(rank + 1),
                dwRewardItem=Currency.GOLD_CARD,
                dwRewardCount=10 * (rank + 1),
            )


# The guide's tabs: each has cards of goals, and each goal a filter key of its tab.
GUIDE_SUMMONS = (10, 50)


def _add_guide(world):
    stages = [(STAGE_GOAL.format(chapter), zone_id(chapter, 50)) for chapter in (1, 2, 3)]
    first_stages = [(ZONE_GOAL.format(1, stage), zone_id(1, stage)) for stage in (2, 5, 10)]
    levels = [(LEVEL_GOAL.format(level), level) for level in (2, *GUIDE_LEVELS)]
    summons = [(SUMMON_GOAL.format(count), count) for count in GUIDE_SUMMONS]
    stage, level, summon = (
        eQUESTTRIGGER.QUESTTRIGGER_STAGE_ZONEID,
        eQUESTTRIGGER.QUESTTRIGGER_LEVELUP,
        eQUESTTRIGGER.QUESTTRIGGER_ITEM_SUMMON,
    )
    # Tab -> its cards: (card name, filter name, trigger, pictured item, goals).
    tabs = {
        1: (
            ("First steps", "Stages", stage, Currency.PLUNDER_TICKET, first_stages),
            ("Chapters", "Chapters", stage, Currency.PLUNDER_TICKET, stages),
        ),
        2: (("Levels", "Levels", level, Currency.EXP, levels),),
        3: (("Summons", "Summons", summon, Currency.DIAMOND, summons),),
    }
    for tab, cards in tabs.items():
        filters = {}
        for card_number, (card_name, filter_name, trigger, pictured, goals) in enumerate(cards, 1):
            key = filters.get(filter_name)
            if key is None:
                key = filters[filter_name] = tab * 10 + len(filters) + 1
                world.add(
                    "IG_Contents_guide_filter",
                    key,
                    dwTab=tab,
                    dwVisible=1,
                    szTitle=world.text(f"guide_filter_{key}", TEXTS[filter_name]),
                )
            card_title = world.text(f"guide_card_{tab}_{card_number}", TEXTS[card_name])
            for number, (mission, goal) in enumerate(goals, 1):
                goal_id = tab * 1000 + card_number * 100 + number
                world.add(
                    "IG_Contents_guide",
                    goal_id,
                    dwTabGroup=tab,
                    dwCardGroup=card_number,
                    szCard=card_title,
                    szMission=world.text(f"guide_{goal_id}", mission),
                    dwFilterKey=key,
                    dwRewardItemIndex=[Currency.DIAMOND],
                    dwRewardItemValue=[100 * number],
                    dwCardCondition=trigger,
                    dwCardConditionValue=[goal, 0],
                    dwIcon=items.ICON_BASE + pictured if number % 2 else 0,
                )


def build(world):
    _add_quests(world)
    _add_titles(world)
    _add_gold_card_titles(world)
    _add_guide(world)

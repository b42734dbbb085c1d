"""Quests, special missions, titles and the contents guide."""

from sandbox.wire.enums import eATTENDTYPE, eQUESTTRIGGER, eQUESTTYPE, eTITLEQUESTTRIGGER
from sandbox.world.gear import items, supplies
from sandbox.world.abilities import Ability
from sandbox.world.balance import percent, zone_id
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

# Quests, special missions and attendance
# Quest type -> its first id, its reward, and each quest's name, trigger and count. The ids say the kind as the client
# tells them apart: daily 1-100, repeat 101-1000, every other kind above.
QUESTS = {
    eQUESTTYPE.QUESTTYPE_NEXT: (
        1001,
        (Currency.DIAMOND, 50),
        (
            ("Train with gold", eQUESTTRIGGER.QUESTTRIGGER_STEP_MONEY_ENCAHNT, 5),
            ("Reach level 3", eQUESTTRIGGER.QUESTTRIGGER_LEVELUP, 3),
            ("Clear 3 stages", eQUESTTRIGGER.QUESTTRIGGER_STAGE, 3),
            ("Enchant an item", eQUESTTRIGGER.QUESTTRIGGER_ITEM_ENCAHNT, 1),
            ("Raise a skill", eQUESTTRIGGER.QUESTTRIGGER_SKILL_ECHANT, 1),
        ),
    ),
    eQUESTTYPE.QUESTTYPE_DAILY: (
        1,
        (Currency.DIAMOND, 100),
        (
            ("Clear 20 stages", eQUESTTRIGGER.QUESTTRIGGER_STAGE, 20),
            ("Summon 10 times", eQUESTTRIGGER.QUESTTRIGGER_ITEM_SUMMON, 10),
            ("Train with gold", eQUESTTRIGGER.QUESTTRIGGER_STEP_MONEY_ENCAHNT, 5),
        ),
    ),
    eQUESTTYPE.QUESTTYPE_REPEAT: (
        101,
        (Currency.ENCHANT_STONE, 100),
        (
            ("Combine 10 items", eQUESTTRIGGER.QUESTTRIGGER_ITEM_MIX, 10),
            ("Clear 3 stages", eQUESTTRIGGER.QUESTTRIGGER_STAGE, 3),
        ),
    ),
}
# Special missions: the days, each a list of (name, trigger, count); every mission pays mission stars and diamonds.
MISSION_FIRST = 2001
MISSION_REWARDS = ((Currency.SPECIAL_MISSION_POINT, 30), (Currency.DIAMOND, 50))
MISSION_DAYS = (
    (
        ("Log in", eQUESTTRIGGER.QUESTTRIGGER_SPECIAL_MISSION_ATTEND, 1),
        ("Reach level 3", eQUESTTRIGGER.QUESTTRIGGER_LEVELUP, 3),
    ),
    (
        ("Log in", eQUESTTRIGGER.QUESTTRIGGER_SPECIAL_MISSION_ATTEND, 1),
        ("Reach level 10", eQUESTTRIGGER.QUESTTRIGGER_LEVELUP, 10),
    ),
    (
        ("Log in", eQUESTTRIGGER.QUESTTRIGGER_SPECIAL_MISSION_ATTEND, 1),
        ("Reach level 20", eQUESTTRIGGER.QUESTTRIGGER_LEVELUP, 20),
    ),
)
# The mission bars, by type: the days it runs for and its steps (points needed, reward, count); the last of each is
# the featured one, a box whose contents the window lists.
MISSION_BARS = {
    1: (7, ((30, Currency.DIAMOND, 100), (60, Currency.ENCHANT_STONE, 300), (90, supplies.WEAPON_BOX, 1))),
    2: (14, ((60, Currency.DIAMOND, 200), (120, supplies.ARMOUR_BOX, 1))),
    3: (28, ((90, Currency.DIAMOND, 300), (180, supplies.BOOK_BOX, 1))),
}
ALWAYS = {"dwStartDate": 20240101, "dwEndDate": 20991231, "dwEndTime": 235959}
# Attendance type -> its board's name, its banner and its number of days.
ATTENDANCE_BOARDS = {
    eATTENDTYPE.ATTENDNEW: ("Welcome Week", "banner_welcome", 7),
    eATTENDTYPE.ATTENDDEFAULT: ("Daily Check-In", "banner_daily", 28),
    eATTENDTYPE.ATTENDEVENT1: ("Spring Gathering", "banner_event", 7),
    eATTENDTYPE.ATTENDEVENT2: ("Harvest Gathering", "banner_event", 7),
    eATTENDTYPE.ATTEND_TIME: ("Hourly Gifts", "banner_time", 7),
}
DAY_NAME = Text("Day {0}", "{0}일차", "{0}日目")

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
        "Train with gold": ("골드로 훈련", "ゴールドで訓練"),
        "Enchant an item": ("아이템 강화", "アイテムを強化"),
        "Raise a skill": ("스킬 강화", "スキルを強化"),
        "Clear 20 stages": ("스테이지 20회 클리어", "ステージを20回クリア"),
        "Summon 10 times": ("10회 소환", "10回召喚"),
        "Combine 10 items": ("아이템 10개 합성", "アイテムを10個合成"),
        "Log in": ("로그인", "ログイン"),
        "Reach level 10": ("레벨 10 달성", "レベル10に到達"),
        "Reach level 20": ("레벨 20 달성", "レベル20に到達"),
        "Welcome Week": ("신규 환영 주간", "ウェルカムウィーク"),
        "Daily Check-In": ("매일 출석", "毎日出席"),
        "Spring Gathering": ("봄맞이 출석", "春の出席イベント"),
        "Harvest Gathering": ("수확 출석", "収穫の出席イベント"),
        "Hourly Gifts": ("시간 출석", "時間出席"),
        "Come back every day for a gift.": ("매일 접속하고 선물을 받으세요.", "毎日ログインしてプレゼントをもらおう。"),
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
            _add_quest(
                world,
                quest,
                quest_type,
                name,
                trigger,
                count,
                ((reward, amount),),
                next_quest=quest + 1 if has_next else 0,
            )


def _add_quest(world, quest, quest_type, name, trigger, count, rewards, next_quest=0, group=1):
    name_key = world.text(f"quest_{quest}", TEXTS[name])
    (reward, amount), *second = rewards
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
        dwQuestReward_2=second[0][0] if second else 0,
        dwQuestRewardCount_2=second[0][1] if second else 0,
        dwRepeat=int(quest_type == eQUESTTYPE.QUESTTYPE_REPEAT),
        dwNextQuest=next_quest,
        dwQuestGroup=group,
    )


def _add_missions(world):
    quest = MISSION_FIRST
    for day, missions in enumerate(MISSION_DAYS, 1):
        for name, trigger, count in missions:
            _add_quest(
                world, quest, eQUESTTYPE.QUESTTYPE_SPECIALMISSION, name, trigger, count, MISSION_REWARDS, group=day
            )
            quest += 1
    step_key = 1
    for bar_type, (days, steps) in MISSION_BARS.items():
        for number, (points, reward, count) in enumerate(steps, 1):
            world.add(
                "IG_SpecialMission_Reward",
                step_key,
                dwType=bar_type,
                dwDate=days,
                dwReward=reward,
                dwRewardCount=count,
                dwPointType=Currency.SPECIAL_MISSION_POINT,
                dwPointCount=points,
                dwAddIcon=int(number == len(steps)),
            )
            step_key += 1


def _add_attendance(world):
    subtitle = world.text("attendance_subtitle", TEXTS["Come back every day for a gift."])
    longest = max(days for _, _, days in ATTENDANCE_BOARDS.values())
    day_names = [world.text(f"attendance_day_{day}", DAY_NAME.format(day)) for day in range(1, longest + 1)]
    for board, (name, banner, days) in ATTENDANCE_BOARDS.items():
        title = world.text(f"attendance_{board}", TEXTS[name])
        first = board * 100 + 1
        world.add(
            "IG_AttendanceCall",
            board,
            dwAttendanceType=board,
            szTitle=title,
            szTitle_1=title,
            szTitle_2=subtitle,
            szImage=banner,
            dwStartID=first,
            **ALWAYS,
        )
        for day in range(days):
            item, count = supplies.PRIZES[day % len(supplies.PRIZES)]
            world.add(
                "IG_Attendance",
                first + day,
                dwAttendanceType=board,
                szAttendanceName=day_names[day],
                dwCompensationReward=item,
                dwCompensationCount=count,
                dwAttendanceNextID=first + day + 1 if day + 1 < days else 0,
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
    _add_missions(world)
    _add_attendance(world)
    _add_titles(world)
    _add_gold_card_titles(world)
    _add_guide(world)

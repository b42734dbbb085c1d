"""Attendance boards and the festival, which never ends here."""

from sandbox.wire.enums import eATTENDTYPE, eEVENT_TYPE
from sandbox.world.gear import supplies
from sandbox.world.balance import percent
from sandbox.world.builder import texts
from sandbox.world.currencies import Currency

ALWAYS = {"dwStartDate": 20240101, "dwEndDate": 20991231, "dwEndTime": 235959}

PRIZES = (
    (Currency.DIAMOND, 100),
    (supplies.WEAPON_BOX, 3),
    (Currency.ENCHANT_STONE, 500),
    (supplies.ARMOUR_BOX, 3),
    (supplies.BOOK_BOX, 5),
    (supplies.GOLD_POUCH, 2),
    (Currency.DIAMOND, 500),
)
BOARDS = ((eATTENDTYPE.ATTENDNEW, "Welcome Week", 7), (eATTENDTYPE.ATTENDDEFAULT, "Daily Check-In", 28))
EVENTS = (
    (eEVENT_TYPE.eEVENT_TYPE_SHOP, "Festival Market", Currency.EVENT_COIN_1),
    (eEVENT_TYPE.eEVENT_TYPE_GACHA, "Festival Raffle", Currency.EVENT_COIN_2_GACHA),
    (eEVENT_TYPE.eEVENT_TYPE_DICE, "Festival Board", Currency.EVENT_COIN_3_DICE),
)

TEXTS = texts(
    {
        "Welcome Week": ("신규 환영 주간", "ウェルカムウィーク"),
        "Daily Check-In": ("매일 출석", "毎日出席"),
        "Come back every day for a gift.": ("매일 접속하고 선물을 받으세요.", "毎日ログインしてプレゼントをもらおう。"),
        "Festival Market": ("축제 시장", "お祭りマーケット"),
        "Festival Raffle": ("축제 추첨", "お祭り福引"),
        "Festival Board": ("축제 보드", "お祭りすごろく"),
    }
)


def _add_attendance(world):
    subtitle = world.text("attendance_subtitle", TEXTS["Come back every day for a gift."])
    for board, name, days in BOARDS:
        title = world.text(f"attendance_{board}", TEXTS[name])
        first = board * 100 + 1
        world.add(
            "IG_AttendanceCall",
            board,
            dwAttendanceType=board,
            szTitle=title,
            szTitle_1=title,
            szTitle_2=subtitle,
            dwStartID=first,
        )
        for day in range(days):
            item, count = PRIZES[day % len(PRIZES)]
            world.add(
                "IG_Attendance",
                first + day,
                dwAttendanceType=board,
                szAttendanceName=title,
                dwCompensationReward=item,
                dwCompensationCount=count,
                dwAttendanceNextID=first + day + 1 if day + 1 < days else 0,
            )


def _add_festival(world):
    for event, name, coin in EVENTS:
        world.add(
            "IG_event_schedule",
            event,
            dwEventType=event,
            szTitle=world.text(f"event_{event}", TEXTS[name]),
            dwDropItem=coin,
            dwItemCount=1,
            dwItemRate=percent(10),
            **ALWAYS,
        )
        for key, (item, count) in enumerate(PRIZES, event * 100 + 1):
            world.add(
                "IG_event_item", key, dwSchedule=event, dwGroup=1, dwRewardItem=item, dwItemCount=count, dwLimitCount=5
            )


def build(world):
    _add_attendance(world)
    _add_festival(world)

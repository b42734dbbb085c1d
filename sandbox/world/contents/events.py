"""The festival, which never ends here."""

from sandbox.wire.enums import eEVENT_TYPE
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
EVENTS = (
    (eEVENT_TYPE.eEVENT_TYPE_SHOP, "Festival Market", Currency.EVENT_COIN_1),
    (eEVENT_TYPE.eEVENT_TYPE_GACHA, "Festival Raffle", Currency.EVENT_COIN_2_GACHA),
    (eEVENT_TYPE.eEVENT_TYPE_DICE, "Festival Board", Currency.EVENT_COIN_3_DICE),
)

TEXTS = texts(
    {
        "Festival Market": ("축제 시장", "お祭りマーケット"),
        "Festival Raffle": ("축제 추첨", "お祭り福引"),
        "Festival Board": ("축제 보드", "お祭りすごろく"),
    }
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
    _add_festival(world)

"""The festival, which never ends here."""

from sandbox.wire.enums import eEVENT_TYPE
from sandbox.world.gear import supplies
from sandbox.world.balance import percent
from sandbox.world.builder import texts
from sandbox.world.currencies import Currency

ALWAYS = {"dwStartDate": 20240101, "dwEndDate": 20991231, "dwEndTime": 235959}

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


# The festival's boards. The raffle's two steps hold 100 slots each, shared out among their prizes; the dice board is a
# ring of 16 cells (event item x01 to x16) with rewards for laps.
RAFFLE_STEPS = (
    (1, (2, 5, 8, 15, 20, 20, 30)),
    (2, (3, 5, 10, 12, 20, 20, 30)),
)
LAP_REWARDS = (
    (1, Currency.DIAMOND, 100),
    (2, supplies.WEAPON_BOX, 2),
    (3, Currency.ENCHANT_STONE, 1000),
    (5, supplies.ARMOUR_BOX, 3),
    (10, Currency.DIAMOND, 1000),
)
CELLS, LAPS = 3, 4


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
    raffle, dice = eEVENT_TYPE.eEVENT_TYPE_GACHA, eEVENT_TYPE.eEVENT_TYPE_DICE
    for step, limits in RAFFLE_STEPS:
        first = raffle * 100 + (step - 1) * 10 + 1
        for key, (item, count), limit in zip(range(first, first + len(limits)), supplies.PRIZES, limits):
            world.add(
                "IG_event_item",
                key,
                dwSchedule=raffle,
                dwGroup=step,
                dwRewardItem=item,
                dwItemCount=count * step,
                dwLimitCount=limit,
            )
    for cell in range(1, 17):
        item, count = supplies.PRIZES[(cell - 1) % len(supplies.PRIZES)]
        world.add(
            "IG_event_item", dice * 100 + cell, dwSchedule=dice, dwGroup=CELLS, dwRewardItem=item, dwItemCount=count
        )
    for key, (laps, item, count) in enumerate(LAP_REWARDS, dice * 100 + 51):
        world.add(
            "IG_event_item",
            key,
            dwSchedule=dice,
            dwGroup=LAPS,
            dwRewardItem=item,
            dwItemCount=count,
            dwCondition=laps,
        )


def build(world):
    _add_festival(world)

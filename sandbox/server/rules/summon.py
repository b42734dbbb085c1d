"""The summon store: summons paid in points or by a video, and the rewards of the summon levels."""

from collections import Counter

from sandbox.server import clock, records, tables
from sandbox.server.player import list_name
from sandbox.server.registry import new_day, require, rule
from sandbox.server.rules import mail
from sandbox.wire.enums import eSUMMONTYPE, eUI
from sandbox.wire.errors import ErrorCode
from sandbox.world.contents import shop

# Summon type -> the player's summon index, whose experience, level reward and video it counts.
SUMMON_INDEX = {
    1: eSUMMONTYPE.SUMMONTYPE_WEAPON,
    2: eSUMMONTYPE.SUMMONTYPE_ARMOR,
    13: eSUMMONTYPE.SUMMONTYPE_RELIC,
    5: eSUMMONTYPE.SUMMONTYPE_ACC,
    **{summon_type: eSUMMONTYPE.SUMMONTYPE_FIRE_SLATE + summon_type - 20 for summon_type in range(20, 27)},
    14: eSUMMONTYPE.SUMMONTYPE_RED_DIAMOND,
    31: eSUMMONTYPE.SUMMONTYPE_CARD_WING,
    32: eSUMMONTYPE.SUMMONTYPE_CARD_SHIELD,
    33: eSUMMONTYPE.SUMMONTYPE_CARD_CROWN,
    37: eSUMMONTYPE.SUMMONTYPE_GUARDIANCARD,
    41: eSUMMONTYPE.SUMMONTYPE_RUBY_JACKPOT,
}
SLATES = range(20, 27)
ROOM_LISTS = {14: "FigureData", 31: "GoldCardData", 32: "GoldCardData", 33: "GoldCardData", 37: "GuardianCardData"}
ROOM = 400
JACKPOT = 41
WEEKLY_JACKPOTS = 10
PICK_POWER = 7  # The item that stands for the rubies still to be picked up.
MOST_AT_ONCE = 600
BY_VIDEO = 0
VIDEO_SUMMONS = 30
# The letter that brings the free summons for which the collection had no room, and how long it waits.
BONUS_LETTER = ("UI_mail_summon_bonus_title", "UI_mail_summon_bonus_text")
BONUS_LETTER_DAYS = 30


def level_of(summon_type, experience):
    """Gives the summon level that the experience has reached: the row of the last threshold reached. The last row
    only marks the end of the top level, which is the one below it, as the store shows it."""
    level, levels = 0, 0
    for row in tables.table("IG_summonstore").values():
        if row["dwsummontype"] == summon_type:
            levels = max(levels, row["dwsummonLv"])
            if row["dwsummonexp"] <= experience:
                level = max(level, row["dwsummonLv"])
    return min(level, max(levels - 1, 1))


def index_of(summon_type):
    require(summon_type in SUMMON_INDEX, ErrorCode.ERROR_TABLE)
    return SUMMON_INDEX[summon_type]


def free_room(player, summon_type):
    held = [item for item in player.record[ROOM_LISTS[summon_type]] if item["nItemID"] and item["nCount"] > 0]
    return max(ROOM - len(held), 0)


def bonus_of(row, count):
    """The summons that a row adds to every ten, as its buttons say ("x10 (+2)"): they are drawn free."""
    return row["dwvalue1"] * (count // 10)


def pay(player, row, payment, count, index):
    if payment == BY_VIDEO:
        first = tables.row("IG_summonstore", row["dwsummontype"] * 10000 + 1)
        videos = player.record["SummonADReward"]
        require(first["dwADtype"] == 1 and count <= VIDEO_SUMMONS, ErrorCode.ERROR_CONDITION)
        require(index < len(videos) and videos[index] == 0, ErrorCode.ERROR_NEED_AD_LIMIT_COUNT)
        videos[index] = 1
        return
    require(payment in (1, 2) and len(row["dwitemID"]) >= payment, ErrorCode.ERROR_CONDITION)
    item, price = row["dwitemID"][payment - 1], row["dwitemcount"][payment - 1] * count
    if item == PICK_POWER:
        record = player.record
        require(price <= record["nMaxRuby"] - record["nGainRuby"], ErrorCode.ERROR_CONDITION)
        record["nGainRuby"] += price
    else:
        player.take(item, price)


def draw(player, row, count):
    """Gives item id -> count for so many summons, and the lucky effect of a slate summon."""
    items, rates = row["dwreward"], row["dwrewardRate"]
    entries = [(item, rates[place] if place < len(rates) else 0) for place, item in enumerate(items) if item]
    require(entries, ErrorCode.ERROR_TABLE)
    weights = [rate for _, rate in entries]
    each = max(row["dwSummonCount"], 1)
    gains = Counter()
    for _ in range(count):
        gains[player.random.choices([item for item, _ in entries], weights if sum(weights) else None)[0]] += each
    lucky = 0
    if row["dwsummontype"] in SLATES:
        roll = player.random.randrange(shop.SUMMON_RATE_WHOLE)
        if roll < row["dwSummonCRITRate2"]:
            lucky, extra = 2, row["dwSummonCRITCount2"]
        elif roll < row["dwSummonCRITRate2"] + row["dwSummonCRITRate1"]:
            lucky, extra = 1, row["dwSummonCRITCount1"]
        if lucky:
            gains[player.random.choice([item for item, _ in entries])] += extra * max(row["dwSummonBonus"], 1)
    return gains, lucky


@rule("SUMMON_OPEN")
def summon(player, request):
    asked = tables.row("IG_summonstore", request.nSummonID)
    summon_type = asked["dwsummontype"]
    index = index_of(summon_type)
    record = player.record
    require(1 <= request.nCount <= MOST_AT_ONCE, ErrorCode.ERROR_CONDITION)
    # A card that was drawn before its last summon's reply names the level it had: the level now is the one that counts.
    experience = record["nSummonExp"]
    require(index < len(experience), ErrorCode.ERROR_TABLE)
    row = tables.row("IG_summonstore", summon_type * 10000 + max(level_of(summon_type, experience[index]), 1))
    # The paid summons must fit the collection, as the store checks before it asks. The free ones take what room is
    # left, and those that find none come by mail, so that a full collection loses none of what the button promised.
    bonus = bonus_of(row, request.nCount)
    kept = bonus
    if summon_type in ROOM_LISTS:
        room = free_room(player, summon_type)
        require(request.nCount <= room, ErrorCode.ERROR_INVENTORY_OVER)
        kept = min(bonus, room - request.nCount)
    if summon_type == JACKPOT:
        require(record["nWeeklySummonCount"] + request.nCount <= WEEKLY_JACKPOTS, ErrorCode.ERROR_CONDITION)
        record["nWeeklySummonCount"] += request.nCount
    pay(player, row, request.nType, request.nCount, index)
    gains, lucky = draw(player, row, request.nCount + kept)
    for item, count in gains.items():
        player.give(item, count)
    if kept < bonus:
        posted, _ = draw(player, row, bonus - kept)
        mail.add_mail(player, *BONUS_LETTER, dict(posted), BONUS_LETTER_DAYS)
    experience[index] += request.nCount
    return {
        "RewardItem": [records.make("_REWARD_ITEM", nItemID=item, nCount=count) for item, count in gains.items()],
        "nLucky": lucky,
        "nSummontype": index,
        "nSummonExp": experience,
        "SummonADReward": record["SummonADReward"],
        "nGainRuby": record["nGainRuby"],
        "nMaxRuby": record["nMaxRuby"],
        "nWeeklySummonCount": record["nWeeklySummonCount"],
    }


@rule("SUMMON_LEVEL_UP_REWARD")
def claim_level_reward(player, request):
    """Claims the next level reward that the player has reached. The id names the claimed level, which a client may
    send again before it has the reply: the server's own count decides which reward it is."""
    summon_type = request.nSummonID // 10000
    index = index_of(summon_type)
    claimed_levels, experience = player.record["nSummonLev"], player.record["nSummonExp"]
    require(index < len(claimed_levels) and index < len(experience), ErrorCode.ERROR_TABLE)
    claimed = claimed_levels[index]
    require(claimed < level_of(summon_type, experience[index]), ErrorCode.ERROR_CONDITION)
    row = tables.row("IG_summonstore", summon_type * 10000 + claimed)
    item, count = row["dwlvreward"][0] if row["dwlvreward"] else 0, row["dwlvrewardcount"]
    require(item, ErrorCode.ERROR_CONDITION)
    claimed_levels[index] = claimed + 1
    # The reply carries the records of the bag's items; points and the rest come by a reward push.
    if tables.point_of(item) or list_name(item) != "ItemData":
        player.reward({item: count}, eUI.eUI_NONE)
        return {"ItemData": [], "nSummonLev": claimed_levels}
    player.give(item, count)
    return {"ItemData": [player.item(item)], "nSummonLev": claimed_levels}


MONDAY = 0  # The week begins on the day after the server's weekly reset, as clock.next_resets() has it.


@new_day
def begin_summon_period(player, period):
    """A new day gives back the day's video summons; a new week, or a day that begins one, the week's jackpots. The
    daily-information push carries both."""
    player.record["SummonADReward"] = [0] * len(player.record["SummonADReward"])
    if period == "week" or clock.now().weekday() == MONDAY:
        player.record["nWeeklySummonCount"] = 0

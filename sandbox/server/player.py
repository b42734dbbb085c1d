"""One player, and the operations that most rules need."""

import random

from sandbox.server import records, registry, tables
from sandbox.server.registry import require
from sandbox.wire.enums import REDDOTMASK, eITEMTYPE, ePOINT, eUI
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import MAX_POINT
from sandbox.world.gear.supplies import GROUPS_OF_GROUPS


RATE_UNIT = 10_000

ACCESSORY_SLOTS = (5, 6, 7, *range(20, 26))
PACK_TYPES = (
    eITEMTYPE.ITEMTYPE_PACK_MAXSTAGE_EXP,
    eITEMTYPE.ITEMTYPE_PACK_MAXSTAGE_GOLD,
    eITEMTYPE.ITEMTYPE_PACK_NORM_ITEM,
    eITEMTYPE.ITEMTYPE_PACK_LEVEL_ITEM,
    eITEMTYPE.ITEMTYPE_PACK_FIGURE_ITEM,
)
# Lists whose items are separate pieces, told apart by slot id, with the equip slots that belong to each.
PIECE_LISTS = {
    "FigureData": range(26, 29),
    "TrophyData": range(29, 30),
    "GoldCardData": range(51, 54),
    "GuardianCardData": range(92, 100),
}
# Conjurants are kept in groups of their kind, from the first kind's equip slot on, each in the place of its last digit.
FIRST_CONJURANT_SLOT = 33
SHORTAGE_CODES = {
    ePOINT.DIAMOND: ErrorCode.ERROR_NEED_DIAMOND,
    ePOINT.RED_DIAMOND: ErrorCode.ERROR_NEED_RED_DIAMOND,
    ePOINT.RAID_TICKET: ErrorCode.ERROR_NEED_RAID_TICKET,
}


def list_name(item_id):
    """Gives the member of the player record that holds such items."""
    item = tables.row("IG_item", item_id)
    if item["dwItemType"] in PACK_TYPES:
        return "Inventory"
    if item["dwEquipItemType"] in ACCESSORY_SLOTS:
        return "AccData"
    return next((name for name, slots in PIECE_LISTS.items() if item["dwEquipItemType"] in slots), "ItemData")


class Player:
    def __init__(self, record, notes):
        self.record = record  # The _USER_DATA, but for its ability block, which is computed when it is sent.
        self.notes = notes  # What only the server knows. Any JSON values.
        self.pushes = []
        self.timers = []
        self.luck = None  # The name of the request being answered, whose rolls draw from a sequence of their own.
        self._randoms = {}

    @property
    def id(self):
        return self.record["dwPlayerID"]

    @property
    def points(self):
        return self.record["llPoint"]

    def next_number(self, counter):
        self.notes[counter] = self.notes.get(counter, 0) + 1
        return self.notes[counter]

    @property
    def random(self):
        """The same player making the same requests of a kind has the same luck, whatever came between them.

        Each kind of request counts its own rolling requests, so that the rolls of one feature never move those of
        another; what no request asks for (a new player, a command) draws from a sequence of its own too.
        """
        if self.luck not in self._randoms:
            if self.luck is None:
                seed = f"{self.id}/{self.next_number('rolls')}"
            else:
                seed = f"{self.id}/{self.luck}/{self.next_number(f'rolls.{self.luck}')}"
            self._randoms[self.luck] = random.Random(seed)
        return self._randoms[self.luck]

    def roll(self, rate):
        """Is true rate times in 10000."""
        return self.random.randrange(RATE_UNIT) < rate

    def draw(self, group_id):
        """Gives an item of the reward group by its rates; a group of groups draws again from the group drawn."""
        group = tables.row("IG_item_Rewardgroup", group_id)
        drawn = self.random.choices(group["dwreward"], group["dwrewardrate"])[0]
        return self.draw(drawn) if group["dwtype"] == GROUPS_OF_GROUPS else drawn

    # Belongings. An item id may stand for a point.

    def item(self, item_id):
        """Gives the _ITEM_DATA of an owned item, or None."""
        return next((item for item in self.record[list_name(item_id)] if item["nItemID"] == item_id), None)

    def conjurant(self, item_id):
        """Gives the _CONJURANT_INFO of a conjurant that the player holds, or None."""
        infos = self._conjurant_places(item_id)
        return next((info for info in infos if info["nItemID"] == item_id), None)

    def _conjurant_places(self, item_id):
        row = tables.row("IG_item", item_id)
        if row["dwItemType"] != eITEMTYPE.ITEMTYPE_BATTLE_CONJURANT:
            return []
        groups = self.record["BattleConjurantData"]
        group = row["dwEquipItemType"] - FIRST_CONJURANT_SLOT
        require(0 <= group < len(groups), ErrorCode.ERROR_TABLE)
        return groups[group]["BattleConjurant"]

    def count(self, item_id):
        if point := tables.point_of(item_id):
            return self.points[point]
        if places := self._conjurant_places(item_id):
            return int(any(info["nItemID"] == item_id for info in places))
        return sum(item["nCount"] for item in self.record[list_name(item_id)] if item["nItemID"] == item_id)

    def spend(self, point, amount):
        """Takes points, or refuses the request."""
        require(0 <= amount <= self.points[point], SHORTAGE_CODES.get(point, ErrorCode.ERROR_CONDITION))
        self.points[point] -= amount

    def take(self, item_id, count):
        """Takes points or stacked items, or refuses the request. A stack that is used up stays, with its enchant."""
        if point := tables.point_of(item_id):
            self.spend(point, count)
            return
        item = self.item(item_id)
        require(item and 0 <= count <= item["nCount"], ErrorCode.ERROR_CONDITION)
        item["nCount"] -= count

    def give(self, item_id, count=1):
        """Adds points or items without telling the client."""
        if point := tables.point_of(item_id):
            self.points[point] = min(self.points[point] + count, MAX_POINT)
        elif places := self._conjurant_places(item_id):
            place, row = item_id % 10 - 1, tables.row("IG_item", item_id)
            require(0 <= place < len(places), ErrorCode.ERROR_TABLE)
            if places[place]["nItemID"] != item_id:
                fields = {"nItemID": item_id, "nAbilityIndex": row["dwItemAbilityIndex"]}
                places[place] = records.make("_CONJURANT_INFO", **fields)
        elif list_name(item_id) in PIECE_LISTS:
            for _ in range(count):
                self.add_piece(item_id)
        else:
            (self.item(item_id) or self._add_item(item_id))["nCount"] += count

    def add_piece(self, nItemID, **fields):
        """Adds one figure, card or trophy, with a slot id of its own unless the fields give one."""
        require(list_name(nItemID) in PIECE_LISTS, ErrorCode.ERROR_TABLE)
        defaults = {"nCount": 1, "nSlotID": fields.get("nSlotID") or self.next_number("slots")}
        return self._add_item(nItemID, **defaults | self._piece_fields(nItemID) | fields)

    def _piece_fields(self, item_id):
        """A gold card costs what a roll within its grade's range gives."""
        if list_name(item_id) != "GoldCardData":
            return {}
        costs = tables.table("IG_GolenCard_Cost").get(tables.row("IG_item", item_id)["dwGradeMain"])
        if not costs:
            return {}
        choices = [costs["dwCostMin"], costs["dwCostMax"]]
        return {"nCost": self.random.choices(choices, costs["dwCostRate"][: len(choices)])[0]}

    def _add_item(self, item_id, **fields):
        item = records.make("_ITEM_DATA", nItemID=item_id, nRedDot=REDDOTMASK.NEW, **fields)
        self.record[list_name(item_id)].append(item)
        for step in registry.NEW_ITEM_STEPS:
            step(self, item)
        return item

    # Pushes

    def push(self, name, **fields):
        """Queues a push, named like a request ("AURA_INFO"). Its ability block and llPoint are filled in."""
        self.pushes.append((name, fields))

    def later(self, seconds, function):
        """Calls function(player) after that time and sends what it pushes, if the connection is still there."""
        self.timers.append((seconds, function))

    def reward(self, gains, shown=eUI.eUI_NONE):
        """Gives item id -> count, and tells the client."""
        points, items = [], []
        for item_id, count in gains.items():
            if count > 0:
                self.give(item_id, count)
                entry = records.make("_REWARD_ITEM", nItemID=item_id, nCount=count)
                (points if tables.point_of(item_id) else items).append(entry)
        totals = {key: self.record[key] for key in ("nGainRuby", "nMaxRuby", "GuildBuff")}
        self.push("PLAYER_REWARD", eUI=shown, RewardPoint=points, RewardItem=items, **totals)

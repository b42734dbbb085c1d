"""Option lines: rerolling the unlocked ones, locking them, and buying one outright, for every family of items."""

from sandbox.server import records, tables
from sandbox.server.registry import require, rule
from sandbox.server.rules.companions import MERCENARY_TYPES, first_of, group_of
from sandbox.server.rules.inventory import float32, owned_piece
from sandbox.wire.enums import eEQUIPSLOT, eITEMTYPE, ePOINT
from sandbox.wire.errors import ErrorCode

LINES = 5
SELECTED = 4
MANUAL_GRADE = 1
SHOP_GRADES = AUTO_GRADES = (5, 6)
PET_BASE = 101000
STAR_STEP = 1000


class Family:
    """How the requests of one family name their record, and the members of their replies."""

    def __init__(self, key, reply, point="OPTION_SMITHING_STONE"):
        self.key = key  # The request member that names the record.
        self.reply = reply  # The reply member that carries it.
        self.point = point  # The point that a change reply reports, whatever the item's cost.


ITEMS = Family("nItemID", "ItemData")
ACCESSORIES = Family("nItemID", "AccData")
FIGURES = Family("nSlotID", "FigureData")
GOLD_CARDS = Family("nSlotID", "GoldCardData")
GUARDIAN_CARDS = Family("nSlotID", "GuardianCardData", point="CHALLENGE_ESSENCE")
TROPHIES = Family("nSlotID", "TrophyData", point="CHALLENGE_ESSENCE")
CONJURANTS = Family("nType", "BattleConjurantData", point="option_smithing_stone")
# By the first words of the requests' names.
FAMILIES = {
    "": ITEMS,
    "ACC_": ACCESSORIES,
    "FIGURE_": FIGURES,
    "GOLDCARD_": GOLD_CARDS,
    "GUARDIANCARD_": GUARDIAN_CARDS,
    "TROPHY_": TROPHIES,
    "BATTLE_CONJURANT_": CONJURANTS,
}


class Target:
    """The record whose lines a request changes, the item that its rows belong to, and its ability row."""

    def __init__(self, family, record, item_id, opened=None):
        self.family = family
        self.record = record
        self.row = tables.row("IG_item", item_id)
        self.abilities = tables.table("IG_item_ability").get(_ability_key(record, item_id, self.row))
        require(self.abilities and self.abilities["dwRanAbilityGroup"], ErrorCode.ERROR_TABLE)
        require(self.abilities["dwRanAbilityMaxCount"] > 0, ErrorCode.ERROR_TABLE)
        lines = record["RandomAbility"]
        lines += [records.make("_RANDOM_ABILITY") for _ in range(LINES - len(lines))]
        self.lines = lines
        if opened is None:
            skin = self.row["dwEquipItemType"] == eEQUIPSLOT.EQUIPSLOT_SKIN
            opened = self.abilities["dwRanAbilityMaxCount"] if skin else record["nExpansionLevel"]
        self.opened = min(opened, self.abilities["dwRanAbilityMaxCount"], LINES)

    def open_lines(self):
        return self.lines[: self.opened]

    def locked(self):
        return sum(line["nLock"] == 1 for line in self.open_lines())

    def reply(self):
        if self.family is CONJURANTS:
            return {key: self.record[key] for key in ("nType", "nExpansionLevel", "RandomAbility")}
        return self.record


def _ability_key(record, item_id, row):
    """Accessories and pets take the row of their stars."""
    if row["dwEquipItemType"] in range(eEQUIPSLOT.EQUIPSLOT_COMB1, eEQUIPSLOT.EQUIPSLOT_NEKLACE1 + 1):
        return item_id + record["nStarGradeLevel"]
    if row["dwEquipItemType"] in range(eEQUIPSLOT.EQUIPSLOT_PET1_1, eEQUIPSLOT.EQUIPSLOT_PET2_5 + 1):
        return PET_BASE + item_id % 1000 + record["nStarGradeLevel"] * STAR_STEP
    return row["dwItemAbilityIndex"]


def _is_conjurant_of(row, slot):
    return row["dwItemType"] == eITEMTYPE.ITEMTYPE_BATTLE_CONJURANT and row["dwEquipItemType"] == slot


def _family_of(request_name):
    prefix = request_name.rsplit("OPTION_", 1)[0]
    return FAMILIES["ACC_" if prefix == "ITEM_" else prefix]


def find(player, family, request, either=False):
    """Gives the Target that the request names. The item lock request serves items and accessories alike."""
    identifier = getattr(request, family.key)
    if family is CONJURANTS:
        group = group_of(player, identifier)
        kinds = [key for key, row in tables.table("IG_item").items() if _is_conjurant_of(row, identifier)]
        require(kinds, ErrorCode.ERROR_TABLE)
        return Target(family, group, min(kinds))
    if family in (ITEMS, ACCESSORIES):
        item = player.item(identifier)
        require(item, ErrorCode.ERROR_OWN)
        owner = ACCESSORIES if item in player.record["AccData"] else ITEMS
        require(either or owner is family, ErrorCode.ERROR_TABLE)
        opened = None
        if tables.row("IG_item", identifier)["dwItemType"] in MERCENARY_TYPES:
            # A company's lines open with its first mercenary.
            first = player.item(first_of(identifier))
            opened = first["nExpansionLevel"] if first else 0
        return Target(owner, item, identifier, opened)
    piece = owned_piece(player, family.reply, identifier)
    return Target(family, piece, piece["nItemID"])


def set_line(line, group, grade):
    row = tables.row("IG_Random_ability", group)
    values = row["dwabilitycount"]
    line.update(nGroup=group, nGrade=grade, nIndex=row["dwabilityIndex"], nPoint=values[grade - 1])


def option_lines(lines):
    """Gives whole option lines from ones that may name only their nGroup, nGrade and nLock."""
    whole = []
    for given in lines:
        line = records.make("_RANDOM_ABILITY", **given)
        if line["nGroup"] and not line["nIndex"]:
            set_line(line, line["nGroup"], line["nGrade"])
        whole.append(line)
    return whole


def group_rows(target):
    """The random-ability rows of the item's group, with their weights."""
    group = tables.row("IG_Random_ability_group", target.abilities["dwRanAbilityGroup"])
    rows = tables.table("IG_Random_ability")
    pairs = [(key, rate) for key, rate in zip(group["dwGroup"], group["dwGrouprate"]) if key and key in rows]
    require(pairs, ErrorCode.ERROR_TABLE)
    return pairs


def _draw(player, choices, weights):
    weights = [max(weight, 0) for weight in weights]
    require(sum(weights) > 0, ErrorCode.ERROR_TABLE)
    return player.random.choices(choices, weights)[0]


def roll(player, target, line):
    pairs = group_rows(target)
    group = _draw(player, [key for key, _ in pairs], [rate for _, rate in pairs])
    rates = tables.row("IG_Random_ability", group)["dwabilityrate"]
    set_line(line, group, _draw(player, range(1, len(rates) + 1), rates))


@rule(*(f"{prefix}OPTION_CHANGE" for prefix in FAMILIES))
def change(player, request):
    """Rerolls every unlocked open line. Each locked one makes the reroll cost once more."""
    family = _family_of(records.request_name(vars(request)))
    target = find(player, family, request)
    require(request.nAuto in (0, 1) and len(request.nSelect) == SELECTED, ErrorCode.ERROR_CONDITION)
    if request.nAuto:
        abilities = {tables.row("IG_Random_ability", key)["dwabilityIndex"] for key, _ in group_rows(target)}
        require(request.nGrade in AUTO_GRADES, ErrorCode.ERROR_CONDITION)
        require(all(not wanted or wanted in abilities for wanted in request.nSelect), ErrorCode.ERROR_CONDITION)
    else:
        require(request.nGrade == MANUAL_GRADE and not any(request.nSelect), ErrorCode.ERROR_CONDITION)
    require(target.locked() < target.opened, ErrorCode.ERROR_CONDITION)
    cost = target.abilities["dwRanAbilitycostvalue"] * (1 + target.locked())
    player.take(target.abilities["dwRanAbilitycostIndex"], cost)
    for line in target.open_lines():
        if line["nLock"] != 1:
            roll(player, target, line)
    return {target.family.reply: target.reply(), target.family.point: player.points[ePOINT[family.point.upper()]]}


def lock_array(request):
    require(len(request.nSlots) == LINES and all(lock in (0, 1) for lock in request.nSlots), ErrorCode.ERROR_CONDITION)
    return request.nSlots


@rule(*(f"{'ITEM_' if prefix in ('', 'ACC_') else prefix}OPTION_LOCK" for prefix in FAMILIES if prefix != "ACC_"))
def lock(player, request):
    family = _family_of(records.request_name(vars(request)))
    target = find(player, family, request, either=family is ACCESSORIES)
    for line, locked in zip(target.lines, lock_array(request)):
        line["nLock"] = locked
    return {target.family.reply: target.reply()}


def shop_price(abilities, opened, locked, cost_value, group_rate):
    """What buying a line costs, reckoned in the widths and steps of the client, whose figure the player accepts."""
    unlocked = opened - locked
    if unlocked < 1 or group_rate == 0:
        return 0
    factor = float32(10000 / group_rate)
    lines_cost = (opened * cost_value + 2**31) % 2**32 - 2**31
    base = int(float(abilities * lines_cost) * factor)
    multiplier = float32(float32((unlocked - 1) * float32(0.2)) + 1)
    return int(float32(multiplier * float32(base)))


def buy_lines(player, target, request):
    """Writes the chosen option at the chosen grade onto every unlocked open line of the target, at the shop's price."""
    require(request.nSlots == [line["nLock"] for line in target.lines], ErrorCode.ERROR_CONDITION)
    require(request.nGrade in SHOP_GRADES, ErrorCode.ERROR_CONDITION)
    pairs = group_rows(target)
    require(request.nGroup in [key for key, _ in pairs], ErrorCode.ERROR_CONDITION)
    # The price takes the rate of the group's last row, whichever option is bought.
    rates = tables.row("IG_Random_ability", pairs[-1][0])["dwabilityrate"]
    rate = rates[request.nGrade - 1] if request.nGrade <= len(rates) else 0
    unlocked = [line for line in target.open_lines() if line["nLock"] != 1]
    require(unlocked and rate > 0, ErrorCode.ERROR_CONDITION)
    require(
        not any(line["nGroup"] == request.nGroup and line["nGrade"] >= request.nGrade for line in unlocked),
        ErrorCode.ERROR_SAME_INDEX,
    )
    cost_value = target.abilities["dwRanAbilitycostvalue"]
    price = shop_price(len(pairs), target.opened, target.locked(), cost_value, rate)
    player.take(target.abilities["dwRanAbilitycostIndex"], price)
    for line in unlocked:
        set_line(line, request.nGroup, request.nGrade)


@rule(*(f"{prefix}OPTION_BUY" for prefix in FAMILIES))
def buy(player, request):
    """Writes the chosen option at the chosen grade onto every unlocked open line."""
    family = _family_of(records.request_name(vars(request)))
    target = find(player, family, request)
    buy_lines(player, target, request)
    if family is CONJURANTS:
        lines = {key: target.record[key] for key in ("nExpansionLevel", "RandomAbility")}
        return {family.reply: records.make("_ITEM_DATA", nSlotID=request.nType, **lines)}
    return {family.reply: target.reply()}

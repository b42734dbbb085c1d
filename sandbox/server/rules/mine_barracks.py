"""The barracks of the base: its level, recruiting in its slots, and the soldiers' teams, enchants, locks and sales."""

from datetime import timedelta

from sandbox.server import arcana, clock, tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.wire.enums import ePOINT, eRECRUITTYPE, eSOLDIERRECRUITSTATE
from sandbox.wire.errors import ErrorCode
from sandbox.world.balance import percent
from sandbox.world.contents import barracks as world

TEAM_SIZE = 5
ATTACK, DEFENCE = 0, 1
TEAMS = ("AttackEquip", "DefenceEquip")
FIRST_SERIAL = 1


def free_slot():
    return {"nRecruitID": 0, "nRecruitType": 0, "eRecruitState": 0, "nCompleteDate": 0, "nCompleteTime": 0}


@arcana.part("Barrack")
def fresh_barracks(player):
    """Barracks not built yet: level 0, a full gauge, a recruit entry for each slot that the window shows."""
    return {
        "nID": world.barracks_id(0),
        "nLevel": 0,
        "nSoldierGage": 100,
        "GageTimeDate": 0,
        "GageTimeTime": 0,
        "SoldierRecruit": [free_slot() for _ in range(world.RECRUIT_SLOTS)],
        "nSoldierSerial": FIRST_SERIAL,
        "AttackEquip": [0] * TEAM_SIZE,
        "DefenceEquip": [0] * TEAM_SIZE,
        "SoldierData": [],
    }


def require_open(player):
    """The barracks answer nothing before the base is open."""
    require(player.record["Arcana"]["nState"] != 0, ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)


def barracks_of(player):
    return arcana.base(player)["Barrack"]


def materials(player, *item_ids):
    """The new totals of these items, as base replies carry them."""
    return [{"nMaterialID": item, "nCount": player.count(item)} for item in dict.fromkeys(item_ids) if item]


def soldier_of(barracks, serial):
    soldier = next((soldier for soldier in barracks["SoldierData"] if soldier["nSerial"] == serial), None)
    require(serial and soldier, ErrorCode.ERROR_NOT_EXIST)
    return soldier


def team_of(barracks, serial):
    return next((team for team, key in enumerate(TEAMS) if serial in barracks[key]), None)


def teams(barracks):
    return {key: barracks[key] for key in TEAMS}


def slot_of(barracks, request):
    require(0 <= request.nSlot < len(barracks["SoldierRecruit"]), ErrorCode.ERROR_CONDITION)
    return barracks["SoldierRecruit"][request.nSlot]


def slot_opens_at(index):
    """The level whose row first has the slot, as the client reads the table; None when no level has it."""
    return next(
        (world.level_of(key) for key, row in tables.table("IG_Barrack").items() if row["dwRecruitSlot"] > index), None
    )


def recruit_level(barracks):
    row = tables.table("IG_Barrack").get(world.barracks_id(barracks["nLevel"]))
    return row["dwRecruitLv"] if row else 1


def make_soldier(player, barracks, recruit_row):
    """A new soldier of the recruitment's grades, with a special ability of a type drawn at random."""
    armies = recruit_row["dwArmy"]
    soldier_id = player.random.choices([army["id"] for army in armies], [army["rate"] for army in armies])[0]
    grade = world.grade_of(soldier_id)
    soldier_type = player.random.choice(list(world.TYPES))
    ability_grade = player.random.randrange(min(grade, 6))
    serial = barracks["nSoldierSerial"]
    barracks["nSoldierSerial"] += 1
    barracks["SoldierData"].append(
        {
            "nSerial": serial,
            "nID": soldier_id,
            "nEnchant": 0,
            "nLock": 0,
            "SpeAbility": [
                {
                    "nID": player.random.choice(world.TYPES[soldier_type][2]),
                    "nCount": percent(2) * (ability_grade + 1),
                    "nType": soldier_type,
                    "nGrade": ability_grade,
                }
            ],
        }
    )


def finish(player, barracks, slot):
    """A recruitment that ends brings its soldier; the slot then waits to be collected."""
    make_soldier(player, barracks, tables.row("IG_Recruit", slot["nRecruitID"]))
    slot.update(eRecruitState=eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_REWARD, nCompleteDate=0, nCompleteTime=0)


@arcana.on_load
def finish_overdue(player, base, now):
    for slot in base["Barrack"]["SoldierRecruit"]:
        if slot["eRecruitState"] != eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_ING:
            continue
        end = arcana.end_time(slot, "nCompleteDate", "nCompleteTime")
        if end is None or end <= now:
            finish(player, base["Barrack"], slot)


@ability_source("PlunderSystem")
def barracks_abilities(player):
    """What the barracks' level gives: looting yield and the attack team's factors."""
    level = player.notes.get("arcana", {}).get("Barrack", {}).get("nLevel", 0)
    row = tables.table("IG_Barrack").get(world.barracks_id(level))
    for line in row["Ability"] if level and row else ():
        yield line["index"], line["count"]


@rule("BARRACK_LEVELUP")
def level_up(player, request):
    require_open(player)
    barracks = barracks_of(player)
    row = tables.table("IG_Barrack").get(world.barracks_id(barracks["nLevel"] + 1))
    require(row, ErrorCode.ERROR_MAX_LEVEL)
    for material in row["Material"]:
        if material["dwItemID"]:
            player.take(material["dwItemID"], material["dwAmount"])
    barracks["nLevel"] += 1
    return {"Materials": materials(player, *(m["dwItemID"] for m in row["Material"])), "Barrack": barracks}


@rule("SOLDIER_RECRUIT")
def recruit(player, request):
    require_open(player)
    barracks = barracks_of(player)
    slot = slot_of(barracks, request)
    opens_at = slot_opens_at(request.nSlot)
    require(barracks["nLevel"] and opens_at is not None and opens_at <= barracks["nLevel"], ErrorCode.ERROR_CONDITION)
    require(slot["eRecruitState"] == eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_NONE, ErrorCode.ERROR_CONDITION)
    level = recruit_level(barracks)
    kinds = {
        level + world.BASIC_RECRUIT: eRECRUITTYPE.eRECRUITTYPE_BASIC,
        level + world.RARE_RECRUIT: eRECRUITTYPE.eRECRUITTYPE_RARE,
    }
    require(request.nIndex in kinds, ErrorCode.ERROR_CONDITION)
    row = tables.row("IG_Recruit", request.nIndex)
    for material in row["Material"]:
        if material["dwItemID"]:
            player.take(material["dwItemID"], material["dwAmount"])
    slot.update(
        nRecruitID=request.nIndex,
        nRecruitType=kinds[request.nIndex],
        eRecruitState=eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_ING,
        **arcana.end_of(clock.now() + timedelta(seconds=row["dwRecruitTime"]), "nCompleteDate", "nCompleteTime"),
    )
    return {"Materials": materials(player, *(m["dwItemID"] for m in row["Material"])), "Barrack": barracks}


@rule("SOLDIER_IMMEDIATE_RECRUIT")
def finish_now(player, request):
    require_open(player)
    barracks = barracks_of(player)
    slot = slot_of(barracks, request)
    require(slot["eRecruitState"] == eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_ING, ErrorCode.ERROR_CONDITION)
    row = tables.row("IG_Recruit", slot["nRecruitID"])
    player.take(row["dwFinMaterial"], row["dwFinCost"])
    finish(player, barracks, slot)
    return {"Materials": materials(player, row["dwFinMaterial"]), "Barrack": barracks}


@rule("SOLDIER_RECRUIT_REWARD")
def collect(player, request):
    require_open(player)
    barracks = barracks_of(player)
    slot = slot_of(barracks, request)
    require(slot["eRecruitState"] == eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_REWARD, ErrorCode.ERROR_CONDITION)
    slot.update(free_slot())
    return {"Materials": [], "Barrack": barracks}


@rule("SOLDIER_EQUIP")
def equip(player, request):
    require_open(player)
    barracks = barracks_of(player)
    soldier_of(barracks, request.nSoldierSerial)
    require(request.nSelect in (ATTACK, DEFENCE), ErrorCode.ERROR_CONDITION)
    require(team_of(barracks, request.nSoldierSerial) is None, ErrorCode.ERROR_CONDITION)
    team = barracks[TEAMS[request.nSelect]]
    require(0 in team, ErrorCode.ERROR_MAX_ADD_COUNT)
    team[team.index(0)] = request.nSoldierSerial
    return teams(barracks)


@rule("SOLDIER_UNEQUIP")
def unequip(player, request):
    require_open(player)
    barracks = barracks_of(player)
    require(request.nSelect in (ATTACK, DEFENCE), ErrorCode.ERROR_CONDITION)
    team = barracks[TEAMS[request.nSelect]]
    require(request.nSoldierSerial and request.nSoldierSerial in team, ErrorCode.ERROR_CONDITION)
    team[team.index(request.nSoldierSerial)] = 0
    return teams(barracks)


@rule("SOLDIER_SELL")
def sell(player, request):
    require_open(player)
    barracks = barracks_of(player)
    soldier = soldier_of(barracks, request.nSoldierSerial)
    require(soldier["nLock"] == 0, ErrorCode.ERROR_ALREADY_LOCK_FIGURE)
    require(team_of(barracks, soldier["nSerial"]) is None, ErrorCode.ERROR_CONDITION)
    barracks["SoldierData"].remove(soldier)
    price = tables.row("IG_Auction", world.grade_of(soldier["nID"]) + world.SELL_ROW_BASE)
    player.reward(
        {tables.point_items()[price["dwQuickPricetype"] - tables.FIRST_POINT_ITEM_TYPE]: price["dwQuickPrice"]}
    )
    return {"nSoldierSerial": soldier["nSerial"]}


@rule("SOLDIER_ENCHANT")
def enchant(player, request):
    require_open(player)
    barracks = barracks_of(player)
    soldier = soldier_of(barracks, request.nSoldierSerial)
    row = tables.row("IG_ArmyAbility", soldier["nID"] + soldier["nEnchant"])
    require(row["dwNextLevel"], ErrorCode.ERROR_MAX_LEVEL)
    cost = tables.row("IG_ArmyAbility", row["dwNextLevel"])["Material"][0]
    player.take(cost["dwItemID"], cost["dwCount"])
    soldier["nEnchant"] += 1
    return {
        "Materials": materials(player, cost["dwItemID"]),
        "nSoldierSerial": soldier["nSerial"],
        "nEnchant": soldier["nEnchant"],
    }


@rule("SOLDIER_LOCK")
def lock(player, request):
    require_open(player)
    soldier = soldier_of(barracks_of(player), request.nSoldierSerial)
    soldier["nLock"] = 1 - soldier["nLock"]
    return {"nSoldierSerial": soldier["nSerial"], "nLock": soldier["nLock"]}


# Prepared players

# Grade, type and own or team ability of the prepared soldiers, in serial order.
PREPARED_SOLDIERS = (
    (1, world.SOLO, 0),
    (2, world.PARTY, 0),
    (1, world.RAIDER, 1),
    (3, world.SOLO, 2),
    (2, world.RAIDER, 0),
    (1, world.PARTY, 1),
)
PREPARED_ORE = {"MINE1_BASIC": 5_000, "MINE1_RARE": 500, "MINE2_BAISC": 5_000, "MINE2_RARE": 500, "MINE3_BAISC": 5_000}


def recruit_at_once(player, count):
    """Soldiers of the barracks' present recruitment, as if that many had been recruited and collected."""
    barracks = barracks_of(player)
    row = tables.row("IG_Recruit", recruit_level(barracks) + world.BASIC_RECRUIT)
    for _ in range(count):
        make_soldier(player, barracks, row)


def stock_ore(player):
    """Enough ore for a few level-ups, recruitments and enchants."""
    for point, amount in PREPARED_ORE.items():
        player.points[ePOINT[point]] = amount


def prepare(player, level=2):
    """Barracks of `level` with six soldiers, two in the attack team and three in defence, and ore to spend."""
    barracks = barracks_of(player)
    barracks["nLevel"] = level
    for grade, soldier_type, ability in PREPARED_SOLDIERS:
        serial = barracks["nSoldierSerial"]
        barracks["nSoldierSerial"] += 1
        barracks["SoldierData"].append(
            {
                "nSerial": serial,
                "nID": world.soldier_id(grade),
                "nEnchant": 0,
                "nLock": 0,
                "SpeAbility": [
                    {
                        "nID": world.TYPES[soldier_type][2][ability],
                        "nCount": percent(2 * grade),
                        "nType": soldier_type,
                        "nGrade": grade - 1,
                    }
                ],
            }
        )
    barracks["AttackEquip"] = [1, 2, 0, 0, 0]
    barracks["DefenceEquip"] = [3, 4, 5, 0, 0]
    stock_ore(player)

"""Raids on other players' mines: the targets on offer, the stealth raid that the server settles at once, the raid
whose battle the client plays, its end, the plunder tickets (three a day) and the raid logs of the web API.

The outcome of a battle is the server's: it is worked out at the attack from the two teams as the records hold them,
by the rule the client's battle follows, and the end of the battle answers with it whatever the client reports. The
barracks are the barracks' rules'; here only the soldier gauge is written, which a lost raid lowers.
"""

import struct
from datetime import timedelta

from sandbox.server import abilities, arcana, clock, records, tables
from sandbox.server.registry import new_day, new_player, require, rule
from sandbox.server.web_api import web_rule
from sandbox.wire.enums import eABILITY, eARCANAMINE, ePOINT
from sandbox.wire.errors import ErrorCode
from sandbox.world.contents import looting
from sandbox.world.currencies import Currency

TICKETS_A_DAY = 3
GAUGE_LOSS = 20  # A lost raid tires the soldiers.
LOOT_SHARE = 10  # Per cent of each mine's ore that a won raid carries off.
PROTECTION = timedelta(hours=1)
RATE_UNIT = 10000
ORE = (
    (Currency.MINE1_BASIC, Currency.MINE1_RARE),
    (Currency.MINE2_BAISC, Currency.MINE2_RARE),
    (Currency.MINE3_BAISC, Currency.MINE3_RARE),
)
# Special abilities by the type of look that they give: a soldier's own (2) or its team's (3), to damage, defence and
# hit points.
SPECIALS = {2: (227, 228, 229), 3: (230, 231, 232)}
OWN, PARTY = 2, 3
TEAM_SIZE_SHARES = {1: 0.2, 2: 0.4, 3: 0.55, 4: 0.75, 5: 1.0}  # Single-precision in the client: see _float32.
TEAM_ABILITIES = (
    eABILITY.SOLDIER_ATTACK_TEAM_ATTACK,
    eABILITY.SOLDIER_ATTACK_TEAM_DEFENCE,
    eABILITY.SOLDIER_ATTACK_TEAM_HP,
)
ATTACK_LOG, DEFENCE_LOG = 0, 1


def _float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


# The targets


def _serial(target, place):
    return target.player_id % 1000 * 10 + place + 1


def _guard(target, place, guard):
    kinds = looting.soldier_kinds_of(tables.table("IG_ArmyAbility"), tables.table("IG_Army_Appearance"))
    rank, enchant = guard
    kind = looting.guard_kind(kinds, rank)
    soldier_id, types = kind[place % len(kind)]
    look = types[place % len(types)]
    specials = SPECIALS.get(look)
    ability = (
        [records.make("_SOLDIER_DATA::_SOLDIER_ABILITY", nID=specials[place % 3], nCount=2000, nType=look, nGrade=1)]
        if specials
        else [records.make("_SOLDIER_DATA::_SOLDIER_ABILITY", nType=look, nGrade=1)]
    )
    return {
        "nSerial": _serial(target, place),
        "nID": soldier_id,
        "nEnchant": enchant,
        "nLock": 0,
        "SpeAbility": ability,
    }


def _soldiers(target):
    return [_guard(target, place, guard) for place, guard in enumerate(target.guards) if guard is not None]


def _equip(target):
    return [_serial(target, place) if guard is not None else 0 for place, guard in enumerate(target.guards)]


def _target_record(target):
    mines = [
        records.make(
            "_MINE_DATA",
            eArcanamine=eARCANAMINE(place),
            nIndex=place + 1,
            nGrade=1,
            nLevel=target.barrack,
            nSave=ore,
            nSave2=rare,
        )
        for place, (ore, rare) in enumerate(target.ore)
    ]
    soldiers = [
        records.make(
            "_MINE_LOOTING_DATA::_SOLDIER_DATA",
            nSerial=each["nSerial"],
            nID=each["nID"],
            nEnchant=each["nEnchant"],
            SpecailAbility=each["SpeAbility"],
        )
        for each in _soldiers(target)
    ]
    return records.make(
        "_MINE_LOOTING_DATA",
        PlayerID=target.player_id,
        ProfileID=target.profile,
        szNickName=target.nickname,
        BarrackLevel=target.barrack,
        Level=target.level,
        SoldierGague=100,
        Mine=mines,
        DefenceEquip=_equip(target),
        SoldierData=soldiers,
    )


def _target(player_id):
    target = next((each for each in looting.TARGETS if each.player_id == player_id), None)
    require(target is not None, ErrorCode.ERROR_MINE_ATTACK)
    return target


def _is_protected(player, target):
    raided = player.notes.get("raided", {}).get(str(target.player_id))
    return target.protected or (raided is not None and clock.now() - clock.from_web(raided) < PROTECTION)


# The battle's rule


def _barrack(player):
    return arcana.base(player).get("Barrack")


def _first_special(soldier):
    specials = soldier["SpeAbility"]
    return specials[0] if specials else None


def _row(soldier):
    """The soldier's ability row, or None when a row that places it in the battle is missing."""
    row = tables.table("IG_ArmyAbility").get(soldier["nID"] + soldier["nEnchant"])
    first = _first_special(soldier)
    look = soldier["nID"] * 10 + (first["nType"] if first else 0)
    return row if look in tables.table("IG_Army_Appearance") else None


def _stats(soldier, row, party, attacking, player, barrack):
    """Damage, defence and hit points of one placed soldier."""
    first = _first_special(soldier)
    stats = [float(entry["count"]) for entry in row["dwArmyAbility"][:3]] + [0.0] * 3
    stats = stats[:3]
    if first and first["nType"] == OWN and first["nID"] in SPECIALS[OWN]:
        stats[SPECIALS[OWN].index(first["nID"])] *= 1 + first["nCount"] / RATE_UNIT
    for place, bonus in enumerate(party):
        if bonus:
            stats[place] *= 1 + bonus / RATE_UNIT
    if attacking:
        team_abilities = abilities.totals(player)
        rate = _gauge_rate(barrack["nSoldierGage"])
        for place, ability in enumerate(TEAM_ABILITIES):
            stats[place] *= team_abilities[ability] / RATE_UNIT
            stats[place] *= rate
    return stats


def _gauge_rate(gauge):
    """In single precision, as the client holds it."""
    return _float32(1.2) if gauge > 70 else 1.0 if gauge > 30 else _float32(0.8) if gauge > 0 else 0.5


def _averages(soldiers, attacking, player, barrack):
    # Only the soldiers that take the field count, for the party bonuses as for the averages.
    placed = [(soldier, row) for soldier, row in ((each, _row(each)) for each in soldiers) if row is not None]
    if not placed:
        return None, 0
    party = [0, 0, 0]
    for soldier, _ in placed:
        first = _first_special(soldier)
        if first and first["nType"] == PARTY and first["nID"] in SPECIALS[PARTY]:
            party[SPECIALS[PARTY].index(first["nID"])] += first["nCount"]
    stats = [_stats(soldier, row, party, attacking, player, barrack) for soldier, row in placed]
    return [sum(each[place] for each in stats) / len(stats) for place in range(3)], len(stats)


def outcome(player, barrack, attackers, defenders):
    """1 when the attack team wins: as the client's battle decides it before the fight."""
    attack, attack_count = _averages(attackers, True, player, barrack)
    defence, defence_count = _averages(defenders, False, player, barrack)
    if attack is None or defence is None:
        # A side without soldiers: its averages are not numbers, and the fight, which looks at the defence first,
        # gives the win to the attack whenever no defender stands.
        return 1 if defence is None else 0
    on_attacker = defence[0] - attack[1]
    on_defender = attack[0] - defence[1]
    if on_attacker <= 0:
        return 1
    if on_defender <= 0:
        return 0
    share = {count: _float32(value) for count, value in TEAM_SIZE_SHARES.items()}
    attack_side = attack[2] / on_attacker * share.get(attack_count, 0)
    defence_side = defence[2] / on_defender * share.get(defence_count, 0)
    return 1 if attack_side > defence_side else 0


def _attack_team(barrack):
    soldiers = {soldier["nSerial"]: soldier for soldier in barrack["SoldierData"]}
    return [soldiers[serial] for serial in barrack["AttackEquip"] if serial and serial in soldiers]


# The rules


@rule("GET_MINE_LIST")
def mine_list(player, request):
    return {"MineList": [_target_record(target) for target in looting.TARGETS]}


@rule("REFRESH_MINE_LIST")
def refresh_mine_list(player, request):
    return {}


def _tickets(player):
    return player.points[ePOINT.PLUNDER_TICKET]


def _check_raid(player, target):
    require(_tickets(player) > 0, ErrorCode.ERROR_NEED_PLUNDER_TICKET)
    barrack = _barrack(player)
    require(barrack is not None and _attack_team(barrack), ErrorCode.ERROR_EMPTY_ATTACKTEAM)
    require(any(ore or rare for ore, rare in target.ore), ErrorCode.ERROR_EMPTY_MINE)
    require(not _is_protected(player, target), ErrorCode.ERROR_PROTECT_MINE)
    return barrack


def _loot(player, target, won):
    """Takes the ticket, carries off the ore of a won raid and writes both sides' logs."""
    player.points[ePOINT.PLUNDER_TICKET] -= 1
    rewards = []
    gains = {}
    for (ore, rare), (ore_item, rare_item) in zip(target.ore, ORE):
        taken = (ore * LOOT_SHARE // 100, rare * LOOT_SHARE // 100) if won else (0, 0)
        gains[ore_item], gains[rare_item] = taken
        rewards.append(dict(nNormalID=ore_item, nNormalCount=taken[0], nRareID=rare_item, nRareCount=taken[1]))
    if won:
        player.notes.setdefault("raided", {})[str(target.player_id)] = clock.to_web(clock.now())
        player.reward({item: count for item, count in gains.items() if count})
    _log(player, target, won, rewards)


def _side(player, barrack):
    record = player.record
    return dict(
        ProfileID=record["nProfileID"],
        szNickName=record["szNickName"],
        BarrackLevel=barrack["nLevel"] if barrack else 0,
        Level=player.points[ePOINT.LEVEL],
        Level2=player.points[ePOINT.LEVEL2],
        SoldierGague=barrack["nSoldierGage"] if barrack else 0,
        DefenceEquip=list(barrack["DefenceEquip"]) if barrack else [],
        AttackEquip=list(barrack["AttackEquip"]) if barrack else [],
        SoldierData=[_logged_soldier(each) for each in barrack["SoldierData"]] if barrack else [],
    )


def _logged_soldier(soldier):
    return dict(
        nSerial=soldier["nSerial"],
        nID=soldier["nID"],
        nEnchant=soldier["nEnchant"],
        nLock=soldier["nLock"],
        SpecailAbility=soldier["SpeAbility"],
    )


def _target_side(target):
    return dict(
        ProfileID=target.profile,
        szNickName=target.nickname,
        BarrackLevel=target.barrack,
        Level=target.level,
        Level2=0,
        SoldierGague=100,
        DefenceEquip=_equip(target),
        AttackEquip=[],
        SoldierData=[_logged_soldier(each) for each in _soldiers(target)],
    )


def _log(player, target, won, rewards):
    entry = dict(
        logserial=player.next_number("mine_log_serial"),
        playerid=target.player_id,
        attackid=player.id,
        arcanadata=dict(
            dwPlayerID=target.player_id,
            dwAttackID=player.id,
            nResult=int(won),
            Defence=_target_side(target),
            Attack=_side(player, _barrack(player)),
            MineReward=rewards,
        ),
        registtime=clock.to_web(clock.now()),
    )
    player.notes.setdefault("mine_log", []).append(entry)


@rule("MINE_STEALTH_ATTACK")
def stealth_attack(player, request):
    """Slips past a mine that no soldier guards; any guard on duty sees the raiders, who must then fight."""
    target = _target(request.nPlayerID)
    _check_raid(player, target)
    unseen = not any(target.guards)
    if unseen:
        _loot(player, target, True)
    return {"nResult": int(unseen), "PlunderTicket": _tickets(player)}


@rule("MINE_ATTACK")
def attack(player, request):
    target = _target(request.nPlayerID)
    barrack = _check_raid(player, target)
    result = outcome(player, barrack, _attack_team(barrack), _soldiers(target))
    player.notes["raid"] = {"target": target.player_id, "result": result}
    return {}


@rule("MINE_ATTACK_END")
def attack_end(player, request):
    """Ends the raid as it was decided at the attack."""
    raid = player.notes.pop("raid", None)
    require(raid is not None, ErrorCode.ERROR_CONDITION)
    target = _target(raid["target"])
    won = raid["result"] == 1
    _loot(player, target, won)
    barrack = _barrack(player)
    if barrack is not None and not won:
        barrack["nSoldierGage"] = max(barrack["nSoldierGage"] - GAUGE_LOSS, 0)
    return {
        "nResult": raid["result"],
        "PlunderTicket": _tickets(player),
        "SoldierGage": barrack["nSoldierGage"] if barrack else 0,
    }


@new_player
def first_tickets(player):
    """A new player has the day's tickets."""
    player.points[ePOINT.PLUNDER_TICKET] = TICKETS_A_DAY


@new_day
def new_tickets(player, period):
    if period == "day":
        player.points[ePOINT.PLUNDER_TICKET] = TICKETS_A_DAY


@web_rule("getminelog", playerid=int, type=int)
def mine_log(call, body):
    """The caller's own raids (type 0) or the raids on the caller's mines (type 1)."""
    player = call.own_player(body.playerid)
    if body.type == ATTACK_LOG:
        entries = [entry for entry in player.notes.get("mine_log", []) if entry["attackid"] == player.id]
    else:
        entries = player.notes.get("mine_defence_log", [])
    return {"data": entries}


# Prepared players

RAIDER_GAUGE = 60


def prepare_raider(player, soldiers=7):
    """A base that is open, with built barracks and soldiers in both teams, full tickets and a rested gauge."""
    player.record["Arcana"]["nState"] = 1
    kinds = looting.soldier_kinds_of(tables.table("IG_ArmyAbility"), tables.table("IG_Army_Appearance"))
    owned = []
    for serial in range(1, soldiers + 1):
        soldier_id, types = looting.guard_kind(kinds, serial // 3)[0]
        look = types[serial % len(types)]
        specials = SPECIALS.get(look)
        ability = records.make(
            "_SOLDIER_DATA::_SOLDIER_ABILITY",
            nID=specials[serial % 3] if specials else 0,
            nCount=1500 if specials else 0,
            nType=look,
            nGrade=1,
        )
        owned.append(records.make("_SOLDIER_DATA", nSerial=serial, nID=soldier_id, SpeAbility=[ability]))
    barracks = min(tables.table("IG_Barrack"))
    arcana.base(player)["Barrack"] = records.make(
        "_BARRACK_DATA",
        nID=barracks,
        nLevel=1,
        nSoldierGage=RAIDER_GAUGE,
        nSoldierSerial=soldiers + 1,
        AttackEquip=[1, 2, 3, 4, 5],
        DefenceEquip=[6, 7, 0, 0, 0],
        SoldierData=owned,
    )
    _ready_to_raid(player)


def prepare_unbuilt_raider(player):
    """A base that is open and whose barracks are not built yet, with the raider's tickets, gauge and defence log."""
    player.record["Arcana"]["nState"] = 1
    arcana.base(player)["Barrack"]["nSoldierGage"] = RAIDER_GAUGE
    _ready_to_raid(player)


def _ready_to_raid(player):
    """Full tickets, and one raid on the player's mines five hours ago: held off by a defence team, and won by the
    raider, who carried off a tenth of the ore, where none stood."""
    player.points[ePOINT.PLUNDER_TICKET] = TICKETS_A_DAY
    raider = looting.TARGETS[1]
    base = arcana.base(player)
    won = not any(base["Barrack"]["DefenceEquip"])
    shares = [(mine["nSave"], mine["nSave2"]) for mine in base["Mine"]] if won else [(0, 0)] * len(ORE)
    player.notes["mine_defence_log"] = [
        dict(
            logserial=1,
            playerid=player.id,
            attackid=raider.player_id,
            arcanadata=dict(
                dwPlayerID=player.id,
                dwAttackID=raider.player_id,
                nResult=int(won),
                Defence=_side(player, base["Barrack"]),
                Attack=_target_side(raider),
                MineReward=[
                    dict(
                        nNormalID=ore,
                        nNormalCount=stored * LOOT_SHARE // 100,
                        nRareID=rare,
                        nRareCount=stored_rare * LOOT_SHARE // 100,
                    )
                    for (ore, rare), (stored, stored_rare) in zip(ORE, shares)
                ],
            ),
            registtime=clock.to_web(clock.now() - timedelta(hours=5)),
        )
    ]

"""The Dungeon Master contest: registration for the running season, the party that the server gathers around the
player, the season's trophy when the party is complete, and the party list of the web API."""

from sandbox.server import clock, tables
from sandbox.server.registry import require, rule
from sandbox.server.web_api import web_rule
from sandbox.wire.enums import eDUNGEON_MASTER_PARTY_STATE, ePOINT
from sandbox.wire.errors import ErrorCode

# The others of a party, who play too: (nickname, level, floors climbed).
RIVALS = (("Brann", 140, 3), ("Cyra", 132, 2), ("Dax", 121, 1))
# The rivals' player ids follow this one.
FIRST_RIVAL_ID = 9000
FIRST_PARTY_ID = 41
# A registered player's party gathers by itself: one more member each gap, and its end one gap after the last.
GATHER_SECONDS = 1.5


def running_season():
    """Gives the schedule row of the season that runs now, or None."""
    now = int(f"{clock.now():%Y%m%d%H%M%S}")
    for row in tables.table("IG_Raid2_schedule").values():
        start = row["dwStartDate"] * 1_000_000 + row["dwStartTime"]
        end = row["dwEndDate"] * 1_000_000 + row["dwEndTime"]
        if start < now < end:
            return row
    return None


# The stage that opens the contest (7-1), and the tickets of a player who has come that far.
OPENING_ZONE = 700101
PRESET_TICKETS = 1


def prepare(player):
    """A player who has reached the contest's stage and holds a ticket to register with."""
    player.record["nMaxZone"] = max(player.record["nMaxZone"], OPENING_ZONE)
    player.points[ePOINT.DUNGEON_MASTER_COIN] = PRESET_TICKETS


def _state(player):
    return player.notes.setdefault("contest", {"season": 0, "state": 0, "party": 0, "members": 0, "zone": 0})


def _trophy_of(season):
    """The season's trophy of the lowest grade: its item id's season digits name the season."""
    return next((trophy for trophy in season["dwTrophy"] if trophy), 0)


@rule("DUNGEON_MASTER_REGIST_MATCH")
def register(player, request):
    season = running_season()
    require(season, ErrorCode.ERROR_DUNGEON_MASTER_PARTY_NOT_SEEZN)
    state = _state(player)
    require(not player.record["nDunGeonMasterPartyID"], ErrorCode.ERROR_DUNGEON_MASTER_PARTY_ALREADY_PARTY)
    require(
        state["state"] != eDUNGEON_MASTER_PARTY_STATE.eDUNGEON_MASTER_PARTY_STATE_READY,
        ErrorCode.ERROR_DUNGEON_MASTER_PARTY_MATCHING,
    )
    require(request.nZoneID == season["dwDungeonIndex"], ErrorCode.ERROR_CONDITION)
    require(
        player.points[ePOINT.DUNGEON_MASTER_COIN] >= season["dwItemIndexValue"],
        ErrorCode.ERROR_NEED_DUNGEON_MASTER_TICKET,
    )
    player.spend(ePOINT.DUNGEON_MASTER_COIN, season["dwItemIndexValue"])
    state.update(season=season["dwID"], state=eDUNGEON_MASTER_PARTY_STATE.eDUNGEON_MASTER_PARTY_STATE_READY, members=1)
    player.record["nSeeznID"] = season["dwID"]
    player.later(GATHER_SECONDS, _gather_next(season["dwID"]))
    return {"nDungeonMasterPartyID": 0, "RED_DIAMOND": player.points[ePOINT.RED_DIAMOND], "dwPlayerID": player.id}


def _waiting(player, season_id=None):
    """Gives the season and the team rule of a player who waits for a party, or (None, None)."""
    state = _state(player)
    season = tables.table("IG_Raid2_schedule").get(state["season"])
    ready = state["state"] == eDUNGEON_MASTER_PARTY_STATE.eDUNGEON_MASTER_PARTY_STATE_READY
    if not season or not ready or season_id not in (None, season["dwID"]):
        return None, None
    return season, tables.row("IG_Raid2_TeamCreate", season["dwMatch"][0])


def _member_joined(season, count):
    return (
        "DUNGEON_MASTER_PARTY_UPDATE_INFO",
        {
            "nDungeonMasterPartyID": 0,
            "eState": eDUNGEON_MASTER_PARTY_STATE.eDUNGEON_MASTER_PARTY_STATE_READY,
            "nSeeznID": season["dwID"],
            "nMemberCount": count,
        },
    )


def _party_complete(player, season, team):
    state = _state(player)
    state.update(
        state=eDUNGEON_MASTER_PARTY_STATE.eDUNGEON_MASTER_PARTY_STATE_COMPLETE,
        party=FIRST_PARTY_ID,
        members=team["dwTeamMemberMax"],
    )
    player.record["nDunGeonMasterPartyID"] = FIRST_PARTY_ID
    trophy = player.add_piece(_trophy_of(season)) if _trophy_of(season) else None
    return (
        "DUNGEON_MASTER_PARTY_END",
        {
            "nDungeonMasterPartyID": FIRST_PARTY_ID,
            "eState": state["state"],
            "nSeeznID": season["dwID"],
            "TrophyData": trophy,
            "nNextZoneID": season["dwDungeonIndex"],
            "MemberData": None,
        },
    )


def _gather_next(season_id):
    """One step of the gathering: a member joins, or the full party ends it."""

    def step(player):
        season, team = _waiting(player, season_id)
        if not season:
            return
        state = _state(player)
        if state["members"] < team["dwTeamMemberMax"]:
            state["members"] += 1
            name, fields = _member_joined(season, state["members"])
            player.later(GATHER_SECONDS, _gather_next(season_id))
        else:
            name, fields = _party_complete(player, season, team)
        player.push(name, **fields)

    return step


def gather(player):
    """Gives at once the pushes of the rest of the gathering around a registered player: one more member each, then
    its end with the season's trophy. The remote control sends them."""
    season, team = _waiting(player)
    if not season:
        return []
    state = _state(player)
    pushes = [_member_joined(season, count) for count in range(state["members"] + 1, team["dwTeamMemberMax"] + 1)]
    pushes.append(_party_complete(player, season, team))
    return pushes


def floor_cleared(player, zone):
    """A contest floor won raises the player's climb in the party."""
    state = _state(player)
    if state["party"]:
        state["zone"] = max(state["zone"], zone["dwZoneChapter"])


def change_season(player, season_id):
    """Gives the push of a season change; the party of the old season is gone."""
    old = player.record["nSeeznID"]
    player.record.update(nSeeznID=season_id, nDunGeonMasterPartyID=0)
    player.notes.pop("contest", None)
    return (
        "DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO",
        {"nDungeonMasterPartyID": 0, "nOldSeeznID": old, "nSeeznID": season_id},
    )


def _member(player, state, name, level, floors, ranking, member_id):
    return {
        "dungeonmasterpartyseqid": state["party"],
        "state": state["state"],
        "nickname": name,
        "level": level,
        "membercount": state["members"],
        "memberid": member_id,
        "zoneid": (state["season"] and tables.table("IG_Raid2_schedule")[state["season"]]["dwDungeonIndex"])
        + floors
        - 1
        if floors
        else 0,
        "serverid": 1,
        "registtime": clock.to_web(clock.now()),
        "playtime": 0.0,
        "ranking": ranking,
        "oldranking": 0,
        "serverranking": 0,
        "seeznid": state["season"],
        "groupid": 1,
        "dungeonmasterlastability": ["0"] * 6,
    }


@web_rule("loaddungeonmasterpartylist", playerid=int, seeznid=int)
def party_list(call, body):
    player = call.own_player(body.playerid)
    state = _state(player)
    if not state["party"] or body.seeznid != state["season"]:
        return {"dungeonmasterparty": []}
    members = [(name, level, floors, FIRST_RIVAL_ID + index) for index, (name, level, floors) in enumerate(RIVALS, 1)]
    members.append((player.record["szNickName"], player.points[ePOINT.LEVEL], state["zone"], player.id))
    members.sort(key=lambda member: -member[2])
    return {
        "dungeonmasterparty": [
            _member(player, state, name, level, floors, rank if floors else 0, member_id)
            for rank, (name, level, floors, member_id) in enumerate(members, 1)
        ]
    }

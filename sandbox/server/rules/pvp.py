"""The arena: matches against sample opponents near the player's league, league rewards, and the season ranking."""

from sandbox.server import abilities, guilds, records, tables
from sandbox.server.registry import new_player, require, rule
from sandbox.server.rules import raid
from sandbox.server.web_api import version_of, web_rule
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode
from sandbox.world.gear.looks import sample_outfit

ARENA = 9001
ARENA_DECK = 11
# Sample players of the ranking and the arena: (id, name, level, league, league points, profile).
OPPONENTS = (
    (910001, "Ironveil", 96, 5, 1720, 2),
    (910002, "Sable", 91, 5, 1650, 3),
    (910003, "Quillon", 88, 4, 1180, 4),
    (910004, "Marrow", 80, 4, 990, 2),
    (910005, "Tansy", 72, 3, 610, 3),
    (910006, "Brannock", 64, 3, 450, 5),
    (910007, "Wren", 55, 2, 260, 2),
    (910008, "Osric", 42, 2, 130, 3),
    (910009, "Pell", 30, 1, 40, 4),
)
# Rewards: 0 not reached, 1 to claim, 2 claimed.
NOT_REACHED, CLAIMABLE, CLAIMED = 0, 1, 2


def pvp_data(player):
    record = player.record
    if not record.get("PvpData"):
        record["PvpData"] = records.make("_PVP_DATA", nLeague=1, PvpReward=[])
    return record["PvpData"]


def league_of(points):
    """Gives the highest league that so many points reach."""
    leagues = tables.table("IG_PVP").values()
    reached = [row for row in leagues if row["dwLeague_Point"] <= points]
    return max(reached, key=lambda row: row["dwLeague_Point"])["dwID"] if reached else 1


def open_rewards(player):
    """Every league reached so far has its one-time reward ready, unless it was claimed."""
    data = pvp_data(player)
    known = {entry["nID"]: entry for entry in data["PvpReward"]}
    for row in tables.table("IG_PVP").values():
        reward = row["dwLeague_Add_Reward1"]
        if reward and row["dwID"] <= data["nLeague"] and reward not in known:
            entry = records.make("_PVP_REWARD", nID=reward, eReward=CLAIMABLE)
            data["PvpReward"].append(entry)
            known[reward] = entry


def opponent_for(player):
    """The sample opponent nearest the player's league; the draw repeats from run to run."""
    league = pvp_data(player)["nLeague"]
    nearest = min(abs(each[3] - league) for each in OPPONENTS)
    near = [each for each in OPPONENTS if abs(each[3] - league) == nearest]
    return near[player.random.randrange(len(near))]


def ranking_of(player):
    """The player's place among the sample players, from 1."""
    points = pvp_data(player)["nLeaguePoint"]
    return 1 + sum(1 for each in OPPONENTS if each[4] > points)


def fighter(player, opponent):
    """The opponent's record as a match needs it: the player's own build, under the opponent's name and looks."""
    player_id, name, _, _, _, profile = opponent
    record = player.record
    return {
        "playerid": player_id,
        "szNickName": name,
        "nProfileID": profile,
        "llAbility": list(abilities.user_data(player)["llAbility"]),
        "LastAbility": list(record["LastAbility"]),
        "nEquipItem": sample_outfit(record["nEquipItem"], profile),
        "nEquipSKill": [],
        "SkillData": [],
    }


@new_player
def start_league(player):
    pvp_data(player)


@rule("PVP_MATCH")
def match(player, request):
    tickets = player.points[ePOINT.PVP_TICKET]
    require(request.nCount in (1, 3, 5), ErrorCode.ERROR_CONDITION, llTicket=tickets)
    # The protocol has no code of its own for arena tickets.
    require(tickets >= request.nCount, ErrorCode.ERROR_OWN, llTicket=tickets)
    player.points[ePOINT.PVP_TICKET] -= request.nCount
    opponent = opponent_for(player)
    player.notes["pvp_match"] = {"opponent": opponent[0], "count": request.nCount}
    data = pvp_data(player)
    return {
        "llTicket": player.points[ePOINT.PVP_TICKET],
        "myranking": ranking_of(player),
        "myleaguepoint": data["nLeaguePoint"],
        "leaguepoint": opponent[4],
        **fighter(player, opponent),
    }


def may_start(player, zone_id):
    """The arena's zone opens only for a match that was granted."""
    return zone_id != ARENA or "pvp_match" in player.notes


def end_match(player, won):
    """Scores the match, and pushes the new standing before the zone's reply."""
    match_info = player.notes.pop("pvp_match", None)
    if not match_info:
        return
    data = pvp_data(player)
    league = tables.row("IG_PVP", data["nLeague"])
    count = match_info["count"]
    if won:
        data["nWin"] += 1
        data["nLeaguePoint"] += league["dwWin_RewardPoint"] * count
    else:
        data["nLose"] += 1
        data["nLeaguePoint"] = max(0, data["nLeaguePoint"] - league["dwLose_RewardPoint"] * count)
    data["nLeague"] = max(data["nLeague"], league_of(data["nLeaguePoint"]))
    open_rewards(player)
    player.push("PVP_INFO", PvpData=data)


@rule("PVP_REWARD")
def claim_reward(player, request):
    data = pvp_data(player)
    entry = next((each for each in data["PvpReward"] if each["nID"] == request.nLeague), None)
    require(entry and entry["eReward"] == CLAIMABLE, ErrorCode.ERROR_CONDITION)
    row = tables.row("IG_PVP_Reward", request.nLeague)
    gains = {}
    for reward in row["Reward"]:
        if reward["dwIndex"]:
            gains[reward["dwIndex"]] = gains.get(reward["dwIndex"], 0) + reward["dwValue"]
    player.reward(gains)
    entry["eReward"] = CLAIMED
    return {"nLeague": request.nLeague, "eReward": CLAIMED}


def rank_entry(ranking, player_id, name, level, league, points, profile, old=0):
    return {
        "playerid": player_id,
        "nickname": name,
        "level": level,
        "level2": 0,
        "league": league,
        "leaguepoint": points,
        "ranking": ranking,
        "oldranking": old,
        "profileid": profile,
        "guildname": "",
        "guildflag": 0,
        "guildemblem": 0,
    }


@web_rule("loadpvpranking", playerid=int)
def ranking(call, body):
    player = call.own_player(body.playerid)
    data = pvp_data(player)
    own = rank_entry(
        ranking_of(player),
        player.id,
        player.record["szNickName"],
        player.points[ePOINT.LEVEL],
        data["nLeague"],
        data["nLeaguePoint"],
        player.record["nProfileID"],
    )
    # The player's own row shows the guild that the player is a member of, as the pinned row does.
    if found := guilds.looks().get(player.id):
        own.update(zip(("guildname", "guildflag", "guildemblem"), found))
    # The player stands among the sample players at their place, and those below move down one.
    ranked = sorted(OPPONENTS, key=lambda each: -each[4])
    entries = [rank_entry(place, *opponent, old=(1, -1, 0)[place % 3]) for place, opponent in enumerate(ranked, 1)]
    entries.insert(own["ranking"] - 1, dict(own))
    for place, entry in enumerate(entries, 1):
        entry["ranking"] = place
    return {**own, "seq_id": version_of(entries), "rankingdata": entries}


def prepare(player, tickets=4, league=2, points=390):
    """A player partway through the season: a league reached, its reward waiting, tickets to fight and to raid."""
    data = pvp_data(player)
    data.update(nLeague=league, nLeaguePoint=points, nWin=6, nLose=3)
    open_rewards(player)
    player.points[ePOINT.PVP_TICKET] = tickets
    # The arena's deck is still to be chosen.
    player.record["SkillDeck"][ARENA_DECK]["nEquipSKill"] = [0] * len(
        player.record["SkillDeck"][ARENA_DECK]["nEquipSKill"]
    )
    raid.prepare(player)

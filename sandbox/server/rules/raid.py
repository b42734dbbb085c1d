"""Party raids: a registration that sample players fill within seconds, the zone, the damage ranking and the rewards."""

from sandbox.server import records, tables
from sandbox.server.registry import require, rule
from sandbox.wire.enums import ePOINT, eRAID_PARTY_STATE, eZONETYPE
from sandbox.wire.errors import ErrorCode
from sandbox.world.contents.contests import RAID_GEAR_GROUPS, RAID_PET_GROUPS
from sandbox.world.gear.looks import sample_outfit

# Sample raiders: (id, name, profile, share of the boss's damage against the player's).
RAIDERS = ((920001, "Ironveil", 2, 1.3), (920002, "Sable", 3, 0.8), (920003, "Quillon", 4, 0.55))
TEAM_SIZE = 1 + len(RAIDERS)
JOIN_SECONDS = 2
START_SECONDS = 2
ATTACK_START_SECONDS = 0.5
RAID_SECONDS = 15
SERVER_GROUP = 1
FIRST_PARTY = 700001
# By rank: the shares of moon stones, which the tickets multiply, and the draws from each of the step's two groups.
RANK_REWARDS = (3, 2, 2, 1)
RANK_DRAWS = (2, 1, 1, 1)


def party_of(player):
    return player.notes.get("raid_party")


def same_party(player, party_id):
    """The player's party while it is still the one that a timer was set for, else None."""
    party = party_of(player)
    return party if party and party["id"] == party_id else None


def push_party(player, party):
    player.push(
        "RAID_PARTY_UPDATE_INFO", nPartyID=party["id"], eState=party["state"], nMemberCount=len(party["members"])
    )


def raid_zones():
    return [zone for zone in tables.table("IG_zone").values() if zone["dwZoneType"] == eZONETYPE.ZONETYPE_RAID]


def own_member(player, party):
    record = player.record
    return records.make(
        "_RAID_PLAYER_INFO",
        nMemberID=player.id,
        nZoneID=party["zone"],
        nRank=1,
        szNickName=record["szNickName"],
        nProfileID=record["nProfileID"],
        nServerID=SERVER_GROUP,
        EquipItem=list(record["nEquipItem"]),
        EquipSkill=[],
        SkillData=[],
        llAbility=list(record["llAbility"]),
        LastAbility=list(record["LastAbility"]),
    )


def sample_member(player, party, rank, raider):
    member_id, name, profile, _ = raider
    record = player.record
    return records.make(
        "_RAID_PLAYER_INFO",
        nMemberID=member_id,
        nZoneID=party["zone"],
        nRank=rank,
        szNickName=name,
        nProfileID=profile,
        nServerID=SERVER_GROUP,
        EquipItem=sample_outfit(record["nEquipItem"], profile),
        EquipSkill=[],
        SkillData=[],
        llAbility=list(record["llAbility"]),
        LastAbility=list(record["LastAbility"]),
    )


def join_next(party_id):
    """A sample raider joins; a full party becomes ready, and then goes in."""

    def join(player):
        party = same_party(player, party_id)
        if not party or party["state"] != eRAID_PARTY_STATE.eRAID_PARTY_STATE_REGIST:
            return
        if len(party["members"]) < party["size"]:
            party["members"].append(RAIDERS[len(party["members"]) - 1][0])
        if len(party["members"]) >= party["size"]:
            party["state"] = eRAID_PARTY_STATE.eRAID_PARTY_STATE_READY
            player.later(START_SECONDS, enter(party_id))
        else:
            player.later(JOIN_SECONDS, join_next(party_id))
        push_party(player, party)

    return join


def enter(party_id):
    def start(player):
        if not (party := same_party(player, party_id)):
            return
        party["state"] = eRAID_PARTY_STATE.eRAID_PARTY_STATE_ING
        members = [own_member(player, party)]
        members += [sample_member(player, party, rank, raider) for rank, raider in enumerate(RAIDERS, 2)]
        members = members[: len(party["members"])]
        player.push("RAID_PARTY_ZONE_START", nPartyID=party_id, eState=party["state"], MemberData=members)

    return start


@rule("RAID_REGIST_MATCH")
def register(player, request):
    require(not party_of(player), ErrorCode.ERROR_RAID_PARTY_ALREADY_PARTY)
    zone = tables.row("IG_zone", request.nZoneID)
    require(zone["dwZoneType"] == eZONETYPE.ZONETYPE_RAID, ErrorCode.ERROR_CONDITION)
    require(player.record["nMaxZone"] >= zone["dw_Condition"], ErrorCode.ERROR_LIMIT_ZONELEVEL)
    require(request.nCount in (1, 3, 5) and request.nType in (0, 1), ErrorCode.ERROR_CONDITION)
    player.spend(ePOINT.RAID_TICKET, request.nCount)
    party_id = FIRST_PARTY + player.next_number("raid_party")
    party = {
        "id": party_id,
        "zone": request.nZoneID,
        "count": request.nCount,
        "size": TEAM_SIZE if request.nType else 1,
        "state": eRAID_PARTY_STATE.eRAID_PARTY_STATE_REGIST,
        "members": [player.id],
        "damage": {},
    }
    player.notes["raid_party"] = party
    player.later(0, tell_registered(party_id))
    player.later(JOIN_SECONDS, join_next(party_id) if party["size"] > 1 else ready_alone(party_id))
    return {"nPartyID": party_id}


def tell_registered(party_id):
    """The first count of a new party comes after the registration's reply."""

    def tell(player):
        if party := same_party(player, party_id):
            push_party(player, party)

    return tell


def ready_alone(party_id):
    def ready(player):
        if not (party := same_party(player, party_id)):
            return
        party["state"] = eRAID_PARTY_STATE.eRAID_PARTY_STATE_READY
        push_party(player, party)
        player.later(START_SECONDS, enter(party_id))

    return ready


@rule("RAID_UNREGIST_MATCH")
def withdraw(player, request):
    # The registration is the player's, whichever zone the request names.
    party = party_of(player)
    require(party, ErrorCode.ERROR_INVALID_PARTY)
    require(
        party["state"] == eRAID_PARTY_STATE.eRAID_PARTY_STATE_REGIST, ErrorCode.ERROR_ALEADY_RAID_START_DO_NOT_UNREGIST
    )
    player.points[ePOINT.RAID_TICKET] += party["count"]
    del player.notes["raid_party"]


def started(player, zone):
    """After the zone's reply the attack begins, and the raid ends a while later."""
    party = party_of(player)
    if zone["dwZoneType"] != eZONETYPE.ZONETYPE_RAID or not party:
        return
    party_id = party["id"]

    def attack(player):
        if party := same_party(player, party_id):
            player.push("RAID_PARTY_ATTACK_START", nPartyID=party_id, nZoneID=party["zone"], eState=party["state"])
            player.later(RAID_SECONDS, finish(party_id))

    player.later(ATTACK_START_SECONDS, attack)


def battle_info(player, party):
    own = party["damage"].get("own", 0)
    entries = [records.make("_RAID_BATTLE_INFO", nMemberID=player.id, nZoneID=party["zone"], llDamage=own)]
    for member_id, _, _, share in RAIDERS[: len(party["members"]) - 1]:
        entries.append(
            records.make("_RAID_BATTLE_INFO", nMemberID=member_id, nZoneID=party["zone"], llDamage=int(own * share))
        )
    return entries


@rule("RAID_ATTACK")
def report_damage(player, request):
    party = party_of(player)
    require(party and party["state"] == eRAID_PARTY_STATE.eRAID_PARTY_STATE_ING, ErrorCode.ERROR_INVALID_PARTY)
    require(request.llDamage >= 0, ErrorCode.ERROR_CONDITION)
    party["damage"]["own"] = party["damage"].get("own", 0) + request.llDamage
    player.push(
        "RAID_PARTY_BATTLE_INFO",
        nPartyID=party["id"],
        eState=party["state"],
        fPlayTime=0.0,
        MemberData=battle_info(player, party),
    )


def rewards_of(player, party, rank):
    """The moon stones of the step by rank, times the tickets spent, and draws from the step's gear and pet groups."""
    zone = tables.row("IG_zone", party["zone"])
    place = min(rank, len(RANK_REWARDS)) - 1
    gains = {tables.point_items()[ePOINT.MOON_STONE]: 10 * zone["dwZoneStage"] * RANK_REWARDS[place] * party["count"]}
    # The step as the lobby counts it, which shows these groups.
    step = [each["dwID"] for each in raid_zones()].index(party["zone"])
    for group in (RAID_GEAR_GROUPS + step, RAID_PET_GROUPS + step):
        for _ in range(RANK_DRAWS[place]):
            item_id = player.draw(group)
            gains[item_id] = gains.get(item_id, 0) + 1
    return [records.make("_ITEM_REWARD", nItemID=item_id, nCount=count) for item_id, count in gains.items()]


def finish(party_id):
    def end(player):
        if not (party := same_party(player, party_id)):
            return
        ranked = sorted(battle_info(player, party), key=lambda entry: -entry["llDamage"])
        members = []
        for rank, entry in enumerate(ranked, 1):
            rewards = rewards_of(player, party, rank)
            if entry["nMemberID"] == player.id:
                player.reward({reward["nItemID"]: reward["nCount"] for reward in rewards})
            members.append(records.make("_RAID_REWARD_INFO", **{**entry, "nRank": rank, "RewardData": rewards}))
        party["state"] = eRAID_PARTY_STATE.eRAID_PARTY_STATE_COMPLETE
        player.push(
            "RAID_PARTY_ZONE_END",
            nPartyID=party_id,
            eState=party["state"],
            RaidTicket=player.points[ePOINT.RAID_TICKET],
            nNextZoneID=player.record["nSaveZone"],
            MemberData=members,
        )
        del player.notes["raid_party"]

    return end


def prepare(player, tickets=4):
    player.points[ePOINT.RAID_TICKET] = tickets

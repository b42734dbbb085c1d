"""The player ranking of the server and the players' public sheets, on the web API; the daily stage reward; and the
quest progress that only the client sees, such as a look at the ranking.

A thousand sample players stand in the ranking beside the real ones, each with a portrait, titles, a guild or none,
and a sheet with every kind of gear worn. They are made from their number alone, so they are the same in every run.
"""

import functools
import random

from sandbox.server import control_api, guilds, tables
from sandbox.server.registry import new_day, require, rule
from sandbox.server.rules import chat, contest, pvp, quests
from sandbox.server.web_api import version_of, web_rule
from sandbox.wire.enums import eEQUIPSLOT, ePOINT, eQUESTTRIGGER, eZONETYPE
from sandbox.wire.errors import ErrorCode

SAMPLE_PLAYERS = 1_000
FIRST_SAMPLE_ID = 800_001
NO_GUILD = "None"
GUILDS = (
    "Emberwatch", "Tidecallers", "Iron Oath", "Hollow Crown", "Starfall", "Mistral", "Grey Lanterns", "Thornguard",
    "Duskborne", "Silver Wake", "Ashen Vow", "Brightforge",
)  # fmt: skip
SYLLABLES = ("ka", "ri", "lo", "mae", "th", "ven", "dor", "is", "ul", "sa", "bre", "kin", "mor", "ae", "zel", "qu")
# Names that tests give sample players in place of theirs, such as one that a label would take for markup.
_renamed = {}
# Portraits, guild flags and guild emblems are the IG_Profile rows of these kinds.
PORTRAIT, FLAG, EMBLEM = 1, 2, 3
# The equipment row shows these slots.
WORN_SLOTS = (
    eEQUIPSLOT.EQUIPSLOT_WEAPON,
    eEQUIPSLOT.EQUIPSLOT_ARMOR,
    eEQUIPSLOT.EQUIPSLOT_GAUNTLET,
    eEQUIPSLOT.EQUIPSLOT_HELMET,
    eEQUIPSLOT.EQUIPSLOT_SKIN,
    eEQUIPSLOT.EQUIPSLOT_POTENTIAL,
)
EQUIP_SLOT_COUNT = 18
ACCESSORY_KINDS = {"equipring": 6, "equipneklace": 7, "equipcomb": 5}  # Their equip item types.
ACCESSORIES_WORN = 3
PET_TYPES = (41, 42, 43)
PETS_WORN = 3
FIGURE_TABS = {0: 26, 1: 27, 2: 28}  # Tab -> the figures' equip item type.
FIGURES_A_TAB = 8
GOLD_CARD_TABS = {0: 51, 1: 52, 2: 53}
GOLD_CARDS_A_TAB = 7
TROPHY_TYPE = 29
TROPHIES_WORN = 4
RELIC_TYPE = 13
SKILLS_WORN = 6
FIRST_ACTIVE_SKILL, LAST_ACTIVE_SKILL = 1000, 15000
# The daily stage reward is offered from the first chapter's stage 50 on.
FIRST_REWARD_STAGE = 50
# What the client reports of the quests' progress itself: only what the server cannot see.
CLIENT_TRIGGERS = {eQUESTTRIGGER.QUESTTRIGGER_OPEN_UI_RANKING}


# The world's rows


def _profiles(kind):
    return [key for key, row in tables.table("IG_Profile").items() if row["dwImageType"] == kind]


def _items_of(equip_type):
    return [key for key, row in tables.table("IG_item").items() if row["dwEquipItemType"] == equip_type]


@functools.cache
def _field_zones():
    """The zones of the main stages, furthest first."""
    zones = tables.table("IG_zone").values()
    return sorted((zone["dwID"] for zone in zones if zone["dwZoneType"] == eZONETYPE.ZONETYPE_FIELD), reverse=True)


def _active_skills():
    return [key for key in tables.table("IG_skill") if FIRST_ACTIVE_SKILL <= key <= LAST_ACTIVE_SKILL]


def chapter_stage(zone_id):
    return zone_id // 100_000, zone_id % 100_000 // 100


# The sample players


def is_sample(player_id):
    return FIRST_SAMPLE_ID <= player_id < FIRST_SAMPLE_ID + SAMPLE_PLAYERS


def _luck(number, what):
    return random.Random(f"ranking/{number}/{what}")


def rename(number, nickname):
    """Gives the sample player of that number another name in the ranking and on its sheet."""
    _renamed[number] = nickname


def sample(number):
    """The ranking entry of the sample player of that number, from 0; the lower the number the further it came. A few
    places are the chat's talkers', who are listed there under their own names."""
    entry = _made_sample(number)
    if talker := _talkers().get(number):
        entry = entry | _as_talker(talker)
    return entry | {"nickname": _renamed[number]} if number in _renamed else entry


@functools.cache
def _talkers():
    return {talker[3]: talker for talker in chat.TALKERS}


def _as_talker(talker):
    player_id, nickname, _, _, profile, _, _, guild_name, title_1, title_2 = talker
    shown = {"playerid": player_id, "nickname": nickname, "profileid": profile, "title_1": title_1, "title_2": title_2}
    # A talker in a guild shows it as every member does; one in none shows none.
    return shown if guild_name else shown | {"guildname": NO_GUILD, "guildflag": 0, "guildemblem": 0}


@functools.cache
def _made_sample(number):
    luck = _luck(number, "entry")
    zones = _field_zones()
    name = "".join(luck.choice(SYLLABLES) for _ in range(luck.randint(2, 3))).title()
    in_guild = luck.random() < 0.7
    titles = list(tables.table("IG_title"))
    return {
        "playerid": FIRST_SAMPLE_ID + number,
        "nickname": f"{name}{number}",
        "level": max(1, 99 - number // 12),
        "level2": max(0, 20 - number // 3),
        "title_1": luck.choice(titles) if luck.random() < 0.5 else 0,
        "title_2": luck.choice(titles) if luck.random() < 0.7 else 0,
        "maxzoneid": zones[min(number * len(zones) // SAMPLE_PLAYERS, len(zones) - 1)],
        "oldranking": luck.randint(-5, 5),
        "guildname": luck.choice(GUILDS) if in_guild else NO_GUILD,
        "guildflag": luck.choice(_profiles(FLAG)) if in_guild else 0,
        "guildemblem": luck.choice(_profiles(EMBLEM)) if in_guild else 0,
        "profileid": luck.choice(_profiles(PORTRAIT)),
    }


def _owned(item_id, luck, **more):
    return {
        "nItemID": item_id,
        "nCount": 1,
        "nEnchant": luck.randint(0, 30),
        "nStarGradeLevel": luck.randint(0, 5),
    } | more


def sample_sheet(number):
    """The public sheet of a sample player: every row filled."""
    entry, luck = sample(number), _luck(number, "sheet")
    equip = [0] * EQUIP_SLOT_COUNT
    items = []
    for slot in WORN_SLOTS:
        equip[slot] = luck.choice(_items_of(slot))
        items.append(_owned(equip[slot], luck))
    sheet = {"equipitem": equip}
    accessories = []
    for key, equip_type in ACCESSORY_KINDS.items():
        sheet[key] = luck.sample(_items_of(equip_type), ACCESSORIES_WORN)
        accessories += [_owned(item_id, luck) for item_id in sheet[key]]
    pets = [luck.choice(_items_of(kind)) for kind in PET_TYPES[:PETS_WORN]]
    items += [_owned(item_id, luck) for item_id in pets]
    skills = luck.sample(_active_skills(), SKILLS_WORN)
    slot_ids = iter(range(1, 10_000))

    def tabs(kinds, per_tab, key):
        worn, owned = [], []
        for equip_type in kinds.values():
            ids = [next(slot_ids) for _ in range(per_tab)]
            worn.append({key: ids})
            for slot_id in ids:
                extra = {"nSlotID": slot_id, "nExpansionLevel": luck.randint(0, 4), "nCost": luck.randint(1, 9)}
                owned.append(_owned(luck.choice(_items_of(equip_type)), luck, **extra))
        return worn, owned

    figure_tabs, figures = tabs(FIGURE_TABS, FIGURES_A_TAB, "nEquipFigure")
    card_tabs, cards = tabs(GOLD_CARD_TABS, GOLD_CARDS_A_TAB, "nEquipGoldCard")
    trophies = [
        _owned(item_id, luck, nSlotID=next(slot_ids)) for item_id in luck.sample(_items_of(TROPHY_TYPE), TROPHIES_WORN)
    ]
    return {
        "playerid": entry["playerid"],
        "serverid": control_api.GROUP,
        "profileid": entry["profileid"],
        "level": entry["level"],
        "level2": entry["level2"],
        "title_1": entry["title_1"],
        "title_2": entry["title_2"],
        "nickname": entry["nickname"],
        "zone": entry["maxzoneid"],
        "guildflag": entry["guildflag"],
        "guildemblem": entry["guildemblem"],
        "guildname": entry["guildname"],
        **sheet,
        "equippet": pets,
        "equipskill": skills,
        "itemdata": items,
        "accdata": accessories,
        "skilldata": [
            {"nSkillID": skill, "nLevel": luck.randint(1, 50), "nTranscend": luck.randint(0, 5)} for skill in skills
        ],
        "relic": [{"nRelicGroup": relic, "nRelicLevel": luck.randint(1, 100)} for relic in _items_of(RELIC_TYPE)],
        "figuretab": figure_tabs,
        "figuredata": figures,
        "goldcardtab": card_tabs,
        "goldcarddata": cards,
        "equiptrophy": [trophy["nSlotID"] for trophy in trophies],
        "trophydata": trophies,
    }


# A real player


def _is_ranked(player):
    return player.record["nMaxZone"] in tables.table("IG_zone")


def _titles(player):
    worn = list(player.record["EquipTitle"]) + [0, 0]
    return worn[0], worn[1]


def own_entry(player):
    title_1, title_2 = _titles(player)
    return {
        "playerid": player.id,
        "nickname": player.record["szNickName"],
        "level": player.points[ePOINT.LEVEL],
        "level2": player.points[ePOINT.LEVEL2],
        "title_1": title_1,
        "title_2": title_2,
        "maxzoneid": player.record["nMaxZone"],
        "oldranking": 0,
        **guild_look(player.id),
        "profileid": player.record["nProfileID"],
    }


def guild_look(player_id, members=None):
    """The guild fields of an entry or sheet: those of the guild of which the player is a member, if any."""
    found = (members if members is not None else guilds.looks()).get(player_id)
    name, flag, emblem = found or (NO_GUILD, 0, 0)
    return {"guildname": name, "guildflag": flag, "guildemblem": emblem}


def player_sheet(player):
    record = player.record
    title_1, title_2 = _titles(player)

    def preset(deck, index, key):
        decks = record[deck]
        return list(decks[index][key]) if index in range(len(decks)) else []

    return {
        "playerid": player.id,
        "serverid": control_api.GROUP,
        "profileid": record["nProfileID"],
        "level": player.points[ePOINT.LEVEL],
        "level2": player.points[ePOINT.LEVEL2],
        "title_1": title_1,
        "title_2": title_2,
        "nickname": record["szNickName"],
        "zone": record["nMaxZone"],
        **guild_look(player.id),
        "equipitem": list(record["nEquipItem"]),
        "equipring": preset("RingDeck", record["nRingPreset"], "nEquipRing"),
        "equipneklace": preset("NeklaceDeck", record["nNeklacePreset"], "nEquipNeklace"),
        "equipcomb": preset("CombDeck", record["nCombPreset"], "nEquipComb"),
        "equippet": preset("PetDeck", record["nPetPreset"], "nEquipPet"),
        "equipskill": preset("SkillDeck", record["nSkillPreset"], "nEquipSKill"),
        "itemdata": record["ItemData"],
        "accdata": record["AccData"],
        "skilldata": record["SkillData"],
        "relic": (record.get("RelicData") or {}).get("Relic", []),
        "figuretab": record["FigureTab"],
        "figuredata": record["FigureData"],
        "goldcardtab": record["GoldCardTab"],
        "goldcarddata": record["GoldCardData"],
        "equiptrophy": list(record["nEquipTrophy"]),
        "trophydata": record["TrophyData"],
    }


# The web API


def _furthest_first(entry):
    return -entry["maxzoneid"], -entry["level"]


def number_of(player_id):
    """The number of the sample player whose place in the ranking a player of that id has: a sample player's own, or
    a chat talker's; None for any other."""
    if is_sample(player_id):
        return player_id - FIRST_SAMPLE_ID
    return next((number for number, talker in _talkers().items() if talker[0] == player_id), None)


def place_in_ranking(player, player_id):
    """The place of a sample player or a chat talker in the player's ranking, in which the player stands too before
    those that it has come as far as; 0 for any other."""
    number = number_of(player_id)
    if number is None:
        return 0
    own = place_of(player)
    return number + 1 + int(0 < own <= number + 1)


def place_of(player):
    """The player's place in the ranking among the sample players, or 0 for one who has cleared no stage."""
    if not _is_ranked(player):
        return 0
    own = _furthest_first(own_entry(player))
    return 1 + sum(1 for number in range(SAMPLE_PLAYERS) if _furthest_first(sample(number)) < own)


@web_rule("loadplayerranking", playerid=int)
def ranking(call, body):
    """The player's own entry on the top level, and the ranking: the top three first, the player among the samples
    at the player's place. A player who has cleared no stage is not ranked, and has the player id 0."""
    player = call.own_player(body.playerid)
    # The members of the server's guilds show their guild, whatever their sample says.
    members = guilds.looks()
    entries = [dict(sample(number)) for number in range(SAMPLE_PLAYERS)]
    for entry in entries:
        if entry["playerid"] in members:
            entry.update(guild_look(entry["playerid"], members))
    own = own_entry(player)
    if place := place_of(player):
        entries.insert(place - 1, own)
    else:
        own.update(playerid=0, ranking=0)
    for place, entry in enumerate(entries, 1):
        entry["ranking"] = place
    return {**own, "seq_id": version_of(entries), "rankingdata": entries}


@web_rule("loadplayerpopupinfo", playerid=int)
def popup_info(call, body):
    """The public sheet of any player: a sample one, the caller, or another real player."""
    members = guilds.looks()
    # A sample player's, or a chat talker's, who stands in the place of one.
    if (number := number_of(body.playerid)) is not None:
        return sample_sheet(number) | (guild_look(body.playerid, members) if body.playerid in members else {})
    # The arena's opponents wear what a sample player of the same place does.
    for place, (player_id, name, level, _, _, profile) in enumerate(pvp.OPPONENTS):
        if player_id == body.playerid:
            return sample_sheet(place) | {"playerid": player_id, "nickname": name, "level": level, "profileid": profile}
    # So do the contest's rivals, by their place in its party list.
    for place, (name, level, _) in enumerate(contest.RIVALS, 1):
        if contest.FIRST_RIVAL_ID + place == body.playerid:
            return sample_sheet(place) | {"playerid": body.playerid, "nickname": name, "level": level}
    other = call.store.load(body.playerid)
    require(other, ErrorCode.ERROR_NOT_EXIST)
    return player_sheet(other)


# The daily stage reward


def stage_reward_row_for(today):
    """The reward row on offer whose range holds that zone, the furthest reached as the day began; or None."""
    step = control_api.current_service_step()
    for row in tables.table("IG_ranking").values():
        if row["dwServiceStep"] > step:
            break
        if row["dwRangkCondition1"] <= today <= row["dwRangkCondition2"]:
            return row
    return None


@rule("DAILY_STAGE_REWARD")
def claim_stage_reward(player, request):
    record = player.record
    claimed = record["nDailyStageReward"]
    require(claimed == 0, ErrorCode.ERROR_CONDITION, nDailyStageReward=claimed)
    chapter, stage = chapter_stage(record["nMaxZone"])
    require(chapter > 1 or stage >= FIRST_REWARD_STAGE, ErrorCode.ERROR_CONDITION, nDailyStageReward=0)
    # A day that began short of the first reward is paid for the stage reached since, for which the player was
    # offered the claim.
    row = stage_reward_row_for(record["nDailyMaxZone"]) or stage_reward_row_for(record["nMaxZone"])
    require(row, ErrorCode.ERROR_CONDITION, nDailyStageReward=0)
    player.reward({row["dwCompensationReward"]: row["dwCompensationCount"]})
    record["nDailyStageReward"] = 1
    return {"nDailyStageReward": 1}


@new_day
def reset_stage_reward(player, period):
    """The day's reward pays for the furthest zone that the player had reached as the day began. That is the value
    that the log-in and the daily push give the client, which marks its row as today's: a zone won later in the day
    counts from the next one."""
    if period == "day":
        player.record["nDailyStageReward"] = 0
        player.record["nDailyMaxZone"] = player.record["nMaxZone"]


# Progress that the client reports


@rule("QUEST")
def report_progress(player, request):
    """Counts one time of a trigger that only the client sees; other triggers are the server's own to count."""
    require(request.nQuestType in CLIENT_TRIGGERS and request.nQuestCount > 0, ErrorCode.ERROR_CONDITION)
    quests.progress(player, request.nQuestType, added=1, condition=request.nQuestValue)

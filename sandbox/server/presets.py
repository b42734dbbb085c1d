"""New players, and prepared ones that are further on."""

import itertools
import uuid

from sandbox.server import abilities, gates, records, registry, tables
from sandbox.server.player import Player
from sandbox.server.rules import cards, contest, dungeons, events, mail, options, pvp, stages, titles, treasure, wallet
from sandbox.server.rules import guild, mine, mine_barracks
from sandbox.server.rules import mine_looting
from sandbox.wire.enums import (
    eEQUIPSLOT,
    eITEMTYPE,
    eLASTABILITY,
    ePERMISSION,
    ePOINT,
    eRELICS2MISSIONSTATE,
    eRELICS2MISSIONTYPE,
    eSHOPTYPE,
    eSKILLSTATE,
    eZONETYPE,
)

MID_GAME_ZONE = 202501  # Cleared. It opens the chat.
MID_GAME_LEVEL = 60
GROWTH_TRIES = range(10, 500, 10)
MID_GAME_GRADE = 3
GROWTH_TABLES = ("IG_step_money", "IG_step_exp")
EQUIPMENT_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_WEAPON, eEQUIPSLOT.EQUIPSLOT_HELMET + 1)
COSTUME_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES, eEQUIPSLOT.EQUIPSLOT_COSTUME_ACC + 1)
# Mid-game: the first two ranks are won and the first worn; a costume is worn, another is only owned.
MID_GAME_RANKS = 2
MID_GAME_COSTUMES = {eEQUIPSLOT.EQUIPSLOT_COSTUME_HAIR: True, eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES: False}
# The rich have woken the first potential in full, so the second waits to be unlocked.
RICH_POTENTIAL_LEVELS = (6, 0)
# Mid-game: a stack of chests that is opened in two goes, a few of each other kind of box, some accessories, figures
# and gold cards of each kind, the first of each worn.
MID_GAME_BOXES = {500001: 350, 500007: 3, 500008: 5, 520001: 20, 510001: 5, 530001: 10, 540001: 10}
MID_GAME_ACCESSORIES = (60021, 60031, 60021, 50021, 70021)
MID_GAME_FIGURES = (160021, 160031, 170021, 180041)
MID_GAME_GOLD_CARDS = (310021, 310031, 320021, 330031)
MID_GAME_CARD_CAPACITY = 8
# The rich have all but filled the places of their figures.
RICH_FIGURES = 395
# Elements whose nine slates are all at the top grade: one short of the revealed elements at mid-game, and enough
# for them when rich.
MID_GAME_COMPLETE_SLATES = 6
RICH_COMPLETE_SLATES = 7
TOP_SLATE_STARS = 7
# Mid-game: a weapon of the first grade with options, expanded and enchanted so that all four of its lines are open,
# with lines of the top grades here and there (option group row, grade), and the stones to reroll them.
MID_GAME_OPTION_WEAPON = 10021
MID_GAME_OPTION_LEVELS = {"nEnchant": 200, "nExpansionLevel": 4}
MID_GAME_OPTION_LINES = ((101, 6), (102, 5), (103, 4), (104, 2))
MID_GAME_SMITHING_STONES = 60_000
# The rich own what combines and stars use: copies of a weapon, accessories of the two lowest grades, figures and gold
# cards of grades that combine, a miracle accessory with the blue-green ones that feed it, and copies of an accessory
# to gain stars.
RICH_WEAPON_COPIES = {10005: 2_500}
RICH_ACCESSORIES = {
    **{item_id: 15 for item_id in (50011, 60011, 70011, 50021, 60021, 70021)},
    **{item_id: 10 for item_id in (50071, 60071, 70071)},
    50081: 1,
    50031: 8,
}
RICH_FIGURES_TO_COMBINE = {160041: 6, 160051: 3}
# Spare copies of the second fire and water slates, to trade and combine.
RICH_SPARE_SLATES = {200201: 10, 201201: 10}
RICH_GOLD_CARDS_TO_COMBINE = {310021: 6, 320031: 3}
# Points that measure progress or capacity, and that no wealth buys.
# The collector is a mid-game player who has gone in for the enhancements: figures of grades 4-6, some enchanted, one
# locked and one worn; gold cards for the enchant, the succession and the book; trophies, two of them at their top
# level to combine and one worn; relics, one of the first page at its top with copies to sell and one of the second
# page at its top to melt; seals, one with open option lines; spoils; a crystal with a mission met. Pieces are
# (item id, enchant level, locked).
COLLECTOR_FIGURES = (
    *[(160041, 0, False)] * 6,
    (160041, 3, False),
    (160041, 1, False),
    (170051, 2, True),
    *[(170051, 0, False)] * 3,
    (180061, 4, False),
    *[(180061, 0, False)] * 2,
    *[(170041, 0, False)] * 4,
)
COLLECTOR_WORN_FIGURE = 180061
COLLECTOR_GOLD_CARDS = (
    (310041, 2, False),
    (310041, 0, False),
    *[(310041, 0, False)] * 3,
    (320041, 0, True),
    (320041, 0, False),
    (330041, 0, False),
    (310051, 1, False),
)
COLLECTOR_TROPHIES = (
    (600041, 5, False),
    (600041, 15, False),
    (600041, 15, False),
    (600051, 0, False),
    (600061, 13, False),
)
COLLECTOR_WORN_TROPHY = 600041
# Relic or seal -> (level, copies). The crucible is empty, so its first page is open and its second locked.
COLLECTOR_RELICS = {130001: (5, 12), 130002: (20, 3), 130003: (0, 0), 130005: (100, 30), 130006: (40, 20)}
COLLECTOR_SEALS = {190001: (4, 10), 190002: (12, 3)}
COLLECTOR_SPOILS = {195001: 3, 195002: 1}
COLLECTOR_CRYSTAL = (3, 900)  # Level and experience: the mission of level 2 is met, not claimed.
COLLECTOR_POINTS = {
    ePOINT.ENCHANT_STONE: 20_000,
    ePOINT.GOLD_CARD: 5_000,
    ePOINT.DUNGEON_MASTER_ESSENCE: 3_000,
    ePOINT.DIAMOND: 3_000,
}
NOT_CURRENCIES = {ePOINT.EXP, ePOINT.LEVEL2, ePOINT.EXP2, ePOINT.TROPHY_EQUIP_ADD_POINT} | set(
    range(ePOINT.GOLD_CARD_WING_COST, ePOINT.GOLD_CARD_CROWN_COST + 1)
)


def _lengths():
    """The arrays of the player record that have a fixed length."""

    def decks(count, key, length):
        return [{key: [0] * length} for _ in range(count)]

    return {
        "llPoint": [0] * ePOINT.TOTAL_POINT,
        "nEquipItem": [0] * eEQUIPSLOT.TOTAL_EQUIPSLOT,
        "DateTime": [records.make("_DATETIME") for _ in range(10)],
        "LimitCount": [{"nLimitID": limit, "nCount": 0} for limit in range(1, 5)],
        "SkillDeck": decks(19, "nEquipSKill", 9),
        "CombDeck": decks(3, "nEquipComb", 3),
        "RingDeck": decks(3, "nEquipRing", 3),
        "NeklaceDeck": decks(3, "nEquipNeklace", 3),
        "PetDeck": decks(3, "nEquipPet", 5),
        # A place for each grade.
        "FigureTab": decks(3, "nEquipFigure", 8),
        "GoldCardTab": decks(3, "nEquipGoldCard", 7),
        "GuardianCardTab": decks(8, "nEquipGuardianCard", 5),
        "SlateData": {group: [0] * 9 for group in records.types("_SLATE_DATA")},
        "GrowthData": records.make("_GROWTH_DATA", Growth=decks(3, "nGrowthLevel", 100)),
        "BattleConjurantData": [records.make("_BATTLE_CONJURANT_DATA", nType=slot) for slot in range(33, 36)],
        "nEquipTrophy": [0] * 4,
        "EquipTitle": [0] * 2,
        "GuildBuff": [0] * 5,
        "nSpecialMissionLevel": [0] * 6,
        "nTotalEnchant": [0] * eEQUIPSLOT.TOTAL_EQUIPSLOT,
        "SummonADReward": [0] * 22,
        "nSummonExp": [0] * 22,
        "nSummonLev": [1] * 22,
    }


def _up_to(name, key):
    """Gives the highest key of a table that is not above this one."""
    return max((candidate for candidate in tables.table(name) if candidate <= key), default=0)


def _advance_zones(player):
    zones = tables.table("IG_zone").values()
    fields = [zone for zone in zones if zone["dwZoneType"] == eZONETYPE.ZONETYPE_FIELD]
    cleared = [zone for zone in fields if zone["dwID"] <= MID_GAME_ZONE][-1]
    next_zone = cleared["dwNextStage"] or cleared["dwID"]
    player.record.update(nMaxZone=cleared["dwID"], nDailyMaxZone=cleared["dwID"], nZone=next_zone, nSaveZone=next_zone)


def _advance_levels(player):
    level = _up_to("IG_exp", MID_GAME_LEVEL)
    player.points[ePOINT.LEVEL] = level
    player.points[ePOINT.EXP] = tables.table("IG_exp").get(level - 1, {}).get("dwExp_max", 0)


def _set_growth(player, level):
    for step in tables.table("IG_step_order").values():
        if step["dwsteptype"] < len(GROWTH_TABLES) and gates.is_open(player, step["dwlimit"]):
            reached = min(level, step["dwmaxlevel"])
            gates.growth_levels(player, step)[step["dworder"]] = _up_to(GROWTH_TABLES[step["dwsteptype"]], reached)


def _advance_equipment(player):
    for item_id, item in tables.table("IG_item").items():
        is_equipment = (
            item["dwItemType"] == eITEMTYPE.ITEMTYPE_EQUIP_ITEM and item["dwEquipItemType"] in EQUIPMENT_SLOTS
        )
        if is_equipment and item["dwGradeMain"] <= MID_GAME_GRADE:
            player.give(item_id, 2)
            player.record["nEquipItem"][item["dwEquipItemType"]] = item_id


def _items_in(slot):
    """The equip items of a slot, by rising id."""
    items = tables.table("IG_item").items()
    return sorted(
        item_id
        for item_id, item in items
        if item["dwItemType"] == eITEMTYPE.ITEMTYPE_EQUIP_ITEM and item["dwEquipItemType"] == slot
    )


def _wear(player, item_id, worn=True, level=0):
    if not player.item(item_id):
        player.give(item_id)
    player.item(item_id).update(nEnchant=level, nRedDot=0)
    if worn:
        player.record["nEquipItem"][tables.row("IG_item", item_id)["dwEquipItemType"]] = item_id


def _trial_won(player, rank):
    """Records the trial of advancement whose clear wins this rank as the last one cleared, as its end would."""
    for zone_id, zone in tables.table("IG_zone").items():
        reward = tables.table("IG_ZoneReward").get(zone["dwClearReward"], {"dwReward": []})["dwReward"]
        if zone["dwZoneType"] == eZONETYPE.ZONETYPE_PROMOTE_DUNGEON and rank in [entry["ItemId"] for entry in reward]:
            others = [each for each in player.record["DungeonData"] if each["nType"] != zone["dwZoneType"]]
            player.record["DungeonData"] = [*others, {"nType": zone["dwZoneType"], "nDungeonID": zone_id}]


def _advance_looks(player):
    ranks = _items_in(eEQUIPSLOT.EQUIPSLOT_SKIN)[:MID_GAME_RANKS]
    for item_id in ranks:
        _wear(player, item_id, worn=item_id == ranks[0])
    _trial_won(player, ranks[-1])
    for slot, worn in MID_GAME_COSTUMES.items():
        _wear(player, _items_in(slot)[0], worn)


def _dress_richly(player):
    """Every rank, potential and costume, with the last rank, the first potential and the last of each costume worn."""
    ranks = _items_in(eEQUIPSLOT.EQUIPSLOT_SKIN)
    for item_id in ranks:
        _wear(player, item_id, worn=item_id == ranks[-1])
    potentials = _items_in(eEQUIPSLOT.EQUIPSLOT_POTENTIAL)
    for item_id, level in itertools.zip_longest(potentials, RICH_POTENTIAL_LEVELS[: len(potentials)], fillvalue=0):
        _wear(player, item_id, worn=item_id == potentials[0], level=level)
    for slot in COSTUME_SLOTS:
        costumes = _items_in(slot)
        for item_id in costumes:
            _wear(player, item_id, worn=item_id == costumes[-1])


def _first_of_kind(player, pieces, first_slot):
    """The first owned piece of each kind, with its kind."""
    worn = {}
    for piece in player.record[pieces]:
        kind = tables.row("IG_item", piece["nItemID"])["dwEquipItemType"] - first_slot
        worn.setdefault(kind, piece)
    return worn.items()


def _advance_bag(player):
    for item_id, count in MID_GAME_BOXES.items():
        player.give(item_id, count)
    for item_id in MID_GAME_ACCESSORIES:
        player.give(item_id)
    player.record["RingDeck"][player.record["nRingPreset"]]["nEquipRing"][0] = MID_GAME_ACCESSORIES[0]
    for item_id in MID_GAME_FIGURES + MID_GAME_GOLD_CARDS:
        player.give(item_id)
    for kind, figure in _first_of_kind(player, "FigureData", eEQUIPSLOT.EQUIPSLOT_MONSTER_FIGURE):
        grade = tables.row("IG_item", figure["nItemID"])["dwGradeMain"]
        player.record["FigureTab"][kind]["nEquipFigure"][grade - 1] = figure["nSlotID"]
    for kind, card in _first_of_kind(player, "GoldCardData", eEQUIPSLOT.EQUIPSLOT_GOLDCARD_WING):
        player.record["GoldCardTab"][kind]["nEquipGoldCard"][0] = card["nSlotID"]
    for point in range(ePOINT.GOLD_CARD_WING_COST, ePOINT.GOLD_CARD_CROWN_COST + 1):
        player.points[point] = MID_GAME_CARD_CAPACITY
    for item in player.record["AccData"] + player.record["FigureData"] + player.record["GoldCardData"]:
        item["nRedDot"] = 0


def _complete_slates(player, elements):
    for element in range(elements):
        for item_id in _items_in(eEQUIPSLOT.EQUIPSLOT_SLATE_FIRE + element):
            if tables.row("IG_item", item_id)["dwStarGrade"] == 0:
                _wear(player, item_id, worn=False)
                player.item(item_id)["nStarGradeLevel"] = TOP_SLATE_STARS


def _advance_skills(player):
    for skill in player.record["SkillData"][:3]:
        skill["nState"] = eSKILLSTATE.SKILLSTATE_ACTIVE
    active = [skill["nSkillID"] for skill in player.record["SkillData"] if skill["nState"]]
    for deck in player.record["SkillDeck"]:
        deck["nEquipSKill"][: len(active)] = active


def _attack(player):
    return int(abilities.block(player)["LastAbility"][eLASTABILITY.LASTABILITY_ATTACK])


def mid_game(player):
    """Has grown just as much as the monsters have since the first zone."""
    first_attack = _attack(player)
    for advance in (_advance_zones, _advance_levels, _advance_equipment, _advance_looks, _advance_bag, _advance_skills):
        advance(player)
    # Before the growth that makes up the rest of the hero's strength.
    _complete_slates(player, MID_GAME_COMPLETE_SLATES)
    toughness = tables.row("IG_zone", player.record["nZone"])["fBalance"][0]
    for level in GROWTH_TRIES:
        _set_growth(player, level)
        if _attack(player) >= first_attack * toughness:
            break
    for point, amount in {ePOINT.GOLD: 200_000, ePOINT.DIAMOND: 3_000, ePOINT.ENCHANT_STONE: 2_000}.items():
        player.points[point] = amount
    _wear(player, MID_GAME_OPTION_WEAPON, worn=False)
    weapon = player.item(MID_GAME_OPTION_WEAPON)
    lines = [{"nGroup": group, "nGrade": grade} for group, grade in MID_GAME_OPTION_LINES]
    weapon.update(MID_GAME_OPTION_LEVELS, RandomAbility=options.option_lines(lines))
    player.points[ePOINT.OPTION_SMITHING_STONE] = MID_GAME_SMITHING_STONES
    stages.mid_game(player)
    dungeons.grow(player)
    pvp.prepare(player)
    mail.mid_game(player)


def rich(player):
    """A mid-game player who can afford anything, and has a pile of every material and box."""
    mid_game(player)
    for point in tables.point_items().keys() - NOT_CURRENCIES:
        player.points[point] = 1_000_000
    player.points[ePOINT.GOLD] = 10**12
    # The looting tickets are the day's, which no wealth adds to.
    player.points[ePOINT.PLUNDER_TICKET] = mine_looting.TICKETS_A_DAY
    _dress_richly(player)
    _complete_slates(player, RICH_COMPLETE_SLATES)
    owned_once = {eITEMTYPE.ITEMTYPE_MERCENARY, eITEMTYPE.ITEMTYPE_ELITE_MERCENARY, eITEMTYPE.ITEMTYPE_BATTLE_CONJURANT}
    for item_id, item in tables.table("IG_item").items():
        if not tables.point_of(item_id) and item["dwItemType"] not in {eITEMTYPE.ITEMTYPE_EQUIP_ITEM, *owned_once}:
            player.give(item_id, 1_000)
    for item_id, count in {**RICH_WEAPON_COPIES, **RICH_ACCESSORIES, **RICH_SPARE_SLATES}.items():
        player.give(item_id, count)
        player.item(item_id)["nRedDot"] = 0
    for item_id, count in {**RICH_FIGURES_TO_COMBINE, **RICH_GOLD_CARDS_TO_COMBINE}.items():
        player.give(item_id, count)
    player.give(MID_GAME_FIGURES[0], RICH_FIGURES - len(player.record["FigureData"]))


def _collect(player, pieces, list_name):
    made = []
    for item_id, level, locked in pieces:
        piece = player.add_piece(item_id, nEnchant=level)
        piece["nRedDot"] = 0
        if locked:
            player.record[list_name].append(piece["nSlotID"])
        made.append(piece)
    return made


def collector(player):
    """A mid-game player with the belongings that the enhancement windows work on."""
    mid_game(player)
    figures = _collect(player, COLLECTOR_FIGURES, "nFigureLockList")
    worn = next(figure for figure in figures if figure["nItemID"] == COLLECTOR_WORN_FIGURE and figure["nEnchant"])
    row = tables.row("IG_item", worn["nItemID"])
    player.record["FigureTab"][row["dwEquipItemType"] - eEQUIPSLOT.EQUIPSLOT_MONSTER_FIGURE]["nEquipFigure"][
        row["dwGradeMain"] - 1
    ] = worn["nSlotID"]
    _collect(player, COLLECTOR_GOLD_CARDS, "nGoldCardLockList")
    trophies = _collect(player, COLLECTOR_TROPHIES, "nTrophyLockList")
    player.record["nEquipTrophy"][0] = next(t["nSlotID"] for t in trophies if t["nItemID"] == COLLECTOR_WORN_TROPHY)
    relic_data = player.record["RelicData"]
    for entries, key, levels in (
        (relic_data["Relic"], "Relic", COLLECTOR_RELICS),
        (relic_data["Seal"], "Seal", COLLECTOR_SEALS),
    ):
        for entry in entries:
            level, copies = levels.get(entry[f"n{key}Group"], (0, 0))
            entry[f"n{key}Level"] = level
            if copies:
                player.give(entry[f"n{key}Group"], copies)
                player.item(entry[f"n{key}Group"])["nRedDot"] = 0
    for seal, (level, _) in COLLECTOR_SEALS.items():
        treasure.open_seal_lines(player, seal, level)
    for item_id, count in COLLECTOR_SPOILS.items():
        player.give(item_id, count)
    crystal = player.record["Relics2Data"]
    crystal["nLevel"], crystal["llExp"] = COLLECTOR_CRYSTAL
    for mission in player.record["Relic2MissionData"]:
        row = tables.row("IG_Relics02_mission", mission["nMissionID"])
        if row["dwTab"] == eRELICS2MISSIONTYPE.RELICS2MISSIONTYPE_RELIC2 and row["dwTabValue"] <= crystal["nLevel"]:
            mission.update(nMissionState=eRELICS2MISSIONSTATE.RELICS2MISSION_REGIST, nCount=crystal["nLevel"])
    cards.fulfil_gold_card_titles(player)
    player.pushes.clear()
    for point, amount in COLLECTOR_POINTS.items():
        player.points[point] = amount


def developer(player):
    rich(player)
    player.record["ePermission"] = ePERMISSION.PERMISSION_DEVELOPER


# The partner wallet's player is new, with red diamonds to buy tokens, tokens at the partner to buy red diamonds, a
# trophy and a guardian card that may be minted, and NFTs of a trophy and of a guardian card, minted before (the
# trophy's to give back). No wallet is linked.
WALLET_RED_DIAMONDS = 5_000
WALLET_TOKENS = 30
WALLET_PIECES = ({"nItemID": 600041, "nEnchant": 3}, {"nItemID": 400021})
WALLET_NFTS = ({"nItemID": 600051, "nEnchant": 7, "nCount": 1}, {"nItemID": 400021, "nStarGradeLevel": 2, "nCount": 1})


def partner_wallet(player):
    player.points[ePOINT.RED_DIAMOND] = WALLET_RED_DIAMONDS
    player.points[ePOINT.ANCIENT_ESSENCE] = WALLET_TOKENS
    for piece in WALLET_PIECES:
        player.add_piece(**piece)
    for nft in WALLET_NFTS:
        wallet.give_nft(player, records.make("_ITEM_DATA", nSlotID=player.next_number("slots"), **nft))


def contestant(player):
    """A mid-game player who has come as far as the Dungeon Master contest, with a ticket for it."""
    mid_game(player)
    contest.prepare(player)


def guild_member(player):
    """A mid-game player who has been a member of a sample guild for two days."""
    mid_game(player)
    guild.prepare_member(player)


def guild_master(player):
    """A mid-game player who leads a guild of its own, with members and applicants."""
    mid_game(player)
    guild.prepare_master(player)


def mine_owner(player):
    """A mid-game player whose base is open, with ore waiting in its mines."""
    mid_game(player)
    mine.prepare_open(player)


def mine_ready(player):
    """A mid-game player one zone short of opening the base."""
    mid_game(player)
    mine.prepare_ready(player)


def barracks_unbuilt(player):
    """A mid-game player whose base is open, with ore enough to build the barracks and recruit."""
    mine_owner(player)
    mine_barracks.stock_ore(player)


def barracks_built(player):
    """A mid-game player whose base is open and whose barracks stand, with soldiers in both teams."""
    mine_owner(player)
    mine_barracks.prepare(player)


def mine_raider(player):
    """A mid-game player whose base is open and whose barracks have soldiers in both teams, with the day's looting
    tickets."""
    mine_owner(player)
    mine_looting.prepare_raider(player)


def unbuilt_raider(player):
    """A mid-game player whose base is open and whose barracks are not built yet, with ore enough to build them and
    recruit, the day's looting tickets and a raid on its mines in the defence log."""
    barracks_unbuilt(player)
    mine_looting.prepare_unbuilt_raider(player)


PRESETS = {
    "new": lambda player: None,
    "mid-game": mid_game,
    "rich": rich,
    "developer": developer,
    "collector": collector,
    "contestant": contestant,
    "wallet": partner_wallet,
    "festival": events.festival,
    "guild-member": guild_member,
    "guild-master": guild_master,
    "mine": mine_owner,
    "mine-ready": mine_ready,
    "mine-barracks-unbuilt": barracks_unbuilt,
    "mine-barracks": barracks_built,
    "mine-raider": mine_raider,
    "mine-raider-unbuilt": unbuilt_raider,
}


# The packages that a zone or a level unlocks are offered once, in a popup, when the player gets there. A player made
# further on has been offered and has bought them long since, as those who play would have.
PACKAGES = (eSHOPTYPE.SHOPTYPE_PACKAGE, eSHOPTYPE.SHOPTYPE_GROWTH_PACKAGE)


def buy_reached_packages(player):
    bought = {record["nShopID"] for record in player.record["LimitShopData"]}
    for product in tables.table("IG_shop").values():
        zone, level = product["dwLimit"], product["dwLimitlevel"]
        if product["dwShopType"] not in PACKAGES or not (zone or level):
            continue
        if product["dwID"] in bought or player.record["nMaxZone"] < zone or player.points[ePOINT.LEVEL] < level:
            continue
        count = max(product["dwTimeLimit_Count"], 1)
        player.record["LimitShopData"].append(records.make("_SHOP_DATA", nShopID=product["dwID"], nCount=count))


def make(nickname, preset):
    """Makes a player that is not stored yet."""
    record = records.make("_USER_DATA", szNickName=nickname, uuid=str(uuid.uuid4()), **_lengths())
    player = Player(record, notes={})
    for step in registry.NEW_PLAYER_STEPS:
        step(player)
    PRESETS[preset](player)
    buy_reached_packages(player)
    titles.catch_up(player)
    return player


def create(store, account, nickname, preset):
    """Makes and stores the account's player."""
    player = make(nickname, preset)
    store.add_player(account, player)
    return player

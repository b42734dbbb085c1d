"""One item for each of the player's points. Costs and rewards name a point by its item."""

from types import SimpleNamespace

from sandbox.wire.enums import ePOINT
from sandbox.world.gear import items

POINT_TYPE_BASE = 100
CRYSTAL_SHARD = 301
CRYSTAL_SHARD_POINT = 51

# Item id, point, grade, name, sprite, use
CURRENCIES = (
    (1, "DIAMOND", 5, "Diamond", "diamond", "Pays for summons and goods in the shop."),
    (2, "GOLD", 1, "Gold", "gold", "Pays for training in the growth window."),
    (3, "ENCHANT_STONE", 3, "Enchant Stone", "enchant_stone", "Enchants weapons and armour."),
    (4, "AWAKEN_STONE", 4, "Awakening Stone", "orb", "Lets skills transcend their limits."),
    (5, "OPTION_SMITHING_STONE", 3, "Smithing Stone", "hammer", "Rerolls the options of an item."),
    (6, "ANCIENT_ESSENCE", 6, "Ancient Essence", "amphora", "Can be exchanged for tokens in the wallet."),
    (7, "GUILD_POINT", 3, "Pick Power", "fist", "Shows what you have done for your guild."),
    (8, "GUILD_COIN", 3, "Guild Coin", "castle", "Spent in the guild shop."),
    (9, "MILEAGE", 4, "Mileage", "ribbon", "Earned with purchases and spent in the shop."),
    (10, "FREE_COIN", 2, "Wanderer's Coin", "purse", "Spent in the shop."),
    (11, "CASH", 5, "Voucher", "banknote", "Stands for a paid purchase."),
    (12, "EMBLEM", 4, "Emblem Shard", "fleur", "Unlocks emblems and blessings."),
    (13, "STAT_POINT", 2, "Stat Point", "star", "Gained with each level and spent on growth."),
    (14, "STAT_POINT2", 4, "Awakening Point", "bright_star", "Gained with each awakening level."),
    (15, "PET_SPIRIT", 4, "Pet Spirit", "paw", "Enchants a pet of six stars."),
    (16, "TITLE_COIN", 4, "Title Coin", "medal", "Earned with titles and spent in the shop."),
    (17, "MOON_STONE", 5, "Moonstone", "moon", "Expands the finest equipment."),
    (18, "GOLD_CARD", 5, "Gilded Leaf", "card", "Enchants gold cards."),
    (20, "CHALLENGE_ESSENCE", 5, "Essence of Challenge", "flask", "Awakens hidden potential."),
    (21, "ENCHANT_DUNGEON_CLEARTICKET", 3, "Quarry Ticket", "ticket_blue", "Sweeps the Crystal Quarry."),
    (22, "PET_DUNGEON_CLEARTICKET", 3, "Den Ticket", "ticket_green", "Sweeps the Wild Den."),
    (23, "EMBLEM_DUNGEON_TICKET", 3, "Sanctum Ticket", "ticket_gold", "Sweeps the Hall of Blessings."),
    (24, "PATTERN_DUNGEON_CLEARTICKET", 3, "Maze Ticket", "ticket_purple", "Sweeps the Sigil Maze."),
    (31, "PVP_TICKET", 3, "Arena Ticket", "ticket_red", "Admits you to one arena match."),
    (32, "RAID_TICKET", 4, "Raid Ticket", "ticket_orange", "Admits you to one raid."),
    (33, "DUNGEON_MASTER_COIN", 4, "Master's Pass", "old_key", "Admits you to the Dungeon Master contest."),
    (34, "DUNGEON_MASTER_ESSENCE", 5, "Master's Essence", "alembic", "Enchants trophies."),
    (35, "TROPHY_EQUIP_ADD_POINT", 5, "Trophy Stand", "trophy", "Makes room for one more trophy."),
    (36, "PLUNDER_TICKET", 3, "Looting Map", "map", "Sends your soldiers to another player's mine."),
    (41, "PATTERN_PIECE_1", 1, "Faint Sigil Piece", "piece_white", "Raises a pattern."),
    (42, "PATTERN_PIECE_2", 2, "Clear Sigil Piece", "piece_green", "Raises a pattern."),
    (43, "PATTERN_PIECE_3", 3, "Bright Sigil Piece", "piece_blue", "Raises a pattern."),
    (44, "PATTERN_PIECE_4", 4, "Radiant Sigil Piece", "piece_purple", "Raises a pattern."),
    (45, "PATTERN_PIECE_5", 5, "Perfect Sigil Piece", "piece_gold", "Raises a pattern."),
    (46, "EGO_FOOD_1", 2, "Trail Bread", "bread", "Trains a companion a little."),
    (47, "EGO_FOOD_2", 3, "Hearty Stew", "stew", "Trains a companion."),
    (48, "EGO_FOOD_3", 4, "Hero's Roast", "roast", "Trains a companion a great deal."),
    (51, "WEAPON_SUMMON_TICKET", 3, "Weapon Scroll", "scroll", "Summons one weapon."),
    (52, "AMOR_SUMMON_TICKET", 3, "Armour Scroll", "scroll", "Summons one piece of armour."),
    (53, "ACC_SUMMON_TICKET", 4, "Accessory Scroll", "scroll", "Summons one accessory."),
    (54, "RELIC_SUMMON_TICKET", 4, "Relic Scroll", "scroll", "Summons one relic."),
    (55, "GOLD_KEY_SUMMON_TICKET", 5, "Golden Key", "key", "Summons one gold card."),
    (56, "GOLD_CARD_WING_COST", 5, "Wing Capacity", "feather", "Lets you equip costlier wing cards."),
    (57, "GOLD_CARD_SHIELD_COST", 5, "Shield Capacity", "shield", "Lets you equip costlier shield cards."),
    (58, "GOLD_CARD_CROWN_COST", 5, "Crown Capacity", "crown", "Lets you equip costlier crown cards."),
    (61, "EVENT_COIN_1", 3, "Festival Candy", "candy", "Traded at the festival market."),
    (62, "EVENT_COIN_2_GACHA", 3, "Raffle Ticket", "ticket_pink", "Draws once in the festival raffle."),
    (63, "EVENT_COIN_3_DICE", 3, "Lucky Die", "die", "Rolls once on the festival board."),
    (64, "EVENT_COIN_4", 3, "Paper Lantern", "lantern", "A keepsake of the festival."),
    (65, "EVENT_COIN_5", 3, "Firework", "firework", "A keepsake of the festival."),
    (66, "SPECIAL_MISSION_POINT", 3, "Mission Star", "bright_star", "Fills the special mission bar."),
    (71, "MINE1_BASIC", 1, "Copper Ore", "rock", "Dug in the first mine."),
    (72, "MINE1_RARE", 3, "Amber", "amber", "A rare find in the first mine."),
    (73, "MINE2_BAISC", 2, "Iron Ore", "iron_ore", "Dug in the second mine."),
    (74, "MINE2_RARE", 4, "Sapphire", "sapphire", "A rare find in the second mine."),
    (75, "MINE3_BAISC", 3, "Star Ore", "comet", "Dug in the third mine."),
    (76, "MINE3_RARE", 5, "Void Pearl", "orb", "A rare find in the third mine."),
    (77, "SPIRITSTONE", 5, "Spirit Stone", "amulet", "Summons and enchants guardian cards."),
    (78, "MINE_1_SKIP_TICKET", 2, "Copper Blast", "dynamite", "Fills the first mine at once."),
    (79, "MINE_2_SKIP_TICKET", 3, "Iron Blast", "dynamite", "Fills the second mine at once."),
    (80, "MINE_3_SKIP_TICKET", 4, "Star Blast", "dynamite", "Fills the third mine at once."),
    (99, "EXP", 1, "Experience", "experience", "Raises your level."),
    (100, "RED_DIAMOND", 6, "Ruby", "ruby", "Buys and sells at the auction."),
    (101, "LEVEL2", 4, "Awakening Level", "bright_star", "How far you have grown beyond the level cap."),
    (102, "EXP2", 4, "Awakening Experience", "experience", "Raises your awakening level."),
)
TRANSLATIONS = {
    "DIAMOND": {"ko": "다이아", "ja": "ダイヤ"},
    "GOLD": {"ko": "골드", "ja": "ゴールド"},
    "ENCHANT_STONE": {"ko": "강화석", "ja": "強化石"},
    "EXP": {"ko": "경험치", "ja": "経験値"},
    "RED_DIAMOND": {"ko": "루비", "ja": "ルビー"},
}

# The item id of each point, by the point's name.
Currency = SimpleNamespace(**{point: item for item, point, *_ in CURRENCIES})

LISTED_GOODS = ("GOLD", "DIAMOND", "RED_DIAMOND", "ENCHANT_STONE", "OPTION_SMITHING_STONE", "AWAKEN_STONE", "EMBLEM")
TRAINING_EXPERIENCE = {"EGO_FOOD_1": 10, "EGO_FOOD_2": 50, "EGO_FOOD_3": 250}


def build(world):
    for item, point, grade, name, sprite, use in CURRENCIES:
        items.add(
            world,
            item,
            name,
            use,
            sprite,
            translations=TRANSLATIONS.get(point),
            dwItemType=POINT_TYPE_BASE + ePOINT[point],
            dwGradeMain=grade,
            dwegoexp=TRAINING_EXPERIENCE.get(point, 0),
        )
    shard_type = POINT_TYPE_BASE + CRYSTAL_SHARD_POINT
    items.add(
        world, CRYSTAL_SHARD, "Crystal Shard", "Grows the relic crystal.", "ice", dwItemType=shard_type, dwGradeMain=5
    )

    for key, point in enumerate(LISTED_GOODS, 1):
        world.add("IG_GoodsList", key, dwServiceStep=1, dwItemID=getattr(Currency, point))

#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class Button;
class Image;
class Text;

namespace Zelqor::Enum {
enum eSKILLDECKSLOT : int32_t;
}

namespace Zelqor::Struct {
struct _ITEM_DATA;
}

/// Texts, and the questions that take more than one lookup in the tables. The definitions are in `queries/`, by topic.
/// A missing row gives null, zero or empty text, and reports nothing. Main thread only.
class TableHelper {
public:
    /// A piece that the player owns.
    using OwnedItem = Shared<Zelqor::Struct::_ITEM_DATA>;

    // Languages and texts

    /// A column of the string table.
    struct LanguageData {
        int32_t index = 0;
        /// Whether the player may choose it.
        bool show = false;
        std::string code;
        std::string nativeName;
        /// The device's number for the language; 0 if it has none.
        int32_t velmLanguage = 0;
    };

    /// Absent until InitLocalization() has found the rows that describe the columns.
    static SharedList<LanguageData> languageDatas;
    /// The column that texts come from.
    static int32_t languageIndex;

    /// The text in the player's language, or the key itself if there is none.
    static std::string GetLocalization(std::string_view key);
    /// For what the server names by a key or writes out itself: the text of the key, or else the text as it came,
    /// which shows literally, since another player may have written it.
    static std::string GetLocalizationOrLiteral(std::string_view keyOrText);
    /// Learns the columns from the string table, once. A downloaded table has to keep their order.
    static void InitLocalization();
    /// Chooses the language, or English if that one is not on offer, and its fonts.
    static void SetLocalization(int32_t velmLanguage);
    /// Reads again which languages are on offer, after the string table was replaced.
    static void CheckShowLocalization();

    // Banned words. Letter case never counts.

    /// Gathers the words of the player's language.
    static void InitBannedWord();
    static bool IsBannedName(std::string_view text);
    /// The longest banned word in the text, in lower case.
    static std::optional<std::string> GetBannedWord(std::string_view text);
    /// Turns up to ten different banned words into asterisks.
    static std::string ChangeBannedText(std::string_view text);

    // Lookups that are built once the tables are loaded

    static void InitPointItem();
    static void InitEquipGroup();
    /// Links the products that follow one another.
    static void LineupNextShop();

    static std::map<int32_t, int32_t> dicPointToItem;
    /// From an item id to its point type and icon.
    static std::map<int32_t, std::pair<int32_t, int32_t>> dicItemToPoint;
    /// From an item group to its item ids, ascending.
    static std::map<int32_t, SharedList<int32_t>> dicSetGroup;

    // Zones

    static constexpr int32_t GetZoneID(int32_t chapter, int32_t stage) {
        return static_cast<int32_t>(chapter * int64_t{100000} + stage * int64_t{100} + 1);
    }
    static std::pair<int32_t, int32_t> GetChapterStage(int32_t zoneID);
    /// Both take an `eZONETYPE`.
    static Zelqor::Enum::eSKILLDECKSLOT GetSkillDeck(int32_t type);
    static int32_t GetTicketIcon(int32_t type);
    /// The summon groups that appear anywhere in a chapter, ascending.
    static SharedList<int32_t> LineupZoneGroup(int32_t zoneType, int32_t chapter);
    /// Refills the lists with a zone's waves, the boss's last, and the number of monsters in each.
    static void GetStageWaveData(const Shared<_TABLE_ZONE>& tblZone, SharedList<WaveData>& listWave,
                                 SharedList<int32_t>& listCount);
    static WaveData GetWaveData(int32_t groupRoot, bool boss);
    /// The dungeon-master season that is running and the one that starts next; either may be null.
    static std::pair<Shared<_TABLE_RAID2_SCHEDULE>, Shared<_TABLE_RAID2_SCHEDULE>> FindRaid2Schedule();

    // Items and points

    /// The item that stands for a currency.
    static int32_t PointItem(int32_t pointType);
    /// The point type that a currency's item stands for; 0 for any other item.
    static int32_t ItemPoint(int32_t nItemID);
    /// How much the player has of the currency that an item stands for. Any other item gives point 0, the level.
    static int64_t OwnedPoint(int32_t nItemID);
    static constexpr int64_t maxLevel = 150000;
    static bool IsMaxLevel(int64_t level) { return level >= maxLevel; }
    static int32_t PointIconID(int32_t pointType);
    static int32_t ItemIconID(int32_t nItemID);

    static Shared<_TABLE_ITEM> GetTable(const OwnedItem& itemData);
    /// An `eEQUIPSLOT`.
    static int32_t GetItemEquipSlot(int32_t nItemID);
    static int32_t GetEquipItemType(int32_t nItemID) { return GetItemEquipSlot(nItemID); }
    static std::string GetItemName(int32_t nItemID);
    /// The name as rich text, in the colour of its grade or in `color`, which is 0xRRGGBB.
    static std::string GetItemNameGradeColor(int32_t nItemID);
    static std::string GetItemNameColor(int32_t nItemID, int32_t color);
    static std::string GetMercenaryCompany(const Shared<_TABLE_ITEM>& tbl);

    /// The key of IG_item_mix for combining the item.
    static int32_t GetMixID(int32_t nItemID, int32_t grade);
    /// The ids of the same accessory or pet without stars, and of the pet's soul.
    static int32_t GetAccessoryBaseItem(int32_t dwID);
    static int32_t GetPetBaseItem(int32_t dwID);
    static int32_t GetPetSoulItem(int32_t dwID);
    /// What it takes to reach that many stars.
    static Shared<_TABLE_ITEM_STARGRADE> GetTableStarGrade(int32_t nItemID, int32_t nStarGradeLevel);
    static Shared<_TABLE_ITEM_STARGRADE> GetTableStarGradePet(int32_t nItemID, int32_t nStarGradeLevel);

    /// Reports the rate and the row of each group of a pack. `actionError` is never called.
    static void GetGetPackTable(int32_t dwItemDropIndex,
                                const Callback<int32_t, Shared<_TABLE_ITEM_PACK_NORM_01>>& actionPackNorm01,
                                const Callback<std::string>& actionError = {});

    // Option lines

    /// How many lines the piece has.
    static int32_t GetRandomAbilityCount(const OwnedItem& itemData);
    /// The ability id of a random-ability row and its value at that grade; zeros without a row or a grade.
    static std::pair<int32_t, int32_t> GetRandomAbility(int32_t group, int32_t grade);
    /// Whether the piece has an option on a line that its level has not opened, or lacks its rows.
    static bool IsProblemItemData(const OwnedItem& itemData, const Shared<_TABLE_ITEM>& tbl,
                                  Shared<_TABLE_ITEM_ABILITY> tblItemAbility = {});

    // Sets

    /// The group's item ids; absent for an unknown group.
    static SharedList<int32_t> GetEquipGroup(int32_t itemGroup);
    /// The group's item with the lowest id.
    static Shared<_TABLE_ITEM> GetEquipGroupBase(int32_t itemGroup);
    /// How many of the item ids in `equips` belong to the group, at the stars that the player has them.
    static int32_t GetEquipGroupCountAcc(int32_t itemGroup, const SharedList<int32_t>& equips);
    static int32_t GetEquipGroupCountPet(int32_t itemGroup, const SharedList<int32_t>& equips);
    /// The key in IG_item_buff of the set effect that the item has, or gains with more stars.
    static int32_t GetAccessorySetBuff(const Shared<_TABLE_ITEM_ABILITY>& tblAbility);
    static int32_t GetPetSetBuff(const Shared<_TABLE_ITEM_ABILITY>& tblAbility);

    // Names of abilities

    /// The ability ids under which the final stats are named, by `eLASTABILITY`.
    static constexpr std::array<int32_t, 6> tableLastAbility{1001, 1002, 1003, 1004, 1005, 1006};

    static Shared<_TABLE_ABILITY_ORDER> FindAbilityOrder(int32_t abilityID);
    /// Both fall back on the number that they were given.
    static std::string GetAbilityName(int32_t abilityID);
    static std::string GetLastAbilityName(int32_t eLastAbility);
    /// The name and the value with its unit.
    static std::string AbilityNameValue(int32_t ability, double value);
    static std::string AbilityNameValue(int32_t ability, int64_t value);
    static std::string AbilityNameValue(int32_t ability, int32_t value) {
        return AbilityNameValue(ability, int64_t{value});
    }

    // The rows of an item of one kind. False if there is no such item of that kind; a row that is missing is null.

    static bool GetTableWeapon(int32_t nItemID, Shared<_TABLE_ITEM>& tbl, Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                               Shared<_TABLE_ITEM_INTENSION_WEP>& tblIntensionWep);
    static bool GetTableAccessory(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant, Shared<_TABLE_ITEM>& tbl,
                                  Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                  Shared<_TABLE_ITEM_INTENSION_ACC>& tblIntension);
    static bool GetTableFigure(int32_t nItemID, int32_t nEnchant, Shared<_TABLE_ITEM>& tbl,
                               Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                               Shared<_TABLE_ITEM_INTENSION_FIGURE>& tblIntension);
    static bool GetTableGoldCard(int32_t nItemID, int32_t nEnchant, Shared<_TABLE_ITEM>& tbl,
                                 Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                 Shared<_TABLE_ITEM_INTENSION_FIGURE>& tblIntension);
    /// Also false without the ability row for these stars.
    static bool GetTableGuardianCard(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant,
                                     Shared<_TABLE_ITEM>& tbl, Shared<_TABLE_ITEM_SENTINEL_ABILITY>& tblAbility,
                                     Shared<_TABLE_ITEM_INTENSION_FIGURE>& tblIntension);
    static bool GetTableTrophy(int32_t nItemID, int32_t nEnchant, Shared<_TABLE_ITEM>& tbl,
                               Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                               Shared<_TABLE_ITEM_INTENSION_TROPHY>& tblIntension);
    static bool GetTablePet(int32_t nItemID, int32_t nStarGradeLevel, Shared<_TABLE_ITEM>& tbl,
                            Shared<_TABLE_ITEM_ABILITY>& tblAbility);
    /// `tblSeal` is for the level that the player's seal has. Always true.
    static bool GetTableSeal(int32_t nItemID, Shared<_TABLE_ITEM>& tbl, Shared<_TABLE_SEAL>& tblSeal);

    // What an item grants, reported once for each ability slot in use

    /// Ability id and value.
    using AbilityReport = Callback<int32_t, double>;
    /// Ability id, value and the value at the next level.
    using AbilityNextReport = Callback<int32_t, double, double>;
    /// The same two, led by whether a penalty has changed the values.
    using PenalisedReport = Callback<bool, int32_t, double>;
    using PenalisedNextReport = Callback<bool, int32_t, double, double>;
    /// Names a row that is missing.
    using ErrorReport = Callback<std::string>;

    static void GetAbility(int32_t nItemID, const AbilityReport& actionAbility, const ErrorReport& actionError = {});
    static void GetAbility(const Shared<_TABLE_ITEM_ABILITY>& tblAbility, const AbilityReport& actionAbility);
    static void GetAbilityWeapon(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility);
    static void GetAbilityEnchantWep(const Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                     const Shared<_TABLE_ITEM_INTENSION_WEP>& tblIntension, int32_t nEnchant,
                                     const AbilityReport& actionAbility);
    static void GetAbilityEnchantWepNext(const Shared<_TABLE_ITEM_ABILITY>& tblAbility,
                                         const Shared<_TABLE_ITEM_INTENSION_WEP>& tblIntension, int32_t nEnchant,
                                         int32_t nEnchantNext, const AbilityNextReport& actionAbility);
    static void GetAbilityAccessory(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant,
                                    const AbilityReport& actionAbility);
    static void GetAbilityFigure(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility);
    static void GetAbilityGoldCard(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility);
    static void GetAbilityGuardianCard(int32_t nItemID, int32_t nStarGradeLevel, int32_t nEnchant,
                                       const AbilityReport& actionAbility);
    static void GetAbilityTrophy(int32_t nItemID, int32_t nEnchant, const AbilityReport& actionAbility);
    static void GetAbilityTrophy(int32_t nItemID, int32_t nEnchant, int32_t nEnchantNext,
                                 const AbilityNextReport& actionAbility);
    /// What a trophy grants in the dungeon-master mode only.
    static void GetAbilityTrophyDG(int32_t nItemID, int32_t nEnchant, const PenalisedReport& actionAbility);
    static void GetAbilityTrophyDG(int32_t nItemID, int32_t nEnchant, int32_t nEnchantNext,
                                   const PenalisedNextReport& actionAbility);
    static void GetAbilityPet(int32_t nItemID, int32_t nStarGradeLevel, const AbilityReport& actionAbility);
    static void GetAbilitySeal(int32_t nItemID, const AbilityReport& actionAbility);
    static void GetAbilityLootReward(int32_t nItemID, const AbilityReport& actionAbility);
    /// What merely owning the item grants.
    static void GetAbilityBuff(int32_t nItemID, const AbilityReport& actionAbility);
    /// Reports the slot within its buff row, the ability id and the value, for each of the item's set effects.
    static void GetSetAbility(int32_t nItemID, const Callback<int32_t, int32_t, double>& actionAbility,
                              const ErrorReport& actionError = {});

    /// The equipped trophies' multipliers of attack, HP and defence in the dungeon-master mode.
    static std::tuple<double, double, double> GetDungeonMasterEquipAbility();
    /// For developers: logs the enchant levels at which rounding moves a weapon's values.
    static void LogAbilityWeapon(int32_t nItemID);

    // Red dots and readiness for upgrades

    /// Whether a piece deserves attention; the flags say why.
    static bool isRedDot(const OwnedItem& itemData, bool& bNew, bool& bBetter, bool& bOption, bool& bStarGradeUp,
                         bool& bStarEnchant);
    static bool isRedDot(const OwnedItem& itemData);
    /// The checks that apply to a piece, as a `REDDOTMASK`. A null `tblItem` is looked up.
    static int32_t GetRedDotMask(const OwnedItem& itemData, Shared<_TABLE_ITEM> tblItem,
                                 const Shared<_TABLE_ITEM_ABILITY>& tblItemAbility);
    /// Whether the player can pay for the next star, or the next star enchant.
    static bool IsNextStarGrade(const OwnedItem& itemData, bool bSlate = false);
    static bool IsNextStarGradePet(const OwnedItem& itemData);
    static bool IsNextStarEnchantAcc(const OwnedItem& itemData);
    static bool IsNextStarEnchantPet(const OwnedItem& itemData);
    static bool CheckSeal(const OwnedItem& itemData);
    static bool RedDotSealEnchant(const OwnedItem& itemData);
    static bool RedDotSealOption(const OwnedItem& itemData);

    // Shop

    /// The rank in the shop's order of each `dwEventLineUp`.
    static constexpr std::array<int32_t, 10> switchEventLineUp{9, 1, 3, 4, 2, 9, 9, 9, 9, 9};

    /// Absent for an unknown package.
    static SharedList<ITEM_COUNT> GetPackageItem(int32_t id);
    static SharedList<ITEM_COUNT> GetDailyPackageItem(int32_t id);
    /// Shows a product's first price, whatever `nPaymentSelect` is. Each widget may be absent.
    static void GetShopPriceInfo(int32_t shopID, int32_t nPaymentSelect, const Ref<Image>& icon, const Ref<Text>& text,
                                 const Ref<Button>& button);
    /// A text that sorts the way that the shop lists its products.
    static std::string GetShopSortName(const Shared<_TABLE_SHOP>& tbl, bool canBuyFirst);
    /// Reports a product and then each buff that it grants.
    static void GetShopBuffTable(int32_t shopID, const Callback<Shared<_TABLE_SHOP>>& actionShop,
                                 const Callback<Shared<_TABLE_AURA>>& actionAura);
    /// A product and the first buff that it grants; both null unless both exist.
    static std::pair<Shared<_TABLE_SHOP>, Shared<_TABLE_AURA>> GetShopBuffTable(int32_t shopID);

    // Auction and trophies

    /// The price type and the price of a quick sale.
    static std::pair<int32_t, int32_t> GetQuickPrice(const Shared<_TABLE_ITEM>& tblItem);
    static int32_t GetUpperPrice(const Shared<_TABLE_AUCTION>& tblAuction, const OwnedItem& itemData, bool bQuick);
    /// One bit each for the kind, the grade and the open lines of a piece; 0 for one that the auction does not take.
    static int32_t GetAuctionKey(const OwnedItem& itemData);
    /// Without a piece, the key matches any number of open lines.
    static int32_t GetAuctionKey(const Shared<_TABLE_ITEM>& tbl, const OwnedItem& itemData);
    /// The material that went into a trophy of that level.
    static int32_t GetTrophyMaterialCount(int32_t nItemID, int32_t nEnchant);
    /// The level that the player's material would take a trophy to, and how much that uses.
    static std::pair<int32_t, int32_t> GetTrophyMaterialMax(int32_t nItemID, int32_t nEnchant);

    // Gates and times

    /// What CheckContentLimit() finds. Only `kContentOpen` is above zero.
    static constexpr int32_t kContentOpen = 1;
    static constexpr int32_t kContentUnknown = 0;
    static constexpr int32_t kContentNeedsLevel = -1;
    static constexpr int32_t kContentNeedsStage = -2;
    static constexpr int32_t kContentNeedsGrowth = -3;

    /// A condition without a row is met.
    static bool CheckCondition(uint32_t conditionID);
    static int32_t CheckContentLimit(int32_t contentLinitID);
    /// `sb` becomes the sentence that tells the player what is lacking, or empty.
    static int32_t CheckContentLimit(int32_t contentLimitID, std::string& sb);
    /// Every unit from the largest on if `all`; otherwise the largest alone, worded as time left if `remain`.
    static std::string GetStringTimeSpan(TimeSpan timeSpan, bool all = false, bool remain = false);
    /// Records are not dumped in this build.
    static std::string ToJson(const auto& /*obj*/, bool /*bIndented*/ = false) { return {}; }

    // Patches to panels that come with the tables.

    /// Resolves a panel's rows against its root and applies those for load time. Gives the others; absent if none.
    static SharedList<Shared<_TABLE_UIFIX>> GetUIFix(std::string_view filePath, const Ref<SceneObject>& go);
    /// Throws for an unknown module, or a path through an operation. The other two log a bad row and go on.
    static void UpdateMemberInfo(UIFixMember& typeData, const Ref<SceneObject>& go);
    static void Execute(const Shared<_TABLE_UIFIX>& tbl, const Ref<SceneObject>& go = {});

private:
    static std::map<int32_t, Shared<_TABLE_ABILITY_ORDER>> dicAbilityOrder;
};

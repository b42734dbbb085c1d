#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

namespace Zelqor::Struct {
struct _ITEM_DATA;
}

/// Texts, and the questions that take more than one lookup in the tables. The definitions are in `queries/`, by topic.
/// Main thread only.
class TableHelper {
public:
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

    /// Splits a zone id, which is chapter * 100000 + stage * 100 + 1.
    static std::pair<int32_t, int32_t> GetChapterStage(int32_t zoneID);

    // Items and points

    /// The point type that a currency's item stands for; 0 for any other item.
    static int32_t ItemPoint(int32_t nItemID);

    // Option lines

    /// The ability id of a random-ability row and its value at that grade; zeros without a row or a grade.
    static std::pair<int32_t, int32_t> GetRandomAbility(int32_t group, int32_t grade);

    // Shop and auction

    /// A product and the first buff that it grants; both null unless both exist.
    static std::pair<Shared<_TABLE_SHOP>, Shared<_TABLE_AURA>> GetShopBuffTable(int32_t shopID);
    /// One bit each for the kind, the grade and the open lines of a piece; 0 for one that the auction does not take.
    static int32_t GetAuctionKey(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    /// Without a piece, the key matches any number of open lines.
    static int32_t GetAuctionKey(const Shared<_TABLE_ITEM>& tbl, const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
};

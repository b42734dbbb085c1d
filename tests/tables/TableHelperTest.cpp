/*
 * Covers the lookups built from loaded tables: localized texts, point items and equipment sets.
 * The string table and the language list are shared static state, so a test sets its strings,
 * calls InitLocalization() and only then picks a language.
 */
#include "tables/TableHelper.h"

#include "support/ExpectLog.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/items/ItemRows.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int32_t kEnglish = 10;
constexpr int32_t kJapanese = 22;
constexpr int32_t kKorean = 23;
constexpr int32_t kChinese = 40;

// A position in "languages" is a language: "#code" names it and "#show" says whether it is
// offered. "short" has a text for the first one only.
void SetStrings(std::string_view codes, std::string_view shown) {
    JSONManager::SetTable(TableManager::instance().mTableTotalString,
                          Format(R"([{{"szKey":"#code","languages":[{0}]}}, {{"szKey":"#show","languages":[{1}]}},
                                     {{"szKey":"hi","languages":["안녕","Hello","やあ"]}},
                                     {{"szKey":"short","languages":["짧다"]}}])",
                                 codes, shown));
}

std::string GreetingIn(int32_t language) {
    TableHelper::SetLocalization(language);
    return TableHelper::GetLocalization("hi");
}

// Spaces around a code are ignored. Japanese has no "#show" entry and Chinese no column, so both
// use English. "short" has no English text either, which leaves the key.
TEST(Localization, FallsBackToEnglishAndThenToTheKey) {
    SetStrings(R"(" ko ","en","ja")", R"("1","0")");
    TableHelper::InitLocalization();
    EXPECT_EQ(TableHelper::languageDatas[0].nativeName, "한국어");

    EXPECT_EQ(GreetingIn(kKorean), "안녕");
    for (const int32_t language : {kEnglish, kJapanese, kChinese})
        EXPECT_EQ(GreetingIn(language), "Hello");
    EXPECT_EQ(TableHelper::GetLocalization("short"), "short");
    EXPECT_EQ(TableHelper::GetLocalization("unknown"), "unknown");
}

TEST(Localization, ADownloadChangesOnlyWhatIsOnOffer) {
    const ExpectLog unknown("'qqq'");
    SetStrings(R"("ko","en","ja","qqq")", R"("1","1","0","1")");
    TableHelper::InitLocalization();
    // An unknown code is logged and stays hidden although its flag is "1".
    EXPECT_FALSE(TableHelper::languageDatas[3].show);

    SetStrings(R"("ko","en","ja")", R"("0","1","1")");
    TableHelper::InitLocalization();
    TableHelper::CheckShowLocalization();
    // The second table has three languages, but the list keeps its four entries and only the flags
    // change.
    EXPECT_EQ(TableHelper::languageDatas.Count(), 4);
    EXPECT_EQ(GreetingIn(kKorean), "Hello");
    EXPECT_EQ(GreetingIn(kJapanese), "やあ");
}

// Type 103 makes item 2 the item of point 3; types 100 and 1 give no point. Sets list their items
// by id, not in table order. The second pass would show entries left over from the first.
TEST(Lookups, AreTheSameWhenBuiltAgain) {
    JSONManager::SetTable(TableManager::instance().mTableItem,
                          R"([{"dwID":9,"dwItemType":100,"dwItemGroup":4}, {"dwID":7,"dwItemType":1,"dwItemGroup":4},
                              {"dwID":2,"dwItemType":103,"dwIconIndex":55}])");
    for (int pass = 0; pass < 2; ++pass) {
        TableHelper::InitPointItem();
        TableHelper::InitEquipGroup();
        EXPECT_THAT(TableHelper::dicPointToItem, ElementsAre(Pair(3, 2)));
        EXPECT_THAT(TableHelper::dicItemToPoint, ElementsAre(Pair(2, Pair(3, 55))));
        EXPECT_THAT(TableHelper::dicSetGroup, ElementsAre(Pair(4, ElementsAre(7, 9))));
    }
}

} // namespace

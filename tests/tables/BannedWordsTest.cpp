/*
 * Fills the banned word table by hand and checks how TableHelper finds the words in names and
 * masks them in texts, including letter case, language and the limit on masked words.
 */
#include "flow/state/UserSetting.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

#include <gmock/gmock.h>

namespace {

void Ban(const std::string& word, int32_t language = UserSetting::data.language) {
    auto& table = TableManager::instance().mTableBannedWord;
    table.Add(table.Count() + 1,
              MakeShared<_TABLE_BANNED_WORD>(_TABLE_BANNED_WORD{.szWord = word, .dwCulture = language}));
}

TEST(BannedWords, MaskTheLongestFirstInAnyLetterCase) {
    for (const char* word : {"bad", "BadWord", "", "ärger", "바보", "🖕"})
        Ban(word);
    // Of another language than the player's, so it must not match.
    Ban("fine", UserSetting::data.language + 1);

    EXPECT_TRUE(TableHelper::IsBannedName("SinBAD"));
    EXPECT_FALSE(TableHelper::IsBannedName("fine"));
    EXPECT_EQ(TableHelper::GetBannedWord("a BADWORD!"), "badword");
    // One asterisk replaces one character: the emoji, four bytes in UTF-8, gives one.
    EXPECT_EQ(TableHelper::ChangeBannedText("İ BADWORD, Bad bad, ÄRGER 바보야 🖕!"),
              "İ *******, *** ***, ***** **야 **!");
}

TEST(BannedWords, AtMostTenAreMasked) {
    // Twelve words, two more than are masked.
    for (char letter = 'a'; letter <= 'l'; ++letter)
        Ban({letter});
    TableHelper::InitBannedWord();
    EXPECT_EQ(std::ranges::count(TableHelper::ChangeBannedText("abcdefghijkl"), '*'), 10);
}

} // namespace

/*
 * Pins the JSON form of the packets and the small rules attached to them: guild notices, reward
 * order and error texts. Requests are compared as whole strings, so a renamed, reordered or
 * dropped field shows up at once. Replies are read from short JSON texts, and the tests then look
 * at which fields were filled and which were left alone.
 */
#include "engine/json/Json.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/contents/DungeonMasterPackets.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/SkillPackets.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

#include <gmock/gmock.h>

using namespace Zelqor;
using namespace Zelqor::Packet;
using testing::ElementsAre;

namespace {

TEST(Packets, RequestsAreWrittenWholeAndInOrder) {
    // Unset strings are written as null and unset numbers as 0 instead of being left out, and nID
    // comes from the packet type itself.
    EXPECT_EQ(Json::Write(_PACKET_REQUEST_LOGIN{.dwPlayerID = 7, .szOTP = "x"}),
              R"({"nID":10001,"dwPlayerID":7,"szDevice":null,"nGameState":0,"szOTP":"x","szVersion":null,)"
              R"("nLanguage":0,"nAuthType":0})");
    EXPECT_EQ(Json::Write(_PACKET_REQUEST_MIX_ACC_ITEM()),
              R"({"nID":11015,"nMixType":2,"ItemArray":null,"nGradeSlots":0})");
}

TEST(Packets, RepliesTakeOddKeysAndTheFieldsOfTheirBase) {
    // The key is spelled with a capital C and the field with a small one, so the key has to be
    // mapped onto the field.
    EXPECT_EQ(Json::Read<_PACKET_RESPONSE_UNREGIST_AURA>(R"({"nReturnCode":1})").nReturncode, 1);

    // 9007199254740993 is 2^53 + 1, which a double cannot hold. The value survives only if it is
    // read as an integer.
    const auto enchant = Json::Read<_PACKET_RESPONSE_ENCHANT_MERCENARY>(
        R"({"llAbility":[9007199254740993],"Mercenary":{"nExpansionLevel":2}})");
    EXPECT_THAT(enchant.llAbility, ElementsAre(9007199254740993));
    EXPECT_EQ(enchant.Mercenary->nExpansionLevel, 2);

    // A list with a wrong element, a string in place of the list and a null must all be read
    // without throwing.
    for (const char* text : {R"({"MemberData":[{"a":[1]},2]})", R"({"MemberData":"x"})", R"({"MemberData":null})"})
        EXPECT_NO_THROW(Json::Read<_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_END>(text)) << text;
}

TEST(Packets, ALogInSetsTheGuildSilentlyAndKeepsUnsentLists) {
    std::vector<bool> notices;
    Struct::guildMembershipChanged.Connect([&](bool inGuild) { notices.push_back(inGuild); });

    // The text holds both nGuildID and guildID, and the first one decides. Reading it sends no
    // notice, as the list checked at the end shows.
    const auto user = Json::Read<_PACKET_RESPONSE_LOGIN>(R"({"UserData":{"nGuildID":5,"guildID":6}})").UserData;
    EXPECT_EQ(user->nGuildID(), 5);
    // Neither list was in the text, yet TrophyData exists afterwards while FigureData stays null.
    // Code that tells "not sent" from "empty" has to know which kind it handles.
    EXPECT_TRUE(user->TrophyData);
    EXPECT_FALSE(user->FigureData);

    // Starting from 5, the repeated 5 is silent, 0 reports leaving, the second 0 is silent, and 8
    // reports joining.
    for (const int32_t id : {5, 0, 0, 8})
        user->SetnGuildID(id);
    EXPECT_THAT(notices, ElementsAre(false, true));
}

TEST(Packets, RewardsSortByGradeThenTypeThenHigherSubGrade) {
    std::vector<ITEM_BASE> items{{.equipItemType = 1, .gradeMain = 2, .gradeSub = 3},
                                 {.equipItemType = 5, .gradeMain = 1, .gradeSub = 1},
                                 {.equipItemType = 5, .gradeMain = 1, .gradeSub = 4},
                                 {.equipItemType = 4, .gradeMain = 1, .gradeSub = 2}};
    std::ranges::sort(items, [](const ITEM_BASE& a, const ITEM_BASE& b) { return a.CompareTo(&b) < 0; });
    std::vector<int32_t> subGrades;
    for (const ITEM_BASE& item : items)
        subGrades.push_back(item.gradeSub);
    // Grade 1 comes before grade 2, and type 4 before type 5. Within type 5 the higher sub-grade 4
    // goes ahead of 1.
    EXPECT_THAT(subGrades, ElementsAre(2, 4, 1, 3));
}

TEST(ErrorCodeTool, NamesEveryCodeAndGivesOnlyRealMessages) {
    // The count is fixed on purpose, so adding or removing a code means changing this number too.
    EXPECT_EQ(EnumValues<ErrorCode::Code>().size(), 152U);
    EXPECT_EQ(ErrorCodeTool::GetName(-4), "ERROR_USER");
    EXPECT_EQ(ErrorCodeTool::GetName(-934), "ERROR_EMPTY_MINE");
    // A number without an enumerator is returned as its own digits.
    EXPECT_EQ(ErrorCodeTool::GetName(-3), "-3");
    EXPECT_EQ(ErrorCodeTool::GetMessage(0), "");
    // Without a table row the message is empty, not the code's name. This has to be checked before
    // the row is added below, because the table is shared.
    EXPECT_EQ(ErrorCodeTool::GetMessage(ErrorCode::ERROR_NEED_DIAMOND), "");

    const auto row = MakeShared<_TABLE_TOTAL_STRIING>();
    row->languages = {"Not enough diamonds."};
    TableManager::instance().mTableTotalString.Add("ERROR_NEED_DIAMOND", row);
    EXPECT_EQ(ErrorCodeTool::GetMessage(ErrorCode::ERROR_NEED_DIAMOND), "Not enough diamonds.");
}

} // namespace

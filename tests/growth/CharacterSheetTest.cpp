/*
 * Opens the character sheet over the hub and checks what it shows, what its reply writes to the
 * record and how a nickname is changed. A test uses the server's own reply through Open, or one
 * made by hand through OpenWith. The nickname tests go through the popup list: type a name, wait
 * for the next popup, confirm it, then wait for the record to change. The last test leaves the
 * server out and checks a single row of the ability list.
 */
#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/character/AbilityItem.h"
#include "growth/character/InterCharacter.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/UITest.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

using namespace Zelqor::Enum;
using Zelqor::Packet::_PACKET_RESPONSE_PC_INFO;

namespace {

// The number by which OnClickAbilityDetail and GetAbility reach the reply's GrowthSystem array.
constexpr int32_t kGrowthSystem = 3;

/// The sheet over the hub, beside a server that knows the player.
class CharacterSheetTest : public OnlineTest {
protected:
    CharacterSheetTest() {
        LoadSampleTables();
        EnterGame("rich");
        UGUIManager::LoadManager();
        StepFrames(2);
        player = GameData::Inst()->UserData();
    }

    void Open() {
        window = UGUIManager::Open<InterCharacter>();
        // Opening depends on the server's answer, so the sheet is waited for here before a test
        // reads it.
        ASSERT_TRUE(AwaitServer([this] { return window->IsOpened(); }));
        InterWait::Show(false);
        StepFrames(2);
    }

    /// Opens with a reply made here, in which the growth system lends the first two abilities.
    void OpenWith(Shared<_PACKET_RESPONSE_PC_INFO> reply) {
        // Must come before the window opens, because opening sends the request. Otherwise the
        // server's own answer would compete with the one delivered below.
        server.Drop("PC_INFO");
        window = UGUIManager::Open<InterCharacter>();
        Replies::Deliver(reply);
        InterWait::Show(false);
        StepFrames(2);
    }

    /// The texts of the list's lines, titles left out.
    static std::vector<std::string> Lines(const Ref<AbilityScroll>& list) {
        std::vector<std::string> lines;
        list->GetAbilityValue([&](int32_t, const Ref<AbilityValue>& line) {
            lines.push_back(line->Object()->GetComponentInChildren<Text>()->GetText());
        });
        return lines;
    }
    // Asks for the state in the hierarchy, so an object under a hidden parent counts as hidden. A
    // name that is not found gives false too.
    bool IsShown(std::string_view name) const {
        const Ref<SceneObject> found = window->Object()->FindDescendant(name);
        return found && found->ActiveInHierarchy();
    }
    std::vector<Ref<AbilityScroll>> Lists() const { return window->Object()->GetComponentsInChildren<AbilityScroll>(); }

    static Shared<_PACKET_RESPONSE_PC_INFO> GrowthReply() {
        auto reply = Replies::Answered<_PACKET_RESPONSE_PC_INFO>();
        // Clones, so that the reply shares no list with the record. A test can then shorten one
        // without changing the other.
        reply->llAbility = GameData::Inst()->UserData()->llAbility.Clone();
        reply->LastAbility = GameData::Inst()->UserData()->LastAbility.Clone();
        // Only indexes 0 and 1 have a share; any other ability lies past the end of this array.
        reply->GrowthSystem = {1200, 340};
        return reply;
    }

    /// Answers the nickname popup as a player who typed `name` and pressed OK.
    static void TypeName(std::string name) {
        const auto& popups = MessageBox::Inst()->MessageList();
        ASSERT_FALSE(popups.empty());
        // Holds its own share of the popup, which keeps it alive after the list is cleared below.
        const Shared<MessageBox::MessageData> popup = popups.back();
        ASSERT_TRUE(popup->inputBox);
        popup->inputText = std::move(name);
        // Cleared before the callback runs, because the callback may raise the next popup, such as
        // the one for a banned word. In the other order that popup would be wiped out.
        MessageBox::Inst()->ClearMessageList();
        popup->callback(true);
    }

    Shared<Zelqor::Struct::_USER_DATA> player;
    Ref<InterCharacter> window;
};

TEST_F(CharacterSheetTest, OnlyStaffSeeEachSystemsShareAndTheFinalStatsAlwaysShow) {
    OpenWith(GrowthReply());
    const auto lists = Lists();
    ASSERT_EQ(lists.size(), 2U);
    // The number of lines in both lists together. It has to stay the same after the click, since a
    // player without the permission may not switch to one system.
    const size_t everything = Lines(lists[0]).size() + Lines(lists[1]).size();
    EXPECT_FALSE(IsShown("dropShares"));
    window->OnClickAbilityDetail(kGrowthSystem);
    EXPECT_EQ(Lines(lists[0]).size() + Lines(lists[1]).size(), everything) << "a player can't switch";

    window->OnClose();
    // Set while the window is closed, so the second opening is the one that finds the new
    // permission.
    player->ePermission = PERMISSION_GAMEMASTER;
    OpenWith(GrowthReply());
    EXPECT_TRUE(IsShown("dropShares"));
    window->OnClickAbilityDetail(kGrowthSystem);
    // The six final stats, then health and attack, the only abilities that growth lends.
    const std::vector<std::string> lines = Lines(lists[0]);
    // Six final stats plus two lent abilities. The shares of 1200 and 340 therefore stand at
    // positions 6 and 7, with a comma between thousands.
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_THAT(lines[6], testing::HasSubstr("1,200"));
    EXPECT_THAT(lines[7], testing::HasSubstr("340"));
    EXPECT_THAT(Lines(lists[1]), testing::IsEmpty());
    EXPECT_EQ(window->GetAbility(kGrowthSystem, 5), 0) << "past the end of the system's array";
    EXPECT_EQ(window->GetAbility(17, 0), 0);
}

TEST_F(CharacterSheetTest, ARowOfAnUnknownGroupIsLoggedAndLeftOut) {
    // Changes the loaded row itself, so it has to happen before the sheet opens and builds its
    // lists.
    const Shared<_TABLE_ABILITY_ORDER> row = TableManager::instance().mTableAbilityOrder.Find(1);
    row->show = 17;
    // Declared before the sheet opens, so that it is already listening when the row is met.
    const ExpectLog logged("IG_Ability_Order: show:17");
    Open();
    for (const Ref<AbilityScroll>& list : Lists())
        EXPECT_FALSE(list->FindAbilityValue(row->abilityID));
}

TEST_F(CharacterSheetTest, AShortReplyWritesOnlyWhatTheRecordHasRoomFor) {
    player->EquipTitle = {0, 0, 0};
    player->guildID = 0;
    auto reply = GrowthReply();
    // A single entry for the final stats, where the full sheet shows six.
    reply->LastAbility = {"12"};
    // Makes the record's list exactly as long as this index, so the index is the first one past
    // the end. The count checked below shows that the sheet neither writes there nor lengthens the
    // list.
    player->llAbility = SharedList<int64_t>::Make(RAID2_DUNGEON_ATTACK_PERCENT);
    reply->llAbility = player->llAbility.Clone();
    OpenWith(reply);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(player->llAbility.Count(), RAID2_DUNGEON_ATTACK_PERCENT);
    EXPECT_FALSE(IsShown("guild")) << "a guildless player has no guild block";
    EXPECT_EQ(window->Object()->FindDescendant("textTitle")->GetComponent<Text>()->GetText(), "");
}

TEST_F(CharacterSheetTest, ANameIsCheckedForBannedWordsThenByTheWebAndThenBought) {
    Open();
    const int64_t diamonds = player->llPoint[DIAMOND];
    // Another player takes the name in capitals. The lower-case spelling typed further down must
    // still count as taken.
    server.CreatePlayer("new", "Taken Name");

    window->OnBtnNickName();
    // Mixed case with digits behind it, so the check has to ignore case and find the word inside a
    // longer name. The popup is expected at once, without waiting for the server.
    TypeName("IdIoT99");
    EXPECT_THAT(PopupTexts(), testing::ElementsAre(TableHelper::GetLocalization("UI_Login_Create_05")));
    // Each popup is cleared before the next step, because the waits below end as soon as the list
    // holds anything.
    MessageBox::Inst()->ClearMessageList();

    window->OnBtnNickName();
    TypeName("taken name");
    ASSERT_TRUE(AwaitServer([] { return !MessageBox::Inst()->MessageList().empty(); }));
    EXPECT_THAT(PopupTexts(), testing::ElementsAre(TableHelper::GetLocalization("UI_Login_Create_04")));
    MessageBox::Inst()->ClearMessageList();

    window->OnBtnNickName();
    TypeName("Brave Ada");
    // This popup asks for confirmation. The name and the 500 diamonds change only after it is
    // confirmed.
    ASSERT_TRUE(AwaitServer([] { return !MessageBox::Inst()->MessageList().empty(); }));
    ConfirmPopup();
    MessageBox::Inst()->ClearMessageList();
    ASSERT_TRUE(AwaitServer([this] { return player->szNickName == "Brave Ada"; }));
    EXPECT_EQ(player->llPoint[DIAMOND], diamonds - 500);
}

TEST_F(CharacterSheetTest, ASuccessWithoutTheNameKeepsTheNameAndTheDiamonds) {
    Open();
    const int64_t diamonds = player->llPoint[DIAMOND];
    const std::string name = player->szNickName;
    // Despite the helper's name, code 1 means success here. The empty body leaves out both the
    // name and the diamond total.
    server.Refuse("CHANGE_NICKNAME", 1, "{}");
    window->OnBtnNickName();
    TypeName("Brave Ada");
    ASSERT_TRUE(AwaitServer([] { return !MessageBox::Inst()->MessageList().empty(); }));
    ConfirmPopup();
    MessageBox::Inst()->ClearMessageList();
    // Nothing in the record is expected to change, so there is no value to wait for. The end of
    // the pending request is waited for instead.
    ASSERT_TRUE(
        AwaitServer([] { return !Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_CHANGE_NICKNAME>(); }));
    StepFrames(2);
    EXPECT_EQ(std::pair(player->szNickName, player->llPoint[DIAMOND]), std::pair(name, diamonds));
}

TEST_F(CharacterSheetTest, TheNameShowsAsTypedOnTheSheetAndAfterAChangeThatTheServerSpells) {
    // Strips the markup as a reader would see the text. A name put in raw would lose its tags
    // here, and "<b>Ada" would read "Ada"; it comes out whole only if the sheet keeps the tags
    // from acting as markup.
    const auto seen = [this] {
        return RichText::Strip(window->Object()->FindDescendant("textName")->GetComponent<Text>()->GetText());
    };
    player->szNickName = "<b>Ada";
    Open();
    EXPECT_EQ(seen(), "<b>Ada");

    const std::string marked = "<color=red><size=400%>GM";
    // The doubled braces become single ones in the formatted JSON. The name differs from the one
    // typed, so the test shows that the server's spelling is the one stored and shown.
    server.Refuse("CHANGE_NICKNAME", 1, Format(R"({{"szNickName": "{0}", "Diamond": 7}})", marked));
    window->OnBtnNickName();
    TypeName("Brave Ada");
    ASSERT_TRUE(AwaitServer([] { return !MessageBox::Inst()->MessageList().empty(); }));
    ConfirmPopup();
    MessageBox::Inst()->ClearMessageList();
    ASSERT_TRUE(AwaitServer([this, &marked] { return player->szNickName == marked; }));
    EXPECT_EQ(seen(), marked);
}

using AbilityItemTest = UITest;

TEST_F(AbilityItemTest, ARowTakesTheColourOfItsFinalStatAndShowsAsManyValuesAsItHas) {
    const Ref<AbilityItem> row = Instantiate(Resources::Load<AbilityItem>("Datas/UI/Character/AbilityItem"));
    ASSERT_TRUE(row);
    // The third value is used below to check what happens to one that the row has no text for.
    ASSERT_GE(row->values.size(), 3U);
    struct Case {
        int32_t index, lastAbility;
        Color color;
    };
    // Final stats 4 and 6 take their own colours, while -1 and 7 fall outside the range and give a
    // white that is fully transparent. Index 1000 gives opaque black even though its final stat,
    // 0, is a valid one.
    for (const auto& [index, lastAbility, color] : {
             Case{5, 4, AbilityItem::colors[4]},
             Case{5, 6, AbilityItem::colors[6]},
             Case{5, -1, Color{1, 1, 1, 0}},
             Case{5, 7, Color{1, 1, 1, 0}},
             Case{1000, 0, Color{0, 0, 0, 1}},
         }) {
        row->SetData(index, lastAbility, {"Attack", "12", "3"});
        EXPECT_EQ(row->bg->GetColor(), color) << index << ", " << lastAbility;
    }
    // Stands for text that an earlier use of the row left behind.
    row->values[2]->SetText("left over");
    row->SetData(5, 0, {"Attack", "12", "3"});
    // The count includes the title: three texts are one title and two values, so the third value
    // is switched off.
    row->SetCount(3);
    EXPECT_EQ(row->textTitle->GetText(), "Attack");
    EXPECT_EQ(std::tuple(row->values[0]->GetText(), row->values[1]->GetText(), row->values[2]->GetText()),
              std::tuple("12", "3", ""))
        << "what another row left is emptied";
    EXPECT_EQ(std::tuple(row->values[0]->Object()->ActiveSelf(), row->values[1]->Object()->ActiveSelf(),
                         row->values[2]->Object()->ActiveSelf()),
              std::tuple(true, true, false));
}

} // namespace

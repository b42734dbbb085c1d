/*
 * Checks the raid lobby window by calling its click handlers directly and then reading its
 * widgets, the raid record in GameData and the requests sent. The fixture prepares the player, the
 * open raid step and an empty raid record before each test, so a test opens the lobby only after
 * that state stands. Tests that change the record behind the window's back call UpdateData or
 * reopen the lobby before they look again. No server answers here: a reply arrives only when a
 * test delivers one.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/raid/InterRaid.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/RaidPackets.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "support/Replies.h"
#include "tables/TableManager.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UITest.h"

#include <algorithm>

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace {

/// The raid lobby over the sample tables, without a server: the requests are counted as they go out.
class RaidLobbyTest : public UITest {
protected:
    RaidLobbyTest() {
        // The watcher captures this and appends to asked, so it must not outlive the fixture; the
        // destructor replaces it with an empty one.
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
        MessageBox::Inst()->SetEnabled(false);
        // Three tickets is a figure the tests rely on: a cost of 5 exceeds it, and it equals the
        // member count that Party sets.
        player->llPoint.TrySet(RAID_TICKET, 3);
        // Only the first raid step is open.
        for (const auto& zone : TableManager::instance().mTableZone.Values())
            if (zone && zone->dwZoneType == ZONETYPE_RAID &&
                (firstCondition == 0 || zone->dw_Condition < firstCondition))
                firstCondition = zone->dw_Condition;
        // Putting the max zone exactly at the lowest condition opens step 0 and leaves step 1
        // locked.
        game->SetMaxZone(firstCondition);
        game->SetRaidInfo(MakeShared<Zelqor::Struct::_RAID_INFO>());
    }
    ~RaidLobbyTest() override { Network::Packets().WatchRequests({}); }

    Ref<InterRaid> Open(bool fromHub = true) {
        const auto lobby = UGUIManager::GetUI<InterRaid>();
        lobby->OnOpen(fromHub);
        StepFrames(2);
        return lobby;
    }
    static Shared<Zelqor::Struct::_RAID_INFO> Raid() { return GameData::Inst()->RaidInfo(); }
    // Writes straight into the shared raid record and redraws nothing, so the lobby must be opened
    // or updated afterwards for its widgets to follow.
    static void Party(eRAID_PARTY_STATE state) {
        Raid()->nPartyID = 700001;
        Raid()->eState = state;
        Raid()->nMemberCount = 3;
        Raid()->teamType = 2;
    }
    /// Within the lobby: the arena's lobby has controls of the same names.
    static Ref<SceneObject> In(std::string_view name) {
        return UGUIManager::GetUI<InterRaid>()->Object()->FindDescendant(name);
    }
    static bool Shown(std::string_view name) { return In(name)->ActiveInHierarchy(); }
    // A hidden button counts as unusable whatever its interactable flag says, so a false result
    // alone doesn't tell hidden from greyed out.
    static bool Usable(std::string_view name) {
        return Shown(name) && In(name)->GetComponent<Button>()->Interactable();
    }
    static bool On(std::string_view name) { return In(name)->GetComponent<Toggle>()->IsOn(); }
    /// The lobby's texts, shown or not, that say just `exact`.
    static int32_t TextsSaying(const Ref<InterRaid>& lobby, std::string_view exact) {
        // The whole text must match: "3" counts neither "13" nor "3/5".
        return static_cast<int32_t>(
            std::ranges::count_if(lobby->GetComponentsInChildren<Text>(Inactive::Include),
                                  [&](const Ref<Text>& text) { return text->GetText() == exact; }));
    }
    /// The shown texts of the lobby that hold `part`.
    static int32_t ShownTexts(const Ref<InterRaid>& lobby, std::string_view part) {
        // Unlike TextsSaying, this matches substrings and skips texts whose object or a parent of
        // it is inactive.
        int32_t found = 0;
        for (const auto& text : lobby->GetComponentsInChildren<Text>(Inactive::Include))
            found += text->Object()->ActiveInHierarchy() && text->GetText().find(part) != std::string::npos ? 1 : 0;
        return found;
    }
    // The count runs over the whole test, since asked is never emptied; a later check compares
    // with the running total.
    int32_t Registrations() const {
        return static_cast<int32_t>(std::ranges::count(asked, _PACKET_REQUEST_RAID_REGIST_MATCH::kReplyId));
    }

    int32_t firstCondition = 0;
    std::vector<int32_t> asked;
};

TEST_F(RaidLobbyTest, ALockedStepSaysHowToOpenItAndOnlyAChosenTeamStarts) {
    const auto lobby = Open();
    EXPECT_EQ(lobby->CurrentStep(), 0);
    EXPECT_FALSE(Usable("buttonStart")); // Neither solo nor team yet.
    lobby->OnClickTeam01();
    EXPECT_TRUE(Usable("buttonStart"));

    lobby->OnClickNext();
    EXPECT_EQ(ShownTexts(lobby, "to open raid step 2."), 1);
    EXPECT_FALSE(Usable("buttonStart"));
    lobby->OnClickPrev();
    EXPECT_EQ(ShownTexts(lobby, "to open raid step"), 0);
    EXPECT_TRUE(Usable("buttonStart"));

    // More than the tickets.
    lobby->OnClickCost(2);
    EXPECT_EQ(lobby->MatchCost(), 5);
    EXPECT_FALSE(Usable("buttonStart"));
    // Closing forgets the cost.
    lobby->OnClose();
    EXPECT_EQ(Open()->MatchCost(), 1);
}

TEST_F(RaidLobbyTest, TheRewardPreviewOfAStepListsItsGearGroupThenItsPetGroup) {
    const auto lobby = Open();
    auto& groups = TableManager::instance().mTableItemRewardgroup;
    for (const int32_t step : {0, 1}) {
        if (step == 1)
            lobby->OnClickNext();
        std::vector<int32_t> expected;
        // Step 0 reads groups 101 and 201, step 1 reads 102 and 202; the order matters because the
        // vectors are compared element by element.
        for (const uint32_t group : {101u + step, 201u + step}) {
            const auto row = groups.Find(group);
            ASSERT_TRUE(row) << group;
            for (const int32_t item : row->dwreward)
                expected.push_back(item);
        }
        std::vector<int32_t> shown;
        for (const auto& slot : In("trScrollview")->GetComponentsInChildren<ItemSlot>())
            if (slot->Object()->ActiveInHierarchy())
                shown.push_back(slot->Key().first);
        EXPECT_EQ(shown, expected) << step;
        // Two empty lists would compare equal, so this keeps the comparison above from passing
        // without any rewards.
        EXPECT_FALSE(expected.empty());
    }
}

TEST_F(RaidLobbyTest, TheHubForgetsSoloOrTeamButAReopenAndAPartyKeepIt) {
    auto lobby = Open();
    lobby->OnClickTeam02();
    lobby->OnClose();
    Open(false);
    EXPECT_TRUE(On("toggleTeam"));
    lobby->OnClose();
    lobby = Open(true);
    EXPECT_FALSE(On("toggleTeam"));
    EXPECT_FALSE(On("toggleSolo"));

    Party(eRAID_PARTY_STATE_REGIST);
    lobby->OnClose();
    lobby = Open(true);
    EXPECT_TRUE(On("toggleTeam"));
    // With a party registered the click must not change the choice: teamType stays at the 2 that
    // Party wrote.
    lobby->OnClickTeam01();
    EXPECT_EQ(Raid()->teamType, 2);
    EXPECT_FALSE(In("cost3")->GetComponent<Toggle>()->Interactable());
    EXPECT_FALSE(Shown("buttonStart"));
    EXPECT_TRUE(Usable("buttonStop"));
    EXPECT_EQ(TextsSaying(lobby, "3"), 2); // The members and the tickets.

    // Ready: no withdrawing.
    Raid()->eState = eRAID_PARTY_STATE_READY;
    // The state was changed directly in the record, so the buttons follow only after this call.
    lobby->UpdateData();
    // Checked apart from Usable, which would also be false if the button were hidden; here it must
    // be visible but greyed out.
    EXPECT_TRUE(Shown("buttonStop"));
    EXPECT_FALSE(Usable("buttonStop"));

    // A party under way or over is none to the lobby.
    for (const eRAID_PARTY_STATE state : {eRAID_PARTY_STATE_ING, eRAID_PARTY_STATE_COMPLETE}) {
        Raid()->eState = state;
        lobby->UpdateData();
        EXPECT_TRUE(Shown("buttonStart")) << state;
        EXPECT_FALSE(Shown("buttonStop")) << state;
        EXPECT_EQ(TextsSaying(lobby, "3"), 1) << state; // Only the tickets; the members say 0.
        EXPECT_EQ(TextsSaying(lobby, "0"), 1) << state;
    }
}

TEST_F(RaidLobbyTest, AutoRegistersOnlyWithTicketsAndAChoiceAndSwitchesItselfOffWhenShort) {
    const auto lobby = Open();
    player->llPoint.TrySet(RAID_TICKET, 0);
    lobby->OnClickAuto(true);
    EXPECT_FALSE(On("toggleAuto"));
    EXPECT_FALSE(Raid()->bAutoRaid);

    player->llPoint.TrySet(RAID_TICKET, 3);
    // Goes through the toggle itself rather than OnClickAuto, so it also proves that the widget's
    // change reaches bAutoRaid.
    In("toggleAuto")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(Raid()->bAutoRaid);
    // Without solo or team nothing goes out.
    lobby->AutoMatching();
    EXPECT_EQ(Registrations(), 0);
    lobby->OnClickTeam01();
    lobby->AutoMatching();
    EXPECT_EQ(Registrations(), 1);
    // Answers the registration just counted, so no request is left waiting when AutoMatching runs
    // again.
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_RAID_REGIST_MATCH>(-603));

    player->llPoint.TrySet(RAID_TICKET, 0);
    lobby->AutoMatching();
    EXPECT_FALSE(Raid()->bAutoRaid);
    EXPECT_FALSE(On("toggleAuto"));
    // Still the one registration from before: the run without tickets switched auto off and sent
    // nothing.
    EXPECT_EQ(Registrations(), 1);
}

} // namespace

/*
 * Plays automatic combines of accessories against a local server that keeps silent, so each test
 * decides when an answer comes and what it says. Start stores the grade mask, opens the screen,
 * taps the grade choice and confirms the popup. A test then waits with AwaitSent, reads the
 * requested units with Sent and hands a made-up response to the packet manager with Reply. The
 * next request is expected only after a reply and a pause of a second, so waiting and replying
 * must alternate.
 */
#include "engine/input/Input.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UICombineAccessory.h"
#include "inventory/InterInventory.h"
#include "inventory/rewards/InterReward2.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace SampleItems;
using Player = Zelqor::Struct::_USER_DATA;
using Zelqor::Packet::_PACKET_RESPONSE_MIX_ACC_ITEM;

namespace {

/// A comb of each grade.
constexpr int32_t Comb(int32_t grade) {
    // The grade is the tens digit, so Comb(1) is 50011 and Comb(3) is 50031.
    return 50001 + grade * 10;
}

/// The automatic series of the accessories' screen, against the local server, which takes each combine and never
/// answers: the tests answer in its place.
class CombineSeriesTest : public OnlineTest {
protected:
    CombineSeriesTest() {
        LoadSampleTables();
        EnterGame("rich");
        UGUIManager::LoadManager();
        StepFrames(2);
        server.Drop("MIX_ACC_ITEM", 20);
    }

    /// Runs the series on the grades of the mask, as the player confirms it.
    void Start(int32_t mask) {
        // Bit g - 1 stands for grade g, so 0b101 chooses grades 1 and 3.
        GameData::Inst()->UserData()->nAccGradeSlots = mask;
        const auto window = UGUIManager::Open<InterInventory>();
        // The bag covers the screen until the server has sent its contents.
        ASSERT_TRUE(AwaitServer([] { return !IsShown("InterWait"); }));
        if (!screen)
            screen = window->LoadUI<UICombineAccessory>(UICombineAccessory::kTemplate);
        screen->OnOpen();
        StepFrames();
        screen->OnAutoCombine();
        StepFrames();
        TapIn("uiGradeSelect", "button");
        // Popups stay in their queue here.
        const auto& popups = MessageBox::Inst()->MessageList();
        ASSERT_EQ(popups.size(), 1U);
        // Copied out of the queue, since clearing the queue would leave a reference to its entry
        // dangling before the callback is run.
        const auto question = popups.back();
        EXPECT_EQ(question->message, "Combine everything of the chosen grades?");
        MessageBox::Inst()->ClearMessageList();
        question->callback(true);
        StepFrames();
    }
    // Taps the middle of a child through injected pointer events, so the press takes the way
    // through the input handling instead of calling the button's handler directly.
    static void TapIn(std::string_view parent, std::string_view child) {
        const Ref<SceneObject> ui = UGUIManager::Inst()->Object();
        Ref<SceneObject> root = ui->FindDescendant(parent);
        // An object found by its plain name may be a hidden one, so an inactive find also falls
        // back to the clone's name, such as uiGradeSelect(Clone).
        if (!root || !root->ActiveInHierarchy())
            root = ui->FindDescendant(Format("{0}(Clone)", parent));
        ASSERT_TRUE(root && root->ActiveInHierarchy()) << parent << " is not shown";
        const Ref<SceneObject> target = root->FindDescendant(child);
        ASSERT_TRUE(target) << child;
        const Vec2 at = target->GetComponent<UIRect>()->WorldRect().Center();
        Input::Inject({.type = InputEvent::Type::PointerDown, .position = at});
        // Press and release get frames of their own, so that the down is handled before the up
        // arrives.
        StepFrames();
        Input::Inject({.type = InputEvent::Type::PointerUp, .position = at});
        StepFrames(2);
    }
    /// The units of each combine request so far.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const std::string& body : server.Bodies("MIX_ACC_ITEM")) {
            // Cuts out the first bracketed list with both its brackets: a body like {"a":[7,7]}
            // gives [7,7]. The body must hold a bracket, or substr throws.
            const size_t from = body.find('[');
            sent.push_back(body.substr(from, body.find(']', from) - from + 1));
        }
        return sent;
    }
    bool AwaitSent(size_t count) const {
        return AwaitServer([&] { return server.Count("MIX_ACC_ITEM") >= static_cast<int>(count); });
    }
    // The totals are the counts held after the combine, not what it gained: 11 combs less a batch
    // of 10 are told as 1.
    static void Reply(int32_t code, std::initializer_list<std::pair<int32_t, int64_t>> totals) {
        const auto reply = MakeShared<_PACKET_RESPONSE_MIX_ACC_ITEM>();
        reply->nReturnCode = code;
        reply->AccData = Zelqor::Extensions_Struct::ItemList::Make();
        for (const auto& [itemID, count] : totals)
            reply->AccData.Add(Make({.nItemID = itemID, .nCount = count}));
        Network::Packets().RunEvent(reply->nID, reply);
        StepFrames();
    }
    /// Shown, by its name or its clone's.
    static Ref<SceneObject> Shown(std::string_view name) {
        const Ref<SceneObject> ui = UGUIManager::Inst()->Object();
        for (const Ref<SceneObject>& found : {ui->FindDescendant(name), ui->FindDescendant(Format("{0}(Clone)", name))})
            if (found && found->ActiveInHierarchy())
                return found;
        return {};
    }
    static bool IsShown(std::string_view name) { return static_cast<bool>(Shown(name)); }
    // An empty string means that no notice is shown, so a check for a different text also passes
    // without a notice.
    static std::string Notice() {
        StepFrames(2);
        const Ref<SceneObject> notice = Shown("InterAttention");
        return notice ? notice->FindDescendant("labelMessage")->GetComponent<Text>()->GetText() : "";
    }

    Ref<UICombineAccessory> screen;
};

// Writes one entry for each copy, as the requests do: Units(50011, 3) is [50011,50011,50011].
std::string Units(int32_t itemID, int count) {
    std::vector<std::string> units(static_cast<size_t>(count), std::to_string(itemID));
    return "[" + Strings::Join(units, ",") + "]";
}

TEST_F(CombineSeriesTest, ChosenGradesAreCombinedFromTheLowestBatchByBatchAndTheEndIsAnnounced) {
    // Five combs make one of the next grade, so 11 give two groups, a batch of 10, and one comb
    // over.
    Give({.nItemID = Comb(1), .nCount = 11}, &Player::AccData);
    Give({.nItemID = Comb(3), .nCount = 5}, &Player::AccData);
    Start(0b101);
    ASSERT_TRUE(AwaitSent(1));
    EXPECT_EQ(Sent(), std::vector{Units(Comb(1), 10)}) << "both complete groups; the eleventh waits";
    EXPECT_TRUE(IsShown("goAuto"));
    Reply(1, {{Comb(1), 1}, {Comb(2), 2}});
    EXPECT_TRUE(IsShown("InterReward2"));

    StepSeconds(0.5);
    EXPECT_EQ(server.Count("MIX_ACC_ITEM"), 1) << "a second apart";
    ASSERT_TRUE(AwaitSent(2));
    EXPECT_EQ(Sent().back(), Units(Comb(3), 5)) << "grade 2 was not chosen";
    Reply(1, {{Comb(3), 0}, {Comb(4), 1}});
    // Longer than the second between two requests, so a third batch would have shown up by now.
    StepSeconds(1.5);
    EXPECT_EQ(server.Count("MIX_ACC_ITEM"), 2);
    EXPECT_EQ(Notice(), "The automatic combine is done.");
    EXPECT_FALSE(IsShown("goAuto"));
}

/// Starts a series over grades 1 and 3, and gives its first reply.
class CombineSeriesStopTest : public CombineSeriesTest, public testing::WithParamInterface<bool> {};

TEST_P(CombineSeriesStopTest, ClosingTheRewardsOrARefusalStopsTheSeriesWithoutTheLastWord) {
    const bool refused = GetParam();
    // One full group in each chosen grade, so a series that went on would send a second request
    // for grade 3.
    Give({.nItemID = Comb(1), .nCount = 5}, &Player::AccData);
    Give({.nItemID = Comb(3), .nCount = 5}, &Player::AccData);
    Start(0b101);
    ASSERT_TRUE(AwaitSent(1));
    if (refused) {
        Reply(-1, {});
    } else {
        Reply(1, {{Comb(1), 0}, {Comb(2), 1}});
        UGUIManager::GetUI<InterReward2>()->OnClose();
    }
    StepSeconds(2);
    EXPECT_EQ(server.Count("MIX_ACC_ITEM"), 1) << "grade 3 is left alone";
    EXPECT_NE(Notice(), "The automatic combine is done.");
    EXPECT_FALSE(IsShown("goAuto"));
    EXPECT_FALSE(IsShown("InterReward2"));
}

// Runs the test twice: with false the player closes the rewards, with true the server refuses.
INSTANTIATE_TEST_SUITE_P(ByTheRewardsOrByTheServer, CombineSeriesStopTest, testing::Bool());

} // namespace

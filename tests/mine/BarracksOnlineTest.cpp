#include "engine/widgets/EventSystem.h"
#include "mine/barracks/BarracksRules.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/barracks/SoldierSlot.h"
#include "mine/barracks/UISoldierManage.h"
#include "mine/base/InterMineMap.h"
#include "protocol/state/arcana/BarrackData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#include <regex>

namespace {

/// The barracks of the sample world's player with two open recruit slots, against the local server.
class BarracksOnlineTest : public OnlineTest {
protected:
    BarracksOnlineTest() {
        LoadSampleTables();
        EnterGame("mine-barracks", R"({"points": {"DIAMOND": 100000}})");
        UGUIManager::LoadManager();
        MessageBox::Inst()->LoadResource();
        StepFrames(2);
        InterMineMap::Send_LoadArcana();
        AwaitReplies();
        window = UGUIManager::Open<InterMineBarracks>();
        StepFrames(3);
        Click("tabRecruit");
    }

    void Click(const std::string& path) const {
        Ref<SceneObject> at = window->Object();
        for (const std::string_view name : Strings::Split(path, '/'))
            at = at->FindDescendant(name);
        ASSERT_TRUE(at && at->ActiveInHierarchy()) << path;
        EventSystem::Click(at);
    }
    /// Finish Now, and yes to its question.
    void FinishNow(int slot) const {
        Click(Format("recruit{0}/buttonImmediate", slot));
        ConfirmPopup();
    }
    /// The slots' states and the soldiers' serials, as the client holds them and as the server's record has them.
    static std::string Held() {
        const auto barrack = BarracksRules::PlayerBarrack();
        std::string held;
        for (const auto& slot : barrack->SoldierRecruit)
            held += Format("{0}", static_cast<int>(slot->eRecruitState));
        for (const auto& soldier : barrack->SoldierData)
            held += Format(" {0}", soldier->nSerial);
        return held;
    }
    std::string Recorded() const {
        const std::string record = server.Call("mine_barrack");
        std::string recorded;
        static const std::regex state(R"re("eRecruitState":\s*(\d+))re"), serial(R"re("nSerial":\s*(\d+))re");
        for (auto at = std::sregex_iterator(record.begin(), record.end(), state); at != std::sregex_iterator(); ++at)
            recorded += (*at)[1];
        for (auto at = std::sregex_iterator(record.begin(), record.end(), serial); at != std::sregex_iterator(); ++at)
            recorded += " " + (*at)[1].str();
        return recorded;
    }
    /// Until the replies to what went out have come, and been stored.
    void Settle() {
        AwaitServer([this] { return Held() == Recorded(); });
        MessageBox::Clear();
        StepFrames(3);
    }

    Ref<InterMineBarracks> window;
};

// A reply is handed to every listener of its kind that waits, and leaves none for the next: so while a Finish Now or
// a Collect is out, another one is not sent, since its reply, with the soldier or the freed slot, would go unstored.
// Tapped twice in a row, the second waits for the player to tap it again.
TEST_F(BarracksOnlineTest, ARecruitTappedWhileAnotherOfItsKindIsOutIsNotLostToTheFirstsReply) {
    Click("recruit0/buttonRecruit");
    Settle();
    Click("recruit1/buttonRecruit");
    Settle();
    ASSERT_EQ(Held(), "110 1 2 3 4 5 6");

    FinishNow(0);
    FinishNow(1);
    Settle();
    EXPECT_EQ(Held(), Recorded()) << "a soldier recruited on the server that the client never heard of";
    FinishNow(1);
    Settle();
    ASSERT_EQ(Held(), "220 1 2 3 4 5 6 7 8");

    Click("recruit0/buttonReward");
    Click("recruit1/buttonReward");
    Settle();
    EXPECT_EQ(Held(), Recorded()) << "a slot collected on the server that the client still offers";
    Click("recruit1/buttonReward");
    Settle();
    EXPECT_EQ(Held(), "000 1 2 3 4 5 6 7 8");
    EXPECT_EQ(Recorded(), "000 1 2 3 4 5 6 7 8");
}

// So it is with the locks of two soldiers tapped at once: the second waits for the player to tap it again.
TEST_F(BarracksOnlineTest, ALockTappedWhileAnotherSoldiersIsOutIsNotLostToTheFirstsReply) {
    Click("tabManage");
    StepFrames(3);
    const auto locks = [] {
        std::string held;
        for (const auto& soldier : BarracksRules::PlayerBarrack()->SoldierData)
            held += Format("{0}", soldier->nLock);
        return held;
    };
    const auto recorded = [this] {
        const std::string record = server.Call("mine_barrack");
        static const std::regex lock(R"re("nLock":\s*(\d+))re");
        std::string locks;
        for (auto at = std::sregex_iterator(record.begin(), record.end(), lock); at != std::sregex_iterator(); ++at)
            locks += (*at)[1];
        return locks;
    };
    const std::string before = locks();
    ASSERT_EQ(before, recorded());
    for (const uint32_t serial : {1u, 2u})
        window->SoldierManage()->FindSlot(serial)->OnClickLock();
    AwaitServer([&] { return locks() != before && locks() == recorded(); });
    StepFrames(3);
    EXPECT_EQ(locks(), recorded()) << "a lock set on the server that the client never heard of";
}

} // namespace

#include "battle/hud/InterInGame.h"
#include "engine/os/Device.h"
#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Text.h"
#include "hostile/HostileFixture.h"
#include "social/chat/ChattingScroller.h"
#include "social/chat/InterChatting.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#include <nlohmann/json.hpp>

#include <fstream>

// What another player or a server can make arrive at once, far beyond what a screen holds: a name written as
// markup, a chat line of a megabyte and a web answer of a hundred. The game shows the name as it was typed, costs
// little more memory than without them, and goes on playing.

namespace {

constexpr int64_t kMiB = 1 << 20;

/// From here on the peak of resident memory counts from what is resident now.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

/// A line of the general channel, from another player.
std::string ChatPush(std::string_view nickname, std::string_view contents) {
    return nlohmann::ordered_json{{"nReturnCode", 1},
                                  {"playerid", 930777},
                                  {"nickname", std::string(nickname)},
                                  {"nServerID", 1},
                                  {"chattype", static_cast<int32_t>(InterChatting::ChatType::Normal)},
                                  {"contents", std::string(contents)},
                                  {"date", 20261231},
                                  {"time", 120000},
                                  {"profile", 2},
                                  {"guildFlag", -1},
                                  {"guildEmblem", -1},
                                  {"rank", 12}}
        .dump();
}

std::string MiniChat() {
    const Ref<InterInGame> hub = InterInGame::Find();
    const Ref<SceneObject> line = hub ? hub->Object()->FindDescendant("chatMini") : nullptr;
    return line ? RichText::Strip(line->GetComponent<Text>()->GetText()) : std::string();
}

class HostileArrivalsTest : public HostileTest {
protected:
    /// The line arrives and shows in the mini chat; the ranking opens on a web answer with that much padding; the chat
    /// window opens on the line. Gives the peak of resident memory meanwhile, and what the window's row showed of the
    /// sender.
    struct Line {
        std::string text;
        int64_t times = 1;
    };

    std::pair<int64_t, std::string> Play(std::string_view nickname, const Line& line, int64_t padding) {
        BackToBattle();
        StepSeconds(1);
        EXPECT_TRUE(ResetPeak());
        server.PushRepeated("CHAT", ChatPush(nickname, line.text), "contents", line.times);
        EXPECT_TRUE(AwaitServer([&] { return MiniChat().find(nickname) != std::string::npos; })) << MiniChat();
        EXPECT_LT(MiniChat().size(), 400U) << "the mini chat holds more than a line";

        server.AnswerPadded("loadplayerranking", R"({"returncode": 1, "seq_id": 0, "rankingdata": []})", padding);
        EXPECT_TRUE(Tap("buttonMenu")) << obstacle;
        EXPECT_TRUE(Tap("buttonRanking")) << obstacle;
        StepSeconds(3);
        BackToBattle();

        EXPECT_TRUE(Tap("buttonMenu")) << obstacle;
        EXPECT_TRUE(Tap("buttonChat")) << obstacle;
        std::string sender;
        const auto shown = [&sender] {
            const Ref<InterChatting> window = UGUIManager::GetOpened<InterChatting>();
            if (!window)
                return false;
            for (const Ref<UIChattingItem>& row : window->GetComponentsInChildren<UIChattingItem>())
                if (row->PlayerId() == 930777)
                    sender = RichText::Strip(row->NicknameText());
            return !sender.empty();
        };
        EXPECT_TRUE(StepUntil(shown, 5));
        StepSeconds(1);
        const int64_t peak = Device::PeakMemoryBytes();
        BackToBattle();
        server.ClearIntercepts();
        return {peak, sender};
    }
};

} // namespace

TEST_F(HostileArrivalsTest, AMarkedNameAMegabyteLineAndAHundredMegabyteAnswerCostLittleAndTheGameGoesOn) {
    Begin();
    server.Call("chat_hush");
    // A refused answer may be logged; only an exception is a fault.
    const ExpectLog doubts("", ExpectLog::Optional);

    const auto [ordinary, ordinaryName] = Play("Ada", {"Hello there"}, 0);
    EXPECT_NE(ordinaryName.find("Ada"), std::string::npos) << ordinaryName;

    const std::string marked = "<color=red><size=400%>GM";
    const auto [hostile, markedName] = Play(marked, {"x", kMiB}, 100 * kMiB);
    EXPECT_NE(markedName.find(marked), std::string::npos) << markedName;
    EXPECT_LT(hostile - ordinary, 50 * kMiB) << "peak " << hostile / kMiB << " MiB against " << ordinary / kMiB;

    ExpectTheBattleGoesOn();
}

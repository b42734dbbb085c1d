/*
 * Measures the chat window under load: the time to add a line, the growth of the heap over a long
 * run, and the time of a frame while a full channel scrolls. Both figures start from OpenChat and
 * feed made-up lines straight into InterChatting, with no server involved. Each checks the list's
 * state and throws if it is not as expected, so that a window that ignored the lines gives no
 * figure.
 */
#include "engine/os/Device.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "flow/state/GameData.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/ChattingScroller.h"
#include "social/chat/InterChatting.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"

#include <chrono>
#include <stdexcept>

using namespace Zelqor::Packet;

namespace {

constexpr int kLines = 10'000;
constexpr int kSettled = 1'000;
constexpr const char* kSayings[] = {
    "Anyone up for the raid tonight?",
    "That boss hits hard at wave 30. Bring a healer pet and the fire relic, or the last wave will catch you out.",
    "gg",
    "Where do you farm gold the fastest? I have tried the desert and the swamp, and both are slow at my level.",
};

_PACKET_BROADCAST_CHAT Line(int i) {
    return {.nReturnCode = 1,
            .playerid = 910001 + i % 7,
            .nickname = Format("Speaker{0}", i % 7),
            .nServerID = 1 + i % 2,
            .chattype = static_cast<int32_t>(InterChatting::ChatType::Normal),
            .contents = kSayings[i % std::size(kSayings)],
            .date = 20261230,
            .time = 120000 + i % 5959,
            .profile = 2 + i % 3,
            .guildFlag = i % 3 == 0 ? -1 : 1,
            .guildEmblem = i % 3 == 0 ? -1 : 3,
            .guildname = i % 3 == 0 ? "" : "Ember Hall",
            .rank = 1 + i % 90,
            .title_1 = i % 2 == 0 ? 1001 : 0,
            .title_2 = i % 5 == 0 ? 1002 : 0};
}

/// The rich player over the hub, its mini chat on, with the chat window open on the general channel.
Ref<InterChatting> OpenChat() {
    ShowRichPlayerOverHud();
    GameData::Inst()->UserData()->nMaxZone = 903001;
    // These two are static, and are set before the window opens so that it starts with chat on and
    // on the channel that the lines go to.
    InterChatting::bIsChattingStart = true;
    InterChatting::eCurChatType = InterChatting::ChatType::Normal;
    const Ref<InterChatting> window = UGUIManager::Open<InterChatting>();
    StepFrames(2);
    return window;
}

} // namespace

FIGURE("chat.line_ms") {
    const Ref<InterChatting> window = OpenChat();
    int64_t settled = 0;
    double seconds = 0;
    for (int i = 0; i < kLines; ++i) {
        const _PACKET_BROADCAST_CHAT line = Line(i);
        // The line is built before the clock starts and the frames run after it stops, so only
        // AddChatData is counted.
        const auto start = std::chrono::steady_clock::now();
        InterChatting::AddChatData(line);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The frames that a second of chat would see, which also free what the rows left.
        if (i % 10 == 9)
            Loop::Step();
        // The heap after 1,000 lines is the base of the growth figure; the first lines' own
        // allocations are thus no growth.
        if (i + 1 == kSettled) {
            StepFrames(2);
            settled = Device::LiveHeapBytes();
        }
    }
    StepFrames(2);
    if (window->chattingScroller->Rows().size() != InterChatting::MaxChatCount + 1)
        throw std::runtime_error("the list does not hold the channel's lines");
    // A ratio: 1.0 means that the 9,000 lines after the base left the heap no larger, 1.5 that it
    // grew by half.
    Report("chat.memory_growth", static_cast<double>(Device::LiveHeapBytes()) / static_cast<double>(settled));
    return seconds * 1000 / kLines;
}

FIGURE("chat.scroll_frame_ms") {
    const Ref<InterChatting> window = OpenChat();
    for (int i = 0; i < static_cast<int>(InterChatting::MaxChatCount); ++i)
        InterChatting::AddChatData(Line(i));
    StepFrames(2);
    const Ref<ListView> list = window->chattingScroller->Scroller();
    if (list->ScrollSize() < 100)
        throw std::runtime_error("the channel does not scroll");
    float step = -25;
    const double seconds = SecondsPerCall([&] {
        // Turns around before a step would leave the range. At position 10 a step of -25 would
        // reach -15, so it becomes +25 and the list goes to 35. The range of at least 100 checked
        // above leaves room for a step in one direction or the other.
        if (list->ScrollPosition() + step < 0 || list->ScrollPosition() + step > list->ScrollSize())
            step = -step;
        list->SetScrollPosition(list->ScrollPosition() + step);
        Loop::Step();
        UGUIManager::Inst()->GetCanvas()->Painted();
    });
    return seconds * 1000;
}

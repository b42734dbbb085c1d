#include "net/ReplyWatch.h"

#include "flow/platform/NativeManager.h"
#include "net/PacketManager.h"
#include "ui/popups/InterWait.h"

namespace Network {

bool ReplyWatch::Step(const PacketManager& packets) {
    const std::optional<PacketManager::DueReply> due = packets.LongestDue();
    if (!due) {
        Hide();
        return false;
    }
    if (!showing && due->seconds > kShowAfter) {
        showing = true;
        InterWait::Show(true, false, static_cast<float>(kPatience));
        NativeManager::instance()->ShowIndicator();
    }
    if (due->seconds <= kPatience)
        return false;
    Log::Warning("The reply {0} went unanswered", due->replyId);
    return true;
}

void ReplyWatch::Hide() {
    if (!std::exchange(showing, false))
        return;
    InterWait::Show(false);
    NativeManager::instance()->HideIndicator();
}

} // namespace Network

/*
 * Watches the reply that has been due longest: Step first shows a wait indicator, then returns
 * true once the configured patience is exceeded.
 */
#include "net/ReplyWatch.h"

#include "engine/base/text/Strings.h"
#include "engine/os/files/Settings.h"
#include "flow/platform/NativeManager.h"
#include "net/PacketManager.h"
#include "ui/popups/InterWait.h"

namespace Network {
namespace {

const Setting kReplyPatience("net.replyPatience");

} // namespace

double ReplyWatch::Patience() {
    const std::optional<double> seconds = Strings::Parse<double>(kReplyPatience.Value());
    // A setting that doesn't parse, or is zero or negative, falls back to kPatience.
    return seconds && *seconds > 0 ? *seconds : kPatience;
}

bool ReplyWatch::Step(const PacketManager& packets) {
    const std::optional<PacketManager::DueReply> due = packets.LongestDue();
    if (!due) {
        Hide();
        return false;
    }
    const double patience = Patience();
    if (!showing && due->seconds > kShowAfter) {
        showing = true;
        InterWait::Show(true, false, static_cast<float>(patience));
        NativeManager::instance()->ShowIndicator();
    }
    if (due->seconds <= patience)
        return false;
    Log::Warning("The reply {0} went unanswered", due->replyId);
    return true;
}

void ReplyWatch::Hide() {
    // Reading and clearing the flag in one step makes repeated calls harmless, so Step can call
    // this whenever nothing is due.
    if (!std::exchange(showing, false))
        return;
    InterWait::Show(false);
    NativeManager::instance()->HideIndicator();
}

} // namespace Network

/*
 * Opens the panel with its text and cancels the pending close at each opening or closing, so at
 * most one countdown runs.
 */
#include "ui/popups/TimedNotice.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(TimedNotice);

namespace {

constexpr float kShownSeconds = 3;

} // namespace

void TimedNotice::Replace(Callback<> open) {
    if (Object()->ActiveSelf())
        OnClose();
    CoroutineAgent::OnNextFrameRoutine([self = Ref(this), open = std::move(open)] {
        if (self)
            open();
    });
}

void TimedNotice::OpenWith(std::string_view message) {
    InterBase::OnOpen();
    labelMessage->SetText(message);
    CancelInvoke();
    Invoke("OnClose", kShownSeconds);
}

void TimedNotice::OnClose() {
    // A timer that outlived an early close would cut the next notice short.
    CancelInvoke();
    InterBase::OnClose();
}

#include "devtools/command/DevConsole.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/pointer/PressTicEvent.h"

DEFINE_TYPE(DEV);

namespace {

constexpr int32_t kBlinkPeriod = 3;

} // namespace

// The widget's other listeners decide whether the hold goes on, so the blink goes first, also in front of those added
// before it: the last answer counts.
void DEV::OnCreate() {
    Delegate<bool()> tic = Bind(this, &DEV::OnPressDoneTic);
    tic += press->onPressTic;
    press->onPressTic = tic;
}

bool DEV::OnPressDoneTic() {
    const int32_t done = press->Done();
    target->SetColor(done % kBlinkPeriod == 0 ? color1 : color0);
    if (press->Count() > 1 && onPressTiming3)
        onPressTiming3(done % kBlinkPeriod);
    return true;
}

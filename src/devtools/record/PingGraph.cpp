/*
 * Times the span from Send() to Response() and draws the latest ones as bars. Both calls work on
 * static samples and do nothing while logging is off. Slot 0 holds the running wait, the slots
 * from 1 on the finished trips, newest first. OnUpdate() draws slot 0 each time, the rest only
 * when the shared count has changed.
 */
#include "devtools/record/PingGraph.h"

#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "ui/Controls.h"

DEFINE_TYPE(PingGraph);

namespace {

/// A pause this long between two rerolls starts the statistics afresh.
constexpr double kResetAfterSeconds = 10;

float SecondsSince(DateTime moment) {
    return static_cast<float>((Time::LocalNow() - moment).TotalSeconds());
}

void SetBarHeight(const Ref<SceneObject>& bar, float height) {
    if (bar)
        UIRect::Of(bar)->SetHeight(height);
}

} // namespace

void PingGraph::Reset() {
    // The first trip replaces both ends: 0.2 s is below 99 and above -99, so minimum and maximum
    // become 0.2.
    fMin = 99;
    fMax = -99;
    pings.fill(0);
    sb.clear();
    count = 0;
}

void PingGraph::Send() {
    if (!bLog)
        return;
    if (SecondsSince(start) > kResetAfterSeconds)
        Reset();
    start = Time::LocalNow();
    bSend = true;
}

void PingGraph::Response() {
    if (!bLog)
        return;
    const float t = SecondsSince(start);
    // Moves slots 1 to 10 into 2 to 11 and drops the oldest. Copying from the back keeps a slot
    // from being overwritten before it is read.
    std::copy_backward(pings.begin() + 1, pings.end() - 1, pings.end());
    pings[1] = t;
    sb += Format("{0} {1}\n", Time::LocalNow().ToString(), t);
    fMax = std::max(fMax, t);
    fMin = std::min(fMin, t);
    bSend = false;
    ++count;
}

std::string PingGraph::LogPath() {
    return Format("{0}/pinglog_{1}.txt", Paths::DeveloperFiles(), Time::LocalNow().ToString("MMdd.HHmmss"));
}

void PingGraph::WriteLog() {
    try {
        const std::string path = LogPath();
        Files::WriteAtomically(path, sb);
        Log::Info("The round trips are in {0}", path);
    } catch (const std::system_error& error) {
        Log::Warning("Could not write the round trips: {0}", error.what());
    }
}

void PingGraph::OnCreate() {
    if (group)
        height = UIRect::Of(group)->Height();
}

void PingGraph::OnEnable() {
    if (!bLog)
        Object()->SetActive(false);
}

void PingGraph::OnUpdate() {
    pings[0] = bSend ? SecondsSince(start) : 0;
    // The upper bound is held at 1 or more because std::clamp needs its bounds in order.
    if (!bar.empty())
        SetBarHeight(bar[0], std::clamp(height * pings[0], 1.0f, std::max(height, 1.0f)));
    // lastCount starts at -1, so a new graph draws even at count 0.
    if (count == lastCount)
        return;
    lastCount = count;
    for (size_t i = 1; i < bar.size() && i < kPings; ++i)
        SetBarHeight(bar[i], height * pings[i]);
    if (max)
        UIRect::Of(max)->SetAnchoredPosition({0, height * fMax});
    Controls::SetText(textAverage, Format("{0:0.00s}", pings[1]));
    Controls::SetText(textMinMax, Format("{0:0.00s} ~ {1:0.00s}\n{2}", fMin, fMax, count));
}

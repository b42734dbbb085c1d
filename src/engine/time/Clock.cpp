/*
 * Provides the two clocks that can stand behind Time: one follows the system, the other counts
 * ticks that move only by Sleep(). The virtual clock derives its elapsed time and its date from
 * that one counter, so the two cannot drift apart.
 */
#include "engine/base/events/PendingWork.h"
#include "engine/time/Time.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
using RealSpan = std::chrono::duration<double>;
using std::chrono::steady_clock;

class RealClock final : public Clock {
public:
    // The steady clock keeps this from jumping when the system date is changed.
    double Elapsed() const override { return RealSpan(steady_clock::now() - start).count(); }

    DateTime UtcNow() const override {
        const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
    }

    TimeSpan ZoneOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // `tm_gmtoff` counts seconds east of UTC, so zones ahead of UTC give a positive offset.
        return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
    }

    void Sleep(double seconds) override { std::this_thread::sleep_for(RealSpan(seconds)); }

private:
    steady_clock::time_point start = steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    VirtualClock(DateTime start, TimeSpan zoneOffset) : start(start), zoneOffset(zoneOffset) {}

    double Elapsed() const override { return TimeSpan(ticks).TotalSeconds(); }
    DateTime UtcNow() const override { return start + TimeSpan(ticks); }
    TimeSpan ZoneOffset() const override { return zoneOffset; }

    void Sleep(double seconds) override {
        constexpr std::chrono::microseconds kPollInterval(250);
        // Pending work is given real time to finish, at most the length of the sleep. The wait
        // ends early once none is left, but the counter below still moves by the full length.
        if (PendingWork::Any()) {
            const auto end = steady_clock::now() + RealSpan(seconds);
            while (PendingWork::Any() && steady_clock::now() < end)
                std::this_thread::sleep_for(kPollInterval);
        }
        ticks += std::llround(seconds * TimeSpan::kTicksPerSecond);
    }

private:
    DateTime start;
    TimeSpan zoneOffset;
    // Atomic, as other threads may read the time while Sleep() adds to it.
    std::atomic<int64_t> ticks = 0;
};

} // namespace

std::unique_ptr<Clock> Clock::Real() {
    return std::make_unique<RealClock>();
}

std::unique_ptr<Clock> Clock::Virtual() {
    const RealClock real;
    return std::make_unique<VirtualClock>(real.UtcNow(), real.ZoneOffset());
}

std::unique_ptr<Clock> Clock::Virtual(DateTime start) {
    return std::make_unique<VirtualClock>(start, TimeSpan());
}

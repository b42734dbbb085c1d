#include "engine/scene/Reaper.h"

#include "engine/os/Device.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

#include <memory>
#include <optional>
#include <vector>

namespace Reaper {
namespace {

struct Sentence {
    Ref<Tracked> victim;
    double due;
    void (*destroy)(Tracked&);
};

std::vector<Sentence> sentences;

// A frame that frees this much, such as the one that drops every panel, gives the free pages back: the allocator keeps
// them otherwise, and what is built next lands among them piecemeal, so the process holds the old and the new.
constexpr int64_t kReturnedBytes = 4 << 20;

// Never freed: components must not be destructed after the statics that they use.
std::vector<std::unique_ptr<Tracked>>& Destroyed() {
    static auto* destroyed = new std::vector<std::unique_ptr<Tracked>>;
    return *destroyed;
}

} // namespace

void Schedule(Ref<Tracked> victim, float delay, void (*destroy)(Tracked&)) {
    sentences.push_back({victim, Time::Scaled() + delay, destroy});
}

void FreeLater(Tracked* destroyed) {
    Destroyed().emplace_back(destroyed);
}

void EndFrame() {
    // Measured only in a frame that destroys something.
    std::optional<int64_t> before;
    // NOLINTNEXTLINE(modernize-loop-convert): destroying one may sentence more.
    for (size_t i = 0; i < sentences.size(); ++i)
        if (const Sentence sentence = sentences[i];
            sentence.victim && FrameClock::Reached(Time::Scaled(), sentence.due)) {
            if (!before)
                before = Device::LiveHeapBytes();
            sentence.destroy(*sentence.victim);
        }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.victim; });
    if (Destroyed().empty() && !before)
        return;
    if (!before)
        before = Device::LiveHeapBytes();
    // Taken out first, since a destructor may destroy something else.
    std::exchange(Destroyed(), {}).clear();
    if (*before - Device::LiveHeapBytes() >= kReturnedBytes)
        Device::ReturnFreeMemory();
}

} // namespace Reaper

#include "engine/scene/Reaper.h"

#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

#include <memory>
#include <vector>

namespace Reaper {
namespace {

struct Sentence {
    Ref<Tracked> victim;
    double due;
    void (*destroy)(Tracked&);
};

std::vector<Sentence> sentences;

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
    // NOLINTNEXTLINE(modernize-loop-convert): destroying one may sentence more.
    for (size_t i = 0; i < sentences.size(); ++i)
        if (const Sentence sentence = sentences[i];
            sentence.victim && FrameClock::Reached(Time::Scaled(), sentence.due))
            sentence.destroy(*sentence.victim);
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.victim; });
    // Taken out first, since a destructor may destroy something else.
    std::exchange(Destroyed(), {}).clear();
}

} // namespace Reaper

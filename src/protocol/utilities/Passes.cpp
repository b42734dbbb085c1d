/*
 * Finds pass steps with rewards to claim and picks the shop tab to show first. `FirstTab()` stores
 * a rank in each pass's `FirstIndex` and then chooses by it, so that field is rewritten on each
 * call. The states of a step's normal and premium rewards drive both the choice and
 * `IsPassReward()`.
 */
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/utilities/Search.h"

namespace Zelqor::Extensions_Packet {

using namespace Struct;

namespace {

constexpr int32_t kNotEarned = 0;
constexpr int32_t kClaimable = 1;
/// Added to a `FirstIndex` that stands for a step to claim.
constexpr int32_t kClaimableMark = 100;

bool HasRewardIn(const Shared<_PASS_REWARD>& step, int32_t state, bool premium) {
    return step && (step->nNormal == state || (premium && step->nPremium == state));
}

int32_t FirstStepIn(const _PASS_DATA& pass, int32_t state) {
    // Premium rewards count only with a ticket of 1. `HasRewardIn()` must come first, as it
    // rejects null steps before `nPassID` is read.
    return pass.PassReward.FindIndex(
        [&](const auto& step) { return HasRewardIn(step, state, pass.nTicket == 1) && step->nPassID != 0; });
}

} // namespace

Shared<_PASS_REWARD> Find(const SharedList<Shared<_PASS_DATA>>& orig, int32_t nPassID) {
    for (const auto& pass : orig)
        if (const auto step = pass ? pass->PassReward.Find(Having(&_PASS_REWARD::nPassID, nPassID)) : nullptr)
            return step;
    return {};
}

void FirstTab(const SharedList<Shared<_PASS_DATA>>& orig, const Callback<int32_t>& action) {
    Shared<_PASS_DATA> last;
    for (const auto& pass : orig) {
        if (!pass)
            continue;
        const int32_t claimable = FirstStepIn(*pass, kClaimable);
        // A claimable step at index 3 gives 103; otherwise the first unearned step's index, say 5,
        // is stored, or -1 if there is none.
        pass->FirstIndex = claimable >= 0 ? kClaimableMark + claimable : FirstStepIn(*pass, kNotEarned);
        last = pass;
    }
    // Two rounds, so that a pass with something to claim wins over an earlier one without. Failing
    // both, the last pass is shown, and for a list without passes `action` is not called.
    for (const int32_t lowest : {kClaimableMark, 0})
        if (const auto shown = orig.Find([&](const auto& pass) { return pass && pass->FirstIndex >= lowest; }))
            return action(shown->nShopID);
    if (last)
        action(last->nShopID);
}

bool IsPassReward(const SharedList<Shared<_PASS_DATA>>& orig, int32_t nShopID, bool bPremium) {
    const auto isClaimable = [&](const auto& step) { return HasRewardIn(step, kClaimable, bPremium); };
    return std::ranges::any_of(orig, [&](const auto& pass) {
        return pass && pass->nShopID == nShopID && std::ranges::any_of(pass->PassReward, isClaimable);
    });
}

} // namespace Zelqor::Extensions_Packet

/*
 * Looks up the owner's operations by state name once, at construction, and later calls them by
 * state number. Proc() compares the requested state with the entered one to decide whether to
 * leave and enter before it runs a step.
 */
#include "core/Mode.h"

#include <string>

namespace {

std::vector<BoundMember> BindAll(BoundObject owner, const EnumInfo& states, std::string_view suffix) {
    std::vector<BoundMember> operations(states.Entries().size());
    for (const auto& [name, value] : states.Entries()) {
        const BoundMember found = owner.FindOperation(std::string(name).append(suffix));
        // Run() passes neither arguments nor a place for a result, so only operations without both
        // are bound.
        if (found && found->parameters.empty() && !found->type && InRange(value, operations.size()))
            operations[value] = found;
    }
    return operations;
}

} // namespace

ModeBase::ModeBase(BoundObject owner, const EnumInfo& states)
    : mInitFunc(BindAll(owner, states, "_Init")), mProcFunc(BindAll(owner, states, "_Proc")),
      mTermFunc(BindAll(owner, states, "_Term")) {}

void ModeBase::Proc() {
    while (mPrev != mCurr && mCurr != kNone) {
        Term();
        Enter();
    }
    Run(mProcFunc, mCurr);
}

void ModeBase::Enter() {
    // The entering operation may call Set(), so the state is remembered first; Proc() then sees
    // the difference and loops on to the new request.
    const int32_t entering = mCurr;
    if (entering == kNone)
        return;
    Run(mInitFunc, entering);
    mPrev = entering;
}

void ModeBase::Run(const std::vector<ModeFunc>& operations, int32_t state) {
    if (InRange(state, operations.size()) && operations[state])
        operations[state]->invoke(operations[state].self, nullptr, nullptr);
}

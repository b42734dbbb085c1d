/*
 * Builds, edits and compares the target lists behind Delegate. Append and Remove work on a copy
 * and then swap it in, and a list left without targets is stored as null. Remove, Contains and
 * Equals rely on Same to tell targets apart.
 */
#include "engine/base/events/Callback.h"

#include <algorithm>

bool DelegateBase::Same(const std::shared_ptr<Target>& a, const std::shared_ptr<Target>& b) {
    // Copies of a delegate share their targets, so this is the one way a lambda, which has no
    // operation, can match.
    if (a == b)
        return true;
    // A new object may sit at a dead owner's address, so both must be alive.
    return a->operation != Target().operation && a->operation == b->operation && a->owner == b->owner && a->IsAlive() &&
           b->IsAlive();
}

void DelegateBase::Reset(Target* target) {
    targets = std::make_shared<Targets>(1, std::shared_ptr<Target>(target));
}

void DelegateBase::Append(const DelegateBase& other) {
    if (!other.targets)
        return;
    Targets joined = targets ? *targets : Targets();
    // Dead targets go here, so a list that is added to again and again does not fill up with them.
    std::erase_if(joined, [](const auto& target) { return !target->IsAlive(); });
    joined.insert(joined.end(), other.targets->begin(), other.targets->end());
    targets = std::make_shared<Targets>(std::move(joined));
}

void DelegateBase::Remove(const DelegateBase& other) {
    if (!targets || !other.targets)
        return;
    Targets kept = *targets;
    for (const auto& unwanted : *other.targets) {
        // Searched from the back: {a, b, a} less {a} leaves {a, b}.
        const auto last = std::find_if(kept.rbegin(), kept.rend(), [&](const auto& t) { return Same(t, unwanted); });
        if (last != kept.rend())
            kept.erase(std::next(last).base());
    }
    targets = kept.empty() ? nullptr : std::make_shared<Targets>(std::move(kept));
}

bool DelegateBase::Contains(const DelegateBase& other) const {
    return targets && other.targets && std::ranges::all_of(*other.targets, [&](const auto& wanted) {
               return std::ranges::any_of(*targets, [&](const auto& target) { return Same(target, wanted); });
           });
}

bool DelegateBase::Equals(const DelegateBase& other) const {
    // With a null on either side, they are equal only if both are null.
    return targets && other.targets ? std::ranges::equal(*targets, *other.targets, Same) : targets == other.targets;
}

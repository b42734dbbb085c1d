#include "ui/hints/GreyedHint.h"

#include "engine/widgets/Control.h"
#include "ui/popups/InterAttention.h"
#include "ui/rules/UICondition.h"

DEFINE_TYPE(GreyedHint);

namespace {

/// The nearest component of that type from `object` upwards that passes the test.
template <class T>
Ref<T> Nearest(Ref<SceneObject> object, const auto& test) {
    for (; object; object = object->Parent())
        if (const Ref<T> found = object->GetComponent<T>(); found && found->Enabled() && test(*found))
            return found;
    return {};
}

} // namespace

void GreyedHint::Answer(Ref<Control> control) {
    if (!control)
        return;
    const Ref<SceneObject> tapped = control->Object();
    // A lock that has no words for what it takes leaves the answer to the hint.
    const auto says = [](UICondition& lock) { return lock.IsLocked() && !lock.Message().empty(); };
    if (const Ref<UICondition> lock = Nearest<UICondition>(tapped, says)) {
        // On the tapped object, the lock hears of the tap itself.
        if (lock->Object() != tapped || !lock->TellsOnTap())
            lock->OnClickLockBtn();
        return;
    }
    // A hint with nothing to say at the moment leaves it to the one above.
    if (const Ref<GreyedHint> hint =
            Nearest<GreyedHint>(tapped, [](const GreyedHint& found) { return !found.Words().empty(); }))
        InterAttention::Set(hint->Words());
}

void GreyedHint::Say(const Ref<SceneObject>& object, std::string reason) {
    if (!object)
        return;
    if (const Ref<GreyedHint> hint = object->GetComponent<GreyedHint>())
        hint->reason = std::move(reason);
    else if (!reason.empty())
        object->AddComponent<GreyedHint>()->reason = std::move(reason);
}

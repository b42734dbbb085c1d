/*
 * Holds a local copy of one option and mirrors it onto the widgets of its stat line. `SetData`
 * finds the widgets and so comes before the rest; `UpdateData` then copies the option, shows it
 * and ends in `UpdateToggle`, which is also the path for a change of the lock alone. The static
 * helpers work on a window's whole array; they change or read only the local locks and send
 * nothing.
 */
#include "growth/stats/OptionLine.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/world/particles/ParticleSystem.h"
#include "growth/stats/AbilityValue.h"
#include "ui/layout/ToggleColor.h"
#include "ui/layout/active/ToggleActive.h"

namespace {

/// The background of a locked line.
constexpr Color kLockGrey = Color::FromRgb(0x404040);

} // namespace

void OptionLine::Clear() {
    abilityValue = nullptr;
    toggle = nullptr;
    particle = nullptr;
    toggleActive = nullptr;
    toggleColor = nullptr;
    companionsFound = false;
    // Index 0 marks an empty line: `UpdateData` writes no ability for it and `Play` does nothing.
    nIndex = 0;
    nPoint = 0;
    nGrade = {};
    nGroup = 0;
    nLock = 0;
}

void OptionLine::SetData(const Ref<AbilityValue>& av) {
    abilityValue = av;
    particle = av ? av->GetComponentInChildren<ParticleSystem>(Inactive::Include) : nullptr;
    const Ref<SceneObject> content = av ? av->goContent : nullptr;
    button = content ? content->GetComponent<Button>() : nullptr;
    toggle = content ? content->GetComponentInChildren<Toggle>() : nullptr;
    toggleActive = nullptr;
    toggleColor = nullptr;
    // The companions belonged to the former toggle; the lowered flag makes `UpdateToggle` look
    // them up on the new one.
    companionsFound = false;
}

void OptionLine::Bind(const Ref<AbilityValue>& av, const Callback<>& onTap,
                      const Zelqor::Struct::_RANDOM_ABILITY& option) {
    SetData(av);
    if (button) {
        // Binding again must not add a second handler: one tap is one flip.
        button->click.RemoveAllListeners();
        if (onTap)
            button->click.AddListener(onTap);
        else
            button->Object()->SetActive(false);
    }
    UpdateData(option);
}

void OptionLine::UpdateData(const Zelqor::Struct::_RANDOM_ABILITY& randomAbility) {
    nIndex = randomAbility.nIndex;
    nPoint = randomAbility.nPoint;
    nGrade = randomAbility.nGrade;
    nLock = randomAbility.nLock;
    // An empty option leaves the text and grade of the stat line untouched, but its lock is still
    // shown below.
    if (abilityValue && nIndex != 0) {
        abilityValue->SetAbilityValue(nIndex, nPoint);
        abilityValue->SetGrade(static_cast<int32_t>(nGrade));
    }
    UpdateToggle();
}

void OptionLine::UpdateToggle() {
    if (!toggle)
        return;
    // Only 1 counts as locked, here as in `Play` and `FlipLocks`; any other value shows as open.
    const bool locked = nLock == 1;
    toggle->SetIsOn(locked);
    if (abilityValue)
        abilityValue->SetBackgroundColor(locked ? kLockGrey : abilityValue->BgColor());
    // A flag rather than a null test, since a toggle may lack either component and would otherwise
    // be searched again at each update.
    if (!companionsFound) {
        toggleActive = toggle->GetComponent<ToggleActive>();
        toggleColor = toggle->GetComponent<ToggleColor>();
        companionsFound = true;
    }
    if (toggleActive)
        toggleActive->UpdateValue();
    if (toggleColor)
        toggleColor->UpdateValue();
}

void OptionLine::SetPosition(const Ref<SceneObject>& parentFX) {
    // Safe to repeat after each reroll, as an effect already in the layer is not moved again.
    // Keeping the world pose leaves it over its line although its parent changes.
    if (particle && parentFX && particle->Object()->Parent() != parentFX)
        particle->Object()->SetParent(parentFX, /*keepWorldPose=*/true);
}

void OptionLine::Play() {
    if (nIndex == 0 || nLock == 1 || !particle)
        return;
    // An effect still running from the last reroll starts afresh instead of playing on.
    particle->StopAndClear();
    particle->Object()->SetActive(true);
    particle->Play();
}

void OptionLine::FlipLocks(Lines& lines, const std::vector<int32_t>& indexs) {
    for (const int32_t index : indexs) {
        if (!InRange(index, kLines))
            continue;
        OptionLine& line = lines[static_cast<size_t>(index)];
        line.nLock = line.nLock == 1 ? 0 : 1;
        line.UpdateToggle();
    }
}

void OptionLine::RestoreLocks(Lines& lines, const SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>& stored,
                              const std::vector<int32_t>& indexs) {
    for (const int32_t index : indexs) {
        if (!InRange(index, kLines))
            continue;
        const auto option = stored.At(index);
        OptionLine& line = lines[static_cast<size_t>(index)];
        // A place without a stored option goes back to unlocked.
        line.nLock = option ? option->nLock : 0;
        line.UpdateToggle();
    }
}

OptionLine::Locks OptionLine::LockArray(const Lines& lines) {
    Locks locks{};
    for (int32_t i = 0; i < kLines; ++i)
        locks[static_cast<size_t>(i)] = lines[static_cast<size_t>(i)].nLock;
    return locks;
}

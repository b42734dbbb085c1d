#pragma once

#include "engine/Prelude.h"
#include "protocol/state/player/ItemData.h"

#include <array>

class AbilityValue;
class Button;
class ParticleSystem;
class SceneObject;
class Toggle;
class ToggleActive;
class ToggleColor;

/// Ties one option line of a record (an item's or a blessing's) to the stat line that shows it, its lock toggle, its
/// button and its effect. The option windows keep one for each of their five lines.
class OptionLine : public Zelqor::Struct::_RANDOM_ABILITY {
public:
    /// The lines of a window, and of the lock array that its requests send.
    static constexpr int kLines = 5;
    using Lines = std::array<OptionLine, kLines>;
    using Locks = std::array<int32_t, kLines>;

    /// Flips the locks of these lines.
    static void FlipLocks(Lines& lines, const std::vector<int32_t>& indexs);
    /// These lines take back the locks that the record stores.
    static void RestoreLocks(Lines& lines, const SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>& stored,
                             const std::vector<int32_t>& indexs);
    static Locks LockArray(const Lines& lines);

    /// Forgets the stat line and empties the line.
    void Clear();
    /// Binds the widget to a stat line: the effect found below it, and the button and toggle of its content.
    void SetData(const Ref<AbilityValue>& av);
    /// Binds the widget to a stat line and shows the option there. A tap on the line's button calls `onTap`; without
    /// it the button is hidden.
    void Bind(const Ref<AbilityValue>& av, const Callback<>& onTap, const Zelqor::Struct::_RANDOM_ABILITY& option);
    /// Takes the line (all but its group) and shows it on the stat line, if there is one.
    void UpdateData(const Zelqor::Struct::_RANDOM_ABILITY& randomAbility);
    /// The toggle and the background follow the lock.
    void UpdateToggle();
    /// Moves the effect into the window's effect layer, so that it draws above the list.
    void SetPosition(const Ref<SceneObject>& parentFX);
    /// Plays the effect of a line that a reroll has changed.
    void Play();

    Ref<AbilityValue> abilityValue;
    /// The owning window attaches its lock handler to it.
    Ref<Button> button;
    /// Only shows the lock; nothing listens to it.
    Ref<Toggle> toggle;
    Ref<ParticleSystem> particle;

private:
    Ref<ToggleActive> toggleActive;
    Ref<ToggleColor> toggleColor;
    bool companionsFound = false;
};

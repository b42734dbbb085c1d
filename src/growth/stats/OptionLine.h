#pragma once

#include "engine/Prelude.h"
#include "protocol/state/player/ItemData.h"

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
    /// Forgets the stat line and empties the line.
    void Clear();
    /// Binds the widget to a stat line: the effect found below it, and the button and toggle of its content.
    void SetData(const Ref<AbilityValue>& av);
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

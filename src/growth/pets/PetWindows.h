#pragma once

#include "engine/Prelude.h"

class UICombinePet;
class UIItemOption;
class UIItemUpgradeStar;

/// The sub-windows of the pet window, each loaded under it on first use and destroyed with it. Each is empty when
/// the window cannot be had.
namespace PetWindows {

/// The option lines of one pet.
Ref<UIItemOption> Options();
/// A pet's next star, for its soul stones.
Ref<UIItemUpgradeStar> GradeUp();
/// What a pet grants at any star and enchant level; it sends nothing.
Ref<UIItemUpgradeStar> StarInfo();
/// Pets of one grade into pets of the next.
Ref<UICombinePet> Combine();

} // namespace PetWindows

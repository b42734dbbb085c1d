/*
 * Hands out the sub-windows of the pet window, loading each through InterPet when its reference is
 * empty. Each getter keeps its reference in a static of its own and leaves the work to LoadOnce.
 * GradeUp and StarInfo have the same type, so only their separate statics and file names keep them
 * apart.
 */
#include "growth/pets/PetWindows.h"

#include "enhance/combine/UICombinePet.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/stars/UIItemUpgradeStar.h"
#include "growth/pets/InterPet.h"
#include "ui/panels/UGUIManager.h"

namespace {

constexpr std::string_view kGradeUp = "Datas/UI/ScriptPrefab/Window/UIItemGradeUpPet";
constexpr std::string_view kStarInfo = "Datas/UI/ScriptPrefab/Window/UIItemUpgradePetInfo";

/// The weak reference empties itself with the pet window, and the next use loads a fresh one.
template <class Window>
Ref<Window> LoadOnce(Ref<Window>& loaded, std::string_view fileName) {
    // Without the pet window the reference stays empty, and the next call tries again.
    if (!loaded)
        if (const Ref<InterPet> window = UGUIManager::GetUI<InterPet>())
            loaded = window->LoadUI<Window>(fileName);
    return loaded;
}

} // namespace

namespace PetWindows {

Ref<UIItemOption> Options() {
    static Ref<UIItemOption> loaded;
    return LoadOnce(loaded, UIItemOption::fileName);
}

Ref<UIItemUpgradeStar> GradeUp() {
    static Ref<UIItemUpgradeStar> loaded;
    return LoadOnce(loaded, kGradeUp);
}

Ref<UIItemUpgradeStar> StarInfo() {
    static Ref<UIItemUpgradeStar> loaded;
    return LoadOnce(loaded, kStarInfo);
}

Ref<UICombinePet> Combine() {
    static Ref<UICombinePet> loaded;
    return LoadOnce(loaded, UICombinePet::kTemplate);
}

} // namespace PetWindows

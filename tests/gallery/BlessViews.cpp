/*
 * Puts the growth window, the blessing enchant window and the blessing option window on screen in
 * fixed states. Most views first write one blessing into the player's growth data through OwnBless
 * and then open a window, so the data is in place before Open runs. The option views share
 * OpenBlessOptions and go on from there by calling the handlers of the window's own buttons.
 */
#include "engine/widgets/controls/Toggle.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "growth/InterGrowth.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "growth/blesses/InterBlessOption.h"
#include "growth/blesses/UIBlessOptionShop.h"
#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/CurrentPlayer.h"

using namespace Zelqor;

namespace {

constexpr uint32_t kFirstBless = 1110001;

/// The last emblem, the first blessing at `enchant` with a legendary option line, and shards for a few levels.
Shared<Struct::_BLESS_DATA> OwnBless(int32_t enchant) {
    // Taken by reference, so that a record made here for a player without one is stored in the
    // user data itself.
    auto& growth = GameData::Inst()->UserData()->GrowthData;
    if (!growth)
        growth = MakeShared<Struct::_GROWTH_DATA>();
    growth->nEmblemIndex = 110048;
    auto bless = MakeShared<Struct::_BLESS_DATA>();
    bless->nBlessID = kFirstBless;
    bless->nEnchant = enchant;
    // Star grade and expansion follow from the level by whole division: 14 gives 2 and 1, 24 gives
    // 4 and 2, and 30 gives 6 and 3.
    bless->nStarGrade = enchant / 5;
    bless->nExpansionLevel = enchant / 10;
    for (int32_t i = 0; i < 5; ++i)
        bless->RandomAbility.Add(MakeShared<Struct::_RANDOM_ABILITY>());
    bless->RandomAbility[0]->nIndex = 5;
    bless->RandomAbility[0]->nPoint = 300;
    bless->RandomAbility[0]->nGrade = Enum::ITEMGRADE_YELLOW;
    // The list is emptied first, so the player owns just this blessing.
    growth->Bless.Clear();
    growth->Bless.Add(bless);
    CurrentPlayer().llPoint[Enum::EMBLEM] = 1200;
    CurrentPlayer().llPoint[Enum::OPTION_SMITHING_STONE] = 12500;
    return bless;
}

/// The option window over a blessing at +24, with two open lines: one legendary and locked, one empty.
Ref<InterBlessOption> OpenBlessOptions() {
    // The returned blessing is the object that the player's list holds, so a lock set after the
    // call still reaches the window opened next.
    OwnBless(24)->RandomAbility[0]->nLock = 1;
    return UGUIManager::Open<InterBlessOption>(kFirstBless);
}

} // namespace

GALLERY_VIEW(InterGrowth_Emblem) {
    CurrentPlayer().llPoint[Enum::EMBLEM] = 35;
    if (CurrentPlayer().GrowthData)
        CurrentPlayer().GrowthData->nEmblemIndex = 110001;
    UGUIManager::Open<InterGrowth>(InterGrowth::kEmblem);
}

GALLERY_VIEW(InterGrowth_Blessings) {
    OwnBless(14);
    UGUIManager::Open<InterGrowth>(InterGrowth::kEmblem);
}

GALLERY_OPENS(InterBlessEnchant) {
    OwnBless(14);
    UGUIManager::Open<InterBlessEnchant>(kFirstBless, InterBlessEnchant::OnClosed());
}

GALLERY_VIEW(InterBlessEnchant_Last) {
    OwnBless(30);
    UGUIManager::Open<InterBlessEnchant>(kFirstBless, InterBlessEnchant::OnClosed());
}

GALLERY_OPENS(InterBlessOption) {
    OpenBlessOptions();
}

GALLERY_VIEW(InterBlessOption_Running) {
    const Ref<InterBlessOption> window = OpenBlessOptions();
    window->OnButtonAuto();
    window->Object()->GetComponentInChildren<UIItemOptionAuto>()->OnButtonAuto();
}

GALLERY_VIEW(InterBlessOption_Shop) {
    const Ref<InterBlessOption> window = OpenBlessOptions();
    window->OnButtonShop();
    // The first ability of the group, chosen.
    if (const Ref<SceneObject> choice = window->Object()->FindDescendant("101"))
        choice->GetComponent<Toggle>()->SetIsOn(true);
}

/*
 * Stages the treasure window's tabs and the relic enchant window. Both start from GiveTreasure,
 * which puts relics, seals, spoils and stones into the player's data and so has to run before a
 * window opens. OpenOn does this for the treasure window and then switches to a tab by its number.
 */
#include "engine/widgets/controls/Toggle.h"
#include "enhance/treasure/InterRelicEnchant.h"
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/IteminfoEquipSeal.h"
#include "enhance/treasure/UIItemUpgradeSeal.h"
#include "enhance/treasure/UISeal.h"
#include "gallery/Gallery.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "support/Frames.h"
#include "support/Treasure.h"

using namespace SampleTreasure;

namespace {

/// Relics at every stage: unfound, short of copies, ready, at the top with spares; and seals and spoils.
void GiveTreasure() {
    Relic(kRelic, 3, 5);
    Relic(kRelic + 1, 7, 1);
    // The second argument is the level and the third the copies: this relic is at the top with 4,
    // the one before it at level 7 with 1.
    Relic(kRelic + 2, kTopLevel, 4);
    Relic(kGreaterRelic, kGreaterTopLevel, 3);
    Relic(kGreaterRelic + 1, 12, 2);
    Seal(kSeal, 4, 6, 1);
    Seal(kSeal + 1, 0, 1);
    SampleItems::Give({.nItemID = kSpoil, .nCount = 12});
    Convert(kCrucible, 4, 450);
    GameData::Inst()->UserData()->llPoint.TrySet(Zelqor::Enum::ENCHANT_STONE, 2400);
}

Ref<InterTreasure> OpenOn(int32_t tab) {
    GiveTreasure();
    const Ref<InterTreasure> window = UGUIManager::Open<InterTreasure>();
    window->OnTab(tab);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterTreasure) {
    OpenOn(InterTreasure::kRelics1);
}

GALLERY_VIEW(InterTreasure_Greater) {
    OpenOn(InterTreasure::kRelics2);
}

GALLERY_VIEW(InterTreasure_Seals) {
    OpenOn(InterTreasure::kSeals);
}

GALLERY_VIEW(InterTreasure_SealOptions) {
    const Ref<InterTreasure> window = OpenOn(InterTreasure::kSeals);
    // These options are a tab inside the seals page, so that page is opened first.
    window->Object()->FindDescendant("tabOptions")->GetComponent<Toggle>()->SetIsOn(true);
}

GALLERY_VIEW(InterTreasure_SealLevelUp) {
    const Ref<InterTreasure> window = OpenOn(InterTreasure::kSeals);
    // Calls the button's handler on the seal's details instead of opening the level-up panel
    // directly.
    window->uiSeal->uiItemInfo->itemInfoEquip->OnEnchnat();
}

GALLERY_VIEW(InterTreasure_Loot) {
    OpenOn(InterTreasure::kLoot);
}

GALLERY_OPENS(InterRelicEnchant) {
    GiveTreasure();
    UGUIManager::Open<InterRelicEnchant>();
}

GALLERY_VIEW(InterRelicEnchant_Chosen) {
    GiveTreasure();
    const Ref<InterRelicEnchant> window = UGUIManager::Open<InterRelicEnchant>();
    // The material is the player's own record, looked up by ID, so it exists only because
    // GiveTreasure has run.
    window->AddMaterial(50, Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, kGreaterRelic));
    // Called after the material is added, so that the window shows the choice.
    window->UpdateMaterial();
}

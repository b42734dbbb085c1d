/*
 * Registers gallery pages for the reward popups, the item slots, the item picker and the item
 * details panel. ShowSample puts a template from the tests' own resources on the popup layer, for
 * widgets shown without their usual window, while ShowDetails opens the inventory and fills its
 * details panel. Where a page passes Give straight to ShowDetails, the item is given before the
 * window opens, because C++ evaluates the argument before the function body runs.
 */
#include "engine/BuildPaths.h"
#include "engine/resources/Resources.h"
#include "gallery/Gallery.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/MinMaxCount.h"
#include "inventory/details/ItemAbilityBase.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/rewards/InterRewardRecord.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/state/arcana/BarrackData.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/popups/InterWait.h"

using namespace SampleItems;
using namespace Zelqor::Enum;

namespace {

Ref<SceneObject> ShowSample(std::string_view path) {
    // The root has to be added before RequireTemplate looks the path up, since the sample
    // templates lie under the tests' resources.
    Resources::AddRoot(ZELQOR_SOURCE_DIR "/tests/scenarios/resources");
    return Resources::RequireTemplate(path)->Instantiate(UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::Popup));
}

Ref<UIItemInfo> ShowDetails(const Item& item) {
    const Ref<UIItemInfo> details = UGUIManager::Open<InterInventory>()->uiItemInfo;
    // The wait popup is hidden and two frames pass before the item is set, so the details are
    // filled on a window that has already been through its first updates.
    InterWait::Show(false);
    StepFrames(2);
    details->SetItemData(TableHelper::GetTable(item), item);
    return details;
}

} // namespace

GALLERY_OPENS(InterReward) {
    UGUIManager::GetUI<InterReward>()->OpenReward(
        eUI_NONE, {Reward(kGold, 125000), Reward(kDiamond, 1500), Reward(kSetSword, 1, true), Reward(kBox, 3)});
}

GALLERY_VIEW(InterReward_Offline) {
    UGUIManager::GetUI<InterReward>()->OpenReward(eUI_OFFLINE, Equipment(14), 8000);
}

GALLERY_VIEW(InterReward_Many) {
    const auto popup = UGUIManager::GetUI<InterReward>();
    popup->OpenReward(eUI_OFFLINE, Equipment(45), 90000);
    popup->SetMessage(Localize("UI_InterDungeon_022"));
}

GALLERY_OPENS(InterReward2) {
    UGUIManager::GetUI<InterReward2>()->OpenReward(Equipment(24));
}

GALLERY_VIEW(InterReward2_Long) {
    UGUIManager::GetUI<InterReward2>()->OpenReward(Equipment(75));
}

GALLERY_VIEW(InterRewardRecord_Filled) {
    // Both kinds of count go in through static calls before the window opens, so it opens over a
    // record that is already filled.
    InterRewardRecord::AddCount(kGold, 4830000);
    InterRewardRecord::AddCount(Equipment(18));
    UGUIManager::Open<InterRewardRecord>();
}

GALLERY_VIEW(InterReward_Recruit) {
    const auto soldier = MakeShared<Zelqor::Struct::_SOLDIER_DATA>();
    // Takes whichever key comes first, so the page is not tied to one soldier ID. The table must
    // hold at least one row, as the iterator is dereferenced without a check.
    soldier->nID = *TableManager::instance().mTableArmyAbility.Keys().begin();
    soldier->SpeAbility = {MakeShared<Zelqor::Struct::_SOLDIER_DATA::_SOLDIER_ABILITY>()};
    soldier->SpeAbility[0]->nType = 2; // A soldier who fights alone.
    UGUIManager::GetUI<InterReward>()->OpenRecruitReward(soldier);
}

GALLERY_VIEW(ItemSlot_Kinds) {
    // One list feeds both pools below, so the full and the thin slots show the same items in the
    // same order. Fields left out of an entry keep their defaults.
    const Fields kinds[] = {
        {.nItemID = kFirstSword + 20, .nCount = 1234, .nEnchant = 250},
        {.nItemID = kMiracleSword, .nEnchant = 7},
        {.nItemID = kComb, .nCount = 3, .nEnchant = 2, .nStarGradeLevel = 5},
        {.nItemID = kPotential, .nEnchant = 3},
        {.nItemID = kPet, .nEnchant = 4, .nStarGradeLevel = 9},
        {.nItemID = kFigure, .nEnchant = 12, .nExpansionLevel = 2, .nSlotID = 1},
        {.nItemID = kGoldCard, .nEnchant = 3, .nSlotID = 2, .nCost = 4},
        {.nItemID = kGuardianCard, .nExpansionLevel = 1, .nStarGradeLevel = 2, .nSlotID = 3, .nCost = 1},
        {.nItemID = kTrophy, .nEnchant = 5, .nSlotID = 4},
        {.nItemID = kSlate, .nStarGradeLevel = 3},
        {.nItemID = kBox, .nCount = 48},
        {.nItemID = kSkillBook, .nCount = 7},
    };
    const Ref<SceneObject> sheet = ShowSample("samples/ItemSlots");
    const auto full = sheet->GetComponentInChildren<ItemSlot>(Inactive::Include);
    ClonePool<ItemSlot>().Fill(full, kinds, [](ItemSlot& slot, const auto& fields) {
        slot.SetItemData(Make(fields));
        // Each mark is passed as true or false for every slot, so one kind carries each: the comb
        // is equipped, the figure selected, and the slate has the remove button.
        slot.Equip(fields.nItemID == kComb);
        slot.Select(fields.nItemID == kFigure);
        slot.ButtonRemove(fields.nItemID == kSlate);
        if (fields.nItemID == kSkillBook)
            slot.UpdateCount(0, 10, false);
    });
    const auto thin = sheet->GetComponentInChildren<ItemSlotThin>(Inactive::Include);
    ClonePool<ItemSlotThin>().Fill(thin, kinds, [](ItemSlotThin& slot, const auto& fields) {
        slot.SetTable(fields.nItemID, fields.nCount);
        slot.SetItemData(Make(fields));
    });
}

GALLERY_VIEW(ItemPicker) {
    // Spreads ten figures over three item IDs and four expansion levels: slot 3 gets kFigure at
    // level 3, slot 4 gets kFigure + 10 at level 0, and slot 5 gets kFigure + 20 at level 1.
    for (int32_t slotID = 1; slotID <= 10; ++slotID)
        Give({.nItemID = kFigure + slotID % 3 * 10, .nExpansionLevel = slotID % 4, .nSlotID = slotID},
             &Zelqor::Struct::_USER_DATA::FigureData);
    // These are slot IDs from the loop above, so two of the ten figures are locked.
    GameData::Inst()->UserData()->nFigureLockList = {3, 4};
    const Ref<SceneObject> picker = ShowSample("samples/ItemPicker");
    for (const Ref<MinMaxCount>& quantity : picker->GetComponentsInChildren<MinMaxCount>()) {
        // The limit is set before the count, so that 75 already lies within it when Setcount runs.
        quantity->max = 200;
        quantity->Setcount(75);
    }
    const auto lines = picker->GetComponentInChildren<AbilityScroll>();
    lines->Clear();
    lines->AddAbility(1, 1200, 1500);
    // AddAbility returns the line it adds, which is how a single line is given a grade here and a
    // selection on the next.
    lines->AddAbility(2, 340, 0)->SetGrade(ITEMGRADE_PURPLE);
    lines->AddAbility(3, 25, 0)->Select(true);
    lines->AddAbility(0, 0, 0);
    lines->SetAbilityNeedLevel(Localize("IG_string_szText_64", 100));
}

GALLERY_VIEW(UIItemInfo_Set) {
    Gallery::Choose(ShowDetails(Give({.nItemID = kSetSword, .nEnchant = 120}))->Object(), "tabSet");
}

GALLERY_VIEW(UIItemInfo_Miracle) {
    // The three companion pieces, 10000 apart in item ID, are given first, so the player already
    // owns them when the sword's set tab is drawn.
    for (const int32_t offset : {10000, 20000, 30000})
        Give({.nItemID = kMiracleSword + offset, .nEnchant = 180});
    Gallery::Choose(ShowDetails(Give({.nItemID = kMiracleSword, .nEnchant = 220}))->Object(), "tabSet");
}

GALLERY_VIEW(UIItemInfo_Accessory) {
    ShowDetails(Give({.nItemID = kComb, .nEnchant = 1, .nStarGradeLevel = 3}, &Zelqor::Struct::_USER_DATA::AccData));
}

GALLERY_VIEW(UIItemInfo_Box) {
    ShowDetails(Make({.nItemID = kBox, .nCount = 12}));
}

/// Two figures to step through, the second shown.
GALLERY_VIEW(ItemAbilityBase) {
    const auto panel = Resources::RequireTemplate("Datas/UI/Items/ItemAbilityBase")
                           ->Instantiate(UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::Popup))
                           ->GetComponent<ItemAbilityBase>();
    // The list goes in before the selection, which refers to one of its entries.
    panel->SetList(
        {Make({.nItemID = kFigure, .nSlotID = 1}), Make({.nItemID = kFigure + 10, .nEnchant = 3, .nSlotID = 2})});
    panel->SetSelect(2);
}

#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoSlate.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/details/UISlateInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/UIInventorySlate.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kFireI = 200101;
/// The sample player's first element that is not complete.
constexpr int32_t kDark = 6;

/// The sample player has six elements complete: all nine of their slates at the top grade.
Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// Gives a slate of the element at that place, with those stars and spare copies, and puts it in its place.
void Give(int32_t element, int32_t place, int32_t stars, int64_t copies = 1) {
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = kFireI + element * 1000 + place * 100;
    item->nCount = copies;
    item->nStarGradeLevel = stars;
    item->Safety();
    Zelqor::Extensions_Struct::UpdateItemData(Player().ItemData, item);
    Player().SlateData->data.at(element).TrySet(place, item->nItemID);
    InventoryData::UpdateItemData();
}

/// The seventh element complete opens the revealed slates.
void CompleteSeven() {
    for (int32_t place = 0; place < 9; ++place)
        Give(kDark, place, 7);
}

/// No server answers the window's refresh here.
Ref<InterInventory> OpenSlates() {
    Player().nMaxZone = 501001;
    const auto window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    Gallery::Choose(window->Object(), "tabSlates");
    StepFrames(3);
    return window;
}

Ref<UIInventorySlate> Page(const Ref<InterInventory>& window) {
    return window->Object()->GetComponentInChildren<UIInventorySlate>();
}

} // namespace

/// Six elements complete: the basic ones, fire's set effect in force at its best.
GALLERY_VIEW(InterInventory_Slates) {
    OpenSlates();
}

/// Seven complete: the page starts on the revealed slates, and fire's first is revealed at three stars.
GALLERY_VIEW(InterInventory_SlatesRevealed) {
    CompleteSeven();
    Give(7, 0, 3);
    Give(7, 1, 0);
    OpenSlates();
}

/// The dark element half won, its first option rolled, and its options listed.
GALLERY_VIEW(InterInventory_SlateOptions) {
    for (int32_t place = 0; place < 5; ++place)
        Give(kDark, place, place);
    const auto first = Zelqor::Extensions_Struct::Find(Player().ItemData, kFireI + kDark * 1000);
    first->nExpansionLevel = 2;
    *first->RandomAbility.At(0) = {.nIndex = 84, .nPoint = 150, .nGrade = ITEMGRADE_PURPLE};
    const Ref<InterInventory> window = OpenSlates();
    Page(window)->ShowElement(EQUIPSLOT_SLATE_DARK);
    StepFrames(3);
    // The companions' details have a tab of that name too.
    Gallery::Choose(window->uiItemInfo->itemInfoSlate->Object(), "tabOptions");
}

/// A closed group is still shown.
GALLERY_VIEW(InterInventory_SlatesFused) {
    const Ref<InterInventory> window = OpenSlates();
    Page(window)->ShowElement(EQUIPSLOT_SLATE_FUSION_IRON);
}

GALLERY_VIEW(UISlateInfo) {
    Give(kDark, 0, 2, 9);
    Page(OpenSlates())->uiSlateInfo()->OnOpen(kFireI + kDark * 1000);
}

GALLERY_VIEW(UISlateInfo_NotOwned) {
    Page(OpenSlates())->uiSlateInfo()->OnOpen(kFireI + kDark * 1000 + 800);
}

GALLERY_VIEW(UISlateInfo_AtTheTop) {
    Page(OpenSlates())->uiSlateInfo()->OnOpen(kFireI);
}

/*
 * Shows the mercenary and conjurant pages of the inventory and the window that trains one of them.
 * RecruitCompanions writes the same companions and spare pieces into the player for all the views,
 * and OpenPage and OpenTraining call it before they open anything. A view then picks a further tab
 * or registers material, or leaves the window as it opened.
 */
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "growth/training/InterMercenaryTrain.h"
#include "inventory/InterInventory.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableManager.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

// The id of a company's first stage; the second stage is the next id, 4002. The conjurant ids
// below work the same way, with 8001 and 8002.
constexpr int32_t kSteel = 4001;
constexpr int32_t kRage = 8001;
/// Far enough that the first companies and the conjurants are open, and not the later stages.
constexpr int32_t kReachedZone = 402501;
// Spare pieces that train a mercenary or a conjurant: ancient swords and armour, a mythic trident, ancient rings.
constexpr int32_t kAncientSword = 10025;
constexpr int32_t kAncientTunic = 20026;
constexpr int32_t kMythicTrident = 10024;
constexpr int32_t kAncientRing = 60071;

const Shared<_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

// The item goes into the list that the caller names, and experience and expansion level stay zero
// for plain material such as the spare swords.
void Give(Zelqor::Extensions_Struct::ItemList list, int32_t itemID, int64_t count, int64_t experience = 0,
          int32_t level = 0) {
    const auto item = MakeShared<_ITEM_DATA>();
    item->nItemID = itemID;
    item->nCount = count;
    item->nItemExp = experience;
    item->nExpansionLevel = level;
    item->Safety();
    Zelqor::Extensions_Struct::UpdateItemData(list, item);
}

/// The steel company's first stage trained in full, and its second half way and worn; a rage conjurant likewise.
void RecruitCompanions() {
    Player()->nMaxZone = kReachedZone;
    // The first stage has 1000 experience and expansion level 1, and the second, 4002, has 1500
    // and level 0. The second is the one worn, and the one that the training views open.
    Give(Player()->ItemData, kSteel, 1, 1000, 1);
    Give(Player()->ItemData, kSteel + 1, 1, 1500);
    Player()->EquipMercenary.Add(
        MakeShared<_MERCENARY_DATA>(_MERCENARY_DATA{.nSlot = EQUIPSLOT_STEEL_MERCENARY, .nItemID = kSteel + 1}));
    // The player must already have a first conjurant entry with at least two places, as both are
    // filled in directly.
    const Shared<_BATTLE_CONJURANT_DATA> rage = Player()->BattleConjurantData.At(0);
    rage->nExpansionLevel = 1;
    rage->BattleConjurant[0] = MakeShared<_CONJURANT_INFO>(_CONJURANT_INFO{.nItemID = kRage, .llExp = 1000});
    rage->BattleConjurant[1] = MakeShared<_CONJURANT_INFO>(_CONJURANT_INFO{.nItemID = kRage + 1, .llExp = 900});
    Player()->BattleConjurantEquip = kRage + 1;
    // Writing out the first pair's type lets the braces after it be read as pairs too. This gives
    // four swords, two tunics and three tridents.
    for (const auto [itemID, count] : {std::pair{kAncientSword, 4}, {kAncientTunic, 2}, {kMythicTrident, 3}})
        Give(Player()->ItemData, itemID, count);
    // Rings go to the accessory list, apart from the swords and armour in ItemData.
    Give(Player()->AccData, kAncientRing, 6);
}

/// No server answers the window's refresh here.
Ref<InterInventory> OpenPage(std::string_view toggle) {
    RecruitCompanions();
    const auto window = UGUIManager::Open<InterInventory>();
    // Hidden before the tab is chosen, so that no wait popup is left over the page.
    InterWait::Show(false);
    StepFrames(2);
    Gallery::Choose(window->Object(), toggle);
    // Frames pass after the choice too, so a view can go on at once to a tab inside the page.
    StepFrames(2);
    return window;
}

Ref<InterMercenaryTrain> OpenTraining(int32_t itemID) {
    RecruitCompanions();
    // The window is opened with the table's row for the item and not with the player's own copy;
    // RecruitCompanions has already given the progress that belongs to it.
    return UGUIManager::Open<InterMercenaryTrain>(TableManager::instance().mTableItem.Find(itemID));
}

} // namespace

GALLERY_VIEW(InterInventory_Mercenaries) {
    OpenPage("tabMercenaries");
}

GALLERY_VIEW(InterInventory_MercenaryOptions) {
    const Ref<InterInventory> window = OpenPage("tabMercenaries");
    Gallery::Choose(window->Object(), "tabOptions");
}

GALLERY_VIEW(InterInventory_Conjurants) {
    OpenPage("tabConjurants");
}

GALLERY_VIEW(InterInventory_ConjurantOwnedEffect) {
    const Ref<InterInventory> window = OpenPage("tabConjurants");
    Gallery::Choose(window->Object(), "tabOwned");
}

GALLERY_OPENS(InterMercenaryTrain) {
    // Trains the half-way second stage, with material registered automatically from the spare
    // pieces.
    OpenTraining(kSteel + 1)->OnClickAutoRegist();
}

GALLERY_VIEW(InterMercenaryTrain_Nothing) {
    // The same window before anything is registered, for comparison with the view above.
    OpenTraining(kSteel + 1);
}

GALLERY_VIEW(InterMercenaryTrain_Conjurant) {
    const Ref<InterMercenaryTrain> window = OpenTraining(kRage + 1);
    // One ring is put in by a tap on its item, where the mercenary view uses the automatic choice.
    window->OnClickItem(kAncientRing);
}

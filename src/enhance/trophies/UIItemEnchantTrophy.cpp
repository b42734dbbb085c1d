/*
 * Lets the player pick an owned trophy and buy enchant levels for points. The picker,
 * itemFigureInfo, calls OnUpdateCandidates, which looks up the next level's row in tblNext and
 * draws its price. A tap, a hold or the confirmed maximum view then sends the request, and after
 * the reply AfterEnchant clears tblNext and reopens the window a frame later from the client's
 * data. The static bDirty remembers that a request went out, so that closing reloads the inventory
 * once.
 */
#include "enhance/trophies/UIItemEnchantTrophy.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "enhance/trophies/InterTrophy.h"
#include "enhance/trophies/UIItemEnchantTrophyMax.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/pointer/PressTicEvent.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIItemEnchantTrophy);

using namespace Controls;
namespace Items = Zelqor::Extensions_Struct;

namespace {

/// The levels of a trophy are keyed by item id x 100 + level.
constexpr int64_t kLevelsPerTrophy = 100;

void ShortOfPoints() {
    InterAttention::Set(Localize("IG_string_szText_110"), true);
}

} // namespace

void UIItemEnchantTrophy::OnCreate() {
    // The flag is static and outlives a window, so a new one starts without an old reload pending.
    bDirty = false;
    if (particle) {
        // The effect is optional. It stays inactive until AfterEnchantNextFrame plays it for a
        // success.
        particle->playOnEnable = false;
        particle->Object()->SetActive(false);
    }
    pressTicEvent->onPressTic = Bind(this, &UIItemEnchantTrophy::OnPressTic);
    itemFigureInfo->onUpdateItemData = Bind(this, &UIItemEnchantTrophy::OnUpdateCandidates);
    uiItemEnchantTrophyMax->Object()->SetActive(false);
}

void UIItemEnchantTrophy::OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData) {
    SetText(textCost, "");
    if (!itemData)
        return;
    const auto list = Items::GetLineUp(GameData::Inst()->UserData(), itemData->nItemID, false, false, false, false, -1);
    if (list.empty())
        return;
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    // The list comes before the selection, since the slot id picks one of its entries.
    itemFigureInfo->SetList(list);
    itemFigureInfo->SetSelect(itemData->nSlotID);
}

void UIItemEnchantTrophy::OnUpdateCandidates(const Shared<Zelqor::Struct::_ITEM_DATA>& item,
                                             const Shared<_TABLE_ITEM>& tblItem,
                                             const Shared<_TABLE_ITEM_ABILITY>& /*tblItemAbility*/) {
    // At the maximum the next level is forgotten, so that a held button stops asking for it.
    tblNext = nullptr;
    if (!item || !tblItem)
        return;
    // At the cap there is no next level: the price is blanked and tblNext stays null, so taps and
    // the maximum view do nothing.
    if (item->nEnchant >= tblItem->dwItemIntensionMax) {
        SetActive(goEnchnatMax, true);
        buttonEnchnatMax->SetInteractable(false);
        SetText(textCost, "");
        return;
    }
    SetActive(goEnchnatMax, false);
    // Item 5012 at enchant 3 gives 5012 x 100 + 3 + 1 = 501204. The sum is made in 64 bits so that
    // a large item id cannot overflow a signed 32-bit product.
    const int64_t key = int64_t{item->nItemID} * kLevelsPerTrophy + item->nEnchant + 1;
    tblNext = TableManager::instance().mTableItemIntensionTrophy.TryGetValue(static_cast<uint32_t>(key));
    if (!tblNext) {
        Log::Error("{0} error {1}", "IG_item_intension_trophy", key);
        iconCost->Object()->SetActive(false);
        SetText(textCost, "");
        buttonEnchnatMax->SetInteractable(false);
        return;
    }
    iconCost->Object()->SetActive(true);
    GameData::SetIcon(iconCost, TableHelper::ItemIconID(tblNext->dwConsumeItem));
    const int64_t have = TableHelper::OwnedPoint(tblNext->dwConsumeItem);
    const int64_t price = tblNext->dwConsumeCount;
    SetText(textCost,
            Format("{0} / {1}",
                   Format("<color=\"{0}\">{1}</color>", have < price ? "red" : "white", GameUtils::GetUnitNumber(have)),
                   GameUtils::GetDigitNumber(price)));
    // The maximum view is offered once the points pay for one level; its own total may cover more.
    buttonEnchnatMax->SetInteractable(have >= price);
}

bool UIItemEnchantTrophy::OnPressTic() {
    Log::Info("OnPressTic");
    if (!tblNext)
        return true;
    if (tblNext->IsMaterial())
        OnEnchnat();
    else
        ShortOfPoints();
    return true;
}

void UIItemEnchantTrophy::OnEnchnat() {
    const auto shown = itemFigureInfo->itemData();
    if (!tblNext || !shown)
        return;
    // A tap gets here without passing through OnPressTic, so the material is tested here as well.
    if (!tblNext->IsMaterial()) {
        ShortOfPoints();
        return;
    }
    // While one is out, a tic sends nothing and leaves its overlay up: that reply redraws.
    if (Send_EnchantTrophy(shown->nSlotID, 1, [self = Ref(this)](bool success) {
            if (self)
                self->AfterEnchant(success, false);
            else
                InterWait::Show(false);
        }))
        InterWait::Show(true);
}

void UIItemEnchantTrophy::OnEnchnatMax() {
    const auto shown = itemFigureInfo->itemData();
    if (!tblNext || !shown)
        return;
    uiItemEnchantTrophyMax->OnOpen(shown);
    // Slot and level are fixed as the view opens: a trophy at 3 with target 7 asks for 4 levels,
    // and a target of 3 or less sends nothing.
    uiItemEnchantTrophyMax->onEnchnat = [self = Ref(this), slotID = shown->nSlotID,
                                         from = shown->nEnchant](int32_t target) {
        if (!self || target <= from)
            return;
        // The count is the number of levels to add: the server adds them while the points and the cap allow.
        if (Send_EnchantTrophy(slotID, target - from, [self](bool success) {
                if (self)
                    self->AfterEnchant(success, true);
                else
                    InterWait::Show(false);
            }))
            InterWait::Show(true);
    };
}

void UIItemEnchantTrophy::AfterEnchant(bool success, bool closeMax) {
    // The level shown is the one just asked for until the redraw of the next frame: a tic meanwhile sends nothing.
    tblNext = nullptr;
    StartTask(AfterEnchantNextFrame(success, closeMax));
}

Task UIItemEnchantTrophy::AfterEnchantNextFrame(bool success, bool closeMax) {
    co_await NextFrame();
    if (closeMax)
        uiItemEnchantTrophyMax->OnClose();
    InterWait::Show(false);
    // Reopening with the item shown selects the same slot again, on a newly built list.
    if (const auto shown = itemFigureInfo->itemData())
        OnOpen(shown);
    if (success && particle) {
        particle->Object()->SetActive(true);
        particle->Play();
    }
}

void UIItemEnchantTrophy::OnClose() {
    uiItemEnchantTrophyMax->OnClose();
    Object()->SetActive(false);
    // The exchange reads and clears the flag in one step, so closing again without another enchant
    // sends no second reload.
    if (!std::exchange(bDirty, false))
        return;
    InterInventory::Send_InventoryInfo([](bool /*ok*/) {
        if (const Ref<InterTrophy> window = UGUIManager::GetOpened<InterTrophy>())
            window->Refresh();
    });
}

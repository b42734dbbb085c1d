/*
 * Trades copies of an item for its next star. A tap looks up the next step and its material and
 * asks the player to confirm the price; the confirmation checks the stock again and sends one
 * request behind a wait popup. The reply is stored in the player's data before the panel hears of
 * it, so reopening the panel is enough to show the result. The request itself is static and holds
 * no panel state, so other panels can send it too.
 */
#include "enhance/stars/UIItemGradeUpAccessory.h"

#include "battle/hud/InterInGame.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/stars/StarEffect.h"
#include "enhance/stars/UIItemUpgradeAccessoryInfo.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/buttons/ButtonText.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIItemGradeUpAccessory);

using namespace Zelqor;
using namespace Controls;

namespace {

constexpr int32_t kMaxStars = 6;

/// The player's record of the item that a step consumes, where the panel's kind of item keeps it.
Shared<Struct::_ITEM_DATA> FindMaterial(int32_t equipSlot, int32_t nItemID) {
    // Accessories are kept in a list of their own, so the slot type decides where to search. The
    // caller has to expect null when the player has no such record.
    const auto& player = GameData::Inst()->UserData();
    return Extensions_Struct::Find(EquipSlotTool::IsAccessory(equipSlot) ? player->AccData : player->ItemData, nItemID);
}

// Gives an empty reference when the bag isn't open or has no item details, so callers test the
// result once and not each link on the way.
Ref<ItemInfoEquip> Details() {
    const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>();
    return window && window->uiItemInfo ? window->uiItemInfo->itemInfoEquip : Ref<ItemInfoEquip>();
}

bool StarGradeUpFlag(const Shared<Struct::_ITEM_DATA>& item) {
    bool isNew = false, better = false, option = false, starGradeUp = false, starEnchant = false;
    TableHelper::isRedDot(item, isNew, better, option, starGradeUp, starEnchant);
    return starGradeUp;
}

// A reply may fill only one of its two lists; a record that is absent or not valid is skipped and
// leaves the player's list as it is.
void MergeItem(Extensions_Struct::ItemList& list, const Shared<Struct::_ITEM_DATA>& item) {
    if (!Extensions_Struct::IsValid(item))
        return;
    item->Safety();
    Extensions_Struct::UpdateItemData(list, item);
}

/// A consumed item's count, where the player keeps it.
void StoreRemainder(const Shared<Struct::_USER_DATA>& player,
                    const Packet::_PACKET_RESPONSE_GRADEUP_ITEM::MaterialData& material) {
    // The list is picked by the material's own type, not by that of the item that gained the star.
    // The reply's count is a total and replaces the old one: with 5 held and 3 spent it says 2,
    // and 2 is stored.
    const bool isAccessory = EquipSlotTool::IsAccessory(TableHelper::GetEquipItemType(material.nItemID));
    if (const auto owned = Extensions_Struct::Find(isAccessory ? player->AccData : player->ItemData, material.nItemID))
        owned->nCount = material.nCount;
}

void StoreGradedUp(const Packet::_PACKET_RESPONSE_GRADEUP_ITEM& reply) {
    const auto& player = GameData::Inst()->UserData();
    MergeItem(player->AccData, reply.AccData);
    MergeItem(player->ItemData, reply.ItemData);
    // Runs after the merges, so the counts go into the records that the player now holds, and win
    // if a material was merged as well.
    for (const auto& material : reply.Materials)
        if (material && material->nItemID != 0)
            StoreRemainder(player, *material);
    GameData::Inst()->UpdateAbility(reply);
    bool isShownPoint = false;
    Extensions_Packet::UpdatePoint(player, reply.llPoint, [&](const SharedList<int64_t>& changes) {
        // Once one of the three points has changed the flag stays set, so the counters are
        // refreshed a single time after the loop, and not at all for other points.
        for (const int32_t point : {Enum::GOLD, Enum::DIAMOND, Enum::RED_DIAMOND})
            isShownPoint = isShownPoint || changes.At(point) != 0;
    });
    if (isShownPoint)
        InterInGame::RefreshPoints();
}

} // namespace

// The panel

void UIItemGradeUpAccessory::OnCreate() {
    buttonEnchnat->Object()->SetActive(false);
}

void UIItemGradeUpAccessory::HaveAbility() {
    goAbilityScroll3->SetActive(false);
}

// Sets the buttons first and the marks last, because a mark is shown only on a button that can be
// pressed. Without a valid record both buttons and both marks are off.
void UIItemGradeUpAccessory::UpdateCondition() {
    SetActive(textMaxGradeup, false);
    buttonGradeup->SetData(Localize("IG_string_szText_158"));
    const Shared<Struct::_ITEM_DATA>& item = itemNode();
    if (!Extensions_Struct::IsValid(item)) {
        buttonGradeup->button->SetInteractable(false);
        buttonOption->button->SetInteractable(false);
        SetActive(goOptionNew, false);
        SetActive(goGradeUpNew, false);
        return;
    }
    // An item with 5 stars can still be raised; at 6 the button is disabled and its label gives
    // way to the text for the top.
    const bool belowTop = item->nStarGradeLevel < kMaxStars;
    buttonGradeup->button->SetInteractable(belowTop);
    if (!belowTop) {
        buttonGradeup->text->SetText("");
        SetActive(textMaxGradeup, true);
        SetText(textMaxGradeup, Localize("IG_string_szText_159"));
    }
    buttonOption->button->SetInteractable(true);
    bool isNew = false, better = false, option = false, starGradeUp = false, starEnchant = false;
    TableHelper::isRedDot(item, isNew, better, option, starGradeUp, starEnchant);
    // At 6 stars the grade-up mark stays hidden even if the flag is set, since its button is
    // disabled by then.
    SetActive(goOptionNew, option && buttonOption->button->Interactable());
    SetActive(goGradeUpNew, starGradeUp && buttonGradeup->button->Interactable());
}

void UIItemGradeUpAccessory::OnStarInfo() {
    UIItemUpgradeAccessoryInfo::OpenFor(itemNode(), tblItem);
}

void UIItemGradeUpAccessory::OnOption() {
    if (!Extensions_Struct::IsValid(itemNode()))
        return;
    const Ref<ItemInfoEquip> details = Details();
    const Ref<UIItemOption> options = details ? details->uiItemOption() : Ref<UIItemOption>();
    if (!options)
        return;
    const int32_t id = itemNode()->nItemID;
    options->OnOpen(id);
    // Back from the options, the panel shows the lines that they left.
    options->onClosing = [panel = Ref(this), id](int32_t) {
        if (panel)
            panel->OnOpen(id);
    };
}

void UIItemGradeUpAccessory::OnGradeup() {
    if (!tblItem || !Extensions_Struct::IsValid(itemNode()))
        return;
    // The step is looked up by the star to be reached: an item with 2 stars asks for the row of
    // star 3. No row means there is nothing to buy, and the tap ends here.
    const auto next = TableHelper::GetTableStarGrade(itemNode()->nItemID, WrappingAdd(itemNode()->nStarGradeLevel, 1));
    if (!next)
        return;
    const auto material = FindMaterial(tblItem->dwEquipItemType, next->dwitem_id);
    if (!material)
        return;
    // The callback carries the step itself, so the price checked on confirmation is the one that
    // the player was shown.
    MessageBox::Set(MessageBox::MessageData{
        .message = Localize("IG_string_szText_160"),
        .callback =
            [panel = Ref(this), next, materialID = material->nItemID](bool ok) {
                if (ok && panel)
                    panel->OnConfirmed(next, materialID);
            },
        .state = MessageBox::BS_OKCANCEL,
        .needItems = {{.itemId = next->dwitem_id, .count = next->dwvalue1}},
    });
}

void UIItemGradeUpAccessory::OnConfirmed(const Shared<_TABLE_ITEM_STARGRADE>& next, int32_t materialID) {
    if (!tblItem)
        return;
    // Checked again because the count may have changed while the question was open. With a price
    // of 3, holding 2 brings the message and holding 3 goes on.
    if (const auto material = FindMaterial(tblItem->dwEquipItemType, next->dwitem_id);
        material && material->nCount < next->dwvalue1) {
        MessageBox::Set(Localize("UI_summonstore_szText33"));
        return;
    }
    InterWait::Show(true);
    // The popup is closed before the panel is tested, so it goes away even if the panel is gone
    // when the answer comes.
    const auto answered = [panel = Ref(this), materialID](bool succeeded) {
        InterWait::Show(false);
        if (panel)
            panel->OnGradedUp(materialID, succeeded);
    };
    // A second confirmation while the first is unanswered sends nothing.
    if (!Send_GradeupItem(materialID, {}, answered))
        InterWait::Show(false);
}

void UIItemGradeUpAccessory::OnGradedUp(int32_t nItemID, bool succeeded) {
    // Reopened after a failure too, so the panel shows what is stored. The effect has to come
    // after it, as it looks up the last star in the refreshed slot.
    OnOpen(nItemID);
    if (succeeded)
        StarEffect::PlayOn(particle, itemSlot->GetStar_LastGrade());
    SetActive(goGradeUpNew, StarGradeUpFlag(itemNode()));
}

// The request

bool UIItemGradeUpAccessory::Send_GradeupItem(int32_t nItemID,
                                              const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials,
                                              Callback<bool> response) {
    // On false the response is never called, so a caller that has put up a wait popup must take it
    // down itself.
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_GRADEUP_ITEM>())
        return false;
    // No list is sent as an empty one, so the packet has a list in either case.
    const auto sent = materials ? materials : SharedList<Shared<Struct::_MATERIAL_DATA>>::Make();
    Network::Packets().Send_GradeupItem(StoreReply(&StoreGradedUp, std::move(response)), nItemID, sent);
    return true;
}

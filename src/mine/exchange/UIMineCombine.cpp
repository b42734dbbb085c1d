/*
 * Combines materials into a product by one fixed recipe, at a count the player picks. Opening the
 * page sets the counter to the largest affordable count, each counter update recolours the costs
 * and decides whether combining is allowed, and a click sends the request. A successful reply
 * stores the new material totals before the page works out its limit again. The recipe row is
 * shared by all these steps, and they do nothing useful without it.
 */
#include "mine/exchange/UIMineCombine.h"

#include "core/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/MinMaxCount.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(UIMineCombine);

namespace {

/// The player's amount of a material; the recipe's materials are currencies.
int64_t Owned(int32_t itemID) {
    return TableHelper::OwnedPoint(itemID);
}

} // namespace

void UIMineCombine::OnCreate() {
    minMaxCount->onUpdate = [self = Ref(this)] {
        if (self)
            self->UpdateData();
    };
    // The counter's handler is in place before the recipe first sets the counter.
    SetTable(kRecipe);
}

// The limit is worked out on every showing, because the amounts owned may have changed while the
// page was hidden.
void UIMineCombine::OnEnable() {
    CalculateMaxCount();
}

void UIMineCombine::SetTable(uint32_t type) {
    // Combining stays off until UpdateData has compared the costs with what the player owns. If
    // the recipe is not found, the page is left blank with combining off, and the null row makes
    // the other methods return early.
    enableCraft = false;
    for (const auto& slot : materialSlots)
        slot->Clear();
    textName->SetText({});
    minMaxCount->min = 1;
    minMaxCount->max = 10;
    minMaxCount->Setcount(1);
    tblCraftRecipe = TableManager::instance().mTableCraftRecipe.Find(type);
    if (!tblCraftRecipe)
        return;
    const int32_t product = tblCraftRecipe->dwResult.index;
    GameData::SetIcon(icon, TableHelper::ItemIconID(product));
    if (const auto item = TableManager::instance().mTableItem.Find(product))
        textName->SetText(item->ItemName());
    for (size_t i = 0; i < materialSlots.size(); ++i)
        if (const auto material = tblCraftRecipe->dwMaterial.At(i); material.index != 0)
            materialSlots[i]->SetTableCount(material.index, 0);
}

void UIMineCombine::CalculateMaxCount() {
    if (!tblCraftRecipe)
        return;
    // The scarcest material decides. With 450 owned at 100 each and 1000 owned at 20 each, the
    // quotients are 4 and 50, so the limit is 4, unless kMostAtOnce is lower.
    int64_t most = kMostAtOnce;
    for (size_t i = 0; i < materialSlots.size(); ++i) {
        const auto material = tblCraftRecipe->dwMaterial.At(i);
        // A material that is not needed sets no limit.
        if (material.index != 0 && material.count > 0)
            most = std::min(most, Owned(material.index) / material.count);
    }
    // With too little for even one combine the quotient is 0; it is raised to 1 so that the
    // counter never falls below its minimum. UpdateData then shows the lacking cost in red and
    // keeps combining off.
    most = std::max<int64_t>(most, 1);
    minMaxCount->max = most;
    minMaxCount->Setcount(most);
}

// Within this file it is reached only through the counter's onUpdate, so the costs follow the
// counter.
void UIMineCombine::UpdateData() {
    if (!tblCraftRecipe)
        return;
    const int64_t count = minMaxCount->count();
    bool covered = true;
    for (size_t i = 0; i < textCount.size(); ++i) {
        const auto material = tblCraftRecipe->dwMaterial.At(i);
        const int64_t owned = Owned(material.index);
        const int64_t needed = material.count * count;
        const bool enough = owned >= needed;
        textCount[i]->SetText(Format("{0}/{1}", GameUtils::GetDigitNumber(owned), GameUtils::GetDigitNumber(needed)));
        textCount[i]->SetColor(enough ? Color::White() : Color::Red());
        // One lacking material is enough to turn combining off, but the loop goes on so that every
        // cost is still written and coloured.
        covered = covered && enough;
    }
    enableCraft = covered;
}

void UIMineCombine::OnClickExchange() {
    const int64_t count = minMaxCount->count();
    Log::Info("Soul stones to combine: {0}", count);
    if (!tblCraftRecipe)
        return;
    if (!enableCraft) {
        MessageBox::Set(Localize("UI_Craft_00010"));
        return;
    }
    // Each combine makes as many as the recipe's result gives.
    const std::string made = Localize("UI_made_count", TableHelper::GetItemName(tblCraftRecipe->dwResult.index),
                                      GameUtils::GetDigitNumber(count * tblCraftRecipe->dwResult.count));
    // The message is built before sending and carried by value, because CalculateMaxCount changes
    // the counter afterwards. Four combines of a recipe that gives 5 announce 20. It is shown even
    // if the page has been closed.
    Send_SoulStoneCombine(static_cast<int32_t>(count), [self = Ref(this), made] {
        InterAttention::Set(made);
        if (self)
            self->CalculateMaxCount();
    });
}

void UIMineCombine::Send_SoulStoneCombine(int32_t count, Callback<> response) {
    Network::Packets().Send_SoulStoneCombine(HandleReply([response](const _PACKET_RESPONSE_SOULSTONE_COMBINE& reply) {
                                                 // A code of 0 or less changes no totals and does not
                                                 // run `response`.
                                                 if (reply.nReturnCode <= 0)
                                                     return;
                                                 // The totals go to the player record, whose base may not be
                                                 // loaded: applying them reads no base.
                                                 _ARCANAMINE_DATA().UpdateMaterial(reply.Materials);
                                                 // Runs after the totals are stored, so a caller that
                                                 // recalculates its limit here reads the new amounts.
                                                 response();
                                             }),
                                             count);
}

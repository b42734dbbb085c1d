/*
 * Draws the recruit slots of the barracks and sends their requests to recruit, to finish at once
 * and to collect. A click goes from the slot through the callbacks given in Init to the tab, which
 * sends the request; a reply updates the record in GameData, and the redraw after a success reads
 * it back from there. A slot keeps only its index and callbacks, so UpdateData can run at any time
 * and shows whatever the record holds then. Init has to come before the first redraw.
 */
#include "mine/barracks/UISoldierRecruit.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/slots/ItemSlot.h"
#include "mine/barracks/BarracksRules.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#include <cmath>

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(UISoldierRecruit);
DEFINE_TYPE(UISoldierRecruitSlot);

namespace {

/// The slot's entry; an index past the server's list reads as a free slot.
Shared<_BARRACK_DATA::_RECRUIT_SLOT> RecruitOf(int32_t index) {
    // A missing barracks record gives null just as a missing entry does, so callers have one case
    // to handle: UpdateData draws a free slot and AskImmediate asks nothing.
    const auto barrack = BarracksRules::PlayerBarrack();
    return barrack ? barrack->SoldierRecruit.At(index) : nullptr;
}

/// Recruiting and the immediate finish bring new totals and the whole barracks.
template <class Reply>
void StoreRecruited(const Reply& reply) {
    const auto& base = GameData::Inst()->ArcanaData();
    if (!base)
        return;
    // The totals are written even when the reply has no barracks, since the two parts are
    // independent.
    base->UpdateMaterial(reply.Materials);
    // A reply without barracks keeps the record that the client has.
    if (reply.Barrack)
        base->UpdateBarrack(reply.Barrack);
}

// Takes the soldier from the stored barracks, not from the reply, so it shows the new one only if
// the reply has been stored before. Without a barracks, a soldier or the popup nothing is shown.
void ShowLastSoldier() {
    const auto barrack = BarracksRules::PlayerBarrack();
    const auto soldier = barrack ? barrack->GetLastSoldier() : nullptr;
    if (!soldier)
        return;
    if (const auto popup = UGUIManager::GetUI<InterReward>())
        popup->OpenRecruitReward(soldier);
}

} // namespace

// The tab

void UISoldierRecruit::OnCreate() {
    // The position in the list becomes the slot's index, which selects the entry in SoldierRecruit
    // and is also sent with each request. The views therefore have to stand in the same order as
    // the record's slots.
    for (size_t k = 0; k < recruitSlot.size(); ++k)
        recruitSlot[k]->Init(static_cast<int32_t>(k), Bind(this, &UISoldierRecruit::SendRecruit),
                             Bind(this, &UISoldierRecruit::SendRecruitImmediate),
                             Bind(this, &UISoldierRecruit::SendRecruitReward));
}

void UISoldierRecruit::OnEnable() {
    // The remaining time is worked out only while drawing, so a tab that was hidden for a while
    // needs a redraw when it comes back.
    UpdateData();
}

void UISoldierRecruit::UpdateData() {
    for (const Ref<UISoldierRecruitSlot>& slot : recruitSlot)
        slot->UpdateData();
}

// A reply is handed to every listener of its kind that is waiting, and leaves none for the next one: while one of
// these is out, a second would have its reply, and the soldier or the freed slot that it brings, go unstored.
void UISoldierRecruit::SendRecruit(int32_t index, uint32_t key) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_RECRUIT>())
        return;
    // The tab may be gone when the reply arrives, so its handle is tested before the redraw. The
    // record is updated by StoreRecruited, which needs no tab.
    const auto drawn = [self = Ref(this)] {
        if (self)
            self->UpdateData();
    };
    Network::Packets().Send_ReqSoldierRecruit(
        StoreReply(&StoreRecruited<_PACKET_RESPONSE_SOLDIER_RECRUIT>, IfSucceeded(drawn)), index, key);
}

// The slot argument is unused because the redraw covers the whole tab. The guard looks at this
// kind of request only, so a recruitment or a collection may still be out at the same time.
void UISoldierRecruit::SendRecruitImmediate(int32_t index, Ref<UISoldierRecruitSlot>) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_IMMEDIATE_RECRUIT>())
        return;
    const auto drawn = [self = Ref(this)] {
        if (self)
            self->UpdateData();
        // Outside the test of the tab on purpose of the result: the soldier is shown even if the
        // tab has been closed meanwhile.
        ShowLastSoldier();
    };
    Network::Packets().Send_ReqSoldierImmediateRecruit(
        StoreReply(&StoreRecruited<_PACKET_RESPONSE_SOLDIER_IMMEDIATE_RECRUIT>, IfSucceeded(drawn)), index);
}

void UISoldierRecruit::SendRecruitReward(int32_t index, Ref<UISoldierRecruitSlot> slot) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_RECRUIT_REWARD>())
        return;
    // Collecting changes no totals: the reply's materials are not read.
    const auto store = [](const _PACKET_RESPONSE_SOLDIER_RECRUIT_REWARD& reply) {
        if (const auto& base = GameData::Inst()->ArcanaData(); base && reply.Barrack)
            base->UpdateBarrack(reply.Barrack);
    };
    // Redraws only the slot that was clicked, through the handle it passed along, while the other
    // two requests redraw the whole tab.
    const auto drawn = [slot] {
        if (slot)
            slot->UpdateData();
        ShowLastSoldier();
    };
    Network::Packets().Send_ReqSoldierRecruitReward(StoreReply(store, IfSucceeded(drawn)), index);
}

// One slot

void UISoldierRecruitSlot::Init(int32_t slotIndex, Callback<int32_t, uint32_t> recruit,
                                Callback<int32_t, Ref<UISoldierRecruitSlot>> immediate,
                                Callback<int32_t, Ref<UISoldierRecruitSlot>> reward) {
    index = slotIndex;
    OnRecruit = std::move(recruit);
    OnRecruitImmediate = std::move(immediate);
    OnRecruitReward = std::move(reward);
}

// Having exactly the price counts as enough: 80 owned against 80 gives true and plain text, 50
// against 80 gives false and the owned number in red. The amounts stand in the label, so the item
// slot gets a count of 0.
bool UISoldierRecruitSlot::DrawCost(const Ref<ItemSlot>& slot, const Ref<Text>& label, int32_t itemID, int64_t amount) {
    if (slot)
        slot->SetTableCount(itemID, 0);
    const int64_t owned = Zelqor::Extensions_Struct::GetItemCount(GameData::Inst()->UserData(), itemID);
    const bool enough = owned >= amount;
    Controls::SetText(label, Format(enough ? "{0}\n/ {1}" : "<color=\"red\">{0}</color>\n/ {1}",
                                    GameUtils::GetUnitNumber(owned), amount));
    return enough;
}

void UISoldierRecruitSlot::UpdateData() {
    const auto recruit = RecruitOf(index);
    const eSOLDIERRECRUITSTATE state = recruit ? recruit->eRecruitState : eSOLDIERRECRUITSTATE_NONE;
    // Every other state, a missing entry included, is drawn as free. Both busy states can only
    // come from an entry, so the branch below uses recruit without testing it for null.
    const bool busy = state == eSOLDIERRECRUITSTATE_ING || state == eSOLDIERRECRUITSTATE_REWARD;
    // The button listeners outlive this call, so they hold a handle that they test at the click.
    const Ref<UISoldierRecruitSlot> self(this);

    if (busy) {
        goRecruit->SetActive(false);
        goRecruitRare->SetActive(false);
        goLock->SetActive(false);
        goTraining->SetActive(true);
        if (state == eSOLDIERRECRUITSTATE_REWARD) {
            // UpdateData runs many times on the same button. Without the removal each redraw would
            // add one more listener, and a single click would call OnRecruitReward several times.
            btnReward->click.RemoveAllListeners();
            btnReward->click.AddListener([self] {
                if (self && self->OnRecruitReward)
                    self->OnRecruitReward(self->index, self);
            });
        } else {
            btnImmediate->click.RemoveAllListeners();
            btnImmediate->click.AddListener([self] {
                // Finishing at once costs material, so the click leads to the price question first
                // and not straight to the callback.
                if (self)
                    self->AskImmediate();
            });
            // A recruit type that is neither basic nor rare gets an empty text, which also wipes
            // the one left from an earlier recruitment.
            textInfo->SetText(recruit->nRecruitType == eRECRUITTYPE_BASIC  ? Localize("UI_Barrack_0038")
                              : recruit->nRecruitType == eRECRUITTYPE_RARE ? Localize("UI_Barrack_0039")
                                                                           : std::string());
        }
        // Once the end has passed the difference can turn negative; it is then shown as zero.
        const TimeSpan left = std::max(recruit->GetRemainTime(), TimeSpan());
        // Days are folded into the hours: 1 day, 2 hours and 30 minutes are 26.5 total hours, cut
        // to 26, with 30 from Minutes beside it. Rounding instead of cutting would count the half
        // hour twice in some cases.
        const auto hours = static_cast<int64_t>(std::trunc(left.TotalHours()));
        textRemainTime->SetText(Localize("IG_Auction_61") + " : " + Localize("UI_Craft_00007", hours, left.Minutes()));
        // Switches the label's parent, so whatever else lies under that object appears and
        // disappears with the text.
        textInfo->Object()->Parent()->SetActive(state == eSOLDIERRECRUITSTATE_ING);
        btnReward->Object()->SetActive(state == eSOLDIERRECRUITSTATE_REWARD);
        // A finished recruitment has nothing left to hurry.
        btnImmediate->Object()->SetActive(state == eSOLDIERRECRUITSTATE_ING);
    } else {
        const auto opener = BarracksRules::SlotRow(index);
        const uint32_t level = opener ? opener->GetBarrackLevel() : 0;
        // An index without a row stays locked and has no level to name. With a row for level 3, a
        // barracks of level 2 is locked and one of level 3 is open.
        const bool locked = !opener || BarracksRules::Level(BarracksRules::PlayerBarrack()) < level;
        textLock->SetText(opener ? Localize("UI_Barrack_0026", level) : std::string());
        goLock->SetActive(locked);
        // Both offers stay active and get their prices even when the slot is locked; goLock is
        // shown in addition to them.
        goRecruit->SetActive(true);
        goRecruitRare->SetActive(true);
        goTraining->SetActive(false);

        const uint32_t recruitLevel = BarracksRules::RecruitLevel(BarracksRules::PlayerBarrack());
        auto& rows = TableManager::instance().mTableRecruit;
        // The row's key is the recruit level plus an offset for the kind of recruitment, so one
        // level leads to both the basic and the rare row.
        if (const auto basic = rows.Find(recruitLevel + BarracksRules::kBasicRecruit)) {
            const auto material = basic->Material.At(0);
            const bool affordable = DrawCost(itemSlot, textCost, material.dwItemID, material.dwAmount);
            btnRecruit->click.RemoveAllListeners();
            // The key and the verdict on the price are fixed at drawing. A click judges by the
            // totals of the last redraw, so new totals count only after UpdateData has run again.
            btnRecruit->click.AddListener([self, key = basic->dwID, affordable] {
                if (self)
                    self->OnClickRecruit(key, affordable);
            });
        }
        if (const auto rare = rows.Find(recruitLevel + BarracksRules::kRareRecruit)) {
            bool affordable = true;
            for (size_t k = 0; k < 2; ++k) {
                // A row with one material leaves the second price empty, and takes it as covered.
                const auto material = rare->Material.At(k);
                // A layout with fewer than two price widgets gives null here. The material is
                // still compared with what the player owns, so the offer cannot pass as affordable
                // just because its price has no place.
                const Ref<ItemSlot> slot = k < itemSlotRare.size() ? itemSlotRare[k] : nullptr;
                const Ref<Text> label = k < textCostRare.size() ? textCostRare[k] : nullptr;
                Controls::SetActive(slot, material.dwItemID != 0);
                Controls::SetActive(label, material.dwItemID != 0);
                if (material.dwItemID != 0)
                    affordable = DrawCost(slot, label, material.dwItemID, material.dwAmount) && affordable;
            }
            btnRecruitRare->click.RemoveAllListeners();
            btnRecruitRare->click.AddListener([self, key = rare->dwID, affordable] {
                if (self)
                    self->OnClickRecruit(key, affordable);
            });
        }
    }
    // goDeco is an optional field and may be absent, so it goes through Controls instead of being
    // called directly like the required objects.
    Controls::SetActive(goDeco, busy);
}

void UISoldierRecruitSlot::OnClickRecruit(uint32_t key, bool affordable) {
    // The button stays clickable when the material is short, so that the click can explain why
    // nothing is recruited.
    if (!affordable) {
        MessageBox::Set(Localize("UI_summonstore_szText33"));
        return;
    }
    if (OnRecruit)
        OnRecruit(index, key);
}

void UISoldierRecruitSlot::AskImmediate() {
    // Another slot's is answered in a moment, and a price confirmed now would be confirmed for nothing.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_IMMEDIATE_RECRUIT>())
        return;
    // The entry is looked up again at the click, as it may have changed since the button was
    // drawn. If it or its table row is gone, there is no price to ask and no box opens.
    const auto recruit = RecruitOf(index);
    const auto row = recruit ? TableManager::instance().mTableRecruit.Find(recruit->nRecruitID) : nullptr;
    if (!row)
        return;
    MessageBox::MessageData message;
    message.title = Localize("UI_Barrack_0024");
    message.message = Localize("UI_Barrack_0025");
    message.state = MessageBox::BS_OKCANCEL;
    message.close = true;
    // The list of needed items and the first button take material and cost from the same row and
    // must stay in agreement, or the box would show two different prices.
    message.needItems = {{static_cast<int32_t>(row->dwFinMaterial), row->dwFinCost}};
    using Button = MessageBox::MessageData::ButtonCustomizing;
    message.button1 = Button{.type = Button::kTextIfPaid,
                             .text = Localize("UI_Barrack_0033"),
                             .itemId = static_cast<int32_t>(row->dwFinMaterial),
                             .cost = static_cast<int32_t>(row->dwFinCost)};
    message.button2 = Button{.type = Button::kText, .text = Localize("IG_string_szText_94")};
    // The answer can come after the slot is gone, hence the test. The request may also have gone
    // out for another slot while the box was open; SendRecruitImmediate checks that once more.
    message.callback = [self = Ref(this)](bool yes) {
        if (yes && self && self->OnRecruitImmediate)
            self->OnRecruitImmediate(self->index, self);
    };
    MessageBox::Set(std::move(message));
}

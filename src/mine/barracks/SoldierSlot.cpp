/*
 * Draws a soldier as a square and lets the player lock it; a bundle spreads a list of soldiers
 * over its slots. SetData() fills the whole square, while UpdateData() redraws just the team marks
 * and the enchant text. A tap on the lock sends a request, and the toggle follows the record, not
 * the tap. The reply is stored in the player's barracks and in the slot's own soldier before the
 * owner's listener hears of it.
 */
#include "mine/barracks/SoldierSlot.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "mine/barracks/BarracksRules.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"

#include <memory>
#include <utility>

using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(SoldierSlot);
DEFINE_TYPE(SoldierSlotBundle);

void SoldierSlot::SetData(const Shared<_SOLDIER_DATA>& soldier, Listener tapped, Listener locked) {
    // The slot may get another soldier while its request is out. The flag belongs to the former
    // one; the check for an awaited packet in OnClickLock() still holds back a second request.
    sendRequest = false;
    soldierData = soldier;
    onClickSlot = std::move(tapped);
    onClickLock = std::move(locked);
    Controls::SetActive(goNew, false);
    Controls::SetActive(goSelected, false);
    Controls::SetActive(goNotExist, !soldier);
    if (!soldier)
        return;

    const int32_t grade = soldier->Grade();
    GameData::SetIcon(imgGrade, GameData::GetGradeFrameIcon(grade));
    Controls::SetText(txtGrade, GameData::GetGradeName(grade));
    // A soldier whose appearance has no row keeps the picture and name that the slot showed
    // before.
    if (const auto look = TableManager::instance().mTableArmyAppearance.Find(soldier->AppearanceID())) {
        GameData::SetIcon(imgSoldier, look->dwIconIndex);
        Controls::SetText(txtName, look->ItemName());
    }
    if (const std::string_view sprite = BarracksRules::TypeSprite(BarracksRules::SoldierType(*soldier));
        !sprite.empty())
        GameData::SetAtlasImage(imgType, "UIAtlas", sprite);
    UpdateData();
    ShowLock();
    // At enchant 3 the marks 0, 1 and 2 are on and the rest off. Those above the level are turned
    // off explicitly, since the slot may have shown a higher one.
    for (size_t mark = 0; mark < tglEnchant.size(); ++mark)
        if (tglEnchant[mark])
            tglEnchant[mark]->SetIsOnSilently(static_cast<int64_t>(mark) < soldier->nEnchant);
}

void SoldierSlot::UpdateData() {
    if (!soldierData)
        return;
    // The team is looked up afresh in the player's barracks, so calling this after a team change
    // is enough to move the marks.
    const auto barrack = BarracksRules::PlayerBarrack();
    const auto team = BarracksRules::TeamOf(barrack, soldierData->nSerial);
    Controls::SetActive(goAttack, team == BarracksRules::kAttack);
    Controls::SetActive(goDefence, team == BarracksRules::kDefence);
    Controls::SetText(txtIntension, soldierData->nEnchant != 0 ? Format("+{0}", soldierData->nEnchant) : "");
}

void SoldierSlot::SetSelected(bool selected) {
    Controls::SetActive(goSelected, selected);
}

void SoldierSlot::OnClickSlot() {
    if (onClickSlot)
        onClickSlot(Ref(this));
}

void SoldierSlot::OnToggleLock(bool) {
    // The toggle's new value is ignored: the request carries only the serial, and the reply says
    // what the lock has become.
    OnClickLock();
}

void SoldierSlot::OnClickLock() {
    // Nor while another slot's lock is out, whose reply would take this one's listener too.
    if (!soldierData || sendRequest || Network::Packets().IsAwaiting<_PACKET_REQUEST_SOLDIER_LOCK>()) {
        // Nothing is asked, so the toggle goes back to what the record says.
        ShowLock();
        return;
    }
    // Set before sending, so that the reply always finds it set and OnLockAnswered() can clear it.
    sendRequest = true;
    // What the server answered, for the slot: its soldier may be another object by then, after a base load.
    const auto answer = std::make_shared<std::pair<uint32_t, int32_t>>(0, 0);
    const auto store = [answer](const _PACKET_RESPONSE_SOLDIER_LOCK& reply) {
        *answer = {reply.nSoldierSerial, reply.nLock};
        const auto barrack = BarracksRules::PlayerBarrack();
        // Searched by serial when the reply arrives. A soldier that has left the barracks by then
        // is skipped.
        if (const auto soldier = barrack ? barrack->FindSoldier(reply.nSoldierSerial) : nullptr)
            soldier->nLock = reply.nLock;
    };
    // The slot may be gone when the reply comes. The store step does not use it, so the barracks'
    // record gets the lock all the same.
    const auto answered = [self = Ref(this), answer](bool succeeded) {
        if (self)
            self->OnLockAnswered(succeeded, answer->first, answer->second);
    };
    Network::Packets().Send_ReqSoldierLock(StoreReply(store, answered), soldierData->nSerial);
}

void SoldierSlot::OnLockAnswered(bool succeeded, uint32_t serial, int32_t lock) {
    sendRequest = false;
    // A refused lock leaves the soldier as it was, and the toggle shows that again.
    if (succeeded && soldierData && soldierData->nSerial == serial)
        soldierData->nLock = lock;
    ShowLock();
    // Comes last, so the listener finds the record and the toggle already in agreement.
    if (succeeded && onClickLock)
        onClickLock(Ref(this));
}

void SoldierSlot::ShowLock() {
    if (tglLock && soldierData)
        tglLock->SetIsOnSilently(soldierData->nLock == 1);
}

uint32_t SoldierSlot::SoldierSerial() const {
    return soldierData ? soldierData->nSerial : 0;
}

// The two team lists go unused, as each slot finds its team in the player's barracks itself.
// Soldiers beyond the number of slots are not shown, so the caller passes one row at a time.
void SoldierSlotBundle::SetData(const std::vector<Shared<_SOLDIER_DATA>>& soldiers, const SharedList<uint32_t>&,
                                const SharedList<uint32_t>&, SoldierSlot::Listener onClickSlot,
                                SoldierSlot::Listener onClickLock) {
    for (size_t k = 0; k < slots.size(); ++k) {
        const Ref<SoldierSlot>& slot = slots[k];
        if (!slot)
            continue;
        const bool shown = k < soldiers.size();
        // Spare slots are hidden and also emptied; otherwise SelectedSlot() could still find the
        // soldier that one held before.
        slot->Object()->SetActive(shown);
        if (shown)
            slot->SetData(soldiers[k], onClickSlot, onClickLock);
        else
            slot->SetData(nullptr);
    }
}

Ref<SoldierSlot> SoldierSlotBundle::GetFirstSlot() const {
    // The first by position, which may be hidden or hold no soldier.
    return slots.empty() ? Ref<SoldierSlot>() : slots.front();
}

Ref<SoldierSlot> SoldierSlotBundle::SelectedSlot(uint32_t serial) const {
    // Hidden slots are searched too. An empty slot's serial is 0, so asking for 0 gives the first
    // slot without a soldier.
    for (const Ref<SoldierSlot>& slot : slots)
        if (slot && slot->SoldierSerial() == serial)
            return slot;
    return {};
}

/*
 * Shows the guild boss's damage steps in a popup and claims their rewards. The scroller takes the
 * step ids from the table once and lets each recycled row draw itself from the table and the
 * player's reward entries. A press on a row travels through the onReward callbacks to the popup,
 * which sends the claim. The reply replaces the player's entries, and OnClaimed then redraws the
 * rows and the button from them, so the popup keeps no claim state of its own.
 */
#include "social/guild/boss/UIGuildMemberBossDamageReward.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/lists/UIReuseScrollContainer.h"

#include <algorithm>
#include <cmath>

DEFINE_TYPE(GuildBossDamageRewardItem);
DEFINE_TYPE(GuildBossDamageRewardItemScroller);
DEFINE_TYPE(UIGuildMemberBossDamageReward);

using namespace Zelqor;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

// A row

bool GuildBossDamageRewardItem::Reached(double damage, double threshold) {
    // A step that takes nothing is reached at once, rather than divided by.
    return !(threshold > 0) || damage >= threshold;
}

float GuildBossDamageRewardItem::Progress(double damage, double threshold) {
    // Also keeps the division below away from a threshold of 0.
    if (Reached(damage, threshold))
        return 1;
    // Near a large threshold the ratio rounds up to 1 as a float; the bar stays short of full until it is reached.
    return std::min(static_cast<float>(std::clamp(damage / threshold, 0.0, 1.0)), std::nextafter(1.0F, 0.0F));
}

// Rows are recycled between steps, so everything an earlier step may have left is reset. With tbl
// null, OnReward does nothing.
void GuildBossDamageRewardItem::Clear() {
    tbl = nullptr;
    itemSlot->Clear();
    txtName->SetText({});
    txtProgress->SetText({});
    sldProgress->SetValueSilently(0);
    btnReward->Object()->SetActive(false);
    goProgress->SetActive(false);
    goDone->SetActive(false);
    goMarkNew->SetActive(false);
}

void GuildBossDamageRewardItem::SetData(uint32_t tableID) {
    // Comes before the lookup, so an id without a table row leaves an empty row instead of the
    // previous step.
    Clear();
    tbl = TableManager::instance().mTableGuildBossStepReward.Find(tableID);
    if (!tbl)
        return;
    itemSlot->SetTable(tbl->dwRewardItem, tbl->dwRewardValue);
    txtName->SetText(tbl->DamageStep());

    const auto& player = GameData::Inst()->UserData();
    const double damage = player ? player->GuildBossDamage() : 0;
    const double threshold = tbl->Damage();
    const bool reached = Reached(damage, threshold);
    sldProgress->SetValueSilently(Progress(damage, threshold));
    // Once reached, the text shows the threshold on both sides: 700 damage against a step of 500
    // reads as 500/500, not 700/500.
    if (!reached)
        txtProgress->SetText(
            Format("{0}/{1}", GameUtils::GetUnitNumber(damage, 2), GameUtils::GetUnitNumber(threshold, 2)));
    else
        txtProgress->SetText(Format("{0}/{0}", GameUtils::GetUnitNumber(threshold, 2)));
    // A first setting from the damage alone. The player's entry for this step, if there is one,
    // corrects it below.
    btnReward->Object()->SetActive(reached);
    goProgress->SetActive(!reached);

    // An unreached step keeps its button hidden whatever the entries say.
    if (!player || !reached)
        return;
    for (const auto& entry : player->BossDamageReward) {
        if (!entry || entry->nIndex != tbl->dwID)
            continue;
        // A step claimed in any way loses its claim button, which the server would refuse; the claimed mark is for
        // a step marked claimed.
        btnReward->Object()->SetActive(entry->nGetReward == 0);
        // The value 0 shows the button and the new mark, 1 shows the done mark, and any other
        // value shows none of them.
        goMarkNew->SetActive(entry->nGetReward == 0);
        goDone->SetActive(entry->nGetReward == 1);
        break;
    }
}

void GuildBossDamageRewardItem::OnReward() {
    if (tbl)
        onReward(static_cast<int32_t>(tbl->dwID));
}

// The list

void GuildBossDamageRewardItemScroller::OnCreate() {
    keys.clear();
    for (const auto& row : TableManager::instance().mTableGuildBossStepReward.Values())
        if (row)
            keys.push_back(row->dwID);
    scroller = GetComponent<UIReuseScrollContainer>();
    scroller->Init();
    heightCell = static_cast<float>(scroller->ItemSize());
    // Both callbacks lead to OnRow, so a row is drawn in full whether the list resets or merely
    // updates it.
    scroller->onResetData = Bind(this, &GuildBossDamageRewardItemScroller::OnRow);
    scroller->onUpdateData = Bind(this, &GuildBossDamageRewardItemScroller::OnRow);
}

void GuildBossDamageRewardItemScroller::ReloadData(float scrollPositionFactor) {
    if (!scroller)
        return;
    const auto count = static_cast<int32_t>(keys.size());
    scroller->SetItemCount(count, 0);
    scroller->UpdateItem();
    // The factor runs from 0 for the first row to 1 for the last: with 11 rows, 0.5 scrolls to row
    // 5. The max keeps an empty list at 0 instead of -1.
    scroller->ScrollTo(static_cast<int32_t>(scrollPositionFactor * static_cast<float>(std::max(count - 1, 0))));
}

// Unlike ReloadData it does not scroll, so the player keeps the place in the list after a claim.
void GuildBossDamageRewardItemScroller::Redraw() {
    if (!scroller)
        return;
    scroller->SetItemCount(static_cast<int32_t>(keys.size()));
    scroller->UpdateItem();
}

void GuildBossDamageRewardItemScroller::JumpTo(int32_t index) {
    // With no keys the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; the inner max keeps it at 0.
    if (scroller)
        scroller->ScrollTo(std::clamp(index, 0, std::max(static_cast<int32_t>(keys.size()) - 1, 0)));
}

void GuildBossDamageRewardItemScroller::OnRow(int32_t index, const Ref<SceneObject>& row) {
    // An index outside the keys hides the row, which may still show another step.
    if (!row || index < 0 || static_cast<size_t>(index) >= keys.size()) {
        if (row)
            row->SetActive(false);
        return;
    }
    row->SetActive(true);
    row->SetName("step" + std::to_string(index));
    if (const auto item = row->GetComponent<GuildBossDamageRewardItem>()) {
        // Passed on at each draw, because the popup sets the scroller's callback separately from
        // the making of the rows.
        item->onReward = onReward;
        item->SetData(keys[static_cast<size_t>(index)]);
    }
}

// The popup

void UIGuildMemberBossDamageReward::OnCreate() {
    textReset->SetText(Localize("UI_GuildBossDamage_RewardReset", GameUtils::OffsetUTC()));
    GuildBossDamageRewardItemScroller->onReward = Bind(this, &UIGuildMemberBossDamageReward::OnReward);
}

void UIGuildMemberBossDamageReward::OnOpen() {
    Object()->SetActive(true);
    GuildBossDamageRewardItemScroller->ReloadData(0);
    btnReward->SetInteractable(UIGuildMemberBoss::IsReward());
    // ReloadData has just scrolled to the top; the jump follows one frame later.
    StartTask(JumpToFirstUnclaimed());
}

// Counts the claimed entries before the first unclaimed one and uses the count as a row index,
// which relies on the entries being in the order of the rows. Two claimed entries followed by an
// open one give 2, the third row. A null entry ends the count as well.
Task UIGuildMemberBossDamageReward::JumpToFirstUnclaimed() {
    co_await NextFrame{};
    int32_t claimed = 0;
    if (const auto& player = GameData::Inst()->UserData())
        for (const auto& entry : player->BossDamageReward) {
            if (!entry || entry->nGetReward == 0)
                break;
            ++claimed;
        }
    // If all 10 steps are claimed the count is 10, and JumpTo brings it back to the last row, 9.
    GuildBossDamageRewardItemScroller->JumpTo(claimed);
    btnReward->SetInteractable(UIGuildMemberBoss::IsReward());
}

void UIGuildMemberBossDamageReward::OnClose() {
    // Runs while the popup is still active; the tab uses it to refresh its reward mark.
    if (onClosing)
        onClosing();
    Object()->SetActive(false);
}

// The result is ignored: a press while another claim is on its way simply does nothing.
void UIGuildMemberBossDamageReward::OnReward(int32_t tableID) {
    Send_GuildBossDamageReward(tableID, 0, Bind(this, &UIGuildMemberBossDamageReward::OnClaimed));
}

void UIGuildMemberBossDamageReward::OnAllReceive() {
    Send_GuildBossDamageReward(0, 1, Bind(this, &UIGuildMemberBossDamageReward::OnClaimed));
}

// Bound as the claim's response. It reads the player's entries again, which the reply has
// replaced, so a claim of all steps updates each visible row too.
void UIGuildMemberBossDamageReward::OnClaimed() {
    GuildBossDamageRewardItemScroller->Redraw();
    btnReward->SetInteractable(UIGuildMemberBoss::IsReward());
}

bool UIGuildMemberBossDamageReward::Send_GuildBossDamageReward(int32_t nIndex, int32_t nAllReward,
                                                               Callback<> response) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GUILD_BOSS_DAMAGE_REWARD>())
        return false;
    const auto store = [](const _PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD& reply) {
        const auto& player = GameData::Inst()->UserData();
        // A reply without a list leaves the present entries alone.
        if (!player || !reply.BossDamageReward)
            return;
        player->BossDamageReward = reply.BossDamageReward;
        // IsReward compares the damage held in each entry, so the new entries are prepared before
        // the badge is checked.
        Extensions_Struct::UpdateDamage(player->BossDamageReward);
        BadgeManager::InstanceCheck("InterGuildMember.BadgeBossReward");
    };
    Network::Packets().Send_GuildBossDamageReward(
        Waiting<_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD>(StoreReply(store, IfSucceeded(std::move(response)))), nIndex,
        nAllReward);
    // Says only that the request went out; the outcome arrives through `response`.
    return true;
}

/*
 * Shows one step of a pass and claims its two rewards. SetTable binds the row and keeps its shop
 * and step IDs; UpdateData then looks up the player's record by them and passes each reward its
 * state, which UpdateState turns into overlays, a button and a hint. A tap sends a claim through
 * InterPassShop, and the successful reply comes back to OnPassReward, which redraws from the
 * stored record. SetTable has to come first, as both IDs are 0 until then.
 */
#include "economy/passes/PassReward.h"

#include "economy/passes/InterPassShop.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/GreyedHint.h"

DEFINE_TYPE(PassReward);

using namespace Controls;

using namespace Zelqor;

// State and lock are stored before the switch, so Stop sees them even when the state draws
// nothing. The button can be tapped in one case only: state 1 without a lock.
void PassReward::PassRewardData::UpdateState(int32_t state, bool lock) {
    nState = state;
    bLock = lock;
    switch (state) {
    case 0:
        SetActive(goDisable, true);
        SetActive(goLock, lock);
        SetActive(goDone, false);
        button->SetInteractable(false);
        GreyedHint::Say(button, Localize("UI_pass_step_not_reached"));
        break;
    case 1:
        SetActive(goDisable, false);
        SetActive(goLock, lock);
        SetActive(goDone, false);
        button->SetInteractable(!lock);
        // A reward that can be claimed gets an empty hint, replacing what an earlier state said; a
        // locked one tells the player to buy the pass.
        GreyedHint::Say(button, lock ? Localize("UI_pass_buy_first") : std::string());
        break;
    case 2:
        // A claimed reward hides its lock, which stays stored.
        SetActive(goDisable, false);
        SetActive(goLock, false);
        SetActive(goDone, true);
        button->SetInteractable(false);
        GreyedHint::Say(button, {});
        break;
    default: break;
    }
}

void PassReward::SetTable(const Shared<_TABLE_SHOP_PASS>& tbl) {
    if (!tbl)
        return;
    // Odd IDs show the background and even ones hide it, so steps with consecutive IDs alternate:
    // 101 has it, 102 does not.
    SetActive(goBG, tbl->dwID % 2 == 1);
    // The size tests let a step be laid out with one reward or none.
    if (passRewardDatas.size() > kNormal)
        passRewardDatas[kNormal].reward->SetTable(tbl->dwnormal, tbl->dwnormalcount);
    if (passRewardDatas.size() > kPremium)
        passRewardDatas[kPremium].reward->SetTable(tbl->dwpremium, tbl->dwpremiumcount);
    // Type 1 puts the trigger number into a text; types 2 and 3 split it into chapter and stage,
    // so chapter 3, stage 5 reads "3-5". Another type leaves the name as it was.
    switch (tbl->dwpasstype) {
    case 1: Controls::SetText(textName, Localize("IG_string_szText_17", tbl->dwtrigger)); break;
    case 2:
    case 3: {
        const auto [chapter, stage] = TableHelper::GetChapterStage(tbl->dwtrigger);
        Controls::SetText(textName, Format("{0}-{1}", chapter, stage));
        break;
    }
    default: break;
    }
    // Both IDs must be set before UpdateData, which finds the step by one and the purchase by the
    // other.
    nShopID = tbl->dwopen;
    nPassID = static_cast<int32_t>(tbl->dwID);
    UpdateData();
}

void PassReward::UpdateData() {
    const auto& player = *GameData::Inst()->UserData();
    const auto step = Extensions_Packet::Find(player.Pass, nPassID);
    if (!step) {
        // A step that the player has no record of is not reached, and has nothing to claim.
        for (const PassRewardData& data : passRewardDatas) {
            SetActive(data.goDisable, true);
            if (data.button)
                data.button->SetInteractable(false);
            GreyedHint::Say(data.button, Localize("UI_pass_step_not_reached"));
        }
        return;
    }
    // The free reward is never locked; the premium one stays locked until the player has a
    // purchase record for the pass.
    if (passRewardDatas.size() > kNormal)
        passRewardDatas[kNormal].UpdateState(step->nNormal, false);
    if (passRewardDatas.size() > kPremium)
        passRewardDatas[kPremium].UpdateState(step->nPremium, !InterPassShop::IsBought(nShopID));
}

// A locked reward does not count. With the free reward claimed (2) and the premium one waiting (1)
// behind its lock, the result is false; once the pass is bought and the states are read again, it
// is true.
bool PassReward::Stop() const {
    return std::ranges::any_of(passRewardDatas,
                               [](const PassRewardData& data) { return !data.bLock && data.nState < 2; });
}

void PassReward::OnReward() {
    Send_PassReward(0);
}

void PassReward::OnReward2() {
    Send_PassReward(1);
}

void PassReward::Send_PassReward(int32_t nPremium) {
    // The request covers the screen until its reply; a tap while another claim is on its way sends nothing.
    InterPassShop::Send_PassReward(nShopID, nPassID, nPremium, Bind(this, &PassReward::OnPassReward));
}

// The dot's name ends in the shop ID, so for pass 301 it is "InterPassShop.BadgePassReward.301".
void PassReward::OnPassReward() {
    UpdateData();
    BadgeManager::InstanceCheck(Format("InterPassShop.BadgePassReward.{0}", nShopID));
}

/*
 * Shows the duel's overlay as one page at a time: ready, fight with both fighters' cards, and
 * result. Ready, Fight and Result each open the panel themselves and switch the page.
 * SetResultData has to run before Result, which reads the league change it found, and before the
 * account's arena data is replaced, since it works out the gain from the old points.
 */
#include "modes/pvp/InterPVPToast.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/stage/StageManager.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "modes/pvp/UIPvpPlayerInfo.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/world/ContestRows.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterPVPToast);

namespace {

constexpr float kFightBanner = 3;
constexpr float kNewLeagueDelay = 0.6f;
constexpr int32_t kOwnCard = 0;
constexpr int32_t kOpponentCard = 1;

std::string Grouped(int64_t value) {
    return Format("{0:#,0}", value);
}

} // namespace

void InterPVPToast::OnCreate() {
    // Enabling the object must not start the effect; Result plays it when the league has changed.
    fxLevelup->playOnEnable = false;
    fxLevelup->Stop();
    InterBase::OnCreate();
}

void InterPVPToast::ShowPage(const Ref<SceneObject>& page) {
    for (const Ref<SceneObject>& each : {goReady, goFight, goPvpInfo, goResult})
        each->SetActive(each == page);
}

void InterPVPToast::Ready() {
    InterBase::OnOpen();
    ShowPage(goReady);
}

void InterPVPToast::SetTargetPlayer(const Ref<EntityPlayer>& target) {
    if (playerInfo.size() > kOwnCard)
        playerInfo[kOwnCard]->SetPlayer(EntityManager::FindMyself(), true);
    if (playerInfo.size() > kOpponentCard)
        playerInfo[kOpponentCard]->SetPlayer(target, true);
}

void InterPVPToast::Fight() {
    InterBase::OnOpen();
    ShowPage(goFight);
    // ShowPage has just hidden the info panel, so it is switched on again here. It stays when the
    // banner goes after three seconds.
    goPvpInfo->SetActive(true);
    // Drops a timer left from an earlier fight, which would cut this banner short.
    CancelInvoke("HideFightBanner");
    Invoke("HideFightBanner", kFightBanner);

    const auto& player = CurrentPlayer();
    if (playerInfo.size() > kOwnCard)
        playerInfo[kOwnCard]->SetProfile(player.nProfileID, player.szNickName, 0);
    if (const auto info = GameData::Inst()->PvpInfo(); info && info->targetInfo && playerInfo.size() > kOpponentCard)
        playerInfo[kOpponentCard]->SetProfile(info->targetInfo->nProfileID, info->targetInfo->szNickName, 0);

    // The counts of the fight page are plain numbers; only the result's points are grouped.
    txtTicket->SetText(std::to_string(player.llPoint.At(PVP_TICKET)));
    const auto data = player.PvpData;
    const uint32_t league = data ? data->nLeague : 0;
    // With league 0 or no data this finds row 1. If the next league needs 1200 points and the
    // player has 1150, the text says 50; in the last league the whole block is hidden.
    const auto next = TableManager::instance().mTablePvp.Find(int64_t{league} + 1);
    if (next) {
        const int32_t points = data ? data->nLeaguePoint : 0;
        txtRemainPoint->SetText(Localize("UI_PVP_string127", int64_t{next->dwLeague_Point} - points));
        GameData::SetIcon(imgNextLeague, next->dwIcon);
    }
    imgNextLeague->Object()->Parent()->SetActive(next != nullptr);
}

void InterPVPToast::HideFightBanner() {
    goFight->SetActive(false);
}

// Without an opponent's card or a player set on it the answer is false, so a missing target does
// not count as a defeated one.
bool InterPVPToast::IsTargetDead() const {
    if (playerInfo.size() <= kOpponentCard)
        return false;
    const Ref<EntityPlayer>& target = playerInfo[kOpponentCard]->GetPlayer();
    return target && target->IsDead();
}

void InterPVPToast::SetResultData(const Shared<Zelqor::Struct::_PVP_DATA>& pvpData) {
    if (!pvpData)
        return;
    const auto before = CurrentPlayer().PvpData;
    const uint32_t league = before ? before->nLeague : 0;
    const int32_t points = before ? before->nLeaguePoint : 0;
    // Any difference counts, whichever way the league moved. The old league is shown first, and
    // Result swaps in the new one.
    changeLeague = league != pvpData->nLeague;
    ShowLeague(league);
    if (txtPoint.size() >= 2) {
        txtPoint[0]->SetText(Grouped(int64_t{pvpData->nLeaguePoint} - points));
        txtPoint[1]->SetText(Grouped(pvpData->nLeaguePoint));
    }
}

void InterPVPToast::ShowLeague(uint32_t league) {
    if (const auto row = TableManager::instance().mTablePvp.Find(league)) {
        txtLeague->SetText(row->LeagueName());
        GameData::SetIcon(imgLeague, row->dwIcon);
    }
}

void InterPVPToast::Result(int32_t battleResultType) {
    InterBase::OnOpen();
    ShowPage(goResult);
    const bool won = battleResultType == static_cast<int32_t>(StageManager::BattleResultType::Success);
    // Text 0 is for a win; every other result shows the remaining texts.
    for (size_t k = 0; k < txtResult.size(); ++k)
        txtResult[k]->Object()->SetActive((k == 0) == won);
    if (changeLeague) {
        fxLevelup->Play();
        // The new league appears 0.6 seconds into the effect and is read from the account at that
        // moment, so the account must hold the new data by then.
        Invoke("ShowStoredLeague", kNewLeagueDelay);
    }
    CancelInvoke("HideFightBanner");
}

void InterPVPToast::ShowStoredLeague() {
    if (const auto data = CurrentPlayer().PvpData)
        ShowLeague(data->nLeague);
}

#include "mine/exchange/UIKeeperCardSummon.h"

#include "economy/summon/InterSummon.h"
#include "economy/summon/UISummonRateKeeperCard.h"
#include "economy/summon/UISummonResult.h"
#include "economy/summon/UISummonType.h"
#include "engine/time/Loop.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ShopRows.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(UIKeeperCardSummon);

namespace {

/// The guardian cards' row of the summon store.
constexpr int32_t kSummonStoreType = 37;

} // namespace

void UIKeeperCardSummon::OnCreate() {
    // The summon panel reads the store's catalogue of summon kinds.
    InterSummon::SetTable();
    uiSummonType->SetcostIndex(0);
    uiSummonType->SetbAD(false);
    uiSummonType->counts = {1, 5, 30};
    uiSummonType->SetData(kSummonStoreType, SUMMONTYPE_GUARDIANCARD);
    uiSummonType->UpdateData();
    uiSummonRate->Object()->SetActive(false);
    uiSummonResult->counts = {1, 5, 30, 100, 300, 600};
    uiSummonResult->SetuiSummonType(uiSummonType);
}

void UIKeeperCardSummon::OnEnable() {
    UpdatePoint();
}

void UIKeeperCardSummon::OnDisable() {
    // The window's tabs and its close stay in reach over the results. Leaving the results behind closes them as their
    // own close does, so that the cards summoned reach the card page; not as the game or its connection ends.
    if (uiSummonResult && uiSummonResult->Object()->ActiveSelf() && !Loop::IsQuitting() &&
        Network::Packets().IsConnected())
        uiSummonResult->OnClose();
}

void UIKeeperCardSummon::UpdatePoint() {
    const auto& player = GameData::Inst()->UserData();
    textPoint->SetText(Format("{0}", player ? player->llPoint.At(SPIRITSTONE) : 0));
    uiSummonType->UpdateData();
}

void UIKeeperCardSummon::OnRewardRate() {
    const auto& row = uiSummonType->tbl;
    uiSummonRate->OnOpen(uiSummonType->summonIndex, row ? row->dwsummontype : 0, row ? row->dwsummonLv : 0);
}

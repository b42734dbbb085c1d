/*
 * Runs the exchange window and gives other windows one way to refresh guardian cards after a
 * change. The refresh is a chain: once the base load answers, the card page is redrawn if it
 * shows, then the badge checks run, then the caller's callback.
 */
#include "mine/exchange/InterMineExchange.h"

#include "engine/widgets/controls/Toggle.h"
#include "mine/base/InterMineMap.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "mine/exchange/UIKeeperCardSummon.h"
#include "mine/exchange/UIMineCombine.h"
#include "protocol/enums/SlotEnums.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterMineExchange);

Ref<InterMineExchange> InterMineExchange::Opened() {
    return UGUIManager::GetOpened<InterMineExchange>();
}

void InterMineExchange::ReloadGuardianCards(Callback<> then) {
    InterMineMap::Send_LoadArcana([then] {
        // The window is looked up when the answer arrives, so one closed in the meantime is
        // skipped while the badge checks and `then` still run.
        if (const auto exchange = Opened(); exchange && exchange->uiKeeperCardManager->Object()->ActiveInHierarchy())
            exchange->uiKeeperCardManager->UpdateData(false, true, true);
        for (int32_t equipType = EQUIPSLOT_GUARDIANCARD_MONARCH; equipType <= EQUIPSLOT_GUARDIANCARD_ARCHER;
             ++equipType)
            BadgeManager::InstanceCheck(Format("InterInventory.BadgeCheckInven.{0}", 1000 + equipType));
        then();
    });
}

void InterMineExchange::OnCreate() {
    uiMineCombine->Object()->SetActive(false);
    uiKeeperCardSummon->Object()->SetActive(false);
    uiKeeperCardManager->Object()->SetActive(false);
}

void InterMineExchange::OnOpen() {
    InterBase::OnOpen();
}

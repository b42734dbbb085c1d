#include "mine/exchange/InterMineExchange.h"

#include "engine/widgets/controls/Toggle.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "mine/exchange/UIKeeperCardSummon.h"
#include "mine/exchange/UIMineCombine.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(InterMineExchange);

Ref<InterMineExchange> InterMineExchange::Opened() {
    return UGUIManager::GetOpened<InterMineExchange>();
}

void InterMineExchange::OnCreate() {
    uiMineCombine->Object()->SetActive(false);
    uiKeeperCardSummon->Object()->SetActive(false);
    uiKeeperCardManager->Object()->SetActive(false);
}

void InterMineExchange::OnOpen() {
    InterBase::OnOpen();
}

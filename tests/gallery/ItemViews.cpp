#include "gallery/Gallery.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/rewards/InterRewardRecord.h"
#include "support/Items.h"

using namespace SampleItems;
using namespace Zelqor::Enum;

GALLERY_OPENS(InterReward) {
    UGUIManager::GetUI<InterReward>()->OpenReward(
        eUI_NONE, {Reward(kGold, 125000), Reward(kRuby, 1500), Reward(kSetSword, 1, true), Reward(kBox, 3)});
}

GALLERY_VIEW(InterReward_Offline) {
    UGUIManager::GetUI<InterReward>()->OpenReward(eUI_OFFLINE, Equipment(14), 8000);
}

GALLERY_VIEW(InterReward_Many) {
    const auto popup = UGUIManager::GetUI<InterReward>();
    popup->OpenReward(eUI_OFFLINE, Equipment(45), 90000);
    popup->SetMessage("You have won a trophy!");
}

GALLERY_OPENS(InterReward2) {
    UGUIManager::GetUI<InterReward2>()->OpenReward(Equipment(24));
}

GALLERY_VIEW(InterReward2_Long) {
    UGUIManager::GetUI<InterReward2>()->OpenReward(Equipment(75));
}

GALLERY_VIEW(InterRewardRecord_Filled) {
    InterRewardRecord::AddCount(kGold, 4830000);
    InterRewardRecord::AddCount(Equipment(18));
    UGUIManager::Open<InterRewardRecord>();
}

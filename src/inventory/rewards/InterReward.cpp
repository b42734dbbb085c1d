#include "inventory/rewards/InterReward.h"

#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/layout/Grid.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/arcana/BarrackData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(InterReward);

using namespace Controls;
using namespace Zelqor::Enum;
using Zelqor::Packet::_REWARD_ITEM;

namespace {

constexpr int32_t kFewestColumns = 6;
constexpr int32_t kMostColumns = 10;
/// Two full rows; more start at the top and scroll.
constexpr int32_t kMostCentred = 2 * kMostColumns;

std::string AbsenceText(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    const int32_t minutes = seconds / 60 % 60;
    if (hours >= 24)
        return Localize("UI_offlinereward_szText_1004");
    if (hours < 1)
        return Localize("UI_offlinereward_szText_1001", std::max(minutes, 1));
    return Localize("UI_offlinereward_szText_1003", hours, minutes);
}

} // namespace

void InterReward::OnCreate() {
    padding = grid->Box().Padding();
}

void InterReward::OnOpen() {
    InterBase::OnOpen();
    SetActive(baseItem, false);
    SetActive(textMessage, false);
    SetActive(textTime, false);
    SetTitle(Localize("IG_string_szText_85"));
    ShowRewards({});
}

void InterReward::OpenReward(eUI eUI, const Rewards::List& rewardList, int32_t nGapSecond) {
    OnOpen();
    if (eUI == eUI_OFFLINE) {
        SetTitle(Localize("UI_offlinereward_szText_1005"));
        SetActive(textTime, true);
        SetText(textTime, AbsenceText(nGapSecond));
    }
    ShowRewards(rewardList);
    FitGrid(rewardList.Count());
}

void InterReward::OpenDev(const Rewards::List& rewardList) {
    OnOpen();
    SetTitle("");
    ShowRewards(rewardList);
    // Laid out for its own list: the last opening's columns may be as few as its rewards were.
    FitGrid(rewardList.Count());
}

void InterReward::OpenRecruitReward(const Shared<Zelqor::Struct::_SOLDIER_DATA>& soldierData) {
    const auto ability = TableManager::instance().mTableArmyAbility.Find(soldierData->nID);
    const auto appearance = TableManager::instance().mTableArmyAppearance.Find(soldierData->AppearanceID());
    if (!ability || !appearance)
        return;
    // A soldier is no item, so any item's slot is drawn and then painted over.
    const auto standIn = MakeShared<_REWARD_ITEM>();
    standIn->nItemID = 1;
    OpenReward(eUI_NONE, {standIn});
    ItemSlot& slot = *caches.Shown().front();
    slot.tbl = nullptr;
    SetText(slot.textCount, "");
    GameData::SetIcon(slot.icon, appearance->dwIconIndex);
    if (slot.rank)
        GameData::SetIcon(slot.rank, GameData::GetGradeFrameIcon(ability->dwGradeMain));
}

void InterReward::ShowRewards(const Rewards::List& rewardList) {
    Rewards::Sort(rewardList);
    caches.Fill(baseItem, rewardList, &AddItemData);
    scrollRect->SetVerticalNormalizedPosition(1);
}

void InterReward::AddItemData(ItemSlot& slot, const Shared<_REWARD_ITEM>& rewardItem) {
    Rewards::Draw(slot, *rewardItem);
    slot.Play();
}

void InterReward::FitGrid(int32_t count) {
    // Fewer rewards than columns take only theirs, which keeps them in the middle. The view grows with the grid up to
    // its greatest height, and a taller grid hangs from its top, so a long list starts at the top without a change of
    // alignment.
    const int32_t columns = std::clamp((count + 1) / 2, kFewestColumns, kMostColumns);
    grid->SetColumns(std::clamp(count, 1, columns));
    grid->Box().SetPadding(count <= kMostCentred ? padding : Insets());
}

void InterReward::SetTitle(std::string_view title) {
    SetText(textTitle, title);
}

void InterReward::SetMessage(std::string_view message) {
    SetActive(textMessage, true);
    SetText(textMessage, message);
}

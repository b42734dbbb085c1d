/*
 * Shows the raid's pages over the battle and keeps two rankings: the live cards and the result
 * rows. Ready, CountDown, Fight and Result each switch the visible pages through ShowPages. Fight
 * ties each card to a member's number, by which UpdateBattleInfo later finds that member's damage,
 * so it has to run before the reports. UpdateRewardInfo fills the result list by rank, growing it
 * from its first row, and gives the player's own entry to a separate node as well.
 */
#include "modes/raid/InterRaidToast.h"

#include "core/CoroutineAgent.h"
#include "engine/base/StableSort.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/pvp/UIPvpPlayerInfo.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

using namespace Zelqor;
using namespace Zelqor::Enum;

DEFINE_TYPE(UIRaidRewardNode);
DEFINE_TYPE(InterRaidToast);

namespace {

constexpr float kFightBanner = 3;
constexpr float kResultDelay = 2;
// A row's bar is never shorter than 1% while there is a total, though its text gives the true
// share.
constexpr float kLeastRowShare = 0.01f;

bool SeesDamage() {
    const auto& player = GameData::Inst()->UserData();
    return player && (player->ePermission == PERMISSION_GAMEMASTER || player->ePermission == PERMISSION_DEVELOPER);
}

/// Summed in single precision, as the bars divide by it.
template <class Entries>
float TotalDamage(const Entries& entries) {
    // Works on raw pointers and shared ones alike, and passes over null entries.
    float total = 0;
    for (const auto& entry : entries)
        if (entry)
            total += static_cast<float>(entry->llDamage);
    return total;
}

void ScrollToStart(const Ref<SceneObject>& content) {
    if (const auto rect = content->GetComponent<UIRect>())
        rect->SetAnchoredPosition({0, 0});
}

} // namespace

// A result row

void UIRaidRewardNode::SetData(const Shared<Struct::_RAID_REWARD_INFO>& entry, float totalDamage) {
    if (!entry)
        return;
    // The rank picture is used only for ranks that have one, with rank 1 at index 0. Other ranks,
    // 0 included, are written as text.
    const bool podium = entry->nRank >= 1 && entry->nRank <= static_cast<int32_t>(GameData::RankSpriteName.size());
    imgRank->Object()->SetActive(podium);
    txtRank->Object()->SetActive(!podium);
    if (podium)
        GameData::SetAtlasImage(imgRank, "UIAtlas", GameData::RankSpriteName[entry->nRank - 1]);
    else
        txtRank->SetText(Localize("UI_Rangking7", entry->nRank));

    const auto raid = GameData::Inst()->RaidInfo();
    // An entry carries only the member's number; name, picture and server come from the party
    // list. Without a member there the name stays empty, and without a profile row the picture and
    // server do too.
    const auto member = raid ? raid->GetMemberInfo(entry->nMemberID) : nullptr;
    const auto profile = member ? TableManager::instance().mTableProfile.Find(member->nProfileID) : nullptr;
    imgProfile->Object()->SetActive(profile != nullptr);
    if (profile) {
        GameData::SetAtlasImage(imgProfile, "Profile", profile->szImage);
        txtServer->SetText(GameData::GetServerName(member->nServerID, true));
        txtServer->SetGradient(GameData::GetServerColor(member->nServerID));
    } else {
        txtServer->SetText("");
    }
    txtName->SetText(member ? RichText::Literal(member->szNickName) : std::string());

    // Without damage there is nothing to divide by, so the row reads as zero.
    if (totalDamage <= 0) {
        uiSlider->SetValue(0);
        txtPercent->SetText("0");
    } else {
        // 300 of 1200 gives "25.00%" and a quarter of the bar. 4 of 1000 gives "0.40%", but the
        // bar is raised to 0.01.
        const float share = std::min(static_cast<float>(entry->llDamage) / totalDamage, 1.f);
        txtPercent->SetText(Format("{0:0.00}%", share * 100));
        uiSlider->SetValue(std::max(share, kLeastRowShare));
    }
    if (txtDamage) {
        txtDamage->SetText(Format("{0:#,0}", entry->llDamage));
        txtDamage->Object()->Parent()->SetActive(SeesDamage());
    }

    // The slots are counted from the children, not remembered: a row copied from a filled one carries its slots.
    const auto& rewards = entry->RewardData;
    std::vector<Ref<SceneObject>> slots = trScrollview->Children();
    // The template may sit among the children; it must not be filled or counted as a slot.
    std::erase(slots, baseItem);
    while (slots.size() < rewards.size())
        slots.push_back(baseItem->Instantiate(trScrollview));
    for (size_t k = 0; k < slots.size(); ++k) {
        // A null reward leaves its slot hidden, and later rewards keep their own positions.
        const bool used = k < rewards.size() && rewards[k];
        slots[k]->SetActive(used);
        if (used)
            if (const auto slot = slots[k]->GetComponent<ItemSlot>())
                slot->SetTableCount(rewards[k]->nItemID, rewards[k]->nCount);
    }
    ScrollToStart(trScrollview);
}

// The overlay

void InterRaidToast::ShowPages(std::initializer_list<Ref<SceneObject>> shown) {
    // A page not named is hidden, so an empty list clears the whole overlay.
    for (const Ref<SceneObject>& page : {goReady, goCountDown, goFight, goRaidInfo, goResult})
        page->SetActive(std::ranges::find(shown, page) != shown.end());
}

void InterRaidToast::Ready() {
    InterBase::OnOpen();
    ShowPages({goReady});
}

void InterRaidToast::CountDown(int32_t count) {
    InterBase::OnOpen();
    ShowPages({goCountDown});
    // The count is used as an index; one outside the list shows no number.
    for (size_t k = 0; k < goCount.size(); ++k)
        goCount[k]->SetActive(static_cast<int32_t>(k) == count);
}

void InterRaidToast::Fight() {
    InterBase::OnOpen();
    ShowPages({goFight, goRaidInfo});
    // A timer left from an earlier call would otherwise hide the new banner too soon. Only the
    // banner goes after 3 seconds; the cards stay.
    CancelInvoke("HideFightBanner");
    Invoke("HideFightBanner", kFightBanner);

    const auto raid = GameData::Inst()->RaidInfo();
    // Without a raid an empty list stands in, so every card is hidden below. The reference keeps
    // that temporary list alive for the loop.
    const auto& members = raid ? raid->MemberData : SharedList<Shared<Struct::_RAID_PLAYER_INFO>>();
    for (size_t i = 0; i < playerInfo.size(); ++i) {
        const auto member = members.At(i);
        playerInfo[i]->Object()->SetActive(member != nullptr);
        if (!member)
            continue;
        playerInfo[i]->playerID = member->nMemberID;
        playerInfo[i]->SetProfile(member->nProfileID, member->szNickName, member->nServerID);
        playerInfo[i]->SetSlider(0, 0);
    }
}

void InterRaidToast::HideFightBanner() {
    goFight->SetActive(false);
}

void InterRaidToast::UpdateBattleInfo(const SharedList<Shared<Struct::_RAID_BATTLE_INFO>>& battleInfo) {
    // A report comes every few frames for as long as the raid lasts, so its lists keep their room from one to the
    // next. They point into the report and at the cards, so they are emptied before the call ends.
    reportEntries.clear();
    for (const auto& entry : battleInfo)
        if (entry)
            reportEntries.push_back(entry.Get());
    // Summed over the whole report, so damage by members without a card still counts in the
    // shares.
    const float total = TotalDamage(reportEntries);
    // With damages of 300, 500 and 200 the ranks become 2, 1 and 3, written into the report's own
    // entries. Equal damage keeps the report's order.
    StableSort(reportEntries, [](const auto* a, const auto* b) { return a->llDamage > b->llDamage; });
    for (size_t i = 0; i < reportEntries.size(); ++i)
        reportEntries[i]->nRank = static_cast<int32_t>(i) + 1;

    // A member without a card (one the party does not list, or one past the cards) still takes a rank, so the ranks of
    // the cards may skip places or reach past the last card: moved from the best rank down, they still end up in order.
    rankedCards.clear();
    for (size_t k = 0; k < playerInfo.size(); ++k) {
        const Ref<UIPvpPlayerInfo>& card = playerInfo[k];
        // With three entries and five cards, the cards at 3 and 4 are put at those places and
        // their bars are left alone.
        if (k >= reportEntries.size()) {
            card->Object()->SetSiblingIndex(static_cast<int32_t>(k));
            continue;
        }
        const auto found = std::ranges::find(reportEntries, card->playerID, &Struct::_RAID_BATTLE_INFO::nMemberID);
        // The report has nothing on this card's member, so its bar and place stay as they were.
        if (found == reportEntries.end())
            continue;
        card->SetSlider((*found)->llDamage, total);
        rankedCards.emplace_back((*found)->nRank, card.Get());
    }
    StableSort(rankedCards, [](const auto& a, const auto& b) { return a.first < b.first; });
    // A card already in its place is not moved, which costs no new layout.
    for (const auto& [rank, card] : rankedCards)
        card->Object()->SetSiblingIndex(rank - 1);
    reportEntries.clear();
    rankedCards.clear();
}

void InterRaidToast::Result() {
    InterBase::OnOpen();
    // Everything is hidden first; the result page follows 2 seconds later, if the overlay still
    // exists.
    ShowPages({});
    CoroutineAgent::DelaySecondsRoutine(
        [self = Ref(this)] {
            if (self)
                self->goResult->SetActive(true);
        },
        kResultDelay);
    CancelInvoke("HideFightBanner");
}

void InterRaidToast::UpdateRewardInfo(const SharedList<Shared<Struct::_RAID_REWARD_INFO>>& rewardInfo) {
    ScrollToStart(trRewardList);
    std::vector<Shared<Struct::_RAID_REWARD_INFO>> entries;
    for (const auto& entry : rewardInfo)
        if (entry)
            entries.push_back(entry);
    const float total = TotalDamage(entries);
    StableSort(entries, [](const auto& a, const auto& b) { return a->nRank < b->nRank; });

    // The first row serves as the pattern for new ones, so without it nothing can be shown, the
    // player's own node included.
    if (trRewardList->ChildCount() == 0)
        return;
    const Ref<SceneObject> firstRow = trRewardList->Child(0);
    while (trRewardList->ChildCount() < static_cast<int32_t>(entries.size()))
        firstRow->Instantiate(trRewardList);
    // A fixed copy of the order, so moving rows at the end does not change which row belongs to
    // which entry.
    const std::vector<Ref<SceneObject>> rows = trRewardList->Children();
    for (size_t i = entries.size(); i < rows.size(); ++i)
        rows[i]->SetActive(false);
    const int32_t own = GameData::Inst()->playerID;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (const auto node = rows[i]->GetComponent<UIRaidRewardNode>()) {
            rows[i]->SetActive(true);
            node->SetData(entry, total);
        }
        // Widened to 64 bits so that the two numbers compare by value, whether or not both types
        // are signed.
        if (static_cast<int64_t>(entry->nMemberID) == own)
            uiMyNode->SetData(entry, total);
    }
    // Moved once all are filled, so that the walk above saw the children in their old order.
    for (size_t i = 0; i < entries.size(); ++i)
        rows[i]->SetSiblingIndex(std::clamp(entries[i]->nRank - 1, 0, static_cast<int32_t>(rows.size()) - 1));
}

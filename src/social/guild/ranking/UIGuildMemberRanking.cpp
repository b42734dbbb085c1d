/*
 * Ranks the guild's members by points in two views and runs a popup of the rewards by rank.
 * UpdateData sets up the weekly reward button, builds this week's entries from the members'
 * points, ranks them and calls UpdateMember, which draws the view the tab handlers chose. Arrange
 * splits the entries into podium and list, and UpdateGuildMemberItem fills in a row. A claimed
 * reward stores the returned guild and comes back through UpdateData. The popup works apart from
 * this, on brackets and merged rank ranges it builds from the table and caches.
 */
#include "social/guild/ranking/UIGuildMemberRanking.h"

#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/world/GuildRows.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"
#include "ui/panels/UGUIManager.h"

#include <algorithm>
#include <optional>

using namespace Zelqor;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(GuildRankingReward);
DEFINE_TYPE(UIGuildMemberRankingReward);
DEFINE_TYPE(UIGuildMemberRanking);

namespace {

using RewardList = SharedList<_TABLE_GUILD_RANK_REWARD::RewardData>;

std::optional<_TABLE_GUILD_RANK_REWARD::RewardData> RewardAt(const RewardList& rewards, size_t i) {
    return rewards.Has(i) ? std::optional(rewards[i]) : std::nullopt;
}

/// Both missing, or the same item and value.
bool SameRewards(const RewardList& a, const RewardList& b) {
    // Two entries are compared; a missing one equals only another missing one.
    for (size_t i = 0; i < 2; ++i)
        if (RewardAt(a, i) != RewardAt(b, i))
            return false;
    return true;
}

void OpenPlayerDetail(int32_t playerID) {
    if (const auto detail = UGUIManager::GetUI<InterPlayerDetail>())
        detail->Open(playerID);
}

// Rows keep the order in which the table yields them, and both the brackets and the merged ranges
// rest on that order.
std::vector<Shared<_TABLE_GUILD_PP_REWARD>> MemberRewardRows() {
    std::vector<Shared<_TABLE_GUILD_PP_REWARD>> rows;
    for (const auto& row : TableManager::instance().mTableGuildPPReward.Values())
        if (row)
            rows.push_back(row);
    return rows;
}

} // namespace

// A reward cell

std::string GuildRankingReward::RangeText(const _TABLE_GUILD_PP_REWARD& row) {
    // BuildRange sets the last rank to where the same reward ends: 4 and 4 give a single place, 4
    // and 10 a range.
    return row.dwGuild_PPRank == row.dwGuild_PPRank_last
               ? Localize("UI_Rangking7", row.dwGuild_PPRank)
               : Localize("UI_GuildRankingReward_RangePlace", row.dwGuild_PPRank, row.dwGuild_PPRank_last);
}

std::string GuildRankingReward::RangeText(const _TABLE_GUILD_RANK_REWARD& row) {
    // A second rank of 0 means an open end: 4 and 4 give a single place, 4 and 10 a range, 11 and
    // 0 place 11 followed by "~".
    if (row.dwGuild_Rank1 == row.dwGuild_Rank2)
        return Localize("UI_Rangking7", row.dwGuild_Rank1);
    if (row.dwGuild_Rank2 != 0)
        return Localize("UI_GuildRankingReward_RangePlace", row.dwGuild_Rank1, row.dwGuild_Rank2);
    return Localize("UI_Rangking7", row.dwGuild_Rank1) + "~";
}

template <class Rewards>
void GuildRankingReward::SetRewards(const Rewards& rewards) {
    // Loops over the slots, not the rewards, so a slot without a reward, or with item 0, is hidden
    // and cleared of what it held.
    for (size_t i = 0; i < items.size(); ++i) {
        const auto reward = RewardAt(rewards, i);
        const bool shown = reward && reward->dwItem != 0;
        items[i]->Object()->SetActive(shown);
        if (shown)
            items[i]->SetTable(reward->dwItem, reward->dwValue);
        else
            items[i]->Clear();
    }
}

void GuildRankingReward::SetTable(const _TABLE_GUILD_PP_REWARD& row) {
    text->SetText(RangeText(row));
    SetRewards(row.Reward);
}

void GuildRankingReward::SetTable(const _TABLE_GUILD_RANK_REWARD& row) {
    text->SetText(RangeText(row));
    SetRewards(row.Reward);
}

// The member reward table

std::vector<int32_t> UIGuildMemberRankingReward::BuildKeys(const std::vector<Shared<_TABLE_GUILD_PP_REWARD>>& rows) {
    // A bracket is recognised by its rank 1 row, whose join limit is the bracket's upper end. A
    // repeated limit is logged and dropped, or the popup would page through the same bracket
    // twice.
    std::vector<int32_t> found;
    for (const auto& row : rows)
        if (row && row->dwGuild_PPRank == 1) {
            if (std::ranges::count(found, row->dwRankJoinLimit) > 0)
                Log::Error("IG_Guild_PP_Reward: the bracket up to {0} has rank 1 twice", row->dwRankJoinLimit);
            else
                found.push_back(row->dwRankJoinLimit);
        }
    return found;
}

// Folds neighbouring rows with equal rewards into the first of them. If ranks 1 to 4 carry rewards
// A, B, B and C, the ids of ranks 1, 2 and 4 are listed and the row of rank 2 gets 3 as its last
// rank. This needs the bracket's rows to come in rank order.
std::vector<uint32_t> UIGuildMemberRankingReward::BuildRange(const std::vector<Shared<_TABLE_GUILD_PP_REWARD>>& rows,
                                                             int32_t key) {
    std::vector<uint32_t> listed;
    auto blank = std::make_shared<_TABLE_GUILD_PP_REWARD>();
    // Serves as the row before the first, so the loop needs no special case. Leading rows whose
    // two rewards equal the default ones are folded into it and not listed.
    blank->Reward = RewardList{{}, {}};
    _TABLE_GUILD_PP_REWARD* previous = blank.get();
    for (const auto& row : rows) {
        if (!row || row->dwRankJoinLimit != key)
            continue;
        // Writes into the shared table row, which Draw finds again by id and RangeText reads, so
        // ranges must be built before cells are drawn. Starting from the row's own rank makes a
        // rebuild give the same result.
        row->dwGuild_PPRank_last = row->dwGuild_PPRank;
        if (SameRewards(row->Reward, previous->Reward)) {
            previous->dwGuild_PPRank_last = row->dwGuild_PPRank;
            continue;
        }
        listed.push_back(row->dwID);
        previous = row.Get();
    }
    return listed;
}

size_t UIGuildMemberRankingReward::FirstIndex(const std::vector<int32_t>& keys) {
    // Limits of 2, 5 and 10 give index 1. With no limit of 3 or more, or no limits at all, the
    // result is 0.
    const auto found = std::ranges::find_if(keys, [](int32_t key) { return key >= 3; });
    return found == keys.end() ? 0 : static_cast<size_t>(found - keys.begin());
}

const std::vector<int32_t>& UIGuildMemberRankingReward::Keys() {
    // A flag rather than a test for empty, so a table without brackets is still scanned just once.
    if (!bKeys) {
        keys = BuildKeys(MemberRewardRows());
        bKeys = true;
    }
    return keys;
}

const std::vector<uint32_t>& UIGuildMemberRankingReward::Rows(int32_t key) {
    const auto found = dic.find(key);
    if (found != dic.end())
        return found->second;
    return dic[key] = BuildRange(MemberRewardRows(), key);
}

void UIGuildMemberRankingReward::OnOpen() {
    // Opening goes back to the default bracket, whatever page was left on show.
    index = FirstIndex(Keys());
    Draw();
    Object()->SetActive(true);
}

void UIGuildMemberRankingReward::Draw() {
    const std::vector<int32_t>& brackets = Keys();
    baseGuildRankingReward->Object()->SetActive(false);
    // The template has to outlive the clearing, since the new cells are cloned from it. It is
    // switched off itself, which is why the clones are switched on one by one.
    GameUtils::DestroyAllChild(scrollRect->Content()->Object(), baseGuildRankingReward->Object());
    scrollRect->SetVerticalNormalizedPosition(1);
    btnPrev->SetInteractable(index > 0);
    // Written as index + 1 because size() - 1 would wrap round on an empty list.
    btnNext->SetInteractable(index + 1 < brackets.size());
    // A table without rank-1 rows has no brackets: the popup stays empty.
    if (index >= brackets.size()) {
        textRange->SetText({});
        return;
    }
    // Brackets store upper limits, so the lower end is one above the previous limit: with limits 5
    // and 10 the pages read 1 to 5 and 6 to 10.
    const int32_t lower = index == 0 ? 1 : brackets[index - 1] + 1;
    const int32_t upper = brackets[index];
    textRange->SetText(Localize("UI_GuildRankingReward_RangeParticipants", lower, upper));
    auto& table = TableManager::instance().mTableGuildPPReward;
    for (const uint32_t id : Rows(upper)) {
        const auto row = table.Find(id);
        if (!row)
            continue;
        const Ref<GuildRankingReward> cell = Instantiate(baseGuildRankingReward, scrollRect->Content()->Object());
        cell->Object()->SetActive(true);
        cell->SetTable(*row);
    }
}

void UIGuildMemberRankingReward::OnNext() {
    // On the last bracket the index stays put and the same page is drawn again.
    if (index + 1 < Keys().size())
        ++index;
    Draw();
}

void UIGuildMemberRankingReward::OnPrev() {
    if (index > 0)
        --index;
    Draw();
}

void UIGuildMemberRankingReward::OnClose() {
    Object()->SetActive(false);
}

// The tab

std::string UIGuildMemberRanking::TimeLeftText() {
    const auto boundary = CurrentPlayer().DateTime.At(Enum::DATETIME_WEEKLY);
    if (!boundary)
        return {};
    // Past the boundary, until the day's push brings the next one, the span is empty.
    return Localize("UI_GuildRanking_EndsDays",
                    TableHelper::GetStringTimeSpan(Extensions_Struct::GetDateTime(boundary) -
                                                       GameData::Inst()->GetServerDateTimeNow(),
                                                   false, false));
}

UIGuildMemberRanking::Arrangement UIGuildMemberRanking::Arrange(const SharedList<Shared<_GUILD_POINT_RANK>>& entries,
                                                                const Shared<_GUILD_DATA>& guild, int32_t myPlayerID,
                                                                bool thisWeek) {
    Arrangement arranged;
    std::vector<Shared<_GUILD_POINT_RANK>> ordered;
    for (const auto& entry : entries)
        if (entry)
            ordered.push_back(entry);
    // Players with equal points keep the order they came in. The sort works on a local vector, so
    // the list passed in is not reordered.
    StableSort(ordered, [](const auto& a, const auto& b) { return a->llPoint > b->llPoint; });
    for (size_t i = 0; i < ordered.size(); ++i) {
        const auto& entry = ordered[i];
        arranged.total += entry->llPoint;
        auto member = Extensions_Struct::FindMember(guild, entry->nPlayerID);
        // A ranked player whom the guild does not list gets a blank record, which
        // UpdateGuildMemberItem turns into a no-information row. The points still count in the
        // total.
        if (!member)
            member = MakeShared<_GUILD_MEMBER_DATA>();
        member->Rank = entry->Rank;
        // Both tests matter: the position caps the podium at three when ranks tie, and the rank
        // keeps the medal index Rank - 1 within 0 to 2.
        if (i <= 2 && entry->Rank >= 1 && entry->Rank <= 3)
            arranged.top.push_back(member);
        else
            arranged.list.push_back(member);
    }
    const auto my = Extensions_Struct::FindPlayer(entries, myPlayerID);
    // The player's own row needs both an entry and a membership. Zero points hide it in the
    // standing view but not in this week's.
    arranged.showMy = my && Extensions_Struct::FindMember(guild, myPlayerID) && (my->llPoint != 0 || thisWeek);
    return arranged;
}

bool UIGuildMemberRanking::Send_GuildWeekReward(Callback<> response) {
    // While a request is pending a second one is not sent, and its response is dropped.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GUILD_WEEK_REWARD>())
        return false;
    const auto store = [](const _PACKET_RESPONSE_GUILD_WEEK_REWARD& reply) {
        // A reply without the guild leaves the one kept as it is.
        if (reply.GuildData)
            InterGuildMember::SetGuildData(reply.GuildData);
    };
    Network::Packets().Send_GuildWeekReward(
        Waiting<_PACKET_RESPONSE_GUILD_WEEK_REWARD>(StoreReply(store, IfSucceeded(std::move(response)))));
    return true;
}

void UIGuildMemberRanking::OnCreate() {
    guildMemberItemMy->Clear();
    for (const Ref<GuildMemberItem>& row : guildMemberItemRankers)
        row->onDetail = &OpenPlayerDetail;
    guildMemberItemMy->onDetail = &OpenPlayerDetail;
    guildMemberItemScrollerRanking->onDetail = &OpenPlayerDetail;
    guildMemberItemScrollerRanking->onDrawData = [self = Ref(this)](const Ref<GuildMemberItem>& row,
                                                                    const Shared<_GUILD_MEMBER_DATA>& member,
                                                                    int32_t /*index*/) {
        if (self)
            self->UpdateGuildMemberItem(row, member);
    };
}

void UIGuildMemberRanking::UpdateData() {
    textDate->SetText(TimeLeftText());

    const Shared<_GUILD_DATA>& guild = InterGuildMember::GuildData();
    const Shared<_GUILD_MEMBER_DATA>& me = InterGuildMember::MyGuildMemberData();
    // Hidden until shown otherwise: the button comes back only if the player's entry in the
    // standing ranks has points.
    btnReward->Object()->SetActive(false);
    btnReward->SetInteractable(false);
    goRewardNew->SetActive(false);
    const auto myEntry =
        guild ? Extensions_Struct::FindPlayer(guild->GuildPointRank, GameData::Inst()->playerID) : nullptr;
    if (myEntry && myEntry->llPoint != 0) {
        btnReward->Object()->SetActive(true);
        // A claimed reward leaves the button visible but inert, with other text. A missing member
        // record counts as unclaimed.
        const bool claimed = me && me->nWeekRankingReward != 0;
        btnReward->SetInteractable(!claimed);
        goRewardNew->SetActive(!claimed);
        if (textReward)
            textReward->SetText(Localize(claimed ? "IG_string_szText_109" : "UI_GuildRanking_GetRewards"));
    }

    // Everyone the guild lists is ranked, applicants too, as the boss tab ranks them.
    currentSeason = SharedList<Shared<_GUILD_POINT_RANK>>::Make();
    if (guild)
        for (const auto& member : guild->GuildMember)
            if (member) {
                auto entry = MakeShared<_GUILD_POINT_RANK>();
                entry->nPlayerID = member->nPlayerID;
                entry->llPoint = member->llPoint;
                currentSeason.Add(entry);
            }
    // The new entries were given just an id and points. Their ranks must be set before
    // UpdateMember, because Arrange and the rows read them.
    Extensions_Struct::UpdateRank(currentSeason);

    UpdateMember();
    BadgeManager::InstanceCheck("InterGuildMember.BadgeRankingReward");
}

// Arrange and UpdateGuildMemberItem both take their entries from here, so the order and the
// figures in the rows agree. With no view chosen, or no guild in the standing view, the list is
// null.
SharedList<Shared<_GUILD_POINT_RANK>> UIGuildMemberRanking::ShownEntries() const {
    switch (currentTab) {
    case View::ThisWeek: return currentSeason;
    case View::Standing:
        if (const Shared<_GUILD_DATA>& guild = InterGuildMember::GuildData())
            return guild->GuildPointRank;
        return {};
    case View::None: break;
    }
    return {};
}

void UIGuildMemberRanking::UpdateMember() {
    // Everything is switched off first, so a podium shorter than the last one leaves no old rows
    // or medals behind.
    guildMemberItemMy->Object()->SetActive(false);
    for (const Ref<GuildMemberItem>& row : guildMemberItemRankers)
        row->Object()->SetActive(false);
    for (const Ref<Image>& medal : rankerMedals)
        medal->Object()->SetActive(false);
    guildMemberItemScrollerRanking->list = SharedList<Shared<_GUILD_MEMBER_DATA>>::Make();

    Arrangement arranged;
    if (currentTab != View::None) {
        const Shared<_GUILD_DATA>& guild = InterGuildMember::GuildData();
        const int32_t myID = GameData::Inst()->playerID;
        arranged = Arrange(ShownEntries(), guild, myID, currentTab == View::ThisWeek);
        for (size_t i = 0; i < arranged.top.size() && i < guildMemberItemRankers.size(); ++i) {
            const Ref<GuildMemberItem>& row = guildMemberItemRankers[i];
            row->Object()->SetActive(true);
            row->SetData(arranged.top[i]);
            UpdateGuildMemberItem(row, arranged.top[i]);
            if (i < rankerMedals.size()) {
                rankerMedals[i]->Object()->SetActive(true);
                // The rank picks the sprite, not the position, so members of equal rank show the
                // same medal.
                GameData::SetAtlasImage(rankerMedals[i], "UIAtlas",
                                        GameData::RankSpriteName[static_cast<size_t>(arranged.top[i]->Rank - 1)]);
            }
        }
        guildMemberItemScrollerRanking->list = SharedList<Shared<_GUILD_MEMBER_DATA>>(arranged.list);
        if (arranged.showMy) {
            const auto me = Extensions_Struct::FindMember(guild, myID);
            guildMemberItemMy->Object()->SetActive(true);
            guildMemberItemMy->SetData(me);
            guildMemberItemMy->SetBGType(1);
            UpdateGuildMemberItem(guildMemberItemMy, me);
        }
    }
    guildMemberItemScrollerRanking->ReloadData(0);
    // This part also runs with no view chosen: the lists are then empty, the total is 0 and the
    // podium's notice shows. The list's notice belongs to the standing view alone.
    goEmptyMessageRank->SetActive(arranged.top.empty());
    goEmptyMessage->SetActive(currentTab == View::Standing && arranged.list.empty());
    textTotalPoint->SetText(GameUtils::GetDigitNumber(arranged.total));
}

void UIGuildMemberRanking::UpdateGuildMemberItem(const Ref<GuildMemberItem>& row,
                                                 const Shared<_GUILD_MEMBER_DATA>& member) const {
    if (!row || !member)
        return;
    const Ref<Image>& image = row->ImageLeft();
    const Ref<Text>& left = row->TextLeftInfo();
    const Ref<Text>& value = row->TextItemValue();
    if (image)
        image->Object()->SetActive(false);
    // Id 0 marks the blank record Arrange makes for a player the guild does not list, so there are
    // no points to look up.
    if (member->nPlayerID == 0) {
        row->Clear();
        row->SetMessage(Localize("UI_Guild_Leave_NoInfo"));
        return;
    }
    const auto entry = Extensions_Struct::FindPlayer(ShownEntries(), member->nPlayerID);
    if (entry) {
        if (value)
            value->SetText(GameUtils::GetDigitNumber(entry->llPoint));
        if (left)
            left->SetText({});
        // An entry with zero points does not return here but falls through to the
        // not-participating text, its value already set. A player without an entry gets "0" and
        // the same text.
        if (entry->llPoint != 0) {
            if (entry->Rank >= 1 && entry->Rank <= 3) {
                if (image) {
                    image->Object()->SetActive(true);
                    GameData::SetAtlasImage(image, "UIAtlas",
                                            GameData::RankSpriteName[static_cast<size_t>(entry->Rank - 1)]);
                }
            } else if (left) {
                left->SetText(Localize("UI_Rangking7", entry->Rank));
            }
            return;
        }
    } else if (value) {
        value->SetText("0");
    }
    if (left)
        left->SetText("<color=#a0a0a0>" + Localize("UI_NotParticipating"));
}

void UIGuildMemberRanking::OnTab1(bool on) {
    // The toggle going off is ignored, so the view last chosen stays until another is switched on.
    if (!on)
        return;
    currentTab = View::ThisWeek;
    // Draws from the entries UpdateData last built; switching views recomputes no points.
    UpdateMember();
}

void UIGuildMemberRanking::OnTab2(bool on) {
    if (!on)
        return;
    currentTab = View::Standing;
    UpdateMember();
}

void UIGuildMemberRanking::OnReward() {
    // UpdateData serves as the response, so the button is redrawn from the stored guild. If a
    // claim is already pending, the press has no effect.
    Send_GuildWeekReward(Bind(this, &UIGuildMemberRanking::UpdateData));
}

void UIGuildMemberRanking::OnHelp() {
    // Loaded on first use and kept. Without an InterBase above the tab it stays null and the press
    // does nothing.
    if (!uiGuildMemberRankingReward)
        if (const auto panel = GetComponentInParent<InterBase>())
            uiGuildMemberRankingReward =
                panel->LoadUI<UIGuildMemberRankingReward>(UIGuildMemberRankingReward::kTemplate);
    if (uiGuildMemberRankingReward)
        uiGuildMemberRankingReward->OnOpen();
}

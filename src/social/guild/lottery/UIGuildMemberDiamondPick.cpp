/*
 * Keeps a small grid with a row per lottery tier and draws the tab from it. The share and
 * head-count columns are filled from the tier table at creation; the prize and drawn columns are
 * recomputed from the guild on an update, so SetTable has to run before UpdateTable. UpdateData is
 * the one redraw path: switching a list on and a finished draw both end there, and it also refills
 * the two member lists and sets the draw button. The drawn list's row callback reads the same
 * grid.
 */
#include "social/guild/lottery/UIGuildMemberDiamondPick.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/contents/GuildData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/GreyedHint.h"
#include "ui/hints/HelpPopup.h"
#include "ui/panels/UGUIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Zelqor::Struct;

DEFINE_TYPE(UIGuildMemberDiamondPick);
DEFINE_TYPE(UIGuildMemberDiamondPick::RateData);

namespace {

// Guards the grid against ids and picks that would index outside it; 0 to 5 pass.
bool InRange(int64_t tier) {
    return tier >= 0 && tier < UIGuildMemberDiamondPick::TierCount;
}

void OpenPlayerDetail(int32_t playerID) {
    if (const auto detail = UGUIManager::GetUI<InterPlayerDetail>())
        detail->Open(playerID);
}

} // namespace

int64_t UIGuildMemberDiamondPick::Prize(int64_t pot, int64_t rate) {
    // The product is taken exactly and then to single precision; a hundredth of it rounds half to even.
    const auto product = static_cast<float>(static_cast<__int128>(pot) * rate);
    const double prize = std::nearbyint(static_cast<double>(product * 0.01f));
    // The limit lies just under the 64-bit maximum of about 9.22e18, so the cast is reached only
    // by values that fit; larger ones are clamped.
    constexpr double kLimit = 9.2e18;
    return prize >= kLimit    ? std::numeric_limits<int64_t>::max()
           : prize <= -kLimit ? std::numeric_limits<int64_t>::min()
                              : static_cast<int64_t>(prize);
}

void UIGuildMemberDiamondPick::SetTable(Table& table, std::array<bool, TierCount>& hasTier) {
    // Cleared first, so tiers without a table row read 0 and no values from an earlier call
    // survive.
    table = {};
    hasTier = {};
    for (const auto& row : TableManager::instance().mTableGuildDiamondpick.Values()) {
        if (!row || !InRange(row->dwID))
            continue;
        table[row->dwID][kRate] = row->dwDiaGetRate;
        table[row->dwID][kPickPeople] = row->dwPickPeople;
        hasTier[row->dwID] = true;
    }
}

void UIGuildMemberDiamondPick::UpdateTable(Table& table, int64_t pot,
                                           const SharedList<Shared<_GUILD_MEMBER_DATA>>& members) {
    // Starts at 1, as row 0 stands for the members who have not drawn; its prize stays the 0 that
    // SetTable left.
    for (int32_t tier = 1; tier < TierCount; ++tier)
        table[tier][kPrize] = Prize(pot, table[tier][kRate]);
    // Reset before counting, or a second update would add to the first.
    for (auto& row : table)
        row[kDrawn] = 0;
    for (const auto& member : members)
        if (member && member->IsMember() && InRange(member->nPickIndex))
            ++table[member->nPickIndex][kDrawn];
}

// Exactly 24 hours gives 1.0 and fails; a second more passes. Without a member record there is no
// draw.
bool UIGuildMemberDiamondPick::CanDraw(const Shared<_GUILD_MEMBER_DATA>& me, DateTime now) {
    return me && me->nPickIndex == 0 && (now - me->GetJoinTime()).TotalDays() > 1;
}

void UIGuildMemberDiamondPick::OnCreate() {
    SetTable(table, hasTier);
    for (const Ref<GuildMemberItemScroller>& list : {guildMemberItemScrollerDraw, guildMemberItemScrollerRanking}) {
        list->Object()->SetActive(false);
        list->onDetail = &OpenPlayerDetail;
    }
    guildMemberItemScrollerDraw->onDrawData =
        [self = Ref(this)](const Ref<GuildMemberItem>& row, const Shared<_GUILD_MEMBER_DATA>& member, int32_t index) {
            if (self)
                self->DrawDrawnRow(row, member, index);
        };
    guildMemberItemScrollerRanking->onDrawData = &DrawRankingRow;
}

void UIGuildMemberDiamondPick::UpdateData() {
    const Shared<_GUILD_DATA>& guild = InterGuildMember::GuildData();
    nSumUseDia = guild ? guild->nSumUseDia : 0;
    textBeforeQuantity->SetText(GameUtils::GetDigitNumber(nSumUseDia));

    const SharedList<Shared<_GUILD_MEMBER_DATA>> members = guild ? guild->GuildMember : nullptr;
    UpdateTable(table, nSumUseDia, members);
    for (size_t k = 0; k < rateDatas.size(); ++k) {
        const Ref<RateData>& rate = rateDatas[k];
        // Every view shows its grid row, row 0 (the members who have not drawn) too.
        const bool shown = k < table.size();
        // A view beyond the six grid rows is hidden rather than filled.
        rate->Object()->SetActive(shown);
        if (!shown)
            continue;
        const auto& row = table[k];
        rate->textRate->SetText(Format("{0}%", row[kRate]));
        rate->textReward->SetText(GameUtils::GetDigitNumber(row[kPrize]));
        rate->textPeoples->SetText(Format("{0}/{1}", row[kDrawn], row[kPickPeople]));
    }

    const Shared<_GUILD_MEMBER_DATA>& me = InterGuildMember::MyGuildMemberData();
    const bool canDraw = CanDraw(me, GameData::Inst()->GetServerDateTimeNow());
    button->SetInteractable(canDraw);
    // The hint is empty when the draw is open or there is no member record. Otherwise an earlier
    // draw is given as the reason before the one-day wait.
    GreyedHint::Say(button, canDraw || !me        ? std::string()
                            : me->nPickIndex != 0 ? Localize("UI_Guild_Lottery_drawnAlready")
                                                  : Localize("UI_Guild_Lottery_afterADay"));
    requirementsMessage->SetActive(nSumUseDia < MinimumPot);

    auto drawn = SharedList<Shared<_GUILD_MEMBER_DATA>>::Make();
    auto spent = SharedList<Shared<_GUILD_MEMBER_DATA>>::Make();
    for (const auto& member : members) {
        if (!member || !member->IsMember())
            continue;
        spent.Add(member);
        if (member->nPickIndex != 0)
            drawn.Add(member);
    }
    // Highest tier id first here, biggest spender first below. std::sort promises no order among
    // equals, so ties may change places. Null entries were dropped above, which lets the
    // comparisons dereference.
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a->nPickIndex > b->nPickIndex; });
    std::sort(spent.begin(), spent.end(), [](const auto& a, const auto& b) { return a->nUseDia > b->nUseDia; });
    guildMemberItemScrollerDraw->list = drawn;
    guildMemberItemScrollerRanking->list = spent;

    // Only a list on show is reloaded; the other gets its rows when its tab is switched on, which
    // runs UpdateData again.
    if (guildMemberItemScrollerDraw->Object()->ActiveSelf())
        guildMemberItemScrollerDraw->ReloadData(0);
    else if (guildMemberItemScrollerRanking->Object()->ActiveSelf())
        guildMemberItemScrollerRanking->ReloadData(0);
}

void UIGuildMemberDiamondPick::DrawDrawnRow(const Ref<GuildMemberItem>& row, const Shared<_GUILD_MEMBER_DATA>& member,
                                            int32_t /*index*/) const {
    if (!row || !member)
        return;
    // A pick the tiers do not know keeps the row's own figures.
    if (!InRange(member->nPickIndex))
        return;
    const auto& tier = table[member->nPickIndex];
    if (const Ref<Text>& left = row->TextLeftInfo())
        left->SetText(Format("{0}%", tier[kRate]));
    if (const Ref<Text>& value = row->TextItemValue())
        value->SetText(GameUtils::GetDigitNumber(tier[kPrize]));
}

void UIGuildMemberDiamondPick::DrawRankingRow(const Ref<GuildMemberItem>& row,
                                              const Shared<_GUILD_MEMBER_DATA>& /*member*/, int32_t index) {
    if (!row)
        return;
    const bool medal = index >= 0 && index < static_cast<int32_t>(GameData::RankSpriteName.size());
    if (const Ref<Image>& image = row->ImageLeft()) {
        // Set both ways, so a row drawn earlier at a medal place does not keep its image. Rows
        // past the rank sprites show their place as text, counted from 1.
        image->Object()->SetActive(medal);
        if (medal)
            GameData::SetAtlasImage(image, "UIAtlas", GameData::RankSpriteName[static_cast<size_t>(index)]);
    }
    if (const Ref<Text>& left = row->TextLeftInfo())
        left->SetText(medal ? std::string() : Localize("UI_Rangking7", index + 1));
}

void UIGuildMemberDiamondPick::OnTab0(bool on) {
    // Switched on before UpdateData, which reloads only an active list.
    guildMemberItemScrollerDraw->Object()->SetActive(on);
    if (on)
        UpdateData();
}

void UIGuildMemberDiamondPick::OnTab1(bool on) {
    guildMemberItemScrollerRanking->Object()->SetActive(on);
    if (on)
        UpdateData();
}

void UIGuildMemberDiamondPick::OnButton() {
    InterGuildMember::Send_GetGuildDia(Bind(this, &UIGuildMemberDiamondPick::OnDrawn));
}

// Callback of the draw request. The redraw closes the button if the member record now holds a
// pick, and the badge is checked afterwards.
void UIGuildMemberDiamondPick::OnDrawn() {
    UpdateData();
    BadgeManager::InstanceCheck("InterGuildMember.BadgeLottery");
}

void UIGuildMemberDiamondPick::OnHelp() {
    ShowHelpPopup("UI_Guild_Dia");
}

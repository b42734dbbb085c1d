/*
 * Fetches the server's guild boss damage ranking and shows it in a popup with the player's own
 * row. OnOpen sends the request, OnRanking stores the answer, and only then does the response
 * callback show the popup and reload the list. The scroller draws its recycled rows straight from
 * the stored list, so the list has to be assigned before ReloadData runs.
 */
#include "social/guild/boss/UIGuildMemberBossRanking.h"

#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/web/Leaderboard.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/GuildWidgets.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(GuildBossRankItemScroller);
DEFINE_TYPE(UIGuildMemberBossRanking);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

/// What the list of damage is made to scroll through; a longer ranking is refused.
constexpr size_t kMostRankingRows = 5000;

void OpenDetail(int32_t playerID) {
    if (const auto sheet = UGUIManager::GetUI<InterPlayerDetail>())
        sheet->Open(playerID);
}

} // namespace

// The list

void GuildBossRankItemScroller::OnCreate() {
    scroller = GetComponent<UIReuseScrollContainer>();
    scroller->Init();
    heightCell = static_cast<float>(scroller->ItemSize());
    scroller->onResetData = Bind(this, &GuildBossRankItemScroller::OnRow);
    scroller->onUpdateData = Bind(this, &GuildBossRankItemScroller::OnRow);
    // Hidden until ReloadData knows whether the ranking is empty.
    textEmpty->Object()->SetActive(false);
}

void GuildBossRankItemScroller::ReloadData(float scrollPositionFactor) {
    if (!scroller)
        return;
    const auto count = static_cast<int32_t>(list.size());
    textEmpty->Object()->SetActive(count == 0);
    scroller->SetItemCount(count, 0);
    scroller->UpdateItem();
    // A factor of 0 goes to the first row and 1 to the last; the max keeps an empty ranking at
    // index 0.
    scroller->ScrollTo(static_cast<int32_t>(scrollPositionFactor * static_cast<float>(std::max(count - 1, 0))));
}

void GuildBossRankItemScroller::OnRow(int32_t index, const Ref<SceneObject>& row) {
    if (!row || index < 0 || static_cast<size_t>(index) >= list.size()) {
        if (row)
            row->SetActive(false);
        return;
    }
    row->SetActive(true);
    row->SetName("rank" + std::to_string(index));
    if (const auto item = row->GetComponent<GuildMemberItem>()) {
        // The row may have shown another player, so it is cleared before the new data goes in.
        item->Clear();
        item->onDetail = onDetail;
        // Points into `list`, whose elements are replaced when a new ranking is assigned; the rows
        // are therefore drawn again after that.
        item->SetData(&list[static_cast<size_t>(index)]);
    }
}

// The popup

void UIGuildMemberBossRanking::OnCreate() {
    guildMemberItemMy->onDetail = &OpenDetail;
    guildMemberItemScrollerRanking->onDetail = &OpenDetail;
}

void UIGuildMemberBossRanking::OnOpen() {
    // The popup stays hidden until the ranking has come, and a failed request never shows it. The
    // callback checks its reference because the popup may be gone by the time the answer arrives.
    RequestRanking([self = Ref(this)] {
        if (!self)
            return;
        self->Object()->SetActive(true);
        self->guildMemberItemScrollerRanking->ReloadData(0);
    });
}

void UIGuildMemberBossRanking::OnClose() {
    Object()->SetActive(false);
}

void UIGuildMemberBossRanking::RequestRanking(Callback<> response) {
    InterWait::Show(true, false, 2);
    const Network::WebBody body{{"playerid", GameData::Inst()->playerID}};
    Network::Leaderboard::instance()->Request(
        "loadplayerbossdamageranking", body,
        [self = Ref(this), response](Network::WebOutcome outcome, const Network::WebReply& reply) {
            // Comes before the other checks, so the waiting display ends even if the request
            // failed or the popup no longer exists.
            InterWait::Show(false);
            if (self)
                self->OnRanking(outcome, reply, response);
        },
        {{"rankingdata", kMostRankingRows}});
}

// Runs `response` only when there are rows to show. A failed request, a blank ranking or one that
// cannot be read returns without it, and OnOpen then leaves the popup as it was.
void UIGuildMemberBossRanking::OnRanking(Network::WebOutcome outcome, const Network::WebReply& reply,
                                         const Callback<>& response) {
    if (outcome != Network::WebOutcome::OK)
        return;
    const int32_t seqID = reply.Int("seq_id");
    if (seqID != 0) {
        // A repeated sequence number means the answer is not read again, and the response works
        // with the rows already kept. An answer numbered 0 skips this test and is read each time.
        if (seqID == lastSeqID) {
            if (response)
                response();
            return;
        }
        lastSeqID = seqID;
    }

    // The player's own entry sits at the top level of the reply, beside the rows under
    // "rankingdata". If it cannot be read, the default has playerid 0 and is filled in below.
    own = reply.As<BossRankingData>().value_or(BossRankingData());
    if (own.playerid == 0) {
        if (const auto& player = GameData::Inst()->UserData()) {
            own.level = static_cast<int32_t>(player->llPoint.At(LEVEL));
            own.level2 = static_cast<int32_t>(player->llPoint.At(LEVEL2));
            own.nickname = player->szNickName;
            own.playerid = player->dwPlayerID;
            own.profileid = player->nProfileID;
        }
        // The identity comes from the local player, but damage and rank stay at 0, as the server
        // gave no entry.
        own.unit = 0;
        own.damage = 0;
        own.ranking = 0;
    }
    guildMemberItemMy->Clear();
    // `own` is a member and not a local, so the address handed to the row outlives this call.
    guildMemberItemMy->SetData(&own);
    guildMemberItemMy->SetBGType(1);

    if (reply.IsBlank("rankingdata"))
        return;
    const auto entries = reply.Read<std::vector<BossRankingData>>("rankingdata");
    if (!entries)
        return;
    guildMemberItemScrollerRanking->list = *entries;
    if (response)
        response();
}

/*
 * Fills the ranking window: the leading players on cards, the others in a recycled list, the
 * player's own line, and the daily stage rewards. Opening the window sends two independent
 * requests, one for the ranking and one for the service step that limits the reward rows. UIRank
 * keeps the resulting lists, and the two scrollers read them by index whenever a row has to be
 * drawn, so a list must be filled before its scroller reloads. Claiming a reward updates the
 * player record first, then the button and the red dot, which both depend on it.
 */
#include "social/ranking/InterRank.h"

#include "engine/os/Device.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"
#include "net/web/WebReply.h"
#include "protocol/packets/contents/DailyPackets.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/world/GuildRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/StoreReply.h"
#include "ui/UILevelInfo.h"
#include "ui/UILocalization.h"
#include "ui/lists/UIReuseScrollContainer.h"

#include <cstdlib>

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

DEFINE_TYPE(UIRankItem);
DEFINE_TYPE(UIStageRewardItem);
DEFINE_TYPE(UserProfileScroller);
DEFINE_TYPE(RankRewardScroller);
DEFINE_TYPE(UIRank);
DEFINE_TYPE(InterRank);

namespace {

// Spells the class and the reflected operation of the check at the end of this file, so a rename
// there has to reach this string too.
constexpr std::string_view kStageRewardBadge = "InterRank.BadgeCheckStageReward";
/// The daily stage reward is offered from this stage of the first chapter on.
constexpr int32_t kFirstRewardStage = 50;
/// What the ranking's list is made to scroll through; a longer ranking is refused.
constexpr size_t kMostRankingRows = 5000;

/// A `_TABLE_PROFILE` picture, or none, so that a reused row keeps no other player's.
void ShowProfileImage(const Ref<Image>& image, int64_t profileID) {
    // The wide signed parameter takes both the unsigned profile ids and the signed guild marks
    // without changing their value. Zero and negative ids skip the lookup and hide the image.
    const auto row =
        profileID > 0 ? TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(profileID)) : nullptr;
    image->Object()->SetActive(row != nullptr);
    if (row)
        GameData::SetAtlasImage(image, "Profile", row->szImage);
}

bool HasGuild(const RankData& data) {
    return !data.guildname.empty() && data.guildname != "None";
}

// Ties references instead of copying, so the result is valid only while `data` lives. OnRanking
// compares two of them within one expression.
auto GuildMark(const RankData& data) {
    return std::tie(data.guildname, data.guildflag, data.guildemblem);
}

} // namespace

// A ranked player

std::string UIRankItem::GetTitle(uint32_t titleID) {
    return GameData::GetColorTitle(static_cast<int32_t>(titleID));
}

std::string UIRankItem::SetStage(uint32_t zoneID) {
    const auto zone = TableManager::instance().mTableZone.Find(zoneID);
    return zone ? Format("{0} - {1}", zone->dwZoneChapter, zone->dwZoneStage) : "null";
}

void UIRankItem::SetProfile(uint32_t profileID) {
    ShowProfileImage(profileImage, profileID);
}

void UIRankItem::SetData(const RankData& data) {
    // The copy is what OnRanking later compares with the current guild name and marks; the player
    // id serves the tap in OnDescription.
    rankData = data;
    playerid = data.playerid;
    nickname->SetText(RichText::Literal(data.nickname));
    uiLevelInfo->SetLevel(data.level, data.level2);

    // With no first title the second stands alone, without a leading space.
    title_1->SetText(data.title_1 != 0 ? GetTitle(data.title_1) + " " + GetTitle(data.title_2)
                                       : GetTitle(data.title_2));
    maxzoneid->SetText(SetStage(data.maxzoneid));
    ranking->SetText(Localize("UI_Rangking7", data.ranking));

    // A recycled row may still show another player's change, so all the marks are hidden before
    // one is chosen.
    for (const Ref<Text>& change : oldRanking)
        change->Object()->Parent()->SetActive(false);
    // Picks the mark by sign: a change of 3 shows the first with "3", -2 shows the second with
    // "2", and 0 shows the third, whose text is left alone. A mark that the layout lacks is
    // skipped.
    const size_t shown = data.oldranking > 0 ? 0 : data.oldranking < 0 ? 1 : 2;
    if (shown < oldRanking.size()) {
        oldRanking[shown]->Object()->Parent()->SetActive(true);
        // Widened to 64 bits first, because the absolute value of the lowest 32-bit number does
        // not fit in 32 bits.
        if (data.oldranking != 0)
            oldRanking[shown]->SetText(std::to_string(std::abs(int64_t{data.oldranking})));
    }

    const bool guild = HasGuild(data);
    // Without a guild the whole layout is hidden, so the name and marks from the row's previous
    // use need no clearing.
    guildLayout->SetActive(guild);
    if (guild) {
        guildname->SetText(RichText::Literal(data.guildname));
        ShowProfileImage(guildIconFlag, data.guildflag);
        ShowProfileImage(guildIconEmblem, data.guildemblem);
    }
    SetProfile(data.profileid);
}

void UIRankItem::SetDataLocal() {
    const auto& player = CurrentPlayer();
    // Resetting the entry and the id makes this line count as unranked: OnDescription opens
    // nothing for id 0, and a later guild comparison starts from empty marks.
    rankData = {};
    playerid = 0;
    nickname->SetText(RichText::Literal(player.szNickName));
    uiLevelInfo->SetLevel(player.llPoint.At(LEVEL), player.llPoint.At(LEVEL2));
    maxzoneid->SetText(SetStage(static_cast<uint32_t>(player.nMaxZone)));
    ranking->SetText("-");
    for (const Ref<Text>& change : oldRanking)
        change->Object()->Parent()->SetActive(false);
    guildname->SetText({});
    guildIconFlag->Object()->SetActive(false);
    guildIconEmblem->Object()->SetActive(false);
    title_1->SetText({});
    ShowProfileImage(profileImage, player.nProfileID);
}

void UIRankItem::OnDescription() {
    if (playerid != 0)
        UGUIManager::GetUI<InterPlayerDetail>()->Open(static_cast<int32_t>(playerid));
}

// A reward row

std::string UIStageRewardItem::SetStage(int32_t zoneID) {
    const auto [chapter, stage] = TableHelper::GetChapterStage(zoneID);
    return Localize("UI_Rangking3", chapter, stage);
}

void UIStageRewardItem::SetData(uint32_t indexID) {
    auto& tables = TableManager::instance();
    const auto row = tables.mTableRanking.Find(indexID);
    // Rows are reused, so a missing key has to empty every part; otherwise the previous reward
    // would stay visible.
    if (!row) {
        condition1->SetText({});
        condition2->SetText({});
        condition3->SetText({});
        baseItem->Clear();
        currentActiveReward->SetActive(false);
        return;
    }
    condition1->SetText(SetStage(row->dwRangkCondition1));
    condition2->SetText(SetStage(row->dwRangkCondition2));
    // The rate is taken from the first zone of the range. It is divided by 100 and shown with one
    // decimal, so 1250 becomes "12.5".
    if (const auto reward = tables.mTableZoneReward.Find(static_cast<uint32_t>(row->dwRangkCondition1)))
        condition3->SetText(Localize("UI_Stage11", Format("{0:F1}", static_cast<float>(reward->dwRubyrate) / 100.0f)));
    else
        condition3->SetText({});
    baseItem->SetTableCount(row->dwCompensationReward, row->dwCompensationCount);

    const int32_t today = CurrentPlayer().nDailyMaxZone;
    // Both ends belong to the range: with conditions 101 and 150, a furthest zone of 150 today
    // still marks this row. A zone between two ranges marks neither.
    const bool current = row->dwRangkCondition1 <= today && today <= row->dwRangkCondition2;
    baseItem->NotExist(!current);
    currentActiveReward->SetActive(current);
}

// The lists

void UserProfileScroller::OnCreate() {
    list = GetComponent<UIReuseScrollContainer>();
    list->Init();
    heightCell = static_cast<float>(list->ItemSize());
    // Both list events go to the same handler, so a row is filled alike whichever of them asks for
    // it.
    list->onResetData = Bind(this, &UserProfileScroller::OnRow);
    list->onUpdateData = Bind(this, &UserProfileScroller::OnRow);
}

// The count is set before the rows are redrawn and scrolled, since OnRow and the target index
// depend on the current list. The factor runs over the last index: 0.5 with 11 rows scrolls to row
// 5. The lower bound of 0 keeps an empty list from asking for row -1.
void UserProfileScroller::ReloadData(float scrollPositionFactor) {
    const int32_t count = static_cast<int32_t>(uiRank->ListRankData().size());
    list->SetItemCount(count, 0);
    list->UpdateItem();
    list->ScrollTo(static_cast<int32_t>(scrollPositionFactor * static_cast<float>(std::max(count - 1, 0))));
}

void UserProfileScroller::OnRow(int32_t index, const Ref<SceneObject>& row) {
    const auto& entries = uiRank->ListRankData();
    // The list may ask for an index outside the data; such a row is hidden instead of keeping old
    // contents.
    if (!row || index < 0 || static_cast<size_t>(index) >= entries.size()) {
        if (row)
            row->SetActive(false);
        return;
    }
    row->SetActive(true);
    if (const auto item = row->GetComponent<UIRankItem>())
        item->SetData(entries[static_cast<size_t>(index)]);
}

void RankRewardScroller::OnCreate() {
    list = GetComponent<UIReuseScrollContainer>();
    list->Init();
    heightCell = static_cast<float>(list->ItemSize());
    list->onResetData = Bind(this, &RankRewardScroller::OnRow);
    list->onUpdateData = Bind(this, &RankRewardScroller::OnRow);
}

// Each showing reads the reward keys again, which is how rows that arrived while the tab was
// hidden get displayed.
void RankRewardScroller::OnEnable() {
    ReloadData(0);
}

void RankRewardScroller::ReloadData(float scrollPositionFactor) {
    // The list is set in OnCreate; a reload before that does nothing.
    if (!list)
        return;
    const int32_t count = static_cast<int32_t>(uiRank->ListRewardData().size());
    list->SetItemCount(count, 0);
    list->UpdateItem();
    list->ScrollTo(static_cast<int32_t>(scrollPositionFactor * static_cast<float>(std::max(count - 1, 0))));
}

// Carries out a jump requested through JumpIndex. Waiting for the late update lets a reload to the
// top earlier in the same frame finish first, which would otherwise undo the jump. Resetting the
// index makes each request run once, so the player can scroll freely afterwards.
void RankRewardScroller::OnLateUpdate() {
    if (jumpIndex <= 0)
        return;
    list->ScrollTo(jumpIndex);
    jumpIndex = -1;
}

void RankRewardScroller::OnRow(int32_t index, const Ref<SceneObject>& row) {
    const auto& keys = uiRank->ListRewardData();
    if (!row || index < 0 || static_cast<size_t>(index) >= keys.size()) {
        if (row)
            row->SetActive(false);
        return;
    }
    row->SetActive(true);
    row->SetName(std::to_string(index));
    if (const auto item = row->GetComponent<UIStageRewardItem>())
        item->SetData(keys[static_cast<size_t>(index)]);
}

// The view

void UIRank::OnCreate() {
    // The own line and the cards stay hidden until a ranking reply fills them, so the layout's
    // placeholder contents do not show.
    myRankItem->Object()->SetActive(false);
    rankItem->Object()->SetActive(false);
    for (const Ref<UIRankItem>& card : highRanker)
        card->Object()->SetActive(false);
    if (GameData::Inst()->DeviceLanguage() != static_cast<int32_t>(SystemLanguage::Korean)) {
        // The key has to be replaced before the update, which draws the text from it.
        uiLocal->tableKey = "UI_Rangking9";
        uiLocal->UpdateLocalize();
    }
}

void UIRank::SetRank() {
    if (!toggleTab.empty())
        toggleTab[0]->SetIsOn(true);
    // The callback holds the scroller, not the view, and tests it because the reply may come after
    // the window is gone.
    SetRanking([scroller = userProfileScroller] {
        if (scroller)
            scroller->ReloadData(0);
    });
    SetRevReward();
}

// The reply is handled only if the view still exists. The limit on "rankingdata" goes with the
// request, so OnRanking does not check the size itself.
void UIRank::SetRanking(Callback<> response) {
    const Network::WebBody body{{"playerid", GameData::Inst()->playerID}};
    Network::Leaderboard::instance()->Request(
        "loadplayerranking", body,
        [self = Ref(this), response](Network::WebOutcome outcome, const Network::WebReply& reply) {
            if (self)
                self->OnRanking(outcome, reply, response);
        },
        {{"rankingdata", kMostRankingRows}});
}

// A failed request changes nothing on screen. Otherwise the own line is brought up to date first,
// then the version decides whether the cards and the list have to be rebuilt.
void UIRank::OnRanking(Network::WebOutcome outcome, const Network::WebReply& reply, const Callback<>& response) {
    if (outcome != Network::WebOutcome::OK)
        return;
    // A reply without a readable own entry gives a default one, whose player id 0 makes FillOwnRow
    // use the client state.
    RankData own = reply.As<RankData>().value_or(RankData());
    // The guild's name or marks may have changed since the server ranked, or since the own line was drawn: the line
    // shows them as they are now, also when the ranking itself is unchanged and nothing else is drawn again.
    InterGuildMember::OwnGuildMark(own.guildname, own.guildflag, own.guildemblem);
    if (GuildMark(own) != GuildMark(myRankItem->rankData))
        FillOwnRow(own);

    // Version 0 means none, so it is neither compared nor remembered and such a reply is always
    // processed in full. A repeated version keeps the cards and the list and only runs the
    // callback, which for SetRank reloads the list from the top.
    if (own.seq_id != 0) {
        if (own.seq_id == lastSeqID) {
            if (response)
                response();
            return;
        }
        lastSeqID = own.seq_id;
    }

    FillOwnRow(own);
    myRankItem->Object()->SetActive(true);

    // With no ranking data the cards and the list keep what they had, and the callback is not run.
    if (reply.IsBlank("rankingdata"))
        return;

    listRankData.clear();
    const auto entries = reply.Read<std::vector<RankData>>("rankingdata").value_or(std::vector<RankData>());
    for (size_t i = 0; i < entries.size(); ++i) {
        // A top-three entry past the cards, which the server does not send, is listed rather than lost.
        if (entries[i].ranking < 4 && i < highRanker.size()) {
            const Ref<UIRankItem>& card = highRanker[i];
            card->SetData(entries[i]);
            card->Object()->SetActive(true);
            card->SetEnabled(false);
            card->SetEnabled(true);
        } else {
            listRankData.push_back(entries[i]);
        }
    }
    if (response)
        response();
}

void UIRank::FillOwnRow(const RankData& own) {
    if (own.playerid != 0)
        myRankItem->SetData(own);
    else
        myRankItem->SetDataLocal();
}

// Only fills the list of keys; the reward scroller picks them up when it is enabled. If the
// request fails, the earlier keys stay.
void UIRank::SetRevReward() {
    Network::ControlService::instance()->RequestServiceStep(
        [self = Ref(this)](Network::WebOutcome outcome, const Network::WebReply& reply) {
            if (self && outcome == Network::WebOutcome::OK)
                self->SetRewardRows(reply.Int("servicestep"));
        });
}

void UIRank::SetRewardRows(int32_t serviceStep) {
    listRewardData.clear();
    for (const auto& row : TableManager::instance().mTableRanking.Values()) {
        if (!row)
            continue;
        // Stops at the first row above the service step, so this relies on the table yielding its
        // rows in ascending step order. With steps 1, 1, 2, 3 and a service step of 2, the first
        // three rows are offered.
        if (row->dwServiceStep > serviceStep)
            break;
        listRewardData.push_back(row->dwID);
    }
}

void UIRank::UpdateDailyStageReward() {
    // Only 0 leaves the button enabled; any other value counts as claimed.
    RevReward->SetInteractable(CurrentPlayer().nDailyStageReward == 0);
}

void UIRank::OnTab1(bool /*bToggle*/) {}

void UIRank::OnTab2(bool bToggle) {
    // The toggle reports being switched off as well; only switching on refreshes the button and
    // requests the jump.
    if (!bToggle)
        return;
    UpdateDailyStageReward();
    // Aims two below the chapter of today's furthest zone: chapter 5 gives index 3. Chapters 1 and
    // 2 give -1 and 0, which the scroller ignores, so the list stays at the top.
    rankRewardScroller->JumpIndex(TableHelper::GetChapterStage(CurrentPlayer().nDailyMaxZone).first - 2);
}

void UIRank::OnRevReward() {
    // A second tap while a claim is still awaiting its reply sends nothing.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_DAILY_STAGE_REWARD>())
        return;
    Network::Packets().Send_DailystageReward(
        HandleReply([self = Ref(this)](const _PACKET_RESPONSE_DAILY_STAGE_REWARD& reply) {
            if (reply.nReturnCode == 0)
                return;
            // A refusal writes the reply's state too: the server's word on whether today's reward is taken.
            if (const auto& player = GameData::Inst()->UserData())
                player->nDailyStageReward = reply.nDailyStageReward;
            // Only the button needs the view. The record and the red dot are updated even if the
            // window was destroyed before the reply came.
            if (self)
                self->UpdateDailyStageReward();
            BadgeManager::InstanceCheck(kStageRewardBadge);
        }));
}

// The window

void InterRank::OnOpen() {
    InterBase::OnOpen();
    uiRank->SetRank();
    Network::Packets().Send_Request_Quest([](const _PACKET_RESPONSE_QUEST& reply) { return reply.nReturnCode; },
                                          QUESTTRIGGER_OPEN_UI_RANKING, 1, 1);
}

void InterRank::OnClose() {
    InterBase::OnClose();
    BadgeManager::InstanceCheck(kStageRewardBadge);
}

void InterRank::OnStageRewardReset() {
    // A closed window needs no refresh here, because switching to the reward tab updates the
    // button anyway.
    if (IsOpened())
        uiRank->UpdateDailyStageReward();
}

bool InterRank::BadgeCheckStageReward(const BadgeManager::Arguments& /*arguments*/) {
    const auto& player = CurrentPlayer();
    const auto zone = TableManager::instance().mTableZone.Find(static_cast<uint32_t>(player.nMaxZone));
    // An unknown best zone offers no reward, and neither does one that is already claimed.
    if (!zone || player.nDailyStageReward != 0)
        return false;
    // The stage matters only in the first chapter: 1 - 49 is too early, 1 - 50 qualifies, and so
    // does 2 - 1 despite its low stage number.
    return zone->dwZoneChapter > 1 || zone->dwZoneStage >= kFirstRewardStage;
}

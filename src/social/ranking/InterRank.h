#pragma once

#include "net/web/SessionService.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class Image;
class ItemSlot;
class Text;
class Toggle;
class UILevelInfo;
class UILocalization;
class UIRank;
class UIReuseScrollContainer;

/// One player of the server's ranking, as the game server's web API writes it.
struct RankData {
    /// The ranking's version; 0 for none.
    int32_t seq_id = 0;
    /// 0 in the player's own entry while the player is not ranked.
    uint32_t playerid = 0;
    std::string nickname;
    int32_t level = 0;
    int32_t level2 = 0;
    uint32_t title_1 = 0;
    uint32_t title_2 = 0;
    uint32_t maxzoneid = 0;
    int32_t ranking = 0;
    /// The change of rank: up when positive.
    int32_t oldranking = 0;
    /// "None", empty or absent for no guild.
    std::string guildname;
    int32_t guildflag = 0;
    int32_t guildemblem = 0;
    uint32_t profileid = 0;

    RECORD(RankData, FIELDS(seq_id, playerid, nickname, level, level2, title_1, title_2, maxzoneid, ranking, oldranking,
                            guildname, guildflag, guildemblem, profileid));
};

/// A ranked player's row, card or the player's own line; a tap opens the player's sheet.
class UIRankItem : public Component {
public:
    void SetData(const RankData& data);
    /// The player's own line from the client state, while the player is not ranked.
    void SetDataLocal();
    /// A title in its colour; empty for none.
    static std::string GetTitle(uint32_t titleID);
    /// "3 - 12", or "null" for a zone that the table lacks.
    static std::string SetStage(uint32_t maxzoneid);
    void OnDescription();

    RankData rankData;
    uint32_t playerid = 0;

private:
    void SetProfile(uint32_t profileID);

    Ref<Text> nickname;
    Ref<UILevelInfo> uiLevelInfo;
    /// Both titles.
    Ref<Text> title_1;
    Ref<Text> maxzoneid;
    Ref<Text> ranking;
    /// Up, down and unchanged; each shows through its parent.
    std::vector<Ref<Text>> oldRanking;
    Ref<Text> guildname;
    Ref<Image> guildIconFlag;
    Ref<Image> guildIconEmblem;
    Ref<Image> profileImage;
    Ref<SceneObject> guildLayout;

    REFLECT(UIRankItem, Component,
            FIELDS(nickname, uiLevelInfo, title_1, maxzoneid, ranking, oldRanking, guildname, guildIconFlag,
                   guildIconEmblem, profileImage, guildLayout),
            OPERATIONS(OnDescription));
};

/// A row of the daily stage reward: a range of zones, its reward, and a mark on the range of today's furthest zone.
class UIStageRewardItem : public Component {
public:
    /// A key of `_TABLE_RANKING`; one that the table lacks empties the row.
    void SetData(uint32_t indexID);
    /// "Stage 3-12".
    static std::string SetStage(int32_t zoneid);

private:
    Ref<Text> condition1;
    Ref<Text> condition2;
    Ref<Text> condition3;
    Ref<ItemSlot> baseItem;
    Ref<SceneObject> currentActiveReward;

    REFLECT(UIStageRewardItem, Component, FIELDS(condition1, condition2, condition3, baseItem, currentActiveReward));
};

/// The ranking below the three cards, on a recycling list beside it.
class UserProfileScroller : public Component {
public:
    /// Shows `uiRank`'s ranking list from the start; the factor is where to scroll, 0 at the top.
    void ReloadData(float scrollPositionFactor);
    void SetInventory(const Ref<SceneObject>& value) { inventory = value; }

    Ref<UIRank> uiRank;
    /// The row template.
    Ref<SceneObject> baseProfile;
    /// Every row's height, from the template.
    float heightCell = 0;
    Ref<SceneObject> inventory;

private:
    void OnCreate() override;
    void OnRow(int32_t index, const Ref<SceneObject>& row);

    Ref<UIReuseScrollContainer> list;

    REFLECT(UserProfileScroller, Component, FIELDS(uiRank, baseProfile), OPTIONAL_FIELDS(inventory));
};

/// The reward rows on offer, on a recycling list beside it. It reloads from the top whenever it is shown.
class RankRewardScroller : public Component {
public:
    void ReloadData(float scrollPositionFactor);
    /// Brings that row to the top after this frame's update; 0 or less does nothing.
    void JumpIndex(int32_t index) { jumpIndex = index; }
    void SetInventory(const Ref<SceneObject>& value) { inventory = value; }

    Ref<UIRank> uiRank;
    Ref<SceneObject> stageRewardItem;
    float heightCell = 0;
    /// -1 for none pending.
    int32_t jumpIndex = -1;
    Ref<SceneObject> inventory;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnRow(int32_t index, const Ref<SceneObject>& row);

    Ref<UIReuseScrollContainer> list;

    REFLECT(RankRewardScroller, Component, FIELDS(uiRank, stageRewardItem), OPTIONAL_FIELDS(inventory));
};

/// The view of the ranking window: the server's ranking on the first tab, the daily stage reward on the second.
class UIRank : public Component {
public:
    /// The ranking tab, the ranking loaded and the rewards on offer asked for.
    void SetRank();
    /// Asks the web API; `response` reloads the list, and is not called when there is none.
    void SetRanking(Callback<> response);
    /// The ranking's answer.
    void OnRanking(Network::WebOutcome outcome, const Network::WebReply& reply, const Callback<>& response);
    /// Asks the control server for its service step, which decides the rows on offer.
    void SetRevReward();
    /// The rows of the reward table on offer at that service step.
    void SetRewardRows(int32_t serviceStep);
    /// The claim button, enabled while today's reward is not claimed.
    void UpdateDailyStageReward();

    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void OnRevReward();

    const std::vector<RankData>& ListRankData() const { return listRankData; }
    const std::vector<uint32_t>& ListRewardData() const { return listRewardData; }
    int32_t LastSeqID() const { return lastSeqID; }

private:
    void OnCreate() override;
    /// From the entry, or from the client state while the player is not ranked.
    void FillOwnRow(const RankData& own);

    std::vector<Ref<Toggle>> toggleTab;
    Ref<UIRankItem> myRankItem;
    Ref<UIRankItem> rankItem;
    std::vector<Ref<UIRankItem>> highRanker;
    Ref<RankRewardScroller> rankRewardScroller;
    Ref<UserProfileScroller> userProfileScroller;
    Ref<Button> RevReward;
    Ref<UILocalization> uiLocal;

    std::vector<RankData> listRankData;
    std::vector<uint32_t> listRewardData;
    int32_t lastSeqID = -1;

    REFLECT(UIRank, Component,
            FIELDS(toggleTab, myRankItem, rankItem, highRanker, rankRewardScroller, userProfileScroller, RevReward,
                   uiLocal),
            OPERATIONS(OnTab1, OnTab2, OnRevReward));
};

/// The ranking window.
class InterRank : public InterBase {
public:
    /// Loads the ranking and the rewards on offer, and reports the opening to the quests.
    void OnOpen() override;
    void OnClose() override;
    /// Today's stage reward is to claim, from chapter 1, stage 50 on.
    static bool BadgeCheckStageReward(const BadgeManager::Arguments& arguments);
    /// The daily reset.
    void OnStageRewardReset();

    const Ref<UIRank>& View() const { return uiRank; }

private:
    Ref<UIRank> uiRank;

    REFLECT(InterRank, InterBase, FIELDS(uiRank), OPERATIONS(BadgeCheckStageReward));
};

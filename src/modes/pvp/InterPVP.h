#pragma once

#include "modes/pvp/PvpRankData.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class Image;
class Text;
class Toggle;
class UILevelInfo;
class UIReuseScrollContainer;

/// A row of the arena's lists: a ranked player, the player's own standing, or a league with its one-time reward.
class UIPvpProfile : public Component {
public:
    /// A ranked player; with `own` the entry's level, league and guild are the player's own.
    void SetRankData(PvpRankData entry, bool own);
    /// A league: `claim` takes the reward id, `show` the league id.
    void SetLeagueData(uint32_t id, Callback<uint32_t> claim, Callback<uint32_t> show);

    /// 0 claims the league's reward, 1 shows what it holds.
    void OnClickReward(int32_t type);
    /// The player's sheet.
    void OnDescription();

    int32_t playerID = 0;
    uint32_t leagueID = 0;
    uint32_t rewardID = 0;
    Callback<uint32_t> retClickRequest;
    Callback<uint32_t> retClickReward;

private:
    Ref<Text> txtRank;
    /// Up, down and unchanged; each shows through its parent.
    std::vector<Ref<Text>> txtRankVariance;
    Ref<UILevelInfo> uiLevelInfo;
    Ref<Image> imgGuildFlag;
    Ref<Image> imgGuildEmblem;
    Ref<Text> txtGuildName;
    Ref<Image> imgProfile;
    Ref<Text> txtName;
    Ref<Image> imgLeague;
    Ref<Text> txtPoint;
    Ref<SceneObject> goRank;
    Ref<SceneObject> goTier;
    Ref<Image> imgTier;
    Ref<Text> txtTier;
    Ref<Text> txtLeaguePoint;
    /// By the reward's state: 0 not reached, 1 to claim, 2 claimed or none.
    std::vector<Ref<SceneObject>> goState;

    REFLECT(UIPvpProfile, Component,
            FIELDS(txtRank, txtRankVariance, uiLevelInfo, imgGuildFlag, imgGuildEmblem, txtGuildName, imgProfile,
                   txtName, imgLeague, txtPoint, goRank, goTier, imgTier, txtTier, txtLeaguePoint, goState),
            OPERATIONS(OnClickReward, OnDescription));
};

/// What a league gives: its abilities and its one-time reward.
class UIPvpRewardPopup : public Component {
public:
    void OnOpen(uint32_t leagueID);
    void OnClose();

protected:
    void OnCreate() override;

private:
    /// A line whose first two children are texts: the ability's name and its value.
    Ref<SceneObject> goBaseAbility;
    Ref<SceneObject> goLayoutAbility;
    Ref<SceneObject> goBaseItem;
    Ref<SceneObject> goLayoutItem;

    REFLECT(UIPvpRewardPopup, Component, FIELDS(goBaseAbility, goLayoutAbility, goBaseItem, goLayoutItem),
            OPERATIONS(OnClose));
};

/// The arena's lobby: the season ranking, the leagues with their rewards, the tickets and the match button.
class InterPVP : public InterBase {
public:
    /// A place on the podium.
    class UIProfileFlag : public Component {
    public:
        void SetRankData(const PvpRankData& entry);
        void Clear();

    private:
        Ref<Text> txtName;
        Ref<Text> txtPoint;
        Ref<Image> imgLeague;
        Ref<Button> btnDescription;

        REFLECT(UIProfileFlag, Component, FIELDS(txtName, txtPoint, imgLeague, btnDescription));
    };

    void OnOpen() override;
    void OnClose() override;
    /// After the lobby was opened on the return from a match.
    void AutoMatching();
    static bool BadgeCheckPVPReward(const BadgeManager::Arguments& arguments);

    void OnClickMatchStart();
    void OnClickCost0(bool on);
    void OnClickCost1(bool on);
    void OnClickCost2(bool on);
    void OnClickCost(int32_t index);
    void OnClickAuto(bool on);
    void OnClickTab(int32_t index, bool on);
    void OnClickAbility();
    void OnClickSkill();
    void OnClickHelp();

    /// The ranking that the web API answered: the player's own entry, the count's number and the ranked players.
    void OnRanking(const std::optional<PvpRankData>& own, int32_t seq, SharedList<PvpRankData> entries);
    int32_t MatchCost() const { return matchCost; }
    int32_t MatchState() const { return matchState; }

protected:
    void OnCreate() override;

private:
    void UpdateRanking();
    void OnResetDataRanking(int32_t index, const Ref<SceneObject>& row);
    void OnResetDataLeague(int32_t index, const Ref<SceneObject>& row);
    void SendRequestReward(uint32_t rewardID);
    void ShowRewardPopup(uint32_t leagueID);
    void UpdateReward();
    void UpdateCost();
    void SetMatchState(int32_t state, float wait);
    void SendPvpMatch();
    /// Waits, then asks for the match; the wait is the panel's and ends with its tasks.
    Task WaitThenRequest(float wait);

    Ref<UIPvpProfile> uiMyProfile;
    Ref<UIPvpRewardPopup> uiPvpRewardPopup;
    Ref<UIReuseScrollContainer> uiContainerRanking;
    Ref<UIReuseScrollContainer> uiContainerLeague;
    Ref<Text> txtInfo;
    Ref<Text> txtTicket;
    Ref<Text> txtCost;
    Ref<Toggle> tglAuto;
    Ref<SceneObject> goStateMatch;
    Ref<SceneObject> goStateDone;
    Ref<Button> btnStart;
    /// 0 the ranking; i the leagues of season i.
    std::vector<Ref<Toggle>> tglTab;
    /// By season - 1: a reward waits there.
    std::vector<Ref<SceneObject>> goMarkNew;
    std::vector<Ref<Toggle>> tglCost;
    /// Places 1 to 3.
    std::vector<Ref<UIProfileFlag>> uiProfileFlag;

    int32_t matchCost = 1;
    /// 0 idle, 1 waiting before the request, 2 asked, 3 matched.
    int32_t matchState = 0;
    int32_t lastSeqID = 0;
    int32_t countRankData = 0;
    SharedList<PvpRankData> listRankData;
    /// Season - 1 to its league ids, in key order.
    std::map<int32_t, std::vector<uint32_t>> listLeague;
    int32_t selectedLeague = 0;
    bool sendRequestReward = false;
    bool sendRequestMatch = false;

    REFLECT(InterPVP, InterBase,
            FIELDS(uiMyProfile, uiPvpRewardPopup, uiContainerRanking, uiContainerLeague, txtInfo, txtTicket, txtCost,
                   tglAuto, goStateMatch, goStateDone, btnStart, tglTab, goMarkNew, tglCost, uiProfileFlag),
            OPERATIONS(OnClickMatchStart, OnClickCost0, OnClickCost1, OnClickCost2, OnClickCost, OnClickAuto,
                       OnClickTab, OnClickAbility, OnClickSkill, OnClickHelp, BadgeCheckPVPReward));
};

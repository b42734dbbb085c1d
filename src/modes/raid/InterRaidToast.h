#pragma once

#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

class Image;
class ItemSlot;
class Text;
class UIPvpPlayerInfo;
class Slider;

/// A row of the raid's result: the member's rank, server, picture, name, share of the damage and rewards.
class UIRaidRewardNode : public Component {
public:
    void SetData(const Shared<Zelqor::Struct::_RAID_REWARD_INFO>& rewardInfo, float totalDamage);

private:
    Ref<Image> imgRank;
    Ref<Text> txtRank;
    Ref<Text> txtServer;
    Ref<Image> imgProfile;
    Ref<Text> txtName;
    Ref<Slider> uiSlider;
    Ref<Text> txtPercent;
    Ref<SceneObject> baseItem;
    Ref<SceneObject> trScrollview;
    /// Shown to game masters and developers only.
    Ref<Text> txtDamage;

    REFLECT(UIRaidRewardNode, Component,
            FIELDS(imgRank, txtRank, txtServer, imgProfile, txtName, uiSlider, txtPercent, baseItem, trScrollview),
            OPTIONAL_FIELDS(txtDamage));
};

/// The raid's overlay: the ready page while the party enters, the countdown, the fight page with a card per member
/// ranked by damage as the server reports it, and the result page with each member's rank, share and rewards.
class InterRaidToast : public InterBase {
public:
    /// The zone is set up: only the ready page.
    void Ready();
    /// Only the countdown, showing `count` (2, 1, 0).
    void CountDown(int32_t count);
    /// The raid begins.
    void Fight();
    /// Ranks the cards by the members' damage so far; writes the ranks into the entries.
    void UpdateBattleInfo(const SharedList<Shared<Zelqor::Struct::_RAID_BATTLE_INFO>>& battleInfo);
    /// Fills the result rows and the player's own.
    void UpdateRewardInfo(const SharedList<Shared<Zelqor::Struct::_RAID_REWARD_INFO>>& rewardInfo);
    /// The result page, shown two seconds later.
    void Result();

    const std::vector<Ref<UIPvpPlayerInfo>>& Cards() const { return playerInfo; }

private:
    void ShowPages(std::initializer_list<Ref<SceneObject>> shown);
    void HideFightBanner();

    Ref<SceneObject> goReady;
    Ref<SceneObject> goCountDown;
    Ref<SceneObject> goFight;
    Ref<SceneObject> goRaidInfo;
    Ref<SceneObject> goResult;
    /// By the count shown.
    std::vector<Ref<SceneObject>> goCount;
    std::vector<Ref<UIPvpPlayerInfo>> playerInfo;
    /// Its first child is also the template of a row.
    Ref<SceneObject> trRewardList;
    Ref<UIRaidRewardNode> uiMyNode;

    /// Of the report being ranked, the entries by damage and the cards by rank: empty between two calls, and kept only
    /// for the room that they hold.
    std::vector<Zelqor::Struct::_RAID_BATTLE_INFO*> reportEntries;
    std::vector<std::pair<int32_t, UIPvpPlayerInfo*>> rankedCards;

    REFLECT(InterRaidToast, InterBase,
            FIELDS(goReady, goCountDown, goFight, goRaidInfo, goResult, goCount, playerInfo, trRewardList, uiMyNode),
            OPERATIONS(HideFightBanner));
};

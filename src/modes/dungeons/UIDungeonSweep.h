#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class Button;
class Image;
class ItemSlot;
class MinMaxCount;
class Text;

/// One bonus row of the sweep panel: what a sweep gives, the player's bonus on it, and the totals for the count chosen.
class UIDungeonSweepItem : public Component {
public:
    void SetData(int32_t type, int64_t value);
    void UpdateData(int64_t multiply);

    /// What one sweep gives, and what the bonus adds to it.
    int64_t sweepValue = 0;
    int64_t sweepIncValue = 0;

private:
    Ref<Text> textTitle;
    Ref<Text> textSweep;
    Ref<Text> textSweepInc;
    Ref<Text> textTotal;
    Ref<Image> _icon;
    /// The title that the template gave, for the rows that keep it; taken before the first row is drawn.
    std::optional<std::string> templateTitle;

    REFLECT(UIDungeonSweepItem, Component, FIELDS(textSweepInc, textTotal),
            OPTIONAL_FIELDS(textTitle, textSweep, _icon));
};

/// The sweep panel inside the dungeon windows: replays the progress stage of a dungeon a chosen number of times at
/// once, without a battle, and the server grants the rewards.
class UIDungeonSweep : public Component, public IClose {
public:
    enum DungeonSweep { ENCHANT_STONE = 0, SMITH_STONE = 1, EMBLEM = 2, MARK = 3, PET = 4 };

    /// Sends one sweep of `count` replays of `sweepZoneID`, unless one is on its way; `actionSuccess` runs after a
    /// successful reply.
    static void SendDungeonSweep(int32_t dwZoneType, uint32_t sweepZoneID, int32_t count, Callback<> actionSuccess);
    /// The tickets of a dungeon's sweeps; 0 for a type without them.
    static int64_t Tickets(int32_t zoneType);
    /// The ability that raises what a sweep row gives, per 10000; 10000 is no bonus.
    static int32_t BonusAbility(int32_t kind);

    /// Shows the panel for the stage `_zoneid`; `callback` runs after a successful sweep.
    void SetData(uint32_t _zoneid, Callback<> callback);
    /// The tickets, the count, the icons and the bless help, afresh.
    void UpdateData();
    void OnClick1();
    void OnClick10();
    void OnClose() override;

    /// A sweep request is on its way.
    static inline bool pckLevelUp = false;

    int32_t nZoneType = 0;
    int32_t nTicketCount = 0;

private:
    void OnCreate() override;
    void OnCountChanged();
    void SetRewardItemData(int32_t id, int64_t count);
    void UpdateBlessInfo();

    Ref<Text> textTicket;
    Ref<Image> _Ticket;
    Ref<Image> _imgSweep01;
    Ref<Image> _imgSweep10;
    Ref<MinMaxCount> minMaxCount;
    Ref<Button> btnSweep01;
    Ref<Button> btnSweep10;
    Ref<Text> textBtn;
    std::vector<Ref<UIDungeonSweepItem>> uiSweepItem;
    Ref<ItemSlot> itemReward;
    Ref<SceneObject> trReward;
    Ref<Text> textNextName;
    Ref<Text> textNextCount;
    Ref<Button> buttonCount;
    Ref<Text> textNextButtonText;
    Ref<SceneObject> goBlessInfo;
    std::vector<Ref<SceneObject>> goThumbnail;
    Ref<Text> textDungeonName;

    Callback<> _callback;
    uint32_t _sweepZoneID = 0;
    int32_t _sweepReward = 0;
    /// Item id -> [0] its count a sweep in the preview, [1] the sweeps still needed for the next emblem.
    std::map<int32_t, std::array<int32_t, 2>> dicRewards;

    REFLECT(UIDungeonSweep, Component,
            FIELDS(textTicket, _Ticket, _imgSweep01, _imgSweep10, minMaxCount, btnSweep01, btnSweep10, textBtn,
                   uiSweepItem),
            OPTIONAL_FIELDS(itemReward, trReward, textNextName, textNextCount, buttonCount, textNextButtonText,
                            goBlessInfo, goThumbnail, textDungeonName),
            OPERATIONS(OnClick1, OnClick10, OnClose));
};

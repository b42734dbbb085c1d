#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

#include <vector>

class Button;
class ItemSlotThin;
class Slider;
class Text;
class UIReuseScrollContainer;

/// One step of the guild boss's damage rewards: its reward, the player's progress towards it and its claim.
class GuildBossDamageRewardItem : public Component {
public:
    void Clear();
    /// A step row id; one that the table lacks leaves the row cleared.
    void SetData(uint32_t tableID);
    void OnReward();

    Shared<_TABLE_GUILDBOSS_STEP_REWARD> tbl;
    Callback<int32_t> onReward;

    /// The player's recorded damage reaches `threshold`; a threshold of 0 or less is reached at once.
    static bool Reached(double damage, double threshold);
    /// How far the player's recorded damage is towards `threshold`, 0 to 1; 1 only once it is reached.
    static float Progress(double damage, double threshold);

private:
    Ref<ItemSlotThin> itemSlot;
    Ref<Text> txtName;
    Ref<Text> txtProgress;
    Ref<Slider> sldProgress;
    Ref<Button> btnReward;
    Ref<SceneObject> goProgress;
    Ref<SceneObject> goDone;
    Ref<SceneObject> goMarkNew;

    REFLECT(GuildBossDamageRewardItem, Component,
            FIELDS(itemSlot, txtName, txtProgress, sldProgress, btnReward, goProgress, goDone, goMarkNew),
            OPERATIONS(OnReward));
};

/// The step rows, in the step table's order, on the recycling list beside it.
class GuildBossDamageRewardItemScroller : public Component {
public:
    void ReloadData(float scrollPositionFactor);
    /// Draws the rows again where they are.
    void Redraw();
    /// Brings that row to the top at once.
    void JumpTo(int32_t index);

    /// The step row ids, taken when the list is made.
    std::vector<uint32_t> keys;
    float heightCell = 0;
    Callback<int32_t> onReward;

private:
    void OnCreate() override;
    void OnRow(int32_t index, const Ref<SceneObject>& row);

    Ref<SceneObject> baseItem;
    Ref<UIReuseScrollContainer> scroller;

    REFLECT(GuildBossDamageRewardItemScroller, Component, FIELDS(baseItem));
};

/// The popup of the guild boss's damage step rewards.
class UIGuildMemberBossDamageReward : public Component, public IClose {
public:
    void OnOpen();
    void OnClose() override;
    /// Claims one step.
    void OnReward(int32_t tableID);
    /// Claims every step reached.
    void OnAllReceive();

    /// The claim: `nIndex` a step row id and `nAllReward` 0, or 0 and 1 for all. False, and nothing sent, while a
    /// claim is on its way.
    static bool Send_GuildBossDamageReward(int32_t nIndex, int32_t nAllReward, Callback<> response = {});

    Callback<> onClosing;

    const Ref<GuildBossDamageRewardItemScroller>& List() const { return GuildBossDamageRewardItemScroller; }

private:
    void OnCreate() override;
    void OnClaimed();
    Task JumpToFirstUnclaimed();

    Ref<Text> textReset;
    Ref<Button> btnReward;
    Ref<::GuildBossDamageRewardItemScroller> GuildBossDamageRewardItemScroller;

    REFLECT(UIGuildMemberBossDamageReward, Component, FIELDS(textReset, btnReward, GuildBossDamageRewardItemScroller),
            OPERATIONS(OnClose, OnAllReceive));
};

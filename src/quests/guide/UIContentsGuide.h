#pragma once

#include "engine/widgets/controls/ListView.h"
#include "quests/guide/InterContentsGuide.h"

class ButtonPrice;
class Image;
class Text;
class Toggle;

/// One goal of a card: its text, its icon and the button that claims it.
class ContentsGuideSubItem : public Component {
public:
    /// `state` is the goal's record state, -1 without a record.
    void SetData(const _TABLE_CONTENTS_GUIDE& tbl, const InterContentsGuide::GroupData& groupData, int32_t state);
    /// Claims the goal; the row changes again with the server's update.
    void OnReward();

    uint32_t contentsGuideID = 0;

    Ref<Image> icon;
    Ref<Text> textSubTitle;
    Ref<Text> log;
    Ref<ButtonPrice> buttonReward;

private:
    void OnCreate() override;

    REFLECT(ContentsGuideSubItem, Component, FIELDS(icon, textSubTitle, buttonReward), OPTIONAL_FIELDS(log),
            OPERATIONS(OnReward));
};

/// A card: the title of a card group and as many of its goals as the card has rows.
class ContentsGuideItem : public ListCell {
public:
    void SetGroupData(const InterContentsGuide::GroupKey& groupKey);
    void RefreshCellView() override { SetGroupData(groupKey); }
    /// Folds or unfolds this card.
    void OnFold();

    InterContentsGuide::GroupKey groupKey;
    Callback<> onRequestRefresh;

    Ref<Text> textTitle;
    Ref<Toggle> toggleReward;
    Ref<Toggle> toggleFold;
    Ref<SceneObject> button;
    std::vector<Ref<ContentsGuideSubItem>> contentsGuideSubItems;

private:
    REFLECT(ContentsGuideItem, ListCell, FIELDS(textTitle, toggleReward, toggleFold, contentsGuideSubItems),
            OPTIONAL_FIELDS(button), OPERATIONS(OnFold));
};

/// Feeds the cards of one tab group to the list view on its object. A card is as tall as its heading, and as many
/// goal rows more as it shows.
class ContentsGuideScroller : public Component, public ListSource {
public:
    int32_t GetNumberOfCells(ListView& scroller) override;
    float GetCellViewSize(ListView& scroller, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& scroller, int32_t dataIndex, int32_t cellIndex) override;

    /// At `scrollPositionFactor`, 0 the start and 1 the end.
    void ReloadData(float scrollPositionFactor = 0);
    void ReloadDataKeepPosition();
    void RefreshActiveCellViews();
    Ref<ListView> Scroller();

    std::vector<InterContentsGuide::GroupKey> groupKeys;
    float heightCell = 0;
    float heightCellSub = 0;
    Callback<Ref<ContentsGuideItem>, InterContentsGuide::GroupKey> onSetData;

    Ref<ContentsGuideItem> baseCell;

private:
    void OnCreate() override;

    Ref<ListView> scroller;

    REFLECT(ContentsGuideScroller, Component, FIELDS(baseCell));
};

/// The list of one tab group's cards.
class UIContentsGuide : public Component {
public:
    /// Shows the cards of a tab group that have goals to show, scrolled to the first card with a goal to claim, or
    /// else to the first with an unreached goal, or else to the end. `forceFoldout` unfolds every shown card.
    void SetGroup(int32_t tabGroup, bool forceFoldout);
    void UpdateStopIndex();
    /// The card to scroll to: the count of cards stands for the end.
    int32_t JumpIndex() const;
    /// Reloads with the card at JumpIndex() 20 units below the top of the view.
    void ReloadAtJumpIndex();

    Ref<ContentsGuideScroller> scroller;
    int32_t tabGroup = 0;
    int32_t noneIndex = -1;
    int32_t rewardIndex = -1;
    int32_t contentsCount = 0;

private:
    void OnCreate() override;
    void OnSetData(const Ref<ContentsGuideItem>& card, const InterContentsGuide::GroupKey& key);

    REFLECT(UIContentsGuide, Component, FIELDS(scroller));
};

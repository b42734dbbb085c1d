#pragma once

#include "protocol/Forward.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/QuestRows.h"

class Image;
class ItemSlot;
class ScrollView;
class Text;

/// A face-down slot of the raffle, drawn once.
class UIRaffleItem : public Component {
public:
    /// `callback` changes the step; `rewardCallback` redraws the prize row of a prize id.
    void SetTable(int32_t nindex, Callback<> callback, Callback<int32_t> rewardCallback);
    /// Shows the drawn mark in place of the card.
    void UpdateData();
    void OnClickItem(Ref<ItemSlot> itemSlot);

    int32_t _nIndex = 0;
    int32_t _nComplete = 0;
    int32_t _sendIndex = 0;

private:
    void OnDrawn(const Zelqor::Packet::_PACKET_RESPONSE_EVENT_GACHA& reply);

    Ref<ItemSlot> _itemslot;
    Ref<SceneObject> _complete;
    Callback<> _callback;
    Callback<int32_t> _rewardCallback;

    REFLECT(UIRaffleItem, Component, FIELDS(_itemslot, _complete), OPERATIONS(OnClickItem));
};

/// A prize of the current step, with how many are left.
class UIRaffleReward : public Component {
public:
    void SetTable(const Shared<_TABLE_EVENT_ITEM>& row);
    /// Counts the prize in the drawn lists of every raffle event.
    void UpdateData();

    Shared<_TABLE_ITEM> itemtbl;
    int32_t _tblIndex = 0;
    int32_t _nLimitCount = 0;
    int32_t _nCount = 0;

private:
    Ref<ItemSlot> _itemslot;
    Ref<Text> _name;
    Ref<Text> _count;
    Ref<SceneObject> _goClear;

    REFLECT(UIRaffleReward, Component, FIELDS(_itemslot, _name, _count, _goClear));
};

/// The event window's raffle: face-down slots, 20 to a page, each drawn once for coins; the server says what a slot
/// held. It runs in two steps with prize lists of their own.
class UIRaffleBoard : public Component {
public:
    /// The first raffle event of the record has drawn as many slots as the event items have rows.
    static bool Complete();

    void Open();
    void OnClose();
    void OnClickPre();
    void OnClickNext();

    void CalcMaxPage();
    /// Makes the current step's missing slots, and its prize list when that is not built.
    void SetTable();
    void ChangePage();
    void ChangeRaffleStep();
    void RewardItemCallback(int32_t index);
    void UpdateData();
    void SetTitle();

    /// Slot `index` is on the current page of the current step.
    bool OnPage(int32_t index) const;

    static constexpr int32_t kPerPage = 20;
    /// Slots of a step: the group-1 limits' sum, once a board has added it up.
    static inline int32_t _MaxItem = 100;

    int32_t nRaffleStep = 1;
    int32_t curPage = 1;
    int32_t _MaxPage = 5;
    bool bSetTable = false;
    int32_t _sendIndex = 0;
    int64_t _coin = 0;
    std::map<int32_t, Ref<UIRaffleItem>> _dicItem;
    std::map<int32_t, Ref<UIRaffleReward>> _dicReward;

private:
    void OnUpdate() override;
    void FirstShowing();
    void WritePage();

    Ref<Text> _textTitle;
    Ref<Text> _textCoin;
    Ref<Image> _imgCoin;
    Ref<Image> _imgCoin2;
    Ref<Image> _imgThumbnail;
    Ref<SceneObject> textTimeObj;
    Ref<Text> _textTime;
    Ref<SceneObject> textObj;
    Ref<SceneObject> textEndObj;
    Ref<Text> _textRemainChangeTime;
    Ref<UIRaffleItem> _baseItem;
    Ref<ScrollView> scrollRectItem;
    Ref<UIRaffleReward> _baseReward;
    Ref<ScrollView> scrollRectReward;
    Ref<Text> _textPage;
    bool shown = false;

    REFLECT(UIRaffleBoard, Component, OPTIONAL_FIELDS(_imgThumbnail, _imgCoin2),
            FIELDS(_textTitle, _textCoin, _imgCoin, textTimeObj, _textTime, textObj, textEndObj, _textRemainChangeTime,
                   _baseItem, scrollRectItem, _baseReward, scrollRectReward, _textPage),
            OPERATIONS(OnClickPre, OnClickNext, OnClose));
};

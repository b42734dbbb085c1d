#pragma once

#include "inventory/rewards/Rewards.h"
#include "protocol/Forward.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/QuestRows.h"

class Animator;
class Button;
class Image;
class ItemSlot;
class ParticleSystem;
class ScrollView;
class Text;

/// A cell of the dice board's ring, with its reward.
class UIDiceItem : public Component {
public:
    /// Shows the reward of a cell row; a row without an item keeps the old look.
    void SetTable(const Shared<_TABLE_EVENT_ITEM>& row);
    /// The marker stands here.
    void SelectOn(bool active);

    Shared<_TABLE_EVENT_ITEM> tblEventItem;
    Shared<_TABLE_ITEM> itemtbl;

private:
    Ref<SceneObject> _SlotOn;
    Ref<SceneObject> _Frame;
    Ref<Image> _imgitem;
    Ref<Text> _count;
    Ref<ParticleSystem> fxOn;

    REFLECT(UIDiceItem, Component, OPTIONAL_FIELDS(fxOn), FIELDS(_SlotOn, _Frame, _imgitem, _count));
};

/// A lap reward: how many laps it needs, and whether it is due or claimed.
class UIDiceReward : public Component {
public:
    void SetTable(const Shared<_TABLE_EVENT_ITEM>& row);
    void UpdateData();
    /// 0 too few laps, 1 claimable, 2 claimed.
    void setButton(int32_t n);
    /// Claims the reward.
    void OnReceive();

    Shared<_TABLE_ITEM> itemtbl;
    int32_t _nCondition = 0;
    int32_t _tblIndex = 0;
    int32_t _eventID = 0;
    int32_t _nCount = 0;

private:
    Ref<ItemSlot> _itemslot;
    Ref<Text> _name;
    Ref<Text> _count;
    Ref<SceneObject> _btnGoIng;
    Ref<SceneObject> _btnGoReward;
    Ref<SceneObject> _btnGoComplete;

    REFLECT(UIDiceReward, Component, FIELDS(_itemslot, _name, _count, _btnGoIng, _btnGoReward, _btnGoComplete),
            OPERATIONS(OnReceive));
};

/// The event window's dice board: a ring of 16 cells, a die thrown on the device, and lap rewards. The client moves
/// the marker and names the cell it landed on; the server grants that cell and counts the laps. In auto mode it
/// throws until the dice held at the start are used, and shows the whole run's rewards at the end.
class UIDiceBoard : public Component {
public:
    void Open();
    /// Also settles a throw whose marker has not moved yet, so that it still sends its one request.
    void OnClose();

    void OnClickPlay();
    void OnClickAuto();
    void OnClickAutoCancel();
    /// The timers of a throw: the marker moves, and then the landing is sent.
    void MoveDice();
    void sendDiceReward();

    void SetTitle();
    void SetTable();
    /// Moves the highlight to the marker's position.
    void InitDice();
    void UpdateText();
    /// Every lap-reward row.
    void UpdateData();
    /// Claimed lap rewards go last.
    void SortRewardItem();
    void SetAutoBtn();
    void OpenPopup();
    void OpenReward();

    static constexpr int32_t kCells = 16;
    static constexpr int32_t kFaces = 6;

    bool bContinue = false;
    bool _onPlay = false;
    bool _moveDice = false;
    bool _sendDice = false;
    /// A running total; the cell is this mod 16.
    int32_t _tDiceNum = 0;
    int32_t _preDiceNum = 0;
    int32_t _sendIndex = 0;
    int32_t _lap = 0;
    int32_t _nIndex = 0;
    int64_t _coin = 0;
    std::map<int32_t, Ref<UIDiceReward>> _dicReward;
    int32_t _useDiceCount = 0;
    int32_t _curDiceCount = 0;
    bool _popupAutoCancel = false;
    Rewards::List _rewardList;

private:
    void OnUpdate() override;
    void OnThrown(const Zelqor::Packet::_PACKET_RESPONSE_EVENT_DICE_REWARD& reply);
    /// Ends an auto run that can't go on, showing what it collected.
    void StopAuto();

    Ref<Text> _textTitle;
    Ref<Text> _textCoin;
    Ref<Image> _imgCoin;
    Ref<SceneObject> textTimeObj;
    Ref<Text> _textTime;
    Ref<SceneObject> textObj;
    Ref<SceneObject> textEndObj;
    Ref<Text> _textRemainChangeTime;
    /// In ring order.
    std::vector<Ref<UIDiceItem>> _diceItems;
    Ref<UIDiceReward> _baseReward;
    Ref<ScrollView> scrollRectReward;
    /// Face f stands for a throw of f + 1.
    std::vector<Ref<SceneObject>> objDice;
    Ref<Image> _imgDiceInit;
    Ref<Animator> aniDice;
    Ref<Button> btnPlay;
    /// The auto button's looks, off and on.
    std::vector<Ref<SceneObject>> objAuto;
    Ref<SceneObject> objAutoPopup;
    Ref<Text> _textAutoPopup;
    Ref<ParticleSystem> fxIconHit;
    Ref<Text> _textDiceCount;

    REFLECT(UIDiceBoard, Component, OPTIONAL_FIELDS(aniDice, fxIconHit, _textDiceCount),
            FIELDS(_textTitle, _textCoin, _imgCoin, textTimeObj, _textTime, textObj, textEndObj, _textRemainChangeTime,
                   _diceItems, _baseReward, scrollRectReward, objDice, _imgDiceInit, btnPlay, objAuto, objAutoPopup,
                   _textAutoPopup),
            OPERATIONS(OnClickPlay, OnClickAuto, OnClickAutoCancel, MoveDice, sendDiceReward, OnClose));
};

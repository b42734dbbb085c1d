#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

class Button;
class Image;
class ItemSlot;
class Text;
class UIDungeonSweep;
class UIReuseScrollContainer;

/// One stage of a staged dungeon in its window's list: cleared, the current one or locked, with its recommendations.
class UIDungeonStageItem : public Component {
public:
    using Choice = Callback<Shared<_TABLE_ZONE>, Ref<SceneObject>, bool>;

    void SetData(const Shared<_TABLE_ZONE>& tblZone, int32_t nselect, Choice callback, Choice OnceCallback,
                 uint32_t maxStage, bool bstage);
    void OnClick();
    void ClearSet(bool active);

    uint32_t StageItem() const { return _nStageItem; }
    bool EnableZone() const { return _bEnableZone; }

private:
    Ref<SceneObject> Normal;
    Ref<SceneObject> Select;
    Ref<SceneObject> Clear;
    Ref<SceneObject> _objText;
    Ref<SceneObject> _objClear;
    Ref<Text> textStage;
    Ref<Text> textHit1;
    Ref<Text> textHit2;

    Choice _callback;
    Shared<_TABLE_ZONE> _tblZone;
    uint32_t _nStageItem = 0;
    uint32_t _nUserStage = 0;
    bool _bEnableZone = false;

    REFLECT(UIDungeonStageItem, Component,
            FIELDS(Normal, Select, Clear, _objText, _objClear, textStage, textHit1, textHit2), OPERATIONS(OnClick));
};

/// A zone as a card with its name, recommendations, rewards and an enter button that is open on the player's next
/// stage of its dungeon.
class UIDungeonItem : public Component {
public:
    void SetData(const Shared<_TABLE_ZONE>& tblZone, Callback<uint32_t> callback);
    void SetRewardItemData(int32_t id, int64_t count);
    void OnClickEnter();
    void OnClickItemView();

private:
    Ref<Text> textTitle;
    Ref<Text> textHit1;
    Ref<Text> textHit2;
    std::vector<Ref<ItemSlot>> itemSlot;
    Ref<Button> btnEnter;
    Ref<Text> textEnterbtn;
    Ref<SceneObject> itempopup;
    Ref<ItemSlot> itembase;
    Ref<SceneObject> trContainer;

    Callback<uint32_t> _callback;
    Shared<_TABLE_ZONE> _tblZone;
    size_t usedSlots = 0;

    REFLECT(UIDungeonItem, Component, FIELDS(textTitle, textHit1, textHit2, itemSlot),
            OPTIONAL_FIELDS(btnEnter, textEnterbtn, itempopup, itembase, trContainer),
            OPERATIONS(OnClickEnter, OnClickItemView));
};

/// A pet stage as a plain row: its number and recommendations.
class UIPetStageItem : public Component {
public:
    void SetData(const Shared<_TABLE_ZONE>& tblZone, Callback<Shared<_TABLE_ZONE>> callback);
    void OnClick();

private:
    Ref<Text> textStage;
    Ref<Text> textHit1;
    Ref<Text> textHit2;

    Callback<Shared<_TABLE_ZONE>> _callback;
    Shared<_TABLE_ZONE> _tblZone;

    REFLECT(UIPetStageItem, Component, FIELDS(textStage, textHit1, textHit2), OPERATIONS(OnClick));
};

/// The one window of the staged dungeons (pet, treasure, bless, pattern and new treasure): the chain of a dungeon's
/// zones as rows, their rewards and recommendations, the sweep and the entry into the next stage.
class InterDungeonNormal : public InterBase {
public:
    using InterBase::OnOpen;
    /// Shows the dungeon of that zone type.
    void OnOpen(int32_t zoneType);
    void OnOpen() override;

    void OnClickEnter();
    void OnClickSweep();
    void OnClickAuto();
    void OnClickEquipSkill();
    void OnClickNextChapter();
    void OnClickPrevChapter();
    void SetButton(bool enable);
    /// After a sweep: the tickets and the sweep panel afresh.
    void UpdateData();
    /// Moves the battle to the stage that the enter button goes to, from a field zone.
    void EnterZone();

    /// The dungeon shown; the dungeon menu sets it before the plain open.
    int32_t currentZoneType = 0;

    /// The pet dungeon's next stage, shared by the window and its rows.
    static inline int32_t _nextStage = 0;

    /// The stage that the enter button goes to; 0 when there is none.
    uint32_t TargetZone() const { return _nZoneId; }
    int32_t Chapter() const { return _curChapter; }
    const std::vector<uint32_t>& Rows() const { return listZone; }

protected:
    void OnCreate() override;

private:
    void OnResetData(int32_t index, const Ref<SceneObject>& row);
    void OnClickDungeonItem(const Shared<_TABLE_ZONE>& zone, const Ref<SceneObject>& mark, bool enter);
    void OnFirstClickDungeonItem(const Shared<_TABLE_ZONE>& zone, const Ref<SceneObject>& mark, bool enter);
    void UpdateClearReward(const Shared<_TABLE_ZONE>& zone);
    void SetRewardItemData(size_t slot, int32_t id, int64_t count);
    std::vector<Ref<ItemSlot>> RewardSlots() const;
    void SetChapter(const Shared<_TABLE_ZONE>& zone);
    void RebuildRows();
    void SetAuto();

    Ref<UIDungeonSweep> uiSweep;
    Ref<Text> textTitle;
    Ref<Text> textChapter;
    Ref<Text> textStageInfo;
    Ref<Text> textDungeonNumber;
    Ref<Text> textChapter2;
    Ref<Text> textChapterDesc;
    Ref<Text> textHit1;
    Ref<Text> textHit2;
    Ref<ItemSlot> itemReward;
    Ref<SceneObject> trClearReward;
    Ref<Button> btnAuto;
    std::vector<Ref<SceneObject>> objAuto;
    Ref<SceneObject> goTicket;
    Ref<Text> textTicket;
    Ref<Image> _Ticket;
    Ref<UIReuseScrollContainer> uiContainer;
    Ref<Button> btnSweep;
    Ref<Button> btnEnter;
    std::vector<Ref<SceneObject>> goChapter;
    std::vector<Ref<Image>> imgThumbnail;

    int32_t dungeonIndex = 0;
    int32_t _curChapter = 1;
    std::vector<uint32_t> listZone;
    uint32_t _maxstage = 0;
    uint32_t _nZoneId = 0;
    bool setData = false;
    Ref<SceneObject> _preSelectItem;
    bool _bFirst = true;

    REFLECT(InterDungeonNormal, InterBase,
            FIELDS(uiSweep, textTitle, textChapter, textStageInfo, textDungeonNumber, textChapter2, textChapterDesc,
                   textHit1, textHit2, itemReward, trClearReward, btnAuto, objAuto, goTicket, textTicket, _Ticket),
            FIELDS(uiContainer, btnSweep, btnEnter, goChapter, imgThumbnail),
            OPERATIONS(OnClickEnter, OnClickSweep, OnClickAuto, OnClickEquipSkill, OnClickNextChapter,
                       OnClickPrevChapter));
};

#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

class Button;
class Image;
class ItemSlot;
class Text;
class Toggle;
class UIReuseScrollContainer;

/// The stage map: one chapter at a time as a list of its stages, each locked, next to conquer, repeatable or cleared,
/// with the details and drops of the one selected. Entering a stage moves the battle there; the frontier lets the
/// battle advance, any other stage makes it repeat that one.
class InterStage : public InterBase {
public:
    /// The details of the selected stage.
    struct UIStageInfo {
        void SetStageInfo(const Shared<_TABLE_ZONE>& row);

        Ref<Text> txtStage;
        std::vector<Ref<Text>> txtRecommendation;
        /// Gold, experience, title coins and the ruby chance.
        std::vector<Ref<Text>> txtReward;
        Ref<Text> txtExpType;
        Ref<Image> imgExp;
        Ref<Image> imgRewardType;
        Ref<Text> txtRewardType;

        RECORD(UIStageInfo,
               FIELDS(txtStage, txtRecommendation, txtReward, txtExpType, imgExp, imgRewardType, txtRewardType));
    };

    /// What the selected stage drops.
    struct UIDropList {
        void SetStageReward(const Shared<_TABLE_ZONE>& row);
        void AddItem(const std::vector<Ref<ItemSlot>>& slots, size_t& index, int32_t itemID, int64_t count);

        Ref<ItemSlot> baseItem;
        Ref<SceneObject> gridGroup;
        Ref<SceneObject> textNoHave;
        Ref<Text> textDropType;

        RECORD(UIDropList, FIELDS(baseItem, gridGroup, textNoHave, textDropType));
    };

    void OnOpen() override;
    void OnClose() override;
    /// Shows a chapter; `selected` 0 stands for the current zone.
    void SetChapter(int32_t chapter, uint32_t selected);
    void UpdateStageInfo(uint32_t zoneID);
    void OnResetData(int32_t index, const Ref<SceneObject>& rowObject);
    void SelectStageNode(uint32_t zoneID, int32_t type);
    /// Draws the visible rows again, with the max zone as it is now.
    void UpdateStageNode();

    void OnClickNextChapter();
    void OnClickPrevChapter();
    void OnClickPass();
    void OnClickReset();
    void OnChangeRepeat(bool on);
    void OnClickRubyHelp();

    int32_t CurChapter() const { return curChapter; }
    uint32_t Selected() const { return selected; }
    const std::vector<uint32_t>& ListStage() const { return listStage; }

protected:
    void OnCreate() override;

private:
    void SetRepeatOffSilently();

    Ref<Button> btnPrevChapter;
    Ref<Button> btnNextChapter;
    Ref<Text> textChapter;
    Ref<Text> textName;
    Ref<Toggle> tglRepeat;
    Ref<UIReuseScrollContainer> uiContainer;
    Ref<Button> btnRubyHelp;
    UIStageInfo uiStageInfo;
    UIDropList uiDropList;

    std::vector<uint32_t> listStage;
    int32_t curChapter = 0;
    bool prevChapter = false;
    bool nextChapter = false;
    uint32_t selected = 0;

    REFLECT(InterStage, InterBase,
            FIELDS(btnPrevChapter, btnNextChapter, textChapter, textName, tglRepeat, uiContainer, btnRubyHelp,
                   uiStageInfo, uiDropList),
            OPERATIONS(OnClickNextChapter, OnClickPrevChapter, OnClickPass, OnClickReset, OnChangeRepeat,
                       OnClickRubyHelp, UpdateStageNode));
};

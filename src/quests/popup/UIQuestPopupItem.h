#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class Button;
class ItemSlotThin;
class Slider;
class Text;

/// One quest of the quest popup: its reward, name and progress, and the button that claims it.
class UIQuestPopupItem : public Component {
public:
    void SetData(const Shared<Zelqor::Struct::_QUEST_DATA>& questData, const Shared<_TABLE_QUEST>& table);
    void UpdateData(const Shared<Zelqor::Struct::_QUEST_DATA>& questData);
    /// The shown quest's id, 0 before one is set.
    uint32_t QuestID() const;

    void OnClickReward();

private:
    Shared<_TABLE_QUEST> tblQuest;

    Ref<ItemSlotThin> itemSlot;
    Ref<Text> txtName;
    Ref<Text> txtProgress;
    Ref<Slider> sldProgress;
    Ref<Button> btnReward;
    Ref<SceneObject> goProgress;
    Ref<SceneObject> goDone;

    REFLECT(UIQuestPopupItem, Component,
            FIELDS(itemSlot, txtName, txtProgress, sldProgress, btnReward, goProgress, goDone),
            OPERATIONS(OnClickReward));
};

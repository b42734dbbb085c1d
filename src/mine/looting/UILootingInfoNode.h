#pragma once

#include "mine/looting/UIMineLootingLog.h"

#include <cstdint>
#include <vector>

class Image;
class SoldierSlot;
class Text;
class UILevelInfo;

/// One row of the looting window: a mine to raid, or an entry of a raid log.
class UILootingInfoNode : public Component {
public:
    using Listener = Callback<Ref<UILootingInfoNode>>;

    /// A target. Taps on the row, and on its soldiers while `enable` holds now, go to `onClick`.
    void SetData(const Shared<Zelqor::Struct::_MINE_LOOTING_DATA>& target, bool enable, Listener onClick);
    /// A raid of the attack log (`type` 0) or the defence log (1); it takes no taps.
    void SetData(const UIMineLootingLog::_MINE_LOG& log, int32_t type);
    void SetEnable(bool value);
    void SetSelect(bool value);
    void OnClick();

    uint32_t PlayerID() const { return playerid; }
    bool Enabled() const { return enable; }

    Listener OnClickNode;

private:
    Ref<Image> imgProfile;
    Ref<SceneObject> goWin;
    Ref<SceneObject> goLose;
    Ref<Text> txtTime;
    Ref<UILevelInfo> uiLevelInfo;
    Ref<Text> txtName;
    std::vector<Ref<Text>> txtItem;
    std::vector<Ref<SoldierSlot>> slotSoldier;
    Ref<SceneObject> goDisable;
    Ref<SceneObject> goSelected;
    uint32_t playerid = 0;
    bool enable = false;

    REFLECT(UILootingInfoNode, Component,
            FIELDS(imgProfile, goWin, goLose, txtTime, uiLevelInfo, txtName, txtItem, slotSoldier, goDisable,
                   goSelected),
            OPERATIONS(OnClick));
};

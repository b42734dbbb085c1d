#pragma once

#include "engine/scene/Component.h"

class Text;
class Toggle;
class UIReuseScrollContainer;
struct _TABLE_EMBLEM;

/// The growth window's emblem tab: the chain of emblems and, once the last emblem is past the first block, a second
/// list of the blessings, each opening the blessing windows.
class UIGrowthEmblem : public Component {
public:
    /// The sub-tabs.
    enum Season : int32_t { kEmblems, kBlesses };

    /// Selects the sub-tab of the player's season; with `change`, also switches its toggle on.
    void CheckNextSeason(bool change);
    /// Lays out the list of the selected sub-tab, or only redraws its rows if it has been laid out.
    void UpdateData(bool skipScrollTo);

    void OnClickToggle(int32_t index);

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClickToggle00(bool on);
    void OnClickToggle01(bool on);
    void OnResetData(int32_t index, const Ref<SceneObject>& rowObject);
    void OnClickRequest(const Shared<_TABLE_EMBLEM>& row, int32_t kind);
    void RequestGetEmblem(const Shared<_TABLE_EMBLEM>& row);
    void RequestGetBless(const Shared<_TABLE_EMBLEM>& row);
    void OnGotEmblem(bool succeeded);
    void OnGotBless(bool succeeded);
    void OnEnchantClosed(bool enchanted);

    Ref<UIReuseScrollContainer> uiScrollContainer;
    Ref<Text> textEmblem;
    /// The list has been sized for the selected sub-tab.
    bool setData = false;
    std::vector<uint32_t> listEmblem;
    std::vector<uint32_t> listEmblemIntension;
    int32_t selectedTab = kEmblems;
    /// [0] emblems, [1] blessings.
    std::vector<Ref<Toggle>> tglSeason;
    /// Shown once blessings are open.
    Ref<SceneObject> goSelectSeason;

    REFLECT(UIGrowthEmblem, Component, FIELDS(uiScrollContainer, textEmblem, tglSeason, goSelectSeason),
            OPERATIONS(OnClickToggle00, OnClickToggle01));
};

#pragma once

#include "quests/titles/InterTitle.h"
#include "ui/panels/IClose.h"

/// Chooses which titles of a type the list shows: by grade, by whether they are activated, and by ability.
class UITitleFilter : public Component, public IClose {
public:
    /// `info` is the window's record for the type, which a confirmation changes in place.
    void Open(int32_t type, InterTitle::FilterInfo* info, Callback<> callback);
    void OnClickConfirm();
    /// Closes without changing the filter.
    void OnClose() override;

    std::vector<Ref<Toggle>> tglGrade;
    std::vector<Ref<Toggle>> tglAcquired;
    Ref<SceneObject> goBaseAbilityNode;
    Ref<SceneObject> trLayoutGroup;
    Ref<SceneObject> goMessageEmpty;

    std::vector<std::pair<int32_t, Ref<Toggle>>> dicAbility;
    int32_t titleType = 0;
    InterTitle::FilterInfo* filterInfo = nullptr;
    Callback<> OnSetFilter;

private:
    void SetAbilityList();

    REFLECT(UITitleFilter, Component, FIELDS(tglGrade, tglAcquired, goBaseAbilityNode, trLayoutGroup, goMessageEmpty),
            OPERATIONS(OnClickConfirm, OnClose));
};

#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class Toggle;

/// Chooses the filter keys of one tab group. The choices are kept per tab group while the window lives, whether they
/// were confirmed or not.
class UIContentsGuideFilter : public Component, public IClose {
public:
    void OnOpen(int32_t tabGroup);
    /// Hands the chosen keys to `onCondition`.
    void OnButton();
    /// Closes without confirming; the keys stay chosen.
    void OnClose() override;
    int32_t GetFilterCount(int32_t tabGroup) const;

    std::map<int32_t, std::vector<int32_t>> filters;
    int32_t tabGroup = 0;
    Callback<const std::vector<int32_t>&> onCondition;

    Ref<SceneObject> parentAbility;
    Ref<Toggle> baseToggle;

private:
    REFLECT(UIContentsGuideFilter, Component, FIELDS(parentAbility, baseToggle), OPERATIONS(OnButton, OnClose));
};

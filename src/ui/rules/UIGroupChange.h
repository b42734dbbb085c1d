#pragma once

#include "engine/Prelude.h"

/// Moves its object to a layer of the UI root when it starts, and can keep it in front of what is opened there later.
class UIGroupChange : public Component {
public:
    /// Raises the always-on-top objects again; the one enabled last ends up in front.
    static void UpdateAlwaysTop();
    void UpdateAlwaysTop(bool add);

private:
    void OnStart() override;
    void OnEnable() override;

    /// BACK when it names no layer.
    std::string uiGroupName;
    bool alwaysTop = false;

    REFLECT(UIGroupChange, Component, FIELDS(uiGroupName, alwaysTop));
};

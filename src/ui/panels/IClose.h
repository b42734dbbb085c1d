#pragma once

/// A component that the back key closes while its object is active: a panel, a popup, or a sub-window in a panel.
class IClose {
public:
    virtual void OnClose() = 0;

protected:
    ~IClose() = default;
};

#pragma once

#include "ui/panels/InterBase.h"

/// The barracks: soldier management, recruiting and the barracks upgrade, as three tabs. Before the barracks are
/// built only the upgrade tab shows.
class InterMineBarracks : public InterBase {
public:
    /// The open window, or null.
    static Ref<InterMineBarracks> Opened();

    void OnOpen() override;
    /// Shows the soldier tabs only while the barracks are built, and gives whether they are.
    bool UpdateTab();
    /// The recruiting tab again, when it shows; the base's load reply calls it.
    void UpdateData();

    REFLECT(InterMineBarracks, InterBase);
};

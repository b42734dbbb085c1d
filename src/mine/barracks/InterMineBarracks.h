#pragma once

#include "ui/panels/InterBase.h"

class Toggle;
class UIBarracksUpgrade;
class UISoldierManage;
class UISoldierRecruit;
class UISoldierUpgradePopup;

/// The barracks: soldier management, recruiting and the barracks upgrade, as three tabs. Before the barracks are
/// built only the upgrade tab shows.
class InterMineBarracks : public InterBase {
public:
    enum Tab : int32_t { kManage = 0, kRecruit = 1, kUpgrade = 2 };

    /// The open window, or null.
    static Ref<InterMineBarracks> Opened();

    void OnOpen() override;
    /// Shows the soldier tabs only while the barracks are built, and gives whether they are.
    bool UpdateTab();
    /// The recruiting tab again, when it shows; the base's load reply calls it.
    void UpdateData();

    const Ref<UISoldierManage>& SoldierManage() const { return uiSoldierManage; }
    const Ref<UISoldierRecruit>& SoldierRecruit() const { return uiSoldierRecruit; }
    const Ref<UIBarracksUpgrade>& BarracksUpgrade() const { return uiBarracksUpgrade; }
    const Ref<UISoldierUpgradePopup>& SoldierUpgradePopup() const { return uiSoldierUpgradePopup; }
    /// Turns a tab on, as a tap on it does.
    void SelectTab(int32_t tab);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<UISoldierManage> uiSoldierManage;
    Ref<UISoldierRecruit> uiSoldierRecruit;
    Ref<UIBarracksUpgrade> uiBarracksUpgrade;
    Ref<UISoldierUpgradePopup> uiSoldierUpgradePopup;
    std::vector<Ref<Toggle>> tglTab;

    REFLECT(InterMineBarracks, InterBase,
            FIELDS(uiSoldierManage, uiSoldierRecruit, uiBarracksUpgrade, uiSoldierUpgradePopup, tglTab),
            OPERATIONS(SelectTab));
};

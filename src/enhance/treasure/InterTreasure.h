#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Text;
class Toggle;
class UILootReward;
class UIRelic;
class UISeal;

/// The treasure window: relics of both kinds, seals and the loot table, each in a tab, and the way to the relic
/// conversion. The HUD's treasure toggle opens and closes it; it opens on the tab shown last.
class InterTreasure : public InterBase {
public:
    enum Tab : int32_t { kRelics1, kRelics2, kSeals, kLoot };

    void OnOpen() override;
    void OnClose() override;

    void OnTab(int32_t index);
    void OnTab0(bool on);
    void OnTab1(bool on);
    void OnTab2(bool on);
    void OnTab3(bool on);
    /// Opens the relic conversion.
    void OnRelicEnchant();
    void OnHelpRelic2();
    /// Redraws the relics of the second kind, after a conversion used some.
    void uiRelic2_UpdateData();

    /// A relic of the first kind has the copies its next level asks for.
    static bool BadgeCheckRelic1(const BadgeManager::Arguments& arguments);
    /// The same for the second kind, once those are open to the player, leaving out those that have no levels.
    static bool BadgeCheckRelic2(const BadgeManager::Arguments& arguments);
    /// A seal can be levelled or can open an option place, once seals are open to the player.
    static bool BadgeCheckSeal(const BadgeManager::Arguments& arguments);
    /// Has every red dot of relics and seals asked again, after supplies are used or the daily dungeon rewards.
    static void BadgeTreasureUpdate();

    Ref<UIRelic> uiRelic;
    Ref<UISeal> uiSeal;
    Ref<UILootReward> uiLootReward;

private:
    void OnCreate() override;
    void ShowTabs() const;

    Ref<Text> textDesc;
    /// The first shows with the description; the second is only ever hidden here.
    std::vector<Ref<SceneObject>> goInfo;
    std::vector<Ref<Toggle>> tabs;
    int32_t tab = kRelics1;

    REFLECT(InterTreasure, InterBase, FIELDS(uiRelic, uiSeal, uiLootReward, textDesc, goInfo, tabs),
            OPERATIONS(OnTab, OnTab0, OnTab1, OnTab2, OnTab3, OnRelicEnchant, OnHelpRelic2, BadgeCheckRelic1,
                       BadgeCheckRelic2, BadgeCheckSeal));
};

#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class UIInventoryTrophy;
class UIItemInfoTrophy;

/// The trophy window: the trophies won in the dungeon-master contest, the four that are worn, and the details of the
/// one chosen. The dungeon-master window opens it; the trophy combine screen reopens it as it closes.
class InterTrophy : public InterBase {
public:
    /// The tab type of the trophies: equipment (1) x 1000 + the trophy slot.
    static constexpr int32_t kTabType = 1029;

    void OnOpen() override;
    void OnClose() override;
    /// Redraws the grid in view, the row of those worn and the details, after a record changed.
    void Refresh();
    /// Reopens the window where it is open, after the trophies changed behind it.
    static void Reopen();

    /// The arguments are tab types; true when one of them holds a trophy not looked at yet. Never before the
    /// trophies are open to the player.
    static bool BadgeCheckInven(const BadgeManager::Arguments& arguments);

    Ref<UIItemInfoTrophy> uiItemInfoTrophy;
    Ref<UIInventoryTrophy> uiInventoryTrophy;

private:
    void OnCreate() override;

    REFLECT(InterTrophy, InterBase, FIELDS(uiItemInfoTrophy, uiInventoryTrophy), OPERATIONS(BadgeCheckInven));
};

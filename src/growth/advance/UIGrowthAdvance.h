#pragma once

#include "engine/Prelude.h"

class InterGrowth;
class Toggle;
class UIReuseScrollContainer2;

/// The advancement tab of the growth window: the trials of advancement as cards, in two seasons, each with the rank
/// it wins and a challenge that moves the battle there. Only the next trial may be challenged, and only once the
/// field has been cleared far enough.
class UIGrowthAdvance : public Component {
public:
    static constexpr int32_t kSeasons = 2;
    /// A season's cards come in two groups, each with a width of its own.
    static constexpr int32_t kGroups = 2;

    /// Shows the season selector, and switches to the second season, once the first is cleared and a second exists.
    void CheckNextSeason();
    void OnClickToggle(int32_t index);
    void OnClickToggle00(bool on);
    void OnClickToggle01(bool on);
    /// Draws the cards again; the first time for a season, fits the list to it. With `scrollTo`, brings the card of
    /// the next trial into view.
    void UpdateData(bool scrollTo);
    void OnResetData(int32_t index, Ref<SceneObject> row);
    /// Moves the battle to the trial, from the field only, and closes the window.
    void RequestStageChange(uint32_t zoneID);
    void OnClickEquipSkill();

    int32_t SelectedTab() const { return selectedTab; }
    const std::vector<uint32_t>& Zones(int32_t season) const { return listAdvanceZones.at(season); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sorts the trials into the seasons by the frame of the rank they win.
    void BuildSeasons();

    Ref<InterGrowth> baseUIGrowth;
    Ref<SceneObject> goSelectSeason;
    std::vector<Ref<Toggle>> revealTab;
    Ref<UIReuseScrollContainer2> uiScrollContainer;
    bool setData = false;
    std::array<std::vector<uint32_t>, kSeasons> listAdvanceZones;
    std::array<std::vector<int32_t>, kSeasons> counts;
    int32_t selectedTab = 0;
    /// The last trial cleared when the tab was shown, 0 for none.
    int32_t promoteIndex = 0;
    std::array<std::vector<int32_t>, kSeasons> itemSizes;

    REFLECT(UIGrowthAdvance, Component, FIELDS(goSelectSeason, revealTab, uiScrollContainer),
            OPERATIONS(OnClickToggle, OnClickToggle00, OnClickToggle01, OnClickEquipSkill));
};

#pragma once

#include "engine/math/Color.h"
#include "ui/lists/StepCellView.h"

#include <array>

class Image;

/// A row of the developers' table of each game system's share of the stats: the stat's name and one value for each
/// system, on the colour of the final stat that it feeds.
class AbilityItem : public StepCellView {
public:
    /// By final stat; the last is for rows that feed none.
    static constexpr std::array<Color, 7> colors{
        Color{1, 0.5f, 0.5f, 0.2f}, Color{1, 0.5f, 0.5f, 0.2f}, Color{1, 0.5f, 0.5f, 0.2f}, Color{1, 0.5f, 0.5f, 0.2f},
        Color{0.5f, 1, 0.5f, 0.2f}, Color{0.5f, 0.5f, 1, 0.2f}, Color{0, 0, 0, 0.2f},
    };

    /// `ad` holds the title and then the values. Rows from 1000 on are headings, on black; `lastAbilityIndex` -1 gives
    /// no colour at all.
    void SetData(int32_t index, int32_t lastAbilityIndex, const std::vector<std::string>& ad);
    /// Shows as many value columns as a row of `count` entries has, the title being the first.
    void SetCount(int32_t count);

    Ref<Image> bg;
    Ref<Text> textTitle;
    Ref<SceneObject> group;
    std::vector<Ref<Text>> values;
    /// The final stats of the row, for the table's checks; nothing reads them yet.
    std::array<double, 6> lastAbilityTest{};

private:
    REFLECT(AbilityItem, StepCellView, FIELDS(bg, textTitle, group, values));
};

#pragma once

#include "engine/Prelude.h"

class Text;

/// A player's level, or past the highest one their awakening level. The kit's `LevelLabel` is one.
class UILevelInfo : public Component {
public:
    void SetLevel(int64_t level);
    void SetLevel(int64_t level, int64_t awakeningLevel);
    // These clear the label unless everything is known.
    void SetLevel(std::optional<int64_t> level);
    void SetLevel(std::optional<int64_t> level, std::optional<int64_t> awakeningLevel);
    void Clear();

private:
    void Show(std::string_view text, bool awakened);

    Ref<Text> txtLevel;
    Ref<SceneObject> goIconAwakening;

    REFLECT(UILevelInfo, Component, FIELDS(txtLevel, goIconAwakening));
};

#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class Image;
class Text;

/// One stat line, such as "Attack 12.5%". The ability's row gives the name, the scale and the unit.
class AbilityValue : public Component {
public:
    using Row = Shared<_TABLE_ABILITY_ORDER>;

    static constexpr Color colorHide{0, 0, 0, 0};
    static constexpr Color colorActivated{1, 1, 1, 1};
    /// Within reach, but not in effect.
    static constexpr Color colorPossible{0.64f, 0.64f, 0.64f, 1};
    static constexpr Color colorImpossible{0.5f, 0.5f, 0.5f, 1};

    void Clear();

    // Each of these starts from Clear(), and leaves the line empty for an ability without a row.

    void SetAbilityValue(const Row& row, double value);
    void SetAbilityValue(int32_t ability, double value);
    void SetAbilityValue(const Zelqor::Struct::_RANDOM_ABILITY& ra);
    /// Colours the value only.
    void SetAbilityValue(const Row& row, double value, Color color);
    void SetAbilityValue(int32_t ability, double value, Color color);
    /// The value as it stands, without the row's scale and unit.
    void SetAbilityValue(const Row& row, std::string_view value);
    /// Without decimals, and followed by `maxValue` unless that is 0.
    void SetAbilityValueTruncate(const Row& row, int64_t value, int64_t maxValue);

    void SetString(std::string_view text);
    void AddString(std::string_view text);
    void AddValue(double value);

    /// Names the grade, and gives the line its colour.
    void SetGrade(int32_t itemgrade);
    void SetGrade(std::string_view text);
    void SetBackgroundColor(Color color);
    /// The background's own colour, which SetBackgroundColor() covers.
    Color BgColor() const { return bgColor; }
    bool IsLockLevel() const;
    void SetLockimage(std::string_view spriteName);
    void Select(bool bSelect);

    /// Whether UpdateMonitorAbility() follows the player's own value of the ability.
    void SetMonitorAbility(bool monitor);
    void UpdateMonitorAbility();

    Ref<Image> bg;
    Ref<Image> select;
    /// Its parent shows with it.
    Ref<Text> textGrade;
    Ref<SceneObject> goMark;
    Ref<Image> imageLock;
    Ref<Text> textValue;
    /// What a line that is locked by a requirement hides.
    Ref<SceneObject> goContent;
    /// Null on a line of plain text.
    Row tbl;

private:
    static constexpr int64_t kNotMonitored = -1;

    void OnCreate() override;
    void ShowValue(std::string_view value);

    Color bgColor = Color::FromRgb(0x465168);
    int64_t monitorAbilityValue = kNotMonitored;

    REFLECT(AbilityValue, Component, FIELDS(textValue),
            OPTIONAL_FIELDS(bg, select, textGrade, goMark, imageLock, goContent));
};

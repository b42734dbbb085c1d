/*
 * Shows either a localized level text or, at the highest level, the bare awakening level with an
 * icon. Each path ends in Show, which sets text and icon together, so a label that is used again
 * never keeps the icon of an earlier value.
 */
#include "ui/UILevelInfo.h"

#include "engine/widgets/graphics/Text.h"
#include "tables/TableHelper.h"

DEFINE_TYPE(UILevelInfo);

void UILevelInfo::SetLevel(int64_t level) {
    Show(Format(TableHelper::GetLocalization("IG_string_szText_17"), level), false);
}

void UILevelInfo::SetLevel(int64_t level, int64_t awakeningLevel) {
    // Below the highest level the awakening level is ignored, whatever it holds.
    if (TableHelper::IsMaxLevel(level))
        Show(FormatValue(awakeningLevel), true);
    else
        SetLevel(level);
}

void UILevelInfo::SetLevel(std::optional<int64_t> level) {
    if (level)
        SetLevel(*level);
    else
        Clear();
}

void UILevelInfo::SetLevel(std::optional<int64_t> level, std::optional<int64_t> awakeningLevel) {
    if (level && awakeningLevel)
        SetLevel(*level, *awakeningLevel);
    else
        Clear();
}

void UILevelInfo::Clear() {
    Show("", false);
}

void UILevelInfo::Show(std::string_view text, bool awakened) {
    txtLevel->SetText(text);
    goIconAwakening->SetActive(awakened);
}

/*
 * Fills one table row from a list of strings and picks its background by row index or final stat.
 */
#include "growth/character/AbilityItem.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"

DEFINE_TYPE(AbilityItem);

namespace {

/// Headings of the table are numbered from here.
constexpr int32_t kFirstHeading = 1000;
constexpr Color kBlack{0, 0, 0, 1};

} // namespace

void AbilityItem::SetData(int32_t index, int32_t lastAbilityIndex, const std::vector<std::string>& ad) {
    textTitle->SetText(ad.empty() ? std::string() : ad.front());
    if (index >= kFirstHeading)
        bg->SetColor(kBlack);
    else if (InRange(lastAbilityIndex, colors.size()))
        bg->SetColor(colors[static_cast<size_t>(lastAbilityIndex)]);
    else
        bg->SetColor(UICommon::colorEmpty);
    // With three entries in `ad`, columns 0 and 1 are filled and the rest blanked, so no earlier
    // text remains.
    for (size_t i = 0; i < values.size(); ++i)
        values[i]->SetText(i + 1 < ad.size() ? ad[i + 1] : std::string());
}

void AbilityItem::SetCount(int32_t count) {
    // A count of 3 shows columns 0 and 1; 1 or less hides them all. The signed cast keeps a
    // negative count from comparing as a huge one.
    for (size_t i = 0; i < values.size(); ++i)
        Controls::SetActive(values[i], static_cast<int64_t>(i) + 1 < count);
}

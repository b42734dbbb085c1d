/*
 * Supplies the figure settings for the shared piece screen: the grade range, the stored grade mask
 * and the set of worn figures to leave out. It also refreshes the figure page once the screen has
 * closed.
 */
#include "enhance/combine/UICombineFigure.h"

#include "inventory/InterInventory.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(UICombineFigure);

using namespace Zelqor::Enum;

namespace {

/// Monster, master and costume.
constexpr size_t kFigureTabs = 3;

// Merges the tabs into one set, so a figure worn in two tabs counts once. A tab without a record
// is skipped.
std::set<int32_t> WornFigures(const Zelqor::Struct::_USER_DATA& player) {
    std::set<int32_t> worn;
    for (size_t i = 0; i < kFigureTabs; ++i)
        if (const auto tab = player.FigureTab.At(i))
            worn.insert(tab->nEquipFigure.begin(), tab->nEquipFigure.end());
    return worn;
}

} // namespace

const UICombinePiece::Traits& UICombineFigure::GetTraits() const {
    // Figures combine from the purple grade to the red one.
    static constexpr Traits kFigures{.helpKey = "IG_string_szText_470",
                                     .lowestGrade = ITEMGRADE_PURPLE,
                                     .highestGrade = ITEMGRADE_RED,
                                     .gradeSlots = &Zelqor::Struct::_USER_DATA::nFigureGradeSlots,
                                     .worn = &WornFigures};
    return kFigures;
}

void UICombineFigure::SetUp() {
    UICombinePiece::SetUp();
    // Called after the inventory reply, when the window may have been closed; the page is then
    // skipped, but the badges are still checked.
    onClosing = [] {
        if (const auto window = UGUIManager::GetOpened<InterInventory>(); window && window->uiInventoryFigure)
            window->uiInventoryFigure->UpdateData(true, true, true);
        InterInventory::BadgeAllCheck(0);
    };
}

/*
 * Shows the growth window's pattern tab and the popups about raising patterns. Each view sets the
 * seven pattern levels and the pieces owned before OpenTab, then picks a pattern or opens a popup.
 * The levels decide the case, above all how the six outer patterns stand to the centre, which is
 * the last of the seven.
 */
#include "gallery/Gallery.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/InterPatternAllEnchant.h"
#include "growth/patterns/InterPatternCombine.h"
#include "growth/patterns/InterPatternEnchant.h"
#include "growth/patterns/UIGrowthPattern.h"
#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/rows/CurrentPlayer.h"

using namespace Zelqor::Enum;

namespace {

void SetPatterns(const std::array<uint32_t, 7>& levels) {
    auto& patterns = CurrentPlayer().GrowthData->PatternData;
    patterns.Clear();
    // The ID holds both position and level: index 2 at level 13 gives 120001000 + 2000 + 13 =
    // 120003013. A level must stay below 1000, or it would run into the next pattern's range.
    for (int32_t i = 0; i < std::ssize(levels); ++i)
        patterns.Add(MakeShared<Zelqor::Struct::_PATTERN_DATA>(i, 120001000 + 1000 * i + levels[i]));
}

/// A player midway: two outer patterns may rise, the rest wait for the centre.
void Midway() {
    // Indexes 0 and 1 are level with the centre at 12; indexes 2 to 5 are already one above it.
    SetPatterns({12, 12, 13, 13, 13, 13, 12});
    auto& points = CurrentPlayer().llPoint;
    points[PATTERN_PIECE_1] = 1250;
    points[PATTERN_PIECE_2] = 340;
    points[PATTERN_PIECE_3] = 12;
    points[PATTERN_PIECE_4] = 0;
    points[PATTERN_PIECE_5] = 3;
}

Ref<UIGrowthPattern> OpenTab() {
    const auto window = UGUIManager::Open<InterGrowth>(InterGrowth::kPattern);
    StepFrames();
    return window->GetComponentInChildren<UIGrowthPattern>();
}

} // namespace

GALLERY_VIEW(InterGrowth_Pattern) {
    Midway();
    OpenTab();
}

/// Past the first season's end: the view of the second season, with its selector.
GALLERY_VIEW(InterGrowth_PatternSecondSeason) {
    SetPatterns({231, 231, 231, 231, 231, 231, 230});
    CurrentPlayer().llPoint[PATTERN_PIECE_5] = 0;
    OpenTab();
}

GALLERY_OPENS(InterPatternEnchant) {
    Midway();
    OpenTab()->OnSelectPattern(0);
}

GALLERY_VIEW(InterPatternEnchant_Blocked) {
    Midway();
    // Index 2 is at 13 while the centre is at 12, so it has to wait.
    OpenTab()->OnSelectPattern(2);
}

GALLERY_VIEW(InterPatternEnchant_Centre) {
    SetPatterns({13, 13, 13, 13, 13, 13, 12});
    CurrentPlayer().llPoint[PATTERN_PIECE_5] = 0;
    // Index 6 is the centre, with all outer patterns one level ahead of it.
    OpenTab()->OnSelectPattern(6);
}

GALLERY_OPENS(InterPatternAllEnchant) {
    Midway();
    const auto tab = OpenTab();
    UGUIManager::Open<InterPatternAllEnchant>(tab->SelectedSeason());
}

/// The outer patterns one above the centre, whose next level lacks the combined pieces.
GALLERY_OPENS(InterPatternCombine) {
    Midway();
    // Must follow Midway, which sets levels of its own; from Midway only the other piece counts
    // remain.
    SetPatterns({13, 13, 13, 13, 13, 13, 12});
    CurrentPlayer().llPoint[PATTERN_PIECE_5] = 0;
    OpenTab();
    UGUIManager::Open<InterPatternCombine>();
}

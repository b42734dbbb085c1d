/*
 * Buys pattern levels one at a time through RequestEnchant, whose owner answers a purchase with
 * ReceiveEnchant. UpdateData works out which patterns may rise, the row each would buy and the
 * total cost by piece; the click and the reply both rely on those results. For outer patterns,
 * ReceiveEnchant refreshes the data and schedules the next request until none is enabled.
 * enchantStep is 1 from the click to the end of the chain and blocks a second click, while the
 * pending task holds the delayed request and is stopped on closing.
 */
#include "growth/patterns/InterPatternAllEnchant.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/Patterns.h"
#include "tables/Localize.h"
#include "tables/rows/hero/GrowthRows.h"

DEFINE_TYPE(InterPatternAllEnchant);

using namespace Patterns;

namespace {

constexpr float kStepDelay = 0.5f;
constexpr Color kEnabled{0, 1, 0, 1};
constexpr Color kDisabled{1, 0, 0, 1};

std::string CostText(int64_t owned, int64_t need, std::string_view form) {
    return Format(form, GameUtils::GetUnitNumber(owned), GameUtils::GetUnitNumber(need));
}

} // namespace

void InterPatternAllEnchant::OnOpen(int32_t season) {
    InterBase::OnOpen();
    enchantStep = 0;
    selectedSeason = season;
    UpdateData();
    StopEffects();
}

// Stopping the delayed request keeps the chain from buying on after the popup is closed.
void InterPatternAllEnchant::OnClose() {
    pending.Stop();
    InterBase::OnClose();
}

// The popup cannot outlive the growth window: it closes itself on the first update after that
// window is gone.
void InterPatternAllEnchant::OnUpdate() {
    if (!UGUIManager::IsOpened<InterGrowth>())
        OnClose();
}

void InterPatternAllEnchant::StopEffects() {
    for (const auto& fx : fxEnchant)
        if (fx)
            fx->StopAndClear();
}

void InterPatternAllEnchant::UpdateData() {
    const int32_t centre = Level(kCentre);
    enchantAncient = MayRise(kCentre);
    // Totals by piece kind: patterns that use the same piece add up, so two prices of 20 show as
    // 40.
    std::array<int64_t, kPieces> need{};

    for (int32_t pattern = 0; pattern < std::ssize(patternInfo) && pattern < kCount; ++pattern) {
        PatternInfo& info = patternInfo[pattern];
        info.pattern = pattern;
        const int32_t level = Level(pattern);
        const int32_t shown = ShownLevel(level, selectedSeason);
        info.txtLevel->SetText(Localize("IG_string_szText_17", shown));
        ShowDisplay(pattern, selectedSeason, info.imgIcon, info.txtName);

        // Exactly one side is open at a time: the outer patterns while the centre may not rise,
        // the centre alone once it may.
        const bool blocked = (pattern == kCentre) != enchantAncient;
        // An outer pattern may go one level past the centre. With the centre at 3, a pattern at 3
        // may still rise to 4, and one at 4 has to wait.
        info.enable = !blocked && (pattern == kCentre || level <= centre);

        const bool seasonAllows = SeasonAllows(level, selectedSeason);
        // Beyond what the season allows there is no next row, so the pattern is drawn as finished
        // and cannot be enabled.
        const auto next = seasonAllows ? NextRow(pattern) : nullptr;
        if (next) {
            info.nextPattern = next->dwID;
            info.txtAbility->SetText(next->dwAbilityIndex() != 0
                                         ? AbilityLine(next->dwAbilityIndex(), next->dwAbilityCount())
                                         : Localize("IG_string_szText_242"));
            info.txtNextLevel->SetText(Localize("IG_string_szText_17", shown + 1));
            const int32_t piece = PiecePoint(*next) - kFirstPiecePoint;
            // Added before the price check, so the cost of a pattern the player cannot afford
            // still shows in the totals.
            if (info.enable && InRange(piece, kPieces))
                need[piece] += next->dwValue1;
            info.enable = info.enable && CanAfford(*next);
        } else {
            info.nextPattern = 0;
            info.enable = false;
            info.txtAbility->SetText(Localize("IG_string_szText_242"));
            info.txtNextLevel->SetText("-");
        }
        if (seasonAllows) {
            info.goBlock->SetActive(blocked);
            info.txtNextLevel->SetColor(info.enable ? kEnabled : kDisabled);
        } else {
            info.goBlock->SetActive(false);
            info.txtNextLevel->SetColor(Color::White());
        }
    }

    bool affordable = false;
    // The number of cost texts comes from the scene, so a slot without a text is skipped.
    const auto setCost = [this](int32_t piece, std::string text) {
        if (InRange(piece, txtCost.size()))
            txtCost[piece]->SetText(text);
    };
    constexpr int32_t kCentrePiece = kPieces - 1;
    // Only the open side has a cost. The other side's pieces are listed with a need of 0 and
    // without colour.
    if (enchantAncient) {
        const int64_t owned = Owned(kCentrePiecePoint);
        const bool isShort = owned < need[kCentrePiece];
        setCost(kCentrePiece, CostText(owned, need[kCentrePiece],
                                       isShort ? "<color=red>{0}</color>\n/{1}" : "<color=green>{0}</color>\n/{1}"));
        for (int32_t piece = 0; piece < kCentrePiece; ++piece)
            setCost(piece, CostText(Owned(kFirstPiecePoint + piece), 0, "{0}\n/{1}"));
        affordable = !isShort;
    } else {
        setCost(kCentrePiece, CostText(Owned(kCentrePiecePoint), 0, "{0}\n/{1}"));
        for (int32_t piece = 0; piece < kCentrePiece; ++piece) {
            const int64_t owned = Owned(kFirstPiecePoint + piece);
            const bool isShort = owned < need[piece];
            setCost(piece, CostText(owned, need[piece],
                                    isShort ? "<color=red>{0}</color>\n/{1}" : "<color=green>{0}</color>\n/{1}"));
            // One kind whose whole need is covered is enough. With needs of 30 and 50 and 40 owned
            // of each, the first kind lights the button although the second is short.
            affordable = affordable || (need[piece] != 0 && !isShort);
        }
    }
    // Outside the second season the button also goes off once the centre has reached
    // kSeasonLevels.
    btnEnchant->SetInteractable((selectedSeason == kSecondSeason || centre < kSeasonLevels) && affordable);
}

int32_t InterPatternAllEnchant::FindEnchantIndex() const {
    // The lowest index wins, so one pattern is raised until it is no longer enabled before the
    // next has its turn.
    for (int32_t pattern = 0; pattern < kOuter && pattern < std::ssize(patternInfo); ++pattern)
        if (patternInfo[pattern].enable)
            return pattern;
    return -1;
}

void InterPatternAllEnchant::OnClickEnchant() {
    if (enchantStep != 0)
        return;
    if (enchantAncient) {
        enchantIndex = kCentre;
        if (!InRange(kCentre, patternInfo.size()) || !patternInfo[kCentre].enable)
            return;
    } else {
        enchantIndex = FindEnchantIndex();
        if (enchantIndex < 0)
            return;
    }
    enchantStep = 1;
    btnEnchant->SetInteractable(false);
    // Sends the row found by the last UpdateData, so that must be current whenever a request goes
    // out.
    if (RequestEnchant)
        RequestEnchant(enchantIndex, patternInfo[enchantIndex].nextPattern);
}

void InterPatternAllEnchant::ReceiveEnchant() {
    // Must run before the search below: it reads the new levels and pieces and renews each
    // pattern's enable flag and next row.
    UpdateData();
    if (InRange(enchantIndex, fxEnchant.size()) && fxEnchant[enchantIndex])
        fxEnchant[enchantIndex]->Play();
    // The centre rises by a single level per click; only the outer patterns go on by themselves.
    const int32_t found = enchantIndex == kCentre ? -1 : FindEnchantIndex();
    if (found < 0) {
        enchantStep = 0;
        return;
    }
    enchantIndex = found;
    // UpdateData may just have enabled the button, but the chain is still running.
    btnEnchant->SetInteractable(false);
    pending.Stop();
    pending = CoroutineAgent::DelaySecondsRoutine(
        [self = Ref(this)] {
            // A lost connection takes the popup down without closing it.
            if (!self)
                return;
            if (self->RequestEnchant && InRange(self->enchantIndex, self->patternInfo.size()))
                self->RequestEnchant(self->enchantIndex, self->patternInfo[self->enchantIndex].nextPattern);
        },
        kStepDelay);
}

/*
 * Shows the seven patterns with their pieces and passes the popups' requests to PatternRequests.
 * UpdateData redraws from the stored data for selectedSeason, so CheckNextSeason, which may change
 * that view, has to run before it. The popups opened for raising and combining get their request
 * callback from this panel; the outcome comes back to OnLevelUp or OnCombine, which redraw the
 * panel first and then tell the popup if it is still open.
 */
#include "growth/patterns/UIGrowthPattern.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/InterPatternAllEnchant.h"
#include "growth/patterns/InterPatternCombine.h"
#include "growth/patterns/InterPatternEnchant.h"
#include "growth/patterns/PatternRequests.h"
#include "growth/stats/InterTakeAbility.h"
#include "tables/Localize.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGrowthPattern);

using namespace Patterns;

namespace {

constexpr float kDimmed = 0.196f;
// The id of pattern 6 at level 0, 120001000 + 6 * 1000; adding a level gives the id of that
// level's row.
constexpr uint32_t kCentreLevelZero = 120007000;

} // namespace

void UIGrowthPattern::PatternInfo::UpdateData(int32_t pattern, int32_t view, const Callback<int32_t>& onSelect,
                                              const Callback<int32_t, int64_t>& addNeed) const {
    const int32_t level = Level(pattern);
    txtLevel->SetText(Localize("IG_string_szText_17", ShownLevel(level, view)));
    ShowDisplay(pattern, view, imgIcon, txtName);

    // 0: it can't rise now in this view; 1: it can, and the pieces are there; 2: only the pieces
    // are missing.
    int32_t state = 0;
    const auto next = NextRow(pattern);
    if (SeasonAllows(level, view) && next && MayRise(pattern)) {
        state = CanAfford(*next) ? 1 : 2;
        addNeed(PiecePoint(*next), next->dwValue1);
    }
    imgIcon->SetAlpha(state != 0 ? 1 : kDimmed);
    goMarkNew->SetActive(state == 1);
    goFX->SetActive(state != 0);
    // This runs again on each refresh; if the old listeners stayed, one click would call onSelect
    // several times.
    btnSelect->click.RemoveAllListeners();
    btnSelect->click.AddListener([onSelect, pattern] { onSelect(pattern); });
    if (!goNextSeason.empty())
        goNextSeason[0]->SetActive(view == kSecondSeason);
    if (goNextSeason.size() > 1)
        goNextSeason[1]->SetActive(view == kSecondSeason && state != 0);
}

void UIGrowthPattern::OnEnable() {
    CheckNextSeason(true);
    UpdateData();
    if (fxAnimation)
        fxAnimation->Play();
}

void UIGrowthPattern::OnDisable() {
    // Leaves the shown season off, so that CheckNextSeason can switch the second one on at the
    // next OnEnable without both being on.
    if (InRange(selectedSeason, tglSeason.size()))
        tglSeason[selectedSeason]->SetIsOnSilently(false);
}

Ref<InterGrowth> UIGrowthPattern::Window() const {
    return UGUIManager::GetUI<InterGrowth>();
}

void UIGrowthPattern::UpdateData() {
    for (int32_t piece = 0; piece < numPiece && piece < std::ssize(textPieceCount); ++piece)
        textPieceCount[piece]->SetText(GameUtils::GetDigitNumber(Owned(kFirstPiecePoint + piece)));

    // Summed per kind, as the six outer patterns share four kinds: two that need 30 each of one
    // kind make 60. Patterns that may not rise now add nothing.
    std::array<int64_t, numPiece> need{};
    const auto addNeed = [&need](int32_t point, int64_t count) {
        if (InRange(point - kFirstPiecePoint, numPiece))
            need[point - kFirstPiecePoint] += count;
    };
    const Callback<int32_t> onSelect = Bind(this, &UIGrowthPattern::OnSelectPattern);
    for (int32_t pattern = 0; pattern < numPattern && pattern < std::ssize(patternInfo); ++pattern)
        patternInfo[pattern].UpdateData(pattern, selectedSeason, onSelect, addNeed);

    UpdateCombineButton();

    // The selector is hidden while the centre is below 200, when the first view is the only one.
    // Once it shows, raising all is left to the second view, since the first lets nothing at 200
    // or above rise.
    const bool enchantAll = !goSelectSeason->ActiveSelf() || selectedSeason == kSecondSeason;
    goMarkNew->SetActive(enchantAll);
    btnEnchant->SetInteractable(enchantAll);
    bool dot = false;
    if (enchantAll) {
        const int32_t centre = Level(kCentre);
        // While one outer pattern is at or below the centre, the centre can't rise, and the dot
        // needs just one outer kind whose whole need is covered. A need of 0 is skipped, or a kind
        // that nothing asks for would light it.
        bool outerFirst = false;
        for (int32_t pattern = 0; pattern < kOuter; ++pattern)
            outerFirst = outerFirst || Level(pattern) <= centre;
        if (outerFirst) {
            for (int32_t piece = 0; piece < numPiece - 1; ++piece)
                dot = dot || (need[piece] != 0 && Owned(kFirstPiecePoint + piece) >= need[piece]);
        } else {
            dot = Owned(kCentrePiecePoint) >= need[numPiece - 1];
        }
    }
    goMarkNewEnchantAll->SetActive(dot);
}

void UIGrowthPattern::CheckNextSeason(bool change) {
    if (Level(kCentre) < kSeasonLevels) {
        selectedSeason = kFirstSeason;
        goSelectSeason->SetActive(false);
        return;
    }
    // A selector that only now appears has neither season on, and its group would turn the first one on.
    const bool appears = !goSelectSeason->ActiveSelf();
    // From 200 on this selects the second season whatever `change` says; `change` only decides
    // whether the toggle follows when the selector was already showing.
    selectedSeason = kSecondSeason;
    goSelectSeason->SetActive(true);
    if ((change || appears) && InRange(kSecondSeason, tglSeason.size()))
        tglSeason[kSecondSeason]->SetIsOnSilently(true);
}

void UIGrowthPattern::UpdateCombineButton() {
    btnCombine->SetInteractable(CombineOffered());
}

void UIGrowthPattern::OnSelectPattern(int32_t pattern) {
    const Ref<InterPatternEnchant> popup = UGUIManager::GetUI<InterPatternEnchant>();
    if (!popup)
        return;
    popup->OnOpen();
    popup->UpdateData(pattern, selectedSeason);
    popup->RequestEnchant = Bind(this, &UIGrowthPattern::RequestPatternEnchant);
}

void UIGrowthPattern::OnClickToggle00(bool on) {
    if (on)
        OnClickToggle(kFirstSeason);
}

void UIGrowthPattern::OnClickToggle01(bool on) {
    if (on)
        OnClickToggle(kSecondSeason);
}

void UIGrowthPattern::OnClickToggle(int32_t index) {
    selectedSeason = index;
    UpdateData();
}

void UIGrowthPattern::RequestPatternEnchant(int32_t currentPattern, uint32_t nextPatternID) {
    // The reply may come after the panel is gone, so the callback holds a Ref and tests it before
    // use.
    PatternRequests::Send_LevelUp(currentPattern, nextPatternID, [self = Ref(this), currentPattern](bool succeeded) {
        if (self)
            self->OnLevelUp(currentPattern, succeeded);
    });
}

void UIGrowthPattern::OnLevelUp(int32_t pattern, bool succeeded) {
    if (!succeeded)
        return;
    // Only the centre's level opens the second season. An InterPatternEnchant that is open keeps
    // the view it was given, so when the centre reaches 200 there, it shows the first season as
    // finished.
    if (pattern == kCentre)
        CheckNextSeason(false);
    UpdateData();
    if (const auto popup = UGUIManager::GetOpened<InterPatternEnchant>())
        popup->ReceiveEnchant();
    if (const auto popup = UGUIManager::GetOpened<InterPatternAllEnchant>())
        popup->ReceiveEnchant();
}

void UIGrowthPattern::OnClickAbility() {
    InterTakeAbility::Abilities sums;
    for (int32_t pattern = 0; pattern < kOuter; ++pattern) {
        const auto stored = ID(pattern);
        // An outer row holds the whole value for its level, so the current row is enough; level 0
        // gives nothing.
        const auto row = Level(pattern) != 0 ? Row(stored) : nullptr;
        if (!row)
            continue;
        const auto ability = row->dwAbility.At(selectedSeason);
        sums.Add(ability.index, ability.count);
    }
    const int32_t centre = Level(kCentre);
    const int32_t from = selectedSeason == kSecondSeason ? centre : std::min(centre, kSeasonLevels);
    const int32_t to = selectedSeason == kSecondSeason ? kSeasonLevels + 1 : 1;
    // Each centre level adds its own ability. At 230 the first view sums rows 200 down to 1 and
    // the second 230 down to 201; with the centre at 200 or below, the second has nothing to sum.
    for (int32_t level = from; level >= to; --level) {
        if (const auto row = Row(kCentreLevelZero + static_cast<uint32_t>(level))) {
            const auto ability = row->dwAbility.At(selectedSeason);
            sums.Add(ability.index, ability.count);
        }
    }
    InterTakeAbility::SetData(sums, Localize("IG_string_szText_131"), Window());
}

void UIGrowthPattern::OnClickCombine() {
    const Ref<InterPatternCombine> popup = UGUIManager::GetUI<InterPatternCombine>();
    if (!popup)
        return;
    popup->OnOpen();
    popup->RequestCombine = [self = Ref(this)](const std::array<int32_t, 4>& points,
                                               const std::array<int32_t, 4>& values) {
        // False when the panel is gone or another request is still waiting, which tells the popup
        // that no reply will come.
        return self && self->RequestPatternCombine(points, values);
    };
}

void UIGrowthPattern::OnClickHelp() {
    MessageBox::Set(MessageBox::MessageData{.title = Localize("UI_Info_szText_1"),
                                            .message = Localize("IG_string_szText_408"),
                                            .state = MessageBox::BS_NONE,
                                            .alignment = TextAlign::Left});
}

void UIGrowthPattern::OnClickEnchantAll() {
    const Ref<InterPatternAllEnchant> popup = UGUIManager::GetUI<InterPatternAllEnchant>();
    if (!popup)
        return;
    popup->OnOpen(selectedSeason);
    popup->RequestEnchant = Bind(this, &UIGrowthPattern::RequestPatternEnchant);
}

bool UIGrowthPattern::RequestPatternCombine(const std::array<int32_t, 4>& points,
                                            const std::array<int32_t, 4>& values) {
    return PatternRequests::Send_Combine(points, values, [self = Ref(this)](int32_t code) {
        if (self)
            self->OnCombine(code);
    });
}

void UIGrowthPattern::OnCombine(int32_t code) {
    UpdateData();
    // A code of 1 arrives as (true, false), 0 as (false, false) and -1 as (false, true), which
    // keeps a refusal apart from a lost roll.
    if (const auto popup = UGUIManager::GetOpened<InterPatternCombine>())
        popup->ReceiveCombine(code > 0, code < 0);
}

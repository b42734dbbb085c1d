/*
 * Combines outer pattern pieces into centre pieces, by hand or in an automatic run. RequestCombine
 * carries the chosen pieces out and ReceiveCombine takes the result. combineStep drives the run: 0
 * is idle or manual, 1 waits out the delay before a request, 2 waits for its reply, and 3 waits
 * for that reply after the player asked to stop. UpdateData looks up the recipe and the centre's
 * next level again after each reply, since the limits, the buttons and the decision to go on
 * depend on them.
 */
#include "growth/patterns/InterPatternCombine.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/Patterns.h"
#include "growth/patterns/UIPatternPieceInfo.h"
#include "inventory/rewards/InterReward.h"
#include "protocol/Enums.h"
#include "protocol/packets/RewardItem.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(InterPatternCombine);

using namespace Patterns;

namespace {

constexpr int32_t kKinds = 4;
constexpr float kStepDelay = 0.7f;
constexpr float kOverlaySeconds = 2;
constexpr uint32_t kCentreFirstLevel = 120007001;

} // namespace

void InterPatternCombine::OnCreate() {
    InterBase::OnCreate();
    for (const auto& picker : pieceInfo)
        picker->retChangeValue = [this](int32_t) { OnChangeValue(); };
}

void InterPatternCombine::OnEnable() {
    // Hiding the window during a request leaves step 3 behind; back at 0 the buttons can work
    // again.
    combineStep = 0;
    goAuto->SetActive(false);
    UpdateData();
}

void InterPatternCombine::OnDisable() {
    // The delayed step goes first, so no request is sent from a hidden window; the stop then
    // settles the run according to its step.
    pending.Stop();
    OnclickStopAuto();
}

void InterPatternCombine::OnUpdate() {
    if (!UGUIManager::IsOpened<InterGrowth>())
        OnClose();
}

int64_t InterPatternCombine::GetTotalPiece() {
    return OuterPieces();
}

// Leaves out the picker at exceptIndex; -1 matches none and so gives the full sum.
int32_t InterPatternCombine::GetTotalValue(int32_t exceptIndex) const {
    int32_t total = 0;
    for (int32_t i = 0; i < std::ssize(pieceInfo); ++i)
        if (i != exceptIndex)
            total += pieceInfo[i]->Value();
    return total;
}

// Pieces needed for one combine, or 0 without a recipe row; callers must not take 0 as a price
// that is met.
int32_t InterPatternCombine::Recipe() const {
    return tblPatternCombine ? tblPatternCombine->dwvalue : 0;
}

// False without a row for the next level, so a missing row also counts as nothing left to collect.
bool InterPatternCombine::CentreLacks() const {
    return tblPattern && Owned(kCentrePiecePoint) < tblPattern->dwValue1;
}

void InterPatternCombine::UpdateData() {
    for (const auto& picker : pieceInfo) {
        picker->UpdateData();
        picker->Select(false);
    }
    tblPatternCombine = nullptr;
    btnCombine->SetInteractable(false);

    const int32_t centre = Level(kCentre);
    const bool aligned = OuterAligned();
    int32_t need = 0;
    // Both lookups aim at the level after the current one. With the centre at 4 the recipe is row
    // 5 and the pattern row is 120007005, since 120007001 belongs to the first level.
    tblPatternCombine = TableManager::instance().mTablePatternCombine.Find(static_cast<uint32_t>(centre + 1));
    if (tblPatternCombine) {
        // The rate is stored in hundredths of a percent: 2500 shows as 25.
        textSuccessProbability->SetText(Format("{0} {1}", Localize("IG_string_szText_121"),
                                               Localize("IG_string_szText_122", tblPatternCombine->dwrate / 100)));
        textMessage->SetText(Localize("IG_string_szText_117", tblPatternCombine->dwvalue));
        need = tblPatternCombine->dwvalue;
        // Stays off during a run; ShowResult sets it again when the run ends.
        btnAuto->SetInteractable(combineStep == 0 && GetTotalPiece() >= need);
    } else {
        textSuccessProbability->SetText("");
        textMessage->SetText("");
        btnAuto->SetInteractable(false);
    }
    textCombineCount->SetText("0");
    textCombineCount->SetColor(need != 0 ? Color::Red() : Color::White());
    textTotalCount->SetText(std::to_string(need));

    tblPattern = Row(kCentreFirstLevel + static_cast<uint32_t>(centre));
    // The alignment of the outer patterns decides only where the centre has no next row; otherwise
    // the pickers open while centre pieces are lacking.
    bool open = aligned;
    if (tblPattern) {
        open = CentreLacks();
        goMessage->SetActive(!open);
        textCurrentPiece->SetColor(open ? Color::Red() : Color::White());
        textCurrentPiece->SetText(std::to_string(Owned(kCentrePiecePoint)));
        textNeedPiece->SetText(std::to_string(tblPattern->dwValue1));
    }
    SetLimits(open && tblPatternCombine);
}

void InterPatternCombine::SetLimits(bool open) {
    const int32_t recipe = Recipe();
    for (int32_t i = 0; i < std::ssize(pieceInfo); ++i) {
        // Each picker may take what the others leave of the recipe. A closed set gets limits of 0,
        // so nothing can be picked.
        if (open)
            pieceInfo[i]->SetLimit(recipe, recipe - GetTotalValue(i));
        else
            pieceInfo[i]->SetLimit(0, 0);
    }
}

void InterPatternCombine::OnChangeValue() {
    const int32_t total = GetTotalValue(-1);
    const int32_t recipe = Recipe();
    textCombineCount->SetText(std::to_string(total));
    textCombineCount->SetColor(total < recipe ? Color::Red() : Color::White());
    textTotalCount->SetText(std::to_string(recipe));
    // An automatic run chooses its own pieces, so changes to the pickers must not enable the
    // manual button meanwhile.
    if (combineStep == 0)
        btnCombine->SetInteractable(tblPatternCombine && total == recipe);
    // One picker's change moves the room of the others. With a recipe of 10 and values 3, 2, 0 and
    // 0, the first may go up to 8 and the third up to 5.
    for (int32_t i = 0; i < std::ssize(pieceInfo); ++i)
        pieceInfo[i]->SetLimit(recipe, recipe - GetTotalValue(i));
}

void InterPatternCombine::Send(const std::array<int32_t, 4>& points, const std::array<int32_t, 4>& counts) {
    if (RequestCombine)
        RequestCombine(points, counts);
}

void InterPatternCombine::OnClickCombine() {
    if (combineStep != 0 || !tblPatternCombine || GetTotalValue(-1) < Recipe())
        return;
    // Counts from zero, so ShowResult reports only this combine and not an earlier run.
    numSuccess = numFail = 0;
    std::array<int32_t, 4> points{};
    std::array<int32_t, 4> counts{};
    // Slot and piece kind match here, and a kind that was not picked is sent with a count of 0.
    for (int32_t kind = 0; kind < kKinds && kind < std::ssize(pieceInfo); ++kind) {
        points[kind] = kFirstPiecePoint + kind;
        counts[kind] = pieceInfo[kind]->Value();
    }
    Send(points, counts);
}

void InterPatternCombine::OnClickAuto() {
    // Without the rows of the centre's next level there is nothing to aim at: the run does not start.
    if (combineStep != 0 || !tblPatternCombine || !tblPattern || GetTotalPiece() < Recipe() || !CentreLacks())
        return;
    numSuccess = numFail = 0;
    pending.Stop();
    // An earlier run may still be due to hide the overlay, which would take it away from this one.
    hideAuto.Stop();
    goAuto->SetActive(true);
    aniAutoCombine->SetActive(true);
    btnAuto->SetInteractable(false);
    txtSuccess->SetText(Localize("IG_string_szText_253", 0));
    txtFail->SetText(Localize("IG_string_szText_254", 0));
    combineStep = 1;
    AutoCombine();
}

void InterPatternCombine::AutoCombine() {
    const int32_t recipe = Recipe();
    if (recipe <= 0)
        return;
    std::array<int32_t, 4> points{};
    std::array<int32_t, 4> counts{};
    bool found = false;
    // Looks first for a kind that can pay the whole recipe alone, starting after the one used last
    // so that the kinds take turns. After kind 3 the index is 4, and the remainder brings it back
    // to 0.
    for (int32_t i = 0; i < kKinds && !found; ++i) {
        const int32_t kind = (combineIndex + i) % kKinds;
        if (Owned(kFirstPiecePoint + kind) >= recipe) {
            points[0] = kFirstPiecePoint + kind;
            counts[0] = recipe;
            combineIndex = kind + 1;
            found = true;
        }
    }
    // No single kind suffices, so the kinds are gathered in order. With a recipe of 10 and 4, 3, 5
    // and 2 owned, the sum reaches 12 at the third kind, which gives back 2: the counts are 4, 3,
    // 3 and 0.
    if (!found) {
        int64_t sum = 0;
        for (int32_t kind = 0; kind < kKinds && !found; ++kind) {
            const int64_t owned = Owned(kFirstPiecePoint + kind);
            points[kind] = kFirstPiecePoint + kind;
            counts[kind] = static_cast<int32_t>(std::min<int64_t>(owned, recipe));
            sum += counts[kind];
            if (sum >= recipe) {
                counts[kind] -= static_cast<int32_t>(sum - recipe);
                found = true;
            }
        }
    }
    if (!found)
        return;
    // The picker is found from the point id and not from the slot, because a single kind is sent
    // in slot 0 whichever kind it is.
    for (int32_t i = 0; i < kKinds; ++i)
        if (counts[i] >= 1 && InRange(points[i] - kFirstPiecePoint, pieceInfo.size()))
            pieceInfo[points[i] - kFirstPiecePoint]->Select(true);
    pending.Stop();
    // The delay lets the selection show before the request. The task carries its own copies of the
    // points and counts, and step 2 begins only as the request goes out, so a stop before that can
    // still cancel it.
    pending = CoroutineAgent::DelaySecondsRoutine(
        [self = Ref(this), points, counts] {
            if (!self)
                return;
            self->combineStep = 2;
            self->Send(points, counts);
        },
        kStepDelay);
}

void InterPatternCombine::ReceiveCombine(bool ret, bool refused) {
    if (ret) {
        ++numSuccess;
        txtSuccess->SetText(Localize("IG_string_szText_253", numSuccess));
        // During a run each success gets a short notice, and the reward popup waits for the end
        // with the total.
        if (combineStep != 0)
            InterAttention::Set(Localize("IG_string_szText_255"), true);
        else
            ShowResult();
    } else {
        ++numFail;
        txtFail->SetText(Localize("IG_string_szText_254", numFail));
        InterAttention::Set(Localize("IG_string_szText_256"));
    }
    // Refreshes the recipe, the centre row and the buttons before the checks below decide whether
    // the run goes on.
    UpdateData();

    // A stop asked for during the request takes effect here, once its result has been counted. A
    // refused request ends the run too, while an ordinary failure lets it continue.
    if (combineStep == 3 || (combineStep == 2 && refused)) {
        combineStep = 0;
        ShowResult();
    } else if (combineStep == 2) {
        // A row gone missing ends the run as running out of pieces would.
        if (!tblPatternCombine || GetTotalPiece() < Recipe() || !CentreLacks()) {
            combineStep = 0;
            ShowResult();
        } else {
            // Goes back to the waiting step, in which a stop cancels at once.
            combineStep = 1;
            AutoCombine();
        }
    }
}

void InterPatternCombine::OnclickStopAuto() {
    // A request already sent cannot be taken back, so step 3 waits for its reply. In step 1
    // nothing has been sent, and the run ends immediately. When idle, the call does nothing.
    if (combineStep == 2) {
        combineStep = 3;
    } else if (combineStep == 1) {
        pending.Stop();
        ShowResult();
        combineStep = 0;
    }
}

void InterPatternCombine::ShowResult() {
    aniAutoCombine->SetActive(false);
    // UpdateData switched the button off while the run's step was not 0, so it is worked out again
    // here without looking at the step.
    btnAuto->SetInteractable(tblPatternCombine && GetTotalPiece() >= Recipe() && CentreLacks());
    hideAuto.Stop();
    // The overlay stays for two more seconds so that the counts can be read; a new run stops this
    // timer.
    hideAuto = CoroutineAgent::DelaySecondsRoutine(
        [self = Ref(this)] {
            if (self)
                self->goAuto->SetActive(false);
        },
        kOverlaySeconds);
    // Without a success there is no reward to show.
    if (numSuccess <= 0)
        return;
    if (const auto popup = UGUIManager::GetUI<InterReward>()) {
        auto reward = MakeShared<Zelqor::Packet::_REWARD_ITEM>();
        reward->nItemID = TableHelper::PointItem(Zelqor::Enum::PATTERN_PIECE_5);
        // Each success is worth one centre piece, so 3 successes are shown as a single reward of
        // 3.
        reward->nCount = numSuccess;
        Rewards::List rewards;
        rewards.Add(reward);
        popup->OpenReward(Zelqor::Enum::eUI_NONE, rewards);
    }
}

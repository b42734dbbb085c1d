// The automatic series of the combine screens: grade after grade, every complete group is combined, batch by batch.

#include "battle/sound/AudioManager.h"
#include "engine/time/Time.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UICombineBase.h"
#include "enhance/combine/UIGradeSelect.h"
#include "flow/state/GameData.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/rewards/InterReward2.h"
#include "net/SocketMng.h"
#include "tables/Localize.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Enum;

namespace {

/// How long a reply may take before the series gives up, and the least time between two requests.
constexpr double kPatience = 3;
constexpr double kGap = 1;
/// For ReloadTab(): takes the tab's keys again and leaves the rows.
constexpr int32_t kKeysOnly = 2;

bool IsConnectionLost() {
    return !Network::SocketMng::IsConnectionUp();
}

} // namespace

// Drops whatever was selected by hand before the grades are offered, so the series starts from an
// empty selection.
void UICombineBase::OnAutoCombine() {
    inventory->ClearSelect();
    inventory->RefreshActiveCellViews();
    RestoreEmptyPlaces();
    ReloadCombineList();
    UpdateButton();

    const Family family = CurrentFamily();
    // Pets get the blue-green choice regardless; accessories only once the active weapon grade is
    // past red.
    uiGradeSelect->ShowBlueGreen((family == Family::Accessory && GameData::ActiveGradeWeapon.first > ITEMGRADE_RED) ||
                                 family == Family::Pet);
    uiGradeSelect->OnOpen(Localize("IG_string_szText_89"), Localize("IG_string_szText_90"),
                          Localize("IG_string_szText_84"), GradeSlots, Bind(this, &UICombineBase::OnGradesChosen));
}

void UICombineBase::OnGradesChosen(const std::vector<uint8_t>& flags, int32_t mask) {
    const Inventory2::GradeCounts counts = inventory->GetGradeCount(EnchantLevel);
    bool anyGroup = false;
    // Entry i of the flags stands for grade i + 1. With a Step() of 3, flags[1] set needs at least
    // 3 pieces of grade 2. One chosen grade with a full group is enough to go on.
    for (size_t i = 0; i < flags.size(); ++i)
        anyGroup = anyGroup || (flags[i] != 0 && i + 1 < counts.size() && counts[i + 1] >= Step());
    if (!anyGroup) {
        InterAttention::Set(Localize("IG_string_szText_100"), /*showfx=*/true);
        AudioManager::PlayEffect("ui_message_02");
        return;
    }
    const auto start = [self = Ref(this), flags, mask] {
        MessageBox::Confirm(Localize("IG_string_szText_93"), [self, flags, mask] {
            if (self)
                self->StartAuto(flags, mask);
        });
    };
    // Grade g is bit g - 1 of the mask. The extra question comes only when blue-green is both
    // chosen and owned; its yes leads on to the usual one.
    if ((mask & (1 << (ITEMGRADE_BLUEGREEN - 1))) != 0 && counts[ITEMGRADE_BLUEGREEN] > 0)
        MessageBox::Confirm(Localize("IG_string_szText_247"), start);
    else
        start();
}

void UICombineBase::StartAuto(std::vector<uint8_t> flags, int32_t mask) {
    // The choice is made; the series shows on the screen behind.
    uiGradeSelect->OnClose();
    GradeSlots = mask;
    inventory->ClearSelect();
    inventory->RefreshActiveCellViews();
    ReloadCombineList();
    // Ends a series still running, and must come before StartTask(), or it would stop the new one.
    StopAllTasks();
    // Shared with the reply's callback, which may run after the series has ended.
    auto run = std::make_shared<AutoRun>();
    run->flags = std::move(flags);
    StartTask(AutoCombine(std::move(run)));
}

std::string UICombineBase::GradeName(Family family, int32_t grade) const {
    // Guardian cards take their names from the tier table. The clamp keeps the index within 0 to
    // 9, so a grade of 12 reads entry 9.
    if (family == Family::GuardianCard)
        return std::string(GameData::tableTier.at(static_cast<size_t>(std::clamp<int32_t>(grade, 0, 9))));
    return GameData::GetGradeName(grade);
}

// Selects by grade afresh and takes one group of Step() off the selection. False tells the series
// that this grade is finished.
bool UICombineBase::FormBatch(int32_t grade, SharedList<InvenKey>& batch) {
    inventory->ClearSelect();
    // What the last batch made is listed too.
    inventory->ReloadTab(kKeysOnly);
    inventory->UseAddGrade(grade, EnchantLevel, onAddCondition);
    batch = inventory->PopSelects(Step());
    inventory->RefreshActiveCellViews();
    ReloadCombineList(true);
    return !batch.empty();
}

Task UICombineBase::AutoCombine(std::shared_ptr<AutoRun> run) {
    co_await NextFrame();
    run->interReward = UGUIManager::GetUI<InterReward2>();
    // Cancelling the reward window only hides goAuto. The series reads that as its stop signal
    // after each batch, so goAuto must be active before the loop begins.
    if (run->interReward)
        run->interReward->onCancel = [shown = goAuto] {
            if (shown)
                shown->SetActive(false);
        };
    goAuto->SetActive(true);
    textAuto->SetText("");
    run->family = CurrentFamily();

    // Grades go upwards, so what a lower grade yields can still be used when a higher chosen grade
    // has its turn.
    for (size_t i = 0; i < run->flags.size() && !run->bStop; ++i) {
        if (run->flags[i] == 0)
            continue;
        const auto grade = static_cast<int32_t>(i + 1);
        textAuto->SetText(Localize("IG_string_szText_88", GradeName(run->family, grade)));
        SharedList<InvenKey> batch;
        while (!run->bStop && FormBatch(grade, batch)) {
            co_await NextFrame();
            // Cleared before sending, so that it can only be set by this batch's reply.
            run->bReceive = false;
            run->sendTime = Time::Unscaled();
            // Holds the run and not the window, so a late reply does not depend on the window.
            const auto answered = [run](int32_t code, const Rewards& rewards) {
                run->bReceive = true;
                if (code > 0) {
                    if (run->interReward)
                        run->interReward->OpenReward(rewards);
                    AudioManager::PlayEffect("ui_message_01");
                } else {
                    // The listener has counted the refusal.
                    if (run->interReward)
                        run->interReward->OnClose();
                    run->bStop = true;
                }
            };
            // Nothing went out, so no reply will come; stopping here skips the wait.
            if (!SendUnits(run->family, batch, answered))
                run->bStop = true;
            // Unscaled time keeps the limit in real seconds whatever the game's time scale. A lost
            // connection ends the wait at once.
            while (!run->bReceive && !run->bStop) {
                if (IsConnectionLost() || Time::Unscaled() - run->sendTime > kPatience)
                    run->bStop = true;
                else
                    co_await NextFrame();
            }
            // Counted from the sending, not the reply: an answer after 0.2 seconds leaves 0.8 to
            // wait, one after 2 seconds none.
            while (Time::Unscaled() - run->sendTime < kGap)
                co_await NextFrame();
            if (!goAuto->ActiveSelf())
                run->bStop = true;
        }
    }

    // Reached by a finished and by a stopped series alike, so the screen is restored either way;
    // only the closing message is kept for one that ran through.
    SortPieces(run->family);
    goAuto->SetActive(false);
    textAuto->SetText("");
    inventory->ClearSelect();
    inventory->ReloadTab(Inventory2::kKeepPosition);
    RestoreEmptyPlaces();
    ReloadCombineList();
    UpdateButton();
    if (!run->bStop)
        InterAttention::Set(Localize("IG_string_szText_101"), /*showfx=*/true);
}

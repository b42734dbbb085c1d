// The automatic change of a blessing's options: passes, each of which rerolls until a line reaches the target, and
// then locks what it found.

#include "battle/sound/AudioManager.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessOption.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "ui/Controls.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using Bless = Shared<Struct::_BLESS_DATA>;

namespace {

/// A pass goes on until something stops it.
constexpr int32_t kEndlessRequests = std::numeric_limits<int32_t>::max();
/// The pause after a pass, in which the player sees what it found.
constexpr double kPauseAfterPass = 0.5;

// The expansion level serves as the number of opened lines. At level 3, three locks give true and
// two give false; at level 0 the answer is true at once, so a series has nothing to reroll and
// ends.
bool AllOpenedLocked(const Struct::_BLESS_DATA& bless) {
    return Extensions_Struct::GetLockCount(bless.RandomAbility, bless.nExpansionLevel) >= bless.nExpansionLevel;
}

} // namespace

void InterBlessOption::OnButtonAuto() {
    // An earlier series is stopped before the choice is offered again, so that two never reroll
    // the same blessing side by side.
    sendOptionChange = false;
    StopAllTasks();
    const Bless bless = FindBless();
    if (ranAbilityGroup == 0 || !bless)
        return;
    const auto locked = std::ranges::count_if(
        randomDatas, [](const RandomData& widget) { return widget.toggle && widget.toggle->IsOn(); });
    // Each locked line adds the base cost once more: a costValue of 10 with two locks gives 10 *
    // (1 + 2) = 30. The product is taken in 64 bits so that a large cost doesn't overflow.
    uiItemOptionAuto->OnOpen(ranAbilityGroup, costItem, int64_t{costValue} * (1 + static_cast<int64_t>(locked)));
    uiItemOptionAuto->onCondition = [self = Ref(this)](int32_t grade, SharedList<int32_t> abilities, bool allSlots) {
        if (self)
            self->OnAutoCondition(grade, abilities, allSlots);
    };
}

void InterBlessOption::OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots) {
    std::vector<std::string> ids;
    for (const int32_t id : abilities)
        ids.push_back(FormatValue(id));
    Log::Info("{0} {1}", EnumName(static_cast<Enum::eITEMGRADE>(grade)), Strings::Join(ids, ","));

    const Bless bless = FindBless();
    if (!bless)
        return;
    // A line that reaches the target already ends the matter before anything is spent; the player
    // is told, and then shown the line.
    if (const int32_t reached = IndexOfRandomAbility(bless, grade, abilities); reached >= 0) {
        MessageBox::Set(Localize("IG_string_szText_236"), [self = Ref(this), reached](bool /*ok*/) {
            if (self && self->Object()->ActiveInHierarchy())
                self->PointAt(reached);
        });
        return;
    }

    // The overlay is also the sign that a series is running: RunSeries, OnPassStep and
    // IsAutoOptionChange read whether it is active. It has to be shown before the task starts, or
    // the first step would refuse to send.
    goAuto->SetActive(true);
    GameData::SetIcon(iconAutoCost, TableHelper::ItemIconID(costItem));
    textAuto->SetText(Localize("IG_string_szText_234", GameData::GetGradeName(grade)));
    std::vector<std::string> names;
    for (const int32_t id : abilities)
        if (id != 0)
            names.push_back(TableHelper::GetAbilityName(id));
    textStop->SetText(names.empty() ? Localize("IG_string_szText_235") : Strings::Join(names, ", "));

    auto series = std::make_shared<Series>();
    series->grade = grade;
    // A copy, so that later changes to the picker's list don't reach a series under way.
    series->abilities = abilities.Clone();
    series->allSlots = allSlots;
    StartTask(RunSeries(series));
}

// Both a stop and the normal end of a series come through here. RunSeries calls it from within its
// own task, which StopAllTasks also covers, so nothing may follow that call there but the return.
void InterBlessOption::OnAutoOff() {
    Controls::SetActive(goAuto, false);
    ShowStopText();
    sendOptionChange = false;
    StopAllTasks();
}

bool InterBlessOption::IsAutoOptionChange() const {
    return goAuto && goAuto->ActiveInHierarchy();
}

Task InterBlessOption::RunSeries(std::shared_ptr<Series> series) {
    while (true) {
        const Bless bless = FindBless();
        // Left as it stands, the overlay says that the change has stopped until the player takes it away.
        if (!bless || AllOpenedLocked(*bless))
            co_return;

        // Reset before the pass begins, because the pass may clear the wait before it returns, as
        // it does when the points don't suffice. Set afterwards, it would never be cleared.
        series->waiting = true;
        series->found = -1;
        series->lockRefused = false;
        co_await onceOptionChange(series);
        // The pass may return while its lock request is still unanswered; the answer clears the
        // wait. Hiding the overlay leaves the loop without one.
        while (series->waiting) {
            if (!goAuto->ActiveInHierarchy())
                co_return;
            co_await NextFrame{};
        }
        co_await Seconds{kPauseAfterPass};

        bool another = false;
        // Another pass needs all three: every slot was asked for, this pass found a line, and its
        // lock was accepted. With three opened lines and two locked it goes on; with the third
        // locked it ends. A pass that found nothing, for instance for want of points, ends the
        // series.
        if (series->allSlots && series->found != -1 && !series->lockRefused)
            if (const Bless again = FindBless()) {
                PointAt(series->found);
                another = !AllOpenedLocked(*again);
            }
        if (another)
            continue;

        // Where every slot was asked for, the line has been pointed at above, so only a
        // single-line series does it on closing the message.
        if (series->found != -1 && !series->lockRefused)
            MessageBox::Set(Localize("IG_string_szText_236"),
                            [self = Ref(this), found = series->found, allSlots = series->allSlots](bool /*ok*/) {
                                if (self && !allSlots && self->Object()->ActiveInHierarchy())
                                    self->PointAt(found);
                            });
        OnAutoOff();
        co_return;
    }
}

Task InterBlessOption::onceOptionChange(std::shared_ptr<Series> series) {
    sendOptionChange = false;
    const Bless bless = FindBless();
    const auto pass = std::make_shared<Pass>();
    if (bless) {
        // Worked out afresh for each pass and then held, so that every request in it is measured
        // against the same cost and the same kind of point.
        pass->cost = RerollCost(*bless);
        pass->point = TableHelper::ItemPoint(costItem);
    }
    // Clearing the wait with found still at -1 makes RunSeries close the overlay without a
    // message.
    if (!bless || GameData::Inst()->UserData()->llPoint.At(pass->point) < pass->cost) {
        series->waiting = false;
        co_return;
    }
    // The request has room for kSelects abilities; any beyond that are not sent, though the checks
    // of the lines still go by the whole list.
    for (int32_t i = 0; i < std::min(kSelects, series->abilities.Count()); ++i)
        pass->select[static_cast<size_t>(i)] = series->abilities[i];

    // The repeater gets an answer even when the window is gone, so that it stops instead of
    // waiting for one.
    const auto step = [self = Ref(this), series, pass](int32_t /*i*/, Callback<bool> answer) {
        if (self)
            self->OnPassStep(series, pass, std::move(answer));
        else
            answer(false);
    };
    const auto delay = [self = Ref(this)] { return self ? self->fDelay : 0.4f; };
    co_await Network::PacketManager::Repeater(kEndlessRequests, step, delay);
    OnPassDone(series, pass);
}

void InterBlessOption::OnPassStep(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass,
                                  Callback<bool> answer) {
    const Bless bless = FindBless();
    // Success is noticed here too: the reply updates the blessing, and the next step finds a line
    // at the target and sends nothing more. The points are compared again each time because every
    // reroll spends some.
    const bool goOn = bless && IndexOfRandomAbility(bless, series->grade, series->abilities) < 0 &&
                      Object()->ActiveInHierarchy() && goAuto->ActiveInHierarchy() &&
                      GameData::Inst()->UserData()->llPoint.At(pass->point) >= pass->cost && !InterLoading::bLoading;
    if (!goOn)
        return answer(false);
    AudioManager::PlayEffect("ui_option_01");
    const auto replied = [self = Ref(this), pass, answer](int32_t code) {
        // Only a negative code is kept as a refusal. A 0 also stops the repeating, through the
        // answer below, but leaves lastError as it was.
        if (code < 0)
            pass->lastError = code;
        // The new lines have to be in place before the answer, since the next step reads them to
        // decide whether to go on.
        if (self)
            self->response_Update(code);
        answer(code > 0);
    };
    // One that the in-flight guard keeps back ends the pass at once, rather than after the repeater's patience.
    if (!Send_BlessOptionChange(blessID, 1, series->grade, pass->select, replied))
        answer(false);
}

void InterBlessOption::OnPassDone(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass) {
    series->found = -1;
    // A refusal locks nothing; a code of 0 still locks what qualifies.
    const Bless bless = pass->lastError > 0 ? FindBless() : nullptr;
    const SharedList<int32_t> found =
        bless ? IndexOfRandomAbilities(bless, series->grade, series->abilities) : SharedList<int32_t>();
    if (found.empty()) {
        // No lock is sent, so no answer will come to clear the wait; left set, it would hold
        // RunSeries until the overlay is hidden.
        series->waiting = false;
        return;
    }
    // With several lines found, all are locked but only the first is pointed at.
    series->found = found[0];
    LockFound(series, found);
}

void InterBlessOption::LockFound(const std::shared_ptr<Series>& series, const SharedList<int32_t>& indexs) {
    // Found lines are locked, never flipped: a line that an earlier lock already holds stays locked.
    for (const int32_t index : indexs)
        if (InRange(index, kLines)) {
            randomDatas[static_cast<size_t>(index)].nLock = 1;
            randomDatas[static_cast<size_t>(index)].UpdateToggle();
        }
    // The next pass waits for this answer, so that it never rerolls a line whose lock is still on its way.
    const auto answered = [self = Ref(this), series](int32_t code) {
        // Here 0 counts as refused, unlike in a reroll. A refused lock ends the series, because
        // another pass could roll the found line away.
        series->lockRefused = code <= 0;
        series->waiting = false;
        if (self)
            self->UpdateData(false);
    };
    // A request that was not sent brings no answer, so the work of the callback is done here, with
    // the lock taken as refused.
    if (!Send_BlessOptionLock(blessID, LockArray(), answered)) {
        series->lockRefused = true;
        series->waiting = false;
        UpdateData(false);
    }
}

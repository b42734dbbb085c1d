/*
 * Runs the rerolls that the option windows share. By hand, `OnButton` sends a single reroll, after
 * a question if a line already qualifies. Automatically, `OnAutoCondition` shows the overlay and
 * starts `RunSeries`, which awaits one `onceOptionChange` pass after another; a pass repeats
 * `OnPassStep` until it declines or fails, and `OnPassDone` then has `LockFound` lock what came
 * up. The coroutines and the reply handlers meet in the shared `Series`, whose `waiting` flag
 * `RunSeries` polls. The overlay `goAuto` is also the run switch: once it is hidden, no further
 * step is sent.
 */
#include "growth/stats/OptionWindow.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "enhance/options/UIItemOptionRate.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "net/PacketManager.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "ui/Controls.h"
#include "ui/buttons/ButtonData.h"
#include "ui/buttons/Payment.h"
#include "ui/hints/GreyedHint.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using Controls::SetActive;

namespace {

/// A pass goes on until something stops it.
constexpr int32_t kEndlessRequests = std::numeric_limits<int32_t>::max();
/// The pause after a pass, in which the player sees what it found.
constexpr double kPauseAfterPass = 0.5;

} // namespace

// The window

template <class Base>
void OptionWindow<Base>::HideViews() {
    SetActive(uiItemOptionRate, false);
    SetActive(uiItemOptionAuto, false);
    SetActive(goAuto, false);
}

template <class Base>
void OptionWindow<Base>::ForgetChanges() {
    // Hiding the overlay comes first and already keeps `OnPassStep` from sending another reroll.
    HideViews();
    if (Sending()) {
        Sending() = false;
        InterCharacter::Send_PcInfo();
    }
    this->StopAllTasks();
}

template <class Base>
void OptionWindow<Base>::ResetLines() {
    SetActive(goAuto, false);
    abilityScroll->Clear();
    costValue = 0;
    // `SetPosition` has moved the effects out of their lines into this group, so clearing the
    // scroll would not remove them.
    GameUtils::DestroyAllChild(fxGroup);
    for (RandomData& widget : randomDatas)
        widget.Clear();
    DisableButtons();
    ShowStopText();
}

template <class Base>
void OptionWindow<Base>::DisableButtons() {
    buttonShop->SetInteractable(false);
    buttonAuto->SetInteractable(false);
    buttonData->button->SetInteractable(false);
}

template <class Base>
Callback<> OptionWindow<Base>::LockHandler(int32_t place) {
    // A handler takes no argument, so each place needs a method of its own. The default stands for
    // place 4, as `BindLine` lets only 0 to 4 through.
    switch (place) {
    case 0: return Bind(this, &OptionWindow::OnChangedLock0);
    case 1: return Bind(this, &OptionWindow::OnChangedLock1);
    case 2: return Bind(this, &OptionWindow::OnChangedLock2);
    case 3: return Bind(this, &OptionWindow::OnChangedLock3);
    default: return Bind(this, &OptionWindow::OnChangedLock4);
    }
}

template <class Base>
void OptionWindow<Base>::BindLine(int32_t place, const Ref<AbilityValue>& line,
                                  const Shared<Struct::_RANDOM_ABILITY>& option) {
    if (!InRange(place, kLines) || !line || !line->goContent)
        return;
    // A missing option is bound as a default one, so that the line still gets its lock handler and
    // its toggle.
    randomDatas[static_cast<size_t>(place)].Bind(line, LockHandler(place),
                                                 option ? *option : Struct::_RANDOM_ABILITY{});
}

template <class Base>
void OptionWindow<Base>::ShowCost(int64_t cost, bool allLocked) {
    buttonData->UpdateCost(costItem, cost, /*bHave=*/true);
    const std::optional<Payment> payment = Payment::Of(costItem, cost);
    if (payment)
        textAutoCost->SetText(payment->Describe(Payment::AmountText(cost, buttonData->UnitCost()), /*showHeld=*/true));
    // Nothing to reroll when every opened line is locked, or none is open yet. Each of the three says why it is greyed.
    std::string why = payment ? payment->Shortfall(costItem) : std::string();
    // Overrides a shortfall: when the payment is short and all is locked as well, the hint names
    // the locks, since more currency would not help.
    if (allLocked) {
        buttonData->button->SetInteractable(false);
        why = Localize("UI_option_all_locked");
    }
    // Read only after the lock test, so that the other two buttons follow the reroll button
    // whichever reason greyed it.
    const bool usable = buttonData->button->Interactable();
    buttonAuto->SetInteractable(usable);
    buttonShop->SetInteractable(usable);
    for (const Ref<Button>& button : {buttonData->button, buttonAuto, buttonShop})
        GreyedHint::Say(button, usable ? std::string() : why);
}

template <class Base>
void OptionWindow<Base>::ShowLines(const SharedList<Shared<Struct::_RANDOM_ABILITY>>& options, bool onlyLocks) {
    // Bounded by both sides: three options touch three widgets, and a sixth option would have
    // none. With `onlyLocks` the widgets redraw the locks they hold themselves, and `options`
    // gives only the count. A null option leaves its widget as it was.
    for (int32_t i = 0; i < std::min(options.Count(), kLines); ++i) {
        RandomData& widget = randomDatas[static_cast<size_t>(i)];
        if (onlyLocks)
            widget.UpdateToggle();
        else if (const auto& option = options[i])
            widget.UpdateData(*option);
    }
}

template <class Base>
void OptionWindow<Base>::ShowStopText() {
    textStop->SetText(Localize("IG_string_szText_150", GameData::GetGradeName(stopGrade)));
}

template <class Base>
void OptionWindow<Base>::PointAt(int32_t line) const {
    if (const Ref<AbilityValue> shown = abilityScroll->GetAbilityValue(line))
        InterWhy::Show(shown->Object());
}

template <class Base>
void OptionWindow<Base>::response_Update(int32_t ret) {
    if (ret <= 0)
        return;
    // The redraw comes before the effects because `Play` goes by the index and lock that the
    // widget holds; locked and empty lines stay still.
    Redraw();
    for (RandomData& widget : randomDatas) {
        widget.SetPosition(fxGroup);
        widget.Play();
    }
}

// Rerolls by hand

template <class Base>
void OptionWindow<Base>::OnPre() {
    // Clamped at both ends, so with the limits 5 and 6 a further step down from 5 stays at 5, as
    // one up from 6 stays at 6.
    stopGrade = std::max(stopGrade - 1, kLowestStopGrade);
    ShowStopText();
}

template <class Base>
void OptionWindow<Base>::OnNext() {
    stopGrade = std::min(stopGrade + 1, kHighestStopGrade);
    ShowStopText();
}

template <class Base>
void OptionWindow<Base>::RerollByHand() {
    AudioManager::PlayEffect("ui_option_01");
    // Whatever the stop grade: a reroll by hand aims for nothing.
    SendReroll(0, 1, Selects{}, Bind(this, &OptionWindow::response_Update));
}

template <class Base>
void OptionWindow<Base>::OnButton() {
    if (!HasRecord())
        return;
    // The first qualifying line stands for all of them, and -1 means that there is none. It is
    // kept for the refusal, where `PointAt` shows the player what the reroll would have put at
    // risk.
    const int32_t reached = Qualifying(stopGrade, {}).At(0, -1);
    if (reached < 0)
        return RerollByHand();
    MessageBox::Set(
        Localize("IG_string_szText_233", GameData::GetGradeName(stopGrade)),
        [self = Ref(this), reached](bool ok) {
            // The box can be answered after the window has gone, hence the test here; pointing at
            // a line also needs the window to be on screen.
            if (!self)
                return;
            if (ok)
                self->RerollByHand();
            else if (self->Object()->ActiveInHierarchy())
                self->PointAt(reached);
        },
        0, MessageBox::BS_OKCANCEL);
}

// The automatic change

template <class Base>
void OptionWindow<Base>::OpenAutoSettings(int32_t group, int64_t lockedLines) {
    Sending() = false;
    this->StopAllTasks();
    if (group == 0 || !HasRecord())
        return;
    // Each locked line adds the base price once more: a `costValue` of 100 with two locks makes
    // 300.
    uiItemOptionAuto->OnOpen(group, costItem, costValue * (1 + lockedLines));
    uiItemOptionAuto->onCondition = [self = Ref(this)](int32_t grade, SharedList<int32_t> abilities, bool allSlots) {
        if (self)
            self->OnAutoCondition(grade, abilities, allSlots);
    };
}

template <class Base>
void OptionWindow<Base>::OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots) {
    std::vector<std::string> ids;
    for (const int32_t id : abilities)
        ids.push_back(FormatValue(id));
    Log::Info("{0} {1}", EnumName(static_cast<Enum::eITEMGRADE>(grade)), Strings::Join(ids, ","));

    if (!HasRecord())
        return;
    // The same test opens each step. Without it here, an affordable first pass would stop before
    // its first request and then lock the line that qualified all along.
    if (const int32_t reached = Qualifying(grade, abilities).At(0, -1); reached >= 0) {
        MessageBox::Set(Localize("IG_string_szText_236"), [self = Ref(this), reached](bool /*ok*/) {
            if (self && self->Object()->ActiveInHierarchy())
                self->PointAt(reached);
        });
        return;
    }

    // Must be active before the series starts, as the steps and the wait in `RunSeries` both give
    // up when it is not.
    goAuto->SetActive(true);
    GameData::SetIcon(iconAutoCost, TableHelper::ItemIconID(costItem));
    textAuto->SetText(Localize("IG_string_szText_234", GameData::GetGradeName(grade)));
    std::vector<std::string> names;
    // An id of 0 is an unfilled choice and gets no name; if nothing else was chosen, the general
    // text stands in. `textStop` is only borrowed for this: `OnAutoOff` puts the stop grade back.
    for (const int32_t id : abilities)
        if (id != 0)
            names.push_back(TableHelper::GetAbilityName(id));
    textStop->SetText(names.empty() ? Localize("IG_string_szText_235") : Strings::Join(names, ", "));

    auto series = std::make_shared<Series>();
    series->grade = grade;
    // The series gets a list of its own, so that a later change to the caller's list cannot alter
    // what a running change aims for.
    series->abilities = abilities.Clone();
    series->allSlots = allSlots;
    this->StartTask(RunSeries(series));
}

template <class Base>
void OptionWindow<Base>::OnAutoOff() {
    SetActive(goAuto, false);
    ShowStopText();
    Sending() = false;
    this->StopAllTasks();
}

template <class Base>
bool OptionWindow<Base>::IsAutoOptionChange() const {
    // Goes by the overlay and not by the task, so it remains true when `RunSeries` returns early
    // and leaves the overlay standing.
    return goAuto && goAuto->ActiveInHierarchy();
}

template <class Base>
Task OptionWindow<Base>::RunSeries(std::shared_ptr<Series> series) {
    while (true) {
        // Left as it stands, the overlay says that the change has stopped until the player takes it away.
        if (!HasRecord() || AllOpenedLocked())
            co_return;

        // Raised before the pass begins, because a pass that cannot pay lowers it within the call.
        // Raised afterwards, it would keep the loop below waiting for an answer that never comes.
        series->waiting = true;
        series->found = -1;
        series->lockRefused = false;
        co_await onceOptionChange(series);
        // The pass itself is over by now; what may still be open is the reply to the lock request
        // that `LockFound` sent. Hiding the overlay ends the wait as well.
        while (series->waiting) {
            if (!goAuto->ActiveInHierarchy())
                co_return;
            co_await NextFrame{};
        }
        co_await Seconds{kPauseAfterPass};

        bool another = false;
        // Only a pass that found a line and had its lock accepted leads to another. A pass that
        // ran short or was refused leaves `found` at -1 and ends the series, even with `allSlots`;
        // so does the lock of the last open line.
        if (series->allSlots && series->found != -1 && !series->lockRefused && HasRecord()) {
            PointAt(series->found);
            another = !AllOpenedLocked();
        }
        if (another)
            continue;

        // With `allSlots` the line has already been pointed at above, so the answer to the box
        // points only for a series that wanted a single find.
        if (series->found != -1 && !series->lockRefused)
            MessageBox::Set(Localize("IG_string_szText_236"),
                            [self = Ref(this), found = series->found, allSlots = series->allSlots](bool /*ok*/) {
                                if (self && !allSlots && self->Object()->ActiveInHierarchy())
                                    self->PointAt(found);
                            });
        OnAutoOff();
        Log::Info("done");
        co_return;
    }
}

template <class Base>
Task OptionWindow<Base>::onceOptionChange(std::shared_ptr<Series> series) {
    Sending() = false;
    const auto pass = std::make_shared<Pass>();
    const bool found = HasRecord();
    if (found) {
        // Fixed for the length of a pass, as its steps change no locks. The next pass asks again,
        // after the new locks.
        pass->cost = RerollCost();
        pass->point = TableHelper::ItemPoint(costItem);
    }
    if (!found || GameData::Inst()->UserData()->llPoint.At(pass->point) < pass->cost) {
        series->waiting = false;
        co_return;
    }
    // The request has exactly four places: {12, 7} is sent as {12, 7, 0, 0}, and a fifth id would
    // be left out, though `Qualifying` still gets the whole list.
    for (int32_t i = 0; i < std::min(kSelects, series->abilities.Count()); ++i)
        pass->select[static_cast<size_t>(i)] = series->abilities[i];

    // The step can be called after the window has gone; it must answer even then, or the repeater
    // would be left without a reply.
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

template <class Base>
void OptionWindow<Base>::OnPassStep(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass,
                                    Callback<bool> answer) {
    // Stops the pass for success and for every obstacle alike and does not say which it was;
    // `OnPassDone` finds out by asking `Qualifying` again.
    const bool goOn = HasRecord() && Qualifying(series->grade, series->abilities).empty() &&
                      this->Object()->ActiveInHierarchy() && goAuto->ActiveInHierarchy() &&
                      GameData::Inst()->UserData()->llPoint.At(pass->point) >= pass->cost && !InterLoading::bLoading;
    if (!goOn)
        return answer(false);
    AudioManager::PlayEffect("ui_option_01");
    // `lastError` starts at 1 and changes only with a refused reply. The redraw comes before the
    // answer, which is what lets the repeater go on to the next step.
    const auto replied = [self = Ref(this), pass, answer](int32_t code) {
        if (self && self->Refused(code))
            pass->lastError = code;
        if (self)
            self->response_Update(code);
        answer(code > 0);
    };
    // One that the in-flight guard keeps back ends the pass at once, rather than after the repeater's patience.
    if (!SendReroll(1, series->grade, pass->select, replied))
        answer(false);
}

template <class Base>
void OptionWindow<Base>::OnPassDone(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass) {
    series->found = -1;
    // After a reply of 0 or below that was refused, nothing is locked, even if a line qualifies;
    // `found` stays -1 and the series ends.
    const SharedList<int32_t> found =
        pass->lastError > 0 ? Qualifying(series->grade, series->abilities) : SharedList<int32_t>();
    if (found.empty()) {
        series->waiting = false;
        return;
    }
    series->found = found[0];
    LockFound(series, found);
}

template <class Base>
void OptionWindow<Base>::LockFound(const std::shared_ptr<Series>& series, const SharedList<int32_t>& indexs) {
    // Found lines are locked, never flipped: a line that an earlier lock already holds stays locked.
    for (const int32_t index : indexs)
        if (InRange(index, kLines)) {
            randomDatas[static_cast<size_t>(index)].nLock = 1;
            randomDatas[static_cast<size_t>(index)].UpdateToggle();
        }
    // The next pass waits for this answer, so that it never rerolls a line whose lock is still on its way.
    const auto answered = [self = Ref(this), series](int32_t code) {
        // Written outside the test of `self`, since the series is shared and its wait must end
        // whether or not the window is still there.
        series->lockRefused = code <= 0;
        series->waiting = false;
        if (self)
            self->Redraw();
    };
    // A request that is kept back never calls `answered`, so the series has to be released here,
    // and as refused, or it would wait on.
    if (!SendLocks(LockArray(), answered)) {
        series->lockRefused = true;
        series->waiting = false;
        Redraw();
    }
}

// The member bodies are visible only in this source file, so each base must be instantiated here
// and declared `extern` in the header. A window on a third base would fail to link without its own
// line.
template class OptionWindow<Component>;
template class OptionWindow<InterBase>;

// The automatic reroll of the option window: a series of passes, each of which rerolls until a line reaches the
// target, and then locks what it found.

#include "battle/sound/AudioManager.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/OptionFamily.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/SocketMng.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "ui/Controls.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using Record = Shared<Struct::_ITEM_DATA>;

namespace {

/// A pass goes on until something stops it.
constexpr int32_t kEndlessRequests = std::numeric_limits<int32_t>::max();
/// The pause after a pass, in which the player sees what it found.
constexpr double kPauseAfterPass = 0.5;

// Compares the locked lines among the opened ones with the number opened: with 4 opened, 3 locks
// let a series go on and 4 end it.
bool AllOpenedLocked(const Record& record) {
    const int32_t opened = TableHelper::GetRandomAbilityCount(record);
    return Extensions_Struct::GetLockCount(record->RandomAbility, opened) == opened;
}

} // namespace

void UIItemOption::OnButtonAuto() {
    // Opening the settings ends whatever series was running, and the in-flight mark is cleared
    // with it, since a stopped task can no longer do so.
    bSendOptionChange = false;
    StopAllTasks();
    const Record record = FindItem();
    if (dwRanAbilityGroup == 0 || !record)
        return;
    const auto locked = std::ranges::count_if(randomDatas, [](const RandomData& widget) { return widget.nLock == 1; });
    // Every locked line adds the base cost once more: at a base of 100 with 2 locks, one reroll is
    // shown at 300.
    uiItemOptionAuto->OnOpen(dwRanAbilityGroup, costItem, costValue * (1 + static_cast<int64_t>(locked)));
    // The callback outlives this call, so it holds a reference that it tests before use, as the
    // window may be gone when the player presses start.
    uiItemOptionAuto->onCondition = [self = Ref(this)](int32_t grade, SharedList<int32_t> abilities, bool allSlots) {
        if (self)
            self->OnAutoCondition(grade, abilities, allSlots);
    };
}

void UIItemOption::OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots) {
    if (InterLoading::bLoading)
        return;
    std::vector<std::string> ids;
    for (const int32_t id : abilities)
        ids.push_back(FormatValue(id));
    Log::Info("{0} {1}", EnumName(static_cast<Enum::eITEMGRADE>(grade)), Strings::Join(ids, ","));

    const Record record = FindItem();
    if (!record)
        return;
    // When a line already meets the target, no series starts and nothing is spent. The message
    // points at that line once it is dismissed, provided the window is still on screen.
    if (const int32_t reached = Extensions_Struct::IndexOfRandomAbility(record, grade, abilities); reached >= 0) {
        MessageBox::Set(Localize("IG_string_szText_236"), [self = Ref(this), reached](bool /*ok*/) {
            if (self && self->Object()->ActiveInHierarchy())
                self->PointAt(reached);
        });
        return;
    }

    // The overlay must be up before the series starts: the steps and the wait for the lock answer
    // both read its active state as the permission to go on.
    goAuto->SetActive(true);
    GameData::SetIcon(iconAutoCost, TableHelper::ItemIconID(costItem));
    textAuto->SetText(Localize("IG_string_szText_234", GameData::GetGradeName(grade)));
    std::vector<std::string> names;
    for (const int32_t id : abilities)
        if (id != 0)
            names.push_back(TableHelper::GetAbilityName(id));
    textStop->SetText(names.empty() ? Localize("IG_string_szText_235") : Strings::Join(names, ", "));

    // The task and the network callbacks share this state, so it lives until the last of them lets
    // go. The abilities are cloned, so that a later change of choice in the settings cannot alter
    // a running series.
    auto series = std::make_shared<Series>();
    series->grade = grade;
    series->abilities = abilities.Clone();
    series->allSlots = allSlots;
    series->openedCount = TableHelper::GetRandomAbilityCount(record);
    StartTask(RunSeries(series));
}

void UIItemOption::OnAutoOff() {
    Controls::SetActive(goAuto, false);
    ShowStopText();
    bSendOptionChange = false;
    StopAllTasks();
}

bool UIItemOption::IsAutoOptionChange() const {
    return goAuto && goAuto->ActiveInHierarchy();
}

Task UIItemOption::RunSeries(std::shared_ptr<Series> series) {
    while (true) {
        // The record is looked up again for every pass, so that the check sees the rolls and locks
        // of the pass before.
        const Record record = FindItem();
        // Left as it stands, the overlay says that the series has stopped until the player takes it away.
        if (!record || AllOpenedLocked(record))
            co_return;

        // Reset before the pass starts, because the pass itself may clear the waiting flag before
        // it returns; setting it afterwards would lose that and leave the loop below spinning.
        series->waiting = true;
        series->foundIndex = -1;
        series->lockRefused = false;
        co_await RunPass(series);
        // RunPass returns when the rerolls end, but the answer to the lock request may come later.
        // Hiding the overlay is the other way out of this wait.
        while (series->waiting) {
            if (!goAuto->ActiveInHierarchy())
                co_return;
            co_await NextFrame{};
        }
        co_await Seconds{kPauseAfterPass};

        bool another = false;
        // Another pass needs the all-slots switch, a find, an accepted lock and at least one
        // opened line still unlocked. With any of these lacking, the series ends below.
        if (series->allSlots && series->foundIndex != -1 && !series->lockRefused)
            if (const Record again = FindItem()) {
                PointAt(series->foundIndex);
                another = !AllOpenedLocked(again);
            }
        if (another)
            continue;

        if (series->foundIndex != -1 && !series->lockRefused)
            MessageBox::Set(Localize("IG_string_szText_236"),
                            [self = Ref(this), found = series->foundIndex, allSlots = series->allSlots](bool /*ok*/) {
                                // With all slots wanted, the find was already pointed at above, so
                                // only a single-find series does it when the message is dismissed.
                                if (self && !allSlots && self->Object()->ActiveInHierarchy())
                                    self->PointAt(found);
                            });
        OnAutoOff();
        Log::Info("done");
        co_return;
    }
}

Task UIItemOption::RunPass(std::shared_ptr<Series> series) {
    bSendOptionChange = false;
    const Record record = FindItem();
    const auto pass = std::make_shared<Pass>();
    if (record) {
        // The price is worked out once per pass. Locks are sent only after the rerolls end, so the
        // series does not change them in between.
        pass->cost = RerollCost(record);
        pass->point = TableHelper::ItemPoint(costItem);
    }
    // The missing record is tested first, since the point kind was not filled in without one.
    // Clearing the flag lets RunSeries go on, and with no find it switches the overlay off.
    if (!record || GameData::Inst()->UserData()->llPoint.At(pass->point) < pass->cost) {
        series->waiting = false;
        co_return;
    }
    pass->select = SharedList<int32_t>::Make(kSelects);
    for (int32_t i = 0; i < std::min(kSelects, series->abilities.Count()); ++i)
        pass->select[i] = series->abilities[i];
    // Starts as a success, so a pass that ends without a refused reply still has its record
    // examined; a code of zero or less replaces it.
    pass->lastError = 1;

    const auto step = [self = Ref(this), series, pass](int32_t /*i*/, Callback<bool> answer) {
        if (self)
            self->OnPassStep(series, pass, std::move(answer));
        else
            answer(false);
    };
    // The fallback of 0.4 serves a window that is gone, whose next step then answers false.
    const auto delay = [self = Ref(this)] { return self ? self->fDelay : 0.4f; };
    co_await Network::PacketManager::Repeater(kEndlessRequests, step, delay);
    OnPassDone(series, pass);
}

void UIItemOption::OnPassStep(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass,
                              Callback<bool> answer) {
    // Every condition is tested before a request is sent, so the reroll that reaches the target is
    // the last one paid for, and a player short of points sends none.
    const Record record = FindItem();
    const bool goOn = record && Extensions_Struct::IndexOfRandomAbility(record, series->grade, series->abilities) < 0 &&
                      Object()->ActiveInHierarchy() && goAuto->ActiveInHierarchy() &&
                      GameData::Inst()->UserData()->llPoint.At(pass->point) >= pass->cost && !InterLoading::bLoading;
    if (!goOn)
        return answer(false);
    AudioManager::PlayEffect("ui_option_01");
    const auto replied = [self = Ref(this), pass, answer](int32_t code) {
        // The error is noted even without the window, and the answer comes last, so that the next
        // step begins only after the window has handled this reply.
        if (code <= 0)
            pass->lastError = code;
        if (self)
            self->response_Update(code);
        answer(code > 0);
    };
    // One that the in-flight guard keeps back ends the pass at once, rather than after the repeater's patience.
    if (!SendReroll(1, series->grade, pass->select, replied))
        answer(false);
}

void UIItemOption::OnPassDone(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass) {
    series->foundIndex = -1;
    // The rerolls may have ended for any reason, so the record is searched afresh. After a refused
    // reply it is not searched at all, and the pass counts as finding nothing.
    const Record record = pass->lastError > 0 ? FindItem() : nullptr;
    const SharedList<int32_t> found =
        record ? Extensions_Struct::IndexOfRandomAbilities(record, series->grade, series->abilities) : nullptr;
    if (found.empty()) {
        series->waiting = false;
        return;
    }
    series->foundIndex = found[0];
    LockFound(series, found);
}

void UIItemOption::LockFound(const std::shared_ptr<Series>& series, const SharedList<int32_t>& indexs) {
    // Found lines are locked, never flipped: a line that an earlier lock already holds stays locked.
    for (const int32_t index : indexs)
        if (InRange(index, kLines)) {
            randomDatas[static_cast<size_t>(index)].nLock = 1;
            randomDatas[static_cast<size_t>(index)].UpdateToggle();
        }
    auto locks = SharedList<int32_t>::Make(kLines);
    // The request carries the state of all the lines, not just the new locks, so the earlier ones
    // must be sent again.
    for (int32_t i = 0; i < kLines; ++i)
        locks[i] = randomDatas[static_cast<size_t>(i)].nLock;
    // The next pass waits for this answer, so that it never rerolls a line whose lock is still on its way.
    const auto answered = [self = Ref(this), series](int32_t code) {
        series->lockRefused = code <= 0;
        series->waiting = false;
        if (self)
            self->UpdateData();
    };
    // With nothing sent, no answer will clear the flag, so the refusal is recorded here; otherwise
    // RunSeries would wait until the overlay is hidden.
    if (!SendLocks(locks, answered)) {
        series->lockRefused = true;
        series->waiting = false;
        UpdateData();
    }
}

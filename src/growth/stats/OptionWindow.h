#pragma once

#include "growth/stats/OptionLine.h"
#include "ui/panels/InterBase.h"

#include <array>

class AbilityScroll;
class AbilityValue;
class Button;
class ButtonData;
class Image;
class Text;
class UIItemOptionAuto;
class UIItemOptionRate;

/// What every option window does, whatever record its lines belong to: five lines to lock, a reroll by hand that asks
/// first when a line has reached the stop grade, and the automatic change, whose passes reroll until a wanted line
/// comes up and then lock what they found. The window says how its record is found, priced and sent.
///
/// `Base` is the component that the window is: `Component` or `InterBase`.
template <class Base>
class OptionWindow : public Base {
public:
    static constexpr int kLines = OptionLine::kLines;
    /// The abilities that an automatic change aims for; a reroll by hand sends zeros.
    static constexpr int kSelects = 4;
    static constexpr int32_t kLowestStopGrade = 5;
    static constexpr int32_t kHighestStopGrade = 6;

    using RandomData = OptionLine;
    /// Hears the reply's return code once the reply is stored: above 0 a success.
    using Response = Callback<int32_t>;
    using Selects = std::array<int32_t, kSelects>;
    using Locks = OptionLine::Locks;

    // Clicks on the option lines: each flips the lock of its line.

    void OnChangedLock0() { RequestLock({0}); }
    void OnChangedLock1() { RequestLock({1}); }
    void OnChangedLock2() { RequestLock({2}); }
    void OnChangedLock3() { RequestLock({3}); }
    void OnChangedLock4() { RequestLock({4}); }
    /// Flips the locks of these lines and sends the lock array of all five.
    virtual void RequestLock(const std::vector<int32_t>& indexs) = 0;

    /// Lower and raise the grade at which a reroll by hand asks first.
    void OnPre();
    void OnNext();
    /// Rerolls by hand; asks first when an unlocked line has reached the stop grade.
    void OnButton();
    /// After a reroll reply: on success redraws and sets off the effects of the lines.
    void response_Update(int32_t ret);
    /// Stops a running automatic change.
    void OnAutoOff();
    /// True while an automatic change runs.
    bool IsAutoOptionChange() const;

    /// The grade at which a reroll by hand asks first, between 5 and 6.
    int32_t StopGrade() const { return stopGrade; }
    /// The least gap between the requests of an automatic change, in seconds.
    float Delay() const { return fDelay; }
    const std::array<RandomData, kLines>& Widgets() const { return randomDatas; }

protected:
    // What the window tells of its record.

    virtual bool HasRecord() const = 0;
    /// Whether every opened line is locked, which leaves nothing to reroll; asked only with a record.
    virtual bool AllOpenedLocked() const = 0;
    /// The unlocked lines of at least that grade with one of the abilities; none without a record.
    virtual SharedList<int32_t> Qualifying(int32_t grade, const SharedList<int32_t>& abilities) const = 0;
    /// The price of one reroll of the record; asked only with a record.
    virtual int64_t RerollCost() const = 0;
    /// The window's requests. While one is kept back, they send nothing, give false and `response` never hears.
    virtual bool SendReroll(int32_t automatic, int32_t grade, const Selects& select, Response response) = 0;
    virtual bool SendLocks(const Locks& locks, Response response) = 0;
    /// Redraws the costs, the buttons and the lines from the record.
    virtual void Redraw() = 0;
    /// The flag that holds while a reroll of the window's kind is in flight.
    virtual bool& Sending() const = 0;
    /// Whether a reroll reply of that code ends a pass without locking what qualifies.
    virtual bool Refused(int32_t code) const { return code <= 0; }
    /// Starts the automatic change, unless a line already qualifies.
    virtual void OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots);

    /// Hides the rates, the settings and the overlay of the automatic change.
    void HideViews();
    /// As the window is hidden: hides its views, stops the automatic change and, with a reroll in flight, takes the
    /// server's record of the character again, since the reroll may have been answered after all.
    void ForgetChanges();
    /// The window as it stands before the lines are listed.
    void ResetLines();
    void DisableButtons();
    /// Binds the widget of an option place to its stat line and shows the option there; a line without content gets
    /// no widget.
    void BindLine(int32_t place, const Ref<AbilityValue>& line, const Shared<Zelqor::Struct::_RANDOM_ABILITY>& option);
    /// The costs of a reroll and an automatic change, and the buttons that they allow.
    void ShowCost(int64_t cost, bool allLocked);
    /// Shows the options on their lines; with `onlyLocks` only the locks.
    void ShowLines(const SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>& options, bool onlyLocks = false);
    void ShowStopText();
    void PointAt(int32_t line) const;
    Locks LockArray() const { return OptionLine::LockArray(randomDatas); }
    void RerollByHand();
    /// Opens the settings of the automatic change at the price of `lockedLines` locks.
    void OpenAutoSettings(int32_t group, int64_t lockedLines);

    Ref<AbilityScroll> abilityScroll;
    Ref<Text> textStop;
    Ref<UIItemOptionRate> uiItemOptionRate;
    Ref<UIItemOptionAuto> uiItemOptionAuto;
    Ref<Button> buttonShop;
    Ref<Button> buttonAuto;
    Ref<ButtonData> buttonData;
    Ref<SceneObject> goAuto;
    Ref<Text> textAuto;
    Ref<Text> textAutoCost;
    Ref<Image> iconAutoCost;
    Ref<SceneObject> fxGroup;

    std::array<RandomData, kLines> randomDatas;
    int32_t stopGrade = kLowestStopGrade;
    int32_t costItem = 0;
    int64_t costValue = 0;
    float fDelay = 0.4f;

private:
    /// What a running automatic change aims for and has found.
    struct Series {
        int32_t grade = 0;
        SharedList<int32_t> abilities;
        bool allSlots = false;
        /// The line that the last pass locked, or -1.
        int32_t found = -1;
        /// Whether the last pass has yet to report.
        bool waiting = false;
        /// The lock of the found lines was refused or never went out.
        bool lockRefused = false;
    };
    /// One pass: rerolls at a fixed cost until a line qualifies, it runs short or a reply fails.
    struct Pass {
        int64_t cost = 0;
        int32_t point = 0;
        Selects select{};
        int32_t lastError = 1;
    };

    Callback<> LockHandler(int32_t place);
    Task RunSeries(std::shared_ptr<Series> series);
    Task onceOptionChange(std::shared_ptr<Series> series);
    void OnPassStep(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass, Callback<bool> answer);
    void OnPassDone(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass);
    /// Locks the lines that a pass found, and tells the series once the server has answered.
    void LockFound(const std::shared_ptr<Series>& series, const SharedList<int32_t>& indexs);
};

extern template class OptionWindow<Component>;
extern template class OptionWindow<InterBase>;

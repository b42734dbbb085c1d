#pragma once

#include "growth/stats/OptionLine.h"
#include "ui/panels/InterBase.h"

#include <array>

class AbilityScroll;
class Button;
class ButtonData;
class Image;
class Text;
class UIBlessOptionShop;
class UIItemOptionAuto;
class UIItemOptionRate;

namespace Zelqor::Struct {
struct _BLESS_DATA;
} // namespace Zelqor::Struct

/// The option lines of one blessing: lock some, reroll the rest once, or let the rerolls run until a wanted line comes
/// up; and the shop that sells one chosen option. Every reroll and every lock is one request, whose reply carries the
/// blessing anew.
class InterBlessOption : public InterBase {
public:
    static constexpr int kLines = 5;
    static constexpr int kSelects = 4;
    static constexpr int32_t kLowestStopGrade = 5;
    static constexpr int32_t kHighestStopGrade = 6;

    using RandomData = OptionLine;
    /// Hears the reply's code once the reply is stored: above 0 a success.
    using Response = Callback<int32_t>;

    using InterBase::OnOpen;
    /// Opens on the player's blessing; not at all when the blessing or its rows are missing.
    void OnOpen(uint32_t id);
    void OnClose() override;

    /// Redraws the costs, the buttons and the lines from the stored blessing; with `updateToggle` only the locks.
    void UpdateData(bool updateToggle);
    /// After a reroll reply: on success redraws and sets off the effects of the lines that changed.
    void response_Update(int32_t ret);

    void OnChangedLock0() { RequestLock({0}); }
    void OnChangedLock1() { RequestLock({1}); }
    void OnChangedLock2() { RequestLock({2}); }
    void OnChangedLock3() { RequestLock({3}); }
    void OnChangedLock4() { RequestLock({4}); }
    /// Flips the locks of these lines and sends the lock array of all five.
    void RequestLock(const std::vector<int32_t>& indexs);
    /// Lower and raise the grade at which a reroll by hand asks first.
    void OnPre();
    void OnNext();
    /// Rerolls by hand.
    void OnButton();
    /// Opens the settings of the automatic change.
    void OnButtonAuto();
    /// Stops a running automatic change.
    void OnAutoOff();
    void OnButtonShop();
    void OnOptionRate();
    bool IsAutoOptionChange() const;

    uint32_t BlessID() const { return blessID; }
    int32_t StopGrade() const { return stopGrade; }
    const std::array<RandomData, kLines>& Widgets() const { return randomDatas; }

    /// The first unlocked line of at least that grade with one of the wanted abilities (any when none are named); -1
    /// when there is none.
    static int32_t IndexOfRandomAbility(const Shared<Zelqor::Struct::_BLESS_DATA>& blessData, int32_t grade,
                                        const SharedList<int32_t>& findAbilities = {});
    static SharedList<int32_t> IndexOfRandomAbilities(const Shared<Zelqor::Struct::_BLESS_DATA>& blessData,
                                                      int32_t grade, const SharedList<int32_t>& findAbilities = {});

    /// Rerolls the blessing's unlocked open lines. While one is in flight, or `sendOptionChange` holds, nothing is
    /// sent, it gives false and `response` never hears.
    static bool Send_BlessOptionChange(uint32_t blessID, int32_t automatic, int32_t grade,
                                       const std::array<int32_t, kSelects>& select, Response response);
    /// Locks the lines whose entry is 1. While a lock is unanswered nothing is sent and it gives false.
    static bool Send_BlessOptionLock(uint32_t blessID, const std::array<int32_t, kLines>& locks, Response response);

    /// While a reroll is in flight. Opening, the automatic change and hiding the panel clear it.
    static inline bool sendOptionChange = false;

private:
    /// What a running automatic change aims for and has found.
    struct Series {
        int32_t grade = 0;
        SharedList<int32_t> abilities;
        bool allSlots = false;
        int32_t found = -1;
        bool waiting = false;
        /// The lock of the found lines was refused or never went out.
        bool lockRefused = false;
    };
    /// One series of rerolls at a fixed cost.
    struct Pass {
        int64_t cost = 0;
        int32_t point = 0;
        std::array<int32_t, kSelects> select{};
        int32_t lastError = 1;
    };

    void OnCreate() override;
    void OnDisable() override;

    Shared<Zelqor::Struct::_BLESS_DATA> FindBless() const;
    int32_t Opened() const;
    int64_t RerollCost(const Zelqor::Struct::_BLESS_DATA& bless) const;
    void ShowStopText();
    void RerollByHand();
    void PointAt(int32_t line) const;
    std::array<int32_t, kLines> LockArray() const;
    /// The lines take back their stored locks.
    void RestoreLocks(const std::vector<int32_t>& indexs);

    // The automatic change, in BlessOptionSeries.cpp.
    void OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots);
    Task RunSeries(std::shared_ptr<Series> series);
    Task onceOptionChange(std::shared_ptr<Series> series);
    void OnPassStep(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass, Callback<bool> answer);
    void OnPassDone(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass);
    void LockFound(const std::shared_ptr<Series>& series, const SharedList<int32_t>& indexs);

    Ref<AbilityScroll> abilityScroll;
    Ref<Text> textStop;
    Ref<UIItemOptionRate> uiItemOptionRate;
    Ref<UIItemOptionAuto> uiItemOptionAuto;
    Ref<UIBlessOptionShop> uiIBlessOptionShop;
    Ref<Button> buttonShop;
    Ref<Button> buttonAuto;
    Ref<ButtonData> buttonData;
    Ref<SceneObject> goAuto;
    Ref<Text> textAuto;
    Ref<Text> textAutoCost;
    Ref<Image> iconAutoCost;
    Ref<SceneObject> fxGroup;

    uint32_t blessID = 0;
    std::array<RandomData, kLines> randomDatas;
    int32_t stopGrade = kLowestStopGrade;
    int32_t costItem = 0;
    int32_t costValue = 0;
    int32_t ranAbilityGroup = 0;
    /// The least gap between two requests of the automatic change, in seconds.
    float fDelay = 0.4f;
    /// The wishes of a reroll by hand: none.
    std::array<int32_t, kSelects> empty4{};

    REFLECT(InterBlessOption, InterBase,
            FIELDS(abilityScroll, textStop, uiItemOptionRate, uiItemOptionAuto, uiIBlessOptionShop, buttonShop,
                   buttonAuto, buttonData, goAuto, textAuto, textAutoCost, iconAutoCost, fxGroup),
            OPERATIONS(OnChangedLock0, OnChangedLock1, OnChangedLock2, OnChangedLock3, OnChangedLock4, OnPre, OnNext,
                       OnButton, OnButtonShop, OnButtonAuto, OnAutoOff, OnOptionRate, OnClose));
};

#pragma once

#include "growth/stats/OptionWindow.h"

#include <array>

class UIBlessOptionShop;

namespace Zelqor::Struct {
struct _BLESS_DATA;
} // namespace Zelqor::Struct

/// The option lines of one blessing: lock some, reroll the rest once, or let the rerolls run until a wanted line comes
/// up; and the shop that sells one chosen option. Every reroll and every lock is one request, whose reply carries the
/// blessing anew. It is made when it loads, with its views hidden.
class InterBlessOption : public OptionWindow<InterBase>, public IOldLoad {
public:
    using InterBase::OnOpen;
    /// Opens on the player's blessing; not at all when the blessing or its rows are missing.
    void OnOpen(uint32_t id);
    void OnClose() override;

    /// Redraws the costs, the buttons and the lines from the stored blessing; with `updateToggle` only the locks.
    void UpdateData(bool updateToggle);

    void RequestLock(const std::vector<int32_t>& indexs) override;
    /// Opens the settings of the automatic change.
    void OnButtonAuto();
    void OnButtonShop();
    void OnOptionRate();

    uint32_t BlessID() const { return blessID; }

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

protected:
    bool HasRecord() const override;
    bool AllOpenedLocked() const override;
    SharedList<int32_t> Qualifying(int32_t grade, const SharedList<int32_t>& abilities) const override;
    int64_t RerollCost() const override;
    bool SendReroll(int32_t automatic, int32_t grade, const Selects& select, Response response) override;
    bool SendLocks(const Locks& locks, Response response) override;
    void Redraw() override { UpdateData(false); }
    bool& Sending() const override { return sendOptionChange; }
    /// A code of 0 changes nothing but still locks what qualifies.
    bool Refused(int32_t code) const override { return code < 0; }

private:
    void OnCreate() override;
    void OnDisable() override;

    Shared<Zelqor::Struct::_BLESS_DATA> FindBless() const;

    Ref<UIBlessOptionShop> uiIBlessOptionShop;

    uint32_t blessID = 0;
    int32_t ranAbilityGroup = 0;

    REFLECT(InterBlessOption, InterBase,
            FIELDS(abilityScroll, textStop, uiItemOptionRate, uiItemOptionAuto, uiIBlessOptionShop, buttonShop,
                   buttonAuto, buttonData, goAuto, textAuto, textAutoCost, iconAutoCost, fxGroup),
            OPERATIONS(OnChangedLock0, OnChangedLock1, OnChangedLock2, OnChangedLock3, OnChangedLock4, OnPre, OnNext,
                       OnButton, OnButtonShop, OnButtonAuto, OnAutoOff, OnOptionRate, OnClose));
};

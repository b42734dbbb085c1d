#pragma once

#include "protocol/state/contents/AuctionData.h"
#include "ui/panels/IClose.h"

#include <array>

class ScrollView;
class Toggle;

/// Narrows the market to figures by their special abilities: which abilities, of which grades, and how many of the
/// figure's must match. The choice is kept by the class, so it outlasts hiding the popup, until the popup goes with
/// its panel.
class UIExchangeBuySpecialFilter : public Component, public IClose {
public:
    void OnOpen();
    void OnClose() override;

    void OnToggleGrade4(bool isOn);
    void OnToggleGrade5(bool isOn);
    void OnToggleGrade6(bool isOn);
    void OnToggleSlot1(bool isOn);
    void OnToggleSlot2(bool isOn);

    /// Whether the listing is among those chosen.
    static bool Check(const Shared<Zelqor::Struct::_AUCTION_DATA>& auctionData);
    /// Whether one special ability is of a grade and kind chosen. An empty one never is.
    static bool Check(const Zelqor::Struct::_RANDOM_ABILITY& randomAbility);
    /// Back to letting everything through.
    static void ResetSettings();

    /// Told on hiding whether every listing passes.
    Callback<bool> onClose;

    static inline bool Default = true;
    /// How many grades are ticked; 0 admits any.
    static inline int32_t GradeCount = 0;
    static inline std::array<bool, 9> Grades{};
    /// How many of a figure's special abilities must match.
    static inline int32_t SlotCount = 1;
    /// Ability ids; empty admits any.
    static inline std::vector<int32_t> SelectAbilities;

    std::vector<Ref<Toggle>> grades;
    std::vector<Ref<Toggle>> slots;
    Ref<ScrollView> scrollRect;
    Ref<Toggle> baseToggle;

private:
    void OnDestroy() override;
    void BuildAbilityToggles();
    void OnAbilityToggled(int32_t abilityID, bool isOn);

    bool built = false;

    REFLECT(UIExchangeBuySpecialFilter, Component, FIELDS(scrollRect, baseToggle), OPTIONAL_FIELDS(grades, slots),
            OPERATIONS(OnClose, OnToggleGrade4, OnToggleGrade5, OnToggleGrade6, OnToggleSlot1, OnToggleSlot2));
};

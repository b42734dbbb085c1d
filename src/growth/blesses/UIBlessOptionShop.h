#pragma once

#include "growth/stats/OptionLine.h"
#include "ui/panels/IClose.h"

#include <array>

class AbilityScroll;
class Button;
class Image;
class Text;
class Toggle;

namespace Zelqor::Struct {
struct _BLESS_DATA;
} // namespace Zelqor::Struct

/// Sells one chosen option of the blessing's group at a chosen grade, written onto every unlocked open line, at a price
/// that grows with those lines. After a purchase every line that holds an option is locked.
class UIBlessOptionShop : public Component, public IClose {
public:
    static constexpr int kLines = OptionLine::kLines;
    using Response = Callback<int32_t>;

    /// Buys; while a purchase is unanswered nothing is sent and it gives false. `slots` are the stored locks.
    static bool Send_BlessOptionBuy(uint32_t blessID, const SharedList<int32_t>& slots, int32_t group, int32_t grade,
                                    Response response);

    /// Fills the shop for the blessing and shows it; a blessing without its rows leaves it closed.
    void OnOpen(const Shared<Zelqor::Struct::_BLESS_DATA>& blessData);
    /// Hides it and has the option window show the lines anew.
    void OnClose() override;
    void OnGradeChanged(int32_t nGrade);
    void OnBuy();
    void OnHelp();
    void OnChangedLock0() { RequestLock({0}); }
    void OnChangedLock1() { RequestLock({1}); }
    void OnChangedLock2() { RequestLock({2}); }
    void OnChangedLock3() { RequestLock({3}); }
    void OnChangedLock4() { RequestLock({4}); }
    void RequestLock(const std::vector<int32_t>& indexs);

    /// Rebuilds the ability choices for the grade, with nothing chosen.
    void UpdateRandomAbility();
    /// Takes the blessing again and redraws the lines, or with `updateToggle` only their locks.
    void UpdateData(bool updateToggle);
    void UpdateCost();
    void response_Update(int32_t retValue);
    /// Locks every line that holds an option in the stored blessing.
    void OptionLockAll(Response response);

    int64_t TotalCost() const { return totalCost; }
    int32_t SelectGroup() const { return selectGroup; }
    int32_t Grade() const { return grade; }
    const OptionLine::Lines& Widgets() const { return randomDatas; }

private:
    void OnAbilityToggle(const Ref<Toggle>& toggle, int32_t randomID, bool isOn);
    int32_t Opened() const;

    Ref<AbilityScroll> abilityScroll;
    std::vector<Ref<Toggle>> grades;
    std::vector<Ref<Text>> textGrades;
    Ref<SceneObject> parentAbility;
    Ref<Toggle> baseToggle;
    Ref<Image> iconCost;
    Ref<Text> textCost;
    Ref<Button> button;
    Ref<SceneObject> fxGroup;

    int32_t selectGroup = 0;
    std::string selectAbilityName;
    int32_t grade = 5;
    OptionLine::Lines randomDatas;
    Shared<Zelqor::Struct::_BLESS_DATA> blessData;
    int32_t costItem = 0;
    int32_t costValue = 0;
    int32_t ranAbilityGroup = 0;
    int32_t randomCount = 0;
    int32_t groupRate = 1;
    int64_t totalCost = 0;
    /// From the purchase until the lock that follows it is answered; a refused purchase keeps it until the shop opens
    /// again.
    bool purchasePending = false;

    REFLECT(UIBlessOptionShop, Component,
            FIELDS(abilityScroll, grades, textGrades, parentAbility, baseToggle, iconCost, textCost, button, fxGroup),
            OPERATIONS(OnGradeChanged, OnChangedLock0, OnChangedLock1, OnChangedLock2, OnChangedLock3, OnChangedLock4,
                       OnBuy, OnHelp, OnClose));
};

#pragma once

#include "enhance/options/UIItemOption.h"

class AbilityScroll;
class Button;
class Image;
class SceneObject;
class Text;
class Toggle;

/// Sells a chosen option line of a top grade for an item, at a price that follows the group's rates.
///
/// The purchases are static, so that every option window can send them without an open shop. Each takes the family's
/// identifier, the lock array, the random-ability row bought and its grade. While one of their kind is unanswered they
/// send nothing and give false.
class UIItemOptionShop : public Component, public IClose {
public:
    using Response = UIItemOption::Response;

    static bool Send_FigureOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                     Response response);
    static bool Send_GoldcardOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                       int32_t nGrade, Response response);
    static bool Send_GuardiancardOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                           int32_t nGrade, Response response);
    static bool Send_TrophyOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                     Response response);
    /// By the conjurant type. The reply's record is not stored: the lock that follows brings the lines.
    static bool Send_ConjurantOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                        int32_t nGrade, Response response);
    static bool Send_AccOptionBuy(int32_t nItemID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                  Response response);
    static bool Send_OptionBuy(int32_t nItemID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                               Response response);

    // The window.

    /// Opens on a record of any family.
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    /// Closes the shop and refreshes the option window.
    void OnClose() override;

    /// Rebuilds the ability toggles for the chosen grade, with nothing chosen.
    void UpdateRandomAbility();
    /// Takes the record again and redraws the line widgets, or with `updateToggle` only their locks.
    void UpdateData(bool updateToggle);
    void UpdateCost();
    void OnGrade5(bool bToggle);
    void OnGrade6(bool bToggle);
    void OnGradeChanged(int32_t nGrade);
    void OnChangedLock0() { RequestLock({0}); }
    void OnChangedLock1() { RequestLock({1}); }
    void OnChangedLock2() { RequestLock({2}); }
    void OnChangedLock3() { RequestLock({3}); }
    void OnChangedLock4() { RequestLock({4}); }
    void RequestLock(const std::vector<int32_t>& indexs);
    void OnBuy();
    void response_Update(int32_t retValue);
    /// Locks every line that holds an ability, as the fresh record has them.
    void OptionLockAll(UIItemOption::Response response);
    void OnHelp();

    int64_t TotalCost() const { return totalCost; }
    int32_t SelectGroup() const { return selectGroup; }
    int32_t Grade() const { return grade; }

    /// The price of a purchase: it grows with the group's size, the lines it writes and the rarity of the grade. A
    /// rate of 0 or less sells nothing.
    static int64_t Price(int32_t nRandomCount, int32_t opened, int32_t locked, int32_t costValue, int32_t nGroupRate);

    /// An option about to be bought: its group and grade, its name as listed, and what it costs.
    struct Purchase {
        int32_t group = 0;
        int32_t grade = 0;
        std::string abilityName;
        int32_t costItem = 0;
        int64_t totalCost = 0;
    };
    /// The checks of a purchase on the record's lines and its question, the same in every option shop. A line open and
    /// unlocked that holds the option at the grade or above is pointed at, and so is the list when no line is open and
    /// unlocked; otherwise the question names the lines that the option would be written onto, and its yes hands the
    /// lock array of all the lines to `buy`.
    static void AskPurchase(const SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>& lines, int32_t opened,
                            const Ref<AbilityScroll>& scroll, const Purchase& purchase,
                            Callback<const SharedList<int32_t>&> buy);

    /// What the listed abilities of a group price a purchase with: how many rows the group has, and the rate of the
    /// last one at the grade.
    struct Choices {
        int32_t count = 0;
        int32_t rate = 1;
    };
    /// Lists a toggle for each ability of the random-ability group at the grade, copies of `model` under `parent`,
    /// that tell `changed` of their row as they flip; a row without an ability order counts, but gets no toggle.
    /// Without the group's row nothing changes and it gives nothing.
    static std::optional<Choices> ListAbilities(int32_t group, int32_t grade, const Ref<SceneObject>& parent,
                                                const Ref<Toggle>& model,
                                                const Callback<Ref<Toggle>, int32_t, bool>& changed);

private:
    void OnAbilityToggle(const Ref<Toggle>& toggle, int32_t randomID, bool isOn);
    int32_t Identifier() const;
    int32_t OpenedCount() const;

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
    std::array<UIItemOption::RandomData, UIItemOption::kLines> randomDatas;
    int32_t equipItemType = 0;
    Shared<Zelqor::Struct::_ITEM_DATA> itemData;
    int32_t costItem = 0;
    int32_t costValue = 0;
    int32_t ranAbilityGroup = 0;
    int32_t nRandomCount = 0;
    int32_t nGroupRate = 1;
    int64_t totalCost = 0;
    /// From the purchase until the lock that follows it is answered; a refused purchase keeps it until the next
    /// opening.
    bool purchasePending = false;

    REFLECT(UIItemOptionShop, Component,
            FIELDS(abilityScroll, grades, textGrades, parentAbility, baseToggle, iconCost, textCost, button, fxGroup),
            OPERATIONS(OnGrade5, OnGrade6, OnGradeChanged, OnChangedLock0, OnChangedLock1, OnChangedLock2,
                       OnChangedLock3, OnChangedLock4, OnBuy, OnHelp, OnClose));
};

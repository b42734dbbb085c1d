#pragma once

#include "growth/stats/AbilityValue.h"

class BigNumber;
class ScrollView;

/// A list of stat lines, with a text after them. Clear() it and add the lines in order; they last until the next
/// Clear(). In a template: `<AbilityScroll bind="abilityScroll"/>`.
class AbilityScroll : public Component {
public:
    using Row = AbilityValue::Row;

    void Clear();

    /// A `valueNext` other than 0 follows in green. Ability 0 says that the line is empty.
    Ref<AbilityValue> AddAbility(int32_t ability, double value, double valueNext);
    Ref<AbilityValue> AddAbility(const Zelqor::Struct::_RANDOM_ABILITY& ra);
    // To hand to TableHelper's reports, with Bind().
    void addAbilityValue(int32_t ability, double value) { AddAbility(ability, value, 0); }
    void addAbilityValueNext(int32_t ability, double value, double valueNext) { AddAbility(ability, value, valueNext); }

    // Without a row these add nothing...
    Ref<AbilityValue> AddAbility(const Row& tbl, double value, double valueNext);
    Ref<AbilityValue> AddAbility(const Row& tbl, double value, Color color);
    Ref<AbilityValue> AddAbility(const Row& tbl, const BigNumber& value);
    // ...and these an empty line.
    Ref<AbilityValue> AddAbility(const Row& tbl, int64_t value);
    Ref<AbilityValue> AddAbilityTruncate(const Row& tbl, int64_t value, int64_t maxValue);
    /// Drops the fraction of `value` before the row scales it.
    Ref<AbilityValue> AddAbilityInven(int32_t ability, double value);

    Ref<AbilityValue> AddString(std::string_view text);
    /// In the look of the closing text. It does not count as a line.
    Ref<Text> AddString2(std::string_view text);
    /// A locked line that says what opens it.
    Ref<AbilityValue> SetAbilityNeedLevel(std::string_view needMessage);
    /// Takes the reports of missing rows, which players don't get to see.
    Ref<AbilityValue> AddError(std::string_view /*text*/) { return {}; }

    // The option lines of an item or a blessing, in AbilityScrollOptions.cpp. Each adds a line for every option place,
    // either its option or what opens it, and hands it to the caller, which may add controls of its own. Clear() first.

    /// Hears (equip slot of the item's row, place, line).
    using ItemLineAction = Callback<int32_t, int32_t, Ref<AbilityValue>>;
    /// Hears (place, line).
    using BlessLineAction = Callback<int32_t, Ref<AbilityValue>>;

    /// A trainee's places are those of its company or kind, and the lines of one not yet rescued are not handed on.
    static void SetRandomAbility(const Ref<AbilityScroll>& abilityScroll,
                                 const Shared<Zelqor::Struct::_ITEM_DATA>& itemData,
                                 const ItemLineAction& actionAbility);
    static void SetRandomAbility(const Ref<AbilityScroll>& abilityScroll,
                                 const Shared<Zelqor::Struct::_BLESS_DATA>& blessData,
                                 const BlessLineAction& actionAbility);

    /// The closing text, after the lines that were added so far.
    void SetText(std::string_view text);
    /// Its check box. While that is off, the text is dimmed.
    void SetTextToggle(bool bActive, bool bToggle);

    int32_t GetCount() const { return static_cast<int32_t>(list.size()); }
    /// Empty when there is no such line.
    Ref<AbilityValue> GetAbilityValue(int32_t index) const;
    Ref<AbilityValue> operator[](int32_t idx) const { return GetAbilityValue(idx); }
    void GetAbilityValue(const Callback<int32_t, Ref<AbilityValue>>& action) const;
    Ref<AbilityValue> FindAbilityValue(int32_t abilityID) const;

    /// Has the present lines follow the player's own abilities, once a second.
    void SetMonitorAbility(bool monitor);
    /// Has them looked at in the next frame.
    void UpdateMonitorAbility() { lastTime = 0; }

    Ref<ScrollView> scrollRect;
    Ref<AbilityValue> baseAbility;
    Ref<Text> textInfo;

private:
    void OnUpdate() override;
    Ref<SceneObject> Content() const;
    Ref<AbilityValue> AddLine(const Row& tbl = {});

    std::vector<Ref<AbilityValue>> list;
    bool monitorAbility = false;
    int32_t lastTime = 0;

    REFLECT(AbilityScroll, Component, FIELDS(scrollRect, baseAbility, textInfo, monitorAbility));
};

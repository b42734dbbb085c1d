#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/state/arcana/FormulaData.h"

#include <cstdint>
#include <optional>
#include <string>

class Button;
class ItemSlot;
class ScrollView;
class Text;

/// A recipe in the crafting list: its name and level, covered while it is not learned, locked while the workshop
/// makes another one.
class VisionName : public Component {
public:
    void SetData(const Zelqor::Struct::_FORMULA_DATA::_INFO& info);
    /// Follows the workshop record: the level, the cover and the lock; the recipe being made selects itself.
    void UpdateData(const Shared<Zelqor::Struct::_WORKSHOP_DATA>& workShopData);
    /// A learned recipe calls `onClick`; one not learned does nothing.
    void OnClick();
    void SetSelect(bool select);

    /// The recipe's key at its current level, level 1 while it is not learned.
    uint32_t GetFormulaID() const { return formulaID; }
    std::pair<Zelqor::Enum::eARCANAWORKSHOP, Zelqor::Enum::eWORKSHOPRECIPE> GetRecipeInfo() const {
        return {workShop, recipe};
    }
    int32_t Level() const { return level; }

    Callback<uint32_t, Ref<VisionName>> onClick;

private:
    void DrawName();

    Ref<Button> button;
    Ref<Text> text;
    Ref<Button> buttonDisable;
    Ref<Text> textDisable;
    Ref<SceneObject> goLock;
    Ref<SceneObject> goSelect;

    uint32_t formulaID = 0;
    std::optional<Zelqor::Struct::_FORMULA_DATA::_INFO> formulaInfo;
    int32_t level = 0;
    Zelqor::Enum::eARCANAWORKSHOP workShop{};
    Zelqor::Enum::eWORKSHOPRECIPE recipe{};

    REFLECT(VisionName, Component, FIELDS(button, text, buttonDisable, textDisable, goLock, goSelect),
            OPERATIONS(OnClick));
};

/// The crafting tab of the workshop window: the workshop's recipes, and for the selected one what a making costs,
/// what it gives and how long it takes, with the buttons to make, collect or cancel.
class UIFactoryExchange : public Component {
public:
    void SetData(Zelqor::Enum::eARCANAWORKSHOP workShop);
    void UpdateData();
    /// The time left of the making.
    void UpdateRemainTime();
    /// Selects the entry and draws its recipe at the level of `formulaID`.
    void OnClickFormula(uint32_t formulaID, Ref<VisionName> select);

    void OnClickExchange();
    void OnClickReward();
    void OnClickCancel();

    /// The making request. The reply writes the workshop and the materials, plans the reload and calls `response`; a
    /// refusal is counted.
    static void Send_RecipeActive(Callback<> response, Zelqor::Enum::eARCANAWORKSHOP workShop,
                                  Zelqor::Enum::eWORKSHOPRECIPE recipe);
    /// The cancel request. The reply writes the workshop, plans the reload and calls `response`; a refusal changes
    /// nothing and is not counted. Nothing comes back of what the making took.
    static void Send_RecipeCancel(Callback<> response, Zelqor::Enum::eARCANAWORKSHOP workShop,
                                  Zelqor::Enum::eWORKSHOPRECIPE recipe);

    /// A duration as its whole hours and its minutes; a negative one as none.
    static std::string HoursMinutes(TimeSpan time);

    const Ref<VisionName>& Selected() const { return selected; }
    /// Every entry under the list, hidden ones too.
    std::vector<Ref<VisionName>> Entries() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Shared<Zelqor::Struct::_WORKSHOP_DATA> WorkShopData() const;
    void ShowCover(bool show);
    /// Selects the selected entry again, when it is learned; after a collect or a cancel.
    void Reselect();

    Ref<Text> textTitle;
    Ref<ScrollView> scrollRect;
    Ref<VisionName> baseVisionName;
    Ref<Text> textName;
    std::vector<Ref<ItemSlot>> materialSlots;
    Ref<ItemSlot> resultSlot;
    Ref<Text> textRemainTime;
    Ref<SceneObject> goDisable;
    Ref<Text> textDisable;
    Ref<Button> btnExchange;
    Ref<Button> btnReward;
    Ref<Button> btnCancel;
    Ref<SceneObject> goExchanging;

    Zelqor::Enum::eARCANAWORKSHOP workShop{};
    Ref<VisionName> selected;

    REFLECT(UIFactoryExchange, Component,
            FIELDS(textTitle, scrollRect, baseVisionName, textName, materialSlots, resultSlot, textRemainTime,
                   goDisable, textDisable, btnExchange, btnReward, btnCancel, goExchanging),
            OPERATIONS(OnClickExchange, OnClickReward, OnClickCancel, UpdateRemainTime));
};

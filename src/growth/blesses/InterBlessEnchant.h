#pragma once

#include "ui/panels/InterBase.h"

class AbilityScroll;
class Button;
class Image;
class ItemSlotThin;
class Text;
struct _MATERIAL_DATA;

namespace Zelqor::Struct {
struct _BLESS_DATA;
} // namespace Zelqor::Struct

/// Raises the enchant level of one blessing with materials. The level shows in steps of five, four lamps and a bar; a
/// level may also open a further option line, which the option window then offers.
class InterBlessEnchant : public InterBase {
public:
    using OnClosed = Callback<bool>;

    using InterBase::OnOpen;
    /// `ret` hears true on closing if an enchant succeeded meanwhile.
    void OnOpen(uint32_t id, OnClosed ret);
    void OnClose() override;

    /// Draws the blessing as the player has it. A blessing or row that is missing leaves the panel empty.
    void SetData(uint32_t id);
    /// Fills the two material slots; true when each material that is used is owned as often as it is needed.
    bool SetMaterialData(const SharedList<_MATERIAL_DATA>& materials);

    void OnClickEnchant();

    /// Whether the blessing could be enchanted now: its level has a next one whose materials are all owned.
    static bool EnableEnchant(const Shared<Zelqor::Struct::_BLESS_DATA>& blessData);
    /// Whether an enchant opened an option line of the blessing that its option window has not shown since.
    static bool EnableOptionChange(const Shared<Zelqor::Struct::_BLESS_DATA>& blessData);

    /// The blessings whose last enchant opened an option line. The option window takes a blessing out when it opens.
    static std::vector<uint32_t> optionSlotOpened;

protected:
    void OnDestroy() override;

private:
    void ShowOptions(const Zelqor::Struct::_BLESS_DATA& bless) const;
    void ShowLastLevel();
    void OnEnchanted(bool succeeded);

    Ref<Text> txtName;
    Ref<Text> txtButton;
    Ref<Text> txtExplain;
    std::vector<Ref<Image>> imgStar;
    Ref<Image> imgProgress;
    std::vector<Ref<SceneObject>> goLamp;
    std::array<Ref<ItemSlotThin>, 2> itemSlot;
    std::array<Ref<Text>, 2> textCost;
    Ref<Button> btnEnchant;
    Ref<AbilityScroll> abilityEquip;
    Ref<AbilityScroll> abilityRandom;

    uint32_t blessID = 0;
    /// At least one enchant succeeded since the panel opened.
    bool enchanted = false;
    OnClosed retClose;

    REFLECT(InterBlessEnchant, InterBase,
            FIELDS(txtName, txtButton, txtExplain, imgStar, imgProgress, goLamp, itemSlot, textCost, btnEnchant,
                   abilityEquip, abilityRandom),
            OPERATIONS(OnClickEnchant));
};

#pragma once

#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class AbilityScroll;
class Button;
class Image;
class ImageFillAnimation;
class ItemSlot;
class ItemSlotRowScroller;
class ItemSlotScroller;
class PageIndicator;
class ParticleSystem;
class Text;
class UIGradeSelect;

/// The relic conversion: relics of the second kind that have reached their top level feed conversion items, whose
/// experience gives them levels and abilities. Each conversion item is a page, locked until the one before is full.
/// The server reckons the experience; the window previews what the chosen materials would give.
class InterRelicEnchant : public InterBase {
public:
    void OnOpen() override;
    void OnClose() override;

    void OnClickPre();
    void OnClickNext();
    void OnHelp();
    void OnClickGetAbility();
    void OnClickReset();
    void OnClickAuto();
    void OnClickEnchant();

    /// Shows the page, with nothing chosen.
    void UpdateData();
    /// The preview of the chosen materials.
    void UpdateMaterial();
    /// The stat lines of level1, with those of level2 as the next values when it is higher.
    void UpdateAbility(int32_t level1, int32_t level2);
    /// Chooses copies of `item` worth up to the experience that the page still lacks.
    void AddMaterial(int32_t egoexp, const Shared<Zelqor::Struct::_ITEM_DATA>& item);
    /// Nothing while a conversion is on its way.
    void Send_RelicConvert(int32_t nItemID, const SharedList<Shared<Zelqor::Struct::_RELIC_MATERIAL>>& materials,
                           Callback<bool> response);

    /// The materials chosen, in order, with the counts chosen.
    const SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>& Chosen() const;
    int32_t GroupItemID() const;
    /// The experience at which the page's item is full.
    int32_t MaxExp() const;
    /// Stores the conversion's reply, whether or not the window still exists.
    static void StoreConvert(const Zelqor::Packet::_PACKET_RESPONSE_RELIC_CONVERT& reply);

    /// A conversion item can still rise, and a relic at its top level has copies to feed it.
    static bool BadgeRelicMaterial(const BadgeManager::Arguments& arguments);

private:
    void OnCreate() override;
    /// The page's thresholds; none without a conversion item.
    const std::vector<int32_t>& Thresholds() const;
    bool IsLocked() const;
    bool IsChosen(int32_t itemID) const;
    void OnClickCandidate(const Ref<ItemSlot>& slot);
    void OnClickChosen(const Ref<ItemSlot>& slot);
    void DrawCandidate(const Ref<ItemSlot>& slot);
    void OnConverted(bool succeeded);
    void OnPreviewEnd();
    static void AfterChange();

    Ref<Text> textLevel;
    Ref<Text> textProgress;
    Ref<Text> textEmpty;
    Ref<Image> imageIcon;
    std::vector<Ref<Image>> imageExpProgress;
    Ref<SceneObject> goDisable;
    Ref<Button> buttonPre;
    Ref<Button> buttonNext;
    Ref<PageIndicator> pageIndicator;
    Ref<AbilityScroll> abilityScroll;
    Ref<ItemSlotScroller> scrollerMaterial;
    Ref<ItemSlotRowScroller> scrollerInventory;
    Ref<Button> buttonGetAbility;
    Ref<Button> buttonReset;
    Ref<Button> buttonAuto;
    Ref<Button> buttonEnchant;
    Ref<UIGradeSelect> uiGradeSelect;
    Ref<ParticleSystem> fxSuccess;

    Ref<ImageFillAnimation> expAnimation;
    /// Thresholds by conversion item: 0, then the experience of each level's end.
    std::map<int32_t, std::vector<int32_t>> groups;
    std::vector<int32_t> groupKeys;
    int32_t groupIndex = 0;
    Shared<Zelqor::Struct::_RELIC_CONVERT> curRelicConvert;
    Shared<Zelqor::Struct::_RELIC_CONVERT> newRelicConvert;
    bool sendRequest = false;

    REFLECT(InterRelicEnchant, InterBase,
            FIELDS(textLevel, textProgress, textEmpty, imageIcon, imageExpProgress, goDisable, buttonPre, buttonNext,
                   pageIndicator, abilityScroll, scrollerMaterial, scrollerInventory, buttonGetAbility, buttonReset,
                   buttonAuto, buttonEnchant, uiGradeSelect),
            OPTIONAL_FIELDS(fxSuccess),
            OPERATIONS(OnClickPre, OnClickNext, OnHelp, OnClickGetAbility, OnClickReset, OnClickAuto, OnClickEnchant,
                       BadgeRelicMaterial));
};

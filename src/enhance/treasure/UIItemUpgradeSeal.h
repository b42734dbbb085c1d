#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class AbilityScroll;
class Button;
class ItemSlot;
class ParticleSystem;
class Text;

/// The level-up of a seal: one attempt spends copies of it and enchant stones, for a chance at the next level. Held
/// down, its button tries again every frame after the first 0.2 s of fixed steps, until the materials run short.
class UIItemUpgradeSeal : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Treasure/UIItemUpgradeSeal";

    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    void UpdateData(int32_t itemid);
    void SetRewardItemData(int32_t id, int32_t count);
    void OnClose() override;

    void OnClickLeft();
    void OnClickRight();
    /// For a pointer event that repeats: an attempt only while the button is held.
    void ClickLevelUp();
    void OnClickLevelUp();
    void PointerDown();
    void PointerUp();

    /// Stores the reply; true when the seal rose. A positive reply with level 0 is a roll that failed.
    static bool StoreLevelUp(const Zelqor::Packet::_PACKET_RESPONSE_SEAL_LEVELUP& reply);

    /// Hears the seal's item id when the panel closes.
    Callback<int32_t> onClosing;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ShowSeal(int32_t itemID);
    void Step(bool forward);
    void OnLevelUp(bool rose);
    /// Forgets the level shown, so that the button can level no other seal.
    void ClearLevel();

    Ref<Text> textTitle;
    Ref<ItemSlot> _itemSlot;
    Ref<Text> textLevel;
    Ref<Text> textName;
    Ref<Text> textProbability;
    Ref<SceneObject> _trItem;
    Ref<ItemSlot> _baseItem;
    Ref<ParticleSystem> fxSuccess;
    Ref<ParticleSystem> fxFail;
    Ref<AbilityScroll> abilityScroll1;
    Ref<Button> btnEnchnat;

    uint32_t _SealItemID = 0;
    int32_t _itemID = 0;
    int32_t _itemCount = 0;
    int32_t _stoneCount = 0;
    bool pckLevelUp = false;
    float _deltaTime = 0;
    bool levelupBtnDown = false;
    std::vector<Ref<ItemSlot>> costSlots;

    REFLECT(UIItemUpgradeSeal, Component,
            FIELDS(textTitle, _itemSlot, textLevel, textName, textProbability, _trItem, _baseItem, abilityScroll1,
                   btnEnchnat),
            OPTIONAL_FIELDS(fxSuccess, fxFail),
            OPERATIONS(OnClose, OnClickLeft, OnClickRight, ClickLevelUp, OnClickLevelUp, PointerDown, PointerUp));
};

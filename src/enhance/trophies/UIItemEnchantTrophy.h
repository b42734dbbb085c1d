#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

class Button;
class Image;
class ItemFigureInfo;
class ParticleSystem;
class PressTicEvent;
class Text;
class UIItemEnchantTrophyMax;

/// Raises a trophy's enchant for points, a level a tap or a hold, or up to what the points reach.
class UIItemEnchantTrophy : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemEnchantTrophy";

    /// Shows the owned trophies, from the one given; nothing while the player owns none.
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    /// Hides the window. After any enchant, the inventory is reloaded once.
    void OnClose() override;
    void OnEnchnat();
    void OnEnchnatMax();

    /// Asks for `nCount` levels of the trophy of `nSlotID`. `response` hears true for a success and false for a roll
    /// that failed (which spends the points and keeps the level, and says nothing) or a refusal. False, and nothing
    /// sent, while an enchant of a trophy is out.
    static bool Send_EnchantTrophy(int32_t nSlotID, int32_t nCount, Callback<bool> response);

    /// Whether an enchant went out since the window last closed, which then reloads the inventory once.
    static inline bool bDirty = false;

    /// The next level of the trophy shown; none at its maximum or without the row.
    const Shared<_TABLE_ITEM_INTENSION_TROPHY>& NextLevel() const { return tblNext; }

private:
    void OnCreate() override;
    void OnUpdateCandidates(const Shared<Zelqor::Struct::_ITEM_DATA>& item, const Shared<_TABLE_ITEM>& tblItem,
                            const Shared<_TABLE_ITEM_ABILITY>& tblItemAbility);
    bool OnPressTic();
    /// Shows the trophy again from the client state, and plays the effect for a success.
    void AfterEnchant(bool success, bool closeMax);
    Task AfterEnchantNextFrame(bool success, bool closeMax);

    Ref<ParticleSystem> particle;
    Ref<ItemFigureInfo> itemFigureInfo;
    Ref<UIItemEnchantTrophyMax> uiItemEnchantTrophyMax;
    Ref<Text> textCost;
    Ref<Image> iconCost;
    Ref<PressTicEvent> pressTicEvent;
    Ref<Button> buttonEnchnat;
    Ref<Button> buttonEnchnatMax;
    Ref<SceneObject> goEnchnatMax;
    Shared<_TABLE_ITEM_INTENSION_TROPHY> tblNext;

    REFLECT(UIItemEnchantTrophy, Component,
            FIELDS(itemFigureInfo, uiItemEnchantTrophyMax, textCost, iconCost, pressTicEvent, buttonEnchnat,
                   buttonEnchnatMax, goEnchnatMax),
            OPTIONAL_FIELDS(particle), OPERATIONS(OnClose, OnEnchnat, OnEnchnatMax));
};

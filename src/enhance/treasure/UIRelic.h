#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class Button;
class ItemSlot;
class ParticleSystem;
class ScrollView;
class Text;

/// A relic in the relic list: its level, the chance and the stat of the next level, and the button that spends copies
/// on it. Held down, that button tries again every frame after the first 0.2 s of fixed steps.
class UIRelicItem : public Component {
public:
    /// Draws the relic of that group and calls `callback` with the row key of a level-up that the player asks for.
    void SetData(int32_t nItemIndex, Callback<int32_t> callback);
    /// `pck` says that a reply changed it, which has its red dot asked again.
    void UpdateData(int32_t nItemIndex, bool pck);
    /// The buttons and the state text; `update` redraws the copies owned first.
    void UpdateButton(bool update);
    void SuccessFx(bool bsuccess);
    void SetMaxHideObj(bool active);

    void OnClickLevelUp();
    void PointerDown();
    void PointerUp();
    void OnClickSell();

    /// The row shown, or null; and its key.
    const Shared<_TABLE_RELIC>& Row() const { return tbl; }
    int32_t RelicID() const { return _relicID; }

    /// The sale's reply, applied whether or not the cell still exists.
    static void StoreSell(const Zelqor::Packet::_PACKET_RESPONSE_RELIC_SELL& reply);

private:
    void OnUpdate() override;
    void OnDisable() override;
    int64_t OwnedCount() const;
    void OnSold(bool succeeded, int32_t itemID, int64_t diamonds);

    Ref<ItemSlot> itemSlot;
    Ref<ParticleSystem> fxSuccess;
    Ref<ParticleSystem> fxFail;
    Ref<Text> textTitle;
    Ref<Text> textLevel;
    Ref<Text> textChance;
    Ref<Text> textCur;
    Ref<Text> textCurValue;
    Ref<Text> textUp;
    Ref<Text> textUpValue;
    Ref<Button> btnLevelup;
    Ref<Text> textbtn;
    Ref<Text> textState;
    /// Shown only below the top level.
    std::vector<Ref<SceneObject>> objMaxHide;
    Ref<Button> btnSell;

    int32_t _relicID = 0;
    Callback<int32_t> _OnClickCallback;
    Shared<_TABLE_RELIC> tbl;
    bool levelupBtnDown = false;
    bool pckSell = false;
    float _deltaTime = 0;

    REFLECT(UIRelicItem, Component,
            FIELDS(itemSlot, textTitle, textLevel, textChance, textCur, textCurValue, textUp, textUpValue, btnLevelup,
                   textbtn, textState, btnSell),
            OPTIONAL_FIELDS(fxSuccess, fxFail, objMaxHide),
            OPERATIONS(OnClickLevelUp, PointerDown, PointerUp, OnClickSell));
};

/// The relics of one kind in a grid, a tab of the treasure window. The cells of each kind are made on the first
/// showing of its tab and kept; a single level-up is on its way at a time for both kinds together.
class UIRelic : public Component {
public:
    /// 1 for the relics of the first kind, 2 for the second.
    void UpdateData(int32_t type);
    void SetData(int32_t type);
    /// Asks for a level-up of the row key (group x 1000 + level); nothing while one is on its way.
    void ClickLevelUp(int32_t _relicID);
    void UpdateGroup(int32_t relicGroup, bool bFX, bool success);

    /// Stores the level-up's reply and says whether the level rose. A refusal that names a relic corrects its level.
    static bool StoreLevelUp(const Zelqor::Packet::_PACKET_RESPONSE_RELIC_LEVELUP& reply);

    /// Cells by group, of the first kind and of the second.
    std::map<int32_t, Ref<UIRelicItem>> _listSItem;
    std::map<int32_t, Ref<UIRelicItem>> _listAItem;

private:
    void OnCreate() override;
    void FitContainer(const Ref<SceneObject>& container, size_t cells) const;

    Ref<UIRelicItem> uIRelicItem;
    Ref<SceneObject> trSRelic;
    Ref<SceneObject> trARelic;
    Ref<ScrollView> scrollrect;
    /// Between a level-up request and 0.3 s after its reply.
    bool pckLevelUp = false;

    REFLECT(UIRelic, Component, FIELDS(uIRelicItem, trSRelic, trARelic, scrollrect));
};

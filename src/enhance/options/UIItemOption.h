#pragma once

#include "engine/Prelude.h"
#include "growth/stats/OptionWindow.h"
#include "protocol/Forward.h"
#include "protocol/state/player/ItemData.h"
#include "ui/panels/IClose.h"

class AbilityScroll;
class Image;
class ItemSlot;
class PingGraph;
class SceneObject;
class Text;
class UIItemOptionShop;

/// The random option lines of one owned item, of any family: lock them, reroll the rest for a price that grows with
/// every lock, or let the rerolls run by themselves. The hosting panels load it once and keep it.
///
/// The requests are static, so that every option window can send them without an open one.
class UIItemOption : public OptionWindow<Component>, public IClose {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemOption";
    /// The guardian cards' layout.
    static constexpr std::string_view fileNameKeeperCard = "Datas/UI/ScriptPrefab/Window/UIItemOptionKeeperCard";

    // Rerolls every unlocked line. One is in flight at a time, whatever its family: while one is, or
    // `bSendOptionChange` holds, they send nothing, give false and `response` never hears. The identifier is the
    // family's (slot id, conjurant type or item id); `nAuto` 1 and `nGrade` the target of an automatic reroll, else 0
    // and 1.

    static bool Send_FigureOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                        const SharedList<int32_t>& nSelect, Response response);
    static bool Send_GoldcardOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                          const SharedList<int32_t>& nSelect, Response response);
    static bool Send_GuardiancardOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                              const SharedList<int32_t>& nSelect, Response response);
    static bool Send_TrophyOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                        const SharedList<int32_t>& nSelect, Response response);
    static bool Send_ConjurantOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                           const SharedList<int32_t>& nSelect, Response response);
    static bool Send_AccOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                                     Response response);
    static bool Send_OptionChange(int32_t nItemID, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                                  Response response);

    // Lock the lines whose entry of the lock array is 1 and unlock the others. While one of their kind is unanswered
    // they send nothing and give false. The last serves accessories too.

    static bool Send_FigureOptionLock(int32_t figureSlotID, const SharedList<int32_t>& nLocks, Response response);
    static bool Send_GoldcardOptionLock(int32_t nSlotID, const SharedList<int32_t>& nSlots, Response response);
    static bool Send_GuardiancardOptionLock(int32_t guardianCardSlotID, const SharedList<int32_t>& nLocks,
                                            Response response);
    static bool Send_TrophyOptionLock(int32_t nSlotID, const SharedList<int32_t>& nSlots, Response response);
    static bool Send_ConjurantOptionLock(int32_t nSlotID, const SharedList<int32_t>& nSlots, Response response);
    static bool Send_ItemOptionLock(int32_t targetItemID, const SharedList<int32_t>& nLocks, Response response);

    /// True while a reroll is in flight. The windows clear it as they open, start or stop, and when they are hidden.
    static inline bool bSendOptionChange = false;

    // The window.

    /// Opens on the player's record of the item (an accessory's in the accessories); nothing if there is none.
    void OnOpen(int32_t nItemID);
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    /// Redraws from the current record.
    void UpdateData();
    /// The current record in the client state, or null.
    Shared<Zelqor::Struct::_ITEM_DATA> FindItem() const;
    /// Hides the window and refreshes its host.
    void OnClose() override;

    /// For a host whose items buy no lines: the shop's button goes, and the others close up.
    void HideShop();

    /// Called once with the item id as the window closes, then forgotten.
    Callback<int32_t> onClosing;

    void RequestLock(const std::vector<int32_t>& indexs) override;
    void OnButtonShop();
    /// Opens the settings of the automatic reroll.
    void OnButtonAuto();
    void OnOptionRate();

    /// The slot that shows the item: the guardian cards have their own.
    Ref<ItemSlot> slot() const;
    Ref<AbilityScroll> Lines() const { return abilityScroll; }

protected:
    bool HasRecord() const override { return FindItem() != nullptr; }
    bool AllOpenedLocked() const override;
    SharedList<int32_t> Qualifying(int32_t grade, const SharedList<int32_t>& abilities) const override;
    int64_t RerollCost() const override;
    bool SendReroll(int32_t automatic, int32_t grade, const Selects& select, Response response) override;
    bool SendLocks(const Locks& locks, Response response) override;
    void Redraw() override { UpdateData(); }
    bool& Sending() const override { return bSendOptionChange; }
    /// Not while the loading overlay is up.
    void OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void ClearIdentifiers();
    void ListLines(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData, int32_t equipSlot);
    void ShowSetEffect(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData, int32_t equipSlot);
    void ShowSetEffectCount(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    /// The family's identifier of the shown record.
    int32_t Identifier() const;

    Ref<ItemSlot> slot0;
    Ref<ItemSlot> slot1;
    Ref<Image> image;
    Ref<SceneObject> goAbilityScroll2;
    Ref<Text> textAbilityScroll2;
    Ref<AbilityScroll> abilityScroll2;
    Ref<UIItemOptionShop> uiItemOptionShop;
    /// The round trips of the rerolls, for developers; shown while its logging is on.
    Ref<PingGraph> pingGraph;

    int32_t targetItemID = 0;
    int32_t figureSlotID = 0;
    int32_t goldcardSlotID = 0;
    int32_t guardiancardSlotID = 0;
    int32_t trophySlotID = 0;
    int32_t conjurantSlotID = 0;
    int32_t accessoryID = 0;
    int32_t dwRanAbilityGroup = 0;
    int32_t dwRanAbilitybuffcondition = 0;
    int32_t dwRanAbilityMaxCount = 0;
    /// Whether the set-effect lines are those of a guardian card's slots.
    bool sentinelSetEffect = false;

    REFLECT(UIItemOption, Component,
            FIELDS(slot0, abilityScroll, textStop, uiItemOptionRate, uiItemOptionAuto, buttonShop, buttonAuto,
                   buttonData, goAuto, textAuto, textAutoCost, iconAutoCost, fxGroup),
            OPTIONAL_FIELDS(slot1, image, goAbilityScroll2, textAbilityScroll2, abilityScroll2, uiItemOptionShop,
                            pingGraph),
            OPERATIONS(OnChangedLock0, OnChangedLock1, OnChangedLock2, OnChangedLock3, OnChangedLock4, OnPre, OnNext,
                       OnButton, OnButtonShop, OnButtonAuto, OnAutoOff, OnOptionRate, OnClose));
};

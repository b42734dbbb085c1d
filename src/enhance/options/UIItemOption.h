#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "protocol/state/player/ItemData.h"
#include "ui/panels/IClose.h"

class AbilityValue;
class Button;
class ParticleSystem;
class SceneObject;
class Toggle;
class ToggleActive;
class ToggleColor;

/// The random option lines of one owned item, of any family: lock them, reroll the rest for a price that grows with
/// every lock, or let the rerolls run by themselves. The hosting panels load it once and keep it.
///
/// The requests are static, so that every option window can send them without an open one.
class UIItemOption : public Component, public IClose {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIItemOption";
    /// The guardian cards' layout.
    static constexpr std::string_view fileNameKeeperCard = "Datas/UI/ScriptPrefab/Window/UIItemOptionKeeperCard";
    /// The lines of a window, and of the lock array that the requests send.
    static constexpr int kLines = 5;
    /// The abilities that an automatic reroll aims for; a manual one sends zeros.
    static constexpr int kSelects = 4;

    /// Hears the reply's return code, once it has been stored, on success and on failure alike.
    using Response = Callback<int32_t>;

    /// Ties one option line of the item to the stat line that shows it, its lock toggle, its button and its effect.
    class RandomData : public Zelqor::Struct::_RANDOM_ABILITY {
    public:
        /// Forgets the stat line and empties the line.
        void Clear();
        /// Binds the widget to a stat line: the effect found below it, and the button and toggle of its content.
        void SetData(const Ref<AbilityValue>& av);
        /// Takes the line (all but its group) and shows it on the stat line, if there is one.
        void UpdateData(const Zelqor::Struct::_RANDOM_ABILITY& randomAbility);
        /// The toggle and the background follow the lock.
        void UpdateToggle();
        /// Moves the effect into the window's effect layer, so that it draws above the list.
        void SetPosition(const Ref<SceneObject>& parentFX);
        /// Plays the effect of a line that a reroll has changed.
        void Play();

        Ref<AbilityValue> abilityValue;
        /// The owning window attaches its lock handler to it.
        Ref<Button> button;
        /// Only shows the lock; nothing listens to it.
        Ref<Toggle> toggle;
        Ref<ParticleSystem> particle;

    private:
        Ref<ToggleActive> toggleActive;
        Ref<ToggleColor> toggleColor;
        bool companionsFound = false;
    };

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
    /// Stops an automatic reroll.
    void OnAutoOff();
    /// True while an automatic reroll runs.
    bool IsAutoOptionChange() const;

    /// Called once with the item id as the window closes, then forgotten.
    Callback<int32_t> onClosing;
};

#pragma once

#include "engine/Prelude.h"
#include "growth/stats/OptionLine.h"
#include "protocol/Forward.h"
#include "protocol/state/player/ItemData.h"
#include "ui/panels/IClose.h"

class AbilityScroll;
class AbilityValue;
class Button;
class ButtonData;
class Image;
class ItemSlot;
class SceneObject;
class Text;
class Toggle;
class UIItemOptionAuto;
class UIItemOptionRate;
class UIItemOptionShop;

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

    /// One option line of the item on its stat line.
    using RandomData = OptionLine;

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

    /// For a host whose items buy no lines: the shop's button goes, and the others close up.
    void HideShop();

    /// Called once with the item id as the window closes, then forgotten.
    Callback<int32_t> onClosing;

    // Clicks on the option lines: each flips the lock of its line.

    void OnChangedLock0() { RequestLock({0}); }
    void OnChangedLock1() { RequestLock({1}); }
    void OnChangedLock2() { RequestLock({2}); }
    void OnChangedLock3() { RequestLock({3}); }
    void OnChangedLock4() { RequestLock({4}); }
    /// Flips the locks of these lines and sends the lock array of all five.
    void RequestLock(const std::vector<int32_t>& indexs);
    /// Lower and raise the grade at which a reroll by hand asks first.
    void OnPre();
    void OnNext();
    /// Rerolls by hand.
    void OnButton();
    /// Redraws after a reroll reply and plays the effects of the lines that changed.
    void response_Update(int32_t ret);
    void OnButtonShop();
    /// Opens the settings of the automatic reroll.
    void OnButtonAuto();
    void OnOptionRate();

    /// The grade at which a reroll by hand asks first, between 5 and 6.
    int32_t StopGrade() const { return stopGrade; }
    /// The least gap between the requests of an automatic reroll, in seconds.
    float Delay() const { return fDelay; }
    /// The slot that shows the item: the guardian cards have their own.
    Ref<ItemSlot> slot() const;
    Ref<AbilityScroll> Lines() const { return abilityScroll; }
    const std::array<RandomData, kLines>& Widgets() const { return randomDatas; }

    static constexpr int32_t kLowestStopGrade = 5;
    static constexpr int32_t kHighestStopGrade = 6;

private:
    /// What a running series of automatic rerolls aims for and has found.
    struct Series {
        int32_t grade = 0;
        SharedList<int32_t> abilities;
        bool allSlots = false;
        int32_t openedCount = 0;
        /// The line that the last pass locked, or -1.
        int32_t foundIndex = -1;
        /// Whether the last pass has yet to report.
        bool waiting = false;
        /// Whether the lock of the last pass was refused.
        bool lockRefused = false;
    };
    /// One pass: rerolls at a fixed cost until a line qualifies, it runs short or a reply fails.
    struct Pass {
        int64_t cost = 0;
        int32_t point = 0;
        SharedList<int32_t> select;
        int32_t lastError = 1;
        bool ended = false;
    };

    void OnCreate() override;
    void OnDisable() override;

    void ClearIdentifiers();
    void ListLines(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData, int32_t equipSlot);
    void ShowSetEffect(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData, int32_t equipSlot);
    void ShowSetEffectCount(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    void ShowStopText();
    /// The family's identifier of the shown record.
    int32_t Identifier() const;
    /// The price of one reroll: the base cost once, and once more for every locked opened line.
    int64_t RerollCost(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData) const;
    bool SendReroll(int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect, Response response) const;
    bool SendLocks(const SharedList<int32_t>& locks, Response response) const;
    void RerollByHand();
    void PointAt(int32_t line) const;

    // The automatic reroll, in UIItemOptionSeries.cpp.
    void OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots);
    Task RunSeries(std::shared_ptr<Series> series);
    Task RunPass(std::shared_ptr<Series> series);
    void OnPassStep(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass, Callback<bool> answer);
    void OnPassDone(const std::shared_ptr<Series>& series, const std::shared_ptr<Pass>& pass);
    /// Locks the lines that a pass found, and tells the series once the server has answered.
    void LockFound(const std::shared_ptr<Series>& series, const SharedList<int32_t>& indexs);

    Ref<ItemSlot> slot0;
    Ref<ItemSlot> slot1;
    Ref<Image> image;
    Ref<AbilityScroll> abilityScroll;
    Ref<SceneObject> goAbilityScroll2;
    Ref<Text> textAbilityScroll2;
    Ref<AbilityScroll> abilityScroll2;
    Ref<Text> textStop;
    Ref<UIItemOptionRate> uiItemOptionRate;
    Ref<UIItemOptionAuto> uiItemOptionAuto;
    Ref<UIItemOptionShop> uiItemOptionShop;
    Ref<Button> buttonShop;
    Ref<Button> buttonAuto;
    Ref<ButtonData> buttonData;
    Ref<SceneObject> goAuto;
    Ref<Text> textAuto;
    Ref<Text> textAutoCost;
    Ref<Image> iconAutoCost;
    Ref<SceneObject> fxGroup;

    int32_t targetItemID = 0;
    int32_t figureSlotID = 0;
    int32_t goldcardSlotID = 0;
    int32_t guardiancardSlotID = 0;
    int32_t trophySlotID = 0;
    int32_t conjurantSlotID = 0;
    int32_t accessoryID = 0;
    std::array<RandomData, kLines> randomDatas;
    int32_t stopGrade = kLowestStopGrade;
    int32_t costItem = 0;
    int64_t costValue = 0;
    int32_t dwRanAbilityGroup = 0;
    int32_t dwRanAbilitybuffcondition = 0;
    int32_t dwRanAbilityMaxCount = 0;
    float fDelay = 0.4f;
    /// The abilities that a reroll by hand aims for: none.
    SharedList<int32_t> empty4 = SharedList<int32_t>::Make(kSelects);
    /// Whether the set-effect lines are those of a guardian card's slots.
    bool sentinelSetEffect = false;

    REFLECT(UIItemOption, Component,
            FIELDS(slot0, abilityScroll, textStop, uiItemOptionRate, uiItemOptionAuto, buttonShop, buttonAuto,
                   buttonData, goAuto, textAuto, textAutoCost, iconAutoCost, fxGroup),
            OPTIONAL_FIELDS(slot1, image, goAbilityScroll2, textAbilityScroll2, abilityScroll2, uiItemOptionShop),
            OPERATIONS(OnChangedLock0, OnChangedLock1, OnChangedLock2, OnChangedLock3, OnChangedLock4, OnPre, OnNext,
                       OnButton, OnButtonShop, OnButtonAuto, OnAutoOff, OnOptionRate, OnClose));
};

#pragma once

#include "engine/Prelude.h"
#include "flow/state/inventory/ItemNode.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class Button;
class InterReward2;
class Inventory2;
class ItemSlot;
class ItemSlotRowScroller;
class Text;
class UIGradeSelect;

/// The screen on which owned items of one family are combined into new ones of that family, as the server decides.
/// The player fills the combine list from the grid, by hand or by grade; every complete group of `Step` units is one
/// combine, and one request carries them all. The automatic series repeats this grade by grade.
///
/// The variants set its parameters, filter its grid and say what to refresh as it closes. Each is made once under its
/// owner window, on first use, and kept while hidden.
class UICombineBase : public Component, public IClose {
public:
    using Rewards = SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>;
    /// Hears the reply's code and what was gained; the list is empty after a refusal.
    using Response = Callback<int32_t /*code*/, const Rewards& /*rewards*/>;

    // The requests, each for the ids of the units (item ids for accessories, pets and slates, else slot ids) and the
    // grade mask. While one of their kind is unanswered they send nothing and give false.

    /// Accessories: the units' records are counted down in the accessories before the reply's are merged.
    static bool Send_MixAccItem(const SharedList<int32_t>& items, int32_t nMixType, int32_t nGradeSlots,
                                Response response);
    /// Pets and slates, the same in the items.
    static bool Send_MixItem(const SharedList<int32_t>& items, int32_t nMixType, int32_t nGradeSlots,
                             Response response);
    static bool Send_MixFigure(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response);
    static bool Send_MixGoldcard(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response);
    static bool Send_MixGuardiancard(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response);
    static bool Send_MixTrophy(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response);

    /// Hides the screen and refreshes what the variant shows behind it.
    void OnClose() override;
    /// Shows the screen with an empty selection. Each variant sets its parameters first, and chooses the grid's first
    /// tab after.
    virtual void OnOpen();

    void OnCombine();
    void OnReset();
    void OnAutoLineup();
    void OnHelp();
    /// Starts the automatic series, through the grade popup.
    void OnAutoCombine();

    /// Run after the refresh as the screen closes.
    Callback<> onClosing;

protected:
    /// The families, by the equip kind of the grid's tab; each has its own request.
    enum class Family : uint8_t { None, Accessory, Pet, Slate, Figure, GoldCard, GuardianCard, Trophy };

    /// Made once: the variant sets its grid filter and its extra pick rule here.
    virtual void SetUp() {}
    /// Shows the grid's first tab, as every variant does once it is open.
    void ChooseFirstTab();
    Family CurrentFamily() const;
    /// Units per combine.
    int32_t Step() const;
    /// Enabled while the selection holds a complete group.
    void UpdateButton();
    void ReloadCombineList(bool keepPosition = false);
    /// The empty places that show while nothing is picked.
    void RestoreEmptyPlaces();
    /// The variant's refresh once the inventory's reply came; then `onClosing`.
    void CloseWithInventoryRefresh();

    // Set by each variant before OnOpen().

    std::string HelpKey;
    /// Sent with the combines of accessories, pets and slates.
    int32_t MixType = 0;
    /// The grades of the automatic series, bit g - 1 for grade g; sent with every combine.
    int32_t GradeSlots = 0;
    /// Pushed into the current tab (slates and trophies).
    int32_t TabType = 0;
    /// Empty places kept in the combine list while nothing is picked.
    int32_t ZeroCapacity = 0;
    /// -1 any enchant level; 0 only units without (the others ask first); above 0 only units of exactly that level.
    int32_t EnchantLevel = -1;
    /// The variant's extra pick rule, or none.
    Delegate<bool(InvenKey)> onAddCondition;

    Ref<Inventory2> inventory;
    /// Shows the selection; its step is the number of units per combine and the width of a row.
    Ref<ItemSlotRowScroller> scrollerCombine;
    Ref<UIGradeSelect> uiGradeSelect;
    Ref<Button> btnEnchnat;
    Ref<Button> btnReset;
    Ref<Button> btnLineup;
    Ref<Button> btnAuto;
    /// Shown while an automatic series runs.
    Ref<SceneObject> goAuto;
    Ref<Text> textAuto;

private:
    /// What an automatic series keeps from batch to batch.
    struct AutoRun {
        std::vector<uint8_t> flags;
        Family family = Family::None;
        double sendTime = 0;
        bool bReceive = false;
        bool bStop = false;
        Ref<InterReward2> interReward;
    };

    void OnCreate() override;
    void OnDisable() override;

    // Picking
    bool OnAddCondition(const Ref<ItemSlot>& slot, InvenKey key);
    void AddConfirmed(InvenKey key);
    void OnSelectClicked(const Shared<ItemNode>& node, bool selected);
    void OnClickCombineSlot(const Ref<ItemSlot>& slot);
    void OnDrawPlace(const Ref<ItemSlot>& slot) const;
    void AfterRemoval();

    // Combining
    void Combine();
    Task SendNextFrame(SharedList<InvenKey> units);
    /// Gives false when nothing went out.
    bool SendUnits(Family family, const SharedList<InvenKey>& units, Response response) const;
    void OnCombined(int32_t code, const Rewards& rewards);
    /// Puts the family's list of pieces into its stored order.
    static void SortPieces(Family family);
    void RebuildAfterCombine(Family family);

    // The automatic series, in UICombineAuto.cpp
    void OnGradesChosen(const std::vector<uint8_t>& flags, int32_t mask);
    void StartAuto(std::vector<uint8_t> flags, int32_t mask);
    Task AutoCombine(std::shared_ptr<AutoRun> run);
    std::string GradeName(Family family, int32_t grade) const;
    bool FormBatch(int32_t grade, SharedList<InvenKey>& batch);

    REFLECT(UICombineBase, Component, FIELDS(inventory, scrollerCombine, uiGradeSelect, btnEnchnat, goAuto, textAuto),
            OPTIONAL_FIELDS(btnReset, btnLineup, btnAuto),
            OPERATIONS(OnClose, OnCombine, OnReset, OnAutoLineup, OnHelp, OnAutoCombine));
};

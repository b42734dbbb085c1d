#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class DropDown;
class ItemSlotThin;
class PassReward;
class ScrollView;
class ShopItem;
class Text;
class Toggle;
class UIRefund;

/// The passes: ladders of steps that open with the hero's level or the stages cleared, each paying a free reward and a
/// premium one that the pass itself unlocks. A tab for each kind, a sub-tab for each pass; the pass is sold in the
/// product cell beside the steps. Made once, it keeps its rows until the next rebuild.
class InterPassShop : public InterBase {
public:
    /// A tab and its sub-tabs, one for each pass of the tab's kind.
    struct ToggleGroup {
        int32_t passType = 0;
        Ref<Toggle> tab;
        Ref<SceneObject> go;
        std::vector<Ref<Toggle>> tabs;
        /// The pass group of each sub-tab.
        std::vector<int32_t> passgroups;
        /// The product of each sub-tab's pass; 0 for a hidden sub-tab.
        std::vector<int32_t> shopIDs;

        int32_t SelectIndex() const { return selectIndex; }
        void SetSelectIndex(int32_t index) { selectIndex = index; }
        /// The pass group of the chosen sub-tab; 0 when there is none.
        int32_t PassGroup() const;

        int32_t selectIndex = 0;

        RECORD(ToggleGroup, FIELDS(passType, tab, go, tabs, passgroups));
    };

    void OnOpen() override;
    /// Asks for a rebuild late in the frame.
    void UpdateTable();
    /// Redraws the row of that step, if it is shown.
    void UpdateData(int32_t id);

    /// One reward of a step. False, and nothing sent, while a claim is on its way.
    static bool Send_PassReward(int32_t nShopID, int32_t nPassID, int32_t nPremium, Callback<> response);
    /// Every reward of the pass that is open to the player. The same guard.
    static bool Send_PassRewardAll(int32_t nShopID, Callback<> response);
    /// The arguments are products of passes: one of them, on sale, has a reward to claim.
    static bool BadgePassReward(const BadgeManager::Arguments& arguments);
    /// Has every pass red dot asked again.
    static void LateRefresh();
    /// The player has bought the pass of that product.
    static bool IsBought(int32_t nShopID);
    /// After a pass push: the step's row, if the window is open.
    static void PassChanged(int32_t passID);

    void SnapTo(int32_t stopIndex, float marginRate = 0);
    void OnAllReceive();
    void OnRefund();
    void OnProbabilityInfo();
    void OnStoreChanged(int32_t index);
    void ToggleTab(int32_t index);
    /// What the sub-tabs call when they come on, with their group and place.
    void SubToggleTab(int32_t passindex, int32_t index);

    void OnToggle1(bool on);
    void OnToggle2(bool on);
    void OnToggle2_2(bool on);
    void OnToggle3(bool on);
    void OnToggle3_2(bool on);
    // The sub-tabs: the first kind's, the second's and third's (7 to 12), the fourth's and fifth's (7 to 12).
    void OnSub1Toggle1(bool on);
    void OnSub1Toggle2(bool on);
    void OnSub1Toggle3(bool on);
    void OnSub1Toggle4(bool on);
    void OnSub1Toggle5(bool on);
    void OnSub1Toggle6(bool on);
    void OnSub2Toggle1(bool on);
    void OnSub2Toggle2(bool on);
    void OnSub2Toggle3(bool on);
    void OnSub2Toggle4(bool on);
    void OnSub2Toggle5(bool on);
    void OnSub2Toggle6(bool on);
    void OnSub2Toggle7(bool on);
    void OnSub2Toggle8(bool on);
    void OnSub2Toggle9(bool on);
    void OnSub2Toggle10(bool on);
    void OnSub2Toggle11(bool on);
    void OnSub2Toggle12(bool on);
    void OnSub3Toggle1(bool on);
    void OnSub3Toggle2(bool on);
    void OnSub3Toggle3(bool on);
    void OnSub3Toggle4(bool on);
    void OnSub3Toggle5(bool on);
    void OnSub3Toggle6(bool on);
    void OnSub3Toggle7(bool on);
    void OnSub3Toggle8(bool on);
    void OnSub3Toggle9(bool on);
    void OnSub3Toggle10(bool on);
    void OnSub3Toggle11(bool on);
    void OnSub3Toggle12(bool on);

    /// For the window's rows and tests: what the rebuild showed.
    int32_t TabIndex() const { return tabIndex; }
    int32_t ShownShopID() const { return shownShopID; }
    const std::map<uint32_t, Ref<PassReward>>& Rows() const { return dicPassRewards; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Rebuild();
    void Activate(int32_t shopID);
    /// With no pass to choose: the first tab shown, on its first pass.
    void ActivateFirstShown();
    void SubToggle(bool on, int32_t passindex, int32_t index);
    void OnAllReceived();

    Ref<DropDown> dropdownStore;
    std::vector<ToggleGroup> toggleGroups;
    Ref<ScrollView> scrollRect;
    Ref<ShopItem> shopItem;
    Ref<ItemSlotThin> itemSlot1;
    Ref<ItemSlotThin> itemSlot2;
    Ref<Text> textType;
    Ref<Text> textCurrentType;
    Ref<Text> textCurrentInfo;
    Ref<Button> buttonAllReceive;
    Ref<PassReward> basePassReward;
    Ref<SceneObject> btnProbabilityInfo;
    Ref<UIRefund> uiRefund;

    int32_t tabIndex = 0;
    std::map<uint32_t, Ref<PassReward>> dicPassRewards;
    bool nDirty = false;
    float cellSizeX = 0;
    float spacingX = 0;
    /// The product of the pass whose steps are shown, which claim-all claims; 0 with none.
    int32_t shownShopID = 0;

    REFLECT(InterPassShop, InterBase,
            FIELDS(dropdownStore, toggleGroups, scrollRect, shopItem, textType, textCurrentType, textCurrentInfo,
                   buttonAllReceive, basePassReward),
            OPTIONAL_FIELDS(itemSlot1, itemSlot2, btnProbabilityInfo),
            OPERATIONS(OnAllReceive, OnRefund, OnProbabilityInfo, OnStoreChanged, OnToggle1, OnToggle2, OnToggle2_2,
                       OnToggle3, OnToggle3_2, ToggleTab, SubToggleTab, BadgePassReward, OnSub1Toggle1, OnSub1Toggle2,
                       OnSub1Toggle3, OnSub1Toggle4, OnSub1Toggle5, OnSub1Toggle6, OnSub2Toggle1, OnSub2Toggle2,
                       OnSub2Toggle3, OnSub2Toggle4, OnSub2Toggle5, OnSub2Toggle6, OnSub2Toggle7, OnSub2Toggle8,
                       OnSub2Toggle9, OnSub2Toggle10, OnSub2Toggle11, OnSub2Toggle12, OnSub3Toggle1, OnSub3Toggle2,
                       OnSub3Toggle3, OnSub3Toggle4, OnSub3Toggle5, OnSub3Toggle6, OnSub3Toggle7, OnSub3Toggle8,
                       OnSub3Toggle9, OnSub3Toggle10, OnSub3Toggle11, OnSub3Toggle12));
};

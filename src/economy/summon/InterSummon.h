#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class ScrollView;
class Text;
class Toggle;
class UISummonRate;
class UISummonRateRuby;
class UISummonRateSlate;
class UISummonResult;
class UISummonType;

/// The summon store: a card for each kind of summon, in tabs by what pays for it, with the tickets the player holds.
/// The HUD's summon toggle opens and closes it, and a quest that asks for a summon opens it on the tab of its item.
/// It is made at each opening, and its cards with it.
class InterSummon : public InterBase {
public:
    /// A kind of summon, from its rows in the summon table.
    struct TypeData {
        /// Which of the player's summon levels, experience and videos (an `eSUMMONTYPE`).
        int32_t index = 0;
        /// The experience at which each level begins: position p holds level p + 1.
        std::vector<int32_t> listExp;
        /// The reward item of each level, in the same order.
        std::vector<int32_t> listLvReward;
        /// What unlocks the kind; 0 for nothing.
        uint32_t conditionID = 0;
        /// It can be summoned by watching a video.
        bool bADtype = false;
        /// The card's template: 1 or 2.
        int32_t ui = 1;
        /// 0 ordinary, 1 a slate, 3 the ruby jackpot; says which rate popup it has.
        int32_t type = 0;
    };

    static constexpr int32_t kTabCount = 7;

    void OnOpen() override;
    /// Opens on the tab of the summon that yields the item.
    void OnOpen(int32_t itemID);
    void OnClose() override;

    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void OnTab3(bool bToggle);
    void OnTab4(bool bToggle);
    void OnTab5(bool bToggle);
    void OnTab(int32_t tab, int32_t costIndex);
    /// Redraws the tickets and every card.
    void UpdateCost();
    /// The day's video summons and the week's jackpots came anew: the open store redraws its costs.
    static void LimitsReset();
    /// Stops a series of summons, for a change of zone.
    void CancelSummoning();
    void OnOpenSummonRate(const Ref<UISummonType>& uiSummonType);

    /// Works the kinds and the tabs out of the summon table, once a run.
    static void SetTable();
    /// What the player holds of a cost item: the pick power for item 7, else the point that the item stands for.
    static int64_t HavePoint(int32_t ItemID);

    /// A kind named by the arguments has a level reward to claim.
    static bool BadgeLevelReward(const BadgeManager::Arguments& arguments);
    /// A kind named by the arguments has today's video summon left.
    static bool BadgeADCount(const BadgeManager::Arguments& arguments);
    static bool BadgePickPower(const BadgeManager::Arguments& arguments);
    /// The player holds tickets of the first point the arguments name, and may use them.
    static bool BadgeSummonTickets(const BadgeManager::Arguments& arguments);

    /// Summon type to its kind, in the order in which the cards are made. Empty until SetTable().
    static inline std::vector<std::pair<int32_t, TypeData>> TypeDatas;
    /// The summon types of each tab.
    static inline std::array<std::vector<int32_t>, kTabCount> listTabs;

    /// The kind of a summon type; null for one that is not in the store.
    static const TypeData* FindType(int32_t summonType);

    Ref<UISummonResult> uiSummonResult;

private:
    void OnCreate() override;
    void DecorateSlates();
    int32_t ChosenTab() const;

    std::vector<Ref<Text>> textTickets;
    std::vector<Ref<Toggle>> tabs;
    Ref<ScrollView> scrollRect;
    Ref<UISummonType> summonType1;
    Ref<UISummonType> summonType2;
    Ref<UISummonRate> uiSummonRate;
    Ref<UISummonRateSlate> uiSummonRateSlate;
    Ref<UISummonRateRuby> uiSummonRateRuby;
    /// Summon type to its card; empty until the first opening.
    std::map<int32_t, Ref<UISummonType>> uiSummonTypes;

    REFLECT(InterSummon, InterBase,
            FIELDS(textTickets, tabs, scrollRect, summonType1, summonType2, uiSummonResult, uiSummonRate,
                   uiSummonRateSlate, uiSummonRateRuby),
            OPERATIONS(OnTab0, OnTab1, OnTab2, OnTab3, OnTab4, OnTab5, BadgeLevelReward, BadgeADCount, BadgePickPower,
                       BadgeSummonTickets));
};

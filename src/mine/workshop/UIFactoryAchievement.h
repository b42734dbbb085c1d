#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/MineEnums.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/lists/StepCellView.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class AbilityScroll;
class Button;
class Image;
class Slider;
class StepScroller;
class Text;

/// The quests of one workshop, in three groups, a chain to a row; and the bonuses that claimed quests gave.
class UIFactoryAchievement : public Component {
public:
    /// One quest of a chain, linked to the one after it.
    struct FactoryData {
        Shared<_TABLE_CRAFTQUEST> tbl;
        /// The player's record of the quest, or null.
        Shared<Zelqor::Struct::_ARCANA_QUEST_DATA> questData;
        int32_t cellSize = 0;
        Shared<FactoryData> next;

        /// This entry or the first after it that is not claimed; the last when all are.
        const FactoryData& Cur() const;
        const FactoryData& Last() const;
        /// The chain's key, the id / 100.
        uint32_t Type() const { return tbl ? tbl->dwID / 100 : 0; }
        /// Calls `action` for this entry and each after it.
        void Next(const Callback<const FactoryData&>& action) const;
        /// The state that the chain sorts by: claimable -1, in progress 0 (no record too), claimed 2.
        int32_t SortState() const;

        /// "counter/target" of the first or second condition.
        std::string GetClearCount0() const;
        std::string GetClearCount1() const;
        /// Counter / target; 0 without a record, and for a target of 0.
        float GetClearPercent0() const;
        float GetClearPercent1() const;
        /// A progress counter: 0 unless the record has exactly two.
        int32_t Counter(int32_t index) const;
    };

    static constexpr std::array<int32_t, 3> kQuestGroups{1, 2, 9};
    static constexpr std::array<int32_t, 4> abilityIndex{239, 240, 241, 242};

    /// The craft quest ids of workshop `workShop` and group `questGroup`, in table order; made once and kept.
    static const std::vector<uint32_t>& GetQuestTableList(int32_t workShop, int32_t questGroup);
    /// GetQuestTableList's lists by (workshop, group), kept for the whole run.
    static inline std::map<std::pair<int32_t, int32_t>, std::vector<uint32_t>> dicQuestList;
    /// After quest pushes, at most once a second: the open workshop window's quest tab and red dots.
    static void LateRefresh();
    /// A row's height: room for each condition and reward.
    static int32_t CellSize(const _TABLE_CRAFTQUEST& row);

    void SetData(Zelqor::Enum::eARCANAWORKSHOP workShop);
    void UpdateData();
    void SortReloadData();
    void UpdateBadge();
    void UpdateAbility();
    void SetTab(int32_t tab);
    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void OnHelp();

    /// The chain heads of a tab, in their order.
    const std::vector<Shared<FactoryData>>& Roots(int32_t tab) const;
    int32_t Tab() const { return tab; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void DrawRow(const Ref<StepCellView>& cell, int32_t row);

    Ref<Image> icon;
    Ref<AbilityScroll> abilityScroll;
    Ref<Text> textEmptyAbility;
    Ref<StepScroller> stepScroller;
    std::vector<Ref<SceneObject>> goNew;

    Zelqor::Enum::eARCANAWORKSHOP workShop{};
    int32_t tab = 0;
    std::map<uint32_t, Shared<FactoryData>> factoryDatas;
    std::array<std::vector<Shared<FactoryData>>, 3> roots;

    REFLECT(UIFactoryAchievement, Component, FIELDS(icon, abilityScroll, textEmptyAbility, stepScroller, goNew),
            OPERATIONS(OnTab0, OnTab1, OnTab2, OnHelp));
};

/// A quest of the workshop: its one or two conditions with their progress, its rewards and the claim button.
class AchievementCellView : public StepCellView {
public:
    struct TitleData {
        Ref<SceneObject> go;
        Ref<Text> textTitle;
        Ref<Text> textValue;
        Ref<Slider> slider;
        RECORD(TitleData, FIELDS(go, textTitle, textValue, slider));
    };

    void SetData(Zelqor::Enum::eARCANAWORKSHOP workShop, int32_t index,
                 const UIFactoryAchievement::FactoryData& factoryData);
    /// Claims the quest, when the player has a record of it.
    void OnReward();
    /// The claim. The reply takes the new abilities, marks the quest claimed, shows what happened, calls `response`
    /// and reloads the base; a refusal is counted and changes nothing.
    static void Send_ArcanaQuestReward(uint32_t questID, Callback<> response);

    uint32_t QuestID() const { return questID; }

    Callback<> onRequestReload;

private:
    Ref<Text> textName;
    std::vector<TitleData> titleData;
    std::vector<Ref<Text>> textReward;
    Ref<Button> btnReward;
    std::vector<Ref<SceneObject>> goRewardFx;

    int32_t index = 0;
    Zelqor::Enum::eARCANAWORKSHOP workShop{};
    uint32_t questID = 0;

    REFLECT(AchievementCellView, StepCellView, FIELDS(textName, titleData, textReward, btnReward, goRewardFx),
            OPERATIONS(OnReward));
};

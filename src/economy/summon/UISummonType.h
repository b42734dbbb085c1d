#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class Button;
class Image;
class Slider;
class SummonCost;
class Text;
struct _TABLE_SUMMONSTORE;

/// A kind of summon's card in the summon store: its level and experience, its level reward, its rates and the buttons
/// that pay for one summon or for a series.
class UISummonType : public Component {
public:
    using Rewards = SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>;

    /// The weekly limit of the ruby jackpot.
    static constexpr int32_t maxWeeklySummonCount = 10;

    /// Binds the card to a summon type and its place in the player's summon arrays.
    void SetData(int32_t summonType, int32_t index);
    /// Redraws it from the player and the table.
    void UpdateData();
    void OnButtonSummon(const Ref<SummonCost>& summonCost);
    void OnButtonAD(const Ref<SummonCost>& summonCost);
    void OnLevelReward();
    void OnRewardRate();
    void OnRewardRateSlate();

    /// Claims the level reward of a summon id; `response` hears what the reply's items gained. Sends nothing, and
    /// gives false, while a claim is unanswered.
    static bool Send_SummonLevelUpReward(int32_t nSummonID, Callback<const Rewards&> response);

    /// The picture and the title of the slates of an equip slot; two empty texts for a slot that holds no slate.
    static std::pair<std::string_view, std::string_view> GetSlateData(int32_t equipSlot);
    /// The picture and the title key of a summon type; two empty texts for another.
    static std::pair<std::string_view, std::string_view> GetSummonData(int32_t summonType);

    /// The cost item of the row that prices the point buttons; 0 without a row.
    int32_t costitem() const;
    bool bAD() const { return showAD; }
    void SetbAD(bool value) { showAD = value; }
    int32_t costIndex() const { return priceIndex; }
    void SetcostIndex(int32_t value) { priceIndex = value; }

    int32_t summonType = 0;
    int32_t summonIndex = 0;
    Shared<_TABLE_SUMMONSTORE> tbl;
    /// Summons per button.
    std::array<int32_t, 3> counts{1, 10, 30};

    Ref<Image> image;
    Ref<Image> imageBG;
    Ref<Text> textTitle;
    Ref<Text> textLevel;
    Ref<Slider> sliderExp;
    Ref<Text> textExp;
    Ref<Text> textLimit;
    Ref<Button> btnReward;
    Ref<SceneObject> goReward;
    std::vector<Ref<SummonCost>> summonCost;
    Ref<SceneObject> goLock;
    Ref<Text> textLock;

private:
    void OnLevelRewardClaimed(const Rewards& rewards);

    bool showAD = false;
    int32_t priceIndex = 0;

    REFLECT(UISummonType, Component,
            FIELDS(image, textTitle, textLevel, sliderExp, textExp, textLimit, btnReward, goReward, summonCost, goLock,
                   textLock),
            OPTIONAL_FIELDS(imageBG), OPERATIONS(OnLevelReward, OnRewardRate, OnRewardRateSlate));
};

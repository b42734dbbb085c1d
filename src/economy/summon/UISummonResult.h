#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class Grid;
class Image;
class ItemSlotThin;
class ScrollView;
class Slider;
class SummonCost;
class Text;
class Toggle;
class UISummonType;

/// Summons for a card, again and again while the continue toggle is on, and lays out what each reply gave, one slot
/// after the other or all at once. It lives in the summon store, and in the exchange building for guardian cards.
class UISummonResult : public Component, public IClose {
public:
    using Rewards = SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>;
    /// Hears the code, the summon index, the lucky effect and what the summon gave; nothing but the code on a refusal.
    using Summoned = Callback<int32_t, int32_t, int32_t, const Rewards&>;

    /// The flags of `showType`: a series or a reveal under way, all revealed, and the two toggles, which outlast a
    /// reveal.
    struct ShowType {
        static constexpr int32_t None = 0;
        static constexpr int32_t Play = 1;
        static constexpr int32_t Done = 2;
        static constexpr int32_t Skip = 16;
        static constexpr int32_t Continue = 32;
        static constexpr int32_t CLEARMASK = 240;
    };

    static constexpr int32_t kCaches = 9;
    static constexpr int32_t kNoReveal = 2147483647;
    static constexpr float gapRate = 0.02f;

    void OnOpen();
    /// Prices its buttons and copies the card's level.
    void UpdateData();
    void OnButtonSummon(const Ref<SummonCost>& summonCost);
    void OnToggleSkip(bool bValue);
    void OnToggleContinue(bool bValue);
    /// Ends a series of summons that goes on by itself.
    void CancelSummoning();
    void OnClose() override;
    void Play();
    void PlayFX(int32_t fxIndex);
    void CloseFX();
    Ref<ItemSlotThin> AddItemSlot(int32_t grade, int32_t nItemID, int64_t nCount, int32_t starGradeLevel,
                                  int32_t expansionLevel, int32_t frameType);
    void ClearCaches();
    /// Lays out what a reply gave, in its order, and begins to reveal it.
    void ShowRewards(int32_t summonIndex, int32_t lucky, Rewards rewards);

    /// Sends one summon; a guardian-card summon with `spread` gives each card a slot of its own. The reply is stored
    /// whether or not anyone still listens.
    static void Send_SummonOpen(int32_t nSummonID, int64_t nCount, int32_t costType, Summoned response, bool spread);

    Ref<UISummonType> uiSummonType() const { return card; }
    void SetuiSummonType(const Ref<UISummonType>& value) { card = value; }

    /// Summons per button.
    std::array<int32_t, 6> counts{1, 10, 30, 100, 300, 600};
    int32_t showType = ShowType::None;
    int32_t index = kNoReveal;
    float fTime = 0;
    std::vector<Ref<ItemSlotThin>> items;

    Ref<ScrollView> scrollRect;
    Ref<Grid> grid;
    std::vector<Ref<ItemSlotThin>> baseItems;
    Ref<Slider> sliderExp;
    Ref<Text> textLevel;
    Ref<Text> textExp;
    Ref<Text> textLimit;
    Ref<Text> textCost;
    Ref<Image> iconCost;
    Ref<SceneObject> goOption;
    std::vector<Ref<SummonCost>> summonCosts;
    std::vector<Ref<Toggle>> toggleType;
    std::vector<Ref<SceneObject>> fxSummon;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void OnCloseUpdate();
    void OnStep(int32_t i, Callback<bool> acknowledge);
    void OnSummoned(int32_t code, int32_t summonIndex, int32_t lucky, Rewards rewards, Callback<bool> acknowledge);
    void OnSeriesDone();
    float Gap() const;
    void RestoreButtons(bool seriesOver);
    bool SlateSummon() const;

    Ref<UISummonType> card;
    /// The button that started the series.
    Ref<SummonCost> pressed;
    int32_t payment = 0;
    float delay = 1;
    bool spreadCards = false;
    struct Cached {
        Ref<ItemSlotThin> slot;
        /// In use for the reply shown.
        bool filter = false;
    };
    /// One list for each template, kept from reply to reply.
    std::vector<std::vector<Cached>> caches;

    REFLECT(UISummonResult, Component,
            FIELDS(scrollRect, grid, baseItems, sliderExp, textLevel, textExp, textLimit, textCost, iconCost, goOption,
                   summonCosts, toggleType),
            OPTIONAL_FIELDS(fxSummon), OPERATIONS(OnToggleSkip, OnToggleContinue, OnClose, CloseFX));
};

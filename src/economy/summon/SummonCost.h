#pragma once

#include "engine/Prelude.h"

class Button;
class Image;
class Text;
struct _TABLE_SUMMONSTORE;

/// A button that pays for a number of summons of one level's row: in points, or by a video. It checks the room and the
/// points before it hands itself to `onButton`.
class SummonCost : public Component {
public:
    /// Unbinds it: no title, price or icon.
    void Clear();
    /// Binds it to the row, for `count` summons paid with cost item `costIndex`, or by a video.
    void ChangeCostType(const Shared<_TABLE_SUMMONSTORE>& tbl, int32_t costIndex, int32_t count, bool bAD);
    void OnButton();

    /// How much the player holds of what a summon type costs: the pick power for the ruby jackpot.
    static int64_t Held(int32_t summonType, int32_t costitem);
    /// The free places of the cards that a summon type yields; -1 for a type that needs none.
    static int32_t FreeRoom(int32_t summonType);
    /// The ruby jackpot's count this week in `textLimit`, and its buttons of one and of ten summons, the first two of
    /// `costs`, pressable as far as the week's limit allows.
    static void ShowWeeklyJackpots(const Ref<Text>& textLimit, const std::vector<Ref<SummonCost>>& costs);

    static constexpr int32_t kCardRoom = 400;

    Ref<Button> button;
    Ref<Text> textTitle;
    Ref<Text> textCost;
    Ref<Image> icon;
    /// Runs once the checks pass.
    Callback<Ref<SummonCost>> onButton;

    /// The row to summon from; 0 while it is not bound.
    int32_t summonID = 0;
    int32_t summonType = 0;
    int32_t count = 0;
    /// 0 for a video.
    int32_t costitem = 0;
    int64_t cost = 0;
    int32_t costIndex = 0;
    /// Whether the result panel shows its own buttons for what follows; not after a video.
    bool bOption = true;

    REFLECT(SummonCost, Component, FIELDS(button, textTitle, textCost, icon), OPERATIONS(OnButton));
};

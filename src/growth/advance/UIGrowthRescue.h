#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class Button;
class Image;
class Text;

/// The trials tab of the growth window: the rescue of the first company of mercenaries, whose zones are the first kind
/// of rescue dungeon. It shows the company's next mercenary, how far the company has come and what the next zone
/// recommends, and opens that mercenary's rescue, from which its zone is entered.
class UIGrowthRescue : public Component {
public:
    /// Draws the company as the player has it now.
    void UpdateData();
    void OnClickRescue();

    /// The mercenary that the tab offers: the stage that the company's rescue stands at, or, when the player has that
    /// one already, the first one after it still to be had; none when no stage from there on is left to be had.
    const Shared<_TABLE_ITEM>& Next() const { return next; }

private:
    void OnEnable() override;
    /// Whether the mercenary shown is the stage that the rescue stands at, and that stage can be rescued now.
    bool CanRescueNext() const;

    Ref<Image> imgMercenary;
    Ref<Text> txtTitle;
    Ref<Text> txtProgress;
    std::vector<Ref<Text>> txtRecommendations;
    Ref<Text> txtState;
    Ref<Button> btnRescue;

    Shared<_TABLE_ITEM> next;

    REFLECT(UIGrowthRescue, Component,
            FIELDS(imgMercenary, txtTitle, txtProgress, txtRecommendations, txtState, btnRescue),
            OPERATIONS(OnClickRescue));
};

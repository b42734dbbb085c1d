#pragma once

#include "engine/Prelude.h"

class Button;
class Image;
class PressTicEvent;
class Slider;
class Text;

/// Picks how many pieces of one of the four outer kinds go into a combine: never more than are owned, nor more than
/// the room that the other pickers leave.
class UIPatternPieceInfo : public Component {
public:
    /// The owned count, from the player's points, and nothing chosen.
    void UpdateData();
    /// Marks the picker as used by the automatic combine.
    void Select(bool select);
    /// The slider's maximum, and the most that it may take now.
    void SetLimit(int32_t max, int32_t enable);
    void SetValue(int32_t value);
    int32_t Value() const;

    /// The kind: 0 to 3, the point PATTERN_PIECE_1 + index.
    int32_t index = 0;
    /// Hears each new chosen count.
    Callback<int32_t> retChangeValue;

private:
    void OnCreate() override;
    int32_t Cap() const;
    void OnChangeValue(float value);
    void UpdateButtons(int32_t chosen);
    void OnClickMin();
    void OnClickMax();

    Ref<Image> imgIcon;
    Ref<SceneObject> goSelected;
    Ref<Text> txtCount;
    Ref<Button> btnMinus;
    Ref<Button> btnPlus;
    Ref<PressTicEvent> pressTicMinus;
    Ref<PressTicEvent> pressTicPlus;
    Ref<Button> btnMin;
    Ref<Button> btnMax;
    Ref<Slider> sldCount;
    Ref<Text> txtUse;
    int64_t countValue = 0;
    int32_t enableValue = 0;

    REFLECT(UIPatternPieceInfo, Component,
            FIELDS(index, imgIcon, goSelected, txtCount, btnMinus, btnPlus, pressTicMinus, pressTicPlus, btnMin, btnMax,
                   sldCount, txtUse),
            OPERATIONS(OnClickMin, OnClickMax));
};

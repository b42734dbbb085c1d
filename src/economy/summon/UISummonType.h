#pragma once

#include "engine/Prelude.h"

/// A kind of summon's card in the summon store: its level and experience, its level reward, its rates and the buttons
/// that pay for one summon or for a series.
class UISummonType : public Component {
public:
    /// The picture and the title of the slates of an equip slot; two empty texts for a slot that holds no slate.
    static std::pair<std::string_view, std::string_view> GetSlateData(int32_t equipSlot);
};

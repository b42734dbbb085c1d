#include "economy/summon/UISummonType.h"

namespace {

struct SlateLook {
    int32_t equipSlot;
    std::string_view sprite;
    std::string_view title;
};

// The slate slots run from 71 on; the last two have no picture yet.
constexpr std::array kSlateLooks{
    SlateLook{71, "summon_item06", "UI_ElementalTablet2"},
    SlateLook{72, "summon_item07", "UI_ElementalTablet3"},
    SlateLook{73, "summon_item08", "UI_ElementalTablet4"},
    SlateLook{74, "summon_item09", "UI_ElementalTablet27"},
    SlateLook{75, "summon_item10", "UI_ElementalTablet28"},
    SlateLook{76, "summon_item11", "UI_ElementalTablet31"},
    SlateLook{77, "summon_item12", "UI_ElementalTablet33"},
    SlateLook{78, "summon_item13", "UI_ElementalTablet35"},
    SlateLook{79, "summon_item14", "UI_ElementalTablet38"},
    SlateLook{80, "summon_item15", "UI_ElementalTablet39"},
    SlateLook{81, "summon_item16", "UI_ElementalTablet40"},
    SlateLook{82, "summon_item17", "UI_ElementalTablet41"},
    SlateLook{83, "summon_item18", "UI_ElementalTablet42"},
    SlateLook{84, "summon_item19", "UI_ElementalTablet43"},
    SlateLook{85, "summon_item20", "UI_ElementalTablet45"},
    SlateLook{86, "summon_item21", "UI_ElementalTablet49"},
    SlateLook{87, "summon_item22", "UI_ElementalTablet51"},
    SlateLook{88, "summon_item23", "UI_ElementalTablet53"},
    SlateLook{89, "summon_item24", "UI_ElementalTablet55"},
    SlateLook{90, "", "UI_ElementalTablet57"},
    SlateLook{91, "", "UI_ElementalTablet59"},
};

} // namespace

std::pair<std::string_view, std::string_view> UISummonType::GetSlateData(int32_t equipSlot) {
    const auto found = std::ranges::find(kSlateLooks, equipSlot, &SlateLook::equipSlot);
    if (found == kSlateLooks.end())
        return {};
    return {found->sprite, found->title};
}

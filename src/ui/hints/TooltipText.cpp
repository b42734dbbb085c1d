/*
 * Reads the link under the point where the press began as a list of item ids, and shows their
 * icons there. Without a link or a single readable id, nothing opens.
 */
#include "ui/hints/TooltipText.h"

#include "engine/widgets/graphics/Text.h"
#include "ui/hints/InterTooltip.h"

DEFINE_TYPE(TooltipText);

void TooltipText::OnCreate() {
    actionExtend = Bind(this, &TooltipText::OnIcon);
}

void TooltipText::OnIcon() {
    const Ref<Text> text = GetComponent<Text>();
    const std::optional<std::string> link = text ? text->LinkAt(PressPosition()) : std::nullopt;
    if (!link)
        return;
    std::vector<int32_t> itemIDs;
    // Parts that are no number are skipped: "101,x,102" gives 101 and 102.
    for (const std::string_view part : Strings::Split(*link, ','))
        if (const std::optional<int32_t> id = Strings::Parse<int32_t>(part))
            itemIDs.push_back(*id);
    if (!itemIDs.empty())
        InterTooltip::ShowIcon(Object(), Vec3(PressPosition()), itemIDs);
}

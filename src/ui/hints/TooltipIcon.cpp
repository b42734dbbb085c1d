/*
 * Answers a long press on an image with the name of the item whose icon it shows. The sprite's
 * name is looked up in a map that all instances share, built at the first lookup and dropped by
 * Clear. Each instance keeps the name it found until the map's version changes.
 */
#include "ui/hints/TooltipIcon.h"

#include "engine/widgets/graphics/Image.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/hints/InterTooltip.h"

DEFINE_TYPE(TooltipIcon);

namespace {

/// From a picture's name to its item's.
using Names = std::unordered_map<std::string, std::string>;

/// The item types above this one are the currencies and materials.
constexpr int32_t kLastUnnamedItemType = 100;

std::optional<Names> dicName;
int32_t namesVersion = 0;

Names CollectNames() {
    TableManager& tables = TableManager::instance();
    Names names;
    for (const Shared<_TABLE_ITEM>& item : tables.mTableItem.Values()) {
        if (item->dwItemType <= kLastUnnamedItemType)
            continue;
        // Several items may share an icon; try_emplace keeps the name of the first one met.
        if (const Shared<_TABLE_ICON> icon = tables.mTableIcon.Find(item->dwIconIndex))
            names.try_emplace(icon->szName, item->ItemName());
    }
    return names;
}

} // namespace

void TooltipIcon::Clear() {
    dicName.reset();
    // Tells each instance, at its next press, that the name it keeps is stale.
    ++namesVersion;
}

void TooltipIcon::OnCreate() {
    actionExtend = Bind(this, &TooltipIcon::OnText);
}

void TooltipIcon::OnText() {
    // The exchange notes the new version while comparing the old one. A lookup that found nothing
    // is not remembered, so the next press tries again.
    if (std::exchange(namesSeen, namesVersion) != namesVersion || !tooltip)
        tooltip = FindName();
    if (tooltip)
        InterTooltip::ShowText(Object(), *tooltip);
    if (instance)
        ClearTooltip();
}

std::optional<std::string> TooltipIcon::FindName() const {
    if (!dicName)
        dicName = CollectNames();
    const Ref<Image> image = GetComponent<Image>();
    if (!image || !image->GetSprite())
        return {};
    const std::string picture = image->SpriteName();
    // Cuts the name at its first bracket: "coin(Clone)" is looked up as "coin". Without a bracket,
    // find gives npos and the whole name is used.
    const auto found = dicName->find(picture.substr(0, picture.find('(')));
    return found != dicName->end() ? std::optional(found->second) : std::nullopt;
}

#pragma once

#include "ui/hints/Tooltip.h"

/// A tooltip for an image that shows an item's icon: the item's name, found from the picture.
class TooltipIcon : public Tooltip {
public:
    /// Forgets the names of all items, which a change of language makes stale.
    static void Clear();

    void OnText();
    /// Forgets the name that was found for this image.
    void ClearTooltip() { tooltip.reset(); }

private:
    void OnCreate() override;
    std::optional<std::string> FindName() const;

    /// For an image whose picture changes: looks the name up each time.
    bool instance = false;
    std::optional<std::string> tooltip;
    /// Which set of names `tooltip` came from.
    int32_t namesSeen = 0;

    REFLECT(TooltipIcon, Tooltip, FIELDS(instance));
};

#pragma once

#include "ui/hints/Tooltip.h"

/// A tooltip for a text whose links list item ids, as in `<link="101,102">`: the icons of those items.
class TooltipText : public Tooltip {
public:
    void OnIcon();

private:
    void OnCreate() override;

    REFLECT(TooltipText, Tooltip);
};

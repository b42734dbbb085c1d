/*
 * Shows one dot for each page, as far as the dots go, and colours that of the current page.
 */
#include "ui/layout/PageIndicator.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Image.h"

DEFINE_TYPE(PageIndicator);

void PageIndicator::SetMaxPage(int32_t maxpage) {
    // Kept because OnCreate applies it again, and would otherwise hide the dots of an earlier
    // call.
    pageCount = maxpage;
    for (int32_t i = 0; i < std::ssize(pages); ++i)
        GameUtils::SetActive(pages[i], i < maxpage);
}

void PageIndicator::SetActivePage(int32_t page) {
    // A page outside the row leaves every dot in the inactive colour.
    for (int32_t i = 0; i < std::ssize(pages); ++i)
        if (pages[i])
            pages[i]->SetColor(i == page ? active : inactive);
}

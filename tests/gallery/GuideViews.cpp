/*
 * Stages the contents guide on two of its tabs, folded, and with its filter open. Each view opens
 * the window and steps a frame before it acts on it, so that the window has come up by then.
 */
#include "gallery/Gallery.h"
#include "quests/guide/InterContentsGuide.h"
#include "quests/guide/UIContentsGuideFilter.h"
#include "support/Frames.h"

GALLERY_VIEW(InterContentsGuide_Growth) {
    const auto window = UGUIManager::Open<InterContentsGuide>();
    StepFrames();
    Gallery::Choose(window->Object(), "tab2");
}

GALLERY_VIEW(InterContentsGuide_Challenges) {
    const auto window = UGUIManager::Open<InterContentsGuide>();
    StepFrames();
    Gallery::Choose(window->Object(), "tab3");
}

GALLERY_VIEW(InterContentsGuide_Folded) {
    const auto window = UGUIManager::Open<InterContentsGuide>();
    StepFrames();
    window->OnFold();
}

GALLERY_VIEW(InterContentsGuide_Filter) {
    const auto window = UGUIManager::Open<InterContentsGuide>();
    StepFrames();
    window->OnFilter();
    // Set before the popup opens on the same index, so that it comes up with entry 11 already
    // picked.
    window->uiContentsGuideFilter->filters[1] = {11};
    window->uiContentsGuideFilter->OnOpen(1);
}

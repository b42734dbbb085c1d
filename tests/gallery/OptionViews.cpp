/*
 * Shows the option window and what its buttons open, each view starting from the sword of
 * OpenOptions.
 */
#include "enhance/options/UIItemOptionAuto.h"
#include "enhance/options/UIItemOptionShop.h"
#include "gallery/Gallery.h"
#include "gallery/OptionSamples.h"

using Gallery::OpenOptions;

GALLERY_VIEW(UIItemOption) {
    OpenOptions();
}

GALLERY_VIEW(UIItemOption_Rates) {
    OpenOptions()->OnOptionRate();
}

GALLERY_VIEW(UIItemOptionAuto) {
    OpenOptions()->OnButtonAuto();
}

GALLERY_VIEW(UIItemOptionShop) {
    OpenOptions()->OnButtonShop();
}

GALLERY_VIEW(UIItemOption_Running) {
    const Ref<UIItemOption> window = OpenOptions();
    window->OnButtonAuto();
    // The first OnButtonAuto is the option window's; this one belongs to the automatic view inside
    // it, which is looked up only after that.
    window->Object()->GetComponentInChildren<UIItemOptionAuto>()->OnButtonAuto();
}

#include "gallery/Gallery.h"
#include "support/Frames.h"
#include "tables/TableManager.h"
#include "ui/InterAttention.h"
#include "ui/InterAttention2.h"
#include "ui/InterToast.h"
#include "ui/InterWait.h"
#include "ui/MessageBox.h"
#include "ui/hints/InterNavigation.h"
#include "ui/hints/InterTooltip.h"
#include "ui/hints/InterWhy.h"

namespace {

constexpr int32_t kGold = 1;
constexpr int32_t kDiamonds = 2;

/// Something for a hint to point at.
Ref<SceneObject> ShowTarget() {
    const Ref<SceneObject> layer = UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::InGame);
    const Ref<SceneObject> target = UGUIManager::LoadUI("kit/CloseButton", layer);
    target->SetActive(true);
    StepFrames();
    return target;
}

} // namespace

GALLERY_OPENS(InterAttention) {
    InterAttention::Set("There is no room left in your bag.");
}

GALLERY_OPENS(InterAttention2) {
    InterAttention2::Set("The boss is coming!");
}

GALLERY_OPENS(InterWait) {
    InterWait::Show(true, true);
}

GALLERY_OPENS(InterToast) {
    UGUIManager::Open<InterToast>(*TableManager::instance().mTableOpenNotice.Values().begin());
}

GALLERY_OPENS(InterNavigation) {
    InterNavigation::Click(ShowTarget());
}

GALLERY_OPENS(InterWhy) {
    InterWhy::Show(ShowTarget());
}

GALLERY_OPENS(InterTooltip) {
    InterTooltip::ShowText(ShowTarget(), "Raises the damage of every critical hit, yours and your mercenaries'.");
}

GALLERY_VIEW(MessagePopup) {
    MessageBox::Confirm("Leave the dungeon? The ticket is not given back.", {});
}

GALLERY_VIEW(MessagePopup_Everything) {
    MessageBox::Set({.message = "Choose a new name for your hero.",
                     .state = MessageBox::BS_OKCANCEL,
                     .close = true,
                     .inputBox = true,
                     .needItems = {{kGold, 5000}, {kDiamonds, 300}},
                     .blame = 1});
}

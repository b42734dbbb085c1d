#include "engine/resources/Resources.h"
#include "engine/widgets/UIRect.h"
#include "gallery/Gallery.h"
#include "support/Frames.h"
#include "tables/TableHelper.h"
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

using Look = MessageBox::MessageData::ButtonCustomizing;

constexpr int32_t kGoldPoint = 3;

/// Something to point at.
Ref<SceneObject> ShowButton() {
    const auto layer = UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::InGame);
    const Ref<SceneObject> button = Resources::RequireTemplate("kit/CostButton")->Instantiate(layer);
    UIRect::Of(button)->SetAnchor(Anchor::Center);
    UIRect::Of(button)->SetAnchoredPosition({200, -100});
    StepFrames();
    return button;
}

} // namespace

GALLERY_OPENS(InterWait) {
    InterWait::Show(true, true, 30);
}

GALLERY_OPENS(InterAttention) {
    InterAttention::Set("You need more gold to raise this skill.", true);
}

GALLERY_OPENS(InterAttention2) {
    InterAttention2::Set("The boss approaches!");
}

GALLERY_OPENS(InterToast) {
    UGUIManager::Open<InterToast>(*TableManager::instance().mTableOpenNotice.Values().begin());
}

GALLERY_OPENS(InterTooltip) {
    InterTooltip::ShowText(ShowButton(), "Raises the attack of every weapon that you own, worn or not, by 12%.");
}

GALLERY_OPENS(InterWhy) {
    InterWhy::Show(ShowButton());
}

GALLERY_OPENS(InterNavigation) {
    InterNavigation::Click(ShowButton());
}

GALLERY_VIEW(MessagePopup_Plain) {
    MessageBox::Set("The name is taken.");
}

GALLERY_VIEW(MessagePopup_Costs) {
    const int32_t gold = TableHelper::PointItem(kGoldPoint);
    MessageBox::Set(
        {.title = "A new name",
         .message = "What shall the bards call you?",
         .state = MessageBox::BS_OKCANCEL,
         .close = true,
         .inputBox = true,
         .blame = 1,
         .button1 = Look{.type = Look::kTextAndItem, .text = "Rename", .itemId = gold, .count = 1200},
         .button2 = Look{.type = Look::kCostOnly, .itemId = gold, .cost = 2'000'000'000, .unitCost = true}});
}

GALLERY_VIEW(MessagePopup_Long) {
    std::string terms;
    for (int rule = 1; rule <= 12; ++rule)
        terms += Format("{0}. A guild that stays away from its hall for a whole season loses its banner.\n", rule);
    MessageBox::Set({.message = terms, .state = MessageBox::BS_NONE, .alignment = TextAlign::Left});
}

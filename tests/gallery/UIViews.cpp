/*
 * Puts the shared popups, hints and buttons on screen for the gallery, each filled with texts or
 * prices that show a particular look. The popups and hints open through their own static calls or
 * the UI manager, while price buttons and the damage number are instantiated from resources and
 * filled here. Hints need a target, so ShowButton first makes a price button and hands over the
 * button inside it.
 */
#include "engine/resources/Resources.h"
#include "engine/widgets/controls/Button.h"
#include "gallery/Gallery.h"
#include "support/Frames.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/animated/DamageText.h"
#include "ui/buttons/ButtonPrice.h"
#include "ui/hints/InterNavigation.h"
#include "ui/hints/InterTooltip.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterAttention2.h"
#include "ui/popups/InterToast.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

namespace {

using Look = MessageBox::MessageData::ButtonCustomizing;

// This is a point type and not an item id. TableHelper::PointItem turns it into the item id that
// the popups and price buttons take.
constexpr int32_t kGoldPoint = 3;

Ref<ButtonPrice> ShowPriceButton(Vec2 place) {
    const auto layer = UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::InGame);
    const Ref<ButtonPrice> price = Instantiate(Resources::Load<ButtonPrice>("kit/PriceButton"), layer);
    // The anchor is set before the position, because an anchored position is measured from the
    // anchor: {0, 80} means 80 units from the centre of the layer.
    UIRect::Of(price->Object())->SetAnchor(Anchor::Center);
    UIRect::Of(price->Object())->SetAnchoredPosition(place);
    return price;
}

/// Something to point at.
Ref<SceneObject> ShowButton() {
    const Ref<ButtonPrice> price = ShowPriceButton({120, -100});
    price->SetText(true, true, false, Localize("IG_string_szText_20"));
    // A frame passes before the button is handed over, so that it has been through an update when
    // a hint is placed against it.
    StepFrames();
    return price->button->Object();
}

} // namespace

GALLERY_OPENS(InterWait) {
    InterWait::Show(true, true, 30);
}

GALLERY_OPENS(InterAttention) {
    InterAttention::Set(Localize("IG_string_szText_110"), true);
}

GALLERY_OPENS(InterAttention2) {
    InterAttention2::Set(Localize("UI_Stage_Message_101"));
}

GALLERY_OPENS(InterToast) {
    // Shows the first notice of the table, which therefore must not be empty.
    UGUIManager::Open<InterToast>(*TableManager::instance().mTableOpenNotice.Values().begin());
}

GALLERY_OPENS(InterTooltip) {
    InterTooltip::ShowText(ShowButton(), Localize("UI_Stage_Message_202"));
}

GALLERY_OPENS(InterWhy) {
    InterWhy::Show(ShowButton());
}

GALLERY_OPENS(InterNavigation) {
    InterNavigation::Click(ShowButton());
}

GALLERY_VIEW(MessagePopup_Plain) {
    MessageBox::Set(Localize("UI_Login_Create_04"));
}

GALLERY_VIEW(MessagePopup_Costs) {
    const int32_t gold = TableHelper::PointItem(kGoldPoint);
    // Combines a title, an input box and two buttons that each carry an item. The ten-digit cost
    // tries the width of the button and still fits a signed 32-bit integer, whose limit is
    // 2,147,483,647.
    MessageBox::Set(
        {.title = Localize("UI_Login_Name_Title"),
         .message = Localize("UI_Login_Name_Intro"),
         .state = MessageBox::BS_OKCANCEL,
         .close = true,
         .inputBox = true,
         .placeHolder = Localize("UI_Login_Name_Hint"),
         .blame = 1,
         .button1 =
             Look{.type = Look::kTextAndItem, .text = Localize("UI_Login_Confirm"), .itemId = gold, .count = 1200},
         .button2 = Look{.type = Look::kCostOnly, .itemId = gold, .cost = 2'000'000'000, .unitCost = true}});
}

GALLERY_VIEW(MessagePopup_Long) {
    std::string terms;
    // Builds twelve lines numbered from 1, each ending in a line break, to see how the popup copes
    // with a long text.
    for (int rule = 1; rule <= 12; ++rule)
        terms += Format("{0}. {1}\n", rule, Localize("UI_Stage_Message_101"));
    MessageBox::Set({.message = terms, .state = MessageBox::BS_NONE, .alignment = TextAlign::Left});
}

GALLERY_VIEW(MessagePopup_NeededItems) {
    const int32_t gold = TableHelper::PointItem(kGoldPoint);
    // The same item is listed twice on purpose of layout: a short amount and a ten-digit one stand
    // side by side.
    MessageBox::Set({.message = Localize("IG_string_szText_110"),
                     .state = MessageBox::BS_OKCANCEL,
                     .needItems = {{gold, 5000}, {gold, 2'000'000'000}},
                     .button1 = Look{.type = Look::kCostOnly, .itemId = gold, .cost = 2'000'000'000}});
}

GALLERY_VIEW(PriceButton) {
    const int32_t gold = TableHelper::PointItem(kGoldPoint);
    // The three buttons stand 80 units apart in one column: a short price, a ten-digit price and
    // an empty text.
    ShowPriceButton({0, 80})->SetPrice(true, true, false, gold, 1200, true, false, false);
    ShowPriceButton({0, 0})->SetPrice(true, true, false, gold, 2'000'000'000, true, true, false);
    ShowPriceButton({0, -80})->SetText(true, false, true, "");
}

GALLERY_VIEW(DamageText) {
    // No parent is passed, so the number stands in the world and not in a UI layer. The small
    // scale brings text units down to world size: 100 units become 0.6.
    const Ref<DamageText> number = Instantiate(Resources::Load<DamageText>("kit/DamageText"));
    number->Object()->SetPosition({1, 1.5f, 0});
    number->Object()->SetLocalScale(Vec3::One() * 0.006f);
    number->SetData("12.4K", 10, 0.3f);
}

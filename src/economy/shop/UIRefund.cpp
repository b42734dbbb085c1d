/*
 * Reads the refund text when none is stored yet, keeps it, and shows it from the top of a scroll
 * view.
 */
#include "economy/shop/UIRefund.h"

#include "engine/resources/Resources.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/UserSetting.h"

DEFINE_TYPE(UIRefund);

void UIRefund::OpenRefund() {
    if (UserSetting::data.Language() != UserSetting::kKorean)
        return;
    if (!_refund)
        _refund = Resources::ReadFile(Format("License/Refund.{0}.txt", nationCode));
    scrollRect->SetNormalizedPosition({0, 1});
    // With no stored text the panel still opens, blank.
    text->SetText(_refund.value_or(""));
    Object()->SetActive(true);
}

void UIRefund::OnClose() {
    Object()->SetActive(false);
}

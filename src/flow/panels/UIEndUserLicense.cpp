#include "flow/panels/UIEndUserLicense.h"

#include "engine/os/files/Settings.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/popups/WebLink.h"

DEFINE_TYPE(UIEndUserLicense);

namespace {

const Setting kTermsUrl("legal.termsUrl");
const Setting kPrivacyUrl("legal.privacyUrl");

} // namespace

void UIEndUserLicense::OnCreate() {
    if (text)
        text->SetText("");
}

void UIEndUserLicense::OpenTermsOfGames() {
    WebLink::Open(kTermsUrl.Value());
}

void UIEndUserLicense::OpenTermsOfPrivacy() {
    WebLink::Open(kPrivacyUrl.Value());
}

#include "flow/panels/UIEndUserLicense.h"

#include "engine/os/Application.h"
#include "engine/os/files/Settings.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"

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
    Application::OpenUrl(kTermsUrl.Value());
}

void UIEndUserLicense::OpenTermsOfPrivacy() {
    Application::OpenUrl(kPrivacyUrl.Value());
}

#include "flow/panels/UIEndUserLicense.h"

#include "engine/os/Application.h"
#include "engine/os/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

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

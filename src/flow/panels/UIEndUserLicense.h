#pragma once

#include "engine/Prelude.h"

class ScrollView;
class Text;

/// The terms page's links to its two documents, which open in the browser.
class UIEndUserLicense : public Component {
public:
    void OpenTermsOfGames();
    void OpenTermsOfPrivacy();
    void OnClose() { Object()->SetActive(false); }

private:
    void OnCreate() override;

    Ref<Text> text;
    Ref<ScrollView> scrollRect;

    REFLECT(UIEndUserLicense, Component, OPTIONAL_FIELDS(text, scrollRect),
            OPERATIONS(OpenTermsOfGames, OpenTermsOfPrivacy, OnClose));
};

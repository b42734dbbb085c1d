/*
 * Looks up the text and hands it to MessageBox under one fixed title, whichever help is shown.
 */
#include "ui/hints/HelpPopup.h"

#include "tables/Localize.h"
#include "ui/popups/MessageBox.h"

void ShowHelpPopup(std::string_view textKey) {
    MessageBox::Set({.title = Localize("UI_Info_szText_1"),
                     .message = Localize(textKey),
                     .state = MessageBox::BS_NONE,
                     .alignment = TextAlign::Left});
}

/*
 * Passes an address to the system and, if it cannot be opened, asks the player whether to copy it:
 * OK puts it on the clipboard and confirms that, Cancel does nothing more.
 */
#include "ui/popups/WebLink.h"

#include "engine/input/Clipboard.h"
#include "engine/os/Application.h"
#include "engine/text/RichText.h"
#include "tables/TableHelper.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

namespace {

void CopyAddress(const std::string& url) {
    Clipboard::SetText(url);
    InterAttention::Set(TableHelper::GetLocalization("UI_link_copied"));
}

void TellNotOpened(const std::string& url) {
    const auto answered = [url](bool copy) {
        if (copy)
            CopyAddress(url);
    };
    // Literal keeps characters of the address from being read as text markup.
    MessageBox::Set({.message = TableHelper::GetLocalization("UI_link_failed") + "\n" + RichText::Literal(url),
                     .callback = answered,
                     .state = MessageBox::BS_OKCANCEL,
                     .button1 = {{.text = TableHelper::GetLocalization("UI_link_copy")}},
                     .button2 = {{.text = TableHelper::GetLocalization("UI_link_close")}}});
}

} // namespace

// The lambda holds its own copy of the address, since the failure may be reported after the
// caller's string is gone.
void WebLink::Open(const std::string& url, Callback<> done) {
    Application::OpenUrl(url, [url] { TellNotOpened(url); }, std::move(done));
}

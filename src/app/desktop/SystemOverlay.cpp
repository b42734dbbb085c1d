/*
 * Draws system-style dialogs, toasts, a busy sign and ads from one shared state, `showing`, which
 * outlives the scene object. Each Show call and SetBusy change that state and then call Refresh,
 * which creates the object if something is to show and draws it. Buttons and the back key take an
 * entry out of the state before they run its callback. OnUpdate draws again because toasts and ads
 * change with time alone.
 */
#include "app/desktop/SystemOverlay.h"

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/time/Loop.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(SystemOverlay);

namespace {

constexpr double kToastSeconds = 3.5;
constexpr double kAdSeconds = 3;

struct Ad {
    double start = 0;
    Callback<> closed;

    // An ad that started at second 10 gives 0.5 at 11.5, and stays at 1 from 13 on, when it may be
    // closed.
    float Progress() const { return Clamp01(static_cast<float>((Time::Unscaled() - start) / kAdSeconds)); }
    bool IsOver() const { return Progress() >= 1; }
};

struct Showing {
    std::optional<SystemOverlay::Dialog> dialog;
    std::optional<Ad> ad;
    bool busy = false;
    std::string toast;
    double toastEnd = 0;

    bool HasToast() const { return Time::Unscaled() < toastEnd; }
    bool IsEmpty() const { return !dialog && !ad && !busy && !HasToast(); }
} showing;

} // namespace

void SystemOverlay::ShowDialog(Dialog dialog) {
    // The earlier dialog is moved out and its callback runs last, when the new one is already in
    // place, so that the callback may itself call ShowDialog.
    const std::optional<Dialog> earlier = std::exchange(showing.dialog, std::move(dialog));
    Refresh();
    if (earlier)
        earlier->replaced();
}

void SystemOverlay::ShowToast(const std::string& message) {
    showing.toast = message;
    // A new toast takes the place of the one showing and gets the full time, whatever was left of
    // the old.
    showing.toastEnd = Time::Unscaled() + kToastSeconds;
    Refresh();
}

void SystemOverlay::SetBusy(bool busy) {
    showing.busy = busy;
    Refresh();
}

void SystemOverlay::ShowAd(Callback<> closed) {
    showing.ad = Ad{Time::Unscaled(), std::move(closed)};
    Refresh();
}

void SystemOverlay::OnDialogButton(int32_t button) {
    // The dialog leaves the state before its answer runs. A dialog that the answer shows is
    // therefore kept, and a second press finds nothing to answer.
    if (const std::optional<Dialog> dialog = std::exchange(showing.dialog, {}))
        dialog->answered(button);
    Refresh();
}

void SystemOverlay::OnCloseAd() {
    if (const std::optional<Ad> ad = std::exchange(showing.ad, {}))
        ad->closed();
    Refresh();
}

bool SystemOverlay::OnBackKey() {
    // Read before anything closes: the key that closes the last dialog or ad must still count as
    // taken, or the game beneath would handle it too. A toast doesn't take the key.
    const bool isModal = showing.dialog || showing.ad || showing.busy;
    // A dialog goes before an ad. One that can't be cancelled takes the key and stays, as does an
    // ad that is not over.
    if (showing.dialog) {
        if (showing.dialog->cancelable)
            OnDialogButton(showing.dialog->secondButton ? 1 : 0);
    } else if (showing.ad && showing.ad->IsOver()) {
        OnCloseAd();
    }
    return isModal;
}

void SystemOverlay::Refresh() {
    // The interceptor is added once for the process and calls only static code, so it goes on
    // working when the object is destroyed and created again.
    static std::once_flag listening;
    std::call_once(listening, [] {
        Input::AddInterceptor([](const InputEvent& event) {
            if (event.type != InputEvent::Type::KeyDown || event.key != Key::Back)
                return false;
            const EventSystem::AnsweringThePlayer answer;
            return OnBackKey();
        });
    });

    // Without the check for quitting, the Refresh that OnDestroy posts would build the overlay
    // again during shutdown.
    if (!current && !showing.IsEmpty() && !Loop::IsQuitting()) {
        current = Resources::RequireTemplate("desktop/SystemOverlay")->Instantiate()->GetComponent<SystemOverlay>();
        current->Object()->MakePersistent();
    }
    if (current)
        current->Draw();
}

void SystemOverlay::OnUpdate() {
    Draw();
}

void SystemOverlay::OnDestroy() {
    // Left to the loop, as this object is still being destroyed here; if something is still to
    // show, Refresh then creates a new one.
    Loop::Post(&Refresh);
}

void SystemOverlay::Draw() {
    systemBusy->SetActive(showing.busy);
    systemToast->SetActive(showing.HasToast());
    toastText->SetText(showing.toast);
    systemDialog->SetActive(showing.dialog.has_value());
    if (showing.dialog)
        DrawDialog(*showing.dialog);
    systemAd->SetActive(showing.ad.has_value());
    if (showing.ad) {
        adProgress->SetFillAmount(showing.ad->Progress());
        closeAd->SetActive(showing.ad->IsOver());
    }
    // Comes last and may switch off the whole overlay, for instance once a toast has run out. The
    // next Show call draws through Refresh and switches it on again.
    Object()->SetActive(!showing.IsEmpty());
}

void SystemOverlay::DrawDialog(const Dialog& shown) {
    dialogTitle->SetText(shown.title);
    dialogMessage->SetText(shown.message);
    firstLabel->SetText(shown.firstButton);
    secondLabel->SetText(shown.secondButton.value_or(""));
    secondButton->SetActive(shown.secondButton.has_value());
}

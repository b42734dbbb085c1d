#pragma once

#include "engine/Prelude.h"

class Image;
class Text;

/// What a phone's system draws above a game: dialogs, toasts, the busy indicator and full-screen ads. It needs neither
/// the UI root nor the tables. What is showing is kept outside the scene, so it comes back if the game destroys every
/// object to start over.
class SystemOverlay : public Component {
public:
    struct Dialog {
        std::string title;
        std::string message;
        std::string firstButton;
        std::optional<std::string> secondButton;
        /// Whether the back key counts as the last button.
        bool cancelable = false;
        /// Gets the index of the button.
        Callback<int32_t> answered;
        /// Runs instead when another dialog takes its place.
        Callback<> replaced;
    };

    /// Replaces the dialog that is showing, which goes unanswered.
    static void ShowDialog(Dialog dialog);
    static void ShowToast(const std::string& message);
    static void SetBusy(bool busy);
    static void ShowAd(Callback<> closed);

private:
    /// Makes the overlay match what is to be shown, creating it if need be.
    static void Refresh();
    /// Gives whether the key was meant for the overlay.
    static bool OnBackKey();
    static void OnDialogButton(int32_t button);
    static void OnCloseAd();

    void OnUpdate() override;
    void OnDestroy() override;
    void Draw();
    void DrawDialog(const Dialog& shown);

    static inline Ref<SystemOverlay> current;

    Ref<SceneObject> systemBusy;
    Ref<SceneObject> systemToast;
    Ref<Text> toastText;

    Ref<SceneObject> systemDialog;
    Ref<Text> dialogTitle;
    Ref<Text> dialogMessage;
    Ref<Text> firstLabel;
    Ref<Text> secondLabel;
    Ref<SceneObject> secondButton;

    Ref<SceneObject> systemAd;
    Ref<Image> adProgress;
    Ref<SceneObject> closeAd;

    REFLECT(SystemOverlay, Component,
            FIELDS(systemBusy, systemToast, toastText, systemDialog, dialogTitle, dialogMessage, firstLabel,
                   secondLabel, secondButton, systemAd, adProgress, closeAd),
            OPERATIONS(OnDialogButton, OnCloseAd));
};

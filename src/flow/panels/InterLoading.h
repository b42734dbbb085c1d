#pragma once

#include "ui/panels/InterBase.h"

class FadeGroup;
class Image;
class Text;

/// Covers the screen while the game is entered or a zone changes. The fades are named after what lies beneath it.
class InterLoading : public InterBase {
public:
    NESTED_ENUM(FadeState, None, In, Fade, Out);

    /// Shows the overlay and calls `action` once it is opaque; at once if it is showing or fading already.
    static void FadeOut(Callback<> action);
    /// After that time, fades the overlay away and closes it.
    static void FadeIn(float seconds);

    /// While set, windows stop whatever they do repeatedly.
    static inline bool bLoading = false;

    void OnOpen() override;
    void OnClose() override;
    /// The tip stays loaded while the overlay is hidden, for the next time it shows.
    void UpdateLanguage() override;

private:
    static Task Cover(Ref<InterLoading> overlay, Callback<> action);
    static Task Reveal(float seconds);

    void OnCreate() override;
    void OnDisable() override { bLoading = false; }
    void OnUpdate() override;
    void Clear();
    void ShowTip();
    void SetAlpha(float value);

    Ref<FadeGroup> canvasGroup;
    Ref<Image> image;
    Ref<Text> textMessage;
    /// Whole fades a second.
    float speed = 3;
    /// How long the overlay has been opaque.
    float elapsedTime = 0;
    float alpha = 0;
    FadeState fade = FadeState::None;

    REFLECT(InterLoading, InterBase, FIELDS(canvasGroup, image, textMessage, speed));
};

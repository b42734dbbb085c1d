#pragma once

#include "ui/panels/InterBase.h"

class Button;
class ImageFade;

/// One picture of the opening story. It gives way to the next after its time, or on a tap.
class UIOpeningScene : public InterBase {
public:
    void Next();
    void OnTouch() { Next(); }

    /// Empty for the last scene, which calls `onDone`.
    Ref<UIOpeningScene> next;
    Callback<> onDone;

private:
    void OnCreate() override { time = delay; }
    void OnUpdate() override;

    float delay = 0;
    float time = 0;

    REFLECT(UIOpeningScene, InterBase, FIELDS(delay), OPERATIONS(OnTouch));
};

/// Tells the opening story.
class InterOpening : public InterBase {
public:
    void OnOpen() override;
    void OnSkip() { Done(); }
    /// Fades to the cover and then calls `onDone`. Ignored during any fade.
    void Done();

    Callback<> onDone;

private:
    void OnCreate() override;
    void Begin();

    Ref<ImageFade> imgFade;
    Ref<Button> btnSkip;
    std::vector<Ref<UIOpeningScene>> uiOpeningScenes;
    bool finished = false;

    REFLECT(InterOpening, InterBase, FIELDS(imgFade, btnSkip, uiOpeningScenes), OPERATIONS(OnSkip));
};

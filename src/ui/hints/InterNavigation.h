#pragma once

#include "ui/panels/InterBase.h"

class Image;

/// A pointer that waits until a button can be reached, glides to it and taps it for the player.
class InterNavigation : public InterBase {
public:
    static void Click(const Ref<SceneObject>& target);

    using InterBase::OnOpen;
    /// Unless `centerFrom`, it starts where it did the last time.
    void OnOpen(const Ref<SceneObject>& button, bool centerFrom);
    /// Whether the target is where the pointer is heading, with no other button over it.
    bool CheckRaycast() const;

private:
    void OnUpdate() override;
    void Glide();
    void Wait();

    Ref<Image> image;
    Ref<SceneObject> target;
    Vec2 worldFrom;
    Vec2 worldTo;
    /// Runs from 1 to 0 during the glide, and on downwards from -1 while waiting.
    float time = 0;
    int32_t nTime = 0;

    REFLECT(InterNavigation, InterBase, FIELDS(image));
};

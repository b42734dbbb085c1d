#pragma once

#include "ui/popups/TimedNotice.h"

/// A line of text that shows for three seconds, in front of the windows.
class InterAttention : public TimedNotice {
public:
    /// Replaces the notice that is showing, from the next frame on.
    static void Set(std::string_view message, bool showfx = false);

    using InterBase::OnOpen;
    void OnOpen(std::string_view message, bool showfx);

private:
    Ref<SceneObject> Fx;

    REFLECT(InterAttention, TimedNotice, FIELDS(Fx));
};

#pragma once

#include "ui/popups/TimedNotice.h"

/// A line of text that shows for three seconds over the battle, behind the windows.
class InterAttention2 : public TimedNotice {
public:
    /// Replaces the notice that is showing, from the next frame on.
    static void Set(std::string_view message);

    using InterBase::OnOpen;
    void OnOpen(std::string_view message) { OpenWith(message); }

    REFLECT(InterAttention2, TimedNotice);
};

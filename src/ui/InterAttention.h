#pragma once

#include "ui/InterBase.h"

class Text;

/// A line of text that shows for three seconds, in front of the windows.
class InterAttention : public InterBase {
public:
    /// Replaces the notice that is showing, from the next frame on.
    static void Set(std::string_view message, bool showfx = false);

    using InterBase::OnOpen;
    void OnOpen(std::string_view message, bool showfx);
    void OnClose() override;

private:
    Ref<Text> labelMessage;
    Ref<SceneObject> Fx;

    REFLECT(InterAttention, InterBase, FIELDS(labelMessage, Fx));
};

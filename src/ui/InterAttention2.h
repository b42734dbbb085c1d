#pragma once

#include "ui/InterBase.h"

class Text;

/// A line of text that shows for three seconds over the battle, behind the windows.
class InterAttention2 : public InterBase {
public:
    /// Replaces the notice that is showing, from the next frame on.
    static void Set(std::string_view message);

    using InterBase::OnOpen;
    void OnOpen(std::string_view message);
    void OnClose() override;

private:
    Ref<Text> labelMessage;

    REFLECT(InterAttention2, InterBase, FIELDS(labelMessage));
};

#pragma once

#include "ui/panels/InterBase.h"

class Text;

/// Base of the panels that show a line of text for three seconds.
class TimedNotice : public InterBase {
public:
    void OnClose() override;

protected:
    /// Closes now, and calls `open` in the next frame if the panel still exists. The frame in between restarts the
    /// animation, so that the same text twice is seen as two notices.
    void Replace(Callback<> open);
    void OpenWith(std::string_view message);

private:
    Ref<Text> labelMessage;

    REFLECT(TimedNotice, InterBase, FIELDS(labelMessage));
};

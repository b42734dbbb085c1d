#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

/// Lets the back key close a dialog, a sheet or a window of the kit as its close button does, one layer at a time,
/// where no script of the dialog's own closes it. The kit puts it on the root of each that has a close button.
///
/// When another IClose sits on the same object (a panel, or a sub-window script), the back key is that one's, and this
/// hands it over, so that such a dialog closes exactly as it did.
class CloseOnBack : public Component, public IClose {
public:
    /// What the close button does.
    Event<> close;
    /// On the kit's window, the frame around a whole panel, which closes the panel and is no window inside it.
    bool panelFrame = false;

    void OnClose() override;

    REFLECT(CloseOnBack, Component, FIELDS(close, panelFrame));
};

#pragma once

#include "engine/Prelude.h"

/// The event window's raffle: face-down cells, 20 to a page, each drawn once for coins; the server says what a cell
/// held. It runs in two steps with prize lists of their own.
class UIRaffleBoard : public Component {
public:
    /// The first raffle event of the record has drawn as many cells as the event items have rows.
    static bool Complete();

private:
    REFLECT(UIRaffleBoard, Component);
};

#pragma once

#include "engine/Prelude.h"

/// The desktop's clipboard while there is a window, and a private one otherwise.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

#pragma once

#include "ui/panels/UGUIManager.h"

struct RegisteredPanel {
    /// The name of its class, which need not exist.
    std::string_view type;
    UGUIManager::UIGroup uiGroup;
    /// Its template.
    std::string_view fileName;
};

std::span<const RegisteredPanel> RegisteredPanels();

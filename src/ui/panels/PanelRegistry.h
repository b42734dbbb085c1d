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
/// The panels whose templates are built while the game is entered, before their first opening: those the hub opens
/// most, and the heavy ones. The first of them first.
std::span<const std::string_view> PanelsToWarm();

#pragma once

#include <string_view>

/// What a help button shows: the text of that key, left-aligned, in a popup without answers.
void ShowHelpPopup(std::string_view textKey);

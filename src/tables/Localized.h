#pragma once

#include "tables/TableHelper.h"

/// The text of a key in the player's language, with its placeholders filled: `Localized("UI_level", level)`.
template <class... Args>
std::string Localized(std::string_view key, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0)
        return TableHelper::GetLocalization(key);
    else
        return Format(TableHelper::GetLocalization(key), arguments...);
}

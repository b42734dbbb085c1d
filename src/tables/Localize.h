#pragma once

#include "tables/TableHelper.h"

/// A text in the player's language, with its `{0}`, `{1}`... filled in if there are arguments.
template <class... Args>
std::string Localize(std::string_view key, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0)
        return TableHelper::GetLocalization(key);
    else
        return Format(TableHelper::GetLocalization(key), arguments...);
}

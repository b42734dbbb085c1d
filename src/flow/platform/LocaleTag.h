#pragma once

#include "engine/Prelude.h"

/// The parts of a tag such as "ko-KR".
namespace LocaleTag {

inline std::string Language(std::string_view tag) {
    return std::string(Strings::Split(tag, '-').front());
}

/// Empty if the tag names none.
inline std::string Country(std::string_view tag) {
    const std::vector<std::string_view> parts = Strings::Split(tag, '-');
    return parts.size() > 1 ? std::string(parts[1]) : std::string();
}

} // namespace LocaleTag

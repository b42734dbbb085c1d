#pragma once

#include "engine/resources/Xml.h"

#include <string>
#include <string_view>

/// The tokens and styles of "theme.xml". A missing or broken theme throws ResourceError.
namespace Theme {

/// Reads the theme now and follows every style to those that it builds on. Whether a style's values suit an element
/// shows only where a template uses it.
void Check();

/// Null when there is none.
const XmlElement* FindStyle(std::string_view name);

/// ParseValue(), after replacing the words that name tokens. Texts are taken as they are.
bool ParseValue(const ValueType& type, void* value, std::string_view text);

/// Throws ResourceError when there is no such token of that type.
void ReadToken(std::string_view token, const ValueType& type, void* value);

template <class T>
T Get(std::string_view token) {
    T value{};
    ReadToken(token, *kValueType<T>, &value);
    return value;
}

} // namespace Theme

#pragma once

#include "engine/Prelude.h"

/// Tells text keys from other strings.
namespace TextKeys {

/// Whether the sample world has a text for the key. The string table must be loaded.
bool HasText(std::string_view key);

/// Whether it is the part that numbered keys have in common, such as "UI_Server_Name".
bool IsStem(std::string_view key);

/// Whether a text on the screen has a key in it.
bool ShowsKey(std::string_view text);

/// The whole keys that a line of C++ spells out: a literal that is looked up on the spot, or one of a family of keys.
/// One that ends in "_", or to which something is added, is only the start of a key.
std::vector<std::string> InCode(std::string_view line);

} // namespace TextKeys

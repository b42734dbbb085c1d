#pragma once

#include <string_view>

namespace Version {

/// Whether the text is three numbers with dots between them, the only form in which a release is announced.
bool IsRelease(std::string_view text);

/// Compares part by part. A part counts as its leading digits, and a missing one as 0.
bool IsNewer(std::string_view candidate, std::string_view running);

} // namespace Version

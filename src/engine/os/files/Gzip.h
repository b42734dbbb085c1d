#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kDefaultGunzipLimit = size_t{512} << 20;

/// The header carries no name and no flags.
std::string Gzip(std::string_view bytes);

/// Throws std::runtime_error for a damaged or cut stream, or one that unpacks to more than `limit` bytes.
std::string Gunzip(std::string_view packed, size_t limit = kDefaultGunzipLimit);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// Nothing if the file cannot be read.
std::optional<std::string> Md5HexOfFile(const std::string& path);

/// To sum a stream, pass each piece with the result for the pieces before it.
uint32_t Crc32(std::string_view bytes, uint32_t previous = 0);

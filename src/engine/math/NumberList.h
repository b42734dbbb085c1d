#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads finite numbers with white space or commas between them; nothing if the text holds anything else.
std::optional<std::vector<float>> ParseNumberList(std::string_view text);

/// Writes the shortest text that reads back exactly.
std::string FormatNumberList(std::initializer_list<float> numbers);

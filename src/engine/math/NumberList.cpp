/*
 * Splits text into words at white space and commas and reads each as a float, refusing the whole
 * text at the first bad word. Writing joins numbers with single spaces, a form that the reader
 * takes.
 */
#include "engine/math/NumberList.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

std::optional<std::vector<float>> ParseNumberList(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<float> numbers;
    // Runs of separators count as one, so "1,,2" gives two numbers. Text without words gives an
    // empty list, not a failure.
    for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const std::string_view word = text.substr(start, text.find_first_of(kSeparators, start) - start);
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The word must be used up, which refuses "1.5x". Overflow such as "1e99" sets the error,
        // while "inf" and "nan" parse and need the last test.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
            return std::nullopt;
        numbers.push_back(number);
        start = text.find_first_not_of(kSeparators, start + word.size());
    }
    return numbers;
}

std::string FormatNumberList(std::initializer_list<float> numbers) {
    return fmt::format("{}", fmt::join(numbers, " "));
}

/*
 * Cleans, cuts, joins and compares text byte by byte. Trim, Split and Words return views into the
 * caller's buffer, which must outlive them, while the other operations that give text build a new
 * string. Lower and Upper change ASCII letters alone, so the bytes of longer UTF-8 characters pass
 * through untouched.
 */
#include "engine/base/text/Strings.h"

#include <algorithm>

namespace Strings {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone must leave here, as substr(npos) would throw. For "  ab " first is 2
    // and the last non-blank 3, so the length is 2.
    return first == std::string_view::npos ? text.substr(0, 0)
                                           : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; a separator at the end leaves a last empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming puts a word at the very start, so each piece is non-empty and its size is what to
    // skip next.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    // The first piece is told by its address, not its content, so "" and "a" joined by "," give
    // ",a".
    for (const std::string& piece : pieces)
        joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 forever. Inserted text is not searched again: "aaa" with
    // "aa" replaced by "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

} // namespace Strings

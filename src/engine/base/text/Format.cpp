/*
 * Expands placeholders in one pass over the braces of a text. Fill copies plain stretches, halves
 * doubled braces and hands the inside of a closed pair to FillPlaceholder. Whatever can't be
 * filled is copied as it stands and marks the text unsound, upon which TryFormat discards the
 * result and FormatList keeps it.
 */
#include "engine/base/text/Format.h"

#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Keeps a hostile text from asking for gigabytes of padding.
constexpr int kMaxWidth = 1000;

/// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    // The colon is found first because a pattern may hold commas itself: in "0:#,0" the comma is
    // no width.
    const size_t colon = std::min(inside.find(':'), inside.size());
    const std::string_view head = inside.substr(0, colon);
    const size_t comma = std::min(head.find(','), head.size());
    const auto index = Strings::Parse<size_t>(head.substr(0, comma));
    // No comma means width 0, while a comma without a valid number after it rejects the
    // placeholder.
    const auto width = comma < head.size() ? Strings::Parse<int>(head.substr(comma + 1)) : 0;
    if (!index || *index >= args.size() || !width || *width < -kMaxWidth || *width > kMaxWidth)
        return std::nullopt;

    std::string text = args[*index].ToString(inside.substr(std::min(colon + 1, inside.size())));
    const int padding = *width == 0 ? 0 : std::abs(*width) - static_cast<int>(Utf::Length16(text));
    // A positive width aligns right and a negative one left: "42" gets three spaces before it for
    // 5, after it for -5.
    if (padding > 0)
        text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

/// Gives whether every brace made sense.
bool Fill(std::string_view text, std::span<const FormatArg> args, std::string& out) {
    bool sound = true;
    for (size_t brace; (brace = text.find_first_of("{}")) != std::string_view::npos;) {
        out += text.substr(0, brace);
        text.remove_prefix(brace);
        if (text.size() > 1 && text[1] == text[0]) {
            out += text[0];
            text.remove_prefix(2);
            continue;
        }
        // If another '{' comes before any '}', only the first brace is copied and the scan goes on
        // behind it, so "{a{0}" still fills {0}.
        const size_t end = text.find_first_of("{}", 1);
        const bool closed = text[0] == '{' && end != std::string_view::npos && text[end] == '}';
        const auto filled = closed ? FillPlaceholder(text.substr(1, end - 1), args) : std::nullopt;
        const size_t length = closed ? end + 1 : 1;
        out += filled ? *filled : text.substr(0, length);
        sound = sound && filled;
        text.remove_prefix(length);
    }
    out += text;
    return sound;
}

} // namespace

std::optional<std::string> TryFormat(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    return Fill(text, args, out) ? std::optional(std::move(out)) : std::nullopt;
}

std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    Fill(text, args, out);
    return out;
}

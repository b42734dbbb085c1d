/*
 * Checks and compares dotted version numbers as numbers, not as text. IsRelease is strict about
 * the form, while IsNewer accepts any text and reads what digits it can.
 */
#include "flow/states/Version.h"

#include "engine/Prelude.h"

namespace {

constexpr size_t kReleaseParts = 3;

// "10b" gives "10" and "beta" gives an empty text, which PartAt counts as 0.
std::string_view LeadingDigits(std::string_view part) {
    return part.substr(0, part.find_first_not_of("0123456789"));
}

/// Saturates, so that any number of digits compares sensibly.
uint64_t PartAt(const std::vector<std::string_view>& parts, size_t index) {
    const std::string_view digits = index < parts.size() ? LeadingDigits(parts[index]) : "";
    return digits.empty() ? 0 : Strings::Parse<uint64_t>(digits).value_or(UINT64_MAX);
}

} // namespace

bool Version::IsRelease(std::string_view text) {
    const auto parts = Strings::Split(text, '.');
    const auto isNumber = [](std::string_view part) { return !part.empty() && LeadingDigits(part) == part; };
    return parts.size() == kReleaseParts && std::ranges::all_of(parts, isNumber);
}

// The first differing part decides: 1.10.0 is newer than 1.9.3. Equal versions are not newer, and
// 1.2 equals 1.2.0.
bool Version::IsNewer(std::string_view candidate, std::string_view running) {
    const auto theirs = Strings::Split(candidate, '.');
    const auto ours = Strings::Split(running, '.');
    for (size_t i = 0; i < std::max(theirs.size(), ours.size()); ++i)
        if (PartAt(theirs, i) != PartAt(ours, i))
            return PartAt(theirs, i) > PartAt(ours, i);
    return false;
}

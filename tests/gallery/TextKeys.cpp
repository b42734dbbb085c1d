/*
 * Tells text keys from other strings, both in what a screen shows and in lines of C++. HasText and
 * IsStem ask the string table, while ShowsKey and InCode go by spelling alone. Those two share the
 * same test for a key's characters and for its family prefix.
 */
#include "gallery/TextKeys.h"

#include "tables/TableManager.h"

namespace TextKeys {
namespace {

constexpr std::string_view kFamilies[] = {"UI_", "IG_string_", "SYS_"};
constexpr std::string_view kLookUps[] = {"GetLocalization(", "Localized(", "localizedText("};

bool IsKeyCharacter(char c) {
    return std::isalnum(c) || c == '_';
}

/// What shows in place of a text is the key alone, so a key starts a word.
bool HasFamilyAt(std::string_view text, size_t place) {
    const auto starts = [&](std::string_view family) { return text.substr(place).starts_with(family); };
    // The character before must not belong to a key: "(UI_Ok" has a key at 1, "xUI_Ok" has none.
    return (place == 0 || !IsKeyCharacter(text[place - 1])) && std::ranges::any_of(kFamilies, starts);
}

} // namespace

bool HasText(std::string_view key) {
    return static_cast<bool>(TableManager::instance().mTableTotalString.Find(key));
}

bool IsStem(std::string_view key) {
    // The key must not be empty, as its last character is read. One that ends in a digit is
    // already numbered, so "UI_Slot1" does not pass as the stem of "UI_Slot12".
    if (std::isdigit(key.back()))
        return false;
    for (const std::string& known : TableManager::instance().mTableTotalString.Keys())
        if (known.starts_with(key) && Strings::Parse<uint32_t>(known.substr(key.size())))
            return true;
    return false;
}

bool ShowsKey(std::string_view text) {
    for (size_t place = 0; place < text.size(); ++place)
        if (HasFamilyAt(text, place))
            return true;
    // Any other key has no blanks and at least two underscores, which no word and no nickname has.
    return std::ranges::all_of(text, IsKeyCharacter) && std::ranges::count(text, '_') > 1;
}

std::vector<std::string> InCode(std::string_view line) {
    std::vector<std::string> keys;
    // Splitting at the quotes turns Localized("UI_Ok") into three pieces, with the literal at
    // index 1. The loop keeps a piece on either side, which the tests below read.
    const std::vector<std::string_view> pieces = Strings::Split(line.substr(0, line.find("//")), '"');
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        const std::string_view literal = pieces[i];
        // In "UI_Slot" + id the next piece starts with a plus once trimmed, so the literal is not
        // a whole key.
        const bool isWhole = !literal.empty() && std::ranges::all_of(literal, IsKeyCharacter) &&
                             !literal.ends_with('_') && !Strings::Trim(pieces[i + 1]).starts_with('+');
        const auto follows = [&](std::string_view lookUp) { return pieces[i - 1].ends_with(lookUp); };
        if (isWhole && (HasFamilyAt(literal, 0) || std::ranges::any_of(kLookUps, follows)))
            keys.emplace_back(literal);
    }
    return keys;
}

} // namespace TextKeys

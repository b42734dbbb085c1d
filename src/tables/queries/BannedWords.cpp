/*
 * Finds banned words regardless of case and masks them with asterisks. InitBannedWord fills the
 * shared listBannedWord for the current language, and the checks search it through FindBannedWord
 * with text lowered by ToLower16. IsBannedName fills an empty list itself; GetBannedWord and
 * ChangeBannedText search the list as it stands, so InitBannedWord has to run before them.
 */
#include "engine/base/text/Utf.h"
#include "flow/state/UserSetting.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

#include <unicode/uchar.h>

namespace {

// Limits the number of different words, not of matches, since one round masks each occurrence of
// its word.
constexpr int kMaxMaskedWords = 10;

/// In lower case, longest first. UTF-16, since a word is masked with an asterisk for each of its units.
std::vector<std::u16string> listBannedWord;

/// Maps each character to exactly one, so positions in the result are those in the text.
std::u16string ToLower16(std::string_view text) {
    std::string lower;
    for (size_t offset = 0; offset < text.size();)
        Utf::Append(lower, static_cast<char32_t>(u_tolower(static_cast<UChar32>(Utf::Next(text, offset)))));
    return Utf::To16(lower);
}

const std::u16string* FindBannedWord(std::u16string_view lowerText) {
    for (const std::u16string& word : listBannedWord)
        if (lowerText.find(word) != std::u16string_view::npos)
            return &word;
    return nullptr;
}

} // namespace

void TableHelper::InitBannedWord() {
    const int32_t language = UserSetting::data.language;
    listBannedWord.clear();
    // Empty words must stay out: they would be found in any text, and the masking loop would step
    // forward by 0 and never end.
    for (const auto& row : TableManager::instance().mTableBannedWord.Values())
        if (row->dwCulture == language && !row->szWord.empty())
            listBannedWord.push_back(ToLower16(row->szWord));
    // With "ab" ahead of "abc", masking "abc" would leave "**c".
    std::ranges::sort(listBannedWord, std::greater(), [](const std::u16string& word) { return word.size(); });
}

bool TableHelper::IsBannedName(std::string_view text) {
    if (listBannedWord.empty())
        InitBannedWord();
    return FindBannedWord(ToLower16(text)) != nullptr;
}

std::optional<std::string> TableHelper::GetBannedWord(std::string_view text) {
    const std::u16string* word = FindBannedWord(ToLower16(text));
    return word ? std::optional(Utf::From16(*word)) : std::nullopt;
}

std::string TableHelper::ChangeBannedText(std::string_view text) {
    std::u16string masked = Utf::To16(text);
    std::u16string lower = ToLower16(text);
    for (int round = 0; round < kMaxMaskedWords; ++round) {
        const std::u16string* word = FindBannedWord(lower);
        if (!word)
            break;
        const size_t length = word->size();
        for (size_t at = lower.find(*word); at != std::u16string::npos; at = lower.find(*word, at + length)) {
            masked.replace(at, length, length, u'*');
            // The lowered copy is masked too, or the next round would find the same word again.
            lower.replace(at, length, length, u'*');
        }
    }
    return Utf::From16(masked);
}

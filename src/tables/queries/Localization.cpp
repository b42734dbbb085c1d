/*
 * Looks up texts in the current language and keeps the list of languages that the string table
 * offers. InitLocalization builds languageDatas from the columns, SetLocalization picks an entry
 * and stores its column in languageIndex, and GetLocalization reads that column for each key.
 * InitLocalization has to run before SetLocalization, which otherwise finds no language and leaves
 * the index alone.
 */
#include "engine/text/RichText.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/panels/UGUIManager.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

constexpr int32_t kEnglish = 10;
constexpr std::pair<std::string_view, int32_t> kLanguageNumbers[] = {
    {"en", kEnglish}, {"fr", 14}, {"de", 15}, {"ja", 22}, {"ko", 23}, {"es", 34}, {"zh-CN", 40}, {"zh-TW", 41}};

int32_t LanguageNumber(std::string_view code) {
    for (const auto& [known, number] : kLanguageNumbers)
        if (known == code)
            return number;
    // Codes have to match exactly, so "en-US" gives 0 and not the number of "en".
    return 0;
}

/// What a language calls itself; nothing if the code names no language.
std::optional<std::string> NativeName(const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(code, status);
    // ICU can accept a well-formed tag for a language it does not know. The three-letter code is
    // then empty, which is what the second test catches.
    if (U_FAILURE(status) || std::string_view(locale.getISO3Language()).empty())
        return std::nullopt;
    icu::UnicodeString name;
    std::string text;
    // The locale is named in its own language, so "de" gives "Deutsch" whatever the device is set
    // to.
    return locale.getDisplayName(locale, name).toUTF8String(text);
}

/// The two rows of the string table that describe its columns.
class Columns {
public:
    // The other methods use the rows without testing them, so this has to be checked first.
    explicit operator bool() const { return codes && flags; }
    int32_t Count() const { return codes->languages.Count(); }
    std::string Code(int32_t column) const { return std::string(Strings::Trim(codes->languages[column])); }
    bool IsShown(int32_t column) const { return flags->languages.At(column) == "1"; }

    /// -1 if there is none.
    int32_t Find(std::string_view code) const {
        return codes->languages.FindIndex([&](const std::string& text) { return Strings::Trim(text) == code; });
    }

private:
    Shared<_TABLE_TOTAL_STRIING> codes = TableManager::instance().mTableTotalString.Find("#code");
    Shared<_TABLE_TOTAL_STRIING> flags = TableManager::instance().mTableTotalString.Find("#show");
};

const TableHelper::LanguageData* FindLanguage(int32_t number) {
    for (const TableHelper::LanguageData& language : TableHelper::languageDatas)
        if (language.velmLanguage == number)
            return &language;
    return nullptr;
}

} // namespace

SharedList<TableHelper::LanguageData> TableHelper::languageDatas;
int32_t TableHelper::languageIndex = 0;

std::string TableHelper::GetLocalization(std::string_view key) {
    const auto row = TableManager::instance().mTableTotalString.Find(key);
    // A missing row or column returns the key itself, so the caller gets a text to show in any
    // case.
    return row && row->languages.Has(languageIndex) ? row->languages[languageIndex] : std::string(key);
}

std::string TableHelper::GetLocalizationOrLiteral(std::string_view keyOrText) {
    // Text that is not a key passes through RichText::Literal, while a text from the table is
    // returned as it is.
    if (!TableManager::instance().mTableTotalString.Find(keyOrText))
        return RichText::Literal(keyOrText);
    return GetLocalization(keyOrText);
}

void TableHelper::InitLocalization() {
    const Columns columns;
    // An existing list is kept, so repeated calls change nothing. If the describing rows are
    // missing, the list stays unset and a later call can still build it.
    if (languageDatas || !columns)
        return;
    languageDatas = SharedList<LanguageData>::Make();
    for (int32_t column = 0; column < columns.Count(); ++column) {
        const std::string code = columns.Code(column);
        const std::optional<std::string> nativeName = NativeName(code);
        if (!nativeName)
            Log::Error("The string table has a column for an unknown language: '{0}'", code);
        // A column with an unknown language is added too, but hidden and without a name. This
        // keeps positions in the list equal to column numbers.
        languageDatas.Add({.index = column,
                           .show = nativeName && columns.IsShown(column),
                           .code = code,
                           .nativeName = nativeName.value_or(""),
                           .velmLanguage = LanguageNumber(code)});
    }
}

void TableHelper::SetLocalization(int32_t velmLanguage) {
    const LanguageData* language = FindLanguage(velmLanguage);
    // An unknown or hidden language falls back to English, which is taken even if it is hidden
    // itself. If there is no English entry either, the current column stays.
    if (!language || !language->show)
        language = FindLanguage(kEnglish);
    if (language)
        languageIndex = language->index;
    if (UGUIManager::bChangeFont)
        UGUIManager::SetFont(velmLanguage);
}

void TableHelper::CheckShowLocalization() {
    // Building Columns looks both rows up again, so the flags come from the table as it is now.
    // Only the show flags change; the entries and their order stay.
    const Columns columns;
    if (!columns)
        return;
    // A language without a name is one that the device does not know.
    for (LanguageData& language : languageDatas)
        language.show = !language.nativeName.empty() && columns.IsShown(columns.Find(language.code));
}

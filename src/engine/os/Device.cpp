/*
 * Answers questions about the machine and the process: a lasting id, the host name, language,
 * battery and memory. A locale chosen through SetLocale goes before the environment's. Most memory
 * figures are read afresh from the kernel's text files at each call, while the heap figure comes
 * from the allocator. Secrets are files in the data directory, made when first asked for and read
 * back in later runs.
 */
#include "engine/os/Device.h"

#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"

#include <SDL_power.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <climits>
#include <random>

namespace {

constexpr size_t kIdDigits = 32;
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::optional<std::string> ToLocaleTag(std::string_view code) {
    // Cuts off the character set and modifier, so "ko_KR.UTF-8" ends up as "ko-KR".
    const icu::Locale locale(std::string(code.substr(0, code.find_first_of(".@"))).c_str());
    // ICU gives an empty three-letter code for a language that it does not know.
    if (*locale.getISO3Language() == '\0')
        return std::nullopt;
    const std::string country = locale.getCountry();
    return locale.getLanguage() + (country.empty() ? "" : "-" + country);
}

std::string EnvironmentLocale() {
    // The first variable that is set and not empty decides. If its language is unknown the answer
    // is "en", and the later variables are not tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* code = std::getenv(variable); code && *code)
            return ToLocaleTag(code).value_or("en");
    return "en";
}

std::optional<std::string> chosenLocale;

/// Reads a line such as "MemTotal:  16318480 kB" of a kernel file; 0 if there is none.
int64_t KernelFigureBytes(const char* file, std::string_view label) {
    constexpr int64_t kKibibyte = 1024;
    const std::string text = Files::Read(file).value_or("");
    const size_t at = text.find(label);
    // strtoll skips the blanks after the label and stops before "kB": 16318480 becomes 16710123520
    // bytes.
    return at == text.npos ? 0 : std::strtoll(&text[at + label.size()], nullptr, 10) * kKibibyte;
}

} // namespace

std::string Device::OwnSecret(std::string_view name, size_t digits) {
    const std::string path = Paths::DataDir() + "/" + std::string(name);
    std::string secret = Files::Read(path, Files::Readers::OwnerOnly).value_or("").substr(0, digits);
    // A missing, short or damaged file fails this test and is replaced by a new secret. Anything
    // after the wanted digits, such as a line break, was cut off above.
    if (secret.size() == digits && secret.find_first_not_of(kHexDigits) == secret.npos)
        return secret;

    std::random_device entropy;
    secret.resize(digits);
    for (char& digit : secret)
        digit = kHexDigits[entropy() % kHexDigits.size()];
    // A first start that was killed while writing leaves its draft beside it.
    Files::RemoveDeadDrafts(path);
    Files::WriteAtomically(path, secret, Files::Readers::OwnerOnly);
    return secret;
}

// Fetched on the first call and kept for the rest of the run.
const std::string& Device::UniqueId() {
    // It signs the player in.
    static const std::string id = OwnSecret("device-id", kIdDigits);
    return id;
}

std::string Device::Name() {
    // The extra zero byte ends the name even when it fills the whole length.
    char name[HOST_NAME_MAX + 1] = {};
    return gethostname(name, HOST_NAME_MAX) == 0 ? name : "unknown";
}

std::string Device::Locale() {
    return chosenLocale ? *chosenLocale : EnvironmentLocale();
}

void Device::SetLocale(std::string_view code) {
    std::optional<std::string> tag = ToLocaleTag(code);
    // Thrown before the assignment, so a bad code leaves the earlier choice in force.
    if (!tag)
        throw std::invalid_argument(fmt::format("\"{}\" is not a language code such as en, ko or ja", code));
    chosenLocale = std::move(tag);
}

SystemLanguage Device::Language() {
    const std::string locale = Locale();
    // Without a country there is no dash, and the whole tag is the language.
    const std::string language = locale.substr(0, locale.find('-'));
    if (language == "ko")
        return SystemLanguage::Korean;
    return language == "ja" ? SystemLanguage::Japanese : SystemLanguage::English;
}

float Device::BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL gives -1 when it cannot tell, which is passed on as -1; 57 percent becomes 0.57.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

bool Device::IsCharging() {
    // False for a full battery on mains power, which SDL reports as a state of its own.
    return SDL_GetPowerInfo(nullptr, nullptr) == SDL_POWERSTATE_CHARGING;
}

int64_t Device::TotalMemoryBytes() {
    return KernelFigureBytes("/proc/meminfo", "MemTotal:");
}

// The kernel's estimate of what programs can still get, including caches that it can give up, so
// it is not just the unused memory.
int64_t Device::AvailableMemoryBytes() {
    return KernelFigureBytes("/proc/meminfo", "MemAvailable:");
}

int64_t Device::UsedMemoryBytes() {
    return KernelFigureBytes("/proc/self/status", "VmRSS:");
}

// The highest resident size so far; it does not fall when memory is given back.
int64_t Device::PeakMemoryBytes() {
    return KernelFigureBytes("/proc/self/status", "VmHWM:");
}

int64_t Device::LiveHeapBytes() {
    // Summed over all arenas, and with the large blocks that the allocator maps one by one.
    const struct mallinfo2 figures = mallinfo2();
    return static_cast<int64_t>(figures.uordblks + figures.hblkhd);
}

void Device::ReturnFreeMemory() {
    // Zero asks the allocator to keep no spare room at the top of the heap.
    malloc_trim(0);
}

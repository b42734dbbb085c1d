#include "engine/os/PseudonymousId.h"

#include "engine/os/Device.h"
#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <random>

namespace {

constexpr size_t kKeyDigits = 64;
constexpr size_t kIdDigits = 32;
constexpr std::string_view kHexDigits = "0123456789abcdef";

/// Read at each use, so that the file stays what decides.
std::string LoadOrMakeKey() {
    const std::string path = Paths::DataDir() + "/pseudonym-key";
    std::string key = Files::Read(path, Files::Readers::OwnerOnly).value_or("");
    if (key.size() == kKeyDigits && key.find_first_not_of(kHexDigits) == key.npos)
        return key;

    // Like the device id, from no seed that the game's random numbers know.
    std::random_device entropy;
    key.resize(kKeyDigits);
    for (char& digit : key)
        digit = kHexDigits[entropy() % kHexDigits.size()];
    Files::RemoveDeadDrafts(path);
    Files::WriteAtomically(path, key, Files::Readers::OwnerOnly);
    return key;
}

} // namespace

std::string Device::PseudonymousId(std::string_view purpose) {
    const std::string key = LoadOrMakeKey();
    // The id ends the message at a fixed length, so that no purpose can pass for another.
    const std::string message = std::string(purpose) + '\n' + UniqueId();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size))
        throw std::runtime_error("HMAC-SHA256 is not available");
    return fmt::format("{:02x}", fmt::join(digest, digest + size, "")).substr(0, kIdDigits);
}

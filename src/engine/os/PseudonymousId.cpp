#include "engine/os/PseudonymousId.h"

#include "engine/os/Device.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

constexpr size_t kKeyDigits = 64;
constexpr size_t kIdDigits = 32;

} // namespace

std::string Device::PseudonymousId(std::string_view purpose) {
    // Read at each use, so that the file stays what decides.
    const std::string key = OwnSecret("pseudonym-key", kKeyDigits);
    // The id ends the message at a fixed length, so that no purpose can pass for another.
    const std::string message = std::string(purpose) + '\n' + UniqueId();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size))
        throw std::runtime_error("HMAC-SHA256 is not available");
    return fmt::format("{:02x}", fmt::join(digest, digest + size, "")).substr(0, kIdDigits);
}

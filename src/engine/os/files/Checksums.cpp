/*
 * Computes MD5 digests through OpenSSL and running CRC-32 sums through zlib. Both MD5 functions
 * feed an Md5 object and take its digest at the end; the one for files works in pieces, so that a
 * large file need not fit in memory.
 */
#include "engine/os/files/Checksums.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <fstream>
#include <memory>

namespace {

class Md5 {
public:
    Md5() {
        if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr))
            throw std::runtime_error("MD5 is not available");
    }

    void Add(std::string_view bytes) { EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); }

    // Finishes the context, so it may be called once, after the last Add.
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        EVP_DigestFinal_ex(context.get(), digest, &size);
        return fmt::format("{:02X}", fmt::join(digest, digest + size, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

} // namespace

std::string Md5Hex(std::string_view bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Hex();
}

std::optional<std::string> Md5HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Md5 md5;
    char piece[1 << 16];
    while (file) {
        file.read(piece, sizeof piece);
        // The last read usually comes up short and fails, yet gcount() still tells how many bytes
        // it brought.
        md5.Add({piece, static_cast<size_t>(file.gcount())});
    }
    // A file that did not open never reaches its end, so it gives nothing instead of the digest of
    // no bytes.
    if (!file.eof())
        return std::nullopt;
    return md5.Hex();
}

uint32_t Crc32(std::string_view bytes, uint32_t previous) {
    // zlib takes a null buffer as a request to start over.
    if (bytes.empty())
        return previous;
    return static_cast<uint32_t>(crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

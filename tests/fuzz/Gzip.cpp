/*
 * Unpacks the input up to 1 MiB; a runtime_error is a proper refusal.
 */
#include "engine/os/files/Gzip.h"

#include "fuzz/FuzzTarget.h"

#include <stdexcept>

FUZZ_TARGET(Gzip) {
    constexpr size_t kLimit = 1 << 20;
    try {
        Gunzip(input, kLimit);
    } catch (const std::runtime_error&) {
        return;
    }
}

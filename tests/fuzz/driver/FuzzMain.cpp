/*
 * Connects libFuzzer to the registered targets: the initialiser picks one by an environment
 * variable, and each input then goes to that one.
 */
#include "engine/os/files/Paths.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
FuzzTarget::Function target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("ZELQOR_FUZZ_TARGET");
    if (!name || !FuzzTarget::All().contains(name)) {
        std::fputs("Set ZELQOR_FUZZ_TARGET to the name of a file in tests/fuzz, without its extension.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    target = FuzzTarget::All().at(name);
    // Static, so that the folder outlives this function and serves the whole run.
    static const TempFolder data;
    Paths::SetDataDir(data.Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target({reinterpret_cast<const char*>(data), size});
    // Zero tells libFuzzer that the input may join the corpus.
    return 0;
}

#pragma once

#include <map>
#include <string>
#include <string_view>

/// Code that must survive any input. Each file of this folder declares one target, named like the file:
///
///     FUZZ_TARGET(Gzip) { ...use `input`; catch the exceptions that are a proper refusal... }
///
/// Its kept inputs lie in corpus/Gzip/. The tests replay them, and `./check fuzz` starts from them.
struct FuzzTarget {
    using Function = void (*)(std::string_view input);

    FuzzTarget(const char* name, Function function) { All().emplace(name, function); }

    static std::map<std::string, Function>& All() {
        static std::map<std::string, Function> targets;
        return targets;
    }
};

#define FUZZ_TARGET(name) \
    static void Fuzz##name(std::string_view input); \
    static const FuzzTarget kFuzz##name(#name, Fuzz##name); \
    static void Fuzz##name(std::string_view input)

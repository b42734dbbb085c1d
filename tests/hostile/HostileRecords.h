#pragma once

#include "engine/Prelude.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

/// Writes the JSON of a received record as a hostile server might: well formed, but with members left out or null,
/// arrays short or empty, and numbers negative, zero or huge. It knows the records only by their reflected fields, so
/// a record that is added later is covered without a word here.
namespace Hostile {

enum class Kind : uint8_t { Absent, Null, Empty, Short, Negative, Zero, Huge };
inline constexpr Kind kKinds[] = {Kind::Absent,   Kind::Null, Kind::Empty, Kind::Short,
                                  Kind::Negative, Kind::Zero, Kind::Huge};

std::string_view Name(Kind kind);

/// The kinds that fit one place of a record, as bits of 1 << Kind.
using Kinds = uint8_t;

/// One value of the document, numbered in the order written, with the kinds that fit it.
struct Site {
    int32_t number;
    Kinds fits;
    /// "UserData.ItemData[1].nCount".
    std::string path;
};

/// Chooses the mutation of each site, or none for the value that an ordinary server would send.
using Plan = std::function<std::optional<Kind>(const Site&)>;

/// What an ordinary server says under each key, learnt from a live record: real ids, counts, texts and list lengths.
class Samples {
public:
    /// Adds what the record holds, to any depth.
    void Learn(const TypeInfo& type, const void* record);

    std::optional<std::string> Number(std::string_view key, uint64_t draw) const;
    std::optional<std::string> Text(std::string_view key, uint64_t draw) const;
    std::optional<size_t> Length(std::string_view key) const;

private:
    void LearnValue(const ValueType& type, const void* value, const std::string& key, int depth);

    std::map<std::string, std::vector<std::string>, std::less<>> numbers;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    std::map<std::string, size_t, std::less<>> lengths;
};

/// The document of a record with that id, the key "nID" first. An unmutated site holds what the samples hold for its
/// key, or else a small positive number, a short digit text, a present record or a list of a few elements. Nesting
/// below a few levels is left empty. `seed` varies the unmutated values.
std::string Compose(int32_t id, const TypeInfo& type, const Plan& plan, const Samples* samples = nullptr,
                    uint64_t seed = 0);

/// The sites of the unmutated document.
std::vector<Site> Sites(int32_t id, const TypeInfo& type, const Samples* samples = nullptr, uint64_t seed = 0);

} // namespace Hostile

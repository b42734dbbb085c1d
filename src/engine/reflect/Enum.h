#pragma once

#include "engine/base/Integers.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The names and values of an enumeration, in declared order.
class EnumInfo {
public:
    struct Entry {
        std::string_view name;
        int64_t value;
    };

    /// Stands in for an enumerator while ENUM's list is read a second time, as a list of variables.
    class Probe {
    public:
        Probe();
        Probe(int64_t value);
        Probe(const Probe& other) : Probe(other.value) {}
        operator int64_t() const { return value; }

    private:
        int64_t value;
    };

    /// `declaration` is the text of the enumerator list; `declareProbes` declares one Probe for each enumerator.
    EnumInfo(std::string_view name, std::string_view declaration, void (*declareProbes)());

    std::string_view Name() const { return name; }
    std::span<const Entry> Entries() const { return entries; }
    /// The first name of the value, or its digits when it has none.
    std::string ToString(int64_t value) const;
    const Entry* Find(int64_t value) const;
    const Entry* Find(std::string_view entryName, bool ignoreCase = false) const;

private:
    std::string_view name;
    std::vector<Entry> entries;
};

/// `ENUM(Phase, Idle, Run = 5, Done);` declares an int32 enum class whose names are known at run time. The list takes
/// no trailing comma. Inside a class, write NESTED_ENUM.
#define ENUM(Name, ...) ENUM_WITH(, enum class, Name, __VA_ARGS__)
#define NESTED_ENUM(Name, ...) ENUM_WITH(friend, enum class, Name, __VA_ARGS__)
/// Unscoped, for codes that data mostly holds as plain integers.
#define PLAIN_ENUM(Name, ...) ENUM_WITH(, enum, Name, __VA_ARGS__)

#define ENUM_WITH(prefix, keyword, Name, ...) \
    keyword Name : int32_t{__VA_ARGS__}; \
    template <std::same_as<Name> Described> \
    prefix const EnumInfo& DescribeEnum(Described) \
        requires std::is_same_v<Described, Name> \
    { \
        static const EnumInfo info(#Name, #__VA_ARGS__, [] { [[maybe_unused]] EnumInfo::Probe __VA_ARGS__; }); \
        return info; \
    } \
    static_assert(true)

template <Enumeration E>
std::string EnumName(E value) {
    return DescribeEnum(value).ToString(ToInt(value));
}

template <Enumeration E>
bool IsDefined(E value) {
    return DescribeEnum(value).Find(int64_t{ToInt(value)}) != nullptr;
}

template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const EnumInfo::Entry* entry = DescribeEnum(E{}).Find(name, ignoreCase);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Entry& entry : DescribeEnum(E{}).Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

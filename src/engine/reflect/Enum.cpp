/*
 * Builds an enumeration's table by running its enumerator list as Probe variables, which record
 * their values in order, and pairing these with the names split from the list's text. Look-ups
 * scan the table in declared order.
 */
#include "engine/reflect/Enum.h"

#include "engine/base/text/Strings.h"

#include <algorithm>

namespace {

// Per thread, so tables built at the same time do not mix.
thread_local std::vector<int64_t> probed;

} // namespace

// Counts on as the language does: Idle, Run = 5, Done record 0, 5 and 6.
EnumInfo::Probe::Probe() : Probe(probed.empty() ? 0 : probed.back() + 1) {}

EnumInfo::Probe::Probe(int64_t value) : value(value) {
    probed.push_back(value);
}

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration, void (*declareProbes)()) : name(name) {
    probed.clear();
    declareProbes();
    // entries.size() is the index of the entry being added, and so of its probe.
    for (const std::string_view enumerator : Strings::Split(declaration, ','))
        entries.push_back({Strings::Trim(enumerator.substr(0, enumerator.find('='))), probed.at(entries.size())});
}

std::string EnumInfo::ToString(int64_t value) const {
    const Entry* entry = Find(value);
    return entry ? std::string(entry->name) : std::to_string(value);
}

const EnumInfo::Entry* EnumInfo::Find(int64_t value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? nullptr : &*found;
}

const EnumInfo::Entry* EnumInfo::Find(std::string_view entryName, bool ignoreCase) const {
    // An exact match wins over an earlier name that differs only in case.
    auto found = std::ranges::find(entries, entryName, &Entry::name);
    if (found == entries.end() && ignoreCase)
        found =
            std::ranges::find_if(entries, [&](const Entry& e) { return Strings::EqualsIgnoreCase(e.name, entryName); });
    return found == entries.end() ? nullptr : &*found;
}

/*
 * Keeps one layout tree for each record type, building it under a lock the first time it is asked
 * for.
 */
#include "protocol/binary/BinaryConverter.h"

namespace BinaryConverter {

const Root& BinaryConverter::Get(const TypeInfo& type) {
    static std::mutex syncLock;
    static std::unordered_map<const TypeInfo*, Root> typeLists;

    const std::lock_guard lock(syncLock);
    return typeLists.try_emplace(&type, type).first->second;
}

} // namespace BinaryConverter

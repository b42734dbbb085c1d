/*
 * Both lists look files up through one helper, so a stale index still yields a file as long as
 * there is one.
 */
#include "battle/actors/parts/PartsList.h"

DEFINE_TYPE(PartsList);
DEFINE_TYPE(MonsterList);

namespace {

std::string FileOrFirst(const std::vector<std::string>& files, int32_t index) {
    return files.empty() ? std::string() : files[InRange(index, files.size()) ? index : 0];
}

} // namespace

std::string PartsData::GetFileName(int32_t index) const {
    return FileOrFirst(fileParts, index);
}

PartsData& PartsList::Slot(PARTS parts) {
    // A template may list fewer slots.
    partsData.resize(PartsLoader::kSlots);
    // MAX is no slot: its index of 5 lies past the end, and at() throws.
    return partsData.at(ToInt(parts));
}

std::string MonsterList::GetFile(int32_t index) const {
    return FileOrFirst(fileMonster, index);
}

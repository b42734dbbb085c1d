#pragma once

#include "battle/actors/parts/PartsLoader.h"

/// The model files of one slot.
struct PartsData {
    void Clear() { fileParts.clear(); }
    void AddFlie(std::string file) { fileParts.push_back(std::move(file)); }
    /// The first file for an index out of range, and the empty name if there is none.
    std::string GetFileName(int32_t index) const;
    int32_t GetCount() const { return static_cast<int32_t>(fileParts.size()); }

    std::vector<std::string> fileParts;
    RECORD(PartsData, FIELDS(fileParts));
};

/// The character's parts, for developers to leaf through.
class PartsList : public Component {
public:
    using PARTS = PartsLoader::PARTS;

    void ClearList(PARTS parts) { Slot(parts).Clear(); }
    void AddFile(PARTS parts, std::string file) { Slot(parts).AddFlie(std::move(file)); }
    std::string GetFile(PARTS parts, int32_t index) { return Slot(parts).GetFileName(index); }
    int32_t GetCount(PARTS parts) { return Slot(parts).GetCount(); }

private:
    PartsData& Slot(PARTS parts);

    std::vector<PartsData> partsData;

    REFLECT(PartsList, Component, FIELDS(partsData));
};

/// The monsters' model files, likewise.
class MonsterList : public Component {
public:
    void ClearList() { fileMonster.clear(); }
    void AddFile(std::string file) { fileMonster.push_back(std::move(file)); }
    std::string GetFile(int32_t index) const;
    int32_t GetCount() const { return static_cast<int32_t>(fileMonster.size()); }

private:
    std::vector<std::string> fileMonster;

    REFLECT(MonsterList, Component, FIELDS(fileMonster));
};
